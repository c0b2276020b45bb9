// The briefing of a city area's battle (179): the enemy leader's hero box and the defenders'
// might, and the attack through the send-march window. CampaignHeroArmyContent is its hero box.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "ui/PopupPanel.h"
#include "ui/StatisticsRows.h"

class CityAreaData;
namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

// The hero box of the briefing: its name label takes the hero row's name.
class CampaignHeroArmyContent : public StatisticsHeroContent {
 public:
  CampaignHeroArmyContent() = default;
  CampaignHeroArmyContent(const CampaignHeroArmyContent& other) : StatisticsHeroContent(other) {}

  engine::Ref<widgets::UILabel> _labTittle, _labName;  // "Lab_Tittle", "Lab_Name"

 protected:
  void Start() override;
};

class ViewCampaignBattle : public PopupPanel {
 public:
  ViewCampaignBattle() = default;
  ViewCampaignBattle(const ViewCampaignBattle& other) : PopupPanel(other) {}  // finds its own widgets

  // Hides the city's HUD and managers and opens the briefing; onSure runs before the attack.
  static engine::Ref<ViewCampaignBattle> ShowView(const std::shared_ptr<CityAreaData>& battleData,
                                                  std::function<void()> onSure);
  void Init(const std::shared_ptr<CityAreaData>& battleData, std::function<void()> onSure);
  void Init(const std::shared_ptr<CityAreaData>& battleData, const response::CityAreaBattleResp& info,
            std::function<void()> onSure);
  // Runs onSure, closes and opens the send-march window.
  void ShowMarch();
  // Sends at once when the own might reaches the defenders' threshold, else asks first.
  void MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros, float speed);

  engine::Ref<widgets::UIButton> _btnScot, _btnAttack;
  std::shared_ptr<CityAreaData> _battleConfigData;
  engine::Ref<widgets::UILabel> _labMight;
  engine::Ref<CampaignHeroArmyContent> _armyLeader;
  std::optional<response::CityAreaBattleResp> _info;
  std::function<void()> _onSure;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void Attack(const std::shared_ptr<CityAreaData>& area,
                     const std::optional<response::CityAreaBattleResp>& info,
                     const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros);
};
