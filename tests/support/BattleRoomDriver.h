// Plays a battle room for the tests and benchmarks: builds one from a hero team and a layout
// sector, gives every unit its skills and the team buffs, and steps it: a hit lasts one step,
// runners walk to their target, a unit within reach of its target fires the highest-slot skill
// whose energy is full as a bullet of the skill's flight, and a unit without hit points dies.
#pragma once

#include <memory>
#include <vector>

#include "battle/CopyData.h"
#include "battle/room/BattleRoom.h"
#include "net/proto/common.pb.h"

namespace testsupport {

class BattleRoomDriver {
 public:
  static constexpr float kHeroSpacing = 1.5f;  // heroes stand in a row along z from the anchor

  // The heroes at the sector's hero anchor, the sector's monsters present at its start.
  BattleRoomDriver(const std::vector<common::UserHero>& heroes, SectorInfo& sector);
  // A room made elsewhere.
  explicit BattleRoomDriver(std::unique_ptr<BattleRoom> room);

  // One step of the battle's frame: the next frame of the seeded rolls, then the room.
  void Step(float dt);
  BattleRoom& Room() { return *m_room; }
  BattleUnit& Hero(std::size_t i) { return *m_room->teamA->getUnits().at(i); }
  BattleUnit& Monster(std::size_t i) { return *m_room->teamB->getUnits().at(i); }

  // The bullet of the skill's flight (a skill that waits or names no flight lands at once).
  static std::unique_ptr<Bullet> MakeBullet(BattleUnit& src, BattleUnit* target, BattleSkill& skill);

 private:
  void Start();
  void Act(BattleUnit& unit, float dt);

  std::unique_ptr<BattleRoom> m_room;
};

}  // namespace testsupport
