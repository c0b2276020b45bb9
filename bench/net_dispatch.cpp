// Messages per second from the fake game server on loopback through the client's receive,
// hand-over to the frame loop and dispatch by command id, against a raw Asio read of the same
// bytes in the same run. Counters: client_msgs_per_s, raw_msgs_per_s and ratio (raw / client).
#include <benchmark/benchmark.h>

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/support/FakeGameServer.h"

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
  const auto start = Clock::now();
  server.SendRaw(stream);
  while (handled < kMessages) {
    eng.Step();
    std::this_thread::yield();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds for a plain Asio socket to read the same bytes from a plain Asio writer.
double RawRun(const std::vector<uint8_t>& stream) {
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
  std::vector<uint8_t> buffer(6144);
  std::size_t got = 0;
  while (got < stream.size()) got += reader.read_some(asio::buffer(buffer));
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  writer.join();
  return seconds;
}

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
  client.SetSocketConnect([&](Network::TCPClient* sender, Network::SocketConnectEventArgs* e) {
    if (e->NetSocketType == static_cast<int>(Network::NetSocketTypes::SOCKT_CMD))
      return Global::GameSocketCommand(sender, e);
    if (e->Error == "Success") connected = true;
    Network::SocketEventManage::Remove(e);
  });
  client.Connect(server.Host(), server.Port());
  while (!connected || !server.WaitForAccepted(1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  const auto stream = Stream();
  double clientSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    const double c = ClientRun(eng, server, stream, handled);
    state.SetIterationTime(c);
    clientSeconds += c;
    rawSeconds += RawRun(stream);
  }
  client.Disconnect();
  client.SetSocketConnect(nullptr);
  const double n = static_cast<double>(state.iterations()) * kMessages;
  state.counters["client_msgs_per_s"] = n / clientSeconds;
  state.counters["raw_msgs_per_s"] = n / rawSeconds;
  state.counters["ratio"] = clientSeconds / rawSeconds;
  state.SetItemsProcessed(static_cast<int64_t>(n));
}

BENCHMARK(BM_ReceiveHandOverDispatch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
