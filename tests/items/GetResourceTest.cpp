// The getting-resources window over the fake server: what it lists for a shortage, the owned
// total against the need, using several items in one command, buying with diamonds, and the
// special item window.
#include <vector>

#include "ItemsFixture.h"
#include "net/proto/request.pb.h"
#include "player/CItemManage.h"
#include "player/ViewGetResource.h"
#include "player/ViewMultipleSelectItems.h"
#include "player/ViewResourceItem.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace itemstest;
using engine::Ref;

// Runs the resource and special item windows against the fake server: a test opens one with a
// need, presses a row's buttons and checks the command and the redrawn labels. Using owned items
// goes from the row through the count window to packet 171. Buying with diamonds adds a price
// confirmation before the same packet, and the special item window sends 174 straight from its
// button. Pushes 10002 and 10008 stand for changes to the resources and the bag, and replies are
// queued before the click that asks for them.
class GetResourceTest : public ItemsFixture {
 protected:
  // need is the whole amount required, not the part missing: with 8,000 wood in stock and a need
  // of 12,345, the window shows 12,345.
  Ref<ViewGetResource> OpenWood(int64_t need) {
    auto window = ViewGetResource::ShowViewGetResource(static_cast<int>(ItemSpeedType::Wood), need);
    Frame();
    return window;
  }
  static std::vector<int> Listed(const ViewGetResource& window) {
    std::vector<int> ids;
    // An empty entry becomes -1, so it shows up as a mismatch in the compared list instead of
    // crashing the test or being skipped.
    for (const auto& row : window.itemDataList) ids.push_back(row ? row->id : -1);
    return ids;
  }
  // The row script showing the item, or absent.
  static Ref<ItemResGet> RowOf(const ViewGetResource& window, int itemId) {
    // Hidden rows are passed over, since a row kept in the dictionary but not on screen could
    // still carry the item's id.
    for (const auto& [id, row] : window.ItemBaseDic)
      if (row && row->m_itemID == itemId && row->gameObject().activeSelf()) return row;
    return {};
  }
  // Starting from the login's sample resources keeps the other amounts as they were, so a push
  // built here changes wood and gold alone. gold is the diamond count that the buying tests rely
  // on.
  static common::UserResource Resources(int64_t wood, int64_t gold) {
    common::UserResource resource = SampleReply().resource();
    resource.set_wood(wood);
    resource.set_gold(gold);
    return resource;
  }
};

TEST_F(GetResourceTest, AShortageListsTheOwnedItemsByBagOrderThenThoseSoldForDiamonds) {
  // A second owned kind is pushed in before the window opens; with one kind the order among owned
  // items could not be seen.
  ASSERT_TRUE(Pushed(10008, Spec(kWoodBig, 2), [] { return CItemManage::GetItemCount(kWoodBig) == 2; }));
  auto window = OpenWood(12345);
  ASSERT_TRUE(window);
  // The stone item, the item without a price and the owned ones are not offered again.
  EXPECT_EQ(Listed(*window), (std::vector<int>{kWoodBig, kWoodSmall, kWoodShop}));
  EXPECT_EQ(Text(window->m_titleLabel), "TYgjc_002");
  // Red marks a total below the need, 8,000 against 12,345. The push at the end of the test makes
  // the two equal, which already counts as enough and turns the text white.
  EXPECT_EQ(Text(window->m_totalLabel), "[FF0000FF]8,000[-]");
  EXPECT_EQ(Text(window->m_needCountLabel), "12,345");
  auto owned = RowOf(*window, kWoodSmall);
  ASSERT_TRUE(owned);
  EXPECT_TRUE(owned->m_useBtn->gameObject().activeSelf());
  EXPECT_TRUE(owned->m_multipleUseBtn->gameObject().activeSelf());
  EXPECT_FALSE(owned->m_buyBtn->gameObject().activeSelf());
  auto sold = RowOf(*window, kWoodShop);
  ASSERT_TRUE(sold);
  // A row offers either use or buy: owned items show the use buttons, while an item sold for
  // diamonds shows the buy button with its price.
  EXPECT_FALSE(sold->m_useBtn->gameObject().activeSelf());
  EXPECT_TRUE(sold->m_buyBtn->gameObject().activeSelf());
  EXPECT_EQ(Text(sold->m_costLabel), "50");

  // The resource push raises wood to the need: the total turns white while the window is open.
  ASSERT_TRUE(Pushed(10002, Resources(12345, 50),
                     [&] { return Text(window->m_totalLabel) == "[FFFFFFFF]12,345[-]"; }));
}

