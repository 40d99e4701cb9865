/*
 * Parses the help text line by line into a HelpDocument and stops at the first error, giving its
 * 1-based line number. Parser takes one line at a time: lines starting with '#' are skipped, lines
 * starting with '@' are directives, and any other line is appended to the latest topic's body.
 * Finish then hands over the document built so far.
 */
#include "toolkit/HelpFile.h"

#include <QRegularExpression>
#include <utility>

namespace quorvel {

// A linear search in file order. Since TakeTopic refuses duplicate numbers, at most one topic can
// match.
const HelpTopic* HelpDocument::FindTopic(int32_t context) const {
  for (const HelpTopic& topic : topics) {
    if (topic.context == context) return &topic;
  }
  return nullptr;
}

namespace {

// Splits "first rest of text" at the first space.
std::pair<QString, QString> FirstWord(const QString& text) {
  // Example: "210 Change Line Colour" gives "210" and "Change Line Colour". Text with no space is
  // all word, and the rest is empty.
  const qsizetype space = text.indexOf(QLatin1Char(' '));
  if (space < 0) return {text, QString()};
  return {text.left(space), text.mid(space + 1).trimmed()};
}

class Parser {
 public:
  // Returns an error text, empty when the line was taken.
  QString Take(const QString& line) {
    if (line.startsWith(QLatin1Char('#'))) return {};
    if (!line.startsWith(QLatin1Char('@'))) return TakeBody(line);
    // The directive word runs from after '@' up to the first space, so "@ title" gives an empty
    // word and is reported as unknown.
    const auto [word, rest] = FirstWord(line.mid(1));
    if (word == QLatin1String("title")) {
      document_.title = rest;
      return {};
    }
    if (word == QLatin1String("window")) return TakeWindow(rest);
    if (word == QLatin1String("topic")) return TakeTopic(rest);
    if (word == QLatin1String("keywords")) return TakeKeywords(rest);
    return QStringLiteral("unknown directive \"@%1\"").arg(word);
  }

  // Moves the document out, so it is called once, after the last line.
  HelpDocument Finish() { return std::move(document_); }

 private:
  QString TakeBody(const QString& line) {
    if (document_.topics.empty()) {
      // Blank lines before the first topic are allowed; any other text there is an error.
      return line.trimmed().isEmpty() ? QString() : QStringLiteral("text before the first @topic");
    }
    QString& body = document_.topics.back().body;
    // Lines are joined with '\n', with none before the first line. Blank lines at the very start
    // of a body leave it empty and so are dropped; later blank lines are kept.
    if (!body.isEmpty()) body += QLatin1Char('\n');
    body += line;
    return {};
  }

  QString TakeWindow(const QString& rest) {
    const auto [name, caption] = FirstWord(rest);
    if (name.isEmpty()) return QStringLiteral("@window needs a name");
    // A window given without a caption is captioned with its own name. A repeated name replaces
    // the earlier caption.
    document_.windowCaptions.insert(name, caption.isEmpty() ? name : caption);
    return {};
  }

  QString TakeTopic(const QString& rest) {
    const auto [number, title] = FirstWord(rest);
    bool isNumber = false;
    const int32_t context = number.toInt(&isNumber);
    // Both parts are required, so "@topic 210" alone or "@topic x Title" is an error.
    if (!isNumber || title.isEmpty()) return QStringLiteral("@topic needs a context number and a title");
    if (document_.FindTopic(context)) return QStringLiteral("topic %1 is defined twice").arg(context);
    document_.topics.push_back(HelpTopic{context, title, {}, {}});
    return {};
  }

  QString TakeKeywords(const QString& rest) {
    if (document_.topics.empty()) return QStringLiteral("@keywords before the first @topic");
    QStringList& keywords = document_.topics.back().keywords;
    for (const QString& keyword : rest.split(QLatin1Char(';'))) {
      // Each keyword is trimmed, and empty entries such as those in "a;;b" or after a trailing ';'
      // are skipped.
      if (!keyword.trimmed().isEmpty()) keywords << keyword.trimmed();
    }
    return {};
  }

  HelpDocument document_;
};

}  // namespace

HelpFileParse ParseHelpFile(const QString& text) {
  Parser parser;
  // Breaks at CRLF, LF or CR. CRLF comes first in the pattern, so it counts as a single line break
  // and not two.
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString error = parser.Take(lines[i]);
    if (!error.isEmpty()) return {std::nullopt, QStringLiteral("line %1: %2").arg(i + 1).arg(error)};
  }
  return {parser.Finish(), QString()};
}

}  // namespace quorvel
