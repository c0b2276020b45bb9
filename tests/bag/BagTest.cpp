// The bag window over the loopback server: the owned items of a tab in bag order, the two shops'
// rows for sale, the shared category and tab, and using and buying through the server's shop.
#include "BagFixture.h"
#include "core/GlobalData.h"
#include "player/BackpackerRows.h"
#include "player/CItemManage.h"
#include "player/CRoleInfo.h"
#include "player/RoleInfo.h"
#include "player/ViewMultipleSelectItemBase.h"
#include "ui/OptionMenuActions.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace bagtest;
using engine::Ref;
using Ids = std::vector<int>;

// The helpers act for both sides: choices are clicked by path and followed by one frame, so that
// the window can react, while balances come as server pushes that are awaited. Each test starts
// from what SetUp leaves: a logged-in client with 250 diamonds and five bag entries, one of them
// with count 0.
class BagTest : public BagFixture {
 protected:
  // Returns void because ASSERT_TRUE needs it. A failed click leaves only this helper: the calling
  // test runs on with the failure recorded.
  void ChooseCategory(const BackpackerPanel& window, const char* toggle) {
    ASSERT_TRUE(Click(window.transform(), std::string("CategoryBtnParent/") + toggle));
    Frame();
  }
  // The tab buttons are looked up below the panel and not the window, so pass the panel now shown.
  void ChooseTab(const BackpackerTypeBase& panel, int tab) {
    ASSERT_TRUE(Click(panel.transform(), "TypeBtnParent/Tab" + std::to_string(tab)));
    Frame();
  }
  // One flag per entry of typeSelectList in list order, so the index is the tab number.
  static std::vector<bool> Checkmarks(const BackpackerTypeBase& panel) {
    std::vector<bool> shown;
    for (const auto& mark : panel.typeSelectList) shown.push_back(mark->gameObject().activeSelf());
    return shown;
  }
  // Reads the data behind the list, where RowIds reads the active row widgets. Comparing both
  // separates a wrong filter from rows that were not bound.
  static Ids ShopIds(const BackpackerShopPanel& panel) {
    Ids ids;
    for (const auto& row : panel.itemDataList) ids.push_back(row->id);
    return ids;
  }
  // Gives null both for a window that was never made and for one that exists but is inactive, so a
  // hidden picker counts as none.
  Ref<ViewMultipleSelectItemBase> Picker(UIMANAGE_MUTEX id) const {
    auto window = UINodeManager::Instance()->GetUINode<ViewMultipleSelectItemBase>(id);
    return window && window->gameObject().activeSelf() ? window : nullptr;
  }
  // Sends a record as the server would and steps until the client shows its effect. The condition
  // has to read client state; one that already holds before the push proves nothing about it.
  bool Pushed(int cmd, const google::protobuf::Message& record, const std::function<bool()>& applied) {
    bool zip = false;
    server.Push(ServerPacket{cmd, 0, Network::DataHelper::ObjectToBytes(record, zip)});
    return StepUntil(applied);
  }
  // The push carries a whole resource record, so the current one is copied and only the gold
  // replaced; a new record would send the other fields at their defaults. The fake shop's own
  // purse is not touched.
  bool SetDiamonds(int64_t diamonds) {
    common::UserResource resource = *GlobalData::Resource();
    resource.set_gold(diamonds);
    return Pushed(10002, resource, [&] { return GlobalData::Resource()->gold() == diamonds; });
  }
  // Changes the client's balance only. A test that goes on to buy must also give the fake shop a
  // purse with this coin.
  bool SetAllianceCoin(int64_t coin) {
    common::LongInfo value;
    value.set_value(coin);
    return Pushed(10042, value, [&] { return CRoleInfo::AllianceCoin() == coin; });
  }
};

