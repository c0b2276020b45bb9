// The dismissal window (window 86): how many units of one soldier or trap kind to dismiss, at
// most the given maximum, confirmed with the power that goes with them.
#pragma once

#include <cstdint>
#include <memory>

#include "army/TrainType.h"
#include "data/SoldierTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/MultipleSelectBase.h"
#include "ui/PopupPanel.h"

class ViewDismissArmy : public PopupPanel {
 public:
  ViewDismissArmy() = default;
  ViewDismissArmy(const ViewDismissArmy& other) : PopupPanel(other) {}  // finds its own widgets

  // Opens window 86 under the centre anchor (kept 5 s after it closes) and gives it the kind.
  static engine::Ref<ViewDismissArmy> ShowViewDismissArmy(int soliderID, int64_t selectCount,
                                                          int64_t maxCount);
  // Hides window 86 (remove time 5).
  static void CloseCityTrapRepair();

  // The kind's row, the two counts and the command the kind is dismissed with; then redraws.
  void Init(int soliderID, int64_t selectCount, int64_t maxCount);
  // Shown only with a row: icon, name, the maximum twice and the count picker.
  void RefreshUI();
  // Nothing for a count of 0 or less or without a row; else asks to confirm, then dismisses.
  void DismissOnClick();

  std::shared_ptr<SoldierClientData> m_soliderClientData;
  int64_t m_selectCount = 0;
  int64_t m_maxCount = 0;
  TrainType trainType = TrainType::Camp;
  bool isInit = false;
  engine::Ref<widgets::UISprite> m_icon;             // "BG/Soilder"
  engine::Ref<widgets::UILabel> m_nameLabel;         // "BG/NameLabel"
  engine::Ref<widgets::UILabel> m_ownLabel;          // "BG/Lab_OwnNum"
  engine::Ref<widgets::UILabel> m_countLabel;        // "BG/CountLabel"
  engine::Ref<widgets::UIButton> m_dismissBtn;       // "BG/DissmissBtn"
  engine::Ref<MultipleSelectBase> m_multipleSelect;  // "BG/MultipleSelect"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
};
