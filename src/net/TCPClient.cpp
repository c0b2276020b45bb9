#include "net/TCPClient.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/ClientContext.h"
#include "net/ReceivedMessage.h"
#include "net/SocketEventManage.h"
#include "net/TCPCmdHandler.h"
#include "net/proto/TCPCmdPacketSize.h"
#include "net/proto/TCPInPacket.h"
#include "net/proto/TCPOutPacket.h"
#include "net/proto/TCPOutPacketPool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WallClock.h"

namespace Network {

namespace {

// What every client of the context shares: the byte counts and the first-data limit.
struct TCPClientState {
  std::atomic<int64_t> totalSendCount{0};
  std::atomic<int64_t> totalRecvCount{0};
  std::atomic<int> connectTimeoutMs{TCPClient::kConnectTimeoutMs};
};

using tcp = asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;

// One connection attempt and, once connected, the connection itself. Every socket operation of
// an attempt runs on its strand, so its socket, timer, read buffer, receive packet and send
// queue are touched by one thread at a time. A later Connect makes a new attempt; completions
// of an older one find it is no longer current and do nothing.
struct Connection {
  explicit Connection(asio::io_context& io)
      : strand(asio::make_strand(io)), resolver(strand), socket(strand), timer(strand) {}

  Strand strand;
  tcp::resolver resolver;
  tcp::socket socket;
  asio::steady_timer timer;                                           // the first-data timer
  std::array<uint8_t, TCPCmdPacketSize::RECV_MAX_SIZE> readBuffer{};  // one read at a time
  TCPInPacket inPacket;                                               // assembles this connection's messages
  bool dataArrived = false;                                           // bSocketConnectCallbacked (strand)
  bool readParked = false;  // receiving is paused: no read is pending, ResumeReceiving starts one (strand)
  int timeoutMs = TCPClient::kConnectTimeoutMs;         // first-data limit of the attempt
  std::deque<std::unique_ptr<TCPOutPacket>> sendQueue;  // front is being written (strand)
  std::vector<ReceivedMessage> received;                // messages of the read being handled, not yet raised
  std::vector<SocketConnectEventArgs*> raised;          // their records, as handed to the listener
};

int64_t LocalNowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(engine::WallClock::LocalNow().time_since_epoch()).count();
}

void CloseQuietly(Connection& conn) {
  asio::error_code ignored;
  conn.timer.cancel();
  conn.resolver.cancel();
  conn.socket.close(ignored);
  // The send queue stays: a write still in flight may use its front; it goes with the attempt.
}

}  // namespace

std::atomic<int64_t>& TCPClient::snTotalSendCount() {
  return ClientState<TCPClientState>().totalSendCount;
}
std::atomic<int64_t>& TCPClient::snTotalRecvCount() {
  return ClientState<TCPClientState>().totalRecvCount;
}
std::atomic<int>& TCPClient::ConnectTimeoutMs() {
  return ClientState<TCPClientState>().connectTimeoutMs;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] state shared by the caller threads and the socket threads
// ---------------------------------------------------------------------------------------------

struct TCPClient::Impl {
  explicit Impl(TCPClient& owner, int capacity)
      : self(owner), pool(static_cast<std::size_t>(5 * std::max(capacity, 0))), work(io.get_executor()) {
    for (int i = 0; i < kSocketThreads; ++i) threads.emplace_back([this] { RunSocketThread(); });
  }

  ~Impl() { Stop(); }

  void RunSocketThread() {
    for (;;) {
      try {
        io.run();
        return;
      } catch (const std::exception& ex) {
        engine::Debug::LogException(std::string("TCPClient: ") + ex.what());
      }
    }
  }

  // Ends the socket threads; pending completions are dropped. Idempotent.
  void Stop() {
    work.reset();
    io.stop();
    for (auto& t : threads) {
      if (!t.joinable()) continue;
      if (t.get_id() == std::this_thread::get_id()) {
        t.detach();  // destroyed from a listener: the thread ends when its handler returns
      } else {
        t.join();
      }
    }
    threads.clear();
  }

  TCPClient& self;
  TCPOutPacketPool pool;  // tcpOutPacketPool
  asio::io_context io;    // runs every completion of this client
  asio::executor_work_guard<asio::io_context::executor_type> work;
  std::vector<std::thread> threads;  // the socket threads

