#include "platform/engine/Random.h"

#include <cmath>
#include <random>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

// The generator of the current engine, from its fixed default seed.
std::mt19937& Source() {
  return Engine::Current().State<std::mt19937>();
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  Source().seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Source());
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(Source());
}

float Random::value() {
  return Range(0.0f, 1.0f);
}

}  // namespace engine
