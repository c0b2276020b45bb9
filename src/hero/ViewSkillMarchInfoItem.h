// One legion (march) skill of a hero: its icon, name, description with the effect value of the
// hero's quality, and a lock while the hero's military rank is below the skill's unlock rank.
// Used by the hero detail window's skills page and by the march screens' hero tips.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class EffectBuffData;
class LegionSkillClientData;
namespace common {
struct ClientUserHero;
}
namespace engine {
class Transform;
}
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

// A tap on a legion skill row: the row's effect row (or none) and a level.
using OnClickMarchSkill = std::function<void(const std::shared_ptr<EffectBuffData>& data, int lev)>;

class ViewSkillMarchInfoItem : public engine::Behaviour {
 public:
  ViewSkillMarchInfoItem() = default;
  ViewSkillMarchInfoItem(const ViewSkillMarchInfoItem& other) : engine::Behaviour(other) {}

  // Fills the row; it draws at once when `update` is set or the row was shown before, else at
  // its first showing.
  void Init(int quality, int unlockRank, std::shared_ptr<LegionSkillClientData> skillData, bool isLock,
            bool update);
  void RefreshUI();

  std::string Name() const;
  std::string Desc() const;

  // How the effect value of a legion skill is shown: 100 (a whole percentage, also for an effect
  // id of -1 or without a row), 10000 (a percentage with decimals), other (a plain number).
  static int ValueType(const LegionSkillClientData& skillData);
  // The effect value for the quality: the quality picks one of the "|"-separated values (a
  // quality above their number takes the last, one of 0 or below the first). Empty for an empty
  // list; none when the value picked is no number.
  static std::optional<std::string> ValueText(int quality, const LegionSkillClientData& skillData);
  // The hero row's legion skill ids 1 to 4 (negative: none); all -1 without a hero row.
  static std::vector<int> SkillIds(common::ClientUserHero& hero);
  // Destroys the rows below `table` and makes one for each legion skill of the hero that has a
  // row: a copy of `big` for the first skill, of `small` for the others, shown and filled with
  // the hero's quality and lock. The table is laid out again. The rows made, in skill order.
  static std::vector<engine::Ref<ViewSkillMarchInfoItem>> FillRows(common::ClientUserHero& hero,
                                                                   engine::Transform& table,
                                                                   engine::Transform* big,
                                                                   engine::Transform* small);

  engine::Ref<widgets::UISprite> _icon;
  engine::Ref<widgets::UILabel> _labName, _labDesc;
  engine::Ref<widgets::UIButton> _btn;
  engine::Ref<engine::Transform> _tsLock;
  OnClickMarchSkill onClickSkill;
  std::shared_ptr<LegionSkillClientData> LegionSkillData;
  std::shared_ptr<EffectBuffData> _buffData;
  std::string _rankValue;
  bool IsLock = false;
  int UnLockRank = 0;
  int QualityLev = 0;
  bool isEnable = false;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool m_awake = false;
};
