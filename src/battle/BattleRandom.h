// The random rolls of the hero battle. A roll draws from the stage's seed and a number the roll
// derives from the battle's frame count, so two rolls of one kind in one frame agree and a fight
// on the virtual clock with one seed repeats exactly; the engine's shared generator is left
// alone. Tests put a source of chosen draws in its place.
#pragma once

#include <cstdint>
#include <functional>

// The kinds of roll: rolls of different kinds draw independently.
enum class BattleRoll : int { Dodge = 0, Crit = 1, CityFigure = 2 };  // CityFigure: the city battle's figures

class BattleRandom {
 public:
  BattleRandom() = delete;

  static constexpr int kDrawCount = 10000;  // a draw is 0 to 9999
  // A draw for a roll kind and its frame-derived number.
  using Source = std::function<int(BattleRoll kind, int frameKey)>;

  // A new stage: its seed, and the frame count starts again at 0.
  static void StartStage(std::uint32_t seed);
  // One more frame of the battle (the unit registry counts its frames).
  static void NextFrame();
  static void ResetFrames();
  static int FrameNumber();
  static std::uint32_t Seed();
  static int Draw(BattleRoll kind, int frameKey);
  // Replaces the seeded draws (tests); an empty source restores them.
  static void SetSource(Source source);
};
