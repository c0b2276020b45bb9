// The engine's random source: one generator per engine, seeded with a fixed value, so a run is
// repeatable and a test pins what it draws with InitState.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the current engine's generator from a seed.
  static void InitState(std::uint32_t seed);
  // A whole number from min up to but not including max; min when max is not above min.
  static int Range(int min, int max);
  // A number from min to max, both included (min when max is below it).
  static float Range(float min, float max);
  // A number from 0 to 1, both included.
  static float value();
};

}  // namespace engine