  mutable std::mutex mutex;             // guards current, serverIP and the callbacks
  std::shared_ptr<Connection> current;  // the attempt or connection in use, if any
  std::string serverIP;                 // _ServerIP: last address given to Connect
  std::atomic<int> serverPort{0};       // _ServerPort
  std::atomic<int> connectState{0};     // connectState: 0 idle, 1 connecting, 2 connected
  std::atomic<bool> connected{false};   // _Connected
  std::atomic<AddressFamily> family{AddressFamily::Unknown};  // of the end point connected to
  std::atomic<int64_t> lastSendDataTicks{0};                  // _LastSendDataTicks
  std::atomic<bool> destroyed{false};                         // Destroy called: received messages are dropped
  std::atomic<bool> receivePaused{false};                     // PauseReceiving: no read after the current one
  SocketConnectEventHandler socketConnect;                    // SocketConnect
  SocketMessagesHandler socketMessages;                       // listener of received messages
  SocketDisConnectCallBack disconnectCallBack;                // m_disconnectCallBack

  bool IsCurrent(const std::shared_ptr<Connection>& conn) {
    std::lock_guard lock(mutex);
    return current == conn;
  }

  // Makes the attempt no longer current (state 0, not connected) and closes its socket. True when
  // it was current, so that exactly one path reports the end of an attempt. Runs on its strand.
  bool Detach(const std::shared_ptr<Connection>& conn) {
    {
      std::lock_guard lock(mutex);
      if (current != conn) return false;
      current.reset();
      connectState = 0;
      connected = false;
    }
    CloseQuietly(*conn);
    return true;
  }

  // ------------------------------------------------------------------------------------------
  // [SECTION] connect
  // ------------------------------------------------------------------------------------------

  void OnResolved(const std::shared_ptr<Connection>& conn, const asio::error_code& ec,
                  const tcp::resolver::results_type& results) {
    if (!IsCurrent(conn)) return;
    if (ec) {
      engine::Debug::LogError("Connect: cannot resolve " + RemoteEndPoint() + ": " + ec.message());
      FailConnect(conn);
      return;
    }
    for (const auto& entry : results) engine::Debug::Log("ip:" + entry.endpoint().address().to_string());
    // Tries every resolved address in order; the socket is opened with the family of each.
    asio::async_connect(conn->socket, results,
                        asio::bind_executor(conn->strand, [this, conn](const asio::error_code& error,
                                                                       const tcp::endpoint& endpoint) {
                          OnConnected(conn, error, endpoint);
                        }));
  }

  void OnConnected(const std::shared_ptr<Connection>& conn, const asio::error_code& ec,
                   const tcp::endpoint& endpoint) {
    if (!IsCurrent(conn)) return;
    if (ec) {
      engine::Debug::LogError("Connect: " + RemoteEndPoint() + ": " + ec.message());
      FailConnect(conn);
      return;
    }
    try {
      {
        std::lock_guard lock(mutex);
        if (current != conn) return;
        family =
            endpoint.protocol() == tcp::v6() ? AddressFamily::InterNetworkV6 : AddressFamily::InterNetwork;
        connected = true;
      }
      // Reads beyond the first of a turn must not wait for bytes (see OnRead).
      conn->socket.non_blocking(true);
      StartRead(conn);
      engine::Debug::Log("BeginReceive");
      {
        // A Disconnect on another thread may have ended the attempt since: it stays ended.
        std::lock_guard lock(mutex);
        if (current != conn) return;
        connectState = 2;
      }
      self.Raise("Success", NetSocketTypes::SOCKET_CONN);
    } catch (const std::exception& ex) {
      // Also a listener failing on "Success": the attempt ends as a failed connect, closed.
      engine::Debug::LogException(std::string("Connect: ") + ex.what());
      FailConnect(conn);
    }
  }

  void FailConnect(const std::shared_ptr<Connection>& conn) {
    if (Detach(conn)) Notify("Connect Fail", NetSocketTypes::SOCKET_CONN);
  }

  // Raises an event whose listener failure has nowhere further to go: logged.
  void Notify(const char* error, NetSocketTypes type) {
    try {
      self.Raise(error, type);
    } catch (const std::exception& ex) {
      engine::Debug::LogException(std::string("SocketConnect listener: ") + ex.what());
    }
  }

  // The first-data timer elapsed (on the attempt's strand).
  void CheckConnectTimeout(const std::shared_ptr<Connection>& conn) {
    if (conn->dataArrived) return;
    if (Detach(conn)) {
      engine::Debug::LogWarning("Connect: no data within " + std::to_string(conn->timeoutMs) + " ms from " +
                                RemoteEndPoint());
      Notify("Connect Fail", NetSocketTypes::SOCKET_CONN);
    }
  }

