// Small components of scene and window templates: self-destroying effects, a late appearance,
// a billboard, a scrolling texture and a list of child transforms.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

// Destroys its object `destroyTime` seconds after it starts (never when not above 0).
class CAUTODESTROY : public engine::Behaviour {
 public:
  CAUTODESTROY() = default;
  CAUTODESTROY(const CAUTODESTROY&) = default;
  float destroyTime = 0.0f;

 protected:
  void Start() override;
};

// Destroys its object 1 second after it starts.
class DestoryObj : public engine::Behaviour {
 public:
  DestoryObj() = default;
  DestoryObj(const DestoryObj&) = default;

 protected:
  void Start() override;
};

// An animation event's target: destroys its own object.
class AnimationFinishEvent : public engine::Behaviour {
 public:
  AnimationFinishEvent() = default;
  AnimationFinishEvent(const AnimationFinishEvent&) = default;
  void OnFinishAnim();
};

// Each time its object is shown it hides again at once and shows up `delayTime` seconds later.
class Delay : public engine::Behaviour {
 public:
  Delay() = default;
  Delay(const Delay&) = default;
  float delayTime = 1.0f;
  bool isShow = false;
  void DelayFunc();

 protected:
  void OnEnable() override;
};

// A billboard: after each frame's updates it takes the main camera's rotation.
class LookAtCamera : public engine::Behaviour {
 public:
  LookAtCamera() = default;
  LookAtCamera(const LookAtCamera&) = default;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> mainCameraTr;

 protected:
  void Start() override;
  void LateUpdate() override;
};

// Scrolls its renderer's main texture by OffSpeed per second since start.
class Yu_TexOffSet : public engine::Behaviour {
 public:
  Yu_TexOffSet() = default;
  Yu_TexOffSet(const Yu_TexOffSet&) = default;
  glm::vec2 OffSpeed{0.0f};
  engine::Ref<engine::MeshRenderer> render;

 protected:
  void Awake() override;
  void Update() override;
};

// The child transforms a template lists for others to read (its direct children unless set).
class CatchChildTrans : public engine::Behaviour {
 public:
  CatchChildTrans() = default;
  CatchChildTrans(const CatchChildTrans&) = default;
  std::vector<engine::Ref<engine::Transform>> transChilds;

 protected:
  void Awake() override;
};

// An editor annotation for range fields; nothing at run time.
struct MinMaxRangeAttribute {
  float minLimit = 0.0f;
  float maxLimit = 0.0f;
};
