/*
 * Checks the text of a progress line, and when a ProgressBar draws, overwrites and erases it, by
 * letting the bar write into a temporary file and reading that back. Bars are built from a file,
 * an enabled flag and a delay before the first draw, plus a redraw interval in the later tests;
 * with both set to zero every Show draws.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/ProgressBar.h"

namespace quorvel {
namespace {

// What a bar wrote into a temporary file.
class Captured {
 public:
  Captured() : file_(std::tmpfile()) {}
  ~Captured() { std::fclose(file_); }
  std::FILE* File() { return file_; }
  // Flushes and rewinds first, because the bar writes through this same FILE and its bytes may
  // still sit in the buffer.
  std::string Text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
};

TEST(ProgressLine, ShowsBarPercentAndPhase) {
  // The bar has 30 cells, so 0.5 fills 15 of them, and 1.7 is clamped to a full bar at 100%;
  // without a fraction only the phase shows.
  EXPECT_EQ(ProgressLine("Reading", 0.5), "[###############---------------]  50%  Reading");
  EXPECT_EQ(ProgressLine("Tracing", 1.7), "[##############################] 100%  Tracing");
  EXPECT_EQ(ProgressLine("Resolving edges...", std::nullopt), "Resolving edges...");
}

TEST(ProgressBar, DrawsOnlyWhenEnabledAndAfterTheDelay) {
  Captured disabled;
  ProgressBar(disabled.File(), false, std::chrono::seconds(0)).Show("x", 0.5);
  EXPECT_EQ(disabled.Text(), "");

  Captured early;
  ProgressBar(early.File(), true, std::chrono::hours(1)).Show("x", 0.5);
  EXPECT_EQ(early.Text(), "");
}

TEST(ProgressBar, OverwritesItsLineAndWipesItAtTheEnd) {
  Captured out;
  {
    ProgressBar bar(out.File(), true, std::chrono::seconds(0), std::chrono::seconds(0));
    bar.Show("Resolving edges...", std::nullopt);
    bar.Show("Tracing", 0.0);
  }
  const std::string text = out.Text();
  EXPECT_EQ(text.substr(0, 19), "\rResolving edges...");
  EXPECT_NE(text.find("\r[------------------------------]   0%  Tracing"), std::string::npos);
  // The bar ends by blanking what it drew and returning to the line start.
  const std::string blank = "\r" + std::string(ProgressLine("Tracing", 0.0).size(), ' ') + "\r";
  EXPECT_EQ(text.substr(text.size() - blank.size()), blank);
}

TEST(ProgressBar, ThrottlesRedraws) {
  Captured out;
  // With an hour between redraws, the second Show comes too soon and is dropped.
  ProgressBar bar(out.File(), true, std::chrono::seconds(0), std::chrono::hours(1));
  bar.Show("first", 0.1);
  bar.Show("second", 0.2);
  const std::string text = out.Text();
  EXPECT_NE(text.find("first"), std::string::npos);
  EXPECT_EQ(text.find("second"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
