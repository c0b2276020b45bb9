// The scene component of the hero battle scene "Battle": drives one stage from its first sector
// to its result. It places the heroes at the formation points, spawns each sector's monsters
// from the stage layout, calls in hidden groups when triggered, steps the battle's managers each
// frame, judges the outcome when a camp is wiped out, waits for the player's drag after a won
// sector, moves the team on behind the curtain and opens the result window 2 s after the end.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/CopyData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class CAIBasePlayer;
class SkillData;

class CBattleScene : public engine::Behaviour {
 public:
  static constexpr int kFirstMonsterPlace = 5;  // places 0 to 4 are the heroes'
  static constexpr float kResultDelay = 2.0f;   // seconds from the decisive death to the result

  // The current scene component, or null.
  static engine::Ref<CBattleScene>& Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Decides the next step; also the battle-finish hook's handler, raised when a death empties a
  // camp.
  void JudgeBattleResult();
  // Sets up the next sector (the first one when the stage starts).
  void InitBattleScene();
  // Starts the move to the next sector (the player's drag, the HUD's "next" button).
  void GotoNextSector();
  // Sets up the next sector behind the curtain.
  void NextSectorBattle();
  // Advances the sector and restarts the stage HUD's timer.
  void UpdateSectorDataToNext();
  // Calls in hidden group showID for a camp, once per sector; group 0 is never hidden, so its
  // trigger does nothing.
  void TriggerMonsters(int showID, int campID);
  // Clears the battle; with p_restart the first sector is set up again.
  void RestartBattle(bool p_restart);
  void SceneDestory() {}

  // The stage layout, taken from the stage progress record on first read and kept.
  const std::shared_ptr<CopyMap>& MapData();

  // ---- set in the scene ----
  engine::Ref<engine::Transform> TsSpawnHero;
  std::vector<engine::Ref<engine::Transform>> m_tempZhenxing1;
  std::string spawnHeroPath;                // child path of TsSpawnHero
  std::vector<std::string> formationPaths;  // child paths of the formation points

  glm::vec3 m_cameraOffset{0.0f};
  glm::quat m_quaternion{1.0f, 0.0f, 0.0f, 0.0f};
  std::shared_ptr<CopyMap> _mapData;
  bool m_canMoveToNextSector = false;
  glm::vec3 m_orignPosition{0.0f};
  float m_winGameTime = 0;
  // Hidden groups called in during this sector: camp + group x 100 -> group.
  std::map<int, int> CreatedMonsterHideID;
  // The team's aura skills: hero unit -> its aura skill.
  std::map<CAIBasePlayer*, std::shared_ptr<SkillData>> dicBufferOwner;

 private:
  // The current sector of the layout; throws engine::IndexOutOfRangeException for a sector id
  // beyond the layout and engine::NullReferenceException for an empty slot.
  SectorInfo& CurrentSector();
  void PlaceSpawnAndCamera();
  void SpawnSectorMonsters();
  void SpawnMonster(const CopyMonster& row, int place, int camp, bool registerCamp);
  void OnUnitStateChange(CAIBasePlayer& unit, int event);
  void FindSceneParts();
  std::vector<engine::Transform*> FormationPoints() const;
};
