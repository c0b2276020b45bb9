// The trophy tips, their compose chain and the goods tips of the hero bag, over the real loopback
// fake server: the action button by slot state, the equip request, a chain that composes a short
// material and then the trophy, a basic material's drop stages, and the goods tips' buttons.
#include <gtest/gtest.h>

#include "data/TableTool.h"
#include "hero/HeroTipsHooks.h"
#include "hero/ViewHeroExpBag.h"
#include "hero/ViewTrophieGoodTips.h"
#include "hero/ViewUserOrSaleGoodTips.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "player/CItemManage.h"
#include "tests/hero/HeroWindowsFixture.h"

namespace {

using namespace herotest;
using logintest::Decode;

constexpr int kEquip = 222;
constexpr int kCompose = 223;
// Pushes a list of bag items; SetUp sends it once the item rows are in place.
constexpr int kItemList = 10012;
constexpr int kRoot = 3001;      // level 1: needs 4001 x1 (basic) and 4002 x2, 100 silver
constexpr int kHigh = 3002;      // level 10, above hero 41's level 3
constexpr int kBasic = 4001;     // item type 9, though its trophy row lists materials
constexpr int kShort = 4002;     // one owned of two: composed from 4003 x2
constexpr int kLeaf = 4003;      // four owned
constexpr int kNoRecipe = 3003;  // a trophy row without materials

const widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const widgets::Color kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};

// Prepares a small recipe tree and opens the trophy tips on it for hero 41. Recipes go to the fake
// server and to the client's trophy table, because the server carries out a compose while the
// panel reads its materials from the table. Most trophy tests call Open with a chosen slot state,
// click real widgets, and then wait for packets, bag counts or panel changes.
class TrophyTipsTest : public testing::Test, public HeroWindowsFixture {
 protected:
  void SetUp() override {
    loginBag = {{kBasic, 1}, {kShort, 1}, {kLeaf, 4}, {kHigh, 1}};
    Start();
    // These recipes must match the material strings in the trophy rows below, or the client would
    // offer a compose that the server works out differently.
    answers->SetRecipe(kShort, {{kLeaf, 2}});
    answers->SetRecipe(kRoot, {{kBasic, 1}, {kShort, 2}});
    // Materials are written as id|count pairs split by commas, here one of 4001 and two of 4002.
    auto rootRow = TrophyRow(kRoot, "", "", "4001|1,4002|2");
    rootRow->need_silver = 100;
    auto basic = TrophyRow(kBasic, "", "", "4003|1");
    auto shortOne = TrophyRow(kShort, "", "", "4003|2");
    shortOne->need_silver = 10;
    // Takes the place of the trophy rows from Start, so this has to come after it. The leaf
    // material gets no trophy row.
    testsupport::SetTableRows(TableDefine::trophie, std::vector{rootRow, TrophyRow(kHigh, "", "", "", 10),
                                                                basic, shortOne, TrophyRow(kNoRecipe)});
    std::vector<std::shared_ptr<ItemClientData>> shown;
    std::vector<std::shared_ptr<ItemData>> items;
    for (int id : {kRoot, kHigh, kNoRecipe, kBasic, kShort, kLeaf}) {
      shown.push_back(ShownItem(id, 0, 3));
      // Type 9 makes kBasic a drop-only material: the panel shows where it drops, although its
      // trophy row lists a material.
      items.push_back(ItemRow(id, id == kBasic ? 9 : 5));
    }
    testsupport::SetTableRows(TableDefine::item, items);
    testsupport::SetTableRows(TableDefine::item_client, shown);
    // Enough for the whole chain, which costs 10 for the short material and 100 for the root.
    SetSilver(1000);
    // The bag again, now that its items have rows (the login's were unknown then).
    response::UserItems held;
    for (const auto& [id, count] : loginBag) {
      auto* spec = held.add_items();
      spec->set_itemid(id);
      spec->set_itemcount(count);
    }
    server.Push(logintest::ServerPacket::Of(kItemList, held));
    // Open reads its counts from the bag, so SetUp must not end before the push has been handled.
    ASSERT_TRUE(StepUntil([] { return CItemManage::GetItemCount(kLeaf) == 4; }));
  }
  // Changes the client's own resource directly and creates it when there is none. Nothing is sent,
  // and an open panel keeps its last check until it is refreshed.
  static void SetSilver(int64_t silver) {
    auto& own = GlobalData::Resource();
    if (!own) own = std::make_shared<common::UserResource>();
    own->set_silver(silver);
  }
  // Opens the tips through the hook with the slot state given by the test. The state is not worked
  // out from the hero and the trophy, so a test can pair them freely. The owned count does come
  // from the bag.
  engine::Ref<ViewTrophieGoodTips> Open(int trophy, EmEquipState state, int pos = 0,
                                        EmEquipStyle style = EmEquipStyle::HeroDetail) {
    const auto item = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, trophy);
    const auto row = TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, trophy);
    HeroTipsHooks::Current().ShowTrophieTips(41, 3, item, row, pos, CItemManage::GetItemCount(trophy),
                                             EmRpgGood::Trophie, state, style);
    auto tips = ViewTrophieGoodTips::Instance();
    EXPECT_TRUE(tips);
    Frame();
    return tips;
  }
  // Returns the cell's "owned/needed" text, including the color markup when the material is short.
  static std::string Consume(const engine::Ref<ViewTrophieComposeTips>& panel, int cell) {
    return panel->ComposeDropMaterial[static_cast<std::size_t>(cell)]->Lab_Consume->text();
  }
  // Returns 0 when the panel has no current item or that item has no row.
  static int CurrentId(const engine::Ref<ViewTrophieComposeTips>& panel) {
    return panel->CurrComposeItem && panel->CurrComposeItem->GoodData ? panel->CurrComposeItem->GoodData->id
                                                                      : 0;
  }
  bool Composed(const std::function<void()>& click) {
    // Requests from earlier clicks stay in the packet list, so a new one shows as a higher count.
    // This waits for the request alone; callers wait for the reply's effects themselves.
    const std::size_t before = Packets(kCompose).size();
    click();
    return StepUntil([&] { return Packets(kCompose).size() > before; });
  }
};

