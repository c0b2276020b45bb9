// The barracks' training window (window 21): the sixteen soldier kinds of the four army types,
// the chosen kind with its picture, number owned and cost, a count up to the training capacity,
// and training normally (a timed queue) or at once for diamonds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "army/ViewTrainSoldierItem.h"
#include "city/ViewBuildBase.h"
#include "data/SoldierTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITexture.h"
#include "player/ViewResourceItem.h"
#include "ui/MultipleSelectBase.h"
#include "ui/ProgressBars.h"

class CSLGObject;
namespace response {
class UserArmy;
}  // namespace response

class ViewSoldierCamp : public ViewBuildBase {
 public:
  ViewSoldierCamp() = default;
  ViewSoldierCamp(const ViewSoldierCamp& other) : ViewBuildBase(other) {}  // finds its own widgets

  // The object's building becomes the current one (when given); then window 21 opens under the
  // centre anchor, destroyed when it closes.
  static void PopSoliderCamp(CSLGObject* cSLGOjbect);

  void BuildInfoCloseCallBack() override {}
  void CloseView() override {}

  // The sixteen rows, level 1 kinds first, from the army list.
  void InitSoliderList();
  // Shows a kind: capacity, name, (with reInitSolider) a fresh count, cost, owned, the state.
  void SetSoliderDetail(std::shared_ptr<SoldierClientData> soliderData, bool reInitSolider);
  // Cost widget, diamond price and time of n soldiers of the shown kind.
  void UpdateResourceConsume(int64_t n);
  // The training time of base seconds of a kind after the training speed buffs.
  static int64_t TrainTime(const SoldierClientData& row, int64_t seconds);
  // The training capacity: TRAIN_CAPACITY of all soldiers, flat x percent, truncated.
  static int64_t TrainCapacity();

  void OnSliderChange(int64_t count);
  void OnBtnTrainNormal();
  void OnBtnTrainImmediately();
  void TrainAffirm();
  void ImmediateAffirm();
  void ShowSoliderDetail();
  void GoCollegeBtnClick();
  void UpdateArmy(const response::UserArmy& army, int64_t deltaCount);
  void UpdateRes();

  std::map<int, engine::Ref<ViewTrainSoldierItem>> _lstFreeSolider;
  int firstID = 0;
  std::shared_ptr<SoldierClientData> _curSoliderData;
  int64_t maxSoliderCount = 0;
  int64_t m_selectCount = 0;
  int64_t m_goldCount = 0;
  int64_t _soliderInHome = 0;

  engine::Ref<widgets::UIScrollView> m_scrollView;     // "CharacterList/ScrollView"
  engine::Ref<engine::Transform> m_grid;               // "CharacterList/ScrollView/Grid"
  engine::Ref<engine::Transform> m_itemTemplate;       // "CharacterList/ViewTrainSoldierItem"
  engine::Ref<widgets::UIButton> m_btnImmediately;     // "Container/Btn_TrainImmediately"
  engine::Ref<widgets::UILabel> m_moneyLabel;          // ".../Money_Label"
  engine::Ref<widgets::UIButton> m_btnNormal;          // "Container/Btn_TrainNormal"
  engine::Ref<widgets::UILabel> m_useTimeLabel;        // ".../Lab_UseTime"
  engine::Ref<MultipleSelectBase> m_multiSelect;       // "Container/MultipleSelectSoldier"
  engine::Ref<widgets::UILabel> m_soliderName;         // "Solider_Name"
  engine::Ref<widgets::UILabel> m_soldierNum;          // "Top/Lab_SoldierNum"
  engine::Ref<widgets::UILabel> m_ownNum;              // "Lab_OwnNum"
  engine::Ref<widgets::UITexture> m_characterPic;      // "CharacterPic"
  engine::Ref<widgets::UIButton> m_detailBtn;          // "BuildInfoBtn"
  engine::Ref<ViewResourceItem> m_resourceItem;        // "Attribute_BG/ViewResourceItem"
  engine::Ref<engine::GameObject> ContainerObj;        // "Container": the train controls
  engine::Ref<engine::GameObject> LockObj;             // "Lock": the locked notice
  engine::Ref<widgets::UILabel> m_lockTips;            // "Lock/LockTips"
  engine::Ref<widgets::UIButton> m_goCollegeBtn;       // "Lock/GoCollegeBtn"
  engine::Ref<engine::GameObject> TrainingObj;         // "Training": shown while soldiers train
  engine::Ref<ViewProgressUpTrainSolider> m_progress;  // "Training/ViewProgressUpTrainSolider"

 protected:
  void Awake() override;
  // Builds the list, subscribes, shows the first kind with a fresh count. The building window's
  // own show and hide steps do not run here.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRowClick(int soliderId);
};
