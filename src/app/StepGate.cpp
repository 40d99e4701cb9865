/*
 * RunStep marks a step as running, so that Submit queues commands until the step returns. It then
 * runs the queued commands in order of arrival.
 */
#include "app/StepGate.h"

#include <utility>

namespace quorvel {

void StepGate::RunStep(const Command& step) {
  stepRunning_ = true;
  step();
  stepRunning_ = false;
  while (!deferred_.empty()) {
    Command next = std::move(deferred_.front());
    deferred_.pop_front();
    next();
  }
}

void StepGate::Submit(Command command) {
  if (stepRunning_) {
    deferred_.push_back(std::move(command));
  } else {
    command();
  }
}

}  // namespace quorvel
