#pragma once
// File dialog filters are written "name|pattern|name|pattern", patterns
// within an entry separated by ';'. Qt wants one "name (patterns)" string
// per entry.

#include <QStringList>

namespace quorvel {

// One Qt name filter per entry. A trailing "(...)" already in a name is
// dropped so that the patterns are not shown twice, and "*.*" becomes "*"
// so that it matches names without a dot as well. An entry without a
// pattern is left out.
QStringList QtNameFilters(const QString& filter);

}  // namespace quorvel
