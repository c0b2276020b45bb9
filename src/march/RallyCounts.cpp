/*
 * Sorts rallies into defence or attack by the alliance they target, drops a team by id and shows a
 * side's count.
 */
#include "march/RallyCounts.h"

#include <algorithm>
#include <string>

#include "core/GlobalData.h"
#include "platform/engine/EngineException.h"
#include "platform/widgets/UILabel.h"

bool RallySides::IsDefense(const world::RallyTeamInfo& team) {
  return GlobalData::IsInSameAlliance(static_cast<int>(team.targetaid()));
}

std::string RallySides::Remove(const world::RallyTeamInfo& team) {
  // The side follows from the alliance targeted by the record passed in, so the search covers one
  // list: the same id kept in the other list stays there.
  auto& side = SideOf(team);
  std::string name;
  std::erase_if(side, [&](const world::RallyTeamInfo& kept) {
    if (kept.teamid() != team.teamid()) return false;
    name = kept.targetname();
    return true;
  });
  return name;
}

void ShowRallyCount(const engine::Ref<engine::Transform>& badge, const engine::Ref<widgets::UILabel>& label,
                    int count) {
  if (badge) badge->gameObject().SetActive(count > 0);
  if (label) label->SetText(std::to_string(count));
}

void RefuseRallyOption(EmRallyChange option) {
  throw engine::EngineException(
      "Specified argument was out of the range of valid values.\nParameter name: option (" +
      std::to_string(static_cast<int>(option)) + ")");
}
