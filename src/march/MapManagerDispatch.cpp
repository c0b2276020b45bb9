// The dispatch of troops: an order of a point window becomes a march request, with the question
// before a march would break the player's own peace shield.
#include <stdexcept>

#include "data/LanguageString.h"
#include "march/CMarchManage.h"
#include "march/MapManager.h"
#include "march/ViewMarchReturnTips.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/Debug.h"
#include "player/CUserStateManage.h"
#include "ui/ViewSureOption.h"

namespace {

// marchType is an EmCropsType value cast straight to the request's enumeration, so the numbers of
// the two must stay in step.
world::WorldMarchReq MakeRequest(int marchType, int x, int y, const std::vector<common::ArmyInfo>& armies,
                                 const std::vector<int>& heros, bool breakShield) {
  world::WorldMarchReq req;
  req.set_marchtype(static_cast<world::WorldMarchReq::MarchType>(marchType));
  req.set_x(x);
  req.set_y(y);
  for (const common::ArmyInfo& army : armies) *req.add_army() = army;
  for (int hero : heros) req.add_hero(hero);
  req.set_breakshield(breakShield);
  return req;
}

// Sends at once, or after the player confirmed breaking the shield.
void SendOrAsk(bool ask, std::function<void(bool breakShield)> send) {
  if (!ask) {
    send(false);
    return;
  }
  // send is copied into the confirm action, since the answer can come after this function has
  // returned. Declining sends nothing.
  ViewSureOption::ShowSureOption([send] { send(true); }, [] {}, LanguageString::String("DJtip_chuansong2"),
                                 LanguageString::String("TS_tip_009"), LanguageString::String("Button_000"),
                                 LanguageString::String("JZui_006"));
}

}  // namespace

bool MapManager::IsShieldUp() {
  const StateData* shield = CUserStateManage::GetState(StateType::Shield);
  // A shield state whose end time has passed counts as down, so no question is asked for it.
  return shield && shield->UserState() &&
         CUserStateManage::ShieldLeftTime(shield->UserState()->endtime()) > 0;
}

void MapManager::DispatchTroops(EmCropsType cropsType, const common::Position* position,
                                const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                                int64_t allianceUID, int64_t ownerId, Action callBack) {
  if (!position) {
    engine::Debug::Log("position is null");
    return;
  }
  const int x = position->x();
  const int y = position->y();
  switch (cropsType) {
    case EmCropsType::GATHER:
      // A gather passes on the real owner and the callback; -1 stands in for the member id.
      MarchTroops(x, y, cropsType, armys, heros, -1, ownerId, std::move(callBack));
      return;
    case EmCropsType::ENCAMP:
    // Owner 0 lets an encampment go without the shield question, while a scout is still asked,
    // because owner 0 exempts only gathers and encampments.
    case EmCropsType::SCOUT: MarchTroops(x, y, cropsType, armys, heros, -1, 0, nullptr); return;
    case EmCropsType::BATTLE:
    case EmCropsType::ATTACK_NPC_CITY:
      MarchTroopByBattle(x, y, static_cast<int>(cropsType), armys, heros);
      return;
    case EmCropsType::RALLY: return;  // rallies have their own requests
    case EmCropsType::ATTACK_MONSTER:
    case EmCropsType::GARRISON: MarchTroops(x, y, cropsType, armys, heros, allianceUID, 0, nullptr); return;
    // RALLY_JOIN, RESOURCE_SEND, REINFORCE and COMPAINBATTLE end here, so a caller must not route
    // them through this method.
    default: throw std::out_of_range("cropsType");
  }
}

void MapManager::MarchTroops(int x, int y, EmCropsType cropsType,
                             const std::vector<common::ArmyInfo>& lstArmy, const std::vector<int>& heros,
                             int64_t allianceUID, int64_t ownerId, Action callBack) {
  // With the shield up, a gather on a tile with owner 0 leaves at once, while the same gather on a
  // tile of owner 42 asks first.
  const bool ownerless =
      ownerId == 0 && (cropsType == EmCropsType::GATHER || cropsType == EmCropsType::ENCAMP);
  const int marchType = static_cast<int>(cropsType);
  // Everything is captured by copy: the armies and heroes arrive by reference and may be gone by
  // the time the player confirms.
  SendOrAsk(IsShieldUp() && !ownerless, [=](bool breakShield) {
    world::WorldMarchReq req = MakeRequest(marchType, x, y, lstArmy, heros, breakShield);
    req.set_memberuid(allianceUID);
    // For a monster attack allianceUID holds the number of rounds: a value of 5 sends attackrounds
    // 5, and memberuid carries the same 5.
    if (cropsType == EmCropsType::ATTACK_MONSTER) req.set_attackrounds(static_cast<int32_t>(allianceUID));
    SendWorldMarchReq(req, callBack);
  });
}

void MapManager::MarchTroopByBattle(int x, int y, int marchType, const std::vector<common::ArmyInfo>& lstArmy,
                                    const std::vector<int>& heros) {
  // No owner is considered here, so an active shield brings up the question for every target.
  SendOrAsk(IsShieldUp(), [=](bool breakShield) {
    SendWorldMarchReq(MakeRequest(marchType, x, y, lstArmy, heros, breakShield), nullptr);
  });
}

void MapManager::MarchTroops(const world::WorldMarchReq& req, Action callBack) {
  // No shield question on this path: the request goes out with the breakshield value its builder
  // set.
  SendWorldMarchReq(req, std::move(callBack));
}

void MapManager::SendWorldMarchReq(const world::WorldMarchReq& req, Action callBack) {
  // The slot and distance checks happen inside this call. If they refuse the march, or the reply
  // has no march record, the handler is not run, so callBack must not be relied on for cleaning up
  // after a failure.
  CMarchManage::SendWordMarchReq(
      req, Network::TCPGameServerCmds::MARCH_WORLD_POINT, [callBack](const world::WorldMarchResp& resp) {
        // A reply without a march has already said "出兵失败！".
        if (resp.marchinfo().has_marchinfo())
          ViewMarchReturnTips::ShowViewMarchReturnTips(resp.marchinfo().marchinfo());
        if (callBack) callBack();
      });
}
