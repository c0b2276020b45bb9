// The per-frame sums of the status effects on one battle unit; index 0 of a pair is the magic
// kind, 1 the physical kind. The buffs add their effects every frame before the units run, and
// the unit resets the sums after its frame; only the shield lasts across frames.
#pragma once

struct BufferStateValue {
  float m_addAttack_Percent_0 = 0, m_addAttack_Percent_1 = 0;
  float m_addAttack_Value_0 = 0, m_addAttack_Value_1 = 0;
  float m_addDefend_Precent_0 = 1, m_addDefend_Precent_1 = 1;  // factors on damage taken
  float m_addDefend_Value_0 = 0, m_addDefend_Value_1 = 0;
  float m_addHPUP_Percent = 0;
  float m_addHurt_Percent_0 = 0, m_addHurt_Percent_1 = 0, m_addHurt_Value_0 = 0, m_addHurt_Value_1 = 0;
  float m_attackCrit_Percent_0 = 0, m_attackCrit_Percent_1 = 0;
  bool m_cantBeControl = false;
  bool m_cantDie = false;
  bool m_chaofengAction = false;  // taunted
  float m_fantanHurt_Percent1_0 = 0, m_fantanHurt_Percent1_1 = 0;
  float m_fantanHurt_Percent2_0 = 0, m_fantanHurt_Percent2_1 = 0;
  bool m_frozenAction = false;
  float m_hudunValue = 0;       // shield points
  bool m_hunluanState = false;  // confused
  bool m_stopSkill = false;
  bool m_swimAction = false;  // stunned
  float m_xixue_Percent_0 = 0, m_xixue_Percent_1 = 0, m_xixue_Value_0 = 0, m_xixue_Value_1 = 0;

  // Every sum back to its constructed value except the shield, which keeps its points.
  void InitBufferStateValue() {
    const float shield = m_hudunValue;
    *this = BufferStateValue{};
    m_hudunValue = shield;
  }
};
