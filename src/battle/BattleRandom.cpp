/*
 * Turns the stage seed, a frame-derived key and a roll kind into a draw. The seed, the frame count
 * and an optional replacement source share one state per client context; StartStage has to set the
 * seed before rolls can repeat. Draw advances nothing, so the same inputs give the same result.
 */
#include "battle/BattleRandom.h"

#include "core/ClientContext.h"

namespace {
struct RandomState {
  std::uint32_t seed = 0;
  int frame = 0;
  BattleRandom::Source source;
};

RandomState& S() {
  return ClientState<RandomState>();
}

// A well-mixed 64-bit value of its input (the split-mix finaliser).
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

void BattleRandom::StartStage(std::uint32_t seed) {
  S().seed = seed;
  S().frame = 0;
}

void BattleRandom::NextFrame() {
  ++S().frame;
}

void BattleRandom::ResetFrames() {
  S().frame = 0;
}

int BattleRandom::FrameNumber() {
  return S().frame;
}

std::uint32_t BattleRandom::Seed() {
  return S().seed;
}

int BattleRandom::Draw(BattleRoll kind, int frameKey) {
  if (S().source) return S().source(kind, frameKey);
  // The kind takes the two lowest bits and the frame key the bits above: key 5 with Crit gives 5 *
  // 4 + 1 = 21 below the seed. A kind above 3 would run into the key.
  const std::uint64_t key = (static_cast<std::uint64_t>(S().seed) << 32) |
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(frameKey)) << 2) |
                            static_cast<std::uint64_t>(kind);
  return static_cast<int>(Mix(key) % kDrawCount);
}

void BattleRandom::SetSource(Source source) {
  S().source = std::move(source);
}
