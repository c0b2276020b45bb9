// The player's economy over the real loopback fake server: the login reply fills buffs, bag and
// states; each push reaches its model; each item, name and flag command sends its record and
// applies its reply only on success.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "alliance/QyrAlianceController.h"
#include "data/ItemTables.h"
#include "data/MailMapTables.h"
#include "data/TextTables.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/map.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "player/CFlagManager.h"
#include "player/CItemManage.h"
#include "player/CRewardManage.h"
#include "player/CRoleInfo.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/CUserStateManage.h"
#include "player/Flag.h"
#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"
#include "player/ResourceProduct.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "player/UserVipInfoManager.h"
#include "tests/support/TableRows.h"
#include "ui/UIMANAGE_MUTEX.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"
#include "world/LoadBigMapInfo.h"

namespace {

using namespace logintest;

// The login's sample bag holds 3 of this item, the starting count for the tests below.
constexpr int kSpeedUp = 200001;  // sample tables: a speed-up item with a display row
constexpr int kShield = 220003;

common::ItemSpec Spec(int id, int count) {
  common::ItemSpec spec;
  spec.set_itemid(id);
  spec.set_itemcount(count);
  return spec;
}
common::BuffInfo Buff(int id, int64_t value) {
  common::BuffInfo buff;
  buff.set_buffid(id);
  buff.set_value(value);
  return buff;
}
// An end time is in seconds of server time. One that has passed, such as 0, still makes a state
// entry, but a shield with such an end does not count as running.
response::UserState Shield(int64_t endTime) {
  response::UserState state;
  state.set_effectid(static_cast<int>(StateType::Shield));
  state.set_endtime(static_cast<int>(endTime));
  return state;
}

// Each test starts logged in, with one buff and one ended shield added to the sample reply. Tests
// that read a starting value depend on these and on the sample bag.
class EconomyTrafficTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    response::LoginResponse reply = SampleReply();
    *reply.add_bufflist() = Buff(102, 30);  // sample effect_buff row: WALL_DURATION, flat
    *reply.add_userstatelist() = Shield(0);
    // The reply has to be in place before LogIn sends command 1, since the login is answered from
    // it.
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
  }
};

TEST_F(EconomyTrafficTest, TheLoginFillsBuffsBagAndStatesAndStartsProduction) {
  ASSERT_TRUE(ProductBufferManage::GetProductBufferByID(102));
  // The lookup by type finds the value 30 that came in under id 102, which needs the table row
  // that ties this id to WALL_DURATION.
  EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::WALL_DURATION, "", 0), 30);
  EXPECT_TRUE(ProductBufferManage::resourceProduct().Started());
  EXPECT_EQ(CItemManage::GetItemCount(kSpeedUp), 3);
  // The shield's end time is 0, yet the state is there: an ended state is stored like a running
  // one.
  EXPECT_NE(CUserStateManage::GetState(StateType::Shield), nullptr);
  EXPECT_EQ(CUserProfile::UserName(), "Ada");
}

