// The timed queues' tick and the resource production over an hour of game time at 30 frames a
// second (108,000 frames): 50 running queues, each with a subscriber to its tick, and 5
// producing resources, stepped by the engine's frames as the frame loop steps them. The
// reference runs the same engine frames with a plain step that decrements 50 counters. Both are
// timed in the same iterations; ratio = project / reference (lower is better), with the time of
// one frame of each, noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "player/ProductBufferManage.h"
#include "player/QueueListManage.h"
#include "player/ResourceProduct.h"
#include "tests/support/TableRows.h"

namespace {

constexpr int kQueues = 50;
constexpr int kResources = 5;
constexpr int kFrames = 3600 * 30;
constexpr double kFrame = 1.0 / 30.0;

// The project's frame: the queue tick, then the production step.
class QueueFrame : public engine::Behaviour {
 public:
  bool on = false;

 protected:
  void Update() override {
    if (!on) return;
    QueueListManage::OnFrame();
    ProductBufferManage::Update();
  }
};

// The reference's frame: 50 counters counted down by the frame time.
class PlainFrame : public engine::Behaviour {
 public:
  bool on = false;
  std::array<float, kQueues> left{};

 protected:
  void Update() override {
    if (!on) return;
    const float dt = engine::Time::deltaTime();
    for (float& value : left) value -= dt;
  }
};

void SetUpQueuesAndProduction(std::vector<engine::Subscription>& ticks, int& tickCount) {
  const auto now = static_cast<int>(GlobalData::GetServerTimeSecond());
  for (int qid = 1; qid <= kQueues; ++qid) {
    response::UserQueue queue;
    queue.set_qid(qid);
    queue.set_type(1 + qid % 16);
    queue.set_starttime(now);
    queue.set_finishtime(now + 100000);
    queue.set_endtime(now + 100000);
    QueueListManage::UpdateAddQueue(queue);
    ticks.push_back(QueueListManage::SearchQueueByID(qid)->onTick.Add([&tickCount] { ++tickCount; }));
  }
  std::vector<std::shared_ptr<EffectBuffData>> rows;
  for (int r = 0; r < kResources; ++r) {
    rows.push_back(testsupport::EffectBuff(1 + r, 15, 1, "Resource", r));
    rows.push_back(testsupport::EffectBuff(11 + r, 16, 1, "Resource", r));
  }
  testsupport::SetEffectBuffs(rows);
  for (int r = 0; r < kResources; ++r) {
    testsupport::GiveBuff(1 + r, 36000);
    testsupport::GiveBuff(11 + r, 1000000000);
  }
  GlobalData::Resource() = std::make_shared<common::UserResource>();
  ProductBufferManage::resourceProduct().StartResBuffCal();
}

void BM_QueuesAndProductionForAnHour(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  auto holder = engine::GameObject::Create("Frames");
  auto project = holder->AddComponent<QueueFrame>();
  auto plain = holder->AddComponent<PlainFrame>();
  eng.Advance(kFrame);  // Awake
  std::vector<engine::Subscription> ticks;
  int tickCount = 0;
  SetUpQueuesAndProduction(ticks, tickCount);
  double projectSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    project->on = true;
    auto start = bench::Clock::now();
    for (int i = 0; i < kFrames; ++i) eng.Advance(kFrame);
    projectSeconds += bench::SecondsSince(start);
    project->on = false;
    plain->on = true;
    start = bench::Clock::now();
    for (int i = 0; i < kFrames; ++i) eng.Advance(kFrame);
    plainSeconds += bench::SecondsSince(start);
    plain->on = false;
    benchmark::DoNotOptimize(plain->left);
  }
  if (tickCount == 0) state.SkipWithError("the queues never ticked");
  benchmark::DoNotOptimize(GlobalData::Resource()->food());
  bench::SetRatio(state, projectSeconds, plainSeconds);
  const double frames = static_cast<double>(state.iterations()) * kFrames;
  state.counters["project_ns_per_frame"] = 1e9 * projectSeconds / frames;
  state.counters["reference_ns_per_frame"] = 1e9 * plainSeconds / frames;
}
BENCHMARK(BM_QueuesAndProductionForAnHour)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
