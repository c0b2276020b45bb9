// The wall repair window (window 76): what the wall needs now (nothing, putting out its fire, or
// its running repair), the burning bar while it burns and the repair queue's bar while one runs.
#pragma once

#include <array>
#include <functional>

#include "city/ProgressCityWallBurn.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"
#include "ui/ProgressBase.h"

class ViewCityWallRepair : public PopupPanel {
 public:
  using CallBack = std::function<void()>;
  static constexpr std::array<const char*, 3> stateDes = {"wall_007", "wall_013", "wall_010"};

  ViewCityWallRepair() = default;
  ViewCityWallRepair(const ViewCityWallRepair& other) : PopupPanel(other) {}  // finds its own widgets

  // Keeps the callback for the close and opens window 76 under the centre anchor.
  static void ShowViewCityWallRepair(CallBack callBack);
  static void CloseView();
  static CallBack& CloseCallBack();

  // The popup's close, then the close callback.
  void Close() override;
  // state 0 (calm), 1 (burning) or 2 (a repair queue runs), its text and the two bars.
  void RefreshUI();
  void HideProgress();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_desLabel;                  // "Middle/Lab_Des"
  engine::Ref<ProgressCityWallBurn> m_progressCityWallBurn;  // "Middle/ProgressCityWallBurn"
  engine::Ref<ProgressBase> m_progressCityWallRepair;        // "Middle/ProgressCityWallRepair"
  int state = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
