/*
 * Pins down the order StepGate gives to work. Submit runs a command at once unless RunStep is in
 * progress. Otherwise the command is queued, and once the step returns the queue runs in order of
 * arrival. A queued command that starts its own step has whatever arrives during it queued behind
 * the commands already waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StepGate.h"

namespace quorvel {
namespace {

TEST(StepGateTest, RunsACommandAtOnceWhenNoStepIsRunning) {
  StepGate gate;
  int runs = 0;
  gate.Submit([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(gate.HasDeferred());
}

TEST(StepGateTest, DefersCommandsUntilTheStepReturnsThenRunsThemInOrder) {
  StepGate gate;
  std::vector<std::string> log;
  gate.RunStep([&] {
    log.push_back("step begins");
    gate.Submit([&] { log.push_back("first click"); });
    gate.Submit([&] { log.push_back("second click"); });
    // Still inside the step here, so both clicks above have only been queued.
    EXPECT_TRUE(gate.StepRunning());
    log.push_back("step ends");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"step begins", "step ends", "first click", "second click"}));
  EXPECT_FALSE(gate.StepRunning());
}

// A deferred command that is itself a step defers what arrives during it
// behind the commands that were already waiting.
TEST(StepGateTest, ADeferredStepKeepsTheOrderOfArrival) {
  StepGate gate;
  std::vector<std::string> log;
  gate.RunStep([&] {
    gate.Submit([&] {
      gate.RunStep([&] {
        log.push_back("second step");
        gate.Submit([&] { log.push_back("click during second step"); });
      });
    });
    gate.Submit([&] { log.push_back("click during first step"); });
  });
  // The first step ends with two commands queued. The first of them runs a second step, whose
  // click joins the queue after "click during first step" and so runs last.
  EXPECT_EQ(log, (std::vector<std::string>{"second step", "click during first step", "click during second step"}));
}

}  // namespace
}  // namespace quorvel
