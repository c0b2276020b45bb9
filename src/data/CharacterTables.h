// Rows of the battle characters: heroes and campaign monsters (both character rows), the model
// rows with their timings and animation effects, and the hero experience ladder.
#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/AttribValue.h"
#include "data/ClientDataExt.h"
#include "data/TableTool.h"

class ModelData;

// The effect that goes with one animation of a character.
struct CharacterExternAttrib {
  std::string EffectName;
  float delayTime = 0;
  float effectExitTime = 0;
  glm::vec3 offsetPos{0.0f};
};

// The columns that hero and monster rows share: their names, the skill ids (keys of the skill
// table) and the energy gains, each list in the order both tables hold it; the attack animation
// columns only the hero table has.
#define VARNHOLD_CHARACTER_NAME_COLUMNS(X)                                   \
  X(int, id)                                                                 \
  X(std::string, name) /* text key */                                        \
  X(std::string, icon)                                                       \
  /* the decimal id of the model row, also the name of the model template */ \
  X(std::string, model)
#define VARNHOLD_CHARACTER_SKILL_ID_COLUMNS(X) \
  X(int, rpgCommonAttackID)                    \
  X(int, rpgSkillAttackID4)                    \
  X(int, rpgSkillAttackID1)                    \
  X(int, rpgSkillAttackID2)                    \
  X(int, rpgSkillAttackID3)
#define VARNHOLD_CHARACTER_ENERGY_COLUMNS(X) \
  X(float, rpgCommonEngryAdd)                \
  X(float, rpgSkillEngryAdd4)                \
  X(float, rpgSkillEngryAdd1)                \
  X(float, rpgSkillEngryAdd2)                \
  X(float, rpgSkillEngryAdd3)                \
  X(float, rpgBeHitEngryAdd)                 \
  X(float, rpgKillEngryAdd)
#define VARNHOLD_CHARACTER_ATTACK_ANIM_COLUMNS(X) \
  X(std::string, AttackAnimSlogan)                \
  X(float, AttackAnimDelay)

// What hero and monster rows share, and the battle's questions by slot index.
class CharacterClientData : public ClientDataExt {
 public:
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_CHARACTER_NAME_COLUMNS)
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_CHARACTER_SKILL_ID_COLUMNS)
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_CHARACTER_ENERGY_COLUMNS)
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_CHARACTER_ATTACK_ANIM_COLUMNS)

  // Animation effects by character id, then by animation name: filled once per character from
  // its model row and kept for the whole run (the client context), across table reloads.
  static std::unordered_map<int, std::map<std::string, CharacterExternAttrib>>& characterExternAttrib();

  void Init(const pugi::xml_node& node) override { (void)node; }
  RowKey Key() const override { return id; }

  // The model row named by `model`, kept once found; null (and a warning, once per row) when
  // `model` is not a number or names no row.
  std::shared_ptr<ModelData> DtModel();

  // Slot 0 the common attack, 1 to 4 the skills; 0 for any other slot.
  virtual int GetCharacterSkillID(int index) const;
  // Characters of the battle have no march skills: always 0.
  virtual int GetCharacterMarchSkillID(int index) const;
  // The effect of the animation for the character (the battle passes the row's own id). The
  // outputs are no effect, 0, 0 and a zero offset when the animation has none.
  virtual void GetCharacterAnimationEffect(int characterID, const std::string& animationName,
                                           std::string& effectName, float& delayTime, float& exitTime,
                                           glm::vec3& offset);
  // The model row's timing of slot 0 (common attack) or 1 to 4 (skills); 0 otherwise or without
  // a model row.
  virtual float GetCharacterSkillDelay(int index);
  // Energy of slot 0 (common attack), 1 to 4 (skills), 5 (being hit), 6 (a kill); 0 otherwise.
  virtual float GetCharacterAddEngry(int index) const;

 protected:
  // The shared columns of both character tables: the names, then (after the table's own
  // columns) the skill ids and the energy gains.
  void ReadNames(const RowReader& row);
  void ReadSkillIDs(const RowReader& row);
  void ReadEnergyGains(const RowReader& row);

 private:
  CachedRow m_model;               // the model row once found
  bool m_reportedNoModel = false;  // the missing model row has been logged
};

