// The pool of battle effects, stepped once per frame by the battle scenes.
#pragma once

#include "battle/CEffectGObject.h"
#include "core/SList.h"

class CEffectGObjectManage {
 public:
  CEffectGObjectManage() = delete;

  // An effect from the pool, not initialised yet (it keeps the state of its last use).
  static CEffectGObject* AddNewEffect();
  // Each live effect, newest first: an ended one is destroyed and goes back to the pool, the
  // others step (also while the battle's time stands still: the effects decide).
  static void OnUpdate();
  // Ends and destroys every live effect, then all go back to the pool.
  static void ClearEffectManage();
  static SSList::SList<CEffectGObject>& m_effectManagePool();
};
