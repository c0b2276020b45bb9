// The hero store over the real loopback fake server: the login's heroes in their order, the
// hero push replacing a hero in place or adding a new one, medal unlock candidates, the hero
// requests 220 to 224 with their replies, and the level-up push opening its window.
#include <gtest/gtest.h>

#include <array>

#include "core/GlobalData.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "hero/ViewHeroLevelUp.h"
#include "net/proto/request.pb.h"
#include "player/CItemCell.h"
#include "player/RoleInfo.h"
#include "tests/hero/HeroRows.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/HeroAnswers.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;
using namespace herotest;

// The packet that carries one whole UserHero record; Pushed sends it.
constexpr int kHeroPush = 10014;
constexpr int kMedal = 250031;  // the medal of hero 31, which needs 5

// A bag cell of hero 31's medals.
CItemCell Medals(int count) {
  // Built by hand, so GetHeroState can be asked about a medal count that the bag does not hold.
  CItemCell cell;
  common::ItemSpec spec;
  spec.set_itemid(kMedal);
  spec.set_itemcount(count);
  cell.Init(spec);
  cell.m_id = kMedal;
  return cell;
}

// Keeps the order of the list, so comparing the result with a literal checks the sort as well as
// the members.
std::vector<int> Ids(const UserHeroList& heroes) {
  std::vector<int> ids;
  for (const auto& hero : heroes) ids.push_back(hero->record.heroid());
  return ids;
}

// Logs in with five owned heroes, 11 to 15, and one unowned hero, 31, that medals can unlock. The
// tests drive the store by pushes or by requests, then compare its heroes and the events recorded
// from OnUpdateHero. Replies arrive later than the call that asks for them, so tests step until a
// condition holds before they check results.
class HeroStoreTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{HeroRow(31)});
    // The row's key is 2000 times the hero id plus the quality: 62001 for hero 31 at quality 1.
    testsupport::SetTableRows(TableDefine::rpg_quality_para,
                              std::vector{QualityRow(2000 * 31 + 1, kMedal, 5)});
    testsupport::SetTableRows(TableDefine::item, std::vector{ItemRow(kMedal, 10, 31)});
    reply = SampleReply();
    // (id, rank, quality, level): ordered by rank, quality, level, then id, all descending.
    for (const auto& [id, rank, quality, level] : std::vector<std::array<int, 4>>{
             {11, 1, 1, 5}, {12, 2, 1, 1}, {13, 1, 2, 1}, {14, 1, 1, 5}, {15, 1, 1, 9}}) {
      auto& hero = *reply.add_userherolist();
      hero = Record(id, level, rank, quality);
      // Set after the assignment above, which replaces the whole message. Heroes 11 and 15 get
      // 1100 and 1500, the 2600 that the power check expects.
      hero.set_might(100 * id);
    }
    // The reply has to be registered before LogIn, which asks for it.
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    if (withAnswers)
      answers = std::make_unique<support::HeroAnswers>(server, reply, support::HeroAnswerRules{});
    ASSERT_TRUE(LogIn());
  }
  UserHeroManager& Store() { return GlobalData::RoleData()->HeroManager; }
  // Waits until the stored record has the same bytes as the pushed one, so a partial update does
  // not count. The pushed record must differ from the stored one, or the wait could end before the
  // packet is handled. Returns false if the match never comes.
  bool Pushed(const common::UserHero& hero) {
    bool changed = false;
    server.Push(ServerPacket::Of(kHeroPush, hero));
    return StepUntil([&] {
      auto kept = Store().GetUserHeroById(hero.heroid());
      changed = kept && kept->record.SerializeAsString() == hero.SerializeAsString();
      return changed;
    });
  }
  // Listens to OnUpdateHero while the test runs.
  std::vector<std::pair<EmHeroOption, int>> events;
  // Declared after the events vector, so it is destroyed before the vector its handler writes to.
  // An event without a hero is recorded with id 0.
  engine::Subscription listening =
      UserHeroManager::OnUpdateHero().Add([this](EmHeroOption option, const HeroPtr& hero) {
        events.emplace_back(option, hero ? hero->record.heroid() : 0);
      });

  // Read in SetUp, so a derived fixture has to clear it before calling the base SetUp.
  bool withAnswers = true;
  response::LoginResponse reply;
  std::unique_ptr<support::HeroAnswers> answers;
};

