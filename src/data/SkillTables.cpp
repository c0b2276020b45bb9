#include "data/SkillTables.h"

void SkillData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("DamageRate", DamageRate);
  row.Read("DamageRateGrow", DamageRateGrow);
  row.Read("Damage", Damage);
  row.Read("SkillType", SkillType);
  row.Read("SkillEngryMax", SkillEngryMax);
  row.Read("SkillEngryInit", SkillEngryInit);
  row.Read("SkillEngryAddSpeed", SkillEngryAddSpeed);
  row.Read("DamageType", DamageType);
  row.Read("MoveEffect", MoveEffect);
  row.Read("SkillArmType", SkillArmType);
  row.Read("DamageRangeType", DamageRangeType);
  row.Read("HitMaxDistance", HitMaxDistance);
  row.Read("DamageRange1", DamageRange1);
  row.Read("DamageRange2", DamageRange2);
  row.Read("BuffID1", BuffID1);
  row.Read("BuffID2", BuffID2);
  row.Read("BuffID3", BuffID3);
  row.Read("BuffID4", BuffID4);
  row.Read("EffectBeforeShoot", EffectBeforeShoot);
  row.Read("SendPosition", SendPosition);
  row.Read("EffectShoot", EffectShoot);
  row.Read("BindPosition", BindPosition);
  row.Read("EffectHit", EffectHit);
  row.Read("BeAttackPosition", BeAttackPosition);
  row.Read("EffectHitTime", EffectHitTime);
  row.Read("DamageInterval", DamageInterval);
  row.Read("BulletPath", BulletPath);
  row.Read("BulletSpeedOrTimeAndHeight", BulletSpeedOrTimeAndHeight);
  row.Read("BulletGravity", BulletGravity);
  row.Read("name", name);
  row.Read("icon", icon);
  row.Read("typeText", typeText);
  row.Read("description1", description1);
  row.Read("description2", description2);
  row.Read("BulletType", BulletType);
  row.Read("DelayHit", DelayHit);
  row.Read("HasTarget", HasTarget);
  row.Read("IsFollow", IsFollow);
  row.Read("DelayAttackTime0", DelayAttackTime0);
  row.Read("DelayAttackTime4", DelayAttackTime4);
  row.Read("DelayAttackTime1", DelayAttackTime1);
  row.Read("DelayAttackTime2", DelayAttackTime2);
  row.Read("DelayAttackTime3", DelayAttackTime3);
  row.Read("SelectSlogan", SelectSlogan);
  row.Read("SelectDelay", SelectDelay);
  row.Read("SkillSlogan", SkillSlogan);
  row.Read("SkillDelay", SkillDelay);
  row.Read("HitSlogan", HitSlogan);
  row.Read("ImpactColorChange", ImpactColorChange);
  row.Read("ImpactCameraShake", ImpactCameraShake);
}

float SkillDataExtent::GetDelayAttackTime(const SkillData& skillData, int index) {
  switch (index) {
    case 0: return skillData.DelayAttackTime0;
    case 1: return skillData.DelayAttackTime1;
    case 2: return skillData.DelayAttackTime2;
    case 3: return skillData.DelayAttackTime3;
    case 4: return skillData.DelayAttackTime4;
    default: return 0;
  }
}

void SkillBuffData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("BuffId", BuffId);
  row.Read("BuffType", BuffType);
  row.Read("TotalTime", TotalTime);
  row.Read("FormulaType", FormulaType);
  row.Read("AttributeType", AttributeType);
  row.Read("BufferValue1", BufferValue1);
  row.Read("BufferValue2", BufferValue2);
  row.Read("ValueType", ValueType);
  row.Read("IntervalTime", IntervalTime);
  row.Read("EffectName", EffectName);
  row.Read("BindPoint", BindPoint);
}

void EffectBuffData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("category", category);
  row.Read("type", type);
  row.Read("value_type", value_type);
  row.Read("op", op);
  row.Read("target", target);
  row.Read("paraType1", paraType1);
  row.Read("para1", para1);
  row.Read("paraType2", paraType2);
  row.Read("para2", para2);
  row.Read("paraType3", paraType3);
  row.Read("para3", para3);
}

void EffectBuffClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("value_type", value_type);
  row.Read("icon", icon);
  row.Read("name", name);
  row.Read("special_name", special_name);
  row.Read("type_client", type_client);
}
