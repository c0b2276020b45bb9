// Resident memory of the socket event pool through a flood of pushes: one million 6 KB pushes
// taken in bursts of 100,000 (the socket thread outrunning the frames), each burst handed back
// before the next, then a frame once the flood has stayed drained. Prints the resident set at the start, at
// the peak and once the pool has shrunk, in MB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "net/SocketConnectEventArgs.h"
#include "net/SocketEventManage.h"
#include "tests/support/ResidentMemory.h"

namespace {

void PushFlood(benchmark::State& state) {
  using Network::SocketConnectEventArgs;
  using Network::SocketEventManage;
  constexpr int kPushes = 1'000'000, kBurst = 100'000;
  const std::vector<uint8_t> body(6 * 1024, 7);
  double start = 0, peak = 0, after = 0;
  for (auto _ : state) {
    SocketEventManage::OnFrame();
    start = testsupport::ResidentMb();
    std::vector<SocketConnectEventArgs*> burst;
    burst.reserve(kBurst);
    for (int taken = 0; taken < kPushes; taken += kBurst) {
      for (int i = 0; i < kBurst; ++i)
        burst.push_back(SocketEventManage::GetNewEventArgs("Success", 4, 10002, {}, body,
                                                           static_cast<int>(body.size()), 0));
      peak = std::max(peak, testsupport::ResidentMb());
      for (SocketConnectEventArgs* e : burst) SocketEventManage::Remove(e);
      burst.clear();
      SocketEventManage::OnFrame();
    }
    burst.shrink_to_fit();
    SocketEventManage::TrimAfterMs() = 0;  // the flood has been drained for longer than the wait
    SocketEventManage::OnFrame();
    after = testsupport::ResidentMb();
    SocketEventManage::TrimAfterMs() = SocketEventManage::kTrimAfterMs;
  }
  state.counters["rss_start_mb"] = start;
  state.counters["rss_peak_mb"] = peak;
  state.counters["rss_after_mb"] = after;
}
BENCHMARK(PushFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
