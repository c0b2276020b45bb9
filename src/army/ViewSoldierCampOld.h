// The older camp window (window 21, shared with the barracks window): the sixteen soldier kinds
// under four level headers with their free counts, the total of free soldiers, the bar of a
// running training and the army statistics button; a kind's tap opens the older training
// window in camp mode. Nothing in the client opens it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "army/ViewTrainSoldierItem.h"
#include "city/ViewBuildBase.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/ProgressBars.h"

class CSLGObject;
namespace response {
class UserArmy;
}  // namespace response

class ViewSoldierCampOld : public ViewBuildBase {
 public:
  ViewSoldierCampOld() = default;
  ViewSoldierCampOld(const ViewSoldierCampOld& other) : ViewBuildBase(other) {}  // finds its own widgets

  // The object's building becomes the current one (when given); then window 21 opens under the
  // centre anchor (kept 5 s after it closes).
  static void PopSoliderCamp(CSLGObject* cSLGOjbect);

  // Reopens this window.
  void BuildInfoCloseCallBack() override;
  void CloseView() override {}

  // The level headers and the sixteen cells, level by level, with their free counts.
  void InitSoliderList();
  // The training bar of the first running training, hidden without one.
  void QueueChange() override;
  void ArmyChange(const response::UserArmy& army, int64_t deltaCount);
  void StatisticsOnClick();

  std::map<int, engine::Ref<ViewTrainSoldierItem>> m_soliderItems;  // by soldier id
  std::vector<engine::Ref<engine::Transform>> itemTrList;           // every copy made
  int64_t m_freeTotal = 0;
  engine::Ref<engine::Transform> m_grid;               // "ScrollView/Grid"
  engine::Ref<engine::Transform> m_tierTemplate;       // "ScrollView/Grid/SoliderTierDesc"
  engine::Ref<engine::Transform> m_itemTemplate;       // "ScrollView/Grid/ViewTrainSoldierItem"
  engine::Ref<widgets::UILabel> m_freeLabel;           // "Lab_FreeCount"
  engine::Ref<widgets::UIButton> m_statisticsBtn;      // "StatisticsBtn"
  engine::Ref<ViewProgressUpTrainSolider> m_progress;  // "ViewProgressUpTrainSolider"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