// The item's tab value is a bit mask with bit n for tab n. kWithheld has bits 1 and 3 and so
// belongs to both tabs, where only its count of 0 keeps it out. No item has bit 0, hence the empty
// list of tab 0.
TEST_F(BagTest, TheOwnedItemsOfATabAreListedInBagOrderWithTiesByIdAndNoneUsedUp) {
  auto window = Open();
  ASSERT_TRUE(window);
  auto panel = Shown(*window);
  ASSERT_TRUE(panel && panel == BackpackerItemPanel::Instance());
  struct Case {
    int tab;
    Ids listed;
  };
  // Tab 1: order 1, then the two of order 2 by id (the bag holds kTied as the newer); kWithheld
  // is owned 0. Tab 3: kWithheld again left out.
  for (const Case& c : {Case{1, {kSeveral, kSingle, kTied}}, Case{3, {kTabThree}}, Case{0, {}}}) {
    ChooseTab(*panel, c.tab);
    EXPECT_EQ(BackpackerPanel::Type(), c.tab);
    EXPECT_EQ(RowIds(*panel), c.listed) << "tab " << c.tab;
    // Six flags, one for each tab mark. Comparing whole vectors also proves that the mark of the
    // tab chosen before went out, and that there are exactly six.
    std::vector<bool> marks(6, false);
    marks[static_cast<std::size_t>(c.tab)] = true;
    EXPECT_EQ(Checkmarks(*panel), marks) << "tab " << c.tab;
  }
  ChooseTab(*panel, 1);
  auto row = RowOf<BackPackPropSubItem>(*panel, kSeveral);
  ASSERT_TRUE(row);
  EXPECT_EQ(Text(row->m_nameLable), "item_300002");
  EXPECT_EQ(Text(row->m_descriptLabel), "desc_300002");
  // With the sample texts the label ends in the owned count: 5 here, 4 after one is used and 6
  // once two are bought on top of four.
  EXPECT_EQ(Text(row->m_ownrCountLabel), "BB_ui_0005");
  // The border sprite is named by the quality, 3 for all the fixture's items, and the background
  // by the same number with "_bg" added.
  EXPECT_EQ(row->m_BorderSprite->spriteName(), "3");
  EXPECT_EQ(row->m_itemBg->spriteName(), "3_bg");
  EXPECT_EQ(row->m_itemIcon->spriteName(), "icon_300002");
}

TEST_F(BagTest, ANewTabPutsTheScrolledListBackAtItsStartAMomentLater) {
  auto window = Open();
  auto panel = Shown(*window);
  // Taken before scrolling, since the reset must return to this layout position and not to zero.
  const glm::vec3 start = panel->m_scrollView->localPosition();
  panel->m_scrollView->SetLocalPosition(start + glm::vec3(0, 300, 0));  // scrolled down
  // The offset moves by 300 against the list's own 300, the way a scrolled clip stays in place on
  // the screen. Both have to be undone by the reset.
  panel->m_scrollViewPanel->SetClipOffset(glm::vec2(0, -300));
  panel->m_scrollBar->SetValue(0.7f);
  ChooseTab(*panel, 3);
  EXPECT_FLOAT_EQ(panel->m_scrollBar->value(), 0.7f);  // not yet
  // The frame inside ChooseTab is too short for the delayed reset; this one of 0.15 s carries the
  // clock past it.
  Frame(0.15);
  EXPECT_FLOAT_EQ(panel->m_scrollBar->value(), 0.0f);
  EXPECT_EQ(panel->m_scrollView->localPosition(), start);
  EXPECT_EQ(panel->m_scrollViewPanel->clipOffset(), glm::vec2(0.0f));
  EXPECT_EQ(panel->m_scrollViewPanel->baseClipRegion(), glm::vec4(0, 0, 716, 420));
}

TEST_F(BagTest, AnItemWhoseCountFallsToZeroLeavesTheOwnedItems) {
  auto window = Open();
  auto panel = Shown(*window);
  ChooseTab(*panel, 1);
  // The list is read as soon as the count is 0, with no click or further frame between. The panel
  // therefore has to refresh on the item update itself.
  ASSERT_TRUE(Pushed(10008, Spec(kSingle, 0), [&] { return CItemManage::GetItemCount(kSingle) == 0; }));
  EXPECT_EQ(RowIds(*panel), (Ids{kSeveral, kTied}));
}