  // ------------------------------------------------------------------------------------------
  // [SECTION] receive
  // ------------------------------------------------------------------------------------------

  void StartRead(const std::shared_ptr<Connection>& conn) {
    conn->socket.async_read_some(
        asio::buffer(conn->readBuffer),
        asio::bind_executor(
            conn->strand, [this, conn](const asio::error_code& ec, std::size_t n) { OnRead(conn, ec, n); }));
  }

  void OnRead(const std::shared_ptr<Connection>& conn, const asio::error_code& ec, std::size_t n) {
    if (!HandleRead(conn, ec, n)) return;
    // While the socket holds more bytes, they are read here, on this thread: a read through the
    // reactor hands its completion to the other socket thread, which costs more than the read.
    // Bounded, so that sends and the timer on the strand wait for kReadsPerTurn reads at most.
    for (int i = 1; i < kReadsPerTurn; ++i) {
      if (ParkIfPaused(*conn)) return;
      asio::error_code error;
      const std::size_t more = conn->socket.read_some(asio::buffer(conn->readBuffer), error);
      if (error == asio::error::would_block || error == asio::error::try_again) break;
      if (!HandleRead(conn, error, more)) return;
    }
    if (!ParkIfPaused(*conn)) StartRead(conn);
  }

  // While receiving is paused the connection's next read waits for ResumeReceiving. The pause is
  // asked for (on the strand or elsewhere) before this looks, and ResumeReceiving's restart runs
  // on the strand after it, so a read is never left parked once receiving goes on.
  bool ParkIfPaused(Connection& conn) {
    if (!receivePaused.load(std::memory_order_acquire)) return false;
    conn.readParked = true;
    return true;
  }

  void Unpark(const std::shared_ptr<Connection>& conn) {
    asio::post(conn->strand, [this, conn] {
      if (!conn->readParked || receivePaused.load(std::memory_order_acquire)) return;
      conn->readParked = false;
      if (IsCurrent(conn)) StartRead(conn);
    });
  }

  // Hands on the messages of one read of n bytes (or ends the connection on a failed read, a
  // close by the peer or a malformed stream). True when reading goes on.
  bool HandleRead(const std::shared_ptr<Connection>& conn, const asio::error_code& ec, std::size_t n) {
    if (!IsCurrent(conn)) return false;
    if (ec || n == 0) {
      engine::Debug::Log("Receive null, " + (ec ? ec.message() : std::string("connection closed by peer")));
      DoSocketClosed(conn);
      return false;
    }
    snTotalRecvCount() += static_cast<int64_t>(n);
    try {
      conn->received.clear();
      const int pos = conn->inPacket.WriteAll(std::span<const uint8_t>(conn->readBuffer.data(), n));
      // The messages before a malformed one still go to the listener.
      RaiseReceived(*conn);
      if (pos < 0) {
        // The stream cannot be followed any further (a body too large to take): close, so that
        // the disconnect path runs instead of leaving a connection nobody reads.
        engine::Debug::LogError("Receive: malformed packet from " + RemoteEndPoint() + ", closing");
        DoSocketClosed(conn);
        return false;
      }
      if (!conn->dataArrived) {
        conn->dataArrived = true;
        conn->timer.cancel();
      }
      return true;
    } catch (const std::exception& ex) {
      engine::Debug::LogException(std::string("Receive: ") + ex.what());
      Notify("Failed", NetSocketTypes::SOCKET_RECV);
      DoSocketClosed(conn);
      return false;
    }
  }

  // Hands the messages of the read so far to the listeners: one call of the messages listener,
  // or, without one, a record per message (taken together) raised as a SocketConnect event each.
  void RaiseReceived(Connection& conn) {
    if (conn.received.empty()) return;
    SocketMessagesHandler onMessages;
    SocketConnectEventHandler onEvent;
    {
      std::lock_guard lock(mutex);
      onMessages = socketMessages;
      if (!onMessages) onEvent = socketConnect;
    }
    if (onMessages) {
      struct ClearOnExit {
        std::vector<ReceivedMessage>& received;
        ~ClearOnExit() { received.clear(); }
      } clear{conn.received};
      onMessages(&self, conn.received);
      return;
    }
    conn.raised.clear();
    if (onEvent) SocketEventManage::GetNewEventArgs(conn.received, conn.raised);
    conn.received.clear();
    for (std::size_t i = 0; i < conn.raised.size(); ++i) {
      try {
        onEvent(&self, conn.raised[i]);
      } catch (...) {
        // The records the listener never got go back to the pool.
        for (std::size_t j = i + 1; j < conn.raised.size(); ++j) SocketEventManage::Remove(conn.raised[j]);
        throw;
      }
    }
  }