TEST_F(GetResourceTest, UsingThreeAtOnceSendsOneCommandAndTheReplyRedrawsTheRowAndTheCostWidget) {
  // The cost strip of an upgrade that needs 9,000 wood: red, with its add button.
  Ref<ViewResourceItem> cost;
  // The widget comes back through a callback. The check right after it relies on the callback
  // having run by the time SpawUI returns.
  TsTools::SpawUI<ViewResourceItem>("ViewResourceItem",
                                    [&](const Ref<ViewResourceItem>& made) { cost = made; });
  ASSERT_TRUE(cost);
  cost->transform().SetParent(Center(), false);
  // The third argument is the wood needed. With 8,000 in stock 9,000 is short, so the result is
  // above 0; once the stock covers the cost it is 0. Index 2 of addBtnList is the button belonging
  // to wood.
  EXPECT_GT(cost->InitResourceAndDiamon(0, 0, 9000, 0, 0), 0);
  EXPECT_EQ(cost->_wood->color(), (widgets::Color{1, 0, 0, 1}));
  EXPECT_TRUE(cost->addBtnList[2]->gameObject().activeSelf());

  // The add button of the wood row opens the window with the whole need.
  ASSERT_TRUE(widgets::TouchDriver::Click(cost->addBtnList[2]->gameObject()));
  Frame();
  auto window =
      UINodeManager::Instance()->GetUINode<ViewGetResource>(UIMANAGE_MUTEX::UIMANAGE_ViewGetResource);
  ASSERT_TRUE(window);
  EXPECT_EQ(ViewGetResource::M_NeedCount(), 9000);
  auto row = RowOf(*window, kWoodSmall);
  ASSERT_TRUE(row);

  ASSERT_TRUE(Click(row->transform(), "MultipleUseBtn"));
  Frame();
  auto picker = UINodeManager::Instance()->GetUINode<ViewMultipleSelectUseItem>(
      UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectRes);
  ASSERT_TRUE(picker && picker->m_MultipleSelectBase);
  EXPECT_EQ(Text(picker->m_maxCountLabel), "3");
  picker->m_MultipleSelectBase->AddOnClick();
  picker->m_MultipleSelectBase->AddOnClick();
  // The count starts at 1, so two presses reach 3, which is also the maximum because three of the
  // item are owned.
  EXPECT_EQ(picker->m_selectCount, 3);

  // The count in the reply is what remains in the bag, not what was used: using 3 of 3 leaves 0.
  server.ReplyTo(171, ServerPacket::Of(171, Spec(kWoodSmall, 0)));
  ASSERT_TRUE(Sent(171, [&] { Click(picker->transform(), "SureBtn"); }));
  const auto sent = Decode<request::BuildingReq>(Packets(171).back());
  EXPECT_EQ(sent.item1().itemid(), kWoodSmall);
  EXPECT_EQ(sent.item1().itemcount(), 3);
  EXPECT_FALSE(sent.isimmediately());
  // The row is checked only after the bag has taken in the reply, plus one frame for the redraw;
  // before that it would still offer the use button.
  ASSERT_TRUE(StepUntil([] { return CItemManage::GetItemCount(kWoodSmall) == 0; }));
  Frame();
  // The used-up item stays in the list, now offering to buy it.
  EXPECT_FALSE(row->m_useBtn->gameObject().activeSelf());
  EXPECT_TRUE(row->m_buyBtn->gameObject().activeSelf());
  EXPECT_EQ(Packets(171).size(), 1u);

  // The wood the items gave arrives as a push; the caller prices the cost again: white, no button.
  ASSERT_TRUE(Pushed(10002, Resources(11000, 50), [] { return GlobalData::Resource()->wood() == 11000; }));
  EXPECT_EQ(cost->InitResourceAndDiamon(0, 0, 9000, 0, 0), 0);
  EXPECT_EQ(cost->_wood->color(), widgets::kWhite);
  EXPECT_FALSE(cost->addBtnList[2]->gameObject().activeSelf());
}

