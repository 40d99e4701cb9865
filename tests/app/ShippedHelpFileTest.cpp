/*
 * Checks the help file whose path the build supplies as QUORVEL_HELP_FILE. Each test reads the
 * file as UTF-8 and parses it afresh. One test requires a topic, with a non-blank body and at
 * least one keyword, for every context number in use, plus two window captions. The other requires
 * every href in any topic body to be a "topic:" link to a topic that exists.
 */
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "toolkit/HelpFile.h"

namespace quorvel {
namespace {

HelpDocument ReadShippedHelpFile() {
  QFile file(QStringLiteral(QUORVEL_HELP_FILE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QUORVEL_HELP_FILE;
  HelpFileParse parse = ParseHelpFile(QString::fromUtf8(file.readAll()));
  EXPECT_TRUE(parse.document) << parse.error.toStdString();
  // If the open or the parse fails, the EXPECTs above have already recorded it. An empty document
  // is returned so that each test goes on to fail on its own lookups.
  return parse.document.value_or(HelpDocument());
}

TEST(ShippedHelpFileTest, HasATopicForEveryContextNumberInUse) {
  const HelpDocument document = ReadShippedHelpFile();
  // The main window and its controls, the save options dialog and its
  // controls, and the fixed "Getting started" topic.
  for (int32_t context : {10, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 310, 320, 330, 340, 350, 64000}) {
    const HelpTopic* topic = document.FindTopic(context);
    ASSERT_NE(topic, nullptr) << "no topic " << context;
    EXPECT_FALSE(topic->body.trimmed().isEmpty()) << "topic " << context << " is empty";
    EXPECT_FALSE(topic->keywords.isEmpty()) << "topic " << context << " has no keywords";
  }
  EXPECT_TRUE(document.windowCaptions.contains("HlpWnd02"));
  EXPECT_TRUE(document.windowCaptions.contains("HlpWnd03"));
}

TEST(ShippedHelpFileTest, EveryLinkLeadsToATopic) {
  const HelpDocument document = ReadShippedHelpFile();
  const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
  for (const HelpTopic& topic : document.topics) {
    for (const QRegularExpressionMatch& match : link.globalMatch(topic.body)) {
      const QString target = match.captured(1);
      ASSERT_TRUE(target.startsWith(QStringLiteral("topic:"))) << target.toStdString();
      // mid(6) drops the six characters of "topic:", so "topic:250" is looked up as context 250.
      EXPECT_NE(document.FindTopic(target.mid(6).toInt()), nullptr)
          << "topic " << topic.context << " links to " << target.toStdString();
    }
  }
}

}  // namespace
}  // namespace quorvel
