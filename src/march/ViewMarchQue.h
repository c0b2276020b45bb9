// The HUD list of the player's marches, under the top-left anchor of the UI root. This holds
// what the UI root uses of it: its active state and the last march entry it was given.
#pragma once

#include <memory>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "ui/HudViews.h"

namespace world {
class UserMarchInfo;
}

class ViewMarchQue : public MarchQueHud {
 public:
  ViewMarchQue();
  ViewMarchQue(const ViewMarchQue& other);  // a copy of a template keeps its entry
  ViewMarchQue& operator=(const ViewMarchQue&) = delete;
  ~ViewMarchQue() override;

  // The newest list made: the current context's.
  static engine::Ref<ViewMarchQue>& Instance() { return ClientState<InstanceSlot>().instance; }

  // Updates the list entry of a march.
  void UpdateMarchQue(const world::UserMarchInfo& march) override;
  const world::UserMarchInfo& LastMarch() const { return *m_lastMarch; }

 protected:
  void Awake() override { Instance() = engine::Ref<ViewMarchQue>(this); }

 private:
  struct InstanceSlot {
    engine::Ref<ViewMarchQue> instance;
  };
  std::unique_ptr<world::UserMarchInfo> m_lastMarch;  // the entry last updated (empty at first)
};
