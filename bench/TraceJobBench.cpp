// The whole trace job against one plain pass over the picture, on generated
// inputs from a skin to an 8192 x 8192 picture: "floor" computes the
// visible mask from the image buffer and nothing else; "job" is what
// "Start Tracing", "Add" on every outline and "Finish" do: the mask, the
// rims, every outline traced (with its retries) and accepted, and the
// region file written; "rectangles" and "outlines" are the whole job of
// exact mode in each style: the visible mask read, the polygons built and
// the region file written; "file" is the job's last step alone, its region
// file written. At the end three tables give, per input, the times with
// their ratios to the floor, what the walks did, and what each exact style
// wrote.
//
//   trace_job_bench [benchmark flags]
//   trace_job_bench --write-inputs DIR    writes the inputs as BMP files

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/TraceInputs.h"
#include "grid/WorkingArea.h"
#include "region/RegionFormat.h"
#include "tracer/ExactTracer.h"
#include "tracer/HeadlessTraceHost.h"
#include "tracer/TraceCycle.h"

namespace quorvel::bench {
namespace {

// One input at a time in memory: the largest takes a quarter of a GiB.
const TraceInput& Input(const std::string& name) {
  static std::unique_ptr<TraceInput> current;
  if (!current || current->name != name) {
    current.reset();
    current = std::make_unique<TraceInput>(MakeTraceInput(name));
  }
  return *current;
}

// The window's part, done as cheaply as possible, with the event pumps
// counted.
class BenchHost : public HeadlessTraceHost {
 public:
  explicit BenchHost(Colour chosen) : HeadlessTraceHost(ColourRule{ColourMode::Transparent, chosen}) {}

  void ReportProgress(const TraceProgress& progress) override { benchmark::DoNotOptimize(progress); }
  void PumpEvents() override { ++pumps; }
  void DrawLine(Coord, Coord, Colour) override { ++lines; }

  int64_t pumps = 0;
  int64_t lines = 0;  // every line the user would see drawn, again on every retry
};

std::string OutputPath() { return "/tmp/quorvel-trace-job-bench-region.txt"; }

void Floor(benchmark::State& state, const std::string& name) {
  const TraceInput& input = Input(name);
  std::vector<uint8_t> visible(input.pixels.size());
  for (auto _ : state) {
    const uint32_t chosen = static_cast<uint32_t>(input.background);
    for (std::size_t i = 0; i < input.pixels.size(); ++i) visible[i] = (input.pixels[i] & 0xFFFFFFu) != chosen;
    benchmark::DoNotOptimize(visible.data());
    benchmark::ClobberMemory();
  }
}

void WriteRegionFile(const PolygonList& outlines) {
  std::ofstream file(OutputPath(), std::ios::binary);
  const ByteSink toFile = [&file](std::string_view piece) {
    file.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  };
  StreamRegionFile(toFile, outlines, "Normal");
}

// "Start Tracing", then "Add" until no outline is left.
void TraceAndAcceptAll(TraceCycle& cycle, BenchHost& host, const SurfaceImage& surface) {
  cycle.ResetForLoad(AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight()));
  cycle.StartTracing(surface, host);
  while (!cycle.NoOutlineLeft()) cycle.Add(host);
}

void Job(benchmark::State& state, const std::string& name) {
  const TraceInput& input = Input(name);
  const SurfaceImage surface = input.Surface();
  WalkStats stats;
  int64_t pumps = 0;
  int64_t lines = 0;
  std::size_t vertices = 0;
  std::size_t outlines = 0;
  for (auto _ : state) {
    TraceCycle cycle;
    BenchHost host(input.background);
    TraceAndAcceptAll(cycle, host, surface);
    WriteRegionFile(cycle.AcceptedTraces());
    stats = cycle.Stats();
    pumps = host.pumps;
    lines = host.lines;
    outlines = cycle.AcceptedTraces().size();
    vertices = 0;
    for (const PolygonView outline : cycle.AcceptedTraces()) vertices += outline.size();
  }
  std::remove(OutputPath().c_str());
  state.counters["outlines"] = static_cast<double>(outlines);
  state.counters["walks"] = static_cast<double>(stats.Walks);
  state.counters["retries"] = static_cast<double>(stats.Retries);
  state.counters["pixels_walked"] = static_cast<double>(stats.PixelsWalked);
  state.counters["pixels_taken_over"] = static_cast<double>(stats.PixelsTakenOver);
  state.counters["vertices"] = static_cast<double>(vertices);
  state.counters["pumps"] = static_cast<double>(pumps);
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["area_cells"] = static_cast<double>(input.width + 4) * (input.height + 4);
}

// The job's last step alone: its region file written.
void RegionFileOnly(benchmark::State& state, const std::string& name) {
  const TraceInput& input = Input(name);
  TraceCycle cycle;
  BenchHost host(input.background);
  TraceAndAcceptAll(cycle, host, input.Surface());
  for (auto _ : state) WriteRegionFile(cycle.AcceptedTraces());
  std::remove(OutputPath().c_str());
}

void ExactJob(benchmark::State& state, const std::string& name, ExactStyle style) {
  const TraceInput& input = Input(name);
  const SurfaceImage surface = input.Surface();
  const WorkingArea area = AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight());
  std::size_t polygons = 0;
  std::size_t vertices = 0;
  for (auto _ : state) {
    const PolygonList written = TraceExact(surface, area, ColourRule{ColourMode::Transparent, input.background}, style);
    WriteRegionFile(written);
    polygons = written.size();
    vertices = 0;
    for (const PolygonView polygon : written) vertices += polygon.size();
  }
  std::remove(OutputPath().c_str());
  state.counters["polygons"] = static_cast<double>(polygons);
  state.counters["vertices"] = static_cast<double>(vertices);
}

