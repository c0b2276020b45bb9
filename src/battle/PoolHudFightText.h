// The pools of floating fight numbers: the stack the battle takes its labels from (last given
// back, first reused), and a second list-based pool of the same label. Labels live under the HUD
// text panel for the life of the interface; a label whose object is gone is never handed out.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "battle/HudFightText.h"
#include "core/SList.h"

class PoolHudFightText {
 public:
  // Shows one fight number over a world point (the interface manager's AddFightText): a label
  // from the pool under the HUD text panel, at the point as the main camera sees it, styled by
  // the hurt type and the hit unit's camp. Nothing without the interface.
  static void AddFightText(glm::vec3 position, const std::string& content, SKILL_HURT_TYPE hurtType,
                           int camp);

  static PoolHudFightText& Instance();
  static void Init();

  // A label ready for a number, made from its template under the HUD text panel when the stack
  // holds none that still exists; absent when the template cannot be made.
  engine::Ref<HudFightText> Get();
  void Release(const engine::Ref<HudFightText>& label);

  std::vector<engine::Ref<HudFightText>> Pool;
  int made = 0;  // labels made from the template so far
};

// One element of the list pool: its label, made hidden under the HUD text panel.
struct HudFightTextObj {
  HudFightTextObj();
  engine::Ref<HudFightText> m_hudFightText;
};

class HudFightTextManage {
 public:
  HudFightTextManage() = delete;
  static SSList::SList<HudFightTextObj>& m_hudFightManagePool();
  static engine::Ref<HudFightText> GetNewHudFight();
  // Parks every finished label and frees its element.
  static void UpdateHudTextClear();
  // Parks every busy label and frees every element.
  static void ClearHudTextManage();
};
