// Rows of skills and buffs: the skills of heroes and monsters, the buffs skills apply in a
// battle, and the general effect buffs (server values and client display share one id).
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// Table "skill", key id.
#define VARNHOLD_SKILL_DATA_COLUMNS(X)                                                          \
  X(int, id)                                                                                    \
  X(float, DamageRate)                                                                          \
  X(float, DamageRateGrow)                                                                      \
  X(float, Damage)                                                                              \
  X(int, SkillType)                                                                             \
  X(float, SkillEngryMax)                                                                       \
  X(float, SkillEngryInit)                                                                      \
  X(float, SkillEngryAddSpeed)                                                                  \
  X(int, DamageType)                                                                            \
  X(int, MoveEffect)                                                                            \
  X(int, SkillArmType)                                                                          \
  X(int, DamageRangeType)                                                                       \
  X(float, HitMaxDistance)                                                                      \
  X(float, DamageRange1)                                                                        \
  X(float, DamageRange2)                                                                        \
  X(int, BuffID1) /* BuffID1 to BuffID4: keys of the skill buff table */                        \
  X(int, BuffID2)                                                                               \
  X(int, BuffID3)                                                                               \
  X(int, BuffID4)                                                                               \
  X(std::string, EffectBeforeShoot) /* an empty effect or slogan text shows or plays nothing */ \
  X(int, SendPosition)                                                                          \
  X(std::string, EffectShoot)                                                                   \
  X(int, BindPosition)                                                                          \
  X(std::string, EffectHit)                                                                     \
  X(int, BeAttackPosition)                                                                      \
  X(float, EffectHitTime)                                                                       \
  X(float, DamageInterval)                                                                      \
  X(int, BulletPath)                                                                            \
  X(float, BulletSpeedOrTimeAndHeight)                                                          \
  X(float, BulletGravity)                                                                       \
  X(std::string, name) /* text key */                                                           \
  X(std::string, icon)                                                                          \
  X(std::string, typeText) /* text key */                                                       \
  X(std::string, description1)                                                                  \
  X(std::string, description2)                                                                  \
  X(int, BulletType)                                                                            \
  X(int, DelayHit)                                                                              \
  X(int, HasTarget)                                                                             \
  X(int, IsFollow)                                                                              \
  X(float, DelayAttackTime0)                                                                    \
  X(float, DelayAttackTime4)                                                                    \
  X(float, DelayAttackTime1)                                                                    \
  X(float, DelayAttackTime2)                                                                    \
  X(float, DelayAttackTime3)                                                                    \
  X(std::string, SelectSlogan)                                                                  \
  X(float, SelectDelay)                                                                         \
  X(std::string, SkillSlogan)                                                                   \
  X(float, SkillDelay)                                                                          \
  X(std::string, HitSlogan)                                                                     \
  X(int, ImpactColorChange)                                                                     \
  X(int, ImpactCameraShake)
// Besides its columns, this row carries state that changes during play. IsUnLock starts false in
// each new row object, so the rows made by a later LoadAllTable have it false until it is set
// again. It belongs to the row and not to a hero: if one hero sets it true and another then sets
// it false on the same row, both read false.
class SkillData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_SKILL_DATA_COLUMNS)

  // Set by the hero features on the shared row (the owning hero has the skill above level 0),
  // read by the battle; it holds the value last set. No column fills it.
  bool IsUnLock = false;

  // Reads a column, so it gives the real key only once the row has been filled. The BuffID columns
  // point to a different key: a BuffID2 of 12 names the SkillBuffData row whose BuffId is 12.
  RowKey Key() const override { return id; }
};

// Lets a caller step through the five delays by number, as they are separate members and not an
// array. The column list has them in the order 0, 4, 1, 2, 3, so an index must not be used as an
// offset from DelayAttackTime0. A result of 0 can mean a delay of 0 or an index outside the range;
// a caller that has to tell these apart must check the index itself.
class SkillDataExtent {
 public:
  // DelayAttackTime0 to DelayAttackTime4 for index 0 to 4; 0 for any other index.
  static float GetDelayAttackTime(const SkillData& skillData, int index);
};

// Table "skill_buff", key BuffId.
#define VARNHOLD_SKILL_BUFF_DATA_COLUMNS(X)                \
  X(int, BuffId)                                           \
  X(int, BuffType)                                         \
  X(float, TotalTime)                                      \
  X(int, FormulaType)                                      \
  X(int, AttributeType)                                    \
  X(float, BufferValue1)                                   \
  X(float, BufferValue2)                                   \
  X(float, ValueType) /* a kind number, read as a float */ \
  X(float, IntervalTime)                                   \
  X(std::string, EffectName)                               \
  X(int, BindPoint)
// The key column is BuffId; unlike the other rows in this header, this one has no id member.
class SkillBuffData : public ClientDataExt {
 public:
  // ValueType can be compared with whole numbers although it is a float: a kind of 3 is held as
  // exactly 3.0, as are all whole numbers up to 16777216.
  VARNHOLD_ROW_COLUMNS(VARNHOLD_SKILL_BUFF_DATA_COLUMNS)

  RowKey Key() const override { return BuffId; }
};

// Table "effect_buff", key id: the server-side values of an effect buff.
#define VARNHOLD_EFFECT_BUFF_DATA_COLUMNS(X) \
  X(int, id)                                 \
  X(int, category)                           \
  X(int, type)                               \
  X(int, value_type)                         \
  X(int, op)                                 \
  X(int, target)                             \
  X(std::string, paraType1)                  \
  X(int, para1)                              \
  X(std::string, paraType2)                  \
  X(int, para2)                              \
  X(std::string, paraType3)                  \
  X(int, para3)
// The parameters form three numbered pairs, a string paraType and an int para, so a further pair
// takes two columns. The para members cannot hold a fraction.
class EffectBuffData : public ClientDataExt {
 public:
  // value_type is also a column of EffectBuffClientData. The two are filled from separate tables
  // and nothing in either class compares them.
  VARNHOLD_ROW_COLUMNS(VARNHOLD_EFFECT_BUFF_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "effect_buff_client", key id (the id of the effect buff row it shows).
#define VARNHOLD_EFFECT_BUFF_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                        \
  X(int, value_type)                                \
  X(std::string, icon)                              \
  X(std::string, name) /* text key */               \
  X(std::string, special_name)                      \
  X(int, type_client)
// Linked to EffectBuffData by equal ids alone: the display of effect buff 7 is the row with id 7
// here. No member refers to the other row, so a user looks up both tables. A table that fails to
// load is left out while the others load, so one half can be present without the other.
class EffectBuffClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_EFFECT_BUFF_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
