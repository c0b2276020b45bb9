#include "battle/CAutoPlayAnimation.h"

void CAutoPlayAnimation::Start() {
  cAnimationManage = gameObject().GetComponent<CAnimationManage>();
  StartCoroutine(Play());
}

engine::Task CAutoPlayAnimation::Play() {
  // A copy: the list may be changed while the clips wait their turn.
  const std::vector<AnimationConfig> configs = animationConfigList;
  for (const AnimationConfig& config : configs) {
    co_await engine::WaitForSeconds{config.startTime};
    if (cAnimationManage)
      cAnimationManage->ChangeAnimation(config.animationClip, config.wrapMode, config.speed, false);
  }
}
