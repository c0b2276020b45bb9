// The speed-up window's rows against a logged-in client: the diamond block's price and the free
// block's allowance follow the queue's ticks, and the buttons send the queue's speed-up (112),
// the free speed-up (116) or the march's speed-up (145) to the fake game server.
#include <gtest/gtest.h>

#include <functional>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/request.pb.h"
#include "net/proto/world.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "player/CItemManage.h"
#include "player/MoneyCalculate.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "player/SpeedUpByDiamon.h"
#include "player/SpeedUpByFree.h"
#include "player/SpeedUpByItem.h"
#include "player/UseDiamondOption.h"
#include "player/ViewSpeedUp.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

// Exercises the rows in two ways: inside a whole speed-up window opened for a stored queue, and as
// single item rows spawned with a queue of their own. Diamonds and owned items are written into
// the client's state first, because the buttons decide from them whether to send, ask or refuse.
// Results are read from labels and button states, or decoded from the last packet the fake server
// got under a command. Where nothing may be sent, the test settles first, so that a stray packet
// would have arrived.
constexpr int kSpeedUp = 112;
constexpr int kFreeSpeedUp = 116;
constexpr int kMarchSpeedUp = 145;
constexpr int kTimeItem = 200001;   // 300 s, 20 diamonds in the shop
constexpr int kMarchItem = 240001;  // a march speed-up, 30 diamonds

// A building queue (free allowance and diamonds allowed) ending `left` seconds from now.
response::UserQueue Building(int qid, int left) {
  // Times are counted from the server's clock, the start 100 s in the past, so the queue is
  // already running.
  const auto now = static_cast<int>(GlobalData::GetServerTimeSecond());
  response::UserQueue queue;
  queue.set_qid(qid);
  queue.set_type(1);
  queue.set_starttime(now - 100);
  queue.set_finishtime(now + left);
  queue.set_endtime(now + left);
  return queue;
}

std::string Text(const engine::Ref<widgets::UILabel>& label) {
  return label ? label->text() : "<none>";
}

// A missing button counts as inactive.
bool Active(const engine::Ref<widgets::UIButton>& button) {
  return button && button->gameObject().activeSelf();
}

class SpeedUpRowsTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto items = TableTool<ItemData>::GetTableData(TableType::ItemServerData);
    // Copies the first sample row's contents, not just its pointer, so the fields not set below
    // keep usable values and the original row stays as it was. The sample table must not be empty.
    auto march = std::make_shared<ItemData>(*items.front());
    march->id = kMarchItem;
    march->type = 11;
    march->price_shop = 30;
    items.push_back(march);
    testsupport::SetTableRows(TableDefine::item, items);
    auto clients = TableTool<ItemClientData>::GetTableData(TableType::ItemClientData);
    // The new item needs a row under the same id in the client table too.
    auto marchClient = std::make_shared<ItemClientData>(*clients.front());
    marchClient->id = kMarchItem;
    clients.push_back(marchClient);
    testsupport::SetTableRows(TableDefine::item_client, clients);
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    // Read from the configuration, so the test that depends on 300 s can check that figure first.
    allowance = Global::getIntConstantConfigParam("queue_free_speedup");
  }
  // The window for a building queue of the store, after its first tick.
  engine::Ref<ViewSpeedUp> Open(int left) {
    // The queue goes into the store first, and the window is then opened with the stored record,
    // found again by its id 7.
    QueueListManage::UpdateUserQue(Building(7, left));
    auto window = ViewSpeedUp::ShowSpeedUp(*QueueListManage::SearchQueueByID(7)->UserQueue());
    for (int i = 0; i < 4; ++i) Frame(0.3);  // a queue tick
    return window;
  }
  // The spawn callback has to run within SpawUI, because the row is used on the next line. Init
  // hands over the item and queue that Refresh then draws, so their order matters.
  engine::Ref<SpeedUpByItem> Row(int itemId, const response::UserQueue& queue, bool multiUse) {
    engine::Ref<SpeedUpByItem> row;
    TsTools::SpawUI<SpeedUpByItem>("SpeedUpByItem",
                                   [&](const engine::Ref<SpeedUpByItem>& made) { row = made; });
    row->Init(itemId, queue, multiUse);
    row->Refresh();
    return row;
  }
  // Writes the amount in both places it is held, so they cannot disagree. It replaces the whole
  // resource record, leaving other resources at 0, and announces no change.
  static void SetDiamonds(int64_t gold) {
    auto resource = std::make_shared<common::UserResource>();
    resource->set_gold(gold);
    GlobalData::Resource() = resource;
    GlobalData::RoleData()->Diamond = gold;
  }
  // Takes the path of a received item record. The count replaces the old one instead of adding to
  // it: after 3 owned, a record of 2 leaves 2.
  static void Own(int itemId, int count) {
    common::ItemSpec spec;
    spec.set_itemid(itemId);
    spec.set_itemcount(count);
    CItemManage::OnReceiveItemSpec(spec);
  }
  // At least one speed-up must have been sent before, since the last packet of the list is taken.
  request::BuildingReq LastSpeedUp() const { return Decode<request::BuildingReq>(Packets(kSpeedUp).back()); }

  int allowance = 0;
};

