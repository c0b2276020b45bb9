// Small helpers the army windows share: labels and objects that a template may lack, the count
// a request carries in its 32-bit itemCount and the one-kind request, and the localised lists of a soldier
// row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "net/proto/request.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace army {

// A count for the wire's 32-bit itemCount: beyond its range it is the range's end, never wrapped.
inline int WireCount(int64_t count) {
  return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// A request naming one soldier or trap kind and a count (as WireCount sends it).
request::BuildingReq OneItemRequest(int id, int64_t count);

// Each look through a reference checks that its object lives: done once here.
inline void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* shown = label.Get()) shown->SetText(text);
}

// The object at path below root, or absent.
inline engine::Ref<engine::GameObject> ObjectAt(const engine::Transform& root, std::string_view path) {
  auto child = root.Find(path);
  return child ? engine::Ref<engine::GameObject>(&child->gameObject()) : engine::Ref<engine::GameObject>();
}

// Shows or hides the object when it is there and not already so.
inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  engine::GameObject* target = object.Get();
  if (target && target->activeSelf() != shown) target->SetActive(shown);
}

// The keys of a soldier row's "|"-separated list, each localised, joined with ",".
std::string LocalisedList(const std::string& keys);

}  // namespace army
