// Touch callbacks added to any object: UIEventListener::Get(object)->onClick.Add(...). The lists
// are plain code hooks: a copy made by Instantiate starts with empty lists.
#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventHandler.h"

namespace widgets {

class UIEventListener : public engine::Behaviour, public UIEventHandler {
 public:
  using VoidDelegate = engine::Delegate<void(engine::GameObject&)>;
  using BoolDelegate = engine::Delegate<void(engine::GameObject&, bool)>;
  using VectorDelegate = engine::Delegate<void(engine::GameObject&, const glm::vec2&)>;

  UIEventListener() = default;
  UIEventListener(const UIEventListener& other) : engine::Behaviour(other), UIEventHandler(other) {}

  // The object's listener, added when it has none.
  static engine::Ref<UIEventListener> Get(engine::GameObject& target);

  VoidDelegate onClick;
  VoidDelegate onDoubleClick;
  BoolDelegate onPress;
  BoolDelegate onHover;
  BoolDelegate onSelect;
  VoidDelegate onDragStart;
  VectorDelegate onDrag;  // movement since the last drag event, screen pixels
  VoidDelegate onDragEnd;

  void OnPress(bool pressed) override { onPress(gameObject(), pressed); }
  void OnClick() override { onClick(gameObject()); }
  void OnDoubleClick() override { onDoubleClick(gameObject()); }
  void OnHover(bool over) override { onHover(gameObject(), over); }
  void OnSelect(bool selected) override { onSelect(gameObject(), selected); }
  void OnDragStart() override { onDragStart(gameObject()); }
  void OnDrag(const glm::vec2& delta) override { onDrag(gameObject(), delta); }
  void OnDragEnd() override { onDragEnd(gameObject()); }
};

}  // namespace widgets
