// A plate with a building's level that floats over the building by following it on screen.
#pragma once

#include <memory>
#include <optional>

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
}

class BuildingData;
class UIFollowTarget;

class BuildHeadPlatView : public engine::Behaviour {
 public:
  BuildHeadPlatView() = default;
  BuildHeadPlatView(const BuildHeadPlatView&) = default;

  // The plate follows the target (a temporary handle kept as it is) and keeps the building's row
  // and record.
  void SetTarget(engine::Ref<engine::Transform> p_targetTr, std::shared_ptr<BuildingData> p_buildData,
                 const response::UserBuilding& p_userBuilding);
  // The level of the row on the label; "LevelBG" shown exactly when a row is set. Without a
  // record: an error is logged and nothing changes.
  void RefreshUI();

  engine::Ref<engine::Transform> tr;
  std::shared_ptr<BuildingData> m_buidingData;
  std::optional<response::UserBuilding> m_userBuilding;  // the record, kept in the view
  engine::Ref<widgets::UILabel> m_buildingLevelLabel;    // "LevelBG/Level"
  engine::Ref<engine::GameObject> m_levelBG;             // "LevelBG"
  engine::Ref<UIFollowTarget> uiFollowTatget;

 protected:
  void Awake() override;
};
