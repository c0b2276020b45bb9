// The two skill tips of the hero skills page: a legion skill's values by quality with the
// current quality's value blinking, and a battle skill's texts with its unlock level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class LegionSkillClientData;
class SkillData;
namespace widgets {
class TweenAlpha;
class UIButton;
class UILabel;
class UISprite;
class UITable;
}  // namespace widgets

class ViewShowMarchSkillTips : public engine::Behaviour {
 public:
  ViewShowMarchSkillTips() = default;
  ViewShowMarchSkillTips(const ViewShowMarchSkillTips& other) : engine::Behaviour(other) {}

  // The tips that exist now.
  static engine::Ref<ViewShowMarchSkillTips>& Instance();
  // Hides the tips that exist now; nothing without any.
  static void CloseView();

  // Fills the tips with the skill; the skill shown already keeps its content.
  void InitSkillData(int lev, bool islock, int unlockRank, std::shared_ptr<LegionSkillClientData> skillData,
                     std::string desc);
  void RefreshUI();

  engine::Ref<widgets::UILabel> _labName, _labCtrlType, _labSkillDesc, _labSkillEffect, _labLockTips;
  engine::Ref<widgets::UISprite> _sprIcon;
  std::vector<engine::Ref<widgets::UILabel>> _labJunTuanValues;  // one per quality
  engine::Ref<widgets::UIButton> _btnClose;
  std::string Name, CtrlType, Desc, DescEffect, Icon;
  engine::Ref<widgets::TweenAlpha> _curTween;
  std::shared_ptr<LegionSkillClientData> CurLegionSkillData;
  bool IsLock = false;
  int UnLockRank = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StopBlink();
  bool m_awake = false;
};

class ViewShowSkillTips : public engine::Behaviour {
 public:
  ViewShowSkillTips() = default;
  ViewShowSkillTips(const ViewShowSkillTips& other) : engine::Behaviour(other) {}

  static engine::Ref<ViewShowSkillTips>& Instance();
  static void CloseView();

  // Fills and draws the tips; the type and level are not shown.
  void InitSkillData(int skillType, int lev, const std::shared_ptr<SkillData>& skillData, int skillLock);
  void RefreshUI();

  engine::Ref<widgets::UILabel> _labName, _labCtrlType, _labSkillDesc, _labSkillEffect, _labSkillEffectNext,
      _labLock;
  engine::Ref<widgets::UISprite> _sprIcon, _ImgBg;
  engine::Ref<widgets::UITable> _tabSkillEffect;
  engine::Ref<widgets::UIButton> _btnClose;
  std::string Name, CtrlType, Desc, DescEffect, DescEffectNext, Icon;
  int SkillLock = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool m_awake = false;
};
