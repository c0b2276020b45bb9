// The embassy window (126): the reinforcements alliance members stationed in the player's city,
// one row per soldier kind (339), the room the embassy holds, sending them all home (345), and
// the way to the member list to reinforce a member. Without an alliance it shows the room only.
#pragma once

#include <cstdint>
#include <string>

#include "city/ViewBuildBase.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Delegate.h"

class StatisticsGridContent;
namespace widgets {
class UIGrid;
}

class ViewEmbassy : public ViewBuildBase {
 public:
  ViewEmbassy() = default;
  ViewEmbassy(const ViewEmbassy& other) : ViewBuildBase(other) {}

  // The object's building becomes the current one and window 126 opens; nothing without one.
  static void ShowViewEmbassy(CSLGObject* cslgObject);
  // The room of a building row's para1 ("count|room"): the second field; 0 (with a log line)
  // when it is missing or not a number.
  static int64_t BuildingCapacity(const std::string& para1);

  // The rows from a reply: one per soldier kind with a soldier row, totals summed in order of
  // first appearance.
  void Fill(const world::ReinforceArmyInfo& info);
  void OnReinforceClick();
  // Asks first; confirming sends 345, whose reply clears the rows.
  void OnKickAllClick();
  void ClearRows();
  void BuildInfoCloseCallBack() override;
  void CloseView() override;

  engine::Ref<StatisticsGridContent> m_rowTemplate;
  engine::Ref<engine::Transform> m_grid;
  engine::Ref<engine::GameObject> m_kickAll;
  engine::Ref<widgets::UILabel> m_labReinforce, m_labNoAlliance;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void GetUI() override;
  void InitData() override { ViewBuildBase::InitData(); }
  void RefreshUI() override { ViewBuildBase::RefreshUI(); }

 private:
  void Request();
  void ShowBuildingCapacity();

  engine::Subscription m_marchChange;
};
