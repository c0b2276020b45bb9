/*
 * Keeps a level plate over a building. Awake finds the parts by name and makes sure a follow
 * component exists, SetTarget passes on what to follow and stores the row and record, and
 * RefreshUI turns the stored row into text. SetTarget leaves the label as it was, so RefreshUI has
 * to come after it for a new level to show.
 */
#include "city/BuildHeadPlatView.h"

#include <utility>

#include "city/CObjectType.h"
#include "data/BuildingTables.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UILabel.h"
#include "ui/ChildrenNamed.h"
#include "ui/UIFollowTarget.h"

void BuildHeadPlatView::Awake() {
  engine::Transform& self = transform();
  tr = engine::Ref<engine::Transform>(&self);
  // "LevelBG/Level" is the first "Level" below the first "LevelBG": both found in one walk.
  if (engine::Transform* background = ChildNamed(self, "LevelBG")) {
    m_levelBG = engine::Ref<engine::GameObject>(&background->gameObject());
    if (engine::Transform* label = ChildNamed(*background, "Level"))
      m_buildingLevelLabel = label->gameObject().GetComponent<widgets::UILabel>();
  }
  uiFollowTatget = GetComponent<UIFollowTarget>();
  if (!uiFollowTatget) uiFollowTatget = gameObject().AddComponent<UIFollowTarget>();
}

void BuildHeadPlatView::SetTarget(engine::Ref<engine::Transform> p_targetTr,
                                  std::shared_ptr<BuildingData> p_buildData,
                                  const response::UserBuilding& p_userBuilding) {
  if (uiFollowTatget) uiFollowTatget->SetTarget(std::move(p_targetTr));
  m_buidingData = std::move(p_buildData);
  m_userBuilding = p_userBuilding;
}

void BuildHeadPlatView::RefreshUI() {
  // The record only gates the refresh: the number shown is taken from the row's id, not from the
  // record.
  if (!m_userBuilding) {
    engine::Debug::LogError("BuildHeadPlatView: no building record to show");
    return;
  }
  if (m_buidingData && m_buildingLevelLabel)
    m_buildingLevelLabel->SetText(std::to_string(BuildingId::LevelOf(m_buidingData->id)));
  if (m_levelBG) m_levelBG->SetActive(m_buidingData != nullptr);
}
