// The base of every window that belongs to one building of the home city: it holds the
// building, loads its rows, shows the common header (name, icon, level bar), the information,
// upgrade, max-level and remove buttons and the bar of the building's upgrade queue, keeps them
// in step with queue and building changes, and hands the player on to the level information,
// upgrade and dismantle windows, bringing itself back when those close.
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class CBuilding;
class CSLGObject;
class ProgressCommonItem;
namespace widgets {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewBuildBase : public PopupPanel {
 public:
  // The current building: every building window's show operation sets it just before it opens
  // its window; it is never cleared.
  static CBuilding*& m_cBuilding();

  // Hides the progress bar, if the window has one.
  void QueueHide();
  // Any building change closes the window, whatever the position.
  void BuildChange(int position);
  void BuildInfoOnClick();
  void UpBuildOnClick();
  void RemoveOnClick();

  // From the show step and on every queue change: the upgrade and remove buttons and the bar.
  virtual void QueueChange();
  // When a window opened from here closes: shows this window again for its building.
  virtual void BuildInfoCloseCallBack() = 0;
  // When the upgrade request has been sent: hides this window.
  virtual void CloseView() = 0;

  CBuilding* SelfBuilding() const { return m_selfCBuilding; }
  CSLGObject* SelfObject() const;

  engine::Ref<engine::Transform> tr;
  CBuilding* m_selfCBuilding = nullptr;  // taken from m_cBuilding each time the window is shown
  std::shared_ptr<BuildingData> m_buildData;
  std::shared_ptr<BuildingDesData> m_buildDesData;
  engine::Ref<widgets::UILabel> m_typeLabel;          // "Top/Lab_Type"
  engine::Ref<widgets::UISprite> m_buildIcon;         // "Info/IconBuild"
  engine::Ref<widgets::UIProgressBar> m_levelSlider;  // "Info/LevelSolider"
  engine::Ref<widgets::UILabel> m_levelPercent;       // "Info/LevelSolider/Lab_OwnCount"
  engine::Ref<widgets::UIButton> m_buildInfoBtn;      // "Info/BuildInfoBtn"
  engine::Ref<widgets::UIButton> m_upBtn;             // "Info/UpBtn"
  engine::Ref<widgets::UIButton> m_maxLevelBtn;       // "Info/MaxLevelBtn"
  engine::Ref<widgets::UIButton> m_removeBtn;         // "Info/RemoveBtn"
  engine::Ref<ProgressCommonItem> m_progressCommon;   // "Info/ProgressCommon"
  bool isMaxLevel = false;

 protected:
  ViewBuildBase() = default;
  ViewBuildBase(const ViewBuildBase& other) : PopupPanel(other) {}

  // Creation: the root, the widgets, the bar's hide callback.
  void Awake() override;
  // Show: InitData, RefreshUI, QueueChange, then the queue and building subscriptions.
  void OnEnable() override;
  // Hide: both subscriptions removed.
  void OnDisable() override;

  virtual void GetUI();
  virtual void InitData();
  virtual void RefreshUI();

  // Sets the current building to the object's and shows window `id` of class T under the UI's
  // centre anchor with remove time 5, so that it stays hidden for reuse when closed; nothing for
  // a null object (city/ShowBuildWindow.h).
  template <class T>
  static void ShowBuildWindow(CSLGObject* object, UIMANAGE_MUTEX id);
  // Hides window `id` with remove time 5.
  static void HideBuildWindow(UIMANAGE_MUTEX id);

  // The building's state (its record's), 0 without a building.
  int BuildingStateNow() const;

 private:
  static void SetShown(const engine::Ref<widgets::UIButton>& button, bool value);
};
