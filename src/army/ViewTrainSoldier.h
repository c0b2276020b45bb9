// The detail window of one soldier or trap kind (window 79): its type, what it beats and what
// beats it, the number owned, power, upkeep and load, four star bars, and a count picker with
// the button that dismisses that many of the owned units.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "army/TrainType.h"
#include "data/SoldierTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/MultipleSelectBase.h"
#include "ui/PopupPanel.h"

class ViewTrainSoldier : public PopupPanel {
 public:
  ViewTrainSoldier() = default;
  ViewTrainSoldier(const ViewTrainSoldier& other) : PopupPanel(other) {}  // finds its own widgets

  // Keeps the kind and what it is, opens window 79 under the centre anchor (kept 5 s after it
  // closes) and runs callBack once when the window next closes.
  static engine::Ref<ViewTrainSoldier> ShowViewTrainSoldier(
      std::shared_ptr<SoldierClientData> p_soldierClientData, TrainType trainType,
      std::function<void()> callBack);
  static std::shared_ptr<SoldierClientData>& m_soldierClientData();
  static TrainType& m_trainType();

  // Draws the kind; nothing without one.
  void RefreshUI();
  // The owned units of the kind: ready traps, or soldiers at home and in the shelter.
  static int64_t OwnNum(const SoldierClientData& row);
  void SelectChange(int64_t count);
  // Asks to confirm, then dismisses m_selectCount units; nothing for a count of 0 or less.
  void DismissOnClick();

  int64_t m_selectCount = 0;
  engine::Ref<widgets::UILabel> m_title;          // "Lab_Type"
  engine::Ref<widgets::UILabel> m_type;           // "BaseInfo/Lab_Top/Lab_Type"
  engine::Ref<widgets::UILabel> m_defeat;         // "BaseInfo/Lab_Top/Lab_Defeat"
  engine::Ref<widgets::UILabel> m_defeated;       // "BaseInfo/Lab_Top/Lab_Defeated"
  engine::Ref<widgets::UILabel> m_name;           // "BaseInfo/ViewSoliderTrain/Lab_Name"
  engine::Ref<widgets::UILabel> m_ownNum;         // ".../Lab_OwnNum"
  engine::Ref<widgets::UILabel> m_fight;          // ".../Lab_Fight"
  engine::Ref<widgets::UILabel> m_salary;         // ".../Lab_Salary"
  engine::Ref<widgets::UILabel> m_weight;         // ".../Lab_Weight"
  engine::Ref<engine::Transform> m_bars[4];       // "Bars/Bar_Fight", "Bar_Energy", "Bar_Defecne", "Bar_Move"
  engine::Ref<MultipleSelectBase> m_multiSelect;  // "MultipleSelectSoldier"
  engine::Ref<widgets::UIButton> m_dismissBtn;    // "DismissBtn"
  engine::Ref<widgets::UILabel> m_dismissLabel;   // "DismissBtn/Label"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
};
