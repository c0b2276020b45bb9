// Small components hung on loaded effect assets: back-references from an effect's collider to
// the skill object that spawned it.
#pragma once

#include "platform/engine/GameObject.h"

class CStaticGObject;  // a skill object of the hero battle

// On an effect asset with a box collider: the skill object whose effect it is.
class CStaticObjectHandle : public engine::Behaviour {
 public:
  CStaticObjectHandle() = default;
  CStaticObjectHandle(const CStaticObjectHandle&) = default;
  CStaticGObject* m_handleStaticGObject = nullptr;  // a pooled skill object, or null
};

// On an effect asset with a collider that a skill object spawned: that skill object.
class CEffectControl : public engine::Behaviour {
 public:
  CEffectControl() = default;
  CEffectControl(const CEffectControl&) = default;
  CStaticGObject* m_handleTheEffect = nullptr;
};
