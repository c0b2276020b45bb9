/*
 * Gives template objects small behaviours, each driven by its own engine callbacks and sharing no
 * state with the others.
 */
#include "core/SceneHelpers.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Invoke.h"
#include "platform/engine/Time.h"

namespace {

constexpr float kDestoryObjSeconds = 1.0f;

}  // namespace

void CAUTODESTROY::Start() {
  if (destroyTime > 0.0f) engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()), destroyTime);
}

void DestoryObj::Start() {
  engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()), kDestoryObjSeconds);
}

void AnimationFinishEvent::OnFinishAnim() {
  engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()));
}

void Delay::OnEnable() {
  if (isShow) return;
  // Set before hiding, because it marks the re-activation in DelayFunc as the delayed one; without
  // it OnEnable would hide the object again, over and over.
  isShow = true;
  gameObject().SetActive(false);
  engine::Invoke<Delay>(engine::Ref<Delay>(this), delayTime, [](Delay& delay) { delay.DelayFunc(); });
}

void Delay::DelayFunc() {
  gameObject().SetActive(true);
  // Cleared only after SetActive, whose OnEnable must still see true; the next showing then starts
  // a new delay.
  isShow = false;
}

void LookAtCamera::Start() {
  tr = engine::Ref<engine::Transform>(&transform());
  if (auto camera = engine::Camera::main())
    mainCameraTr = engine::Ref<engine::Transform>(&camera->transform());
}

void LookAtCamera::LateUpdate() {
  if (mainCameraTr && tr) tr->SetRotation(mainCameraTr->rotation());
}

void Yu_TexOffSet::Awake() {
  render = GetComponent<engine::MeshRenderer>();
}

void Yu_TexOffSet::Update() {
  // Computed from the total time, not accumulated: a speed of 0.1 gives an offset of 0.5 at 5 s.
  if (render) render->material()->SetTextureOffset("_MainTex", OffSpeed * engine::Time::time());
}

void CatchChildTrans::Awake() {
  if (!transChilds.empty()) return;
  for (int i = 0; i < transform().childCount(); ++i) transChilds.push_back(transform().GetChild(i));
}
