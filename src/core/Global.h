// Caches and look-ups over the static tables, and the owner of the one connection to the game
// server with the operations every feature sends through. The caches, the connection and its
// flags belong to the current client context; the connection stops when its context goes.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "net/SocketConnectEventArgs.h"
#include "net/TCPClient.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "platform/engine/Delegate.h"

struct CopyData;
struct CopyTeamData;
class EffectBuffData;
class ItemClientData;
class ItemData;
class PveLevelClientData;
namespace request {
class LoginReq;
}  // namespace request
namespace response {
class UserPveList;
}  // namespace response

class Global {
 public:
  // ---- [SECTION] Constant table ----
  // The value of the constant key: cached after the first read; the empty text (not cached)
  // when the constant table has no such row.
  static std::string getConstantConfigParam(const std::string& key);
  // The value read as a decimal integer: 0 for an empty value, and 0 with a logged error for a
  // value that is not one.
  static int getIntConstantConfigParam(const std::string& key);

  static std::map<std::string, std::string>& DicConstantConfig();  // values already read

  // ---- [SECTION] Table look-ups ----
  // The effect buff's server-side row, or null.
  static std::shared_ptr<EffectBuffData> getEffectBuffData(int id);
  // The item's display row, or null.
  static std::shared_ptr<ItemClientData> getItemClientData(int id);
  // The item rule rows of the type whose display row exists and is for sale (lv_sale not -1),
  // by para2 ascending; rows of equal para2 keep table order.
  static std::vector<std::shared_ptr<ItemData>> GetShopItemDataByType(int type);

  // ---- [SECTION] Campaign chapters ----
  // Keeps the chapter the server sent under its map id, replacing an earlier one of that map.
  static void AddChapterData(const response::UserPveList& chapter);
  // The chapter kept for the map, or null. The pointer stays valid while the client context
  // lives (a later chapter of the same map replaces the contents in place).
  static const response::UserPveList* GetChapterData(int mapId);

  static std::map<int, response::UserPveList>& DicChapterData();  // chapters by map id

  // ---- [SECTION] Campaign stage ----
  // The stage row becomes the one played: CurLevelData, the CopyId of CopyMapData and its layout
  // (StaticData::LoadMapData of the row's map_id, lv_id and copy_map_config). A layout that does
  // not load throws, leaving the layout as it was.
  static void InitCopyMap(const PveLevelClientData& ldData);
  // Before a stage starts: SectorId -1 and the stage not finished.
  static void UpdateMapData();
  // Whether the current sector is the layout's last one (the stage is finished); kept in
  // m_CopyFinishResult.
  static bool IsHasNextSector();
  // Before a battle restarts: CopyMapData reset and the stage not finished.
  static void ClearMapProcess();

  static CopyData& CopyMapData();             // the stage being played
  static bool& m_CopyFinishResult();          // the stage's last sector has been reached
  static CopyTeamData& TeamCopyData();        // the heroes sent into the stage
  static PveLevelClientData& CurLevelData();  // the stage row being played; an empty row at first

