#pragma once
// The temporary folder as Qt's file functions take it.

#include <QString>

#include "support/TempFolder.h"

namespace quorvel::test {

// The folder itself, or `name` inside it.
inline QString QtPath(const TempFolder& folder) { return QString::fromStdString(folder.Root().string()); }
inline QString QtPath(const TempFolder& folder, const QString& name) {
  return QString::fromStdString(folder.Path(name.toStdString()));
}

}  // namespace quorvel::test
