// The watchtower's building window (window 32): the warnings of the warning HUD as rows with a
// countdown, masked by the tower's level, kept in step with the HUD's changes; and the tower's
// defence statistics.
#pragma once

#include <unordered_map>
#include <vector>

#include "city/ViewBuildBase.h"
#include "march/ViewWatchMarchItem.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Delegate.h"

class CSLGObject;
namespace widgets {
class LoopScrollView;
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewWatchTower : public ViewBuildBase {
 public:
  static constexpr int kDefaultBuildingId = 100300;

  ViewWatchTower() = default;
  ViewWatchTower(const ViewWatchTower& other) : ViewBuildBase(other) {}

  // From a tap on the tower: its building becomes the current one; nothing for none.
  static void ShowWatchTower(CSLGObject* obj);
  // From the warning HUD: the player's own watchtower.
  static void ShowWatchTower();
  static void ShowWatchTowerView();
  static void CloseViewWatchTower();
  // A row's locate button: the map looks at the march's target, or at the player's city for a
  // record without one; the window closes.
  static void LocateMarch(const world::WatchtowerInfo& march);
  // The tower opened last.
  static response::UserBuilding& building();

  // The level of the opened tower: its building's, else the stored tower's, else 0.
  int WatchTowerLevel() const;
  // The opened tower's building id: its building's, else the stored tower's item id, else 100300.
  int BuildingId() const;

  void BuildInfoCloseCallBack() override {}
  void CloseView() override {}
  // Fills the row object of a list index.
  virtual void OnRefreshItem(engine::GameObject& row, int index);

  engine::Ref<widgets::UIButton> m_statisBtn;                            // "Right/StatisBtn"
  engine::Ref<widgets::UIGrid> m_grid;                                   // "Middle/ScrollView/Grid"
  engine::Ref<widgets::LoopScrollView> m_loopScrollView;                 // "Middle/ScrollView/Grid"
  std::unordered_map<int, engine::Ref<ViewWatchMarchItem>> ItemBaseDic;  // by row object id
  engine::Ref<widgets::UILabel> _labFunction;                            // "Right/Lab_Function"
  std::vector<world::WatchtowerInfo> marchDataList;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void GetUI() override;
  void RefreshUI() override;

 private:
  int GetData();
  void FillList();
  void StatisOnClick();
  void OnChangeWaringMarch(int change, const world::WatchtowerInfo& info);
};
