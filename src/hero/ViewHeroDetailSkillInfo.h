// The skills page of the hero detail window: the legion skills (with the troops the hero leads)
// and the battle skills on two tabs, and the tips of a tapped skill.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hero/PageBaseRpgHero.h"

class SkillData;
class ViewShowMarchSkillTips;
class ViewShowSkillTips;
class ViewSkillMarchInfoItem;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
class UITable;
}  // namespace widgets

// A tap on a battle skill: its row and level.
using OnClickSkill = std::function<void(const std::shared_ptr<SkillData>& data, int lev)>;

// One battle skill: icon, name, level, and the hero level that unlocks it while locked.
class ViewRpgSkillInfoItem : public engine::Behaviour {
 public:
  ViewRpgSkillInfoItem() = default;
  ViewRpgSkillInfoItem(const ViewRpgSkillInfoItem& other) : engine::Behaviour(other) {}

  // Stores the skill; draws at once when the cell was shown before.
  void Init(std::shared_ptr<SkillData> skillData, int lev, int skillLock);
  void Init(int skillId) { SkillId = skillId; }
  void RefreshUI();

  engine::Ref<widgets::UISprite> _icon;
  engine::Ref<widgets::UILabel> _labName, _labLev, _labLockLev;
  engine::Ref<engine::Transform> _tsLock;
  engine::Ref<widgets::UIButton> _btnShowInfo;
  OnClickSkill onClickSkill;
  int SkillId = 0;
  std::shared_ptr<SkillData> _skillData;
  int _lev = 0;
  int _skillLock = -1;  // the unlock level while locked; -1 when unlocked
  bool isEnable = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool m_awake = false;
};

class ViewHeroDetailSkillInfo : public PageBaseRpgHero {
 public:
  ViewHeroDetailSkillInfo() = default;
  ViewHeroDetailSkillInfo(const ViewHeroDetailSkillInfo& other) : PageBaseRpgHero(other) {}

  void Refresh() override;
  void ShowSkillTips(int type, int lev, const std::shared_ptr<SkillData>& data, int skillLock);
  void ShowLegionSkillTips(const ViewSkillMarchInfoItem& legionSkill);
  // Hides both tips, shows the battle (true) or legion view, and redraws.
  void ShowTab(bool battle);

  engine::Ref<widgets::UIButton> _btnRpgSkill, _btnMarchSkill;
  engine::Ref<engine::Transform> _tsMarchInfo;
  engine::Ref<widgets::UITable> _tabMarchSkill;
  engine::Ref<widgets::UILabel> _labCtrlNum, _labCtrlType;
  engine::Ref<engine::Transform> _objMarchSkillItem, _objMarchSkillItemBig;
  std::vector<engine::Ref<ViewSkillMarchInfoItem>> _lstMarchInfoItems;
  engine::Ref<engine::Transform> _tsRpgSkill;
  std::vector<engine::Ref<ViewRpgSkillInfoItem>> _lstRpgSkillInfoItems;
  engine::Ref<ViewShowSkillTips> _tsShowSkillTips;
  engine::Ref<ViewShowMarchSkillTips> _tsShowLegionSkillTips;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RefreshLegion();
  void RefreshBattle();
  bool m_awake = false;
};