TEST_F(TrophyTipsTest, AnOwnedTrophyAboveTheHeroLevelDrawsRedAndItsButtonDoesNotReact) {
  auto tips = Open(kHigh, EmEquipState::LevelLimitButOwn);
  ASSERT_TRUE(tips && tips->_btnState);
  EXPECT_EQ(tips->_labLevelDesc->color(), kRed);
  // The text reads "required level 10", the level of the trophy row.
  EXPECT_EQ(tips->_labLevelDesc->text(), "需求等级10");
  EXPECT_EQ(tips->_labEquipDesc->text(), "装备");
  EXPECT_FALSE(tips->_btnState->isEnabled());
  widgets::TouchDriver::Click(tips->_btnState->gameObject());
  // Gives a wrongly sent request time to arrive, so that the empty list below means something.
  Settle();
  EXPECT_TRUE(Packets(kEquip).empty());
  EXPECT_TRUE(ViewTrophieGoodTips::Instance());
}

TEST_F(TrophyTipsTest, AnOwnedTrophyAtItsLevelIsEquippedInTheSlotAndTheTipsClose) {
  // The state says the level is enough, so the tips allow equipping, although the row asks for
  // level 10 and the hero is at 3.
  auto tips = Open(kHigh, EmEquipState::LevelEnoughAndOwn, 2);
  ASSERT_TRUE(tips && tips->_btnState);
  EXPECT_EQ(tips->_labLevelDesc->text(), "装备后绑定");
  EXPECT_EQ(tips->_labLevelDesc->color(), kYellow);
  ASSERT_TRUE(Sent(kEquip, [&] { widgets::TouchDriver::Click(tips->_btnState->gameObject()); }));
  const auto req = Decode<request::HeroReq>(Packets(kEquip).back());
  EXPECT_EQ(req.heroid(), 41);
  EXPECT_EQ(req.position(), 3);  // slot 2
  EXPECT_EQ(req.item().itemid(), kHigh);
  EXPECT_TRUE(StepUntil([] { return !ViewTrophieGoodTips::Instance(); }));
  // The slot and the bag change after the server answers, so each is waited for on its own.
  EXPECT_TRUE(StepUntil([] { return Owned(41)->record.equipslot3() == kHigh; }));
  EXPECT_TRUE(StepUntil([] { return CItemManage::GetItemCount(kHigh) == 0; }));  // the worn one left the bag
}