TEST_F(EconomyTrafficTest, EveryPushReachesItsModel) {
  int buffChanges = 0, itemChanges = 0;
  // The subscriptions are held in a and b until the end of the test so that the counts cover all
  // the pushes below.
  auto a = ProductBufferManage::onBuffChange().Add([&](const common::BuffInfo&) { ++buffChanges; });
  auto b = CItemManage::ItemChangeCallBack().Add([&] { ++itemChanges; });
  response::UserItems items;
  *items.add_items() = Spec(kSpeedUp, 9);
  *items.add_items() = Spec(200002, 2);
  response::RewardInfo reward;
  reward.set_type(1);
  reward.set_exp(40);
  response::UserGeneral lord;
  lord.set_level(2);
  response::UserVipInfo vip;
  vip.set_viplevel(5);
  response::UserProfile zombie;
  zombie.set_zombieatkendtime(1900000000);
  common::LongInfo coin;
  coin.set_value(321);
  struct Case {
    const char* what;
    ServerPacket push;
    std::function<bool()> applied;
  };
  // The order matters: the item list follows the single item, so the count goes from 3 to 7 and
  // then to 9, and each condition is still false when its push goes out. The buff without a row
  // can only be looked up by its id, as no type leads to it.
  const std::vector<Case> cases = {
      {"a buff changed", ServerPacket::Of(10013, Buff(102, 45)),
       [] { return ProductBufferManage::GetProductBufferByID(BufferType::WALL_DURATION, "", 0) == 45; }},
      {"a buff without a row", ServerPacket::Of(10013, Buff(5555, 1)),
       [] { return ProductBufferManage::GetProductBufferByID(5555) != nullptr; }},
      {"one item", ServerPacket::Of(10008, Spec(kSpeedUp, 7)),
       [] { return CItemManage::GetItemCount(kSpeedUp) == 7; }},
      {"an item list", ServerPacket::Of(10012, items),
       [] { return CItemManage::GetItemCount(kSpeedUp) == 9 && CItemManage::GetItemCount(200002) == 2; }},
      {"a reward", ServerPacket::Of(10004, reward),
       [] { return CRewardManage::GetRewardInfo(1) && CRewardManage::GetRewardInfo(1)->exp() == 40; }},
      {"a state", ServerPacket::Of(10020, Shield(1900000000)),
       [] { return CUserStateManage::GetState(StateType::Shield)->UserState()->endtime() == 1900000000; }},
      {"the lord", ServerPacket::Of(10027, lord),
       [] { return CUserGeneralManage::UserGeneral() && CUserGeneralManage::UserGeneral()->level() == 2; }},
      {"vip", ServerPacket::Of(10120, vip), [] { return CUserProfile::m_userProfile().viplevel() == 5; }},
      {"zombie attack end", ServerPacket::Of(10170, zombie),
       [] { return CUserProfile::m_userProfile().zombieatkendtime() == 1900000000; }},
      {"alliance coin", ServerPacket::Of(10042, coin), [] { return CRoleInfo::AllianceCoin() == 321; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Push(c.push);
    // Each push is waited for before the next one goes out, so a failure is reported under the
    // right name.
    EXPECT_TRUE(StepUntil(c.applied));
  }
  // Two buff pushes give two calls, the one without a table row included. The item total is also
  // two: one for the single item and one for the whole list, although the list holds two items.
  EXPECT_EQ(buffChanges, 2);
  EXPECT_EQ(itemChanges, 2);
}

// A push whose body is no record of its kind (a reward cut short in its type field) changes
// nothing and raises nothing; the next one applies as usual.
TEST_F(EconomyTrafficTest, APushThatDoesNotDecodeChangesNothing) {
  std::vector<int> raised;
  auto sub = CRewardManage::RewardCallBack().Add([&](int type) { raised.push_back(type); });
  engine::LogCapture log;
  server.Push(ServerPacket{10004, 0, {0x28}});
  response::RewardInfo box;
  box.set_type(2);
  server.Push(ServerPacket::Of(10004, box));
  // The good push is sent second on the same connection, so once it has been applied the broken
  // one has been dealt with too and the checks below need no further wait.
  ASSERT_TRUE(StepUntil([] { return CRewardManage::GetRewardInfo(2) != nullptr; }));
  EXPECT_EQ(raised, std::vector{2});
  // A record left at its defaults has type 0, so an entry under 0 would mean that the broken body
  // had been stored after all.
  EXPECT_EQ(CRewardManage::GetRewardInfo(0), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Exception, "OnReceiveReward: the body is no response.RewardInfo"));
}

TEST_F(EconomyTrafficTest, AUseSendsItsRecordAndAppliesTheReplyOnlyOnSuccess) {
  std::vector<BiGoodsCost> records;
  auto sub = CItemManage::GoodsCostPosted().Add([&](const BiGoodsCost& r) { records.push_back(r); });

  // The last argument, 5, is the packet's result code and makes this a refusal; the successful
  // replies leave it out. The body names 9 items so that a reply applied by mistake would show in
  // the count.
  server.ReplyTo(171, ServerPacket::Of(171, Spec(kSpeedUp, 9), 5));  // refused
  ASSERT_TRUE(Sent(171, [] { CItemManage::SendUseItem(Spec(kSpeedUp, 2), true); }));
  // Nothing is expected to change, so there is no condition to wait for; Settle lets the reply
  // arrive before the count is read.
  Settle();
  EXPECT_EQ(CItemManage::GetItemCount(kSpeedUp), 3);
  EXPECT_TRUE(records.empty());

  server.ReplyTo(171, ServerPacket::Of(171, Spec(kSpeedUp, 1)));
  ASSERT_TRUE(Sent(171, [] { CItemManage::SendUseItem(Spec(kSpeedUp, 2), false); }));
  const auto req = Decode<request::BuildingReq>(Packets(171).back());
  EXPECT_EQ(req.item1().itemid(), kSpeedUp);
  EXPECT_EQ(req.item1().itemcount(), 2);
  EXPECT_FALSE(req.isimmediately());
  // The bag takes the count in the reply as the new total. It does not subtract the 2 that were
  // used.
  EXPECT_TRUE(StepUntil([] { return CItemManage::GetItemCount(kSpeedUp) == 1; }));
  ASSERT_EQ(records.size(), 1u);
  // The 2, 3 and 1 at the end match the count used, the count held before and the count the reply
  // leaves. The record therefore needs the old count to be read before the reply overwrites it.
  EXPECT_EQ(records[0], (BiGoodsCost{kSpeedUp, 1, 2, 3, 1}));
}

// The use and buy replies toast their message texts with the item's display name.
TEST_F(EconomyTrafficTest, UseAndBuyRepliesToastTheItemsName) {
  auto message = [](int id, const char* text) {
    auto row = std::make_shared<MessageData>();
    row->id = id;
    row->text = text;
    return row;
  };
  // The texts are set by the test so that the result does not depend on the wording in the sample
  // tables; {0} is where the item's name goes.
  testsupport::SetTableRows(TableDefine::message,
                            std::vector{message(14, "Used {0}"), message(18, "Bought {0}")});
  auto panel = ViewMessagePanel::Show();
  ASSERT_TRUE(panel);
  // Reads the labels from the panel anew at each call, in child order, so it can serve both as a
  // wait condition and as the final check.
  auto lines = [&] {
    std::vector<std::string> texts;
    for (int i = 0; i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(
          panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_messageLabel->text());
    return texts;
  };
  server.ReplyTo(171, ServerPacket::Of(171, Spec(kSpeedUp, 2)));
  ASSERT_TRUE(Sent(171, [] { CItemManage::SendUseItem(Spec(kSpeedUp, 1), false); }));
  // The first toast must be up before the buy is sent, which fixes the order of the two lines
  // compared at the end.
  ASSERT_TRUE(StepUntil([&] { return lines().size() == 1; }));
  server.ReplyTo(172, ServerPacket::Of(172, Spec(kSpeedUp, 3)));
  ASSERT_TRUE(Sent(172, [] { CItemManage::SendCrystalShop(Spec(kSpeedUp, 1)); }));
  ASSERT_TRUE(StepUntil([&] { return lines().size() == 2; }));
  EXPECT_EQ(lines(), (std::vector<std::string>{"Used 5m Speed-up", "Bought 5m Speed-up"}));
}

TEST_F(EconomyTrafficTest, TheShopsSendTheirRecordsAndApplyTheBoughtCount) {
  struct Case {
    int cmd;
    std::function<void()> send;
  };
  const Case cases[] = {
      {172, [] { CItemManage::SendCrystalShop(Spec(kSpeedUp, 4)); }},
      {173, [] { CItemManage::SendAllianceShop(Spec(kSpeedUp, 4)); }},
  };
  // Counting up gives the replies 11 and then 12, each different from the count before it, so the
  // second shop cannot pass on the first one's result.
  int count = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cmd);
    ++count;
    server.ReplyTo(c.cmd, ServerPacket::Of(c.cmd, Spec(kSpeedUp, count)));
    ASSERT_TRUE(Sent(c.cmd, c.send));
    // The request carries the 4 that were asked for, while the bag ends at the reply's count: the
    // two numbers differ on purpose.
    EXPECT_EQ(Decode<request::ItemReq>(Packets(c.cmd).back()).item().itemcount(), 4);
    EXPECT_TRUE(StepUntil([&] { return CItemManage::GetItemCount(kSpeedUp) == count; }));
  }
  // Buy and use goes out as 171 and its reply is a buy.
  server.ReplyTo(171, ServerPacket::Of(171, Spec(kSpeedUp, 20)));
  ASSERT_TRUE(Sent(171, [] { CItemManage::SendBuyAndUseItem(Spec(kSpeedUp, 1), true); }));
  // The flag marks a use that also buys. A plain use of an item from the bag sends the same
  // command with it off.
  EXPECT_TRUE(Decode<request::BuildingReq>(Packets(171).back()).isimmediately());
  EXPECT_TRUE(StepUntil([] { return CItemManage::GetItemCount(kSpeedUp) == 20; }));

  // An optional tells a callback that has not run yet from one that ran with false.
  std::optional<bool> bought;
  server.ReplyTo(174, ServerPacket::Of(174, Spec(kShield, 1)));
  request::ItemReq need;
  *need.mutable_item() = Spec(kShield, 1);
  ASSERT_TRUE(Sent(174, [&] { CItemManage::ReqBuyNeedSpecialItem(need, [&](bool ok) { bought = ok; }); }));
  EXPECT_TRUE(StepUntil([&] { return bought.has_value(); }));
  EXPECT_TRUE(*bought);
}

