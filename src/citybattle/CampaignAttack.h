// What the attack windows of a city area share: hiding the city while they are open, the might
// check against the defenders, and the attack request.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"

class CityAreaData;

namespace CampaignAttack {

// The resource bar, the city's building and area managers, the mission tips and the upgrade
// progress overlay (and, with navigation, the scene-switch bar) hidden or shown again.
void ShowCity(bool show, bool navigation);
// The defenders' might times the area battle's power_limit percent; 0 without an answer.
float Threshold(const std::optional<response::CityAreaBattleResp>& info,
                const std::shared_ptr<CityAreaData>& area);
// The might of the chosen heroes and armies.
float OwnMight(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros);
// Names the area under attack and sends the attack with the chosen army, heroes and general.
void Send(const std::shared_ptr<CityAreaData>& area, const std::vector<common::ArmyInfo>& armys,
          const std::vector<int>& heros);

}  // namespace CampaignAttack