TEST_F(BagTest, TheShopsOfferOnlyRowsForSaleAtAPriceAboveZero) {
  auto window = Open();
  ChooseCategory(*window, "CrystalShopToggle");
  EXPECT_EQ(BackpackerPanel::Category(), 2);
  auto crystal = BackpackerCrystaShopPanel::Instance();
  ASSERT_TRUE(crystal && Shown(*window) == crystal);
  ChooseTab(*crystal, 1);
  // kTied is priced 0 and kNegative below 0: neither is offered; kWithheld has lv_sale -1.
  EXPECT_EQ(ShopIds(*crystal), (Ids{kSingle, kSeveral, kForSale}));
  // The shop does not sort by order_bag: kSeveral has order 1 but stands behind kSingle with order
  // 2, as in the item table.
  EXPECT_EQ(RowIds(*crystal), (Ids{kSingle, kSeveral, kForSale}));
  EXPECT_EQ(Text(crystal->m_goldLabel), "250");
  auto row = RowOf<BackpackerCrystaItem>(*crystal, kSeveral);
  ASSERT_TRUE(row);
  EXPECT_EQ(Text(row->m_costLabel), "50");
  EXPECT_TRUE(row->m_useBtn->gameObject().activeSelf());  // owned 5
  // Buying is offered for an item not yet owned, but its use button stays hidden until there is
  // one.
  EXPECT_FALSE(RowOf<BackpackerCrystaItem>(*crystal, kForSale)->m_useBtn->gameObject().activeSelf());
  ChooseTab(*crystal, 3);
  // kTabThree costs 30, so its is_shop value of 0 alone keeps it out. kWithheld has the tab's bit
  // too and falls to its lv_sale.
  EXPECT_EQ(ShopIds(*crystal), Ids{});  // kTabThree is not in the shops

  ASSERT_TRUE(SetAllianceCoin(300));
  ChooseCategory(*window, "AllianceShopToggle");
  auto alliance = BackpackerAlliancePanel::Instance();
  ASSERT_TRUE(alliance && Shown(*window) == alliance);
  ChooseTab(*alliance, 1);
  // Each shop filters by its own price: kSingle costs 100 diamonds but 0 coin, so it is missing
  // here, while kSeveral at 40 and kForSale at 100 remain.
  EXPECT_EQ(ShopIds(*alliance), (Ids{kSeveral, kForSale}));
  EXPECT_EQ(Text(alliance->m_goldLabel), "300");
  EXPECT_EQ(Text(RowOf<BackpackerAllianceItem>(*alliance, kForSale)->m_costLabel), "100");
}

TEST_F(BagTest, TheCategoryComesFromTheDefaultAndTheTabIsShared) {
  OptionMenuActions::Current().ShowViewBackPack();  // the option menus' bag button
  Frame();
  auto window = BackpackerPanel::Instance();
  ASSERT_TRUE(window && window->gameObject().activeInHierarchy());
  EXPECT_EQ(Shown(*window), BackpackerItemPanel::Instance());
  ChooseCategory(*window, "CrystalShopToggle");
  // The tab is chosen in one panel and expected in another: the item panel must open on tab 3 with
  // the matching mark, without a tab click of its own.
  ChooseTab(*BackpackerCrystaShopPanel::Instance(), 3);
  ChooseCategory(*window, "ItemsToggle");
  auto items = BackpackerItemPanel::Instance();
  ASSERT_EQ(Shown(*window), items);
  EXPECT_EQ(RowIds(*items), Ids{kTabThree});
  EXPECT_TRUE(items->typeSelectList[3]->gameObject().activeSelf());

  BackpackerPanel::CloseUpgradeView();
  Frame();
  // A default of 1 gives Category() 2 and the toggle at index 1, so the default counts like the
  // toggle list, one below the category.
  BackpackerPanel::DefaultCategory() = 1;
  BackpackerPanel::SetShowView(3);  // replaced by the showing
  window = Open();
  EXPECT_EQ(BackpackerPanel::Category(), 2);
  EXPECT_EQ(Shown(*window), BackpackerCrystaShopPanel::Instance());
  // The toggles mark the category shown, not the one last chosen, so each still switches.
  std::vector<bool> on;
  for (const auto& toggle : window->categoryToggleList) on.push_back(toggle->value());
  EXPECT_EQ(on, (std::vector<bool>{false, true, false}));
  // ItemsToggle was also the last one clicked before the window closed. The click can switch only
  // because the new showing moved the mark away from it.
  ChooseCategory(*window, "ItemsToggle");
  EXPECT_EQ(Shown(*window), BackpackerItemPanel::Instance());
}

