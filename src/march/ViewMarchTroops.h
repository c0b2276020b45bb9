// The send-march window (window 9): the soldier panel and the hero buttons, the march time with
// the speed bonus and the load of the selection; Go hands the soldiers, the heroes and the speed
// (a rally's wait time instead) to the opener's callback, which sends the march.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "march/EmCropsType.h"
#include "march/ViewSelectArmy.h"
#include "net/proto/common.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewSelectMarchHero;

class ViewMarchTroops : public PopupPanel {
 public:
  using OnClickMarch = std::function<void(const std::vector<common::ArmyInfo>& armys,
                                          const std::vector<int>& heroIds, float speed)>;
  using CheckMarchPowerful =
      std::function<bool(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heroIds)>;

  ViewMarchTroops() = default;
  ViewMarchTroops(const ViewMarchTroops& other) : PopupPanel(other) {}  // finds its own widgets

  // Window 9 for an order to a point. Every show drops the callbacks of the previous opener:
  // the caller sets its own after the show.
  static engine::Ref<ViewMarchTroops> ShowMarchTroops(EmCropsType cropType, int x, int y);
  static engine::Ref<ViewMarchTroops> ShowMarchTroops(EmCropsType cropType);
  // A rally start: the wait time chosen.
  static engine::Ref<ViewMarchTroops> ShowMarchTroops(EmCropsType cropType, int timeSec);
  static engine::Ref<ViewMarchTroops>& Instance();
  // The load of the last selection (read by the resource tile's analytics after a gather).
  static int64_t& loadCount();

  void UpdateCropType(EmCropsType cropType, int x, int y);
  void UpdateCropType(EmCropsType cropType);
  void UpdateCropTime(int timeSec);
  void UpdateTimer(EmCropsType order);
  // The soldier panel's report: time at the slowest kind chosen, and the load.
  void SelectArmyChange(const std::vector<std::pair<int, int64_t>>& armyList, int64_t total);
  void GoOnClick();
  void GoBattle();
  std::vector<int> GetHeroLst() const;
  bool IsUseHeroLimit() const;
  void ChangeState(bool hero);
  void SelectHeroOnClick();
  void QuickSelectHero();
  void CleatAllHero();
  void HideSelectHero();
  // The soldiers chosen, each count as a 32-bit number (held at its largest value).
  std::vector<common::ArmyInfo> ArmyList() const;

  OnClickMarch onClickMarch;
  CheckMarchPowerful checkMarchPowerful;
  std::vector<std::pair<int, int64_t>> armySelectList;
  int64_t m_selectSoliderTotal = 0;
  float _minSpeed = std::numeric_limits<float>::max();
  int _acttackMonsterSpeed = 0;
  float _effectTimer = 1.0f;
  EmCropsType _cropsType = EmCropsType::GATHER;
  int _tarX = 0, _tarY = 0;
  int _cropTime = 0;
  bool IsSelectHero = false;

  engine::Ref<engine::Transform> _tsHeroSelect;           // "hero_select"
  engine::Ref<widgets::UIButton> _btnSelectHero;          // "hero_select/Btn_SelectHero"
  engine::Ref<widgets::UILabel> _labSelectHero;           // "hero_select/Btn_SelectHero/Label"
  engine::Ref<widgets::UIButton> _btnAllHero;             // "hero_select/Btn_AllHero"
  engine::Ref<widgets::UIButton> _btnClearHero;           // "hero_select/Btn_ClearHero"
  engine::Ref<engine::Transform> _tsSolider;              // "Solider"
  engine::Ref<engine::Transform> _tsMarchTime;            // "Solider/MarchTime"
  engine::Ref<widgets::UILabel> _labTimer;                // "Solider/MarchTime/Lab_Timer"
  engine::Ref<widgets::UILabel> _labEffect;               // "Solider/MarchTime/Lab_Effect"
  engine::Ref<widgets::UIButton> _btnGo;                  // "Solider/Btn_Go"
  engine::Ref<ViewSelectArmy> _viewSelectArmy;            // "Solider/ViewSelectArmy"
  engine::Ref<engine::Transform> _tsBearLoad;             // "Solider/BearLoad"
  engine::Ref<widgets::UILabel> _labLoad;                 // "Solider/BearLoad/Lab_Count"
  engine::Ref<engine::Transform> _tsHero;                 // "hero": the hero panel
  engine::Ref<ViewSelectMarchHero> _viewSelectMarchHero;  // the hero panel on "hero"
  engine::Ref<engine::GameObject> m_GuideNode;            // set in the template

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Ref<ViewMarchTroops> Show();
  // What every show fills: the hint, the bonus, the heroes and the soldiers picked at once.
  void Refill();
  // The hero panel's events: its choice's lead sum joins the soldiers' maximum.
  void BindHeroPanel();
  void UpdateBtnState();
  bool m_heroPanelBound = false;
  void ShowBonus();
  bool m_started = false;
};
