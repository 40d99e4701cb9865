#include "toolkit/HeldKeyGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quorvel {

HeldKeyGuard::HeldKeyGuard(QCoreApplication& app) { app.installEventFilter(this); }

bool HeldKeyGuard::IsRepeat(const QKeyEvent& press, const KeyState& state) {
  if (press.isAutoRepeat()) return true;
  // A display server that repeats a key sends a release and a press with
  // one time stamp. Qt marks the press as a repeat only when both had
  // arrived together, so the time stamp decides the rest. Events that
  // carry no time (0) are never taken for repeats this way.
  return press.timestamp() != 0 && press.timestamp() == state.releasedAt;
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  // A key event from the window system reaches its window before any
  // widget, once: the one place to judge it.
  auto* window = qobject_cast<QWindow*>(watched);
  if (!window) return false;

  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      const auto& press = static_cast<const QKeyEvent&>(*event);
      KeyState& state = keys_[press.key()];
      if (!IsRepeat(press, state)) {
        state.downIn = window;
        return false;
      }
      if (state.downIn == window) return false;
      // An accepted override means "no shortcut"; the press itself is then
      // dropped here as well.
      event->accept();
      return true;
    }
    case QEvent::KeyRelease: {
      const auto& release = static_cast<const QKeyEvent&>(*event);
      keys_[release.key()].releasedAt = release.timestamp();
      return false;
    }
    default:
      return false;
  }
}

}  // namespace quorvel
