/*
 * Drives FramePacedPump with a counter object that takes posted User events. The first call runs
 * pending events at once. Later calls within the frame return false and leave posted events
 * waiting.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>
#include <thread>

#include "toolkit/EventPump.h"

namespace quorvel {
namespace {

// Counts the events it is sent.
class EventCounter : public QObject {
 public:
  int received = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++received;
    return true;
  }
};

TEST(FramePacedPumpTest, RunsTheEventsAtOnceThenNotAgainWithinAFrame) {
  EventCounter counter;
  FramePacedPump pump(std::chrono::hours(1));
  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  EXPECT_TRUE(pump());
  EXPECT_EQ(counter.received, 1);

  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  EXPECT_FALSE(pump());
  EXPECT_EQ(counter.received, 1);  // still waiting
}

TEST(FramePacedPumpTest, RunsTheEventsAgainOnceAFrameHasPassed) {
  EventCounter counter;
  FramePacedPump pump(std::chrono::milliseconds(1));
  // A first run with nothing posted still returns true and starts the frame.
  EXPECT_TRUE(pump());
  // Sleeping five times the 1 ms frame makes the next call run again.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  EXPECT_TRUE(pump());
  EXPECT_EQ(counter.received, 1);
}

}  // namespace
}  // namespace quorvel
