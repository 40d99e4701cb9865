#pragma once
// The committed corpus of bad pictures, shared by the loader's and the
// window's tests.

#include <QString>

namespace quorvel::test {

inline QString HostileFile(const char* name) {
  return QStringLiteral(QUORVEL_TEST_DATA "/hostile/") + QString::fromUtf8(name);
}

}  // namespace quorvel::test
