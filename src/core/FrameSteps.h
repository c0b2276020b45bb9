// The per-frame work of the managers: registered by their subsystems with a rank, run by Game's
// Update in rank order (equal ranks in the order registered).
#pragma once

#include <vector>

namespace FrameSteps {

using FrameStep = void (*)();

// Adds a step; lower ranks run first (the economy's queue tick has 10, the idle monitor 90).
void Add(int rank, FrameStep step);
const std::vector<FrameStep>& InOrder();
// Runs every step in order.
void Run();

}  // namespace FrameSteps