// Follows one purchase through picker, price confirmation, request and reply. Two units at 100
// leave 250 - 200 = 50 diamonds, and the owned count goes from 4 to 6.
TEST_F(BagTest, BuyingInTheCrystalShopTakesTheDiamondsAndAddsTheItemOnTheReply) {
  auto window = Open();
  ChooseCategory(*window, "CrystalShopToggle");
  auto crystal = BackpackerCrystaShopPanel::Instance();
  ChooseTab(*crystal, 1);
  auto row = RowOf<BackpackerCrystaItem>(*crystal, kSingle);
  ASSERT_TRUE(row);
  ASSERT_TRUE(Click(row->transform(), "BuyBtn"));
  Frame();
  auto picker = Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectCrystal);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->m_minCount, 1);
  EXPECT_EQ(picker->m_maxCount, 2);  // 250 diamonds at 100
  picker->SelectChange(2);
  picker->SureOnClick();  // the price is confirmed first
  Frame();
  auto confirm = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(confirm);
  ASSERT_TRUE(Sent(172, [&] { Click(confirm->transform(), "BG/Type0/Btn_Sure"); }));
  const auto sent = Decode<request::ItemReq>(Packets(172).back());
  EXPECT_EQ(sent.item().itemid(), kSingle);
  EXPECT_EQ(sent.item().itemcount(), 2);

  // The item count marks the arrival of the reply. The balances and labels below are read without
  // another wait, so they must have changed by the same step.
  ASSERT_TRUE(StepUntil([&] { return CItemManage::GetItemCount(kSingle) == 6; }));
  EXPECT_EQ(GlobalData::Resource()->gold(), 50);
  // The client keeps the diamonds in two places, the resource record and the role data, and a
  // purchase has to update both.
  EXPECT_EQ(GlobalData::RoleData()->Diamond, 50);
  EXPECT_EQ(Text(crystal->m_goldLabel), "50");
  EXPECT_EQ(Text(row->m_ownrCountLabel), "BB_ui_0006");
  EXPECT_EQ(shop->Diamonds(), 50);
  EXPECT_EQ(shop->Count(kSingle), 6);
}

TEST_F(BagTest, BuyingInTheAllianceShopTakesTheCoinAndKeepsTheBalanceShown) {
  auto window = Open();
  ASSERT_TRUE(SetAllianceCoin(250));
  // The shop made in SetUp has no alliance coin and would refuse. This one holds the 250 the
  // client was just told of, which pays for two at 100.
  shop = std::make_shared<support::FakeShop>(prices, *GlobalData::Resource(), 250, std::map<int, int>{});
  support::FakeShop::Serve(shop, server);
  ChooseCategory(*window, "AllianceShopToggle");
  auto alliance = BackpackerAlliancePanel::Instance();
  ChooseTab(*alliance, 1);
  ASSERT_TRUE(Click(RowOf<BackpackerAllianceItem>(*alliance, kForSale)->transform(), "BuyBtn"));
  Frame();
  auto picker = Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectCrystal);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->m_maxCount, 2);
  picker->SelectChange(2);
  ASSERT_TRUE(Sent(173, [&] { picker->SureOnClick(); }));  // alliance coin needs no price confirmation
  const auto sent = Decode<request::ItemReq>(Packets(173).back());
  EXPECT_EQ(sent.item().itemid(), kForSale);
  EXPECT_EQ(sent.item().itemcount(), 2);
  ASSERT_TRUE(StepUntil([&] { return CItemManage::GetItemCount(kForSale) == 2; }));
  // The coin has a wait of its own, so the test does not require it to change in the same step as
  // the item count.
  ASSERT_TRUE(StepUntil([&] { return CRoleInfo::AllianceCoin() == 50; }));
  EXPECT_EQ(Text(alliance->m_goldLabel), "50");
  // kForSale also has a diamond price of 100, so this shows that the purchase was charged to the
  // coin alone.
  EXPECT_EQ(GlobalData::Resource()->gold(), kDiamonds);
}

