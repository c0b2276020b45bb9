// Time and memory of one login reply through the client's login handler: a normal reply, and a
// hostile one of the kind a broken server can send (a 31 KB zlib body that inflates to 16
// million empty hero entries), and one with as many distinct traps as fit in a packet. One run
// each. Counters: ms (the handler), peak_mb (growth of the
// process's peak resident size during the call) and kept_mb (resident growth once it returned).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/support/ResidentMemory.h"

namespace {

constexpr int kHostileHeroes = 16'000'000;
constexpr int kManyTraps = 90'000;

double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::vector<uint8_t> NormalBody() {
  response::LoginResponse reply;
  reply.set_gameuid(880001);
  for (int i = 0; i < 60; ++i) reply.add_userherolist()->set_heroid(1000 + i);
  for (int i = 0; i < 40; ++i) reply.add_buildings()->set_position(i);
  bool zip = false;
  return Network::DataHelper::ObjectToBytes(reply, zip);
}

// Field 15 (the hero list), length 0, many times over, zlib-compressed.
std::vector<uint8_t> HostileBody() {
  std::vector<uint8_t> raw;
  raw.reserve(2u * kHostileHeroes);
  for (int i = 0; i < kHostileHeroes; ++i) {
    raw.push_back(0x7A);
    raw.push_back(0x00);
  }
  return Network::DataHelper::Compress(raw);
}

// As many traps of distinct ids as fit in one packet (each is looked up in the trap store).
std::vector<uint8_t> ManyTrapsBody() {
  response::LoginResponse reply;
  for (int id = 1; id <= kManyTraps; ++id) reply.add_usertraplist()->set_trapid(id);
  bool zip = false;
  return Network::DataHelper::ObjectToBytes(reply, zip);
}

void RunLoginReply(benchmark::State& state, const std::vector<uint8_t>& body) {
  engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
  ClientContext context;
  engine::Engine eng;
  // The client makes and sends its login request before the reply can come: that learns the
  // device id (the first digest of the process, which starts the crypto library) and builds the
  // request records' descriptors (the reply's steps send requests too). Done here as well, so
  // that the run times the reply and not those first uses of the process.
  bool zip = false;
  benchmark::DoNotOptimize(Network::DataHelper::ObjectToBytes(Global::MakeLoginRequest(), zip));
  double ms = 0, peak = 0, kept = 0;
  for (auto _ : state) {
    const double residentBefore = testsupport::ResidentMb();
    const double peakBefore = PeakMb();
    auto* e =
        Network::SocketEventManage::GetNewEventArgs("", 4, 1, {}, body, static_cast<int>(body.size()), 0);
    const auto start = std::chrono::steady_clock::now();
    try {
      Network::PlayerNetwork::OnReceiveCmdLoginGame(e);
    } catch (const std::exception&) {
      // refused: the frame loop would log it
    }
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Network::SocketEventManage::Remove(e);
    peak = PeakMb() - peakBefore;
    kept = testsupport::ResidentMb() - residentBefore;
  }
  state.counters["body_bytes"] = static_cast<double>(body.size());
  state.counters["ms"] = ms;
  state.counters["peak_mb"] = peak;
  state.counters["kept_mb"] = kept;
}

void BM_NormalLoginReply(benchmark::State& state) {
  RunLoginReply(state, NormalBody());
}
void BM_HostileLoginReply(benchmark::State& state) {
  RunLoginReply(state, HostileBody());
}
void BM_ManyTrapsLoginReply(benchmark::State& state) {
  RunLoginReply(state, ManyTrapsBody());
}

// The normal reply first: the hostile one's peak would hide its growth.
BENCHMARK(BM_NormalLoginReply)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostileLoginReply)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyTrapsLoginReply)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
