// The scout window (window 99): the target's coordinates, the silver cost by the target's level,
// the scout's march time, and the scout march itself (no soldiers, no heroes).
#pragma once

#include <cstdint>
#include <optional>

#include "net/proto/world.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewScout : public PopupPanel {
 public:
  static constexpr int64_t kDefaultCost = 1000;  // a level without a scout cost row
  static constexpr int kScoutScience = 310050;   // the technology group scouting needs
  static constexpr int kScoutResearch = 310051;  // the technology the guide leads to

  ViewScout() = default;
  ViewScout(const ViewScout& other) : PopupPanel(other) {}  // finds its own widgets

  // Keeps the target; a shielded target gets the shield notice instead of the window.
  static void ShowViewScout(const world::PointInfo& pointInfo);
  static void CloseViewScout();
  static std::optional<world::PointInfo>& m_pointInfo();  // the target; none before the first

  // Coordinates, cost and time of the kept target.
  void RefreshUI();
  // Technology, then silver, then the target's shield; else the scout march.
  void ScoutOnClick();

  int64_t cost = kDefaultCost;
  engine::Ref<widgets::UILabel> m_positionLabel;  // "PositionLabel"
  engine::Ref<widgets::UILabel> m_timeLabel;      // "TimeLabel"
  engine::Ref<widgets::UIButton> m_scoutBtn;      // "ScoutBtn"
  engine::Ref<widgets::UILabel> m_costLabel;      // "ScoutBtn/CostLabel"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
};
