// The HUD list of the player's marches, under the top-left anchor of the UI root. This holds
// what the UI root uses of it: its active state and the last march entry it was given.
#pragma once

#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"

class ViewMarchQue : public engine::Behaviour {
 public:
  static inline engine::Ref<ViewMarchQue> Instance;  // the newest list made

  // Sets the active state of the queue list.
  void Show(bool show) { gameObject().SetActive(show); }
  // Updates the list entry of a march.
  void UpdateMarchQue(const world::UserMarchInfo& march) { m_lastMarch = march; }
  const world::UserMarchInfo& LastMarch() const { return m_lastMarch; }

 protected:
  void Awake() override { Instance = engine::Ref<ViewMarchQue>(this); }

 private:
  world::UserMarchInfo m_lastMarch;  // the entry last updated
};