TEST_F(BagTest, TheBalanceDecidesBetweenTheCountPickerAndTheNotice) {
  auto window = Open();
  struct Case {
    const char* toggle;
    int64_t balance;
    int64_t maximum;  // -1: the not-enough notice
    const char* notice;
  };
  // An exact diamond balance buys one; an alliance coin equal to the price does not. A balance
  // worth more than a request's 32-bit count offers that count at most.
  constexpr int64_t kHuge = 300'000'000'000;
  // kHuge pays for 300,000,000,000 / 100 = 3,000,000,000 units, more than a signed 32-bit count
  // can hold, so the picker must stop at this value instead of wrapping round.
  constexpr int64_t kMostOneRequest = 2'147'483'647;
  for (const Case& c :
       {Case{"CrystalShopToggle", 250, 2, ""}, Case{"CrystalShopToggle", 100, 1, ""},
        Case{"CrystalShopToggle", 99, -1, "button_desc_001"},
        Case{"CrystalShopToggle", kHuge, kMostOneRequest, ""}, Case{"AllianceShopToggle", 250, 2, ""},
        Case{"AllianceShopToggle", 100, -1, "BB_title_007"},
        Case{"AllianceShopToggle", kHuge, kMostOneRequest, ""}}) {
    const bool crystal = std::string(c.toggle) == "CrystalShopToggle";
    ASSERT_TRUE(crystal ? SetDiamonds(c.balance) : SetAllianceCoin(c.balance));
    ChooseCategory(*window, c.toggle);
    auto panel = Shown(*window);
    ChooseTab(*panel, 1);
    // Taken before the click and compared at the end of the case: neither opening nor closing the
    // picker or the notice may send a buy request.
    const std::size_t sent = Packets(crystal ? 172 : 173).size();
    // Looked up by the base type, because the cases alternate between the two shops and their row
    // classes differ.
    auto row = RowOf<BackpackerItemBase>(*panel, kForSale);  // priced 100 in both shops
    ASSERT_TRUE(row && Click(row->transform(), "BuyBtn"));
    Frame();
    auto picker = Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectCrystal);
    auto notice = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    if (c.maximum < 0) {
      EXPECT_FALSE(picker) << c.toggle << " " << c.balance;
      // The window may be registered without being visible, so isShow is asked as well.
      ASSERT_TRUE(notice && ViewSureOption::isShow()) << c.toggle << " " << c.balance;
      EXPECT_EQ(Text(notice->m_contentLabel), c.notice);
      ASSERT_TRUE(Click(notice->transform(), "BG/Type1/Btn_Sure"));
    } else {
      ASSERT_TRUE(picker) << c.toggle << " " << c.balance;
      EXPECT_EQ(picker->m_maxCount, c.maximum) << c.toggle << " " << c.balance;
      // Each case closes what it opened. A picker left open would be found by the next case and
      // hide a missing notice.
      ASSERT_TRUE(Click(picker->transform(), "Btn_Close"));
    }
    Frame();
    EXPECT_EQ(Packets(crystal ? 172 : 173).size(), sent);
  }
}

// The same button takes two ways, chosen by the owned count: with 5 owned it opens the picker, and
// with 1 left it sends the request directly.
TEST_F(BagTest, AShopRowUsesOneAtOnceOrPicksFromWhatIsOwned) {
  auto window = Open();
  ChooseCategory(*window, "CrystalShopToggle");
  auto crystal = BackpackerCrystaShopPanel::Instance();
  ChooseTab(*crystal, 1);
  auto row = RowOf<BackpackerCrystaItem>(*crystal, kSeveral);  // used several at once, owned 5
  ASSERT_TRUE(Click(row->transform(), "UseBtn"));
  Frame();
  auto picker = Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectRes);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->m_minCount, 1);
  EXPECT_EQ(picker->m_maxCount, 5);
  ASSERT_TRUE(Click(picker->transform(), "Btn_Close"));
  Frame();

  // The picker was closed without a choice; a second click must open it again, with the row still
  // usable.
  ASSERT_TRUE(Click(row->transform(), "UseBtn"));
  Frame();
  picker = Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectRes);
  ASSERT_TRUE(picker);
  picker->SelectChange(4);
  ASSERT_TRUE(Sent(171, [&] { picker->SureOnClick(); }));
  // The next click depends on the count, 5 - 4 = 1, so the reply has to be applied first; before
  // that the row would still see five.
  ASSERT_TRUE(StepUntil([&] { return CItemManage::GetItemCount(kSeveral) == 1; }));
  ASSERT_TRUE(Sent(171, [&] { Click(row->transform(), "UseBtn"); }));
  EXPECT_FALSE(Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectRes));
  const auto used = Decode<request::BuildingReq>(Packets(171).back());
  EXPECT_EQ(used.item1().itemid(), kSeveral);
  EXPECT_EQ(used.item1().itemcount(), 1);
  ASSERT_TRUE(StepUntil([&] { return CItemManage::GetItemCount(kSeveral) == 0; }));
  EXPECT_FALSE(row->m_useBtn->gameObject().activeSelf());  // nothing left to use
}

