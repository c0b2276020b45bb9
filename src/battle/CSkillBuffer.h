// A timed effect that a skill hit put on a battle unit, and the pool of all live buffs of the hero
// battle, stepped once per frame before the units.
#pragma once

#include <memory>

#include "core/SList.h"

class CAIBasePlayer;
class SkillBuffData;

class CSkillBuffer {
 public:
  void InitSkillBuffer(std::shared_ptr<SkillBuffData> row, CAIBasePlayer* target, CAIBasePlayer* caster);
  // One frame: ages the buff and applies its effect to its unit, or ends it.
  void Update();
  // Detaches the buff from its unit.
  void OnRemove();

  CAIBasePlayer* m_baseObject = nullptr;  // the unit that carries it; null ends it
  std::shared_ptr<SkillBuffData> m_bufferInfo;
  float m_IntervalTime = 0;  // to the next periodic tick
  CAIBasePlayer* m_ownerPlayer = nullptr;
  bool m_remove = false;
  float m_totalTime = 0;  // life left
  int m_slotIndex = 0;    // the unit's buff slot

 private:
  void Tick();
};

class CSkillBufferManage {
 public:
  CSkillBufferManage() = delete;

  static SSList::SList<CSkillBuffer>& m_skillBuffPool();
  static CSkillBuffer* GetNewSkillBuffer(std::shared_ptr<SkillBuffData> row, CAIBasePlayer* target,
                                         CAIBasePlayer* caster);
  // Newest first: an ended buff is detached and returned, the others step; nothing while the
  // battle's time stands still.
  static void OnUpdate();
  // Every live buff detached from its unit, then all back to the pool at once.
  static void ClearAllBufferInfo();
  static void InitSkillBufferManage();
};
