// The held-key guard: key events handed to top-level windows as the toolkit
// hands them on from the display server.

#include "toolkit/HeldKeyGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace quorvel {
namespace {

// A top-level window that counts the key presses reaching it.
class KeyWindow : public QWidget {
 public:
  KeyWindow() { show(); }
  int presses = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++presses; }
};

enum class Stroke { Down, Repeat, Up };

class HeldKeyGuardTest : public ::testing::Test {
 protected:
  // A key event as the toolkit hands it to a window, 40 ms after the last.
  void Send(KeyWindow& window, Stroke stroke, int key = Qt::Key_Return) {
    SendAt(window, stroke == Stroke::Up ? QEvent::KeyRelease : QEvent::KeyPress, clock_ += 40, key,
           stroke == Stroke::Repeat);
  }
  static void SendAt(KeyWindow& window, QEvent::Type type, quint64 timestamp, int key = Qt::Key_Return,
                     bool repeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
  }

  std::unique_ptr<HeldKeyGuard> guard = std::make_unique<HeldKeyGuard>(*QCoreApplication::instance());
  KeyWindow first;
  KeyWindow second;
  quint64 clock_ = 1000;
};

struct StrokeCase {
  const char* name;
  std::vector<std::pair<int, Stroke>> strokes;  // window (0: first, 1: second), stroke
  int firstPresses;
  int secondPresses;
};

TEST_F(HeldKeyGuardTest, RepeatsCountOnlyInTheWindowTheKeyWentDownIn) {
  using S = Stroke;
  const StrokeCase cases[] = {
      {"fresh presses count in any window", {{0, S::Down}, {0, S::Up}, {1, S::Down}, {1, S::Up}}, 1, 1},
      {"a held key repeats where it went down", {{0, S::Down}, {0, S::Repeat}, {0, S::Repeat}}, 3, 0},
      {"repeats reaching another window are dropped",
       {{0, S::Down}, {1, S::Repeat}, {1, S::Repeat}, {0, S::Repeat}},
       2,
       0},
      {"a key never seen going down repeats nowhere", {{0, S::Repeat}, {1, S::Repeat}}, 0, 0},
      {"a key pressed again belongs to its new window",
       {{0, S::Down}, {0, S::Up}, {1, S::Down}, {1, S::Repeat}, {0, S::Repeat}},
       1,
       2},
  };
  for (const StrokeCase& c : cases) {
    SCOPED_TRACE(c.name);
    guard = std::make_unique<HeldKeyGuard>(*QCoreApplication::instance());
    first.presses = second.presses = 0;
    for (const auto& [window, stroke] : c.strokes) Send(window == 0 ? first : second, stroke);
    EXPECT_EQ(first.presses, c.firstPresses);
    EXPECT_EQ(second.presses, c.secondPresses);
  }
}

TEST_F(HeldKeyGuardTest, KeysAreTrackedOneByOne) {
  Send(first, Stroke::Down, Qt::Key_Return);
  Send(second, Stroke::Down, Qt::Key_Escape);
  Send(second, Stroke::Repeat, Qt::Key_Escape);
  Send(second, Stroke::Repeat, Qt::Key_Return);
  EXPECT_EQ(first.presses, 1);
  EXPECT_EQ(second.presses, 2);
}

TEST_F(HeldKeyGuardTest, ARepeatOutlivesTheWindowItWentDownIn) {
  auto dialog = std::make_unique<KeyWindow>();
  Send(*dialog, Stroke::Down);
  EXPECT_EQ(dialog->presses, 1);
  dialog.reset();
  Send(first, Stroke::Repeat);
  EXPECT_EQ(first.presses, 0);
}

struct TimedEvent {
  int window;  // 0: first, 1: second
  QEvent::Type type;
  quint64 timestamp;  // 0: none
};

// A display server repeats a key as a release and a press with one time
// stamp; the toolkit does not always mark such a press as a repeat.
TEST_F(HeldKeyGuardTest, AnUnmarkedRepeatIsKnownByItsTimeStamp) {
  constexpr QEvent::Type kPress = QEvent::KeyPress;
  constexpr QEvent::Type kRelease = QEvent::KeyRelease;
  const struct {
    const char* name;
    std::vector<TimedEvent> events;
    int secondPresses;
  } cases[] = {
      {"a press stamped like its release is a repeat", {{0, kPress, 100}, {1, kRelease, 760}, {1, kPress, 760}}, 0},
      {"a press after it, stamped later, is a fresh one",
       {{0, kPress, 100}, {1, kRelease, 760}, {1, kPress, 760}, {1, kRelease, 800}, {1, kPress, 950}},
       1},
      {"events without a time are never taken for repeats", {{0, kPress, 0}, {1, kRelease, 0}, {1, kPress, 0}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    guard = std::make_unique<HeldKeyGuard>(*QCoreApplication::instance());
    second.presses = 0;
    for (const TimedEvent& e : c.events) SendAt(e.window == 0 ? first : second, e.type, e.timestamp);
    EXPECT_EQ(second.presses, c.secondPresses);
  }
}

// Through the window system's own path, where shortcuts are tried before
// the window gets the key.
TEST_F(HeldKeyGuardTest, AStrayRepeatRunsNoShortcut) {
  Send(first, Stroke::Down, Qt::Key_F1);
  int shortcuts = 0;
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &second);
  QObject::connect(help, &QShortcut::activated, [&shortcuts] { ++shortcuts; });
  second.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  const auto press = [this](bool repeat) {
    qt_handleKeyEvent(second.windowHandle(), QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), repeat);
  };

  press(true);
  EXPECT_EQ(shortcuts, 0);
  EXPECT_EQ(second.presses, 0);
  press(false);
  EXPECT_EQ(shortcuts, 1);
}

}  // namespace
}  // namespace quorvel
