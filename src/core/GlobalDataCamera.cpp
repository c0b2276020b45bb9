// GlobalData: the camera shake of hard hits in battle.
#include "core/GlobalData.h"
#include "platform/engine/Camera.h"
#include "platform/tween/ShakePosition.h"

namespace {
constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 20.0f;
}  // namespace

void GlobalData::CameraShake(const engine::Ref<engine::Camera>& camera, int type) {
  if (!camera) return;
  tween::ShakePosition::Begin(camera->gameObject(), kShakeSeconds, type == 1 ? 1.0f : 0.3f, kShakeVibrato,
                              kShakeRandomness, true);
}
