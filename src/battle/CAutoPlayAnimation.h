// Plays a scripted list of animation clips on a unit once it starts, each after its own wait,
// through the unit's animation manager.
#pragma once

#include <string>
#include <vector>

#include "battle/CAnimationManage.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

struct AnimationConfig {
  std::string animationClip;
  engine::WrapMode wrapMode = engine::WrapMode::Default;  // Default keeps the clip's own
  float speed = 1.0f;
  float startTime = 0.0f;  // seconds to wait before this clip
};

class CAutoPlayAnimation : public engine::Behaviour {
 public:
  CAutoPlayAnimation() = default;
  CAutoPlayAnimation(const CAutoPlayAnimation&) = default;

  engine::Ref<CAnimationManage> cAnimationManage;
  std::vector<AnimationConfig> animationConfigList;

 protected:
  void Start() override;

 private:
  engine::Task Play();
};
