// The hand-over of received messages from the socket threads to the frame loop, and their
// dispatch by command id. A component of the first scene: each frame it runs the messages
// queued since the last frame through the handler table, sends the keep-alive ping once the
// login is done, and recycles the event records.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "net/SocketConnectEventArgs.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Component.h"

namespace Network {

class PlayerNetwork : public engine::Behaviour {
 public:
  static constexpr double kPingInterval = 2.0;  // seconds of real time between pings

  // The published component (main thread).
  static PlayerNetwork* Instance() { return s_instance.load(); }
  // Socket thread: queues an action that runs e through the published component's
  // ProcessSocketMessage at its next frame. False (nothing queued) without a component.
  static bool QueueSocketMessage(SocketConnectEventArgs* e);

  // Main thread: a status of 1 or more goes to ErrorCodeManage (or the server error handler),
  // else to the handler of e's id when there is one ("Recv: " and the id's name are logged).
  // The record is marked done in every case, also when the handler throws.
  void ProcessSocketMessage(SocketConnectEventArgs* e);
  // Makes handler the one of cmd (replacing any earlier one). Any thread.
  void SetMsgHandler(int cmd, OnReceiveServerMsgHandler handler);
  bool HasMsgHandler(int cmd) const;

  // Where reply statuses of 1 and more go instead of ErrorCodeManage::SetError when set.
  static inline std::function<void(int errorCode)> ServerErrorHandler;

  // ---- login ----
  using LoginReceiver = void (*)(const response::LoginResponse& reply);
  // The feature managers the login reply fills, in the order they are called (registered by
  // their subsystems).
  static const std::vector<LoginReceiver>& LoginReceivers();
  // Reply 1: applies the login reply to the global state and the managers, starts the chat,
  // the tutorial and the shop, asks for the push information (500) and sends the push token
  // (507), goes to the home city and starts the pings (finishLogin).
  static void OnReceiveCmdLoginGame(SocketConnectEventArgs* e);
  // Reply 115: the server time (common::ItemSpec, seconds since 1970 in itemId) sets the
  // server-time offset.
  static void OnReceiveCmdSyncTime(SocketConnectEventArgs* e);
  // The steps of the login reply, in order (OnReceiveCmdLoginGame without the decode).
  static void ApplyLoginReply(const response::LoginResponse& reply);

  static inline bool cacheSmallPacket = true;  // kept for callers; not read
  bool finishLogin = false;                    // the login reply was handled: pings go out

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Action = std::function<void()>;

  // The fixed table of command id to handler, as the subsystems registered it.
  void InitSeverMsgHandler();
  void RunMessages();

 public:
  // ---- handlers of the fixed table ----
  static void OnReceiveReplayCmd(SocketConnectEventArgs* e);
  static void OnReceiveResponseBuildingUpdate(SocketConnectEventArgs* e);
  static void OnReceiveAlianceHelp(SocketConnectEventArgs* e);
  static void OnReceiveAlianceRelly(SocketConnectEventArgs* e);
  static void OnChangeApplyList(SocketConnectEventArgs* e);
  static void OnReceiveAccount(SocketConnectEventArgs* e);
  static void OnReceivePay(SocketConnectEventArgs* e);
  // Exist without a body and are not in the table.
  static void OnReceiveAlianceUpdata(SocketConnectEventArgs*) {}
  static void OnReceiveCmdInitGame(SocketConnectEventArgs*) {}

 private:

  static inline std::mutex s_instanceMutex;                       // guards s_instance against socket threads
  static inline std::atomic<PlayerNetwork*> s_instance{nullptr};  // Instance

  mutable std::mutex m_handlersMutex;                      // guards m_msgHandlers
  std::map<int, OnReceiveServerMsgHandler> m_msgHandlers;  // command id -> handler
  std::mutex m_waitMutex;                                  // guards m_waitMessageList
  std::vector<Action> m_waitMessageList;                   // appended on socket threads
  std::vector<Action> m_currentMessageList;                // run by this frame (main thread)
  double m_realDeltaTime = 0;                              // real seconds since the last frame
  double lastSinceTime = 0;                                // real time at the last frame
  double m_timeInvatal = 0;                                // seconds since the last ping
};

}  // namespace Network
