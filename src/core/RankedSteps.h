// Work that subsystems register in their own functions with a rank and that the centre runs in
// rank order (equal ranks in the order registered), one list per kind of step, kept in the
// client context:
//
//   struct FrameStepsTag {};
//   using FrameSteps = RankedSteps<FrameStepsTag>;
//   FrameSteps::Add(10, &QueueListManage::OnFrame);
//   FrameSteps::Run();
#pragma once

#include <vector>

#include "core/ClientContext.h"
#include "core/RankedList.h"

template <class Tag>
class RankedSteps {
 public:
  using Step = void (*)();

  RankedSteps() = delete;

  // Adds a step; lower ranks run first.
  static void Add(int rank, Step step) { ClientState<State>().steps.Add(rank, step); }
  static const std::vector<Step>& InOrder() { return ClientState<State>().steps.InOrder(); }
  // Runs every step in order.
  static void Run() {
    for (Step step : InOrder()) step();
  }

 private:
  struct State {
    RankedList<Step> steps;
  };
};
