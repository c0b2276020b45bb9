// The unit registry of the hero battle: hands out pooled units, keeps every unit of the battle,
// counts each camp's living units and the camp wiped out, holds the battle's calm and
// scene-change timers, runs the units each frame, keeps the skills that fire on a death, and
// answers every target search. Camps: 0 the player's heroes, 1 the monsters; ground distances
// are on x and z between root transforms, compared squared.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "battle/CAIHeroPlayer.h"
#include "core/SList.h"

// A skill that fires when a unit dies.
struct DieConditionSkill {
  CAIBasePlayer* m_conditionPlayer = nullptr;  // the unit that owns the skill
  int m_skillIndex = -1;                       // its skill slot
  SKILL_CAUSE_CONDITION m_causeFromType = SKILL_CAUSE_CONDITION_AnyoneDie;
};

class CAIFcatoryManage {
 public:
  CAIFcatoryManage() = delete;

  static constexpr float kNothingFound = 3.4028235e38f;  // the largest float

  // ---- the registry's state ----
  static std::vector<CAIBasePlayer*>& m_allAIPlayers();
  static SSList::SList<CAIHeroPlayer>& m_heroPlayerPool();
  static std::vector<CAIBasePlayer*>& m_searchResultPlayers();
  static std::vector<DieConditionSkill>& m_dieConditionSkills();
  static CAIBasePlayer*& m_lastDiePlayer();
  static std::array<int, 2>& m_campPlayerCount();
  static int& m_selfCampID();
  static int& m_winCampID();
  static bool& m_stopState();
  static float& m_stopTime();
  static float& m_waitSceneChange();
  static bool& m_autoHeroSkillState();

  // ---- units ----
  // A pooled unit added to the battle's list, for heroes and monsters alike (the kind given to
  // its InitAIPlayer makes a monster); null for any other kind.
  static CAIBasePlayer* GetNewAIPlayer(CAIType p_aiType);
  static void RegisterFriends(int p_campID);
  // Counts a death off its camp while no camp is wiped out; returns the wiped-out camp or -1.
  static int RemoveFriends(int p_campID);
  static bool WinTheBattle();
  static void SetCampPlayerState(int p_campID, CAIState p_aiState);
  static void RemoveAllCampPlayers(int p_campID);
  static void ResetAllCampPlayers(int p_campID, const std::vector<engine::Transform*>& p_trans);
  // Ends the battle: every unit destroyed and back in the pool, every list and counter cleared.
  // A unit that fails to be destroyed is logged and the clearing goes on.
  static void ClearFcatoryManage();
  // Ends a special-skill cut-in: real-time mode off, the battle's time stop off, time scale 1.
  static void EndTimeStop();
  static void SetAutoSkill(bool p_autoSkill);
  static void ClearHeroSkillSelectedState();
  static void SetBrightTexture(CAIBasePlayer* p_exceptPlayer);
  static void RevertBrightTexture();

  // ---- skills that fire on a death ----
  static void RegisterDieConditionSkill(CAIBasePlayer* p_conditionPlayer, int p_skillIndex,
                                        SKILL_CAUSE_CONDITION p_causeFromType);
  static void ClearRegisterConditionSkill();
  static void GetDieConditionSkill(CAIBasePlayer* p_diePlayer);

  // ---- searches; all find nothing while a scene change runs ----
  // Whether a unit of camp 2 is a candidate for a searcher of camp 1.
  static bool InSameCamp(int baseCamp1, int baseCamp2, bool p_friend, bool p_hunluan) {
    return (p_friend == p_hunluan) != (baseCamp1 == baseCamp2);
  }
  static float PowerDistanceOfTwoPlayer(const CAIBasePlayer& p_player1, const CAIBasePlayer& p_player2);
  static float PowerDistanceOfTwoPlayer(const CAIBasePlayer& p_player, glm::vec3 p_position);
  static float SearchNearestEnemy(const CAIBasePlayer& p_player, CAIBasePlayer*& p_selectedPlayer,
                                  bool p_friend, bool p_hunluan);
  static float SearchNearestPosEnemy(glm::vec3 p_findPos, int p_camp, const CAIBasePlayer& p_thisPlayer,
                                     CAIBasePlayer*& p_selectedPlayer, float p_maxDistance, bool p_friend,
                                     bool p_hunluan);
  // The area searches put their result into m_searchResultPlayers.
  static void SearchPostionAroundEnemys(int p_baseCamp, glm::vec3 p_position, float p_distance, bool p_friend,
                                        bool p_hunluan);
  static void SearchPostionSectorEnemys(int p_baseCamp, glm::vec3 p_position, glm::vec3 p_armPosition,
                                        float p_distance, float p_maxAngle, bool p_friend, bool p_hunluan);
  static void SearchPositionRectEnemys(int p_baseCamp, glm::vec3 p_position, glm::vec3 p_armPosition,
                                       float p_distance, float p_maxWidth, bool p_friend, bool p_hunluan);

  // The registry's frame: the battle's frame count, timers, every unit's frame, the heroes'
  // centre to its hook.
  static void OnFrame();
};
