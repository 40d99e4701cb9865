#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "cli/CliTraceHost.h"

namespace quorvel {
namespace {

// What the progress bar has drawn into `file` so far.
std::string Drawn(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(CliTraceHost, HoldsTheColourRule) {
  ProgressBar progress(stderr, false);
  CliTraceHost host(ColourRule{ColourMode::Solid, 0x123456}, progress);
  EXPECT_EQ(host.CurrentColourRule(), (ColourRule{ColourMode::Solid, 0x123456}));
}

// The bar takes its numbers from the reports: the share of columns read,
// then resolving without a share; the walks leave it alone.
TEST(CliTraceHost, DrawsTheBarFromTheReportedNumbers) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    ProgressBar progress(file, true, std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    CliTraceHost host(ColourRule{}, progress);
    host.ReportProgress(TraceProgress::Reading(57, 100));
    EXPECT_NE(Drawn(file).find(ProgressLine("Reading the picture", 0.56)), std::string::npos) << Drawn(file);
    host.ReportProgress(TraceProgress::Resolving());
    EXPECT_NE(Drawn(file).find("Resolving edges..."), std::string::npos);
    const std::string before = Drawn(file);
    host.ReportProgress(TraceProgress::Walk());
    host.ReportProgress(TraceProgress::Retry(2, 3));
    host.ReportProgress(TraceProgress::Done());
    EXPECT_EQ(Drawn(file), before);
  }
  std::fclose(file);
}

}  // namespace
}  // namespace quorvel
