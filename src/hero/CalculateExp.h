// The animation of a hero's experience bar, level by level: it fills the bar to the end of each
// level gained (reporting the full bar, then the empty one of the next level) and then fills the
// last level from empty to the experience reached, in steps 0.1 s apart. It runs as a task on
// the game's driver object; Stop (also its destruction) ends it, so no step outlives its owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CalculateExp {
 public:
  using ChangeBar = std::function<void(int level, float fill)>;

  // expLevelList: the cumulative experience per level row (UserHeroManager::lstExpLevel).
  explicit CalculateExp(std::vector<int64_t> expLevelList);
  ~CalculateExp();
  CalculateExp(const CalculateExp&) = delete;
  CalculateExp& operator=(const CalculateExp&) = delete;

  // Animates the bar of a hero at lev holding currentExp inside it by addExp, capped at the
  // hero level cap; nothing is animated without the game's driver object.
  void StartCalculateEx(int lev, int64_t currentExp, int64_t addExp, ChangeBar CallBack);
  // Ends the animation; no further step is reported.
  void Stop();
  // Whether steps are still to come.
  bool IsRunning() const;

  // For a cumulative experience: the index of the last entry not above it and the fraction of
  // the way to the next (1 at the last entry; index 1 and 0 below the first entry).
  int Level(float exp, float& value) const;

  std::vector<int64_t> m_expLevelList;
  int64_t currentExp = 0;  // held at the start, then held inside the target level
  int64_t addExp = 0;
  int _lev = 0;              // the level the bar shows
  float _percent = 0.0f;     // the fill at the start
  int _tarLev = 0;           // the level at the end
  float _tarPercent = 0.0f;  // the fill at the end
  static constexpr float _delay = 0.1f;

  struct Run;  // the stepping's state, shared with its task

 private:
  std::shared_ptr<Run> m_run;
};
