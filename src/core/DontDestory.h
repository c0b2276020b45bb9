// Long-lived objects of the first scene. DontDestory keeps its object across scene loads;
// CDONTDESTORY makes sure only one holder object stays: a holder that a later scene brings
// along while one exists destroys its own object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class DontDestory : public engine::Behaviour {
 protected:
  // First active: the object (a root object) survives scene loads.
  void Awake() override;
};

class CDONTDESTORY : public engine::Behaviour {
 public:
  // The first holder created in the client context, while it lives.
  static engine::Ref<CDONTDESTORY> Instance() { return m_instance(); }

 protected:
  // Created: registers itself when no holder is registered, else destroys its own object.
  void Awake() override;
  // Destroyed: clears the registration when it is this holder's (a second holder going away
  // leaves the first one registered).
  void OnDestroy() override;

 private:
  static engine::Ref<CDONTDESTORY>& m_instance();  // the registered holder
};
