#pragma once
// Keeps a key that is held down from acting in a window it did not go down
// in.
//
// A held key repeats, and the repeats go to whichever window has the focus.
// When the key's press closes a dialog (Enter accepting the Save dialog),
// its repeats reach the next window: the main window, whose Enter presses
// the focused button, and then the dialog that button opens, which they
// answer in turn. A release that never reaches the display server (one sent
// to the dialog's window after it closed) leaves the key held for good, and
// the commands repeat until the program ends.
//
// Installed on the application, the guard drops each repeat of a key, and
// the shortcut request that precedes it, unless the window it reaches is the
// window the key went down in. A key pressed afresh counts wherever it is
// pressed, and a key held in one window repeats there as before.

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <unordered_map>

class QCoreApplication;
class QKeyEvent;

namespace quorvel {

class HeldKeyGuard : public QObject {
 public:
  // Filters the key events of `app` for as long as the guard lives.
  explicit HeldKeyGuard(QCoreApplication& app);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct KeyState {
    QPointer<QWindow> downIn;  // null once that window is gone
    quint64 releasedAt = 0;    // the time of the key's last release
  };

  // Whether `press` repeats a key already down rather than pressing it.
  static bool IsRepeat(const QKeyEvent& press, const KeyState& state);

  std::unordered_map<int, KeyState> keys_;  // by Qt key code
};

}  // namespace quorvel
