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

// What hero and monster rows share, and the battle's questions by slot index.
class CharacterClientData : public ClientDataExt {
 public:
  int id = 0;
  std::string name;  // text key
  std::string icon;
  std::string model;          // the decimal id of the model row, also the name of the model template
  int rpgCommonAttackID = 0;  // skill ids: keys of the skill table
  int rpgSkillAttackID1 = 0;
  int rpgSkillAttackID2 = 0;
  int rpgSkillAttackID3 = 0;
  int rpgSkillAttackID4 = 0;
  float rpgCommonEngryAdd = 0;  // energy gains
  float rpgSkillEngryAdd1 = 0;
  float rpgSkillEngryAdd2 = 0;
  float rpgSkillEngryAdd3 = 0;
  float rpgSkillEngryAdd4 = 0;
  float rpgBeHitEngryAdd = 0;
  float rpgKillEngryAdd = 0;
  std::string AttackAnimSlogan;
  float AttackAnimDelay = 0;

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
  // The columns of the skill ids and of the energy gains, which both character tables hold in
  // this order.
  void ReadSkillIDs(const RowReader& row);
  void ReadEnergyGains(const RowReader& row);

 private:
  CachedRow m_model;               // the model row once found
  bool m_reportedNoModel = false;  // the missing model row has been logged
};

// Table "rpg_hero", key id.
class RpgHeroClientData : public CharacterClientData {
 public:
  std::string title;
  std::string description;
  int attributeType = 0;
  float InitAttribStr = 0;
  float InitAttribDex = 0;
  float InitAttribInt = 0;
  float InitAttribHP = 0;
  float InitPhysicalAtk = 0;
  float InitMagicAtk = 0;
  float InitPhysicalDef = 0;
  float InitMagicDef = 0;
  int corpsSkillType1 = 0;
  int corpsSkillType2 = 0;
  int corpsSkillType3 = 0;
  int corpsSkillType4 = 0;
  int corpsType = 0;  // the CORP_TYPE of the soldiers the hero leads
  int corpsAttackDistance = 0;
  int corpsCommonAttackDelay = 0;
  int corpsSkillAttackDelay = 0;
  int corpsCommonAttackTime = 0;
  int corpsSkillAttackTime = 0;
  int corpsSelfMoveSpeed = 0;
  int corpsSelfMoveType = 0;
  std::string shootEffect;
  std::string bleastEffect;
  int militaryRank = 0;  // id of the hero's rank-1 row; rank r is row militaryRank + r - 1
  int quality = 0;       // id of the hero's quality-1 row; quality q is row quality + q - 1
  int getType = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "rpg_monster", key id. A monster has no attack slogan (empty) nor delay (0).
class RpgMonsterClientData : public CharacterClientData {
 public:
  int lv = 0;
  int quality = 0;
  std::string attribute;  // '|'-separated numbers indexed by AttribValue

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
class ModelData : public ClientDataExt {
 public:
  int id = 0;
  float rpgCommonDelay = 0;
  float rpgSkillDelay4 = 0;
  float rpgSkillDelay1 = 0;
  float rpgSkillDelay2 = 0;
  float rpgSkillDelay3 = 0;
  float rpgMoveSpeed = 0;
  float rpgAttackDistance = 0;
  // '|'-separated entries "animation,effect,delay,exit[,x,y,z]".
  std::string animationEffectTime;
  std::string DieSlogan;  // the death sound; no column fills it, so none plays

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "character_level", key level: the experience a hero needs at each level.
class CharacterLevelData : public ClientDataExt {
 public:
  int level = 0;
  int xp = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return level; }
};
