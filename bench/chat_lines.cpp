// The cost of a chat line delivered by the chat plug-in: 100,000 lines in deliveries of 50
// (ReceiveNewData), with a subscriber on the change notification as the chat button has one and
// a black list of 100 senders, against reading the same texts into line records with the
// project's JSON reader alone, in the same iterations. Prints the time per line and the ratio
// (noted in docs/PERFORMANCE.md).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/JsonParser.h"
#include "platform/android/ChatStandIn.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/DataModel.h"
#include "social/QyrChatController.h"

namespace {

constexpr int kLines = 100000, kPerDelivery = 50;

std::vector<std::string> Deliveries() {
  std::vector<std::string> texts;
  for (int first = 0; first < kLines; first += kPerDelivery) {
    std::vector<android::ChatStandIn::Line> lines;
    for (int i = first; i < first + kPerDelivery; ++i)
      lines.push_back({std::to_string(880000 + i % 1000), "Player " + std::to_string(i % 1000),
                       "Line " + std::to_string(i) + ": meet at K:7 X:120 Y:342", "NW", 1 + i % 5});
    texts.push_back(android::ChatStandIn::ToJson(lines, first + 1, 1'800'000'000));
  }
  return texts;
}

void BM_ChatLines(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
  auto chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
  std::vector<int64_t> blocked;
  for (int i = 0; i < 100; ++i) blocked.push_back(990000 + i);
  chat->UpdateBlackList(blocked);
  std::size_t previewed = 0;  // the chat button's preview: the newest line's text
  const auto button = chat->GetChatStringCallBack.Add([&] {
    if (!chat->All_World_ChatData.empty()) previewed += chat->All_World_ChatData.back().Message.size();
  });
  const std::vector<std::string> texts = Deliveries();
  double project = 0, reference = 0;
  std::size_t read = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    for (const std::string& text : texts) chat->ReceiveNewData(text);
    project += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (const std::string& text : texts)
      read += JsonParser::Convert2ListType<DataModel::QyrWorldChatJson>(text)
                  .value_or(std::vector<DataModel::QyrWorldChatJson>())
                  .size();
    reference += bench::SecondsSince(start);
  }
  benchmark::DoNotOptimize(previewed);
  benchmark::DoNotOptimize(read);
  bench::SetRatio(state, project, reference);
  state.counters["ns_per_line"] = 1e9 * project / static_cast<double>(state.iterations()) / kLines;
}
BENCHMARK(BM_ChatLines)->Unit(benchmark::kMillisecond);

}  // namespace