// The shield asks first while a shield runs; cancelling sends nothing.
TEST_F(EconomyTrafficTest, UsingTheShieldWhileOneRunsAsksFirst) {
  // The end lies an hour ahead of the server's time, so the shield counts as running and the use
  // has to ask first.
  CUserStateManage::UpdateAddState(Shield(GlobalData::GetServerTimeSecond() + 3600));
  CItemManage::SendUseItem(Spec(kShield, 1), false);
  auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Cancle"));
  // Cancelling should send nothing, so the test gives a stray packet time to arrive before it
  // looks for one.
  Settle();
  EXPECT_TRUE(Packets(171).empty());

  CItemManage::SendUseItem(Spec(kShield, 1), false);
  // The dialog is looked up again, because the second use asks anew after the first dialog was
  // answered.
  dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  // The click is what sends the packet, so it has to happen inside Sent; the use above only opened
  // the dialog.
  ASSERT_TRUE(Sent(171, [&] { widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure"); }));

  // With the end 10 seconds in the past the shield no longer runs, and the use goes out at once
  // without a click.
  CUserStateManage::UpdateAddState(Shield(GlobalData::GetServerTimeSecond() - 10));  // ended
  ASSERT_TRUE(Sent(171, [] { CItemManage::SendUseItem(Spec(kShield, 1), false); }));
  // One packet comes from the confirmed use and one from the use after the shield ended; the
  // cancelled one added none.
  EXPECT_EQ(Packets(171).size(), 2u);
}

// The teleport items confirm first and hand the request to the kingdom map's teleport, which
// refuses a target outside the 512 x 1024 map (whatever extent the cell file gives).
TEST_F(EconomyTrafficTest, TeleportItemsConfirmAndGoOutAsTheMapsTeleport) {
  // The cell file is made smaller than the map on purpose, so that the target at x 250 tells the
  // two limits apart.
  map::MapInfo cells;
  cells.set_cellnumw(100);
  cells.set_cellnumh(100);
  GlobalData::loadBigMapInfo()->InitMapInfo(cells);
  auto row = [](int id) {
    ItemClientData item;
    item.id = id;
    item.tips = "tip_teleport";
    return item;
  };
  // Returns false when no dialog is open, so a teleport that skipped its question fails at the
  // ASSERT around this call.
  auto confirm = [&] {
    auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
  };
  ASSERT_TRUE(Sent(142, [&] {
    // The last argument comes out as breakshield in the request. The null position goes with the
    // random teleport, whose request must carry no target at all.
    CItemManage::SendUseSpecialItem(row(CItemManage::kRandomTeleport), false, nullptr, true);
    ASSERT_TRUE(confirm());
  }));
  auto random = Decode<world::TeleportReq>(Packets(142).back());
  EXPECT_TRUE(random.randomteleport());
  EXPECT_TRUE(random.breakshield());
  EXPECT_EQ(random.itemid(), CItemManage::kRandomTeleport);
  EXPECT_FALSE(random.has_target());

  common::Position inside, outside;
  inside.set_x(250);  // beyond the cell file's 200 columns, still on the map
  inside.set_y(20);
  // Columns run from 0 to 511, so 512 is the first one off the map.
  outside.set_x(512);
  outside.set_y(20);
  ASSERT_TRUE(Sent(142, [&] {
    CItemManage::SendUseSpecialItem(row(CItemManage::kTargetTeleport), false, &inside, false);
    ASSERT_TRUE(confirm());
  }));
  auto targeted = Decode<world::TeleportReq>(Packets(142).back());
  EXPECT_FALSE(targeted.randomteleport());
  EXPECT_EQ(targeted.target().x(), 250);

  // The question still comes up for a target off the map; the refusal follows only after the
  // confirmation, in the map's teleport.
  CItemManage::SendUseSpecialItem(row(CItemManage::kTargetTeleport2), false, &outside, false);
  ASSERT_TRUE(confirm());
  Settle();
  // Still the two packets from before: the refused target sent nothing and left only the text on
  // the HUD.
  EXPECT_EQ(Packets(142).size(), 2u);
  EXPECT_EQ(HudTexts().back(), "[ff0000]迁移坐标不合法![-]");

  // Hero-experience items go to the hero experience bag; nothing is sent.
  std::vector<int> bags;
  auto sub = CItemManage::ShowHeroExpBag().Add([&](int id) { bags.push_back(id); });
  ItemClientData heroExp = row(230005);
  // The tab field is a bit mask, so the item is put on the hero experience tab by setting the bit
  // with that number.
  heroExp.tab = 1 << CItemManage::kHeroExpTab;
  CItemManage::SendUseSpecialItem(heroExp, false, nullptr, false);
  EXPECT_EQ(bags, std::vector{230005});
}

TEST_F(EconomyTrafficTest, NameChecksAndTheRenameAnswerFromTheReply) {
  struct Answer {
    std::optional<bool> valid;
    std::string reason;
  };
  // Makes a callback that writes into the given Answer by reference. The Answer has to live until
  // the reply has come, which is why each loop below waits for it before its scope ends.
  auto keep = [](Answer& answer) {
    return [&answer](bool valid, const std::string& reason) {
      answer.valid = valid;
      answer.reason = reason;
    };
  };
  request::StringParam same, empty;
  same.set_param("Bea");
  struct Case {
    ServerPacket reply;
    bool valid;
  };
  // The reply to 502 carries no yes or no: the name sent back means that it is free, and an empty
  // text means that it is taken, reported with the reason "repeat".
  for (const Case& c : {Case{ServerPacket::Of(502, same), true}, Case{ServerPacket::Of(502, empty), false}}) {
    server.ReplyTo(502, c.reply);
    Answer answer;
    ASSERT_TRUE(Sent(502, [&] { CUserProfile::SendUserNameRepeat("Bea", keep(answer)); }));
    EXPECT_EQ(Decode<request::StringParam>(Packets(502).back()).param(), "Bea");
    ASSERT_TRUE(StepUntil([&] { return answer.valid.has_value(); }));
    EXPECT_EQ(*answer.valid, c.valid);
    EXPECT_EQ(answer.reason, c.valid ? "" : "repeat");
  }

  alliance::AllianceResp taken;
  taken.set_statuscode(1);
  struct Check {
    int cmd;
    bool suoxie;  // the short name: the server refuses it here
  };
  // The flag for the short name selects the command, 302 without it and 303 with it. Here a
  // statusCode other than 0 refuses the name, unlike the text reply of 502.
  for (const Check& check : {Check{302, false}, Check{303, true}}) {
    const int cmd = check.cmd;
    const bool suoxie = check.suoxie;
    server.ReplyTo(cmd, ServerPacket::Of(cmd, suoxie ? taken : alliance::AllianceResp()));
    Answer answer;
    ASSERT_TRUE(Sent(cmd, [&] { CUserProfile::SendAlianceNameRepeat("Wolves", keep(answer), suoxie); }));
    EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(cmd).back()).strparam(), "Wolves");
    ASSERT_TRUE(StepUntil([&] { return answer.valid.has_value(); }));
    EXPECT_EQ(*answer.valid, !suoxie);
  }

  int changed = 0;
  auto sub = CUserProfile::UserProfileChange().Add([&] { ++changed; });
  server.ReplyTo(501, ServerPacket::Of(501, same));
  ASSERT_TRUE(Sent(501, [] { CUserProfile::SendChangeName(kSpeedUp, "Bea", false); }));
  const auto rename = Decode<request::BuildingReq>(Packets(501).back());
  EXPECT_EQ(rename.stringparam().param(), "Bea");
  // A rename uses up one item, so the request names the item and a count of 1 beside the new name.
  EXPECT_EQ(rename.item1().itemcount(), 1);
  EXPECT_TRUE(StepUntil([] { return CUserProfile::UserName() == "Bea"; }));
  // One rename raises the profile change once, so listeners do not refresh twice for the same
  // reply.
  EXPECT_EQ(changed, 1);
}

// The rename items ask for the text of their kind, then send it as the player's or the alliance's
// rename; the alliance rename takes the text only from a reply of statusCode 0, and every reply
// logs the item's use.
TEST_F(EconomyTrafficTest, RenameItemsAskForTheTextAndSendItAsTheirRename) {
  std::vector<ChangeNameType> asked;
  std::string typed = "Bea";
  // Stands in for the input dialog and answers at once with whatever typed holds. It is captured
  // by reference, so changing typed further down changes the next answer.
  auto dialog =
      CItemManage::ShowInputName().Add([&](ChangeNameType kind, const CItemManage::NameEntered& done) {
        asked.push_back(kind);
        done(typed);
      });
  std::vector<BiGoodsCost> records;
  auto posts = CItemManage::GoodsCostPosted().Add([&](const BiGoodsCost& r) { records.push_back(r); });
  auto rule = [](int id, ItemType type) {
    ItemData row;
    row.id = id;
    row.type = static_cast<int>(type);
    return row;
  };

  // The player's name and nickname: command 501, never bought here.
  request::StringParam renamed;
  renamed.set_param("Bea");
  server.ReplyTo(501, ServerPacket::Of(501, renamed));
  for (const ItemType type : {ItemType::ChangeName, ItemType::ChangeNickName}) {
    SCOPED_TRACE(static_cast<int>(type));
    bool handled = false;
    // The second argument is true, yet the request is checked below to have isimmediately off: the
    // player's renames ignore the wish to buy.
    ASSERT_TRUE(Sent(501, [&] { handled = CItemManage::UseSpecialItem(rule(kSpeedUp, type), true); }));
    EXPECT_TRUE(handled);
    const auto req = Decode<request::BuildingReq>(Packets(501).back());
    EXPECT_EQ(req.item1().itemid(), kSpeedUp);
    EXPECT_EQ(req.stringparam().param(), "Bea");
    EXPECT_FALSE(req.isimmediately());
  }
  EXPECT_EQ(asked, (std::vector{ChangeNameType::Name, ChangeNameType::NickName}));
  // The second reply may still be on its way when Sent returns, so the records are waited for;
  // leftover ones would also disturb the count of the alliance part.
  ASSERT_TRUE(StepUntil([&] { return records.size() == 2; }));  // each reply logs its item
  EXPECT_EQ(CUserProfile::UserName(), "Bea");

  // The alliance's name (348) and short name (349), bought as they are used.
  auto own = std::make_shared<alliance::AllianceInfo>();
  own->set_allianceid(77);
  own->mutable_basic()->set_name("Wolves");
  own->mutable_basic()->set_tag("WLF");
  // The role data shares this object with the test, so a rename applied by the client can be read
  // straight from own.
  GlobalData::RoleData()->my_AllianceUserInfo = own;
  int refreshed = 0;
  auto refresh = QyrAlianceController::OnRefreshMainViewCallBack().Add([&] { ++refreshed; });
  alliance::AllianceResp taken;
  taken.set_statuscode(3);
  server.ReplyTo(348, ServerPacket::Of(348, alliance::AllianceResp()));
  server.ReplyTo(349, ServerPacket::Of(349, taken));
  // Drops the two records of the player's renames, so that the wait for two below counts only the
  // alliance's.
  records.clear();
  typed = "Bears";
  ASSERT_TRUE(
      Sent(348, [&] { CItemManage::UseSpecialItem(rule(200002, ItemType::ChangeAlianceName), true); }));
  typed = "BRS";
  ASSERT_TRUE(
      Sent(349, [&] { CItemManage::UseSpecialItem(rule(200003, ItemType::ChangeAlianceShortName), false); }));
  const auto name = Decode<alliance::AllianceReq>(Packets(348).back());
  // In this request the item is a plain id and the text goes in strparam, whereas the player's
  // rename uses item1 with a count and stringparam.
  EXPECT_EQ(name.item1(), 200002);
  EXPECT_EQ(name.allianceid(), 77);
  EXPECT_EQ(name.strparam(), "Bears");
  EXPECT_TRUE(name.isimmediately());
  const auto tag = Decode<alliance::AllianceReq>(Packets(349).back());
  EXPECT_EQ(tag.strparam(), "BRS");
  EXPECT_FALSE(tag.isimmediately());
  ASSERT_TRUE(StepUntil([&] { return records.size() == 2; }));
  EXPECT_EQ(own->basic().name(), "Bears");
  EXPECT_EQ(own->basic().tag(), "WLF");  // refused: statusCode 3
  // Only the accepted name refreshes the main view; the refused short name does not.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(records[0].id, 200002);
  // The refused rename is logged as well: the record follows the reply, whatever its statusCode.
  EXPECT_EQ(records[1].id, 200003);
  EXPECT_EQ(asked.back(), ChangeNameType::AllianceSuoxie);

  // Any other type is no rename item: nothing asked, nothing sent.
  const std::size_t before = asked.size();
  // The false return tells the caller that the item was not handled here and has to take the
  // ordinary way of use.
  EXPECT_FALSE(CItemManage::UseSpecialItem(rule(200001, ItemType::TimeUpSpeed), false));
  EXPECT_EQ(asked.size(), before);
}

// Every enabled flag of the player reloads its texture on a profile change; others do not. The
// sample content has no flag textures: each load shows as the bundle's warning naming it.
TEST_F(EconomyTrafficTest, OnlyThePlayersOwnFlagsFollowItsProfile) {
  const int64_t me = GlobalData::m_userInfo()->userID();
  auto mine = engine::GameObject::Create("MyCity")->AddComponent<Flag>();
  auto theirs = engine::GameObject::Create("OtherCity")->AddComponent<Flag>();
  mine->SetFlag(0, me);
  // The next id up is enough to make this flag another player's; both flags start with the same
  // number, so only the owner sets them apart.
  theirs->SetFlag(0, me + 1);
  response::UserProfile profile = CUserProfile::m_userProfile();
  profile.set_nationalflag(1);  // sample row 1: texture "Flag/flag_de"
  // The log is captured only around UpdateData, so warnings from the SetFlag calls above do not
  // count. Each matching line adds one to the result.
  auto loads = [&] {
    engine::LogCapture capture;
    CUserProfile::UpdateData(profile);
    int count = 0;
    for (const auto& entry : capture.Entries())
      count += entry.message.find("icon_flag/flag/flag_de") != std::string::npos;
    return count;
  };
  // Two flags are enabled but one load is seen, so the other player's flag did not react.
  EXPECT_EQ(loads(), 1);
  mine->SetEnabled(false);
  EXPECT_EQ(loads(), 0);
}

TEST_F(EconomyTrafficTest, AFlagChangeTakesTheReturnedProfile) {
  std::optional<bool> answered;
  // The reply is a copy of the current profile with only the flag changed.
  response::UserProfile profile = CUserProfile::m_userProfile();
  profile.set_nationalflag(1);
  server.ReplyTo(506, ServerPacket::Of(506, profile));
  const auto flag = CFlagManager::GetInstance().GetFlagClientData(1);
  // Later checks look for "DE", so the test stops here if the sample row for id 1 is a different
  // one.
  ASSERT_EQ(flag->country, "DE");
  ASSERT_TRUE(Sent(
      506, [&] { CFlagManager::GetInstance().UpdateFlag(flag.get(), [&](bool ok) { answered = ok; }); }));
  EXPECT_EQ(Decode<request::IdReq>(Packets(506).back()).id(), 1);
  ASSERT_TRUE(StepUntil([&] { return answered.has_value(); }));
  EXPECT_TRUE(*answered);
  EXPECT_EQ(CUserProfile::UserNationFlag(), 1);
  // The manager follows the profile: after the reply its current flag is the row whose id the
  // profile now holds.
  EXPECT_EQ(CFlagManager::GetInstance().GetFlagServerData()->country, "DE");

  // This callback would clear answered, which still holds the result from above, so a value that
  // is left proves that it did not run.
  CFlagManager::GetInstance().UpdateFlag(nullptr, [&](bool) { answered.reset(); });
  EXPECT_TRUE(answered.has_value());  // no target: no callback
  // The count stays at the one packet of the first change, so a null target sends no request
  // either.
  EXPECT_EQ(Packets(506).size(), 1u);
}

}  // namespace
