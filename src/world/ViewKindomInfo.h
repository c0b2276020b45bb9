// The window of a player city or an NPC city on the kingdom map (window 3): the lord, and the
// actions that fit the relation between the player and the city (enter the own city; rally, scout
// or attack another's; garrison, transport or reinforce an ally's).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "net/proto/common.pb.h"
#include "world/ViewWorldPointBase.h"

// The lord's panel shared by the city and the camp windows.
struct LordPanel {
  engine::Ref<widgets::UIButton> m_AllianceBtn, m_VipBtn;  // "InfoPanel/AllianceBtn", "InfoPanel/VipBtn"
  engine::Ref<widgets::UILabel> m_vipLabel;                // "InfoPanel/VipBtn/VipLabel"
  engine::Ref<widgets::UISprite> m_headIcon;               // "InfoPanel/HeroIconBG/Spr_Head"
  engine::Ref<widgets::UILabel> m_MightLabel, m_KillLabel, m_AllianceLabel, m_KingdomLabel;

  void Find(const engine::Transform* root);
  // Head, might, kills, alliance and kingdom of the record; kingdomFallback for an empty kingdom
  // name (empty: the label shows the bare prefix).
  void Fill(const world::PlayerInfo& player, const world::PointInfo& point,
            const std::string& kingdomFallback);
  // Whether the record's alliance is the player's: "[tag]name" of both are equal.
  static bool IsOwnAlliance(const world::PlayerInfo& player, const world::PointInfo& point);
};

class ViewKindomInfo : public ViewWorldPointBase {
 public:
  ViewKindomInfo() = default;
  ViewKindomInfo(const ViewKindomInfo& other) : ViewWorldPointBase(other) {}

  // Window 3 for the owner record of a tapped city.
  static void ShowKindomInfo(const std::shared_ptr<world::PlayerInfo>& player);
  static void CloseViewKindomInfo();

  using ViewWorldPointBase::Init;
  void Init(const std::shared_ptr<world::PlayerInfo>& player) override;

  void PlayerInfoOnClick();
  void EnterManorOnClick();
  void AssemblyOnClick();
  void ScoutOnClick();
  void AttackOnClick();
  void MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros, float speed);
  void StationedOnClick();
  void TransportOnClick();
  void ReinforceOnClick();

  LordPanel lord;
  std::array<engine::Ref<engine::Transform>, 4> typeTrList;  // "Type0" to "Type3"
  bool isSelfCity = false;
  int shownGroup = 1;

 protected:
  void Awake() override;
};
