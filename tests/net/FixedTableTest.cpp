/*
 * Checks the client's fixed dispatch table, MessageHandlers::FixedTable(), against a hand-written
 * copy. kFixedTable gives the id and handler name of each row, and RowFunctions gives a check on
 * the function itself for each id except 10000. The test first indexes the registered rows by id,
 * failing on empty handlers, repeated ids and unknown ids, then walks the expected rows and
 * compares name and function. Rows are matched by id, so their position plays no part. A row added
 * to or taken from the registered table needs the same change in kFixedTable, in RowFunctions and
 * in the row count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "army/CUserTrapManage.h"
#include "battle/CPVEManage.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "march/UserRallyManager.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "player/CItemManage.h"
#include "player/CRewardManage.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/CUserStateManage.h"
#include "player/ProductBufferManage.h"
#include "player/QueueListManage.h"
#include "player/QyrPayCon.h"
#include "player/UserVipInfoManager.h"
#include "quest/CMissionManage.h"
#include "social/CMailManage.h"
#include "world/LoadBigMapInfo.h"

namespace {

// The fixed dispatch table as the client must build it: command id and handler, in table order.
struct Row {
  // The key of the lookups in the test, so it must be unique within the table. Handlers may
  // repeat: 4 and 142 both name OnReceiveTeleportCity.
  int cmd;
  const char* handler;  // Class::Method; rows register under the method's name
};

// The handlers are string literals, which live as long as the program, so the test can keep string
// views into them without copying.
constexpr Row kFixedTable[] = {
    {1, "PlayerNetwork::OnReceiveCmdLoginGame"},
    {201, "PlayerNetwork::OnReceiveReplayCmd"},
    {4, "PlayerNetwork::OnReceiveTeleportCity"},
    {10000, "CBuildingManage::OnReceiveBuildCmd"},
    {10001, "QueueListManage::OnReceiveQueueCmd"},
    {10004, "CRewardManage::OnReceiveReward"},
    {10003, "CPVEManage::OnReceivePve"},
    {10005, "CMailManage::OnReceiveMailInfo"},
    {10002, "PlayerNetwork::OnReceiveUpdateResource"},
    {101, "PlayerNetwork::OnReceiveResponseBuildingUpdate"},
    {115, "PlayerNetwork::OnReceiveCmdSyncTime"},
    {10006, "PlayerNetwork::OnReceiveArmyUpdate"},
    {10008, "CItemManage::OnReceiveItemSpec"},
    {10010, "PlayerNetwork::OnResceiveArmyLst"},
    {10009, "CScienceManage::OnReceiveResearchScience"},
    {10012, "CItemManage::OnReceiveItemListInfo"},
    {10007, "PlayerNetwork::OnReceiveMarchInfo"},
    {10013, "ProductBufferManage::OnReceiveBuff"},
    {10017, "PlayerNetwork::OnReceivePowerInfo"},
    {10024, "CPVEManage::PVEMapOnReceive"},
    {10022, "CUserTrapManage::OnReceiveUserTrap"},
    {10025, "CUserWallManage::OnReceiveUserWall"},
    {10026, "CPVEManage::OnReceiveChapterReward"},
    {10027, "CUserGeneralManage::OnReceiveUserGeneral"},
    {10018, "LoadBigMapInfo::OnReceiveWorldInfo"},
    {10015, "PlayerNetwork::OnReceiveUserMarchInfoLst"},
    {10019, "PlayerNetwork::OnReceiveUserMarchInfo"},
    {10020, "CUserStateManage::OnReceiveState"},
    {10021, "PlayerNetwork::OnReceiveWatchMarchInfo"},
    {10014, "PlayerNetwork::OnReceiveUserHero"},
    {10120, "UserVipInfoManager::OnRecvVipInfo"},
    {10131, "PlayerNetwork::OnReceiveHeroesUpLevel"},
    {10140, "CMissionManage::OnReceiveUserQuest"},
    {10170, "CUserProfile::OnReceiveUserProfile_zombieAtkEndTime"},
    {10028, "PlayerNetwork::OnReceiveAlianceInfor"},
    {10031, "PlayerNetwork::OnReceiveGoOutAliance"},
    {10041, "PlayerNetwork::OnReceiveGetNewGift"},
    {10044, "PlayerNetwork::OnChangeApplyList"},
    {10032, "PlayerNetwork::OnReserveRankChange"},
    {10043, "PlayerNetwork::OnReserveALIANCE_INFOR"},
    {10042, "PlayerNetwork::OnReceiveLeagueMoney"},
    {10029, "PlayerNetwork::OnReceiveAlianceHelp"},
    {10030, "PlayerNetwork::OnReceiveAlianceRelly"},
    {10033, "UserRallyManager::OnRecvRallyCreate"},
    {10034, "UserRallyManager::OnRecvRallyCancel"},
    {10035, "UserRallyManager::OnRecvRallyJoin"},
    {10036, "UserRallyManager::OnRecvRallyMarched"},
    {10150, "PlayerNetwork::OnReceiveMonthCard_Push"},
    {10160, "PlayerNetwork::OnReceiveAccount"},
    {10180, "PlayerNetwork::OnReceivePay"},
    {142, "PlayerNetwork::OnReceiveTeleportCity"},
    {10162, "PlayerNetwork::OnReceiveMonster"},
    {10016, "PlayerNetwork::OnReceiveEnergy"},
    {10161, "PlayerNetwork::OnReceiveMovePower"},
};

// Rows whose handler's subsystem (or the target its handler needs) is not built yet. Building
// one takes its id off this list.
const std::set<int> kNotBuiltYet = {};

// The function each built row runs, compared with the registered one itself. The building store's
// row runs a lambda on the store's instance, so it is checked by its name only.
using RowCheck = std::function<bool(const Network::FixedHandler&)>;
// Wraps a function pointer of any signature in one common type, so that handlers with different
// parameter lists fit in one map. F* binds to free functions and static methods only; a pointer to
// a non-static method does not compile here, which is why a handler that needs an instance cannot
// be listed this way.
template <class F>
RowCheck Runs(F* function) {
  // Captures the pointer by value, so the check stays valid after Runs returns. The comparison
  // itself is left to the registered row, which gets the pointer with its full type.
  return [function](const Network::FixedHandler& row) { return row.Runs(function); };
}

// Covers 53 of the 54 rows; 10000 is left out because its lambda has no address to name here. The
// function may differ from the name in kFixedTable: 10150 is registered as OnReceiveMonthCard_Push
// but must run QyrPayCon::OnReceiveMonthCard, so the two checks complement each other.
std::map<int, RowCheck> RowFunctions() {
  using Network::PlayerNetwork;
  // The map keeps a single entry per id, so an id written twice here would silently lose one of
  // its checks.
  return {
      {1, Runs(&PlayerNetwork::OnReceiveCmdLoginGame)},
      {201, Runs(&PlayerNetwork::OnReceiveReplayCmd)},
      {4, Runs(&PlayerNetwork::OnReceiveTeleportCity)},
      {10001, Runs(&QueueListManage::OnReceiveQueueCmd)},
      {10004, Runs(&CRewardManage::OnReceiveReward)},
      {10005, Runs(&CMailManage::OnReceiveMailInfo)},
      {10140, Runs(&CMissionManage::OnReceiveUserQuest)},
      {10002, Runs(&PlayerNetwork::OnReceiveUpdateResource)},
      {101, Runs(&PlayerNetwork::OnReceiveResponseBuildingUpdate)},
      {115, Runs(&PlayerNetwork::OnReceiveCmdSyncTime)},
      {10006, Runs(&PlayerNetwork::OnReceiveArmyUpdate)},
      {10008, Runs(&CItemManage::OnReceiveItemSpec)},
      {10010, Runs(&PlayerNetwork::OnResceiveArmyLst)},
      {10009, Runs(&CScienceManage::OnReceiveResearchScience)},
      {10012, Runs(&CItemManage::OnReceiveItemListInfo)},
      {10013, Runs(&ProductBufferManage::OnReceiveBuff)},
      {10017, Runs(&PlayerNetwork::OnReceivePowerInfo)},
      {10022, Runs(&CUserTrapManage::OnReceiveUserTrap)},
      {10025, Runs(&CUserWallManage::OnReceiveUserWall)},
      {10027, Runs(&CUserGeneralManage::OnReceiveUserGeneral)},
      {10020, Runs(&CUserStateManage::OnReceiveState)},
      {10014, Runs(&PlayerNetwork::OnReceiveUserHero)},
      {10131, Runs(&PlayerNetwork::OnReceiveHeroesUpLevel)},
      {10120, Runs(&UserVipInfoManager::OnRecvVipInfo)},
      {10170, Runs(&CUserProfile::OnReceiveUserProfile_zombieAtkEndTime)},
      {10028, Runs(&PlayerNetwork::OnReceiveAlianceInfor)},
      {10031, Runs(&PlayerNetwork::OnReceiveGoOutAliance)},
      {10044, Runs(&PlayerNetwork::OnChangeApplyList)},
      {10043, Runs(&PlayerNetwork::OnReserveALIANCE_INFOR)},
      {10032, Runs(&PlayerNetwork::OnReserveRankChange)},
      {10041, Runs(&PlayerNetwork::OnReceiveGetNewGift)},
      {10042, Runs(&PlayerNetwork::OnReceiveLeagueMoney)},
      {10029, Runs(&PlayerNetwork::OnReceiveAlianceHelp)},
      {10030, Runs(&PlayerNetwork::OnReceiveAlianceRelly)},
      {10150, Runs(&QyrPayCon::OnReceiveMonthCard)},  // the month card's own store
      {10160, Runs(&PlayerNetwork::OnReceiveAccount)},
      {10180, Runs(&PlayerNetwork::OnReceivePay)},
      {142, Runs(&PlayerNetwork::OnReceiveTeleportCity)},
      {10016, Runs(&PlayerNetwork::OnReceiveEnergy)},
      {10018, Runs(&LoadBigMapInfo::OnReceiveWorldInfo)},
      {10162, Runs(&PlayerNetwork::OnReceiveMonster)},
      {10007, Runs(&PlayerNetwork::OnReceiveMarchInfo)},
      {10015, Runs(&PlayerNetwork::OnReceiveUserMarchInfoLst)},
      {10019, Runs(&PlayerNetwork::OnReceiveUserMarchInfo)},
      {10021, Runs(&PlayerNetwork::OnReceiveWatchMarchInfo)},
      {10161, Runs(&PlayerNetwork::OnReceiveMovePower)},
      {10033, Runs(&UserRallyManager::OnRecvRallyCreate)},
      {10034, Runs(&UserRallyManager::OnRecvRallyCancel)},
      {10035, Runs(&UserRallyManager::OnRecvRallyJoin)},
      {10036, Runs(&UserRallyManager::OnRecvRallyMarched)},
      {10003, Runs(&CPVEManage::OnReceivePve)},
      {10024, Runs(&CPVEManage::PVEMapOnReceive)},
      {10026, Runs(&CPVEManage::OnReceiveChapterReward)},
  };
}

// Cuts the class off a handler name, since rows are registered under the method alone. The result
// is a view into the argument, so the text passed in must outlive it.
std::string_view MethodOf(std::string_view handler) {
  // For "PlayerNetwork::OnReceiveReplayCmd" the last "::" is at 13, so the method starts at 15.
  // Each name must contain "::": without it, npos + 2 wraps around to 1 and only the first
  // character would be cut.
  return handler.substr(handler.rfind("::") + 2);
}

TEST(FixedTable, EveryBuiltRowIsRegisteredUnderItsIdWithItsHandlerAndNoOtherIs) {
  // Pins the size of the expected list itself. A row missing both here and in the registered table
  // would otherwise go unnoticed, as the two would still agree.
  ASSERT_EQ(std::size(kFixedTable), 54u);
  // Keyed by id rather than by method, because a map by method would merge 4 and 142 into one
  // entry.
  std::map<int, std::string_view> expected;  // the two teleport ids share one handler
  for (const Row& row : kFixedTable) expected.emplace(row.cmd, MethodOf(row.handler));
  // Catches a mistyped id in the not-built list, which would otherwise excuse no row at all. With
  // an empty list the loop does nothing.
  for (int cmd : kNotBuiltYet) EXPECT_TRUE(expected.count(cmd)) << cmd << " is no row of the table";
  const std::map<int, RowCheck> functions = RowFunctions();

  // Holds pointers to the registered rows, not copies, so the table that FixedTable() hands out
  // has to outlive the loop that fills this map.
  std::map<int, const Network::FixedHandler*> registered;
  // These checks go on after a failure, so one run names all the offending rows.
  for (const Network::FixedHandler& row : Network::MessageHandlers::FixedTable()) {
    EXPECT_TRUE(row.handler) << row.cmd << " " << row.name << " has no handler";
    // The emplace has to run for the second half of the test, even though it sits inside the
    // check. On a repeated id it inserts nothing and returns false, so the first row stays the one
    // compared later.
    EXPECT_TRUE(registered.emplace(row.cmd, &row).second) << row.cmd << " is registered twice";
    // The reverse direction of the loop below: that loop finds expected rows that are not
    // registered, this line finds registered rows that nobody expects.
    EXPECT_TRUE(expected.count(row.cmd)) << row.cmd << " " << row.name << " is no row of the table";
  }

  for (const Row& row : kFixedTable) {
    // Adds the full Class::Method to each failure message in this pass, since most of the messages
    // below give only the id.
    SCOPED_TRACE(row.handler);
    const auto it = registered.find(row.cmd);
    // A row on the not-built list must be absent, so registering its handler without updating the
    // list fails the test. There is nothing further to compare for such a row.
    if (kNotBuiltYet.count(row.cmd)) {
      EXPECT_EQ(it, registered.end()) << row.cmd << " is registered now: take it off the not-built list";
      continue;
    }
    // Ends the whole test on a missing row, because the lines below dereference the iterator.
    ASSERT_NE(it, registered.end()) << row.cmd << " is not registered";
    EXPECT_EQ(it->second->name, MethodOf(row.handler)) << row.cmd;
    // Looks the function up by the id of the expected row, so the name check above and this one
    // speak about the same registered entry.
    if (const auto check = functions.find(row.cmd); check != functions.end()) {
      EXPECT_TRUE(check->second(*it->second)) << row.cmd << " runs another function";
    } else {
      // Only the building row may lack a function. A new row added to kFixedTable but not to
      // RowFunctions fails here instead of passing on its name alone.
      EXPECT_EQ(row.cmd, 10000) << row.cmd << " has no function to compare";
    }
  }
}

}  // namespace