TEST_F(SpeedUpRowsTest, TheFreeAllowanceDecidesBetweenTheFreeButtonAndTheDiamondPrice) {
  // The expected texts and prices below are worked out for an allowance of 300 s.
  ASSERT_EQ(allowance, 300);
  struct Case {
    int left;
    bool diamondShown;
    std::string freeText;
    bool freeButton;
  };
  // 250 s lie within the allowance, so the queue can be finished for free and the diamond block is
  // hidden. Of 900 s, 600 lie beyond it: "10:00" until the free button opens, and the price of 600
  // s for finishing now.
  const Case cases[] = {
      {250, false, LanguageString::GetLang("JS_006"), true},
      {900, true, StringUtils::Format(LanguageString::GetLang("JS_005"), std::string("10:00")), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    auto window = Open(c.left);
    ASSERT_TRUE(window);
    auto diamond = window->m_speedUpByDiamon.As<SpeedUpByDiamon>();
    auto free = window->m_speedUpByFree.As<SpeedUpByFree>();
    ASSERT_TRUE(diamond && free);
    EXPECT_EQ(diamond->gameObject().activeSelf(), c.diamondShown);
    if (c.diamondShown) {
      EXPECT_EQ(Text(diamond->m_costLabel),
                std::to_string(MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, 600.0f)));
      EXPECT_EQ(Text(diamond->m_nameLabel), LanguageString::GetLang("JS_002"));
    }
    EXPECT_EQ(Text(free->m_descriptLabel), c.freeText);
    EXPECT_EQ(Active(free->m_freeBtn), c.freeButton);
    // The locked button stands in for the free one, so exactly one of the two is active.
    EXPECT_EQ(Active(free->m_freeLockBtn), !c.freeButton);
    // Closed, with a frame to take effect, so the next case opens its window afresh.
    window->Close();
    Frame();
  }
}

TEST_F(SpeedUpRowsTest, DiamondsMustExceedThePriceToFinishAtOnce) {
  auto window = Open(900);
  auto diamond = window->m_speedUpByDiamon.As<SpeedUpByDiamon>();
  // Only the time beyond the free allowance is paid for: 900 - 300 = 600 s.
  const int64_t price = MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, 600.0f);
  // With a price of 0 the test of owning exactly the price would mean nothing.
  ASSERT_GT(price, 0);

  SetDiamonds(price);  // exactly the price: the notice that diamonds are lacking
  diamond->ImmediatelyOnClick();
  Settle();
  EXPECT_TRUE(Packets(kSpeedUp).empty());
  auto notice = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(notice);
  EXPECT_EQ(Text(notice->m_contentLabel), LanguageString::GetLang("button_desc_001"));

  SetDiamonds(price + 1);
  // One diamond above the price is the smallest amount that passes, as the comparison is strict.
  ASSERT_TRUE(Sent(kSpeedUp, [&] { diamond->ImmediatelyOnClick(); }));
  const auto req = LastSpeedUp();
  EXPECT_EQ(req.item1().itemid(), 7);
  // No item is used, so the second item stays at id 0 and the price travels in costres instead.
  EXPECT_EQ(req.item2().itemid(), 0);
  EXPECT_EQ(req.costres().gold(), price);
  // The flag stays false even though the queue is finished at once; it is set when an item is
  // bought and used in one step.
  EXPECT_FALSE(req.isimmediately());
}

TEST_F(SpeedUpRowsTest, TheFreeButtonSendsOneFreeSpeedUp) {
  auto window = Open(250);
  auto free = window->m_speedUpByFree.As<SpeedUpByFree>();
  // This test sets no reply for 116, so the first request is still open when the button is pressed
  // again.
  ASSERT_TRUE(Sent(kFreeSpeedUp, [&] { free->FreeOnClick(); }));
  free->FreeOnClick();  // still awaiting its reply: dropped
  Settle();
  ASSERT_EQ(Packets(kFreeSpeedUp).size(), 1u);
  EXPECT_EQ(Decode<request::BuildingReq>(Packets(kFreeSpeedUp)[0]).item1().itemid(), 7);
}

