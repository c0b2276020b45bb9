// The game-side handlers of the battle engine's hooks, and their binding: RegisterBaseAiCorps
// runs once at the data start-up, before any battle scene can open.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "battle/BattleEnums.h"
#include "platform/engine/Transform.h"

class CAIHeroPlayer;

class RegisterRPG {
 public:
  RegisterRPG() = delete;

  // Assigns every hook of GlobalRPG, replacing what it held; a second call binds the same
  // handlers again, each once.
  static void RegisterBaseAiCorps();

  // The handlers.
  static void TriggerBattleShake(int typeValue);
  static void TriggerDieAudio(glm::vec3 position, const std::string& audioName);
  static void TriggerSelectSkillAudio(glm::vec3 position, const std::string& audioName);
  static void TriggerAttackAudio(glm::vec3 position, const std::string& audioName);
  static void TriggerBeAttackAudio(glm::vec3 position, const std::string& audioName);
  static void TriggerRPGAnimAudio(glm::vec3 position, const std::string& audioName);
  static void TriggerMonsters(int showID, int campID);
  static void CityBattleFinish(CORP_ATTACETYPE p_type, const std::array<int, 2>& deadSoldierNum);
  static void StartSpecialSkillState(engine::Transform* transform, int attackRangeType, float damageRange1);
  static void UpdateSpecialSkillState(engine::Transform* transform, glm::vec3 targetpos,
                                      glm::vec3 selectedPos, int attackRangeType, float hitMaxDistance);
  static void EndSpecialSkillState();
  static std::string ConstantConfigParam(const std::string& key);
  static void RPGHurtMessage(SKILL_HURT_TYPE p_valueType, float p_hurt, glm::vec3 position, int p_camp);
  static void RPGBattleFinish();
  static void AverageHeroCenterCallBack(glm::vec3 position);
  // The skill bar's and the health bars' registration of a hero (the hooks setBattleSkill and
  // initBattleBlood).
  static void RegisterBattleSkill(CAIHeroPlayer& player);
  static void InitNewBloodBar(CAIHeroPlayer& player);

  // The text of a fight number: the hurt cut toward zero to a whole number, kept within 32 bits
  // (a hurt beyond them shows the nearest bound; a hurt that is not a number shows 0).
  static std::string HurtText(float p_hurt);
};
