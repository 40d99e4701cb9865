/*
 * Builds the HTML pages the viewer shows from a parsed HelpDocument. Titles, keywords and prefixes
 * are HTML-escaped, while topic bodies are inserted unchanged. Topic links carry the topic scheme
 * and context number, as in <a href="topic:210">. The index and the keyword search share one
 * case-insensitive prefix test, so a topic that TopicsWithKeyword finds for a prefix is also
 * linked from IndexPage for that prefix.
 */
#include "toolkit/HelpPages.h"

#include <QMap>

namespace quorvel {

namespace {

QString Heading(const QString& text) { return QStringLiteral("<h2>%1</h2>\n").arg(text.toHtmlEscaped()); }

QString TopicLink(const HelpTopic& topic) {
  return QStringLiteral("<a href=\"%1:%2\">%3</a>")
      .arg(QLatin1String(kTopicLinkScheme))
      .arg(topic.context)
      .arg(topic.title.toHtmlEscaped());
}

bool BeginsWith(const QString& keyword, const QString& prefix) {
  return keyword.startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

QString TopicPage(const HelpTopic& topic) { return Heading(topic.title) + topic.body; }

QString ContentsPage(const HelpDocument& document) {
  QString page = Heading(QStringLiteral("Contents")) + QStringLiteral("<ul>\n");
  for (const HelpTopic& topic : document.topics) page += QStringLiteral("<li>%1</li>\n").arg(TopicLink(topic));
  return page + QStringLiteral("</ul>\n");
}

QString IndexPage(const HelpDocument& document, const QString& prefix) {
  // Keyword (folded for sorting) -> its spelling and the links to its topics.
  QMap<QString, QPair<QString, QStringList>> entries;
  for (const HelpTopic& topic : document.topics) {
    for (const QString& keyword : topic.keywords) {
      if (!BeginsWith(keyword, prefix)) continue;
      // Keywords that differ only in letter case share one entry. The entry is keyed by its
      // case-folded text, so the QMap sorts keywords without regard to case. The spelling shown is
      // the last one met, and each occurrence adds a link, so a topic listing a keyword twice is
      // linked twice.
      auto& entry = entries[keyword.toCaseFolded()];
      entry.first = keyword;
      entry.second << TopicLink(topic);
    }
  }
  QString page = Heading(QStringLiteral("Index"));
  // An empty prefix matches every keyword, so this message then appears only when no topic has any
  // keywords.
  if (entries.isEmpty()) {
    return page + QStringLiteral("<p>No keyword begins with \"%1\".</p>\n").arg(prefix.toHtmlEscaped());
  }
  page += QStringLiteral("<ul>\n");
  for (const auto& [keyword, links] : std::as_const(entries)) {
    page += QStringLiteral("<li>%1: %2</li>\n").arg(keyword.toHtmlEscaped(), links.join(QStringLiteral(", ")));
  }
  return page + QStringLiteral("</ul>\n");
}

QString UsingHelpPage() {
  return Heading(QStringLiteral("Using Help")) +
         QStringLiteral(
             "<p>Help shows one topic at a time. Underlined words lead to other topics: click "
             "them to follow.</p>\n"
             "<p>Press F1 in a window of the program to see the topic of the control that has "
             "the focus. A topic shown as a pop-up closes when you click anywhere else or press "
             "Esc.</p>\n"
             "<p>The contents list every topic of the help file; the index lists the keywords of "
             "the topics, and searching for the beginning of a keyword shows the topics that "
             "carry it.</p>\n"
             "<p>Help macros are not supported.</p>\n");
}

// Each topic is listed at most once, at its first matching keyword, and the topics keep file
// order.
std::vector<const HelpTopic*> TopicsWithKeyword(const HelpDocument& document, const QString& prefix) {
  std::vector<const HelpTopic*> found;
  for (const HelpTopic& topic : document.topics) {
    for (const QString& keyword : topic.keywords) {
      if (BeginsWith(keyword, prefix)) {
        found.push_back(&topic);
        break;
      }
    }
  }
  return found;
}

}  // namespace quorvel
