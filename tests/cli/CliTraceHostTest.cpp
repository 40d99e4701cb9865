#include <gtest/gtest.h>

#include <cstdio>

#include "cli/CliTraceHost.h"

namespace quorvel {
namespace {

TEST(CliTraceHost, CountsEveryWalkThatAnnouncesItself) {
  ProgressBar progress(stderr, false);
  CliTraceHost host(ColourMode::Solid, 0x123456, progress);
  EXPECT_FALSE(host.IsTransparentMode());
  EXPECT_EQ(host.ChosenColour(), 0x123456);

  for (const char* status : {"Reading Bitmap...  (50% done)", "Resolving Edges...", "Tracing Edges...", "Done.",
                             "Tracing Edges (Attempt 2 of 2 possibles)...", "Tracing Edges (Attempt 3 of 2 possibles)..."}) {
    host.SetStatus(status);
  }
  EXPECT_EQ(host.TakeWalkCount(), 3);
  EXPECT_EQ(host.TakeWalkCount(), 0);

  EXPECT_FALSE(host.NoMoreEdges());
  host.SetStatus("No more edges to trace.");
  host.OnNoMoreEdges();
  EXPECT_TRUE(host.NoMoreEdges());
  EXPECT_EQ(host.TakeWalkCount(), 0);
}

}  // namespace
}  // namespace quorvel
