// The login view below the UI root. This holds what the UI root uses of it.
#pragma once

#include "platform/engine/GameObject.h"

class ViewLogin : public engine::Behaviour {
 public:
  // Hides every child object of the login view.
  void ReleaseSet() {
    for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(false);
  }
};
