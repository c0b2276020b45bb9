#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "hero/UserHeroExt.h"
#include "net/SocketEventManage.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"

namespace {

using namespace logintest;

// The login reply's bytes through the connection's login handler, as the dispatch hands them on.
void HandleLogin(const response::LoginResponse& reply) {
  const std::string encoded = reply.SerializeAsString();
  const std::vector<uint8_t> body(encoded.begin(), encoded.end());
  auto* e = Network::SocketEventManage::GetNewEventArgs("Success", 4, 1, {}, body,
                                                        static_cast<int>(body.size()), 0);
  Network::PlayerNetwork::OnReceiveCmdLoginGame(e);
  Network::SocketEventManage::Remove(e);
}

response::LoginResponse WithHeroes(response::LoginResponse reply,
                                   const std::vector<std::pair<int, int>>& heroes) {
  for (const auto& [id, level] : heroes) {
    auto* hero = reply.add_userherolist();
    hero->set_heroid(id);
    if (level != 0) hero->set_level(level);
  }
  return reply;
}

std::vector<std::pair<int, int>> StoredHeroes() {
  std::vector<std::pair<int, int>> out;
  for (const auto& hero : GlobalData::RoleData()->HeroManager.GetAllHero())
    out.emplace_back(hero->record.heroid(), hero->record.level());
  return out;
}

class LoginReplyReuseTest : public testing::Test, public LoginFixture {};

// Each login's stores hold that reply's lists alone, whatever the reply before held: no entry,
// and no field of an entry, of an earlier reply survives into a later one.
TEST_F(LoginReplyReuseTest, EachLoginAppliesItsOwnReplyOnly) {
  const response::LoginResponse first = WithHeroes(SampleReply(880001), {{7, 14}, {3, 6}});
  response::LoginResponse second = WithHeroes(SampleReply(880002), {{5, 0}});
  second.clear_armylist();
  second.mutable_items()->clear_items();
  auto* item = second.mutable_items()->add_items();
  item->set_itemid(200001);
  item->set_itemcount(8);

  HandleLogin(first);
  EXPECT_EQ(StoredHeroes(), (std::vector<std::pair<int, int>>{{7, 14}, {3, 6}}));
  EXPECT_EQ(CItemManage::GetItemCount(200001), 3);
  EXPECT_EQ(GlobalData::LstArmy().size(), 1u);

  HandleLogin(second);
  EXPECT_EQ(StoredHeroes(), (std::vector<std::pair<int, int>>{{5, 0}}));
  EXPECT_EQ(CItemManage::GetItemCount(200001), 8);
  EXPECT_TRUE(GlobalData::LstArmy().empty());
  EXPECT_EQ(GlobalData::m_userInfo()->userID(), 880002);

  HandleLogin(first);
  EXPECT_EQ(StoredHeroes(), (std::vector<std::pair<int, int>>{{7, 14}, {3, 6}}));
  EXPECT_EQ(CItemManage::GetItemCount(200001), 3);
  EXPECT_EQ(GlobalData::m_userInfo()->userID(), 880001);
}

// A login reply handled while another login's steps run (a step's listener dispatches it)
// decodes into a record of its own: the outer login's later steps still read the outer reply.
TEST_F(LoginReplyReuseTest, ALoginHandledDuringAnothersStepsLeavesTheOuterReplyAsItWas) {
  const response::LoginResponse outer = WithHeroes(SampleReply(880001), {{7, 14}});
  const response::LoginResponse inner = WithHeroes(SampleReply(880002), {{5, 2}});
  bool nested = false;
  engine::LogCapture log;
  auto sub = GlobalData::ResourceChangeCallBack().Add([&] {
    if (nested) return;
    nested = true;
    HandleLogin(inner);
  });
  HandleLogin(outer);
  ASSERT_TRUE(nested);
  EXPECT_TRUE(log.Contains("登录返回880002"));  // the inner login ran its steps
  // The heroes' step runs after the resources' one: the outer reply's heroes come last.
  EXPECT_EQ(StoredHeroes(), (std::vector<std::pair<int, int>>{{7, 14}}));

  sub.Reset();
  HandleLogin(inner);  // the kept record is free again
  EXPECT_EQ(StoredHeroes(), (std::vector<std::pair<int, int>>{{5, 2}}));
}

// A body that does not decode leaves nothing of the reply before it in the kept record.
TEST_F(LoginReplyReuseTest, AnUndecodableBodyAfterALoginThrowsAndTheNextLoginIsWhole) {
  HandleLogin(WithHeroes(SampleReply(880001), {{7, 14}}));
  const std::vector<uint8_t> broken{0x7A, 0x05, 0x08};  // a hero entry cut short
  auto* e = Network::SocketEventManage::GetNewEventArgs("Success", 4, 1, {}, broken, 3, 0);
  EXPECT_THROW(Network::PlayerNetwork::OnReceiveCmdLoginGame(e), engine::EngineException);
  Network::SocketEventManage::Remove(e);
  HandleLogin(WithHeroes(SampleReply(880003), {{9, 1}}));
  EXPECT_EQ(StoredHeroes(), (std::vector<std::pair<int, int>>{{9, 1}}));
}

}  // namespace
