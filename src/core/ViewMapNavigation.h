// The scene-switch bar of the HUD, under the bottom-right anchor of the UI root. This holds
// what the UI root uses of it: the scene state its buttons were last set for.
#pragma once

#include "platform/engine/GameObject.h"

class ViewMapNavigation : public engine::Behaviour {
 public:
  // Sets which scene-switch buttons are visible for a scene state.
  void ChangeNavTog(int sceneState) { m_navState = sceneState; }
  int NavState() const { return m_navState; }

 private:
  int m_navState = 0;  // the scene state the buttons were last set for
};
