// The player's buff store (ProductBufferManage) beside a plain hash map of the same (id, value)
// pairs, both timed in the same iterations; each benchmark prints ratio (store / plain, lower is
// better). The ratios are noted in docs/economy.md.
//
// Pushes: 1,000 pushes of 50 buffs each (decoded records) over 500 buff ids, the first round
// adding them and later rounds writing new values into the kept ones. Totals: 100,000 look-ups
// of the effective amount of a (kind, parameter name, parameter) key, the keys walked in turn;
// the plain map keeps, per key, the ids of its buffs with their value types and sums them the
// same way.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "net/proto/common.pb.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "tests/support/TableRows.h"

namespace {

constexpr int kIds = 500;
constexpr int kPushes = 1000;
constexpr int kPerPush = 50;
constexpr int kLookUps = 100000;

// A key of the totals: 10 kinds x 5 resources, each with 10 buffs (flat and hundredths).
struct Key {
  BufferType type;
  int param;
};

int KindOf(int id) {
  return 15 + (id / 50) % 10;
}
int ParamOf(int id) {
  return (id / 10) % 5;
}
int ValueTypeOf(int id) {
  return id % 2 == 0 ? 1 : 100;
}

std::vector<Key> Keys() {
  std::vector<Key> keys;
  for (int kind = 15; kind < 25; ++kind)
    for (int param = 0; param < 5; ++param) keys.push_back({static_cast<BufferType>(kind), param});
  return keys;
}

std::vector<common::BuffInfo> Records() {
  std::vector<common::BuffInfo> records;
  for (int i = 0; i < kPushes * kPerPush; ++i) {
    common::BuffInfo info;
    info.set_buffid(i % kIds);
    info.set_value(100 + i % 97);
    records.push_back(info);
  }
  return records;
}

void SetRows() {
  std::vector<std::shared_ptr<EffectBuffData>> rows;
  for (int id = 0; id < kIds; ++id)
    rows.push_back(testsupport::EffectBuff(id, KindOf(id), ValueTypeOf(id), "Resource", ParamOf(id)));
  testsupport::SetEffectBuffs(rows);
}

// The plain form: values by id, and per condition key the ids with their value types.
struct PlainStore {
  std::unordered_map<int, int64_t> values;
  std::unordered_map<std::string, std::vector<std::pair<int, int>>> byKey;

  static std::string KeyOf(int type, int param) {
    return std::to_string(type) + "Resource" + std::to_string(param);
  }
  void Update(const common::BuffInfo& info) {
    const auto [it, added] = values.insert_or_assign(info.buffid(), info.value());
    if (added)
      byKey[KeyOf(KindOf(info.buffid()), ParamOf(info.buffid()))].emplace_back(info.buffid(),
                                                                               ValueTypeOf(info.buffid()));
  }
  int64_t Total(int type, int param) const {
    const auto found = byKey.find(KeyOf(type, param));
    if (found == byKey.end()) return 0;
    float percent = 1.0f;
    int64_t flat = 0;
    for (const auto& [id, valueType] : found->second) {
      const int64_t value = values.at(id);
      if (valueType == 1) {
        flat += value;
      } else {
        percent += static_cast<float>(value) / static_cast<float>(valueType);
      }
    }
    return static_cast<int64_t>(std::nearbyint(percent * static_cast<float>(flat)));
  }
};

void BM_Pushes(benchmark::State& state) {
  const auto records = Records();
  double storeSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto context = std::make_unique<ClientContext>();
    SetRows();
    state.ResumeTiming();
    auto start = bench::Clock::now();
    for (const auto& record : records) ProductBufferManage::OnReceiveBuff(record);
    storeSeconds += bench::SecondsSince(start);
    start = bench::Clock::now();
    PlainStore plain;
    for (const auto& record : records) plain.Update(record);
    benchmark::DoNotOptimize(plain.values.size());
    plainSeconds += bench::SecondsSince(start);
    state.PauseTiming();
    context.reset();
    state.ResumeTiming();
  }
  bench::SetRatio(state, storeSeconds, plainSeconds);
}
BENCHMARK(BM_Pushes)->Unit(benchmark::kMillisecond);

void BM_Totals(benchmark::State& state) {
  ClientContext context;
  SetRows();
  PlainStore plain;
  for (const auto& record : Records()) {
    ProductBufferManage::UpdateProductBuffer(record);
    plain.Update(record);
  }
  const auto keys = Keys();
  double storeSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    int64_t sum = 0;
    auto start = bench::Clock::now();
    for (int i = 0; i < kLookUps; ++i) {
      const Key& key = keys[static_cast<std::size_t>(i) % keys.size()];
      float percent = 0;
      int64_t flat = 0;
      sum += ProductBufferManage::GetProductBufferByID(key.type, "Resource", key.param, percent, flat);
    }
    storeSeconds += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (int i = 0; i < kLookUps; ++i) {
      const Key& key = keys[static_cast<std::size_t>(i) % keys.size()];
      sum -= plain.Total(static_cast<int>(key.type), key.param);
    }
    plainSeconds += bench::SecondsSince(start);
    if (sum != 0) state.SkipWithError("the store and the plain map disagree");
    benchmark::DoNotOptimize(sum);
  }
  bench::SetRatio(state, storeSeconds, plainSeconds);
}
BENCHMARK(BM_Totals)->Unit(benchmark::kMillisecond);

}  // namespace