TEST_F(SpeedUpRowsTest, AnItemRowOffersTheButtonsTheOwnedCountAllows) {
  struct Case {
    int owned;
    bool multiUse;
    bool use, multiple, buy;
  };
  // Using needs one item owned. Using several also needs the multi-use flag and more than one
  // item: a single item with the flag still gives only the plain button. Buying is offered only
  // when none is owned.
  const Case cases[] = {
      {0, true, false, false, true},
      {1, true, true, false, false},
      {5, false, true, false, false},
      {5, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.owned) + (c.multiUse ? " multi" : " single"));
    Own(kTimeItem, c.owned);
    auto row = Row(kTimeItem, Building(7, 900), c.multiUse);
    EXPECT_EQ(Active(row->m_useBtn), c.use);
    EXPECT_EQ(Active(row->m_multipleUseBtn), c.multiple);
    EXPECT_EQ(Active(row->m_buyUseBtn), c.buy);
    // The shop price is written whether or not the buy button is shown.
    EXPECT_EQ(Text(row->m_costLabel), "20");
  }
}

TEST_F(SpeedUpRowsTest, UsingAnItemSendsItWithTheQueueAndTheReplyUpdatesTheBag) {
  Own(kTimeItem, 3);
  common::ItemSpec left;
  left.set_itemid(kTimeItem);
  left.set_itemcount(2);
  // Set before the click, so the answer is ready when the request arrives.
  server.ReplyTo(kSpeedUp, ServerPacket::Of(kSpeedUp, left));
  auto row = Row(kTimeItem, Building(7, 900), true);
  ASSERT_TRUE(Sent(kSpeedUp, [&] { ASSERT_TRUE(widgets::TouchDriver::Click(row->transform(), "UseBtn")); }));
  const auto req = LastSpeedUp();
  EXPECT_EQ(req.item1().itemid(), 7);
  EXPECT_EQ(req.item2().itemid(), kTimeItem);
  // A plain use sends one item, however many are owned.
  EXPECT_EQ(req.item2().itemcount(), 1);
  EXPECT_FALSE(req.isimmediately());
  // The bag follows the server's answer, which says 2 are left, so the test has to wait for the
  // reply.
  EXPECT_TRUE(StepUntil([] { return CItemManage::GetItemCount(kTimeItem) == 2; }));
}