void RectanglesJob(benchmark::State& state, const std::string& name) { ExactJob(state, name, ExactStyle::Rectangles); }
void OutlinesJob(benchmark::State& state, const std::string& name) { ExactJob(state, name, ExactStyle::Outlines); }

constexpr const char* kFastest = "min";

// Keeps every run for the table, and shows them as the console does.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  struct Row {
    double floorMs = 0;
    double jobMs = 0;
    double rectanglesMs = 0;
    double outlinesMs = 0;
    double fileMs = 0;
    benchmark::UserCounters counters;
    benchmark::UserCounters rectangles;
    benchmark::UserCounters outlines;
  };

  // With repetitions, the table takes each benchmark's fastest run: on a
  // shared machine the other figures carry the neighbours' load.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != kFastest) continue;
      const std::string& name = run.run_name.function_name;
      const auto slash = name.find('/');
      const auto end = name.find('/', slash + 1);
      Row& row = rows_[name.substr(slash + 1, end - slash - 1)];
      const double ms = run.GetAdjustedRealTime();  // the benchmarks report in milliseconds
      if (name.compare(0, slash, "floor") == 0) {
        row.floorMs = ms;
      } else if (name.compare(0, slash, "rectangles") == 0) {
        row.rectanglesMs = ms;
        row.rectangles = run.counters;
      } else if (name.compare(0, slash, "outlines") == 0) {
        row.outlinesMs = ms;
        row.outlines = run.counters;
      } else if (name.compare(0, slash, "file") == 0) {
        row.fileMs = ms;
      } else {
        row.jobMs = ms;
        row.counters = run.counters;
      }
    }
  }

  // Three tables: the times, what the walks of the job did, and what each
  // exact style wrote.
  void PrintTable() const {
    std::printf("\n%-18s %11s %9s %9s %7s %8s %7s %8s %7s %8s %6s\n", "input", "area cells", "floor ms", "job ms",
                "ratio", "rects ms", "ratio", "outl. ms", "ratio", "file ms", "ratio");
    ForEachRow([](const std::string& name, const Row& row, const Counter& counter) {
      std::printf("%-18s %11.0f %9.2f %9.2f %6.2fx %8.2f %6.2fx %8.2f %6.2fx %8.2f %5.2fx\n", name.c_str(),
                  counter("area_cells"), row.floorMs, row.jobMs, row.jobMs / row.floorMs, row.rectanglesMs,
                  row.rectanglesMs / row.floorMs, row.outlinesMs, row.outlinesMs / row.floorMs, row.fileMs,
                  row.fileMs / row.floorMs);
    });
    std::printf("\n%-18s %9s %9s %9s %13s %10s %10s %10s %8s\n", "input", "outlines", "walks", "retries",
                "pixels walked", "taken over", "vertices", "lines", "pumps");
    ForEachRow([](const std::string& name, const Row&, const Counter& counter) {
      std::printf("%-18s %9.0f %9.0f %9.0f %13.0f %10.0f %10.0f %10.0f %8.0f\n", name.c_str(), counter("outlines"),
                  counter("walks"), counter("retries"), counter("pixels_walked"), counter("pixels_taken_over"),
                  counter("vertices"), counter("lines"), counter("pumps"));
    });
    std::printf("\n%-18s %11s %11s %11s %11s\n", "input", "rectangles", "vertices", "outlines", "vertices");
    ForEachRow([](const std::string& name, const Row& row, const Counter&) {
      const auto value = [](const benchmark::UserCounters& counters, const char* key) {
        const auto c = counters.find(key);
        return c == counters.end() ? 0.0 : c->second.value;
      };
      std::printf("%-18s %11.0f %11.0f %11.0f %11.0f\n", name.c_str(), value(row.rectangles, "polygons"),
                  value(row.rectangles, "vertices"), value(row.outlines, "polygons"), value(row.outlines, "vertices"));
    });
  }

 private:
  using Counter = std::function<double(const char*)>;

  // The inputs that have a floor and a job time, in the order of the list.
  template <typename PrintRow>
  void ForEachRow(PrintRow print) const {
    for (const std::string& name : TraceInputNames()) {
      const auto found = rows_.find(name);
      if (found == rows_.end() || found->second.floorMs == 0 || found->second.jobMs == 0) continue;
      const Row& row = found->second;
      print(name, row, [&row](const char* key) {
        const auto c = row.counters.find(key);
        return c == row.counters.end() ? 0.0 : c->second.value;
      });
    }
  }

  std::map<std::string, Row> rows_;
};

int WriteInputs(const std::string& folder) {
  for (const std::string& name : TraceInputNames()) {
    const std::string path = folder + "/" + name + ".bmp";
    if (!WriteBmp(Input(name), path)) {
      std::fprintf(stderr, "Could not write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char** argv) {
  using namespace quorvel::bench;
  if (argc == 3 && std::strcmp(argv[1], "--write-inputs") == 0) return WriteInputs(argv[2]);
  const auto fastest = [](const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); };
  for (const std::string& name : TraceInputNames()) {
    for (auto [kind, run] : {std::pair{"floor/", Floor}, {"job/", Job}, {"rectangles/", RectanglesJob},
                             {"outlines/", OutlinesJob}, {"file/", RegionFileOnly}}) {
      benchmark::RegisterBenchmark((kind + name).c_str(), run, name)
          ->Unit(benchmark::kMillisecond)
          ->ComputeStatistics(kFastest, fastest);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable();
  benchmark::Shutdown();
  return 0;
}
