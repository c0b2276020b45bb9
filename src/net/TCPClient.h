// The one connection to the game server: asynchronous resolve, connect, receive and send on a
// small pool of socket threads, the first-data timer, and two ways of telling the rest of the
// client what happened: the SocketConnect listener (connect result, failures, close, every
// received message) and the disconnect callback (a send found no connection).
//
// Threads: Connect, SendData, Disconnect and ReConnect may be called from any thread (the main
// thread, and a listener running on a socket thread). Listener calls run on socket threads; a
// listener hands messages over to the main thread itself, the messages of one read together. Every field
// shared between threads is atomic or guarded by m_mutex. Never destroy a client from inside one of its own
// listeners.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "net/ReceivedMessage.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPGameServerCmds.h"

namespace Network {

class TCPClient;
class TCPOutPacket;
class TCPOutPacketPool;

// Called when a send finds no connection.
using SocketDisConnectCallBack = std::function<void()>;
// Called with every socket event; the record comes from SocketEventManage's pool and the
// listener gives it back (SocketEventManage::Remove) when done with it.
using SocketConnectEventHandler = std::function<void(TCPClient* sender, SocketConnectEventArgs* e)>;
// Called with the messages of one socket read, in arrival order; the bodies are valid only
// during the call (the listener copies what it keeps).
using SocketMessagesHandler =
    std::function<void(TCPClient* sender, std::span<const ReceivedMessage> messages)>;

// Address family of the socket: that of the end point actually connected to.
enum class AddressFamily { Unknown, InterNetwork, InterNetworkV6 };

class TCPClient {
 public:
  static constexpr int kConnectTimeoutMs = 5000;  // default of ConnectTimeoutMs
  static constexpr int kSocketThreads = 2;        // threads running this client's completions
  static constexpr int kReadsPerTurn = 64;        // socket reads of one read completion, at most

  // `capacity` sizes the out-packet pool (5 x capacity).
  explicit TCPClient(int capacity);
  ~TCPClient();
  TCPClient(const TCPClient&) = delete;
  TCPClient& operator=(const TCPClient&) = delete;

  // Starts connecting (resolve, then each resolved address in order). False while connecting
  // or connected, or when the attempt cannot even start; the result arrives as a
  // SOCKET_CONN event: "Success" or "Connect Fail".
  bool Connect(const std::string& ip, int port);
  // Connects again to the remembered address when there is one with a port above 1000 (true,
  // whatever Connect answered); else false.
  bool ReConnect();
  // Queues the packet's bytes for sending (sends go out one after another, in call order).
  // Without a connection: calls the disconnect callback and returns false.
  bool SendData(std::unique_ptr<TCPOutPacket> packet);
  // Closes the connection without raising any event.
  void Disconnect();
  // Closes the connection, stops the timer and stops handing on received messages (shutdown).
  void Destroy();
  // Stops the first-data timer of the current attempt.
  void StopConnectTimer();
  // Any thread: the connection reads nothing more once the read being handled is done, so that
  // bytes the receiver has no room for stay with the socket (and the server) instead of in memory.
  // Holds for later connections too, until ResumeReceiving.
  void PauseReceiving();
  // Any thread: reading goes on where it stopped.
  void ResumeReceiving();
  bool ReceivingPaused() const;

  // The listener of socket events (one; replaces any earlier one) and the disconnect callback.
  void SetSocketConnect(SocketConnectEventHandler handler);
  // The listener of received messages (one; replaces any earlier one). Without one, each
  // message goes to the SocketConnect listener as an event of its own.
  void SetSocketMessages(SocketMessagesHandler handler);
  void SetDisconnectCallBack(SocketDisConnectCallBack callback);

  TCPOutPacketPool& OutPacketPool();
  bool Connected() const;
  int ConnectState() const;  // 0 idle, 1 connecting, 2 connected
  std::string RemoteIP() const;
  int RemotePort() const;
  AddressFamily SocketAddressFamily() const;
  int64_t LastSendDataTicks() const;      // local time of the last send, ms
  std::string GetRemoteEndPoint() const;  // "ip:port"

  // Bytes sent and received by every client of the client context.
  static std::atomic<int64_t>& snTotalSendCount();
  static std::atomic<int64_t>& snTotalRecvCount();
  // How soon after Connect the first data must arrive (ms; kConnectTimeoutMs unless set). Read
  // by each Connect for its attempt.
  static std::atomic<int>& ConnectTimeoutMs();

 private:
  struct Impl;
  // Hands one connection event (connect result, failure, close) to the listener; the record goes
  // back to the pool when there is none.
  void Raise(const char* error, NetSocketTypes type);

  std::unique_ptr<Impl> m_impl;  // sockets, io context and its threads, state, callbacks
};

}  // namespace Network
