/*
 * Checks that help file text parses into a document with a title, window captions, numbered
 * topics, keywords and bodies, and that bad text yields no document but an error naming the line.
 * Keyword lookup and the index page are checked against the same parsed sample.
 */
#include <gtest/gtest.h>

#include "toolkit/HelpFile.h"
#include "toolkit/HelpPages.h"

namespace quorvel {
namespace {

// The sample mixes CRLF line ends, comment lines, a window without a caption, keywords with stray
// spaces and empty entries, and a negative topic number.
const QString kSample = QStringLiteral(
    "# comment\r\n"
    "@title Sample Help\r\n"
    "@window HlpWnd03 Region files\r\n"
    "@window Bare\r\n"
    "\r\n"
    "@topic 10 The window\r\n"
    "@keywords window; main window ;; \r\n"
    "<p>First line.</p>\r\n"
    "# a comment inside a topic is no body text\r\n"
    "<p>Second <a href=\"topic:-5\">line</a>.</p>\r\n"
    "@topic -5 Negative numbers work\r\n"
    "@keywords Windows\r\n");

TEST(HelpFileTest, ReadsTitleWindowsTopicsKeywordsAndBodies) {
  const HelpFileParse parse = ParseHelpFile(kSample);
  ASSERT_TRUE(parse.document) << parse.error.toStdString();
  const HelpDocument& document = *parse.document;
  EXPECT_EQ(document.title, "Sample Help");
  EXPECT_EQ(document.windowCaptions.value("HlpWnd03"), "Region files");
  // A window given no caption is captioned with its own name.
  EXPECT_EQ(document.windowCaptions.value("Bare"), "Bare");
  ASSERT_EQ(document.topics.size(), 2u);

  const HelpTopic* window = document.FindTopic(10);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title, "The window");
  // "window; main window ;; " gives two keywords, so entries are trimmed and empty ones are
  // dropped.
  EXPECT_EQ(window->keywords, QStringList({"window", "main window"}));
  // Body lines are joined with "\n", the CR is gone, the "#" line inside the topic is skipped, and
  // no newline trails the last line.
  EXPECT_EQ(window->body, "<p>First line.</p>\n<p>Second <a href=\"topic:-5\">line</a>.</p>");

  ASSERT_NE(document.FindTopic(-5), nullptr);
  // Topic -5 has only a keywords line, so its body is empty.
  EXPECT_TRUE(document.FindTopic(-5)->body.isEmpty());
  EXPECT_EQ(document.FindTopic(11), nullptr);
}

TEST(HelpFileTest, FindsTopicsByTheBeginningOfAKeywordInAnyCase) {
  const HelpDocument document = *ParseHelpFile(kSample).document;
  const auto ids = [&](const char* prefix) {
    std::vector<int32_t> found;
    for (const HelpTopic* topic : TopicsWithKeyword(document, QString::fromUtf8(prefix))) found.push_back(topic->context);
    return found;
  };
  // "WIN" matches "window" in topic 10 and "Windows" in topic -5 regardless of case, listed in
  // file order.
  EXPECT_EQ(ids("WIN"), (std::vector<int32_t>{10, -5}));
  EXPECT_EQ(ids("main"), (std::vector<int32_t>{10}));
  // "dow" occurs inside "window" but begins no keyword, so nothing matches.
  EXPECT_EQ(ids("dow"), (std::vector<int32_t>{}));
  EXPECT_TRUE(IndexPage(document, "dow").contains("No keyword begins with"));
  EXPECT_TRUE(IndexPage(document, "main").contains("href=\"topic:10\""));
  EXPECT_FALSE(IndexPage(document, "main").contains("href=\"topic:-5\""));
}

struct BadFileCase {
  const char* name;
  const char* text;
  const char* error;
};

class BadHelpFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadHelpFileTest, NamesTheLineAndTheFault) {
  const HelpFileParse parse = ParseHelpFile(QString::fromUtf8(GetParam().text));
  EXPECT_FALSE(parse.document);
  EXPECT_EQ(parse.error.toStdString(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadHelpFileTest,
    testing::Values(
        BadFileCase{"UnknownDirective", "@topic 1 A\n@keyword a", "line 2: unknown directive \"@keyword\""},
        BadFileCase{"TopicWithoutNumber", "@topic Intro", "line 1: @topic needs a context number and a title"},
        BadFileCase{"TopicWithoutTitle", "@topic 5", "line 1: @topic needs a context number and a title"},
        BadFileCase{"NumberTooLarge", "@topic 4294967296 Big", "line 1: @topic needs a context number and a title"},
        BadFileCase{"SameNumberTwice", "@topic 5 A\n\n@topic 5 B", "line 3: topic 5 is defined twice"},
        BadFileCase{"KeywordsOutsideTopic", "@keywords a", "line 1: @keywords before the first @topic"},
        BadFileCase{"TextOutsideTopic", "\n<p>stray</p>", "line 2: text before the first @topic"},
        BadFileCase{"WindowWithoutName", "@window", "line 1: @window needs a name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
