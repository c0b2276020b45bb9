// Centres a child of a scroll view's content: on a component below the scroll view (its grid),
// CenterOn moves the scroll view so that the child stands at the centre of the clipped area.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace widgets {

class UIScrollView;

class UICenterOnChild : public engine::Behaviour {
 public:
  UICenterOnChild() = default;
  UICenterOnChild(const UICenterOnChild& other) : engine::Behaviour(other) {}

  // Moves the scroll view above this object (nothing without one) so the target is centred.
  void CenterOn(engine::Transform* target);
  engine::Transform* centeredObject() const { return m_centered.Get(); }

 private:
  UIScrollView* ScrollView() const;
  engine::Ref<engine::Transform> m_centered;
};

}  // namespace widgets
