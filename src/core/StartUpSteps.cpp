/*
 * Keeps the ranked steps in the current client context's state, so each context registers and runs
 * its own list and shares none with another.
 */
#include "core/StartUpSteps.h"

#include "core/ClientContext.h"
#include "core/RankedList.h"

namespace StartUpSteps {
namespace {
struct StartUpStepState {
  RankedList<StartUpStep> steps;
};
}  // namespace

void Add(int rank, StartUpStep step) {
  ClientState<StartUpStepState>().steps.Add(rank, step);
}

const std::vector<StartUpStep>& InOrder() {
  return ClientState<StartUpStepState>().steps.InOrder();
}

void Run() {
  for (StartUpStep step : InOrder()) step();
}

}  // namespace StartUpSteps