TEST_F(BagTest, AnOwnedRowUsesOneUnitOrSeveralAtOnce) {
  auto window = Open();
  auto panel = Shown(*window);
  ChooseTab(*panel, 1);
  struct Case {
    int id;
    bool several;  // the several-at-once button shown
  };
  // The second button needs both conditions: kSingle is owned four times but used singly, and
  // kTied may be used several at once but only one is owned.
  for (const Case& c : {Case{kSeveral, true}, Case{kSingle, false}, Case{kTied, false}}) {
    auto row = RowOf<BackPackPropSubItem>(*panel, c.id);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->m_useBtn->gameObject().activeSelf()) << c.id;
    EXPECT_EQ(row->m_multipleUseBtn->gameObject().activeSelf(), c.several) << c.id;
  }
  auto row = RowOf<BackPackPropSubItem>(*panel, kSeveral);
  // In the bag this button sends one unit at once even with five owned, unlike the shop row's
  // button of the same name.
  ASSERT_TRUE(Sent(171, [&] { Click(row->transform(), "UseBtn"); }));
  EXPECT_EQ(Decode<request::BuildingReq>(Packets(171).back()).item1().itemcount(), 1);
  // Waits for the label and not just the bag, so that the row itself is known to have refreshed
  // before its next button is clicked.
  ASSERT_TRUE(StepUntil([&] { return Text(row->m_ownrCountLabel) == "BB_ui_0004"; }));

  ASSERT_TRUE(Click(row->transform(), "MultipleUseBtn"));
  Frame();
  auto picker = Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectRes);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->m_maxCount, 4);
  picker->SelectChange(4);
  ASSERT_TRUE(Sent(171, [&] { picker->SureOnClick(); }));
  EXPECT_EQ(Decode<request::BuildingReq>(Packets(171).back()).item1().itemcount(), 4);
  ASSERT_TRUE(StepUntil([&] { return CItemManage::GetItemCount(kSeveral) == 0; }));
  EXPECT_EQ(RowIds(*panel), (Ids{kSingle, kTied}));
}

TEST_F(BagTest, ABuyTheServerRefusesChangesNothing) {
  common::UserResource poor = *GlobalData::Resource();
  poor.set_gold(10);  // the server's purse is smaller than the client believes
  // Client and server now disagree: the client sees 250 diamonds and offers the purchase, while
  // the server has 10 against a price of 100. The refusal can thus only come from the server.
  shop = std::make_shared<support::FakeShop>(prices, poor, 0, std::map<int, int>{});
  support::FakeShop::Serve(shop, server);
  auto window = Open();
  ChooseCategory(*window, "CrystalShopToggle");
  auto crystal = BackpackerCrystaShopPanel::Instance();
  ChooseTab(*crystal, 1);
  ASSERT_TRUE(Click(RowOf<BackpackerCrystaItem>(*crystal, kSingle)->transform(), "BuyBtn"));
  Frame();
  auto picker = Picker(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectCrystal);
  ASSERT_TRUE(picker);
  picker->SureOnClick();
  Frame();
  auto confirm = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(Sent(172, [&] { Click(confirm->transform(), "BG/Type0/Btn_Sure"); }));
  // The notice is the sign that the refusal has arrived. Without this wait the checks below would
  // pass simply because nothing had been answered yet.
  ASSERT_TRUE(StepUntil([&] {
    const auto texts = HudTexts();
    return std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
      return t.find("Not enough diamonds") != std::string::npos;
    });
  }));
  EXPECT_EQ(CItemManage::GetItemCount(kSingle), 4);
  EXPECT_EQ(GlobalData::Resource()->gold(), kDiamonds);
  EXPECT_EQ(Text(crystal->m_goldLabel), "250");
}

}  // namespace
