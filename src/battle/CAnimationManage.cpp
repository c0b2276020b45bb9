#include "battle/CAnimationManage.h"

#include "platform/engine/Animation.h"
#include "platform/engine/Debug.h"

bool CAnimationManage::ChangeAnimation(const std::string& clip, const std::string& wrapMode, float speed) {
  auto animation = gameObject().GetComponent<engine::Animation>();
  if (!animation || !animation->GetClip(clip)) {
    engine::Debug::LogWarning("CAnimationManage: " + gameObject().name() + " has no animation clip " + clip);
    return false;
  }
  if (!wrapMode.empty()) animation->SetWrapMode(clip, wrapMode);
  animation->SetSpeed(clip, speed);
  return animation->Play(clip);
}
