// A hero battle started without a team window: the stage's map, the battle scene and a team of
// level-1 heroes of the given ids on automatic skills (the tutorial's first battle).
#pragma once

#include <vector>

class PveLevelClientData;

namespace testbattle {

// Loads the stage (none: the stage set before stays) and the battle scene, and fills the battle
// team with the heroes, each at level, rank and quality 1 with `heroExp` experience.
void Enter(const PveLevelClientData* stage, const std::vector<int>& heroIds, int heroExp);

}  // namespace testbattle