TEST_F(HeroStoreTest, TheLoginsHeroesComeInRankQualityLevelAndIdOrder) {
  // 12 leads by rank and 13 by quality, then 15 by level 9. 14 and 11 tie on all three, so the
  // higher id comes first.
  EXPECT_EQ(Ids(Store().GetAllHero()), (std::vector<int>{12, 13, 15, 14, 11}));
  EXPECT_EQ(Ids(GlobalData::GetAllUserHero()), (std::vector<int>{12, 13, 15, 14, 11}));
  EXPECT_TRUE(UserHeroManager::IsHasOwnHero(14));
  EXPECT_EQ(UserHeroManager::GetOwnHero(14), Store().GetUserHeroById(14));
  EXPECT_EQ(UserHeroManager::HerosPower({11, 15}), 2600);
  EXPECT_EQ(UserHeroManager::HerosPower({}), 0);
}

TEST_F(HeroStoreTest, APushForAnOwnedHeroReplacesItInPlaceWithoutASort) {
  const auto before = Store().GetUserHeroById(11);
  // At rank 9 and quality 9 hero 11 would sort to the front, yet it must stay last.
  ASSERT_TRUE(Pushed(Record(11, 30, 9, 9)));
  EXPECT_EQ(Ids(Store().GetAllHero()), (std::vector<int>{12, 13, 15, 14, 11}));
  const auto after = Store().GetUserHeroById(11);
  EXPECT_NE(after, before);  // a new record: no row kept for the old rank survives
  EXPECT_EQ(after->record.rank(), 9);
  EXPECT_EQ(UserHeroManager::GetOwnHero(11), after);
}

TEST_F(HeroStoreTest, APushForAnUnlockCandidateMovesItIntoTheOrder) {
  // Five is exactly what the quality row asks for, the lowest count that unlocks.
  const CItemCell medals = Medals(5);
  HeroPtr candidate;
  EXPECT_EQ(UserHeroManager::GetHeroState(medals, candidate), EmHeroOwnState::CanUnlock);
  ASSERT_TRUE(candidate);
  // Candidates carry one more than the top rank, while locked heroes carry the top rank itself.
  EXPECT_EQ(candidate->record.rank(), UserHeroManager::MaxRank() + 1);
  EXPECT_TRUE(UserHeroManager::IsCanUnlockHero(31));
  // The look-up hands back the same object that GetHeroState gave, not a second candidate.
  EXPECT_EQ(UserHeroManager::GetCanUnLockHero(31), candidate);

  // Level 1, rank 1 and quality 2 equal those of hero 13, so the id alone decides their order.
  ASSERT_TRUE(Pushed(Record(31, 1, 1, 2)));
  EXPECT_EQ(Ids(Store().GetAllHero()), (std::vector<int>{12, 31, 13, 15, 14, 11}));  // 31 > 13 at equal rank
  EXPECT_FALSE(UserHeroManager::IsCanUnlockHero(31));
  HeroPtr none;
  // The medals are unchanged, but ownership now decides the state, and no candidate is handed out.
  EXPECT_EQ(UserHeroManager::GetHeroState(medals, none), EmHeroOwnState::Own);
  EXPECT_FALSE(none);
}

TEST_F(HeroStoreTest, MedalsTooFewLockTheHeroAndTheLockListHoldsItByMedal) {
  const CItemCell medals = Medals(4);
  HeroPtr candidate;
  EXPECT_EQ(UserHeroManager::GetHeroState(medals, candidate), EmHeroOwnState::Lock);
  EXPECT_FALSE(candidate);
  // GetHeroState was given a cell, but GetLockHeros takes no argument, so the count has to be put
  // in the bag.
  SetBagCount(kMedal, 4);
  const auto& locked = UserHeroManager::GetLockHeros();
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked.at(kMedal)->record.heroid(), 31);
  EXPECT_EQ(locked.at(kMedal)->record.rank(), UserHeroManager::MaxRank());
  SetBagCount(kMedal, 5);
  EXPECT_TRUE(UserHeroManager::GetLockHeros().empty());
}

TEST_F(HeroStoreTest, ATrophyGoesToItsSlotAsPositionPlusOneAndTheReplyRaisesTheEvent) {
  // The first and last slots: slot 0 is sent as position 1 and fills equipslot1, slot 5 is sent as
  // position 6 and fills equipslot6.
  for (const auto& [slot, position] : std::vector<std::pair<int, int>>{{0, 1}, {5, 6}}) {
    // The init capture makes a plain copy of slot, because C++17 does not let a lambda capture a
    // structured binding by name.
    ASSERT_TRUE(Sent(222, [&, slot = slot] { UserHeroManager::SendEquipItem(12, slot, 3001); }));
    const auto req = Decode<request::HeroReq>(Packets(222).back());
    EXPECT_EQ(req.heroid(), 12);
    EXPECT_EQ(req.position(), position);
    EXPECT_EQ(req.item().itemid(), 3001);
    EXPECT_EQ(req.item().itemcount(), 0);
  }
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events[0], std::make_pair(EmHeroOption::EquipItem, 12));
  // The events do not show that the record has changed, so the slot is waited for separately.
  ASSERT_TRUE(StepUntil([&] { return Store().GetUserHeroById(12)->record.equipslot6() == 3001; }));
  EXPECT_EQ(Store().GetUserHeroById(12)->record.equipslot1(), 3001);
}

