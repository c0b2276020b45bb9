/*
 * Keeps the frame steps of the current client context in a ranked list; Run calls them one after
 * another in the list's order.
 */
#include "core/FrameSteps.h"

#include "core/ClientContext.h"
#include "core/RankedList.h"

namespace FrameSteps {
namespace {
struct FrameStepState {
  RankedList<FrameStep> steps;
};
}  // namespace

void Add(int rank, FrameStep step) {
  ClientState<FrameStepState>().steps.Add(rank, step);
}

const std::vector<FrameStep>& InOrder() {
  return ClientState<FrameStepState>().steps.InOrder();
}

void Run() {
  for (FrameStep step : InOrder()) step();
}

}  // namespace FrameSteps
