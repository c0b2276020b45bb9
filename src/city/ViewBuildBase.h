// The base of every window that belongs to one building of the home city: the building it
// shows with its rows, the common header (name, icon, level bar), and the subscriptions to
// queue and building changes while shown (any building change closes it).
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "ui/PopupPanel.h"

class CBuilding;
class CSLGObject;
namespace widgets {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewBuildBase : public PopupPanel {
 public:
  // The current building: every building window's show sets it just before opening.
  static CBuilding*& m_cBuilding();

  // Any building change closes the window.
  void BuildChange(int position);
  virtual void QueueChange() {}
  virtual void BuildInfoCloseCallBack() = 0;
  virtual void CloseView() = 0;
  CSLGObject* SelfObject() const;

  engine::Ref<engine::Transform> tr;
  CBuilding* m_selfCBuilding = nullptr;  // taken from m_cBuilding each time the window is shown
  std::shared_ptr<BuildingData> m_buildData;
  std::shared_ptr<BuildingDesData> m_buildDesData;
  engine::Ref<widgets::UILabel> m_typeLabel;          // "Top/Lab_Type"
  engine::Ref<widgets::UISprite> m_buildIcon;         // "Info/IconBuild"
  engine::Ref<widgets::UIProgressBar> m_levelSlider;  // "Info/LevelSolider"
  engine::Ref<widgets::UILabel> m_levelPercent;       // "Info/LevelSolider/Lab_OwnCount"
  bool isMaxLevel = false;

 protected:
  ViewBuildBase() = default;
  ViewBuildBase(const ViewBuildBase& other) : PopupPanel(other) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void GetUI();
  virtual void InitData();
  virtual void RefreshUI();
};
