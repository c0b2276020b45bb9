// The component on every character model (battle units, and hero models shown in windows) that
// plays its clips: changes by name with a cross-fade, wrap mode, speed and optional restart,
// starts the effect the character's data attaches to a clip, queues a change for the end of the
// current loop, and during a special skill plays the clip in real time while the battle's time
// stands still. Battle units reach the model's attachment points through it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

class CEffectGObject;
class CharacterClientData;

class CAnimationManage : public engine::Behaviour {
 public:
  CAnimationManage() = default;
  CAnimationManage(const CAnimationManage& other);

  // Plays a clip (see the class note); `refresh` restarts it and its effect even when it is the
  // current one.
  void ChangeAnimation(const std::string& name, engine::WrapMode wrap, float speed, bool refresh);
  // Queues a change for the end of the current loop.
  void WaitChangeAnimation(const std::string& name, engine::WrapMode wrap);
  // Whether the clip (the current one when empty) plays; in real-time mode at a time scale of 0,
  // whether the real-time routine is playing.
  bool IsPlaying(const std::string& name = {}) const;
  // Real-time mode on or off; also the battle's time stop.
  void SetNoScaleAnimation(bool on);
  void StopAnim();
  void StartAnim();
  // While set, clip changes are refused.
  void SetCloseAnimation(bool close) { m_closeAnimation = close; }
  // The end of the current clip's effect.
  void EffectTimeOverCallBack();

  engine::Ref<engine::Transform> bodyTrans, emitTrans, footTrans, headTrans;
  // Paths below the model of the four points, as the model's template names them.
  std::string bodyPath, emitPath, footPath, headPath;
  engine::Ref<engine::Animation> m_animation;
  std::shared_ptr<CharacterClientData> m_characterData;  // the battle unit's row; null in windows
  float m_CrossFadeTime = 0.2f;
  float m_deltaTime = 0.0f;
  std::string m_waitChangeAnimationName;
  engine::WrapMode m_waitWrapMode = engine::WrapMode::Once;
  std::string m_currentState;  // the clip whose state is current; empty when it has none
  bool m_noScaleAnimation = false;
  bool m_closeAnimation = false;
  float m_lastRealTime = 0.0f, m_nowRealTime = 0.0f;
  float m_playedTime = 0.0f;
  bool m_specialPlaying = false;
  std::string m_currentAnimationName;
  CEffectGObject* m_animationEffect = nullptr;  // a pooled effect, until it ends
  bool m_waitChange = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The real-time playing routine.
  engine::Task SpecialAnimation();
  void RestartSpecialAnimation();
  void FindParts();
  engine::Coroutine m_specialAnimation;
};
