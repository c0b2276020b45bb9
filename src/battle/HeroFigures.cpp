/*
 * Turns a stored hero record into plain numbers for battle: the record is wrapped in a
 * ClientUserHero, each attribute is asked of CCharacterPropMgr, and the skill list is searched for
 * an aura.
 */
#include "battle/HeroFigures.h"

#include "data/CharacterTables.h"
#include "data/SkillTables.h"
#include "hero/CCharacterPropMgr.h"
#include "hero/UserHeroExt.h"

bool HeroFigures::IsAura(const SkillData& skill) {
  return skill.SkillArmType == 1 && skill.DamageRangeType == 4;
}

HeroFigures HeroFigures::Of(const common::UserHero& record) {
  common::ClientUserHero hero(record);
  const auto get = [&hero](AttribValue type) {
    return CCharacterPropMgr::GetAttributeSelf(hero, type, true);
  };
  HeroFigures f;
  f.hp = get(AttribValue_HP);
  f.physicAttack = get(AttribValue_PhysicAttack);
  f.physicDefend = get(AttribValue_PhysicDefend);
  f.physicCrit = get(AttribValue_PhysicCrit);
  f.magicAttack = get(AttribValue_MagicAttack);
  f.magicDefend = get(AttribValue_MagicDefend);
  f.magicCrit = get(AttribValue_MagicCrit);
  f.vampire = get(AttribValue_Vampire);
  f.hitRating = get(AttribValue_HitRating);
  f.dodge = get(AttribValue_Dodge);
  if (const auto& row = hero.ClientData()) f.attributeType = row->attributeType;
  // List order decides which aura wins. The row is tested for null before IsAura, which takes it
  // by reference.
  for (const common::HeroSkill& skill : hero.LstSkillDatas()) {
    // One aura per hero: a second unlocked aura skill of the same hero is not recorded.
    if (skill.IsUnLock && skill.row && IsAura(*skill.row)) {
      // Sharing ownership keeps the skill row valid after the local hero wrapper is gone.
      f.aura = skill.row;
      break;
    }
  }
  return f;
}
