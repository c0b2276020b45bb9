/*
 * Builds and clears lists whose rows are placed by index, not by a layout component. A caller
 * clears the parent, adds rows from index 0 upwards and then resets the scroll view.
 */
#include "alliance/AllianceRowList.h"

#include "core/GlobalData.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UIScrollView.h"

namespace AllianceRowList {

engine::Ref<engine::Transform> CopyItem(engine::Transform* parent, engine::Transform* item) {
  if (!parent || !item) return {};
  return GlobalData::CloneItem(parent, item);
}

engine::Ref<engine::Transform> AddRow(engine::Transform* parent, engine::Transform* item, int index) {
  auto row = CopyItem(parent, item);
  if (!row) return row;
  // Rows go downwards: index 2 with a height of 90 sits at y = -180. Without a collider the height
  // is 0 and rows would overlap.
  row->SetLocalPosition(glm::vec3(0.0f, -static_cast<float>(index) * RowHeight(*row), 0.0f));
  row->gameObject().SetActive(true);
  return row;
}

float RowHeight(const engine::Transform& row) {
  const auto box = row.gameObject().GetComponent<engine::BoxCollider>();
  return box ? box->size.y : 0.0f;
}

void ClearAllChild(engine::Transform* parent) {
  if (!parent) return;
  // Child 0 is taken each time; detaching it is what shrinks the count and ends the loop.
  while (parent->childCount() > 0) {
    engine::Ref<engine::Transform> child = parent->GetChild(0);
    child->gameObject().SetActive(false);
    child->SetParent(nullptr, false);  // out of the list now; destroyed at the end of the frame
    engine::Object::Destroy(engine::Ref<engine::Object>(&child->gameObject()));
  }
}

void ResetScroll(widgets::UIScrollView* view) {
  if (view) view->ResetPosition();
}

}  // namespace AllianceRowList
