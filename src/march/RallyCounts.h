// The rally lists the war hall and the alliance battle panel show, split by side: a rally aimed at
// the player's alliance is a defence, any other an attack; and the count badges of both sides.
#pragma once

#include <cstdint>
#include <vector>

#include "march/UserRallyManager.h"
#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
}

struct RallySides {
  std::vector<world::RallyTeamInfo> attack;
  std::vector<world::RallyTeamInfo> defense;

  static bool IsDefense(const world::RallyTeamInfo& team);
  std::vector<world::RallyTeamInfo>& SideOf(const world::RallyTeamInfo& team) {
    return IsDefense(team) ? defense : attack;
  }
  // Removes every listed rally of the team id from the team's side; the target name of the last
  // removed one, empty when none was listed.
  std::string Remove(const world::RallyTeamInfo& team);
};

// A side's count: the badge shown above 0 with the count on its label.
void ShowRallyCount(const engine::Ref<engine::Transform>& badge, const engine::Ref<widgets::UILabel>& label,
                    int count);
// An option outside the rally changes that a window handles: refused as out of range.
[[noreturn]] void RefuseRallyOption(EmRallyChange option);
