// The ring of actions around the selected building of the home city. This holds what the
// window layer uses of it: the live ring, and closing it before a window opens.
#pragma once

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

class BuildTile : public engine::Behaviour {
 public:
  // The ring while it exists (the newest one made in the current context).
  static engine::Ref<BuildTile>& Instance() { return ClientState<InstanceSlot>().instance; }

  // Closes the ring when one exists (through its own close handler).
  static void CloseBuildTile() {
    if (auto tile = Instance()) tile->OnClose();
  }

 protected:
  void Awake() override { Instance() = engine::Ref<BuildTile>(this); }
  // The ring's close handler: takes the ring off the screen.
  virtual void OnClose() { gameObject().SetActive(false); }

 private:
  struct InstanceSlot {
    engine::Ref<BuildTile> instance;
  };
};
