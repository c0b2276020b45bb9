// The home city's street lamps: each lamp (those set on the component, else the children of its
// object; each with the children "Always", "Broken" and "Twinkle") cycles through lit, twinkling,
// broken and dark states at random moments drawn from the engine's random source.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

class LightController : public engine::Behaviour {
 public:
  static constexpr int kTickLimit = 10000;
  static constexpr int kFirstLitRange = 7;  // the lamp lit at start is drawn from 0 to 6

  LightController() = default;
  LightController(const LightController&) = default;

  std::vector<engine::Ref<engine::Transform>> lights;  // the lamps; empty: the object's children
  int lightCount = 0;
  int changeRate = 50;  // frames between changes, one value for all lamps
  int lastTick = 0;
  std::vector<int> lightStates;

  // Shows the state's child of lamp i (none for most states) and sets changeRate by the state;
  // a state above 10 or below 0 is stored as 1.
  void SetLightState(int i, int state);
  // The lamps in state 2 and one lamp drawn at random go to their next state.
  void Change();

 protected:
  void Start() override;
  void Update() override;
};