TEST_F(GetResourceTest, BuyingAsksForTheCountTheDiamondsAllowOrForMoreDiamonds) {
  struct Case {
    int64_t diamonds;
    int64_t maximum;  // -1: the notice instead
  };
  // The maximum is the diamonds divided by the price of 50, rounded down: 175 gives 3 and 50 gives
  // 1. 49 gives 0, so the notice appears instead. That case comes last because its notice is left
  // open.
  for (const Case c : {Case{175, 3}, Case{50, 1}, Case{49, -1}}) {
    // The push has to arrive before the click on the buy button, as the maximum depends on the
    // diamonds held at that moment.
    ASSERT_TRUE(Pushed(10002, Resources(8000, c.diamonds),
                       [&] { return GlobalData::Resource()->gold() == c.diamonds; }));
    auto window = OpenWood(12345);
    auto row = RowOf(*window, kWoodShop);
    ASSERT_TRUE(row);
    ASSERT_TRUE(Click(row->transform(), "BuyBtn"));
    Frame();
    auto buy = UINodeManager::Instance()->GetUINode<ViewMultipleSelectBuyItem>(
        UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectCrystal);
    if (c.maximum < 0) {
      EXPECT_TRUE(ViewSureOption::isShow()) << c.diamonds;
      // The count window of an earlier round may still exist while hidden, so both a missing and
      // an inactive one are accepted.
      EXPECT_TRUE(!buy || !buy->gameObject().activeSelf()) << c.diamonds;
      auto notice = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
      ASSERT_TRUE(notice);
      EXPECT_EQ(Text(notice->m_titleLabel), "button_need_money");
      continue;
    }
    ASSERT_TRUE(buy && buy->gameObject().activeSelf()) << c.diamonds;
    EXPECT_EQ(buy->m_maxCount, c.maximum) << c.diamonds;
    EXPECT_EQ(buy->m_icon->spriteName(), "zuanshi");
    ASSERT_TRUE(Click(buy->transform(), "Btn_Close"));
    Frame();
  }
}

TEST_F(GetResourceTest, TheBuyConfirmationSendsTheBuyAndUseOfTheChosenCount) {
  ASSERT_TRUE(Pushed(10002, Resources(8000, 175), [] { return GlobalData::Resource()->gold() == 175; }));
  auto window = OpenWood(12345);
  auto row = RowOf(*window, kWoodShop);
  ASSERT_TRUE(row && Click(row->transform(), "BuyBtn"));
  Frame();
  auto buy = UINodeManager::Instance()->GetUINode<ViewMultipleSelectBuyItem>(
      UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectCrystal);
  ASSERT_TRUE(buy);
  buy->m_MultipleSelectBase->AddOnClick();
  buy->m_MultipleSelectBase->AddOnClick();
  // Two presses raise the count from 1 to 3, and 3 x 50 = 150 is shown against the 175 held.
  EXPECT_EQ(Text(buy->m_goldLabel), "150/175");
  // This button does not send yet; it opens the price question, and the command leaves on the
  // second confirmation.
  ASSERT_TRUE(Click(buy->transform(), "SureBtn"));
  Frame();
  auto confirm = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(Packets(171).size(), 0u);  // nothing before the price is confirmed
  server.ReplyTo(171, ServerPacket::Of(171, Spec(kWoodShop, 0)));
  ASSERT_TRUE(Sent(171, [&] { Click(confirm->transform(), "BG/Type0/Btn_Sure"); }));
  const auto sent = Decode<request::BuildingReq>(Packets(171).back());
  EXPECT_EQ(sent.item1().itemid(), kWoodShop);
  EXPECT_EQ(sent.item1().itemcount(), 3);
  // The flag separates the two uses of packet 171: true here for buying and using at once, false
  // when items already owned are used.
  EXPECT_TRUE(sent.isimmediately());
}

TEST_F(GetResourceTest, TheSpecialItemWindowSellsTheShopRowAndFollowsTheBag) {
  auto window = ViewGetShopSpecialItem::ShowView(kSpecial, 5);
  Frame();
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->m_titleLabel), "BB_ui_001");
  EXPECT_EQ(Text(window->m_totalLabel), "[FF0000FF]0[-]");
  EXPECT_EQ(Text(window->m_needCountLabel), "5");
  Ref<ItemResGet> row;
  // The dictionary can hold hidden rows, so the visible one is picked out. Its key is not needed.
  for (const auto& [id, script] : window->ItemBaseDic)
    if (script && script->gameObject().activeSelf()) row = script;
  ASSERT_TRUE(row);
  // The shop sells a bundle: the name carries the amount, x5, and 80 is the price of the whole
  // row.
  EXPECT_EQ(Text(row->m_nameLable), "item_name_230005x5");
  EXPECT_EQ(Text(row->m_costLabel), "80");
  EXPECT_FALSE(row->m_useBtn->gameObject().activeSelf());
  server.ReplyTo(174, ServerPacket::Of(174, Spec(kSpecial, 5)));
  // One click is enough in this window: 174 goes out with neither a count window nor a price
  // question in between.
  ASSERT_TRUE(Sent(174, [&] { Click(row->transform(), "BuyBtn"); }));
  EXPECT_EQ(Decode<request::ItemReq>(Packets(174).back()).item().itemid(), 7);  // the shop row, not the item
  // The total is awaited after a bag push of 5 items. Five owned against a need of 5 is enough, so
  // the text turns white.
  ASSERT_TRUE(
      Pushed(10008, Spec(kSpecial, 5), [&] { return Text(window->m_totalLabel) == "[FFFFFFFF]5[-]"; }));
}

}  // namespace
