/*
 * Runs a set of lamps as small state machines on one shared frame counter. Start sizes the state
 * list before SetLightState writes into it by index; Update then calls Change on frames that are
 * multiples of changeRate. SetLightState stores a state, swaps the visible child and may alter
 * changeRate, which in turn decides when the next change comes.
 */
#include "core/LightController.h"

#include <array>
#include <climits>

#include "platform/engine/Random.h"

namespace {

constexpr std::array<const char*, 3> kChildren{"Always", "Broken", "Twinkle"};

// A whole number as the time-seeded generator gives it (0 or more).
int Draw() {
  return engine::Random::Range(0, INT_MAX);
}

}  // namespace

void LightController::Start() {
  // The lamps set on the object; without any, its children (as the city scene has them).
  if (lights.empty())
    for (int i = 0; i < transform().childCount(); ++i) lights.push_back(transform().GetChild(i));
  lightCount = static_cast<int>(lights.size());
  lightStates.assign(static_cast<size_t>(lightCount), 0);
  const int lit = Draw() % kFirstLitRange;
  // With fewer than seven lamps the draw can miss them all: given 4 lamps, a draw of 5 leaves each
  // one dark.
  for (int i = 0; i < lightCount; ++i) SetLightState(i, i == lit ? 1 : 0);
}

void LightController::Update() {
  if (lastTick >= kTickLimit) {
    lastTick = 0;
    return;
  }
  ++lastTick;
  if (changeRate > 0 && lastTick % changeRate == 0) Change();
}

void LightController::Change() {
  if (lightCount <= 0) return;  // no lamps: nothing to draw from
  const int k = Draw() % lightCount;
  for (int i = 0; i < lightCount; ++i) {
    const int state = lightStates[static_cast<size_t>(i)];
    // A lamp in state 2 moves on at the next change, drawn or not; others wait to be drawn. State
    // 10 wraps to 1, not to 0.
    if (state == 2 || i == k) SetLightState(i, state < 10 ? state + 1 : 1);
  }
}

void LightController::SetLightState(int i, int state) {
  if (i < 0 || i >= static_cast<int>(lights.size()) || !lights[static_cast<size_t>(i)]) return;
  engine::Transform& lamp = *lights[static_cast<size_t>(i)];
  for (const char* name : kChildren) {
    if (auto child = lamp.Find(name)) child->gameObject().SetActive(false);
  }
  if (state > 10 || state < 0) state = 1;
  lightStates[static_cast<size_t>(i)] = state;
  const char* shown = nullptr;
  switch (state) {
    case 1: shown = "Always"; break;
    case 2:
      shown = "Twinkle";
      changeRate = engine::Random::Range(15, 25);
      break;
    case 3:
      shown = "Broken";
      changeRate = 100;
      break;
    // States 4 to 9 show no child; among them only 6 sets the rate.
    case 6: changeRate = 30; break;
    case 10:
      shown = "Always";
      changeRate = 50;
      break;
    default: break;
  }
  if (shown == nullptr) return;
  if (auto child = lamp.Find(shown)) child->gameObject().SetActive(true);
}
