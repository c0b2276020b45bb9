// The battle engine's hub: every service the engine needs of the game (loading a model, sounds,
// fight numbers, the camera, configuration values, the end of a battle) goes through one of its
// hooks, which RegisterRPG binds at the data start-up. It also holds the engine-wide time stop of
// a special-skill cut-in and the engine's record of the local user.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "battle/BattleEnums.h"
#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

class CAIHeroPlayer;

// The battle engine's record of the local user; the player record keeps its id equal to the
// player's (UserInfo::SetUserID).
struct RPGUserInfo {
  int64_t userID = 0;
};

// Hook types, each named after its hook's delegate.
using RPGGameobjectCallBack = std::function<void(const engine::Ref<engine::GameObject>&)>;
using LoadResByTypeCallBack =
    std::function<void(int type, const std::string& name, const RPGGameobjectCallBack& p_callback)>;
using StartSpecialSkillState =
    std::function<void(engine::Transform* transform, int attackRangeType, float damageRange1)>;
using UpdateSpecialSkillState =
    std::function<void(engine::Transform* transform, glm::vec3 targetpos, glm::vec3 selectedPos,
                       int attackRangeType, float hitMaxDistance)>;
using EndSpecialSkillState = std::function<void()>;
using AverageHeroCenterCallBack = std::function<void(glm::vec3 position)>;
using RPGBattleFinish = std::function<void()>;
using RPGHurtMessage =
    std::function<void(SKILL_HURT_TYPE p_valueType, float p_hurt, glm::vec3 position, int p_camp)>;
using RPGConstantConfigParam = std::function<std::string(const std::string& key)>;
using CityBattleFinished =
    std::function<void(CORP_ATTACETYPE p_type, const std::array<int, 2>& deadSoldierNum)>;
using SetBattleSkill = std::function<void(CAIHeroPlayer& player)>;
using RPGTriggerMonsters = std::function<void(int showID, int campID)>;
using RPGAudioPlay = std::function<void(glm::vec3 position, const std::string& audioName)>;
using RPGShake = std::function<void(int typeValue)>;

class GlobalRPG {
 public:
  GlobalRPG() = delete;

  // Set while a unit plays an animation in real time (the special-skill cut-in): buffs, skill
  // objects and the city battle stand still, only the aiming unit acts and only real-time
  // effects run.
  static bool& m_allTimeStop() { return S().allTimeStop; }
  // Loads a model or effect template of a kind (0 soldier, 1 formation, 3 effect, 4 hero model)
  // and hands back an instance; any other kind loads nothing and never calls back.
  static LoadResByTypeCallBack& LoadResCallBack() { return S().loadRes; }
  static RPGUserInfo& m_userInfo() { return S().userInfo; }
  static StartSpecialSkillState& startSpecialSkillState() { return S().startSpecialSkillState; }
  static UpdateSpecialSkillState& updateSpecialSkillState() { return S().updateSpecialSkillState; }
  static EndSpecialSkillState& endSpecialSkillState() { return S().endSpecialSkillState; }
  static AverageHeroCenterCallBack& averageHeroCenterCallBack() { return S().averageHeroCenterCallBack; }
  static RPGBattleFinish& rpgBattleFinish() { return S().rpgBattleFinish; }
  static RPGHurtMessage& rpgHurtMessage() { return S().rpgHurtMessage; }
  // A constant of the static data by key (empty when not configured).
  static RPGConstantConfigParam& rpgConstantConfigParam() { return S().rpgConstantConfigParam; }
  static CityBattleFinished& cityBattleFinished() { return S().cityBattleFinished; }
  static SetBattleSkill& setBattleSkill() { return S().setBattleSkill; }
  static SetBattleSkill& initBattleBlood() { return S().initBattleBlood; }
  static RPGTriggerMonsters& rpgTriggerMonsters() { return S().rpgTriggerMonsters; }
  static RPGAudioPlay& selectSkillAudioPlay() { return S().selectSkillAudioPlay; }
  static RPGAudioPlay& rpgAudioPlay() { return S().rpgAudioPlay; }
  static RPGAudioPlay& attackAudioPlay() { return S().attackAudioPlay; }
  static RPGAudioPlay& beAttackedAudioPlay() { return S().beAttackedAudioPlay; }
  static RPGAudioPlay& diedAudioPlay() { return S().diedAudioPlay; }
  static RPGShake& rpgShake() { return S().rpgShake; }

 private:
  struct Hooks {
    bool allTimeStop = false;
    LoadResByTypeCallBack loadRes;
    RPGUserInfo userInfo;
    StartSpecialSkillState startSpecialSkillState;
    UpdateSpecialSkillState updateSpecialSkillState;
    EndSpecialSkillState endSpecialSkillState;
    AverageHeroCenterCallBack averageHeroCenterCallBack;
    RPGBattleFinish rpgBattleFinish;
    RPGHurtMessage rpgHurtMessage;
    RPGConstantConfigParam rpgConstantConfigParam;
    CityBattleFinished cityBattleFinished;
    SetBattleSkill setBattleSkill;
    SetBattleSkill initBattleBlood;
    RPGTriggerMonsters rpgTriggerMonsters;
    RPGAudioPlay selectSkillAudioPlay;
    RPGAudioPlay rpgAudioPlay;
    RPGAudioPlay attackAudioPlay;
    RPGAudioPlay beAttackedAudioPlay;
    RPGAudioPlay diedAudioPlay;
    RPGShake rpgShake;
  };
  static Hooks& S() { return ClientState<Hooks>(); }
};
