/*
 * Turns a "name|pattern|name|pattern" dialog filter into Qt name filters, one "name (patterns)"
 * string per pair. Within each string the patterns are separated by spaces.
 */
#include "toolkit/FileFilter.h"

#include <QRegularExpression>

namespace quorvel {

namespace {

QString DisplayName(QString name) {
  // Only a final parenthesised group without nested parentheses is removed, so "Text (*.txt)"
  // becomes "Text".
  static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  name.remove(trailingPatterns);
  return name.trimmed();
}

QString QtPatterns(const QString& patterns) {
  QStringList list;
  for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    list << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
  }
  return list.join(QLatin1Char(' '));
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Steps over the pairs. A trailing name that has no pattern part is skipped, so "A|*.a|B" yields
  // one filter.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QtPatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    filters << QStringLiteral("%1 (%2)").arg(DisplayName(parts[i]), patterns);
  }
  return filters;
}

}  // namespace quorvel
