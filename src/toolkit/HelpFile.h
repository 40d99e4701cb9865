#pragma once
// The help file: a UTF-8 text of topics, one per context number.
//
//   # a comment line
//   @title Quorvel Help                  the viewer's window title
//   @window HlpWnd02 Controls            caption of a secondary window
//   @topic 210 Change Line Colour        starts a topic: number, title
//   @keywords line colour; colour        index entries of that topic
//   <p>Any other line is HTML of the current topic's body.</p>
//
// A body links to another topic with <a href="topic:250">.

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

struct HelpTopic {
  int32_t context = 0;
  QString title;
  QStringList keywords;
  QString body;  // HTML
};

struct HelpDocument {
  QString title;
  std::vector<HelpTopic> topics;  // in file order
  QMap<QString, QString> windowCaptions;

  // nullptr when no topic has that number.
  const HelpTopic* FindTopic(int32_t context) const;
};

struct HelpFileParse {
  std::optional<HelpDocument> document;
  QString error;  // "line N: what is wrong", when document is empty
};

HelpFileParse ParseHelpFile(const QString& text);

// The scheme of links between topics.
inline constexpr char kTopicLinkScheme[] = "topic";

}  // namespace quorvel
