// The sheltering window (window 58), shown while troops are hidden: the number of hidden
// soldiers, the shelter queue's bar, the details panel of the hidden soldiers by kind and the
// recall, which cancels every shelter queue.
#pragma once

#include <cstdint>
#include <memory>

#include "army/ViewShelteringDetails.h"
#include "data/BuildingTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"
#include "ui/ProgressBars.h"

class ViewArmySheltering : public PopupPanel {
 public:
  ViewArmySheltering() = default;
  ViewArmySheltering(const ViewArmySheltering& other) : PopupPanel(other) {}  // finds its own widgets

  // Opens window 58 under the centre anchor (kept 5 s after it closes).
  static void ShowViewArmySheltering();
  // Hides window 58 (remove time 5).
  static void CloseViewArmySheltering();

  // The shelter's row and the hidden soldiers' total.
  void Init();
  // Name, description, "XJGL_ui_002：total" and the bar of the first shelter queue; nothing
  // without the shelter's row.
  void RefreshUI();
  void DetailsOnClick();
  // Cancels every shelter queue (command 111 each), then closes.
  void RecallOnClick();

  std::shared_ptr<BuildingDesData> m_buildingDesData;
  int64_t m_soliderTotal = 0;
  engine::Ref<widgets::UILabel> m_nameLabel;       // "Lab_Name"
  engine::Ref<widgets::UILabel> m_descriptLabel;   // "Item/DescriptLabel"
  engine::Ref<widgets::UILabel> m_armyCountLabel;  // "Item/ArmyCountLabel"
  engine::Ref<widgets::UIButton> m_detailsBtn;     // "DetailsBtn"
  engine::Ref<widgets::UIButton> m_recallBtn;      // "RecallBtn"
  engine::Ref<ProgressShelteringItem> m_progress;  // "ProgressShelteringItem"
  engine::Ref<ViewShelteringDetails> m_details;    // "ViewShelteringDetails"

 protected:
  void Awake() override;
  void OnEnable() override;
};
