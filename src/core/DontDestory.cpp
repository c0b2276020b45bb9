/*
 * Keeps chosen objects across scene loads and limits the holder to one per client context. The
 * first CDONTDESTORY to awake takes the shared slot; a later one destroys its own object and
 * returns before touching the slot. OnDestroy compares identities, so that duplicate's end cannot
 * clear the first one's registration.
 */
#include "core/DontDestory.h"

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

namespace {

struct DontDestoryState {
  engine::Ref<CDONTDESTORY> m_instance;
};

}  // namespace

engine::Ref<CDONTDESTORY>& CDONTDESTORY::m_instance() {
  return ClientState<DontDestoryState>().m_instance;
}

void DontDestory::Awake() {
  engine::Object::DontDestroyOnLoad(engine::Ref<engine::Object>(&gameObject()));
}

void CDONTDESTORY::Awake() {
  engine::Ref<CDONTDESTORY>& instance = m_instance();
  if (instance) {
    engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()));
    return;
  }
  instance = engine::Ref<CDONTDESTORY>(this);
}

void CDONTDESTORY::OnDestroy() {
  if (m_instance().Get() == this) m_instance().Reset();
}
