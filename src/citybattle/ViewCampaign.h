// The campaign window of a locked city area (178): it asks the server for the area's defenders
// and then opens the send-march window, whose Go sends the attack on the area; its info button
// opens the scouting report of the defenders.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "ui/PopupPanel.h"

class CityAreaData;
class ViewCampaignBattle;
class ViewMarchTroops;
enum class EmCityAreaState : int;
namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewCampaign : public PopupPanel {
 public:
  ViewCampaign() = default;
  ViewCampaign(const ViewCampaign& other) : PopupPanel(other) {}  // finds its own widgets

  // Hides the city's HUD and managers and opens the window for the area; onClose runs when it
  // closes (which brings them back).
  static engine::Ref<ViewCampaign> ShowView(const std::shared_ptr<CityAreaData>& row, EmCityAreaState state,
                                            std::function<void()> onClose);
  // The open window, or none.
  static engine::Ref<ViewCampaign>& Instance();

  void Init(const std::shared_ptr<CityAreaData>& data, EmCityAreaState state, std::function<void()> closed);
  // The send-march window for this area: Go sends the attack, a weaker army is warned first.
  void ShowMarch();
  // The own heroes' and armies' might is below the defenders' might times the battle's share.
  bool IsTargetPowerful(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros) const;
  // Names the area under attack, closes and sends the attack.
  void MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros, float speed);
  // The same, asking first when the army is weaker and checkMarchPower is set.
  void MarchArmyTest(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros, float speed,
                     bool checkMarchPower);
  // Runs the close steps once, also when hiding the window disables it meanwhile.
  void Close() override;
  // The info button: the report of the defenders from a fresh answer; ignored while one is asked.
  void InfoOnClick();

  std::shared_ptr<CityAreaData> _campaignData;
  engine::Ref<widgets::UILabel> _labName;  // "BG/Lab_Name"
  engine::Ref<widgets::UIButton> _btnBattle, _btnInfo;
  engine::Ref<ViewCampaignBattle> _viewBattle;
  bool isRequesting = false;
  engine::Ref<ViewMarchTroops> _marchTroops;
  std::optional<response::CityAreaBattleResp> _info;
  EmCityAreaState _state{};
  std::function<void()> _onClose;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The battle button (kept hidden): the briefing with the defenders' answer.
  void BattleOnClick();
  // Sends the attack request of the chosen army.
  void SendAttack(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros);
  bool m_closing = false;
};
