// The runners of the opening's shooting stage: their way points and height bands (PathStart),
// one runner running and climbing towards the helicopter (PathDir), a crowd spawner
// (PathManager), and the record the kingdom map keeps per drawn march (PathGuid).
#pragma once

#include <map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

namespace engine {
class Animator;
}

class PathDir;

class PathStart : public engine::Behaviour {
 public:
  static constexpr int kBands = 5;
  using Band = std::map<int, engine::Ref<PathDir>>;  // runner id -> runner, in id order

  PathStart() = default;
  PathStart(const PathStart& other) : engine::Behaviour(other) {}

  struct Points {
    engine::Ref<engine::Transform> Obj0_1, Obj0_2, endObj, Obj4_1, Obj4_2, Obj4_3, Obj4_4, Obj0_5, Obj0_6,
        startObj;
  };
  static Points& WayPoints();
  // group1 .. group5: index 0 .. 4.
  static Band& Group(int index);
  static void ClearBands();

  int count = 0;  // the number of child objects

 protected:
  void Start() override;

 private:
  engine::Task SwitchOnRunners();
};

class PathDir : public engine::Behaviour {
 public:
  static constexpr float kReachDistance = 3.0f;

  PathDir() = default;
  PathDir(const PathDir& other)
      : engine::Behaviour(other),
        step(other.step),
        speed(other.speed),
        speedRun(other.speedRun),
        speedClimb1(other.speedClimb1),
        speedClimb2(other.speedClimb2),
        middleIndex(other.middleIndex) {}

  // Back to the start of the run: step 0, run speed, out of every band.
  void Reset();
  // The band (0 to 4) of a height on the final climb; -1 for none.
  static int BandOfHeight(float y);

  int id = 0;
  engine::Ref<engine::Animator> ani;
  int step = 0;
  float speed = 5.0f;
  float speedRun = 5.0f, speedClimb1 = 3.0f, speedClimb2 = 2.0f;
  glm::vec3 target{0.0f};
  glm::vec3 dirNormalized{0.0f};
  glm::vec3 orig{0.0f};
  glm::vec3 origtarget{0.0f};
  engine::Ref<engine::Transform> middleTarget, finalTarget;
  int middleIndex = 0;
  int firstIndex = 0;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Begin();
  void HeadFor(const glm::vec3& point);  // target, direction and facing
  void Pitch(float degrees);
  void JoinBand(int band);
  void LeaveBands(int upTo);  // leaves group1 .. group(upTo)
  void SetFinalTarget();
  bool m_begun = false;
};

class PathManager : public engine::Behaviour {
 public:
  static constexpr int kCrowd = 500;

  PathManager() = default;
  PathManager(const PathManager& other) : engine::Behaviour(other) {}

  engine::Ref<engine::GameObject> zombie1, zombie2, zombie3;  // "Zombie1" .. "Zombie3"
  engine::Ref<engine::Transform> root;                        // "root"
  std::vector<engine::Ref<engine::GameObject>> characters;    // left empty

 protected:
  void Start() override;

 private:
  engine::Task Spawn();
};

// One march drawn on the kingdom map: its figure and its path arrow.
struct PathGuid {
  long Id = 0;
  engine::Ref<engine::GameObject> ObjHero;
  engine::Ref<engine::GameObject> ObjArrow;
};
