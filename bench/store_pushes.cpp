// The cost of one store push against the store's size: N building pushes (push 10000, one per
// position of a city table of N positions, then N more that update them) and N queue pushes
// (push 10001, one per queue id, then N more that update them), each through its handler as the
// frame loop runs it. Prints the time per push for N = 100 to 100,000: flat when a push costs
// a look-up by key, growing with N when it walks the store (noted in docs/PERFORMANCE.md).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "city/CBuildingManage.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "data/TableDefine.h"
#include "net/SocketConnectEventArgs.h"
#include "net/SocketEventManage.h"
#include "net/proto/DataHelper.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "player/QueueListManage.h"
#include "tests/support/TableRows.h"

namespace {

constexpr int kBarracks1 = 100400;

// A city of n positions, each of which may hold barracks.
void SetPositions(int n) {
  std::vector<std::shared_ptr<CityDefaultData>> rows;
  rows.reserve(static_cast<std::size_t>(n));
  for (int id = 1; id <= n; ++id) {
    auto row = std::make_shared<CityDefaultData>();
    row->id = id;
    row->building_list = "100400";
    row->belong_area = 1;
    rows.push_back(std::move(row));
  }
  testsupport::SetTableRows(TableDefine::city_default, rows);
}

// A received push of the record, as the frame loop hands it to its handler.
template <class T>
Network::SocketConnectEventArgs* Received(int cmd, const T& record) {
  bool zip = false;
  const std::vector<uint8_t> body = Network::DataHelper::ObjectToBytes(record, zip);
  return Network::SocketEventManage::GetNewEventArgs("Success", 4, cmd, {}, body,
                                                     static_cast<int>(body.size()), 0);
}

// Gives the pushes' records back and prints the time per push.
void Report(benchmark::State& state, const std::vector<Network::SocketConnectEventArgs*>& pushes,
            double seconds) {
  for (Network::SocketConnectEventArgs* e : pushes) Network::SocketEventManage::Remove(e);
  Network::SocketEventManage::OnFrame();
  const double perPush =
      seconds / static_cast<double>(state.iterations()) / static_cast<double>(pushes.size());
  state.counters["ns_per_push"] = 1e9 * perPush;
}

void BM_BuildingPushes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ClientContext context;
  engine::Engine eng;
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
  SetPositions(n);
  std::vector<Network::SocketConnectEventArgs*> pushes;
  for (int round = 0; round < 2; ++round) {  // the first round adds each position, the second updates it
    for (int position = 1; position <= n; ++position) {
      response::UserBuilding record;
      record.set_position(position);
      record.set_itemid(kBarracks1 + round);
      pushes.push_back(Received(10000, record));
    }
  }
  double seconds = 0;
  for (auto _ : state) {
    CBuildingManage::LoginReceive(response::LoginResponse());  // an empty store
    const auto start = bench::Clock::now();
    for (Network::SocketConnectEventArgs* e : pushes) CBuildingManage::Instance().OnReceiveBuildCmd(e);
    seconds += bench::SecondsSince(start);
  }
  if (CBuildingManage::GetAllBuilding().size() != static_cast<std::size_t>(n))
    state.SkipWithError("the store does not hold one building per position");
  Report(state, pushes, seconds);
}
BENCHMARK(BM_BuildingPushes)
    ->RangeMultiplier(10)
    ->Range(100, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_QueuePushes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ClientContext context;
  engine::Engine eng;
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
  const auto now = static_cast<int>(GlobalData::GetServerTimeSecond());
  std::vector<Network::SocketConnectEventArgs*> pushes;
  for (int round = 0; round < 2; ++round) {  // the first round adds each queue, the second updates it
    for (int qid = 1; qid <= n; ++qid) {
      response::UserQueue record;
      record.set_qid(qid);
      record.set_type(2);      // training
      record.set_itemid(101);  // the same soldier: one notice, whatever the number of queues
      record.set_starttime(now);
      record.set_finishtime(now + 1000 + round);
      record.set_endtime(now + 1000 + round);
      pushes.push_back(Received(10001, record));
    }
  }
  double seconds = 0;
  for (auto _ : state) {
    QueueListManage::Clear();
    const auto start = bench::Clock::now();
    for (Network::SocketConnectEventArgs* e : pushes) {
      const auto record = Network::DataHelper::BytesToObject<response::UserQueue>(e->bytesData);
      QueueListManage::OnReceiveQueueCmd(record.value_or(response::UserQueue()));
    }
    seconds += bench::SecondsSince(start);
  }
  if (!QueueListManage::SearchQueueByID(n) ||
      QueueListManage::GetAllQueueList().size() != static_cast<std::size_t>(n))
    state.SkipWithError("the store does not hold one item per queue");
  Report(state, pushes, seconds);
}
BENCHMARK(BM_QueuePushes)
    ->RangeMultiplier(10)
    ->Range(100, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
