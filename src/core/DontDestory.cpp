#include "core/DontDestory.h"

#include "platform/engine/GameObject.h"

void DontDestory::Awake() {
  engine::Object::DontDestroyOnLoad(engine::Ref<engine::Object>(&gameObject()));
}

void CDONTDESTORY::Awake() {
  if (m_instance) {
    engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()));
    return;
  }
  m_instance = engine::Ref<CDONTDESTORY>(this);
}

void CDONTDESTORY::OnDestroy() {
  if (m_instance.Get() == this) m_instance.Reset();
}
