// Exact mode against one plain pass over the same mask, on masks of
// growing size: the cost per pixel should stay flat. The outlines with
// their holes apart, and the two styles the command line writes.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>

#include "support/MaskTracing.h"
#include "support/RandomMasks.h"
#include "tracer/BoundaryRings.h"
#include "tracer/JoinedOutlines.h"

namespace quorvel {
namespace {

using test::TraceExactOutlines;
using test::TraceVisibleRectangles;

// The kind is passed as the second benchmark argument and is also added into the seed, so each
// side and kind pair paints its own mask.
enum MaskKind { kBlobs = 0, kNoise = 1, kLines = 2 };

// Masks of side n with content that scales with the area.
RegionMask MakeMask(int side, int kind) {
  // Seeding with side + kind makes every mask the same on every run; with sides 1024, 2048 and
  // 4096 and kinds 0 to 2, no two pairs share a seed.
  std::mt19937 random(side + kind);
  RegionMask mask = test::BlankMask(0, 0, side, side);
  // Count is the area in blocks of 256 x 256 pixels, worked out in 64 bits before dividing: side
  // 1024 gives 16 and side 4096 gives 256, so the number of blobs and lines grows with the area
  // and their density stays the same.
  const int count = static_cast<int>(static_cast<int64_t>(side) * side / (256 * 256));
  switch (kind) {
    case kBlobs: test::PaintBlobs(mask, random, 12 * count, 10, 60); break;
    case kNoise: test::PaintNoise(mask, random, 0.5); break;
    case kLines:
      // There are 40 lines per block, each with both ends anywhere in the mask, so side 1024 gets
      // 640 lines.
      for (int i = 0; i < 40 * count; ++i) {
        test::PaintLine(mask, test::Uniform(random, 0, side - 1), test::Uniform(random, 0, side - 1),
                        test::Uniform(random, 0, side - 1), test::Uniform(random, 0, side - 1));
      }
      break;
  }
  return mask;
}

void SetPixelRate(benchmark::State& state, const RegionMask& mask) {
  // Items are iterations times pixels, so the reported rate is pixels per second; it can be
  // compared across sides, and a flat rate means the cost grows with the pixel count.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * mask.width * mask.height);
}

// The yardstick: one read of every pixel.
void BM_PlainPass(benchmark::State& state) {
  const RegionMask mask = MakeMask(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    std::size_t visible = 0;
    // The flags are summed and handed to DoNotOptimize so the compiler cannot drop the read.
    for (uint8_t flag : mask.inside) visible += flag;
    benchmark::DoNotOptimize(visible);
  }
  SetPixelRate(state, mask);
}

void BM_PixelEdgeRings(benchmark::State& state) {
  const RegionMask mask = MakeMask(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // DoNotOptimize keeps each traced result alive so the trace itself is not optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(TraceBoundaryRings(mask));
  SetPixelRate(state, mask);
}

void BM_ExactOutlines(benchmark::State& state) {
  const RegionMask mask = MakeMask(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::size_t vertices = 0;
  for (auto _ : state) {
    // This is reset on every iteration, so the counter holds one trace's vertices rather than a
    // sum over iterations.
    vertices = 0;
    for (const PolygonView ring : TraceExactOutlines(mask)) vertices += ring.size();
  }
  std::size_t corners = 0;
  // The corners come from one untimed pass of the pixel-edge rings after the timing loop. The
  // ratio gives exact vertices per pixel-edge corner: 500 vertices over 2000 corners gives 0.25.
  for (const PixelEdgeRing& ring : TraceBoundaryRings(mask)) corners += ring.corners.size();
  state.counters["vertices"] = static_cast<double>(vertices);
  state.counters["corners"] = static_cast<double>(corners);
  state.counters["ratio"] = static_cast<double>(vertices) / static_cast<double>(corners);
  SetPixelRate(state, mask);
}

// Each style with what it writes: polygons and vertices.
void CountWritten(benchmark::State& state, const PolygonList& written) {
  std::size_t vertices = 0;
  for (const PolygonView polygon : written) vertices += polygon.size();
  state.counters["polygons"] = static_cast<double>(written.size());
  state.counters["vertices"] = static_cast<double>(vertices);
}

void BM_Rectangles(benchmark::State& state) {
  const RegionMask mask = MakeMask(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(TraceVisibleRectangles(mask));
  // This runs as a second, untimed call after the timing loop, so the counting is left out of the
  // measured time.
  CountWritten(state, TraceVisibleRectangles(mask));
  SetPixelRate(state, mask);
}

void BM_JoinedOutlines(benchmark::State& state) {
  const RegionMask mask = MakeMask(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(TraceJoinedOutlines(mask, OutlineEdges::PixelEdges));
  CountWritten(state, TraceJoinedOutlines(mask, OutlineEdges::PixelEdges));
  SetPixelRate(state, mask);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int kind : {kBlobs, kNoise, kLines}) {
    // There are nine runs per benchmark: three kinds at three sides each.
    for (int side : {1024, 2048, 4096}) b->Args({side, kind});
  }
  b->ArgNames({"side", "kind"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PlainPass)->Apply(Sizes);
BENCHMARK(BM_PixelEdgeRings)->Apply(Sizes);
BENCHMARK(BM_ExactOutlines)->Apply(Sizes);
BENCHMARK(BM_Rectangles)->Apply(Sizes);
BENCHMARK(BM_JoinedOutlines)->Apply(Sizes);

}  // namespace
}  // namespace quorvel

// The benchmark library supplies main, which runs all five benchmarks registered above.
BENCHMARK_MAIN();