  // The connection ended (peer closed, read or send failed): one close event.
  void DoSocketClosed(const std::shared_ptr<Connection>& conn) {
    if (Detach(conn)) Notify("Success", NetSocketTypes::SOCKET_CLOSE);
  }

  // ------------------------------------------------------------------------------------------
  // [SECTION] send
  // ------------------------------------------------------------------------------------------

  void WriteNext(const std::shared_ptr<Connection>& conn) {
    const TCPOutPacket& packet = *conn->sendQueue.front();
    asio::async_write(conn->socket, asio::buffer(packet.PacketBytes().data(), packet.LastLength()),
                      asio::bind_executor(conn->strand, [this, conn](const asio::error_code& ec,
                                                                     std::size_t) { OnSent(conn, ec); }));
  }

  void OnSent(const std::shared_ptr<Connection>& conn, const asio::error_code& ec) {
    if (!IsCurrent(conn)) return;
    if (ec) {
      engine::Debug::LogError("SendFail==>" + ec.message());
      DoSocketClosed(conn);
      return;
    }
    conn->sendQueue.pop_front();  // releases the packet's bytes
    if (!conn->sendQueue.empty()) WriteNext(conn);
  }

  std::string RemoteEndPoint() const {
    std::lock_guard lock(mutex);
    return serverIP + ":" + std::to_string(serverPort.load());
  }
};

// ---------------------------------------------------------------------------------------------
// [SECTION] public operations
// ---------------------------------------------------------------------------------------------

TCPClient::TCPClient(int capacity) : m_impl(std::make_unique<Impl>(*this, capacity)) {}

TCPClient::~TCPClient() {
  Destroy();
  m_impl->Stop();  // while m_impl is still set: completions running now may still use it
}

bool TCPClient::Connect(const std::string& ip, int port) {
  Impl& d = *m_impl;
  if (d.connected || d.connectState != 0) return false;
  std::shared_ptr<Connection> conn;
  try {
    conn = std::make_shared<Connection>(d.io);
    conn->timeoutMs = ConnectTimeoutMs();
    // The connection owns its packet, so the packet's event refers to it without owning it.
    conn->inPacket.SetTCPCmdPacketEvent([this, reading = conn.get()](TCPInPacket& packet) {
      if (m_impl->destroyed) return true;  // shutting down: messages are no longer handed on
      const bool keepReading = TCPCmdHandler::ProcessServerCmd(reading->received, packet.PacketCmdID(),
                                                               packet.Body(), packet.Status());
      // A body assembled across reads is valid only during this call: the messages so far go now.
      if (packet.IsBodyAssembled()) m_impl->RaiseReceived(*reading);
      return keepReading;
    });
  } catch (const std::exception& ex) {
    engine::Debug::LogException(std::string("Connect: ") + ex.what());
    return false;
  }
  {
    // Checked and claimed in one step, so that a Connect or Disconnect on another thread never
    // sees the state without the attempt that goes with it.
    std::lock_guard lock(d.mutex);
    if (d.connected || d.connectState != 0) return false;
    d.connectState = 1;
    d.serverIP = ip;
    d.serverPort = port;
    d.current = conn;
    d.family = AddressFamily::Unknown;
  }
  try {
    if (port < 0 || port > 65535) throw std::invalid_argument("port out of range: " + std::to_string(port));
    asio::post(conn->strand, [&d, conn, ip, port] {
      conn->timer.expires_after(std::chrono::milliseconds(conn->timeoutMs));
      conn->timer.async_wait([&d, conn](const asio::error_code& ec) {
        if (!ec) d.CheckConnectTimeout(conn);
      });
      conn->resolver.async_resolve(
          ip, std::to_string(port),
          asio::bind_executor(conn->strand, [&d, conn](const asio::error_code& error,
                                                       const tcp::resolver::results_type& results) {
            d.OnResolved(conn, error, results);
          }));
    });
    return true;
  } catch (const std::exception& ex) {
    engine::Debug::LogException(std::string("Connect: ") + ex.what());
    std::lock_guard lock(d.mutex);
    if (d.current == conn) {
      d.current.reset();
      d.connectState = 0;
    }
    return false;
  }
}

