// The comparison behind check, skin and the preview (every reading against
// the visible pixels) on the largest sections a region file allows: 32,767
// polygons of 64 vertices, slanted and overlapping, on a skin-sized picture
// and on a picture 4 pixels wide and 32,764 tall. Time and memory should
// grow with edges plus pixels, not with their product.

#include <benchmark/benchmark.h>

#include "region/RegionComparison.h"
#include "support/RandomMasks.h"
#include "support/RandomPolygons.h"

namespace quorvel {
namespace {

constexpr int kMostPolygons = 32767;
constexpr int kVertices = 64;

void CompareEveryReadingAtTheLimits(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const PolygonList polygons = test::RandomPolygonsOver(width, height, kMostPolygons, kVertices, 24);
  std::mt19937 random(1);
  RegionMask visible = test::BlankMask(0, 0, width, height);
  test::PaintNoise(visible, random, 0.5);
  for (auto _ : state) benchmark::DoNotOptimize(CompareEveryReading(polygons, visible));
  state.counters["edges"] = static_cast<double>(kMostPolygons) * kVertices;
  state.counters["pixels"] = static_cast<double>(width) * height;
}

BENCHMARK(CompareEveryReadingAtTheLimits)
    ->Args({275, 116})
    ->Args({4, 32764})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
