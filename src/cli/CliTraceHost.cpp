#include "cli/CliTraceHost.h"

#include <cstdlib>
#include <optional>

namespace quorvel {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The percentage of "Reading Bitmap...  (P% done)", if the text holds one.
std::optional<double> ReadingFraction(const std::string& text, const std::string& prefix) {
  const char* digits = text.c_str() + prefix.size();
  char* end = nullptr;
  const long percent = std::strtol(digits, &end, 10);
  if (end == digits || *end != '%') return std::nullopt;
  return static_cast<double>(percent) / 100.0;
}

}  // namespace

void CliTraceHost::SetStatus(const std::string& text) {
  static const std::string kReading = "Reading Bitmap...  (";
  if (StartsWith(text, kReading)) {
    progress_.Show("Reading the picture", ReadingFraction(text, kReading));
  } else if (StartsWith(text, "Resolving Edges")) {
    progress_.Show("Resolving edges...", std::nullopt);
  } else if (StartsWith(text, "Tracing Edges")) {
    ++walks_;
  }
}

int CliTraceHost::TakeWalkCount() {
  const int walks = walks_;
  walks_ = 0;
  return walks;
}

}  // namespace quorvel
