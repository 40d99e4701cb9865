// The window's long passes on a real picture, timed: "Start Tracing", then
// "Add" on every outline, in the real main window with the real event pump.
// Shows how much of the work the pumps take (calls, and how many of them let
// the events run), how long the window goes at most without running them
// (how long it looks frozen), and the cost per outline that the user waits
// for after each click.
//
//   window_pass_bench [--exact] IMAGE [SECONDS]
//
// With --exact the window offers exact outlines. Stops adding outlines after
// SECONDS (default 20) and says so. Run it under a display:
// xvfb-run -a build/bench/window_pass_bench picture.bmp

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/TraceEdgeForm.h"
#include "toolkit/DialogService.h"
#include "toolkit/EventPump.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Nothing is asked during these passes; a question would be a fault.
class NoDialogs : public DialogService {
 public:
  std::optional<QString> GetOpenFileName(const FileDialogRequest&) override { return Unexpected("Open"); }
  std::optional<QString> GetSaveFileName(const FileDialogRequest&) override { return Unexpected("Save"); }
  std::optional<QString> GetFolderName(const QString&, const QString&) override { return Unexpected("Folder"); }
  std::optional<QColor> GetColour(const QColor&) override {
    Unexpected("Colour");
    return std::nullopt;
  }
  bool AskYesNo(const QString& text, const QString&) override {
    Unexpected(text.toStdString().c_str());
    return false;
  }
  void ShowError(const QString& text, const QString&) override { Unexpected(text.toStdString().c_str()); }
  void RunModal(QDialog&) override { Unexpected("a dialog"); }

 private:
  static std::optional<QString> Unexpected(const char* what) {
    std::fprintf(stderr, "window_pass_bench: unexpected question: %s\n", what);
    std::exit(1);
  }
};

// The window's kind of pump, timed, with the longest stretch in which the
// events did not run.
struct TimedPump {
  FramePacedPump pump;
  int64_t calls = 0;
  int64_t runs = 0;
  Clock::duration inPumps{};
  Clock::duration longestGap{};
  Clock::time_point lastRun = Clock::now();

  void operator()() {
    const Clock::time_point start = Clock::now();
    const bool ran = pump();
    const Clock::time_point end = Clock::now();
    inPumps += end - start;
    ++calls;
    if (!ran) return;
    ++runs;
    longestGap = std::max(longestGap, start - lastRun);
    lastRun = end;
  }
};

struct PassFigures {
  double totalMs = 0;
  double pumpMs = 0;
  int64_t calls = 0;
  int64_t runs = 0;
  double longestGapMs = 0;
};

// Runs `step` with a fresh timed pump in the window.
template <typename Step>
PassFigures Timed(TraceEdgeForm& form, Step step) {
  TimedPump timing;
  form.SetEventPump([&timing] { timing(); });
  const Clock::time_point start = Clock::now();
  timing.lastRun = start;
  step();
  const Clock::time_point end = Clock::now();
  timing.longestGap = std::max(timing.longestGap, end - timing.lastRun);
  return {Ms(end - start), Ms(timing.inPumps), timing.calls, timing.runs, Ms(timing.longestGap)};
}

void Print(const char* what, const PassFigures& f) {
  std::printf("%-20s %10.1f %10.1f %6.1f%% %9lld %9lld %12.2f\n", what, f.totalMs, f.pumpMs,
              f.totalMs > 0 ? 100 * f.pumpMs / f.totalMs : 0.0, static_cast<long long>(f.calls),
              static_cast<long long>(f.runs), f.longestGapMs);
}

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char** argv) {
  using namespace quorvel;
  using namespace quorvel::bench;
  QApplication app(argc, argv);
  const bool exact = argc > 1 && std::strcmp(argv[1], "--exact") == 0;
  char** arguments = argv + (exact ? 1 : 0);
  const int count = argc - (exact ? 1 : 0);
  if (count < 2 || count > 3) {
    std::fprintf(stderr, "usage: window_pass_bench [--exact] IMAGE [SECONDS]\n");
    return 2;
  }
  const double budgetMs = 1000 * (count == 3 ? std::atof(arguments[2]) : 20.0);
  NoDialogs dialogs;
  TraceEdgeForm form(dialogs);
  if (!form.LoadImageFile(QString::fromLocal8Bit(arguments[1]))) return 1;
  if (exact) emit form.ChoiceMenu().Chosen(OutlineChoice::ExactOutlines);
  form.show();
  PumpPendingEvents();

  std::printf("%-20s %10s %10s %7s %9s %9s %12s\n", "pass", "total ms", "pump ms", "share", "pumps", "ran",
              "longest gap");
  Print("Start Tracing", Timed(form, [&form] { form.TraceButtonClick(); }));

  PassFigures adds;
  int64_t outlines = 0;
  while (form.AddButton().isEnabled() && adds.totalMs < budgetMs) {
    const PassFigures add = Timed(form, [&form] { form.AddButtonClick(); });
    adds.totalMs += add.totalMs;
    adds.pumpMs += add.pumpMs;
    adds.calls += add.calls;
    adds.runs += add.runs;
    adds.longestGapMs = std::max(adds.longestGapMs, add.longestGapMs);
    ++outlines;
  }
  Print("Add, every outline", adds);
  std::printf("%lld outlines added%s, %.3f ms per Add\n", static_cast<long long>(outlines),
              form.AddButton().isEnabled() ? " (stopped at the time limit)" : "",
              outlines > 0 ? adds.totalMs / static_cast<double>(outlines) : 0.0);
  return 0;
}
