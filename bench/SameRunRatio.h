// Timing a project path and its plain reference in the same iterations, so that a loaded
// machine slows both alike: each benchmark adds the two times up and prints their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Prints the project's and the reference's mean time per iteration and their ratio
// (project / reference, lower is better).
inline void SetRatio(benchmark::State& state, double projectSeconds, double referenceSeconds) {
  const double n = static_cast<double>(state.iterations());
  state.counters["project_us"] = 1e6 * projectSeconds / n;
  state.counters["reference_us"] = 1e6 * referenceSeconds / n;
  state.counters["ratio"] = projectSeconds / referenceSeconds;
}

}  // namespace bench
