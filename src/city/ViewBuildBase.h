// The base of every window that belongs to one building of the home city: the building it
// shows with its rows, the common header (name, icon, level bar), and the subscriptions to
// queue and building changes while shown (any building change closes it).
#pragma once

#include <memory>
#include <optional>

#include "net/proto/response.pb.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UILabel;
class UISlider;
class UISprite;
}  // namespace widgets
class BuildingData;
class BuildingDesData;

class ViewBuildBase : public PopupPanel {
 public:
  static constexpr int kMaxLevel = 25;

  ViewBuildBase() = default;
  ViewBuildBase(const ViewBuildBase& other) : PopupPanel(other) {}

  // The current building: every building window's show sets it just before opening.
  static std::optional<response::UserBuilding>& m_cBuilding();

  virtual void InitData();
  virtual void GetUI();
  virtual void RefreshUI();
  virtual void QueueChange() {}
  virtual void BuildInfoCloseCallBack() = 0;
  virtual void CloseView() = 0;
  // Any building change closes the window.
  void BuildChange(int position);

  engine::Ref<engine::Transform> tr;
  std::optional<response::UserBuilding> m_selfCBuilding;  // this window's building
  std::shared_ptr<BuildingData> m_buildData;
  std::shared_ptr<BuildingDesData> m_buildDesData;
  engine::Ref<widgets::UILabel> m_typeLabel;     // "Top/Lab_Type"
  engine::Ref<widgets::UISprite> m_buildIcon;    // "Info/IconBuild"
  engine::Ref<widgets::UISlider> m_levelSlider;  // "Info/LevelSolider"
  engine::Ref<widgets::UILabel> m_levelPercent;  // "Info/LevelSolider/Lab_OwnCount"
  bool isMaxLevel = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
