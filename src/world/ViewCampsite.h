// The window of an encampment on the kingdom map (window 104): for the player's own camp, recall
// and the army; for another's, scout and attack.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "net/proto/common.pb.h"
#include "world/ViewKindomInfo.h"
#include "world/ViewWorldPointBase.h"

class ViewCampsite : public ViewWorldPointBase {
 public:
  ViewCampsite() = default;
  ViewCampsite(const ViewCampsite& other) : ViewWorldPointBase(other) {}

  static void ShowViewCampsite(const std::shared_ptr<world::PlayerInfo>& player);
  static void CloseViewCampsite();

  using ViewWorldPointBase::Init;
  void Init(const world::PointInfo& point) override;
  void Refresh();

  void PlayerInfoOnClick();
  void RecallOnClick();
  void InspectArmyOnClick();
  void ScoutOnClick();
  void AttackOnClick();
  void MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros, float speed);

  LordPanel lord;
  std::array<engine::Ref<engine::Transform>, 3> typeTrList;  // "Type0" to "Type2"
  bool m_isSelf = false;
  std::optional<world::MarchInfo> m_MarchInfo;          // the player's own camp's march
  std::optional<world::UserMarchInfo> m_UserMarchInfo;  // and its queue record
  int showIndex = 1;

 protected:
  void Awake() override;
};