// Table "rpg_hero", key id: the shared name columns, its own, the skill ids, the energy gains and
// the attack animation columns.
#define VARNHOLD_RPG_HERO_CLIENT_DATA_COLUMNS(X)                                              \
  X(std::string, title)                                                                       \
  X(std::string, description)                                                                 \
  X(int, attributeType)                                                                       \
  X(float, InitAttribStr)                                                                     \
  X(float, InitAttribDex)                                                                     \
  X(float, InitAttribInt)                                                                     \
  X(float, InitAttribHP)                                                                      \
  X(float, InitPhysicalAtk)                                                                   \
  X(float, InitMagicAtk)                                                                      \
  X(float, InitPhysicalDef)                                                                   \
  X(float, InitMagicDef)                                                                      \
  X(int, corpsSkillType1)                                                                     \
  X(int, corpsSkillType2)                                                                     \
  X(int, corpsSkillType3)                                                                     \
  X(int, corpsSkillType4)                                                                     \
  X(int, corpsType) /* the CORP_TYPE of the soldiers the hero leads */                        \
  X(int, corpsAttackDistance)                                                                 \
  X(int, corpsCommonAttackDelay)                                                              \
  X(int, corpsSkillAttackDelay)                                                               \
  X(int, corpsCommonAttackTime)                                                               \
  X(int, corpsSkillAttackTime)                                                                \
  X(int, corpsSelfMoveSpeed)                                                                  \
  X(int, corpsSelfMoveType)                                                                   \
  X(std::string, shootEffect)                                                                 \
  X(std::string, bleastEffect)                                                                \
  X(int, militaryRank) /* id of the hero's rank-1 row; rank r is row militaryRank + r - 1 */  \
  X(int, quality)      /* id of the hero's quality-1 row; quality q is row quality + q - 1 */ \
  X(int, getType)
class RpgHeroClientData : public CharacterClientData {
 public:
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_RPG_HERO_CLIENT_DATA_COLUMNS)

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "rpg_monster", key id: the shared name columns, its own, the skill ids and the energy
// gains. A monster has no attack slogan (empty) nor delay (0).
#define VARNHOLD_RPG_MONSTER_CLIENT_DATA_COLUMNS(X) \
  X(int, lv)                                        \
  X(int, quality)                                   \
  X(std::string, attribute) /* '|'-separated numbers indexed by AttribValue */
class RpgMonsterClientData : public CharacterClientData {
 public:
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_RPG_MONSTER_CLIENT_DATA_COLUMNS)

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }

  // The parsed attribute list, kept after the first use; null when `attribute` is empty.
  const std::vector<float>* AttributeArr();
  // Entry `type` of the list; 0 for a type out of the list or without a list.
  float GetAttribute(int type);

 private:
  std::optional<std::vector<float>> m_attributeArr;  // the parsed list once asked
};

// Table "model", key id.
#define VARNHOLD_MODEL_DATA_COLUMNS(X)                               \
  X(int, id)                                                         \
  X(float, rpgCommonDelay)                                           \
  X(float, rpgSkillDelay4)                                           \
  X(float, rpgSkillDelay1)                                           \
  X(float, rpgSkillDelay2)                                           \
  X(float, rpgSkillDelay3)                                           \
  X(float, rpgMoveSpeed)                                             \
  X(float, rpgAttackDistance)                                        \
  /* '|'-separated entries "animation,effect,delay,exit[,x,y,z]". */ \
  X(std::string, animationEffectTime)
class ModelData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_MODEL_DATA_COLUMNS)
  std::string DieSlogan;  // the death sound; no column fills it, so none plays

  RowKey Key() const override { return id; }
};

// Table "character_level", key level: the experience a hero needs at each level.
#define VARNHOLD_CHARACTER_LEVEL_DATA_COLUMNS(X) \
  X(int, level)                                  \
  X(int, xp)
class CharacterLevelData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_CHARACTER_LEVEL_DATA_COLUMNS)

  RowKey Key() const override { return level; }
};