TEST_F(HeroStoreTest, RankQualityAndUnlockRepliesRaiseTheirOptions) {
  request::HeroReq req;
  req.set_heroid(13);
  UserHeroManager::SendUpRank(req);
  // Waiting for the event before sending the next request fixes the order of the list compared at
  // the end.
  ASSERT_TRUE(StepUntil([&] { return events.size() == 1; }));
  UserHeroManager::SendUpQuality(req);
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
  req.set_heroid(31);
  HeroPtr unlocked;
  // A separate flag, since a null hero could mean either no call yet or a call with null.
  bool called = false;
  UserHeroManager::SendUnlockHero(req, [&](const HeroPtr& hero) {
    called = true;
    unlocked = hero;
  });
  ASSERT_TRUE(StepUntil([&] { return called; }));
  ASSERT_TRUE(unlocked);
  EXPECT_EQ(unlocked->record.heroid(), 31);
  EXPECT_EQ(events,
            (std::vector<std::pair<EmHeroOption, int>>{
                {EmHeroOption::UpRank, 13}, {EmHeroOption::UpQuality, 13}, {EmHeroOption::UnLockHero, 31}}));
  ASSERT_TRUE(StepUntil([&] { return UserHeroManager::IsHasOwnHero(31); }));  // the push that follows
  EXPECT_EQ(UserHeroManager::GetUnLockRank(7), UserHeroManager::MaxRank());
}

// Gives the compose and unlock requests replies with an empty body. The usual hero answers are
// switched off so that they do not answer these requests instead.
class HeroEmptyReplyTest : public HeroStoreTest {
 protected:
  void SetUp() override {
    withAnswers = false;
    server.ReplyTo(223, ServerPacket{223, 0, {}});
    server.ReplyTo(224, ServerPacket{224, 0, {}});
    HeroStoreTest::SetUp();
  }
};

TEST_F(HeroEmptyReplyTest, AnEmptyComposeOrUnlockReplyCallsBackWithNull) {
  request::HeroReq req;
  req.set_heroid(12);
  req.mutable_item()->set_itemid(3002);
  req.mutable_item()->set_itemcount(1);
  // 0 means not called yet, 1 called with null, and 2 called with an item.
  int composed = 0;
  UserHeroManager::SendComposeItem(req, [&](const common::ItemSpec* spec) { composed = spec ? 2 : 1; });
  ASSERT_TRUE(StepUntil([&] { return composed != 0; }));
  EXPECT_EQ(composed, 1);
  bool unlocked = false;
  // Starts as a real hero, so the null checked below can only have come from the callback.
  HeroPtr hero = Store().GetUserHeroById(12);
  UserHeroManager::SendUnlockHero(req, [&](const HeroPtr& got) {
    unlocked = true;
    hero = got;
  });
  ASSERT_TRUE(StepUntil([&] { return unlocked; }));
  EXPECT_FALSE(hero);
  // Empty replies reach the callbacks but raise no hero event.
  EXPECT_TRUE(events.empty());
}

TEST_F(HeroStoreTest, ALevelUpPushListsTheHeroesWhoseLevelChanged) {
  answers->PushLevelUp({{11, 5}, {13, 4}});  // 11 stays at 5, 13 rises from 1
  ASSERT_TRUE(StepUntil([&] {
    return static_cast<bool>(registry->GetUINode<ViewHeroLevelUp>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroLevelUp));
  }));
  auto window = registry->GetUINode<ViewHeroLevelUp>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroLevelUp);
  Frame();
  EXPECT_EQ(Ids(window->_lstHeroes), std::vector<int>{13});
  ASSERT_EQ(window->m_rows.size(), 1u);
  EXPECT_EQ(Store().GetUserHeroById(13)->record.level(), 4);

  // Kept hidden, the window lists only the heroes of the next push.
  window->CloseView();
  Frame();
  // Both rise, 14 from level 5 and 15 from 9. Hero 13 from the first push must not be listed
  // again.
  answers->PushLevelUp({{14, 8}, {15, 10}});
  ASSERT_TRUE(StepUntil([&] { return window->gameObject().activeSelf(); }));
  Frame();
  EXPECT_EQ(Ids(window->_lstHeroes), (std::vector<int>{14, 15}));
  ASSERT_EQ(window->m_rows.size(), 2u);
  // Visible rows are counted as well, because the size alone would not show a row left inactive.
  int shown = 0;
  for (const auto& row : window->m_rows)
    if (row && row->gameObject().activeSelf()) ++shown;
  EXPECT_EQ(shown, 2);
}

}  // namespace
