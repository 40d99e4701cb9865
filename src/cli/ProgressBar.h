#pragma once
// A one-line progress bar on a terminal. It appears only once the work has
// taken longer than `delay`, redraws at most once per `interval`, and is
// wiped by Clear() so that nothing of it stays in the terminal.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace quorvel {

class ProgressBar {
 public:
  using Clock = std::chrono::steady_clock;

  // Draws on `out` only when `enabled` (the caller checks that it is a
  // terminal).
  ProgressBar(std::FILE* out, bool enabled, Clock::duration delay = std::chrono::milliseconds(300),
              Clock::duration interval = std::chrono::milliseconds(100));
  ~ProgressBar() { Clear(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `fraction` from 0 to 1; none when the phase cannot tell how far it is.
  void Show(const std::string& phase, std::optional<double> fraction);
  void Clear();

 private:
  std::FILE* out_;
  bool enabled_;
  Clock::duration delay_;
  Clock::duration interval_;
  Clock::time_point start_;
  std::optional<Clock::time_point> lastDraw_;
  std::size_t drawnWidth_ = 0;
};

// The bar's text: "[#####-----]  50%  phase", or the phase alone.
std::string ProgressLine(const std::string& phase, std::optional<double> fraction);

}  // namespace quorvel
