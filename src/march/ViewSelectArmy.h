// The soldier panel of the send-march window: one row per soldier kind with free soldiers (in
// ascending army id), a count picker per row, the chosen total within the march maximum, quick
// select and the fill/clear toggle; every change goes to the host as (army id, count) pairs with
// the total. The counts are kept per army id, so the recycled rows show each kind's own count.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "march/EmCropsType.h"
#include "march/MultipleSelectBaseSolider.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

class SoldierClientData;

using SelectArmyChangeHandler = std::function<void(const std::vector<std::pair<int, int64_t>>&, int64_t)>;
using ArmySelectChangeHandler = std::function<void(int, int64_t)>;
using ArmySelectCountHandler = std::function<int64_t(int)>;

// One soldier row: the kind's icon, name, soldiers left and its picker.
class ViewSelectArmyItem : public engine::Behaviour {
 public:
  ViewSelectArmyItem() = default;
  ViewSelectArmyItem(const ViewSelectArmyItem& other) : engine::Behaviour(other) {}  // finds its own widgets

  // Binds the kind (or none beyond the list); neither redraws nor resets the picker.
  void Init(const std::optional<response::UserArmy>& army);
  // Shown only with a soldier row; the icon, border, name and soldiers left.
  void RefreshUI();
  // The picker shows the kind's count under its cap (no report).
  void Bind(int64_t count, int64_t cap);
  void Show(bool show);
  void SelectAll(bool all);
  void UpdateLimitMax(int64_t max);
  void SelectChangeCallBack(int64_t count);
  const std::optional<response::UserArmy>& ArmyData() const { return m_userArmy; }

  engine::Ref<engine::Transform> tr;
  std::optional<response::UserArmy> m_userArmy;
  std::shared_ptr<SoldierClientData> m_soliderClientData;
  int64_t m_maxCount = 0;
  engine::Ref<widgets::UISprite> m_soliderIcon;                        // "Icon/IconSprite"
  engine::Ref<widgets::UILabel> m_residueCountLabel;                   // "Icon/ResidueCountLabel"
  engine::Ref<widgets::UISprite> m_soliderQualityIcon;                 // "Icon/BorderSprite"
  engine::Ref<widgets::UILabel> m_soliderNameLabel;                    // "Icon/SoldierNameLabel"
  engine::Ref<MultipleSelectBaseSolider> m_viewMultipleSelectSolider;  // "MultipleSelect"
  ArmySelectCountHandler ArmySelectCountCallBack;
  ArmySelectChangeHandler ArmySelectChangeCallBack;
  bool isInit = false;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
};

class ViewSelectArmy : public PopupPanel {
 public:
  ViewSelectArmy() = default;
  ViewSelectArmy(const ViewSelectArmy& other) : PopupPanel(other) {}  // finds its own widgets

  static engine::Ref<ViewSelectArmy>& Instance();

  // Fills every kind from the lowest army id up within the maximum.
  void QuickSelectAll();
  // Every kind back to 0.
  void ResetSelect();
  // The heroes' lead sum joins the maximum; with the toggle set every kind is filled again.
  void UpdateMaxMarchSize(int64_t num);
  void SelectSingleArmyChange(int armyId, int64_t count);
  // Stores and reports a count without touching the caps or the toggle.
  void SetSelect(int armyId, int64_t count);
  int64_t SoliderSelect(int armyId) const;
  void ItemDataChange();
  // What the host receives: every kind of id 1 or more in ascending id (zeros included); empty
  // when nothing is chosen.
  std::vector<std::pair<int, int64_t>> SendHiddenArmy() const;
  int64_t GetTotalMaxMarchSize() const;
  bool IsWillLimit() const { return GetTotalMaxMarchSize() < MaxOwnSolider; }
  void RepositionGrid();
  // The kinds with free soldiers, in ascending army id; the chosen counts cleared.
  int GetData();
  void OnRefreshItem(engine::GameObject& row, int index);
  void RefreshUI();
  void ClearOnClick();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::LoopScrollView> m_loopScrollView;  // "ScrollView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  std::vector<response::UserArmy> userArmyList;
  std::map<int, engine::Ref<ViewSelectArmyItem>> ItemBaseDic;  // by row object
  std::vector<int> m_itemOrder;                                // row objects, first bound first
  engine::Ref<widgets::UILabel> m_selectSoliderLabel;          // "SelectResultLabel"
  engine::Ref<widgets::UILabel> m_totalSoliderLabel;           // "TotalLabel"
  engine::Ref<widgets::UIButton> m_clearBtn;                   // "ClearBtn"
  engine::Ref<widgets::UILabel> m_clearLabel;                  // "ClearBtn/Label"
  int64_t m_selectSoliderTotal = 0;
  std::map<int32_t, int64_t> m_selectSoliderDic;
  SelectArmyChangeHandler SelectArmyChangeCallBack;
  engine::Ref<widgets::UILabel> _labNoSoliderTips;  // "Lab_NoSoliderTips"
  EmCropsType CropType = EmCropsType::GATHER;
  int32_t CropTime = 0;
  engine::Ref<widgets::UILabel> _labExtraNum, _labExtraTips, _labCropTime;
  engine::Ref<widgets::UISprite> _sprExtraIcon;
  engine::Ref<engine::Transform> _tsExtra;  // "Extra"
  int64_t MaxSelectNum = 0;
  int64_t MaxOwnSolider = 0;
  bool selectAllArmy = false;
  int64_t HeroAddMarchSize = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SelectAll(bool all);
  void UpdateLimit();
  void Changed();
  void Report();
  void ResetClearLabel();
  bool AnyChosen() const;
  int64_t Free(int armyId) const;
};
