// The shelter window (window 56): one of four hiding durations, kept for the run, before the
// soldiers are chosen in the selection window. While a shelter queue runs, the shelter opens the
// sheltering window instead.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/BuildingTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "ui/PopupPanel.h"

class ViewHiddenArmyHole : public PopupPanel {
 public:
  // The durations' text keys, in the grid's order.
  static constexpr std::array<const char*, 4> timeArr{"TSJZtext_2", "TSJZtext_3", "TSJZtext_4", "TSJZtext_5"};
  static constexpr int kShelterDescription = 190000;  // the shelter's description row

  ViewHiddenArmyHole() = default;
  ViewHiddenArmyHole(const ViewHiddenArmyHole& other) : PopupPanel(other) {}  // finds its own widgets

  // The sheltering window while a shelter queue runs; else window 56 under the centre anchor
  // (kept 5 s after it closes).
  static void ShowViewHiddenArmyHole();
  // Hides window 56 (remove time 5).
  static void CloseHiddenArmyHole();
  // The chosen duration's index: 0 when the client starts, kept while it runs.
  static int& m_defaultSelect();
  static int SelectIndex() { return m_defaultSelect(); }

  void RefreshUI();
  // The last toggle that is on gives the chosen duration.
  void SelectChange();
  // Opens the selection window, then closes this one.
  void SureOnClick();

  std::vector<engine::Ref<widgets::UIToggle>> selectToggleList;
  std::shared_ptr<BuildingDesData> m_buildingDesData;
  engine::Ref<widgets::UILabel> m_titleLabel;     // "Lab_Tittle"
  engine::Ref<widgets::UILabel> m_descriptLabel;  // "Lab_Descript"
  engine::Ref<widgets::UIButton> m_sureBtn;       // "Btn_Sure"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
};