bool TCPClient::ReConnect() {
  std::string ip;
  int port;
  {
    std::lock_guard lock(m_impl->mutex);
    ip = m_impl->serverIP;
    port = m_impl->serverPort;
  }
  if (ip.empty() || port <= 1000) return false;
  Connect(ip, port);
  return true;
}

bool TCPClient::SendData(std::unique_ptr<TCPOutPacket> packet) {
  Impl& d = *m_impl;
  std::shared_ptr<Connection> conn;
  SocketDisConnectCallBack onDisconnect;
  {
    std::lock_guard lock(d.mutex);
    if (d.current && d.connected) {
      conn = d.current;
    } else {
      onDisconnect = d.disconnectCallBack;
    }
  }
  if (!conn) {
    if (onDisconnect) onDisconnect();
    return false;
  }
  try {
    if (!packet) throw std::invalid_argument("no packet to send");
    snTotalSendCount() += packet->LastLength();
    asio::post(conn->strand, [&d, conn, p = std::move(packet)]() mutable {
      if (!d.IsCurrent(conn)) return;
      conn->sendQueue.push_back(std::move(p));
      if (conn->sendQueue.size() == 1) d.WriteNext(conn);
    });
    d.lastSendDataTicks = LocalNowMilliseconds();
    return true;
  } catch (const std::exception& ex) {
    engine::Debug::LogException(std::string("SendData: ") + ex.what());
    d.Notify("Failed", NetSocketTypes::SOCKET_SEND);
    return false;
  }
}

void TCPClient::Disconnect() {
  Impl& d = *m_impl;
  std::shared_ptr<Connection> conn;
  {
    std::lock_guard lock(d.mutex);
    conn = std::move(d.current);
    d.current.reset();
    d.connectState = 0;
    d.connected = false;
  }
  if (conn) asio::post(conn->strand, [conn] { CloseQuietly(*conn); });
}

void TCPClient::Destroy() {
  m_impl->destroyed = true;
  Disconnect();
}

void TCPClient::StopConnectTimer() {
  std::shared_ptr<Connection> conn;
  {
    std::lock_guard lock(m_impl->mutex);
    conn = m_impl->current;
  }
  if (conn) asio::post(conn->strand, [conn] { conn->timer.cancel(); });
}

void TCPClient::PauseReceiving() {
  m_impl->receivePaused.store(true, std::memory_order_release);
}

void TCPClient::ResumeReceiving() {
  Impl& d = *m_impl;
  if (!d.receivePaused.exchange(false, std::memory_order_acq_rel)) return;
  std::shared_ptr<Connection> conn;
  {
    std::lock_guard lock(d.mutex);
    conn = d.current;
  }
  if (conn) d.Unpark(conn);
}

bool TCPClient::ReceivingPaused() const {
  return m_impl->receivePaused.load(std::memory_order_acquire);
}

void TCPClient::SetSocketConnect(SocketConnectEventHandler handler) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->socketConnect = std::move(handler);
}

void TCPClient::SetSocketMessages(SocketMessagesHandler handler) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->socketMessages = std::move(handler);
}

void TCPClient::SetDisconnectCallBack(SocketDisConnectCallBack callback) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->disconnectCallBack = std::move(callback);
}

TCPOutPacketPool& TCPClient::OutPacketPool() {
  return m_impl->pool;
}
bool TCPClient::Connected() const {
  return m_impl->connected;
}
int TCPClient::ConnectState() const {
  return m_impl->connectState;
}
int TCPClient::RemotePort() const {
  return m_impl->serverPort;
}
AddressFamily TCPClient::SocketAddressFamily() const {
  return m_impl->family;
}
int64_t TCPClient::LastSendDataTicks() const {
  return m_impl->lastSendDataTicks;
}
std::string TCPClient::GetRemoteEndPoint() const {
  return m_impl->RemoteEndPoint();
}

std::string TCPClient::RemoteIP() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->serverIP;
}

void TCPClient::Raise(const char* error, NetSocketTypes type) {
  SocketConnectEventHandler handler;
  {
    std::lock_guard lock(m_impl->mutex);
    handler = m_impl->socketConnect;
  }
  SocketConnectEventArgs* e =
      SocketEventManage::GetNewEventArgs(error, static_cast<int>(type), -1, {}, {}, 0, 0);
  if (!handler) {
    SocketEventManage::Remove(e);
    return;
  }
  handler(this, e);
}

}  // namespace Network