TEST_F(TrophyTipsTest, TheRankUpWindowsTipsShowNoActionButton) {
  // One state with the trophy owned and one without: the UpRank style hides the button in both.
  for (auto state : {EmEquipState::LevelEnoughAndOwn, EmEquipState::LevelLimitButCanGet}) {
    auto tips = Open(kHigh, state, 0, EmEquipStyle::UpRank);
    ASSERT_TRUE(tips && tips->_btnState);
    EXPECT_FALSE(tips->_btnState->gameObject().activeSelf());
  }
}

TEST_F(TrophyTipsTest, TheChainComposesTheShortMaterialThenTheTrophy) {
  auto tips = Open(kRoot, EmEquipState::LevelEnoughAndCanGet);
  ASSERT_TRUE(tips && tips->_viewComposeTips);
  // The root can be composed but is not owned, so the button opens the compose panel instead of
  // equipping.
  widgets::TouchDriver::Click(tips->_btnState->gameObject());
  Frame();
  auto panel = tips->_viewComposeTips;
  ASSERT_EQ(panel->ComposeTree.size(), 1u);
  EXPECT_EQ(CurrentId(panel), kRoot);
  EXPECT_EQ(Consume(panel, 0), "1/1");
  // One of two is owned, so the owned number is wrapped in red markup; the filled material above
  // has none.
  EXPECT_EQ(Consume(panel, 1), "[ff0000]1[-]/2");
  // The root lists two materials, so the third cell is hidden.
  EXPECT_FALSE(panel->ComposeDropMaterial[2]->gameObject().activeSelf());
  EXPECT_EQ(panel->ComposerChkState, EmComposeChkState::ComposeUnAble);
  EXPECT_EQ(panel->_labCompose->color(), kRed);
  widgets::TouchDriver::Click(panel->BtnCompose->gameObject());
  EXPECT_EQ(LastHud(), "材料不足！");
  SetSilver(50);
  // Choosing the same item again makes the panel repeat its check with the new silver, 50 against
  // a price of 100.
  panel->ChgComposeGood(panel->CurrComposeItem);
  widgets::TouchDriver::Click(panel->BtnCompose->gameObject());
  EXPECT_EQ(LastHud(), "金币不足！");  // silver is named before the materials
  // Restored because the root is composed at the end, and 50 would not pay its 100.
  SetSilver(1000);

  // Opening a material adds it to the tree behind the root, and the root's entry then shows its
  // arrow.
  widgets::TouchDriver::Click(panel->ComposeDropMaterial[1]->gameObject());
  Frame();
  ASSERT_EQ(panel->ComposeTree.size(), 2u);
  EXPECT_TRUE(panel->ComposeTree.front()->SprArrow->gameObject().activeSelf());
  EXPECT_EQ(CurrentId(panel), kShort);
  // Two of the four leaves and 10 silver are enough for one.
  EXPECT_EQ(panel->ComposerChkState, EmComposeChkState::ComposeAble);
  ASSERT_TRUE(Composed([&] { widgets::TouchDriver::Click(panel->BtnCompose->gameObject()); }));
  // The reply takes the finished material off the tree and returns the panel to the root.
  ASSERT_TRUE(StepUntil([&] { return CurrentId(panel) == kRoot; }));
  EXPECT_EQ(panel->ComposeTree.size(), 1u);
  EXPECT_EQ(Consume(panel, 1), "2/2");  // the new counts
  EXPECT_EQ(panel->ComposerChkState, EmComposeChkState::ComposeAble);

  ASSERT_TRUE(Composed([&] { widgets::TouchDriver::Click(panel->BtnCompose->gameObject()); }));
  // The composed root is now in the bag, so the tips under the panel change from able to get it to
  // owning it.
  ASSERT_TRUE(StepUntil([&] { return tips->State == EmEquipState::LevelEnoughAndOwn; }));
  EXPECT_EQ(tips->_labEquipDesc->text(), "装备");
  EXPECT_EQ(CItemManage::GetItemCount(kRoot), 1);
  // One was owned and one composed, and the root used both.
  EXPECT_EQ(CItemManage::GetItemCount(kShort), 0);
}

