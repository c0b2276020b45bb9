// The data start-up's work (Game::InitGameData): registered by the subsystems with a rank, run
// once in rank order when the boot flow has the resources (the map cell file has 10, the tables
// 40; docs/startup.md lists every subsystem's).
#pragma once

#include "core/RankedSteps.h"

struct StartUpStepsTag {};
using StartUpSteps = RankedSteps<StartUpStepsTag>;
