#pragma once
// Lets the window events that are waiting run, then returns.

#include <QCoreApplication>

namespace quorvel {

inline void PumpPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace quorvel
