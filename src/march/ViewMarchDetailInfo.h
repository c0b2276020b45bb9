// The march detail window (window 28): a march's soldiers by kind with their counts, and its
// heroes.
#pragma once

#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"
#include "ui/StatisticsRows.h"

class ViewMarchDetailInfo : public PopupPanel {
 public:
  ViewMarchDetailInfo() = default;
  ViewMarchDetailInfo(const ViewMarchDetailInfo& other) : PopupPanel(other) {}  // finds its own widgets

  // Opens window 28 under the centre anchor (removed when it closes) and fills it.
  static engine::Ref<ViewMarchDetailInfo> ShowMarchDetailInfo(const world::UserMarchInfo& march);

  // The soldiers, then the heroes.
  void Init(const world::UserMarchInfo& march);
  // A title row, then one row per soldier kind: its name and count; nothing without soldiers.
  void InitArmy(const google::protobuf::RepeatedPtrField<common::ArmyInfo>& armies);
  // A title row, then a head per hero id above 0 in the hero grid; nothing without one.
  void InitHero(const google::protobuf::RepeatedField<int32_t>& heros);

  engine::Ref<StatisticsGridContent> _gridTittle;   // "StatisticsGridTittle"
  engine::Ref<StatisticsGridContent> _gridContent;  // "StatisticsGridContent"
  engine::Ref<StatisticsHeroContent> _heroContent;  // "StatisticsHeroContent"
  engine::Ref<engine::Transform> _grid;             // "ScrollView/Grid"
  engine::Ref<engine::Transform> _heroGrid;         // "StatisticsHeroLst/Grid"
  engine::Ref<engine::Transform> _labTittle;        // "Lab_Tittle", as the template has it

 protected:
  void Awake() override;

 private:
  engine::Ref<StatisticsGridContent> AddRow(const engine::Ref<StatisticsGridContent>& templateRow,
                                            const std::string& key);
  static void Reposition(const engine::Ref<engine::Transform>& grid);
};
