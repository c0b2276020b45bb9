#include "platform/engine/Random.h"

#include <cmath>
#include <random>

#include "platform/engine/Engine.h"

namespace engine {

std::mt19937& Engine::RandomSource() {
  return m_random;
}

void Random::InitState(std::uint32_t seed) {
  Engine::Current().RandomSource().seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Engine::Current().RandomSource());
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  return std::uniform_real_distribution<float>(
      min, std::nextafter(max, max + 1.0f))(Engine::Current().RandomSource());
}

float Random::value() {
  return Range(0.0f, 1.0f);
}

}  // namespace engine
