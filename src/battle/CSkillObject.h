// The skill object of a shot: launched at its target, it applies the skill's damage to its target
// or to every unit of the skill's damage area on arrival (and at each tick of a standing area),
// then shows the impact effect. Its pool is stepped once per frame after the units.
#pragma once

#include <vector>

#include "battle/CStaticGObject.h"
#include "core/SList.h"

class CSkillObject : public CStaticGObject {
 public:
  void Init(glm::vec3 startPosition, int campID, int playerID, std::shared_ptr<SkillData> skill) override;
  void OnDestory() override;
  void OnUpdate() override;
  void StartTraceSkill(CAIBasePlayer* owner, CAIBasePlayer* target, glm::vec3 targetPos, TraceMove trace);
  void SetFollowTargetPlayer(CAIBasePlayer* unit) { m_followPlayer = unit; }
  // Arrival: the damage, then the impact effect.
  void MoveFinishedFunc();
  // A damage tick.
  void UpdateFinishedFunc() { SetDamage(); }
  void SetDamage();

 private:
  void HitUnit(CAIBasePlayer& unit);
  std::vector<CAIBasePlayer*> m_hitUnits;  // the area's units of one hit, kept for its capacity
};

class CSkilldObjectManage {
 public:
  CSkilldObjectManage() = delete;

  static SSList::SList<CSkillObject>& m_skillObjListPool();
  static CSkillObject* AddNewSkillObject();
  // Newest first: an ended object is destroyed and returned, the others step; nothing while the
  // battle's time stands still.
  static void OnUpdate();
  static void ClearAllSkillObject();
  static void InitSkillObjectManage();
};
