// One pooled visual effect of a battle: an empty scene object at a point, under which the effect
// asset is hung once the battle engine's loader has brought it. It ends after a time or when its
// animation stops, may follow a transform, and may run in real time while the battle's time
// stands still.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"

class CStaticGObject;  // a skill object of the hero battle

// How an effect ends.
enum EFFECT_MODE : int {
  EFFECT_None = 0,      // no end rule
  EFFECT_Aimation = 1,  // when its animation stops
  EFFECT_Time = 2,      // after a time
};

using EffectTimeOver = std::function<void()>;

class CEffectGObject {
 public:
  static constexpr float kDefaultEffectTime = 15.0f;

  // A new empty scene object named effectName at position becomes the effect's own; mode None
  // until one of the two starts.
  void InitEffect(const std::string& effectName, glm::vec3 position, CStaticGObject* handle,
                  const engine::Ref<engine::Transform>& followTransform, bool noTimeScale);
  // Ends `time` seconds after the asset was requested, which happens `delayTime` seconds from
  // now. A time of 0 or less never ends by itself.
  void SetTimeStart(float time, float delayTime);
  // Ends by the mode; the effect's own animation (kept once found) is played.
  void SetAnimationStart(EFFECT_MODE mode);
  void SetQuaternion(const glm::quat& rotation);
  // Effects play no sound of their own.
  void PlayAudio(const std::string& url, bool loop, int volumeState, bool force);
  // One frame of the effect.
  void OnUpdate();
  // Destroys an ended effect: its end callback once, its scene object, and back to idle.
  void OnDestory();
  // The loader's answer: the asset is hung below the effect's object.
  void LoadEffectComplete(const engine::Ref<engine::GameObject>& loaded);

  float deltaTime = 0.0f;
  float lastEffectTime = -1.0f;  // real time of the last step during the time stop; -1 none
  engine::Ref<engine::Animation> m_animation;
  float m_delayTime = 0.0f;  // before the asset is requested; below 0 once requested
  EFFECT_MODE m_effectMode = EFFECT_None;
  std::string m_effectName;
  engine::Ref<engine::Transform> m_followTransform;
  CStaticGObject* m_handle = nullptr;  // the skill object that spawned the effect
  bool m_remove = false;
  engine::Ref<engine::Transform> m_transform;  // the effect's own object; absent when idle
  bool m_noTimeScale = false;
  std::vector<engine::Ref<engine::ParticleSystem>> particleHelp;
  EffectTimeOver TimeOverCallBack;
  float m_effectTime = kDefaultEffectTime;
};
