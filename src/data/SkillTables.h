// Rows of skills and buffs: the skills of heroes and monsters, the buffs skills apply in a
// battle, and the general effect buffs (server values and client display share one id).
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// Table "skill", key id.
class SkillData : public ClientDataExt {
 public:
  int id = 0;
  float DamageRate = 0;
  float DamageRateGrow = 0;
  float Damage = 0;
  int SkillType = 0;
  float SkillEngryMax = 0;
  float SkillEngryInit = 0;
  float SkillEngryAddSpeed = 0;
  int DamageType = 0;
  int MoveEffect = 0;
  int SkillArmType = 0;
  int DamageRangeType = 0;
  float HitMaxDistance = 0;
  float DamageRange1 = 0;
  float DamageRange2 = 0;
  int BuffID1 = 0;  // BuffID1 to BuffID4: keys of the skill buff table
  int BuffID2 = 0;
  int BuffID3 = 0;
  int BuffID4 = 0;
  std::string EffectBeforeShoot;  // an empty effect or slogan text shows or plays nothing
  int SendPosition = 0;
  std::string EffectShoot;
  int BindPosition = 0;
  std::string EffectHit;
  int BeAttackPosition = 0;
  float EffectHitTime = 0;
  float DamageInterval = 0;
  int BulletPath = 0;
  float BulletSpeedOrTimeAndHeight = 0;
  float BulletGravity = 0;
  std::string name;  // text key
  std::string icon;
  std::string typeText;  // text key
  std::string description1;
  std::string description2;
  int BulletType = 0;
  int DelayHit = 0;
  int HasTarget = 0;
  int IsFollow = 0;
  float DelayAttackTime0 = 0;
  float DelayAttackTime4 = 0;
  float DelayAttackTime1 = 0;
  float DelayAttackTime2 = 0;
  float DelayAttackTime3 = 0;
  std::string SelectSlogan;
  float SelectDelay = 0;
  std::string SkillSlogan;
  float SkillDelay = 0;
  std::string HitSlogan;
  int ImpactColorChange = 0;
  int ImpactCameraShake = 0;

  // Set by the hero features on the shared row (the owning hero has the skill above level 0),
  // read by the battle; it holds the value last set. No column fills it.
  bool IsUnLock = false;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

class SkillDataExtent {
 public:
  // DelayAttackTime0 to DelayAttackTime4 for index 0 to 4; 0 for any other index.
  static float GetDelayAttackTime(const SkillData& skillData, int index);
};

// Table "skill_buff", key BuffId.
class SkillBuffData : public ClientDataExt {
 public:
  int BuffId = 0;
  int BuffType = 0;
  float TotalTime = 0;
  int FormulaType = 0;
  int AttributeType = 0;
  float BufferValue1 = 0;
  float BufferValue2 = 0;
  float ValueType = 0;  // a kind number, read as a float
  float IntervalTime = 0;
  std::string EffectName;
  int BindPoint = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return BuffId; }
};

// Table "effect_buff", key id: the server-side values of an effect buff.
class EffectBuffData : public ClientDataExt {
 public:
  int id = 0;
  int category = 0;
  int type = 0;
  int value_type = 0;
  int op = 0;
  int target = 0;
  std::string paraType1;
  int para1 = 0;
  std::string paraType2;
  int para2 = 0;
  std::string paraType3;
  int para3 = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "effect_buff_client", key id (the id of the effect buff row it shows).
class EffectBuffClientData : public ClientDataExt {
 public:
  int id = 0;
  int value_type = 0;
  std::string icon;
  std::string name;  // text key
  std::string special_name;
  int type_client = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
