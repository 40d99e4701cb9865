#pragma once
// Keeps commands from running in the middle of a trace step.
//
// The long passes of a step let pending window events run so that the
// window repaints. A command that arrives then (a click on "Load Bitmap",
// "Add", "Skip", "Start Tracing"/"Finish", a close request) would change the
// picture, the grid or the lists under the running pass, so it is deferred:
// queued, and run in order of arrival as soon as the step returns. Commands
// deferred while a deferred command runs join the end of the queue.

#include <deque>
#include <functional>

namespace quorvel {

class StepGate {
 public:
  using Command = std::function<void()>;

  // Runs `step`, then every command deferred until the queue is empty.
  void RunStep(const Command& step);

  // Runs `command` at once, or defers it while a step is running.
  void Submit(Command command);

  bool StepRunning() const { return stepRunning_; }
  bool HasDeferred() const { return !deferred_.empty(); }

 private:
  bool stepRunning_ = false;
  std::deque<Command> deferred_;
};

}  // namespace quorvel
