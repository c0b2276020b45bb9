// The per-frame work of the managers: registered by their subsystems with a rank, run by Game's
// Update in rank order (the economy's queue tick has 10, the idle monitor 90).
#pragma once

#include "core/RankedSteps.h"

struct FrameStepsTag {};
using FrameSteps = RankedSteps<FrameStepsTag>;
