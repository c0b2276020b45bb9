// One hero button of the hero battle's skill bar: the hero's head, quality frame, health and
// energy bars, the full-energy prompt (pulse, effect, sound), and the touches that aim or cast
// the hero's special skill.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Animation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventHandler.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"

class ViewHeroSkillItem : public engine::Behaviour, public widgets::UIEventHandler {
 public:
  using OnPressItem = std::function<void(bool pressed)>;
  using OnClickItem = std::function<void()>;
  using OnDragItem = std::function<void(glm::vec3 groundPoint)>;

  static constexpr const char* kShowScale = "IsShowScale";

  ViewHeroSkillItem() = default;
  ViewHeroSkillItem(const ViewHeroSkillItem& other)
      : engine::Behaviour(other), widgets::UIEventHandler(other) {}  // children are found again

  void Awake() override;
  void Start() override;

  const engine::Ref<widgets::UISlider>& BarHp() const { return _barHp; }
  const engine::Ref<widgets::UISlider>& BarMp() const { return _barMp; }
  int HeroId() const { return _heroId; }
  // Whether the full-energy prompt shows.
  bool PromptShown() const;

  void InitHead(int heroId, OnPressItem onPress, OnClickItem onClick, OnDragItem onDrag);
  void ShowEffect(bool show);
  // Full energy reported: the prompt starts unless the battle stands still.
  void PlayMpMaxAnim();
  void StartSkillPrompt();
  // The prompt is asked to stop (release, tap, death).
  void StopMpMaxAnim();
  void StopSkillPrompt();
  // The hero is dead: no prompt, grey head, no bars.
  void ToGray();
  void ToNormal();
  void onClickSkillItem();

  void OnPress(bool pressed) override;
  void OnDrag(const glm::vec2& delta) override;

  // Raised when a prompt starts showing and when a showing prompt stops, so a listener counts the
  // buttons whose prompt shows.
  engine::Delegate<void()> OnSkillFull;
  engine::Delegate<void()> OnSkillRelease;

 private:
  void FindParts();
  void SetHeadFromTable();
  // Whether the touch is over this button's own area.
  bool PointerOnSelf() const;

  engine::Ref<widgets::UISlider> _barHp;
  engine::Ref<widgets::UISlider> _barMp;
  engine::Ref<widgets::UIButton> _btnSkill;
  engine::Ref<widgets::UISprite> _sprHead;
  engine::Ref<widgets::UISprite> _sprQuality;
  engine::Ref<engine::Animator> _animMaxMp;
  engine::Ref<engine::Transform> _effectFull;
  OnPressItem _onPress;
  OnClickItem _onClickItem;
  OnDragItem _onDragItem;
  int _heroId = 0;
  bool _isStartDrag = false;
  bool _isDragInSelf = false;
  bool m_found = false;
};
