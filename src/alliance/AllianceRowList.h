// The hand-laid row lists of the alliance windows (search, applications, requests, languages,
// totems): row i is a copy of the row template below the list's parent at (0, -i x h, 0), h the
// height of the row's box collider; the rows are destroyed and rebuilt on every refresh.
#pragma once

#include "platform/engine/GameObject.h"

namespace widgets {
class UIScrollView;
}

namespace AllianceRowList {

// A copy of the template appended as the last child of the parent (local position zero, scale
// one, no rotation); absent when either is missing.
engine::Ref<engine::Transform> CopyItem(engine::Transform* parent, engine::Transform* item);
// Row `index` of the list: the copy moved to (0, -index x h, 0) and shown.
engine::Ref<engine::Transform> AddRow(engine::Transform* parent, engine::Transform* item, int index);
// The height of the row's box collider; 0 without one.
float RowHeight(const engine::Transform& row);
// Takes every child out of the parent and destroys it.
void ClearAllChild(engine::Transform* parent);
// The scroll view back at its start; nothing without one.
void ResetScroll(widgets::UIScrollView* view);

}  // namespace AllianceRowList
