#pragma once
// Lets the window events that are waiting run, then returns.

#include <QCoreApplication>
#include <chrono>

namespace quorvel {

inline void PumpPendingEvents() { QCoreApplication::processEvents(); }

// The pump of the long passes. Running the events means a round trip to the
// display and a repaint, which costs far more than a short walk; called
// again within a frame of its last run, it returns at once. Nothing waits
// longer than that frame, and the screen cannot show more anyway.
class FramePacedPump {
 public:
  static constexpr std::chrono::milliseconds kFrame{15};

  explicit FramePacedPump(std::chrono::milliseconds frame = kFrame) : frame_(frame) {}

  // Whether the events ran.
  bool operator()() {
    const auto now = std::chrono::steady_clock::now();
    if (ran_ && now - lastRun_ < frame_) return false;
    PumpPendingEvents();
    ran_ = true;
    lastRun_ = std::chrono::steady_clock::now();
    return true;
  }

 private:
  std::chrono::milliseconds frame_;
  bool ran_ = false;
  std::chrono::steady_clock::time_point lastRun_;
};

}  // namespace quorvel
