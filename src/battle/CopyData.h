// The hero-campaign stage records: a stage's layout (three sectors of monsters), the progress of
// the stage being played and the hero team that plays it.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/common.pb.h"

// The phase of the stage.
enum class CopyState : int32_t {
  None = 0,
  Fighting = 1,
  WaitMove = 2,    // the sector is won; the stage waits for the player to move on
  MoveToNext = 3,  // the move to the next sector runs
  Pausing = 4,     // declared; never set
};

// One monster row of a stage layout file.
struct CopyMonster {
  int Id = 0;      // monster id
  int HideID = 0;  // 0: present at the sector's start; n: spawned when hidden group n is triggered
  float SpawnPosX = 0;
  float SpawnPosY = 0;
  float SpawnPosZ = 0;
  float Angle = 0;     // facing; stored, not used by the battle
  std::string ShowID;  // triggers: "percent|group" pairs separated by ","
};

// One sector of a stage: where the heroes start and the monsters in file order.
struct SectorInfo {
  int Id = 0;  // sector index 0 to 2
  float HeroPosX = 0;
  float HeroPosY = 0;
  float HeroPosZ = 0;
  std::vector<CopyMonster> lstMonsters;  // the rows in file order

  // The monsters as they stood when first asked for: rows added after the first read are not
  // seen (the battle reads a sector once it is loaded).
  const std::vector<CopyMonster>& Monster();
  // Where the heroes' spawn anchor stands in this sector.
  glm::vec3 HeroSpawnPos() const { return {HeroPosX, HeroPosY, HeroPosZ}; }

 private:
  std::optional<std::vector<CopyMonster>> _monster;  // the kept array
};

// A stage's layout: three sector slots, empty until a layout is read into them.
struct CopyMap {
  std::array<std::shared_ptr<SectorInfo>, 3> Sectors;
};

// The progress of the stage being played.
struct CopyData {
  int CopyId = 0;    // the level id of the stage
  int SectorId = 0;  // index of the current sector; -1 before the first
  CopyState StateCopy = CopyState::None;
  std::shared_ptr<CopyMap> MapData = std::make_shared<CopyMap>();
  std::vector<int> DropItems;  // item ids dropped during the stage

  // SectorId -1, StateCopy None, a new empty layout, no drops; CopyId stays.
  void Reset();
  // The distinct monster ids of the three sectors, hidden ones included, in order of first
  // appearance, joined by "|"; empty when there are none.
  std::string GetAllEnemyId() const;
};

class CAIBasePlayer;  // a battle unit of the hero campaign

// The heroes sent into the stage (at most five), in team order.
struct CopyTeamData {
  static constexpr size_t kTeamSize = 5;

  CopyTeamData() {
    LstHeros.reserve(kTeamSize);
    LstHeroId.reserve(kTeamSize);
    LstUserHero.reserve(kTeamSize);
  }

  // The team's battle units, filled by the battle scene; units are pooled objects of the unit
  // registry, which lives for the whole run.
  std::vector<CAIBasePlayer*> LstHeros;
  std::vector<int> LstHeroId;                 // hero ids
  std::vector<common::UserHero> LstUserHero;  // the heroes as they were, in the order of LstHeroId
};
