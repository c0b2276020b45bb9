// One side of the battle room: its units and the bullets its units have in flight.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "battle/CopyData.h"
#include "battle/room/BattleUnit.h"
#include "battle/room/Bullet.h"
#include "battle/room/BulletPoints.h"
#include "net/proto/common.pb.h"

class BattleRoom;

class BattleTeam {
 public:
  BattleTeam() = default;
  virtual ~BattleTeam() = default;
  BattleTeam(const BattleTeam&) = delete;
  BattleTeam& operator=(const BattleTeam&) = delete;

  // Each unit from the last to the first: its buffs, then its step; then each bullet from the
  // last to the first.
  void update(float dt);
  BattleTeam* getOppositeTeam() const;
  // Takes the unit out of the team; it stays alive with the room, as others may still name it.
  void removeUnit(BattleUnit* unit);
  // The team takes the bullet and becomes its team.
  void addBullet(std::unique_ptr<Bullet> bullet);
  void removeBullet(Bullet* bullet);
  const std::vector<std::unique_ptr<BattleUnit>>& getUnits() const { return units; }
  const std::vector<std::unique_ptr<Bullet>>& getBullets() const { return bullets; }
  // The scene objects of the team's arrived bullets, for its next ones.
  BulletPoints& bulletPoints() { return m_bulletPoints; }
  BattleRoom* getRoom() const { return room; }
  void setRoom(BattleRoom* p_room) { room = p_room; }
  // The units' own buffs on their team (auras); once both sides exist.
  void initTeamBuff();
  // Adds a unit of this team.
  BattleUnit& addUnit(std::unique_ptr<BattleUnit> unit);

  BattleRoom* room = nullptr;
  std::vector<std::unique_ptr<BattleUnit>> units;
  std::vector<std::unique_ptr<Bullet>> bullets;

 private:
  std::vector<std::unique_ptr<BattleUnit>> m_removed;  // left the team; freed with it
  std::vector<std::unique_ptr<Bullet>> m_spent;        // arrived during this step; freed at the next
  BulletPoints m_bulletPoints;
};

// The heroes: one unit per hero, at its start position, in the given order.
class BattleHeroTeam : public BattleTeam {
 public:
  explicit BattleHeroTeam(const std::vector<std::pair<common::UserHero, glm::vec3>>& heroes);
};

// The monsters of a stage: one unit per monster row, at its start position, in the given order.
class BattleMonsterTeam : public BattleTeam {
 public:
  explicit BattleMonsterTeam(const std::vector<std::pair<CopyMonster, glm::vec3>>& monsters);
};
