// The player's marches: the checks before a march leaves, the march, speed-up, recall, return,
// transport and member-position requests, and look-ups over the march queue.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "march/EmMarch.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"

class CMarchManage {
 public:
  CMarchManage() = delete;
  using Action = std::function<void()>;
  using MarchReplied = std::function<void(const world::WorldMarchResp&)>;

  // The slot limit: the flat value of the player's MARCH_SLOTS buffs (0 without any).
  static int64_t MarchUpperLimit();
  // Whether the march slots are full: the marches in the player's queue reach the limit.
  static bool IsMarchUpperLimit();
  // The active marches of the player's march queue (0 without the queue).
  static int64_t MarchQueueCount();
  // The checks before a march to (tarX, tarY) leaves, each refusal shown as a HUD text: free
  // slots, then the distance from the city against "max_march_radius" (0 or less: no limit).
  static bool IsCanMarch(int tarX, int tarY);
  // Checks (a transport, which has no target point, only its slots), adds the lord as generalId
  // when the lord goes, and sends as cmd; the decoded reply goes to callBack, then to the queue
  // and the map. Each request in flight gets its own reply.
  static void SendWordMarchReq(world::WorldMarchReq req, Network::TCPGameServerCmds cmd,
                               MarchReplied callBack = nullptr);
  // Applies a march reply: the queue and the map; "出兵失败！" when it holds no march.
  static void OnReceiveWorldMarch(Network::SocketConnectEventArgs* e);
  // Speeds a march up with an item (command 145): owned (buyAndUse false, gold 0) or bought with
  // that many diamonds and used at once.
  static void UpSpeedMarchItem(int itemID, int64_t marchID, bool buyAndUse, int gold);
  // Offers the recall item (the first item of type 12) for a march on its way; nothing without it.
  static void ReturnMarch(int64_t marchID, Action onUse, Action onBuyUse);
  // The recall, command 144.
  static void ReturnMarch(int itemID, int64_t marchID, bool buyAndUse, int gold);
  // Brings home a march standing at its target (148); a garrison asks first. onChange runs with
  // the reply.
  static void SendReturnHome(const world::ChangeMarchReq& req, const world::MarchInfo& marchInfo,
                             Action onChange);
  // Resources to an alliance member (343).
  static void SendResourceTransport(const common::UserResource& userResource, int64_t uid);
  // A member's city position (338); callBack gets none when the reply holds no position.
  static void SendMemberPosition(int64_t uid, std::function<void(const common::Position*)> callBack);

  // The player's marches in a state, of a kind, or of a rally team (null when none), queue order.
  static std::vector<world::UserMarchInfo> GetMarchInfo(EmMarchState state);
  static std::vector<world::UserMarchInfo> GetMarchInfoByType(EmMarchType marchType);
  static const world::UserMarchInfo* GetMarchInfoByTeamId(int64_t teamId);

  // The tips of a march: on the kingdom map, the camera goes to the target of a march that can go
  // home and the tips window opens for the others; elsewhere the kingdom map is entered first.
  static void ShowMarchReturnTips(const world::MarchInfo& marchInfo);

  // Another player's march seen on the map: a diagnostic line only.
  static void OnReceiveWatchMarchInfo(const world::MarchInfo& marchInfo);
};
