// What the battle engine's handlers reach of the pieces of the battle that are built on top of
// it: the battle camera, the floating fight numbers, the skill and health bars, the hero battle
// scene and the city-battle result. Each piece fills its slots when it registers; a slot left
// empty stands for a piece that does not exist (no camera, no scene), and its handler does
// nothing. State of the client context.
#pragma once

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "battle/BattleEnums.h"
#include "core/ClientContext.h"
#include "platform/engine/Transform.h"

class CAIHeroPlayer;

struct BattleTargets {
  static BattleTargets& Current() { return ClientState<BattleTargets>(); }

  // The battle camera (CBattleCamera): shakes it (GlobalData::CameraShake with the type) when it
  // exists.
  std::function<void(int typeValue)> CameraShake;
  // The battle camera's ranges of special-skill aiming.
  std::function<void(engine::Transform*, int attackRangeType, float range, float scale)> ShowHeroSelectRangle;
  std::function<void(engine::Transform*, int attackRangeType)> ShowHeroAttackRangle;
  std::function<void(engine::Transform*, glm::vec3 targetpos, int attackRangeType, float hitMaxDistance)>
      UpdateHeroAttackRangle;
  std::function<void(engine::Transform*, glm::vec3 selectedPos)> UpdateHeroSelectRangle;
  std::function<void()> CloseHeroAttackRangle;
  std::function<void()> CloseHeroSeletRangle;
  // The battle camera follows the heroes' centre.
  std::function<void(glm::vec3 position, float time)> SetCameraLookAtArmPosition;
  // A floating fight number (UIManager::AddFightText).
  std::function<void(glm::vec3 position, const std::string& text, SKILL_HURT_TYPE type, int camp)>
      AddFightText;
  // The skill bar takes a hero of the player's camp (BattleSkillHelp::RegisterBattleSkill).
  std::function<void(CAIHeroPlayer&)> RegisterBattleSkill;
  // A health bar for a hero whose model has loaded (BloodBarManage::InitNewBloodBar).
  std::function<void(CAIHeroPlayer&)> InitNewBloodBar;
  // The skill bar's item at a hero's place stops its prompt (ViewHeroSkillItem::StopSkillPrompt).
  std::function<void(int aiPosId)> StopSkillPrompt;
  // The hero battle scene (CBattleScene): a hidden monster group comes in; a camp is wiped out.
  std::function<void(int showID, int campID)> TriggerMonsters;
  std::function<void()> JudgeBattleResult;
  // The city-battle result window (UIManager::PopCityBattleResult).
  std::function<void(CORP_ATTACETYPE, const std::array<int, 2>& deadSoldierNum)> PopCityBattleResult;
};