TEST_F(TrophyTipsTest, ABasicMaterialShowsWhereItDropsWithABackButton) {
  auto tips = Open(kRoot, EmEquipState::LevelEnoughAndCanGet);
  widgets::TouchDriver::Click(tips->_btnState->gameObject());
  Frame();
  auto panel = tips->_viewComposeTips;
  widgets::TouchDriver::Click(panel->ComposeDropMaterial[0]->gameObject());
  Frame();
  EXPECT_EQ(CurrentId(panel), kBasic);
  // The compose area gives way to the drop stages because of the item's type, not because
  // materials are missing from its row.
  EXPECT_FALSE(panel->_tsCompose->gameObject().activeSelf());
  EXPECT_TRUE(panel->_tsGetPath->gameObject().activeSelf());
  EXPECT_TRUE(panel->_btnBack->gameObject().activeSelf());
  // Going back drops the material from the chain and brings the root's compose area back.
  widgets::TouchDriver::Click(panel->_btnBack->gameObject());
  EXPECT_EQ(CurrentId(panel), kRoot);
  EXPECT_TRUE(panel->_tsCompose->gameObject().activeSelf());
  EXPECT_FALSE(panel->OnClickBack());  // the root has none before it
}

TEST_F(TrophyTipsTest, ATrophyWithoutMaterialsShowsItsDropsAtOnceWithoutBack) {
  auto tips = Open(kNoRecipe, EmEquipState::LevelEnoughButNoGood);
  widgets::TouchDriver::Click(tips->_btnState->gameObject());
  Frame();
  auto panel = tips->_viewComposeTips;
  EXPECT_TRUE(panel->_tsGetPath->gameObject().activeSelf());
  // The trophy is itself the root of the chain, so there is nothing to go back to.
  EXPECT_FALSE(panel->_btnBack->gameObject().activeSelf());
}

TEST_F(TrophyTipsTest, AMalformedMaterialEntryGivesNoneAndCannotCompose) {
  auto tips = Open(kRoot, EmEquipState::LevelEnoughAndCanGet);
  auto panel = tips->_viewComposeTips;
  // The second entry has no count. That voids the whole list, even though the first entry is well
  // formed.
  EXPECT_EQ(panel->RefreshMaterial(kRoot, "4001|1,4002"), EmComposeChkState::None);
  EXPECT_EQ(panel->RefreshMaterial(kRoot, ""), EmComposeChkState::None);
  // The cells are hidden too, so no material from an earlier list stays on show.
  EXPECT_FALSE(panel->ComposeDropMaterial[0]->gameObject().activeSelf());
}

TEST_F(TrophyTipsTest, TheStagePreviewHidesAndShowsTheTips) {
  auto tips = Open(kRoot, EmEquipState::LevelEnoughAndCanGet);
  HeroTipsHooks::Current().TogShowTrophieTips(false);
  // The tips are hidden, not closed: the same object is shown again afterwards.
  EXPECT_FALSE(tips->gameObject().activeSelf());
  HeroTipsHooks::Current().TogShowTrophieTips(true);
  EXPECT_TRUE(tips->gameObject().activeSelf());
}

