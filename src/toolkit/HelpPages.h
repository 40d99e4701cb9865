#pragma once
// The HTML pages the help viewer shows: a topic, the contents, the keyword
// index and its own instructions.

#include <QString>
#include <vector>

#include "toolkit/HelpFile.h"

namespace quorvel {

QString TopicPage(const HelpTopic& topic);
QString ContentsPage(const HelpDocument& document);
// Every keyword that begins with `prefix` (any letter case), with links to
// its topics; all keywords when `prefix` is empty.
QString IndexPage(const HelpDocument& document, const QString& prefix);
QString UsingHelpPage();

// The topics with a keyword that begins with `prefix` (any letter case), in
// file order.
std::vector<const HelpTopic*> TopicsWithKeyword(const HelpDocument& document, const QString& prefix);

}  // namespace quorvel
