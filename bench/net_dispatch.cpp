// Messages per second from the fake game server on loopback through the client's receive,
// hand-over to the frame loop and dispatch by command id, against a minimal framing reader of
// the same bytes in the same run (one thread reading 6,144 bytes at a time, parsing the 15-byte
// header and calling a std::function by command id), once in this process and once as a program
// of its own (plain/framing_reader.cpp, started by the bench and fed the same stream on
// loopback). Counters: client_msgs_per_s, reader_msgs_per_s, program_msgs_per_s, ratio (client
// / in-process reader, higher is better), program_ratio (client / the reader program) and
// allocs_per_msg (operator new calls per message in the client's runs after the first).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <thread>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/support/FakeGameServer.h"

// Every operator new of the program is counted, so the bench can show that the receive path
// allocates nothing per message once its pools are warm.
std::atomic<long> g_allocations{0};

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The replaced delete frees what the replaced new took from malloc; GCC cannot see the pairing.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;
using support::FakeGameServer;
using support::ServerPacket;

constexpr int kMessages = 20000;
constexpr int kBodyBytes = 48;

std::vector<uint8_t> Stream() {
  std::vector<uint8_t> out;
  for (int i = 0; i < kMessages; ++i) {
    const auto bytes = support::EncodeServerPacket({10000 + i % 3, 0, std::vector<uint8_t>(kBodyBytes, 'x')});
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// Seconds for the client to receive and dispatch the whole stream.
double ClientRun(engine::Engine& eng, FakeGameServer& server, const std::vector<uint8_t>& stream,
                 int& handled) {
  handled = 0;
  std::vector<uint8_t> bytes = stream;  // the server's own copy, made before the clock starts
  const auto start = Clock::now();
  server.SendRaw(std::move(bytes));
  while (handled < kMessages) {
    eng.Step();
    std::this_thread::yield();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds for the minimal framing reader: one thread reads 6,144 bytes at a time from a plain
// Asio writer, parses each 15-byte header (big-endian command id at 3, body length at 11) and
// calls the std::function of the command id with the body.
double ReaderRun(const std::vector<uint8_t>& stream, int& handled) {
  std::map<int, std::function<void(const uint8_t*, uint32_t)>> handlers;
  for (int cmd : {10000, 10001, 10002}) handlers[cmd] = [&](const uint8_t*, uint32_t) { ++handled; };
  handled = 0;
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  asio::ip::tcp::socket reader(io);
  std::thread writer([&] {
    asio::io_context wio;
    asio::ip::tcp::socket out(wio);
    out.connect(acceptor.local_endpoint());
    asio::write(out, asio::buffer(stream));
  });
  acceptor.accept(reader);
  const auto start = Clock::now();
  std::vector<uint8_t> pending;  // bytes of a message cut by the end of a read
  pending.reserve(2 * 6144);
  std::vector<uint8_t> buffer(6144);
  std::size_t got = 0;
  while (got < stream.size()) {
    const std::size_t n = reader.read_some(asio::buffer(buffer));
    got += n;
    pending.insert(pending.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    std::size_t pos = 0;
    while (pending.size() - pos >= 15) {
      const uint8_t* h = pending.data() + pos;
      const uint32_t length =
          (uint32_t{h[11]} << 24) | (uint32_t{h[12]} << 16) | (uint32_t{h[13]} << 8) | h[14];
      if (pending.size() - pos < 15 + length) break;
      const int cmd = (h[3] << 8) | h[4];
      if (auto it = handlers.find(cmd); it != handlers.end()) it->second(h + 15, length);
      pos += 15 + length;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(pos));
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  writer.join();
  return seconds;
}

extern "C" char** environ;

// The framing reader as a program of its own: started once, it reads one stream per Run from
// a listening socket of this process.
class ReaderProgram {
 public:
  explicit ReaderProgram(std::size_t bytes) : m_acceptor(m_io, {asio::ip::make_address("127.0.0.1"), 0}) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    const std::string port = std::to_string(m_acceptor.local_endpoint().port());
    const std::string size = std::to_string(bytes);
    std::string program = VARNHOLD_PLAIN_FRAMING_READER;
    char* args[] = {program.data(), const_cast<char*>(port.c_str()), const_cast<char*>(size.c_str()),
                    nullptr};
    const bool started = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    m_in = fdopen(toChild[1], "w");
    m_out = fdopen(fromChild[0], "r");
    if (!started) m_pid = -1;
  }
  ~ReaderProgram() {
    if (m_in) std::fclose(m_in);  // the program ends at the end of its input
    if (m_out) std::fclose(m_out);
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
  }
  ReaderProgram(const ReaderProgram&) = delete;
  ReaderProgram& operator=(const ReaderProgram&) = delete;

  // The program's seconds for the stream (negative when it failed) and the messages it handled.
  double Run(const std::vector<uint8_t>& stream, long& handled) {
    handled = 0;
    if (m_pid <= 0 || !m_in || !m_out) return -1;
    std::fputs("go\n", m_in);
    std::fflush(m_in);
    asio::ip::tcp::socket socket(m_io);
    m_acceptor.accept(socket);
    asio::write(socket, asio::buffer(stream));
    double seconds = -1;
    if (std::fscanf(m_out, "%lf %ld", &seconds, &handled) != 2) return -1;
    return seconds;
  }

 private:
  asio::io_context m_io;
  asio::ip::tcp::acceptor m_acceptor;
  pid_t m_pid = -1;
  FILE* m_in = nullptr;
  FILE* m_out = nullptr;
};

void BM_ReceiveHandOverDispatch(benchmark::State& state) {
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);  // no "Recv:" line per message
  ClientContext context;  // owns the client; its socket threads stop when the run ends
  engine::Engine eng;
  auto* network = engine::GameObject::Create("PlayerNetwork")->AddComponent<Network::PlayerNetwork>().Get();
  eng.Step();
  int handled = 0;
  for (int cmd : {10000, 10001, 10002})
    network->SetMsgHandler(cmd, [&](Network::SocketConnectEventArgs*) { ++handled; });

  FakeGameServer server;
  server.PushAt(std::chrono::milliseconds(0), ServerPacket::Text(0, "hello"));
  std::atomic<bool> connected{false};
  Network::TCPClient& client = Global::GetTcpClient();
  client.SetSocketConnect([&](Network::TCPClient*, Network::SocketConnectEventArgs* e) {
    if (e->Error == "Success") connected = true;
    Network::SocketEventManage::Remove(e);
  });
  // As the client's own connect sets it: the messages of each read are queued together.
  client.SetSocketMessages(
      [](Network::TCPClient* sender, std::span<const Network::ReceivedMessage> messages) {
        Global::GameSocketCommand(sender, messages);
      });
  client.Connect(server.Host(), server.Port());
  while (!connected || !server.WaitForAccepted(1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  const auto stream = Stream();
  ReaderProgram program(stream.size());
  {
    const long before = g_allocations.load();
    for (int i = 0; i < 1000; ++i) eng.Step();
    state.counters["allocs_per_empty_frame"] = static_cast<double>(g_allocations.load() - before) / 1000.0;
  }
  double clientSeconds = 0, readerSeconds = 0, programSeconds = 0;
  long clientAllocations = 0, measuredMessages = 0;
  bool warm = false;
  for (auto _ : state) {
    const long before = g_allocations.load();
    const double c = ClientRun(eng, server, stream, handled);
    if (warm) {
      clientAllocations += g_allocations.load() - before;
      measuredMessages += kMessages;
    }
    warm = true;
    state.SetIterationTime(c);
    clientSeconds += c;
    int readerHandled = 0;
    readerSeconds += ReaderRun(stream, readerHandled);
    if (readerHandled != kMessages) state.SkipWithError("the framing reader lost messages");
    long programHandled = 0;
    const double p = program.Run(stream, programHandled);
    if (p < 0 || programHandled != kMessages) state.SkipWithError("the framing reader program failed");
    programSeconds += p;
  }
  client.Disconnect();
  client.SetSocketConnect(nullptr);
  client.SetSocketMessages(nullptr);
  const double n = static_cast<double>(state.iterations()) * kMessages;
  state.counters["client_msgs_per_s"] = n / clientSeconds;
  state.counters["reader_msgs_per_s"] = n / readerSeconds;
  state.counters["program_msgs_per_s"] = n / programSeconds;
  state.counters["ratio"] = readerSeconds / clientSeconds;
  state.counters["program_ratio"] = programSeconds / clientSeconds;
  state.counters["allocs_per_msg"] =
      measuredMessages == 0 ? 0.0
                            : static_cast<double>(clientAllocations) / static_cast<double>(measuredMessages);
  state.SetItemsProcessed(static_cast<int64_t>(n));
}

BENCHMARK(BM_ReceiveHandOverDispatch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
