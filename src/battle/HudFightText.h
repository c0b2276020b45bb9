// One floating fight number over a unit's head on the interface layer: coloured and prefixed by
// the hurt type and the hit unit's camp, popped and faded by a short tween animation, then
// parked and given back to its pool.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "battle/BattleEnums.h"
#include "platform/engine/Component.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class HudFightText : public engine::Behaviour {
 public:
  static constexpr float kNormalLife = 0.5f;  // seconds a number lives
  static constexpr float kSkillHold = 2.0f;   // seconds a skill banner holds

  // Depth counter shared by all labels.
  static int& count();
  static inline const glm::vec3 normalScale{1, 1, 1};
  static inline const glm::vec3 critScale{1.5f, 1.5f, 1};
  static inline const glm::vec3 normalMove{0, 100, 0};
  static inline const glm::vec3 normalNumberMove{0, 30, 0};
  static inline const glm::vec3 m_removeVector{1000, -1000, 1000};

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { IsDestroyed = true; }

  // Styles the number by hurt type and camp (0 the heroes) and starts its animation.
  void InitContent(SKILL_HURT_TYPE type, const std::string& text, int camp);
  void StartNormalTween(float life);
  void StartSkillTween(float stady);
  void StartEffectTween();
  // Ready for a new number: not finished, shown, the number label found.
  void InitHudFightText();
  // The animation ended: finished, tweens gone, given back to the pool.
  void OnFinish();
  // Parks a finished label (or any, with remove) out of sight.
  void OnClear(bool remove);
  void OnFinishAnim() {}

  bool m_remove = false;
  engine::Ref<widgets::UISprite> background;
  engine::Ref<widgets::UILabel> lbTitle;
  engine::Ref<widgets::UILabel> lbName;
  SKILL_HURT_TYPE mType = SKILL_HURT_TYPE_Mofa;
  int m_camp = 0;
  bool IsDestroyed = false;

 private:
  void FindChildren();
  bool m_depthTaken = false;
};
