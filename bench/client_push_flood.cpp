// The running client's memory through a flood of small pushes: the client program (app/varnhold,
// or the one VARNHOLD_FLOOD_CLIENT names) logs in to a loopback fake game server with the demo's
// script, then the server sends one million energy pushes (10016, 7-byte bodies) at once while
// the bench reads the client's output slowly (4 KiB a millisecond at most, as a slow terminal or
// log collector would), so that the client's frames wait on their own log lines. Prints the
// client's resident set before the flood, at its peak, and 1, 5 and 20 s after the client has
// handled the last push, in MB (noted in docs/PERFORMANCE.md).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "net/proto/response.pb.h"
#include "tests/support/DemoWorld.h"
#include "tests/support/ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPushes = 1'000'000;
constexpr int kPushesPerSend = 10'000;
constexpr const char* kHandledLine = "Recv: ENERGY_PUSH";

// The client program, its output on a pipe that the bench reads slowly.
struct Client {
  pid_t pid = -1;
  int output = -1;
};

Client Start(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Reads the client's output at most 4 KiB a millisecond, counting the login and the handled pushes.
class SlowReader {
 public:
  explicit SlowReader(int fd) : m_thread([this, fd] { Run(fd); }) {}
  ~SlowReader() { m_thread.join(); }
  std::atomic<bool> loggedIn{false};
  std::atomic<int> handled{0};
  std::atomic<bool> ended{false};

 private:
  void Run(int fd) {
    std::string tail;
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      std::string text = tail + std::string(buffer, static_cast<std::size_t>(n));
      if (!loggedIn && text.find("varnhold: login reply applied") != std::string::npos) loggedIn = true;
      int count = 0;
      for (std::size_t at = text.find(kHandledLine); at != std::string::npos;
           at = text.find(kHandledLine, at + 1))
        ++count;
      // The last few bytes go with the next read, so that a line cut between reads counts once.
      const std::size_t keep = std::min<std::size_t>(text.size(), 64);
      tail = text.substr(text.size() - keep);
      for (std::size_t at = tail.find(kHandledLine); at != std::string::npos;
           at = tail.find(kHandledLine, at + 1))
        --count;
      handled += count;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(fd);
    ended = true;
  }
  std::thread m_thread;
};

template <class F>
bool WaitFor(F done, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void BM_ClientPushFlood(benchmark::State& state) {
  const char* chosen = std::getenv("VARNHOLD_FLOOD_CLIENT");
  const std::string program = chosen ? chosen : support::DemoWorld::ClientProgram();
  for (auto _ : state) {
    support::DemoWorld world;
    support::FakeGameServer& server = world.server;
    Client client = Start(program, world.ClientArguments(120));
    if (client.pid <= 0) {
      state.SkipWithError("the client did not start");
      return;
    }
    double before = 0, peak = 0, after1 = 0, after5 = 0, after20 = 0, floodSeconds = 0;
    {
      SlowReader reader(client.output);
      if (!WaitFor([&] { return reader.loggedIn.load(); }, std::chrono::seconds(30))) {
        state.SkipWithError("the client did not log in");
      } else {
        std::this_thread::sleep_for(std::chrono::seconds(4));  // the demo's own pushes and taps
        before = testsupport::ResidentMbOf(client.pid);
        response::EnergyInfo energy;
        energy.set_actionenergy(50);
        energy.set_energymax(100);
        energy.set_energysynctime(1);
        const auto packet = support::EncodeServerPacket(support::ServerPacket::Of(10016, energy));
        std::vector<uint8_t> burst;
        for (int i = 0; i < kPushesPerSend; ++i) burst.insert(burst.end(), packet.begin(), packet.end());
        const int already = reader.handled;
        const auto start = Clock::now();
        for (int sent = 0; sent < kPushes; sent += kPushesPerSend) server.SendRaw(burst);
        while (reader.handled < already + kPushes && !reader.ended) {
          peak = std::max(peak, testsupport::ResidentMbOf(client.pid));
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        floodSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        const auto end = Clock::now();
        auto at = [&](int seconds) {
          std::this_thread::sleep_until(end + std::chrono::seconds(seconds));
          return testsupport::ResidentMbOf(client.pid);
        };
        after1 = at(1);
        after5 = at(5);
        after20 = at(20);
        if (reader.handled < already + kPushes) state.SkipWithError("the client did not handle every push");
      }
      kill(client.pid, SIGTERM);
      waitpid(client.pid, nullptr, 0);
    }
    state.counters["rss_before_mb"] = before;
    state.counters["rss_peak_mb"] = peak;
    state.counters["rss_1s_after_mb"] = after1;
    state.counters["rss_5s_after_mb"] = after5;
    state.counters["rss_20s_after_mb"] = after20;
    state.counters["flood_s"] = floodSeconds;
  }
}
BENCHMARK(BM_ClientPushFlood)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