  // ---- [SECTION] Connection ----
  // The one TCP client of the context, created with capacity 1 on first use; its socket threads
  // stop when the context goes, before the states they reach.
  static Network::TCPClient& GetTcpClient();
  // Main thread: the login is not finished any more (no pings); the client's socket listener
  // becomes SocketConnect alone, its messages listener GameSocketCommand and its disconnect
  // callback DisConnectCallBack alone, then it connects. The login request goes out when the connection
  // reports "Success".
  static void SetClientConnect(const std::string& ip, int port);
  // The client's socket listener (socket threads), by the event's kind: a connect result
  // "Success" has the login request sent (on the main thread, at the start of the next frame,
  // since it reads the game state), any other connect result sets IsNeedReconnect; sends,
  // receives and closes are ignored; a received message goes to GameSocketCommand. The record
  // goes back to the pool. Any other kind throws.
  static void SocketConnect(Network::TCPClient* sender, Network::SocketConnectEventArgs* e);
  // Connects again to the remembered address unless connected or connecting; the login
  // request then goes out again.
  static void ReConnect();
  // The login request of the current state (device, account, platform binding, language, push
  // token); reading it clears GlobalData::IsNewAccount. Main thread.
  static request::LoginReq MakeLoginRequest();
  // Sends MakeLoginRequest() as command 1 and keeps it as LastLoginRequest. Main thread.
  static bool SendLoginRequest();
  static request::LoginReq& LastLoginRequest();  // the login request sent last (diagnostics)
  // Socket thread: queues received messages (the client's messages listener: those of one read)
  // for PlayerNetwork's next frame, in order; dropped (and their records returned) when there
  // is no PlayerNetwork.
  static void GameSocketCommand(Network::TCPClient* sender,
                                std::span<const Network::ReceivedMessage> messages);
  // The same for a message raised as a SocketConnect event: its record goes back to the pool.
  static void GameSocketCommand(Network::TCPClient* sender, Network::SocketConnectEventArgs* e);
  // Encodes the record into a packet and sends it as command cmd; false when not connected.
  template <Network::WireBody T>
  static bool SendData(const T& record, int cmd) {
    Network::TCPClient& client = GetTcpClient();
    return client.SendData(Network::DataHelper::ObjectToTCPOutPacket(record, client.OutPacketPool(), cmd));
  }
  template <Network::WireBody T>
  static bool SendData(const T& record, Network::TCPGameServerCmds cmd) {
    return SendData(record, Network::ToInt(cmd));
  }
  // Sends with a handler for the reply (without one: as above). The handler waits in cmd's
  // queue for one reply: the replies of cmd take the waiting handlers oldest first, so each
  // request in flight reaches the handler given with its own send. It also becomes the handler
  // of cmd, replacing any earlier one, and takes the replies that find no handler waiting. A
  // send that does not go out leaves nothing waiting; a lost connection, a new one or a reply
  // time-out drops what waits.
  template <Network::WireBody T>
  static bool SendData(const T& record, int cmd, Network::OnReceiveServerMsgHandler handler) {
    if (!handler) return SendData(record, cmd);
    // Queued before the packet goes: a send from another thread meets its reply after it.
    const ReplyWait wait = AwaitReply(cmd, std::move(handler));
    const bool sent = SendData(record, cmd);
    if (!sent) CancelReply(wait);
    return sent;
  }
  template <Network::WireBody T>
  static bool SendData(const T& record, Network::TCPGameServerCmds cmd,
                       Network::OnReceiveServerMsgHandler handler) {
    return SendData(record, Network::ToInt(cmd), std::move(handler));
  }
  // Sends the text as a raw UTF-8 body, uncompressed ("ping" as 0, "replay" as 201).
  static bool SendStrData(const std::string& text, int cmd);

  // The login is not finished any more (no pings); HUD text of "error_114".
  static void ShowMessage();
  // Unless a replay is already awaited: marks it awaited and sends "replay" as command 201.
  static void SendRequestReplay();

  // ---- [SECTION] Connection loss ----
  // The client's disconnect callback (a send found no connection): raises DisconnectCallBack
  // on the main thread (handed over when a send on another thread found it).
  static void DisConnectCallBack();
  // Raised when the connection is found lost; Game listens while it is active.
  static engine::Delegate<void()>& DisconnectCallBack();
  // The last connect attempt failed ("Connect Fail"); set on socket threads.
  static std::atomic<bool>& IsNeedReconnect();

 private:
  // The wait of a send with a reply handler (queued: there was a connection to send on).
  struct ReplyWait {
    int cmd = 0;
    uint64_t ticket = 0;  // 0: nothing queued
  };
  // Makes handler the one of cmd and, when connected, queues it and awaits cmd's reply.
  static ReplyWait AwaitReply(int cmd, Network::OnReceiveServerMsgHandler handler);
  // The send did not go out: its handler and its reply are not waited for.
  static void CancelReply(const ReplyWait& wait);

  static std::atomic<std::thread::id>& s_mainThread();  // the thread of the last SetClientConnect
};
