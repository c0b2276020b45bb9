/*
 * Lends effects from a pool held in the client state and steps those in use. An effect that flags
 * itself during OnUpdate is destroyed and returned on a later pass.
 */
#include "battle/CEffectGObjectManage.h"

#include "core/ClientContext.h"

namespace {
struct EffectPoolState {
  SSList::SList<CEffectGObject> pool;  // grows by blocks of 20 from empty
};
}  // namespace

SSList::SList<CEffectGObject>& CEffectGObjectManage::m_effectManagePool() {
  return ClientState<EffectPoolState>().pool;
}

// Gives null when the pool yields no element. The caller has to run InitEffect before the next
// OnUpdate.
CEffectGObject* CEffectGObjectManage::AddNewEffect() {
  auto* element = m_effectManagePool().Pop();
  return element ? &element->baseElement : nullptr;
}

void CEffectGObjectManage::OnUpdate() {
  auto& pool = m_effectManagePool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    CEffectGObject& effect = element->baseElement;
    if (effect.m_remove) {
      effect.OnDestory();
      pool.Push(element);
    } else {
      effect.OnUpdate();
    }
  }
}

void CEffectGObjectManage::ClearEffectManage() {
  auto& pool = m_effectManagePool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    // OnDestory does nothing without this flag.
    element->baseElement.m_remove = true;
    element->baseElement.OnDestory();
  }
  pool.ClearAllBusy();
}
