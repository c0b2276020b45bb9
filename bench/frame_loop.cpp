// Cost of one frame of the loop per active component, with 10,000 components that have only
// an Update.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

class Counter : public engine::Behaviour {
 public:
  int count = 0;

 protected:
  void Update() override { ++count; }
};

void BM_FrameLoopUpdateOnly(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  engine::Engine eng;
  engine::Time::SetFixedDeltaTime(1000.0f);  // no fixed steps: Update only
  for (int i = 0; i < components; ++i) engine::GameObject::Create("c")->AddComponent<Counter>();
  eng.Advance(0.001);  // Start of every component
  for (auto _ : state) eng.Advance(1.0 / 30.0);
  state.counters["per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * components,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoopUpdateOnly)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