TEST_F(SpeedUpRowsTest, AnItemBoughtForExactlyTheDiamondsOwnedIsConfirmedAndSent) {
  Own(kTimeItem, 0);
  // Exactly the price is enough here, unlike finishing at once, where the diamonds must exceed it.
  SetDiamonds(20);
  auto row = Row(kTimeItem, Building(7, 900), true);
  row->BuyUseOnClick();
  Frame();
  auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  // The question names the item's price before anything is sent.
  EXPECT_EQ(Text(dialog->m_contentLabel), StringUtils::Format(LanguageString::GetLang("TS_tip_001"), 20));
  ASSERT_TRUE(Sent(
      kSpeedUp, [&] { ASSERT_TRUE(widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure")); }));
  const auto req = LastSpeedUp();
  EXPECT_EQ(req.item2().itemid(), kTimeItem);
  EXPECT_EQ(req.item2().itemcount(), 1);
  // Marks an item bought and used in one request.
  EXPECT_TRUE(req.isimmediately());

  SetDiamonds(19);  // one short: the notice, nothing sent
  row->BuyUseOnClick();
  Settle();
  // The one packet is the purchase confirmed above; the refused attempt added none.
  EXPECT_EQ(Packets(kSpeedUp).size(), 1u);
}

TEST_F(SpeedUpRowsTest, AMarchItemSpeedsTheMarchUpInsteadOfTheQueue) {
  response::UserQueue march = Building(9, 120);
  march.set_type(5);
  // The march id is stored along with the queue. It does not fit in 32 bits, so a narrowing on the
  // way to the request would show.
  QueueListManage::UpdateUserQue(march, 77000000009);
  Own(kMarchItem, 1);
  auto row = Row(kMarchItem, march, false);
  ASSERT_TRUE(Sent(kMarchSpeedUp, [&] { row->UseItemOnClick(); }));
  auto req = Decode<world::ChangeMarchReq>(Packets(kMarchSpeedUp).back());
  EXPECT_EQ(req.marchid(), 77000000009);
  EXPECT_EQ(req.itemid(), kMarchItem);
  EXPECT_FALSE(req.buyanduse());
  // An owned item costs nothing, so no price goes out with it.
  EXPECT_EQ(req.gold(), 0);

  SetDiamonds(100);
  // Calls the confirmation's callback directly, leaving the dialog out of this test.
  ASSERT_TRUE(Sent(kMarchSpeedUp, [&] { row->BuyUseConfirmCallBack(); }));
  req = Decode<world::ChangeMarchReq>(Packets(kMarchSpeedUp).back());
  EXPECT_TRUE(req.buyanduse());
  // The price is the 30 given to the march item's row in SetUp.
  EXPECT_EQ(req.gold(), 30);
  // Neither way of using a march item may also send the queue's speed-up.
  EXPECT_TRUE(Packets(kSpeedUp).empty());
}

TEST_F(SpeedUpRowsTest, TheDiamondConfirmationFillsEmptyTextsAndRechecksTheDiamonds) {
  // Equal to the cost of 10, which is enough for the question to open.
  SetDiamonds(10);
  int sure = 0, shop = 0;
  UseDiamondOption().UseDiamond(
      10, [&] { ++sure; }, [] {}, [&] { ++shop; }, "", "Pay", "");
  Frame();
  auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  // A text passed by the caller is kept, while the cancel button shows its language text.
  EXPECT_EQ(Text(dialog->_labSure), "Pay");
  EXPECT_EQ(Text(dialog->_labCancle), LanguageString::GetLang("JZui_006"));
  SetDiamonds(9);  // spent meanwhile: the sure button tells that diamonds are lacking
  ASSERT_TRUE(widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure"));
  // The amount is compared again at the click, so 9 against 10 stops the caller's action although
  // the dialog had opened.
  EXPECT_EQ(sure, 0);
  // Looked up again because the notice appears under the same registry key as the question.
  auto notice = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(notice);
  EXPECT_EQ(Text(notice->m_contentLabel), LanguageString::GetLang("button_desc_001"));
  // The notice has a button group of its own, Type1, where the question used Type0.
  ASSERT_TRUE(widgets::TouchDriver::Click(notice->transform(), "BG/Type1/Btn_Sure"));
  // The shop action given to UseDiamond is handed on to the notice, whose button runs it.
  EXPECT_EQ(shop, 1);
}

TEST_F(SpeedUpRowsTest, EachLackingNoticeHasItsTextsAndOnlyTheShopOnesRunTheirAction) {
  // Each entry shows its notice through one common call shape. The alliance entry ignores the
  // action, because its notice takes none.
  struct Case {
    const char* what;
    std::function<void(UseDiamondOption&, std::function<void()>)> show;
    const char *content, *title, *button;
    bool runs;
  };
  const Case cases[] = {
      {"diamonds", [](UseDiamondOption& o, auto shop) { o.DiamondNoEnough(shop); }, "button_desc_001",
       "button_need_money", "button_go", true},
      {"silver", [](UseDiamondOption& o, auto shop) { o.SilverNoEnough(shop); }, "scout_006", "scout_005",
       "button_go", true},
      {"alliance", [](UseDiamondOption& o, auto) { o.AllianceNoEnough(); }, "BB_title_007", "TS_tip_003",
       "Button_000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int shop = 0;
    UseDiamondOption option;
    c.show(option, [&] { ++shop; });
    Frame();
    auto notice = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    ASSERT_TRUE(notice);
    EXPECT_EQ(Text(notice->m_contentLabel), LanguageString::GetLang(c.content));
    EXPECT_EQ(Text(notice->m_titleLabel), LanguageString::GetLang(c.title));
    // The two notices that lead to the shop share a button text; the alliance notice has another.
    EXPECT_EQ(Text(notice->type1SureLabel), LanguageString::GetLang(c.button));
    ASSERT_TRUE(widgets::TouchDriver::Click(notice->transform(), "BG/Type1/Btn_Sure"));
    // The counter is new for each case, so it tells whether this notice's button ran the action: 1
    // for diamonds and silver, 0 for the alliance.
    EXPECT_EQ(shop, c.runs ? 1 : 0);
    // Gives the closed notice a frame before the next case opens one under the same key.
    Frame();
  }
}

}  // namespace