TEST_F(TrophyTipsTest, TheGoodsTipsButtonsFollowTheRow) {
  struct Case {
    int use, price;
    EmRpgGood kind;
    bool useShown, saleShown;
    std::string type;
  };
  // Use is shown when the row's use is not 0, and sale when the price is above 0. The cases cover
  // both buttons, sale alone and use alone.
  for (const Case& c : {Case{1, 20, EmRpgGood::Consume, true, true, "Consume"},
                        Case{0, 20, EmRpgGood::Frag, false, true, "Frag"},
                        Case{2, 0, EmRpgGood::Trophie, true, false, "Trophie"}}) {
    auto row = ShownItem(4100, 0, 2);
    row->use = c.use;
    auto rule = ItemRow(4100);
    rule->price_sell = c.price;
    // The price comes from the item table while the use flag comes from the client row passed to
    // the hook, so both are set for each case.
    testsupport::SetTableRows(TableDefine::item, std::vector{rule});
    HeroItemHooks::Current().ShowUseOrSaleTips(row, 3, c.kind);
    auto tips = registry->GetUINode<ViewUserOrSaleGoodTips>(UIMANAGE_MUTEX::ViewUserOrSaleGoodTips);
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->_btnUse->gameObject().activeSelf(), c.useShown) << c.type;
    EXPECT_EQ(tips->_btnSale->gameObject().activeSelf(), c.saleShown) << c.type;
    EXPECT_EQ(tips->_labType->text(), c.type);
    EXPECT_EQ(tips->_labOwnNum->text(), "3");
    if (!c.useShown) {
      // Without a use button the sale button moves into its place.
      EXPECT_EQ(tips->_btnSale->transform().localPosition(), tips->_btnUse->transform().localPosition());
    }
    if (c.saleShown) {
      EXPECT_EQ(tips->_labPrice->text(), std::to_string(c.price));
    }
    EXPECT_TRUE(tips->_sprItem->gameObject().activeSelf());
    // The quality frame's sprite is named by the quality number, 2 for this row.
    EXPECT_EQ(tips->_sprItemQuality->spriteName(), "2");
    // Closing and stepping a frame lets the next case start without this one's window.
    tips->Close();
    Frame();
  }
}

TEST_F(TrophyTipsTest, AConsumablesUseClosesTheHeroBagAndOpensTheExpBagAtIt) {
  // Three cells, matching the three heroes that Start owns by default.
  ASSERT_TRUE(OpenBag(3));
  auto row = ShownItem(4100, 0, 2);
  row->use = 1;
  HeroItemHooks::Current().ShowUseOrSaleTips(row, 3, EmRpgGood::Consume);
  auto tips = registry->GetUINode<ViewUserOrSaleGoodTips>(UIMANAGE_MUTEX::ViewUserOrSaleGoodTips);
  ASSERT_TRUE(tips);
  Frame();
  widgets::TouchDriver::Click(tips->_btnUse->gameObject());
  EXPECT_TRUE(
      StepUntil([&] { return bool(registry->GetUINode<ViewHeroExpBag>(UIMANAGE_MUTEX::ViewHeroExpBag)); }));
  EXPECT_TRUE(StepUntil([&] {
    auto window = registry->GetUINode<ViewRpgHero>(UIMANAGE_MUTEX::RpgHeroBag);
    // Either outcome counts as closed: the window may be gone or kept inactive.
    return !window || !window->gameObject().activeSelf();
  }));
}

TEST_F(TrophyTipsTest, AMedalShowsItsHerosHeadInPlaceOfTheIcon) {
  const auto row = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, kLeaf);
  // Gives the leaf item type 10 and ties it to hero 41, which is how the tips find whose head to
  // draw.
  testsupport::SetTableRows(TableDefine::item, std::vector{ItemRow(kLeaf, 10, 41)});
  ViewUserOrSaleGoodTips::ShowUseOrSaleTips(row, 1, EmRpgGood::Medal);
  auto tips = registry->GetUINode<ViewUserOrSaleGoodTips>(UIMANAGE_MUTEX::ViewUserOrSaleGoodTips);
  ASSERT_TRUE(tips);
  EXPECT_FALSE(tips->_sprItem->gameObject().activeSelf());
  EXPECT_TRUE(tips->_sprMedal->gameObject().activeSelf());
  // The expected sprite is the icon in the hero's row, not the item's own icon.
  EXPECT_EQ(tips->_sprMedal->spriteName(),
            TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 41)->icon);
}

}  // namespace
