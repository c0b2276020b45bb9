// The data start-up's work (Game::InitGameData): registered by the subsystems with a rank, run
// once in rank order (equal ranks in the order registered) when the boot flow has the resources.
#pragma once

#include <vector>

namespace StartUpSteps {

using StartUpStep = void (*)();

// Adds a step; lower ranks run first (the map cell file has 10, the tables 40; docs/startup.md
// lists every subsystem's).
void Add(int rank, StartUpStep step);
const std::vector<StartUpStep>& InOrder();
// Runs every step in order.
void Run();

}  // namespace StartUpSteps
