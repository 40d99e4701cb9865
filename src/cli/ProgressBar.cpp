/*
 * Draws ProgressLine on a single terminal line, each draw starting with a carriage return so that
 * it overwrites the one before.
 */
#include "cli/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {
constexpr int kBarWidth = 30;
}

std::string ProgressLine(const std::string& phase, std::optional<double> fraction) {
  if (!fraction) return phase;
  const double clamped = std::clamp(*fraction, 0.0, 1.0);
  // Both values round down: 0.5 gives 15 of 30 marks and " 50%", right-aligned in three places;
  // 0.999 shows 99%, and only 1 shows 100%.
  const int filled = static_cast<int>(std::floor(clamped * kBarWidth));
  const int percent = static_cast<int>(std::floor(clamped * 100));
  std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                     std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] ";
  const std::string number = std::to_string(percent);
  line += std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + "%  " + phase;
  return line;
}

ProgressBar::ProgressBar(std::FILE* out, bool enabled, Clock::duration delay, Clock::duration interval)
    : out_(out), enabled_(enabled), delay_(delay), interval_(interval), start_(Clock::now()) {}

void ProgressBar::Show(const std::string& phase, std::optional<double> fraction) {
  if (!enabled_) return;
  const auto now = Clock::now();
  if (now - start_ < delay_) return;
  // A call sooner than `interval` after the last draw is dropped, so a new phase may show late.
  if (lastDraw_ && now - *lastDraw_ < interval_) return;
  lastDraw_ = now;

  const std::string line = ProgressLine(phase, fraction);
  // Spaces wipe what a longer previous line left past this one's end.
  const std::size_t padding = drawnWidth_ > line.size() ? drawnWidth_ - line.size() : 0;
  std::fprintf(out_, "\r%s%s", line.c_str(), std::string(padding, ' ').c_str());
  std::fflush(out_);
  drawnWidth_ = line.size();
}

void ProgressBar::Clear() {
  if (drawnWidth_ == 0) return;
  // Blanks the drawn width and returns the cursor, leaving the line empty.
  std::fprintf(out_, "\r%s\r", std::string(drawnWidth_, ' ').c_str());
  std::fflush(out_);
  drawnWidth_ = 0;
}

}  // namespace quorvel
