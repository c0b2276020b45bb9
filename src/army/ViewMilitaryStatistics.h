// The army statistics window (window 26), opened from the headquarters' army item: the soldiers
// and their food upkeep, the training speed and capacity bonuses, and the free soldiers of each
// kind. Destroyed when it closes, so every opening builds its list anew.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"
#include "ui/StatisticsRows.h"

class ViewMilitaryStatistics : public PopupPanel {
 public:
  ViewMilitaryStatistics() = default;
  ViewMilitaryStatistics(const ViewMilitaryStatistics& other) : PopupPanel(other) {}

  // Opens window 26 under the centre anchor (remove time 0).
  static void ShowMilitaryStatistics();
  // The training speed bonus as the list shows it: "-" for none, else "00.0%".
  static std::string TrainSpeedText(float bonus);

  engine::Ref<engine::Transform> _grid;                   // "ScrollView/Grid"
  engine::Ref<StatisticsGridContent> _gridSectionTittle;  // "StatisticsGridTittle"
  engine::Ref<StatisticsGridContent> _gridSectionItem;    // "StatisticsGridContent"
  engine::Ref<engine::Transform> _tagLabTittle;           // "Lab_Tittle", not written

 protected:
  void Awake() override;
  // The popup's first-show step, then the three sections.
  void Start() override;

 private:
  engine::Ref<StatisticsGridContent> AddRow(const engine::Ref<StatisticsGridContent>& templateRow,
                                            const std::string& key);
};
