// Rallies and reinforcements: every rally and reinforcement request, whether the player may start
// a rally, the rally pushes turned into onChangeRally, the rally and reinforcement marches turned
// into OnChgRallyMarchInfo, and the rally capacity of the player's buffs. Keeps no rallies: the
// windows fetch the lists they show.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "march/WorldMarchExt.h"
#include "net/SocketConnectEventArgs.h"
#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Delegate.h"

enum class EmRallyChange : int32_t { Created = 0, Kick = 1, Change = 2, Cancel = 3, Marched = 4 };
enum class EmRallyMarchChange : int32_t { None = 0, KickMember = 1, SpeedUpMember = 2, MemberArrived = 3 };

class UserRallyManager {
 public:
  UserRallyManager() = delete;
  using Armys = std::vector<common::ArmyInfo>;
  using Heros = std::vector<int>;
  using Action = std::function<void()>;
  using OnChangeRally = engine::Delegate<void(EmRallyChange, const world::RallyTeamInfo&)>;
  using OnChangeMarchInfo = engine::Delegate<void(EmRallyMarchChange, const world::MarchInfo&)>;
  using TeamLists = std::function<void(const std::vector<world::RallyTeamInfo>& attack,
                                       const std::vector<world::RallyTeamInfo>& def)>;

  // Raised by the four rally pushes; by the pushes of rally and reinforcement marches.
  static OnChangeRally& onChangeRally();
  static OnChangeMarchInfo& OnChgRallyMarchInfo();

  // The flat value of the player's RALLY_CAPACITY buffs.
  static int64_t GetRallCapacity();
  // The flat values of RALLY_ATTACK_BOOST and REINFORCEMENT_CAPACITY.
  static int64_t GetRallAttackBoost();
  static int64_t GetReinforeCapacity();
  // May the player start a rally on the target city; a refusal is shown as a HUD text.
  static bool IsCanRallyOrigin(const world::PointInfo& target);
  // Fetches the lists and answers whether no rally of the attack list aims at the point's owner.
  static void PreRallyStart(const world::PointInfo& point, std::function<void(bool)> callBack);
  // Command 330: the attack and defence lists without finished teams.
  static void ReqRallyBattleTeamLst(TeamLists callBack);
  // The counts of the attack and defence lists.
  static void ReqRallyInfo(std::function<void(int attack, int def)> callBack);
  // Command 327 (after the shield question when the shield is up).
  static void ReqRallyStart(const world::PointInfo& point, const Armys& armys, const Heros& heros, int time);
  // Command 329 to the leader's city; callBack gets null (no record) once accepted.
  static void ReqJoinRally(int64_t teamId, const common::Position& tar, const Armys& armys,
                           std::function<void(const world::RallyTeamInfo*)> callBack);
  // Command 331: the leader sends a member's march home; callBack(true) once accepted.
  static void ReqKickMemberInfo(int64_t teamId, int64_t marchId, std::function<void(bool)> callBack);
  // Command 328: the leader cancels the rally; callBack gets null once accepted.
  static void ReqDisbandTeamInfo(int64_t teamId, std::function<void(const world::RallyTeamInfo*)> callBack);
  // The member's capacity (340), the one-reinforcement check, the tips window and then the march;
  // finish (when given) runs after the march was sent.
  static void ReqStartReinfoce(int64_t uid, Action finish);
  // Command 340 with the member's uid.
  static void GetPartnerReinforeCapacity(int64_t uid,
                                         std::function<void(const world::ReinforceInfo&)> callBack);
  // Command 341 (after the shield question when the shield is up).
  static void ReqReinfoece(int x, int y, const Armys& armys, const Heros& heros, int time);
  // Command 339 for the own city.
  static void ReqGetReinforceArmy(std::function<void(const world::ReinforceArmyInfo&)> callBack);
  // Command 345: every reinforcement in the own city goes home; callBack once accepted.
  static void ReqDismissAllReinfore(Action callBack);
  // The speed-up window for a member's march, as a rally-wait queue.
  static void ShowSpeedUpMarch(const world::RallyMemberInfo& member);
  // The queue record the speed-up window is given for a member's march.
  static response::UserQueue SpeedUpQueue(const world::RallyMemberInfo& member);
  // A pushed march: rally and reinforcement marches raise OnChgRallyMarchInfo by their state.
  static void UpdateRallyMarch(const world::MarchInfo& march);
  static EmRallyMarchChange MarchChange(const world::MarchInfo& march);

  // Pushes 10033 to 10036.
  static void OnRecvRallyCreate(Network::SocketConnectEventArgs* e);
  static void OnRecvRallyCancel(Network::SocketConnectEventArgs* e);
  static void OnRecvRallyJoin(Network::SocketConnectEventArgs* e);
  static void OnRecvRallyMarched(Network::SocketConnectEventArgs* e);
};
