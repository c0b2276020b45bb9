// The item tips and the hero item pages: the award icon's tip, the hero item cell's tip, the
// icon names of the speed-up rows, the medal cell, the compose counts, and the pages' cascade.
#include <algorithm>

#include "ItemsFixture.h"
#include "player/CItemManage.h"
#include "player/ItemTips.h"
#include "player/ViewRpgItem.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {

using namespace itemstest;
using engine::Ref;

// Each test starts logged in through ItemsFixture, then clicks or steps real widgets and reads
// back their labels and sprites. Where a test needs other items it swaps in its own tables,
// reloads them and only then builds the page, since cells take their icon, quality and order from
// those rows. In the owned-count labels checked here the last digit is the count.
class ItemTipsTest : public ItemsFixture {
 protected:
  // The spawn callback writes into the local by reference, so the page is returned only if the
  // callback runs before SpawUI returns. Otherwise the result is null, and callers must check it.
  Ref<ViewRpgItem> MakeItemPage() {
    Ref<ViewRpgItem> page;
    TsTools::SpawUI<ViewRpgItem>("ViewRpgItem", [&](const Ref<ViewRpgItem>& made) { page = made; });
    if (page) page->transform().SetParent(Center(), false);
    return page;
  }
  // Gives -1 for a page without a grid, so a missing grid can't pass for one that has no cells
  // yet.
  static int Cells(const PageBaseRpgItem& page) { return page.grid ? page.grid->childCount() : -1; }
};

TEST_F(ItemTipsTest, AnAwardIconOpensTheTipOfItsItemWithTheOwnedCount) {
  auto tipsPanel = engine::GameObject::Create("TipsPanel");
  auto icon = engine::GameObject::Create("Award");
  icon->AddComponent<widgets::UISprite>();
  icon->AddComponent<widgets::UIButton>();
  auto onClick = icon->AddComponent<ItemOnClick>();
  // The fixture never gives the player kWoodShop, so the tip has to cope with an item missing from
  // the bag and show a count of 0.
  onClick->SetItemID(kWoodShop);
  ASSERT_TRUE(widgets::TouchDriver::Click(*icon));
  ASSERT_EQ(tipsPanel->transform().childCount(), 1);
  auto tip = tipsPanel->transform().GetChild(0)->gameObject().GetComponent<ViewItemTips>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(Text(tip->m_ownrCountLabel), "BB_ui_0000");
  EXPECT_EQ(Text(tip->m_nameLable), "item_name_200004");
  EXPECT_EQ(tip->m_itemIcon->spriteName(), "icon_200004");
  EXPECT_EQ(tip->panelWidth, 550);
}

TEST_F(ItemTipsTest, AHeroItemCellOpensTheItemTipBesideItWithTheOwnedCount) {
  auto page = MakeItemPage();
  ASSERT_TRUE(page);
  page->ChangePanel(EmTabType::RpgItem_Fragment, true);
  auto cell = TsTools::FindChildCom<ViewRpgGood>(&page->transform(), "Pages/Fragment/ViewRpgGood");
  ASSERT_TRUE(cell);
  // This cell sits at a fixed path in the page, so the test switches it on and fills it by hand
  // instead of waiting for the cascade.
  cell->gameObject().SetActive(true);
  cell->Init(CItemManage::SearchItemCell(kWoodSmall));
  // The background sprite is named after the quality, which ClientRow sets to 2 for its items.
  EXPECT_EQ(cell->_sprBg->spriteName(), "2");
  EXPECT_EQ(Text(cell->_labNum), "3");
  ASSERT_TRUE(widgets::TouchDriver::Click(cell->gameObject()));
  auto tip = UINodeManager::Instance()->GetUINode<ViewGoodTips>(UIMANAGE_MUTEX::GoodTips);
  ASSERT_TRUE(tip);
  // The tip becomes a sibling of the cell, not its child.
  EXPECT_EQ(tip->transform().parent(), cell->transform().parent());
  EXPECT_EQ(Text(tip->_labOwnNum), "BB_ui_0003");
  EXPECT_EQ(Text(tip->_labName), "item_name_200001");
  EXPECT_EQ(Text(tip->_labDesc), "Reduces a queue by {0}");  // the text, not formatted
}

TEST_F(ItemTipsTest, TheConsumableCellAsksTheHeroBagForItsUseOrSaleTip) {
  // Starting values the hook would not pass for this item, so a click that never reaches the hook
  // fails the checks below.
  int shownFor = 0, owned = -1;
  EmRpgGood kind = EmRpgGood::None;
  // The hook holds this body's locals by reference, so it must not be called once the test has
  // returned.
  HeroItemHooks::Current().ShowUseOrSaleTips = [&](const std::shared_ptr<ItemClientData>& item, int count,
                                                   EmRpgGood k) {
    shownFor = item->id;
    owned = count;
    kind = k;
  };
  auto page = MakeItemPage();
  auto cell = TsTools::FindChildCom<ViewRpgGood>(&page->transform(), "Pages/Consumable/ViewRpgGood");
  ASSERT_TRUE(cell);
  cell->gameObject().SetActive(true);
  cell->Init(CItemManage::SearchItemCell(kWoodSmall));
  ASSERT_TRUE(widgets::TouchDriver::Click(cell->gameObject()));
  EXPECT_EQ(shownFor, kWoodSmall);
  EXPECT_EQ(owned, 3);
  EXPECT_EQ(kind, EmRpgGood::Consume);
  // The same item in the Fragment panel opens ViewGoodTips; here the hook takes its place, so that
  // window must not exist.
  EXPECT_FALSE(UINodeManager::Instance()->GetUINode<ViewGoodTips>(UIMANAGE_MUTEX::GoodTips));
}

TEST_F(ItemTipsTest, TwentyThreeItemsAppearInTheSameCascadeOnEachPage) {
  response::UserItems items;
  for (int i = 0; i < 23; ++i) *items.add_items() = Spec(300000 + i, 1);
  // Hero consumables: bag tab 5.
  std::string rules, clients;
  for (int i = 0; i < 23; ++i) {
    rules += ItemRow(300000 + i, 1, 0);
    // The tab is a bit mask, hence the shift. The order runs against the ids: 300000 gets 23 and
    // 300022 gets 1, so the last id must come first on the page.
    clients += ClientRow(300000 + i, 1 << 5, 0, 23 - i);
  }
  auto tables = tabletest::UseSampleTablesInMemory();
  tables->SetTable("item", rules);
  tables->SetTable("item_client", clients);
  // The new rows count only after this reload, which therefore comes before the push and the page.
  LoadTableData::Instance().LoadAllTable();
  ASSERT_TRUE(Pushed(10012, items, [] { return CItemManage::GetItemCount(300022) == 1; }));

  auto page = MakeItemPage();
  ASSERT_TRUE(page);
  auto consumables = page->_dicPanels[EmTabType::RpgItem_Consumable];
  ASSERT_TRUE(consumables);
  EXPECT_EQ(consumables->itemCellList.size(), 23u);
  EXPECT_EQ(consumables->itemCellList.front()->m_id, 300022);  // by bag order
  EXPECT_EQ(page->_dicPanels.size(), 5u);
  Frame(0.0);  // the first frame schedules the cascade
  // The four delays checked fit 0.020 + 0.001 * (index % 20) seconds: cell 19 waits 0.039, and
  // cell 20 starts over at 0.020 together with cell 0.
  EXPECT_FLOAT_EQ(consumables->CellDelay(0), 0.020f);
  EXPECT_FLOAT_EQ(consumables->CellDelay(19), 0.039f);
  EXPECT_FLOAT_EQ(consumables->CellDelay(20), 0.020f);
  EXPECT_FLOAT_EQ(consumables->CellDelay(22), 0.022f);
  EXPECT_EQ(Cells(*consumables), 0);
  // 0.0225 lies between the delay of cells 2 and 22 (0.022) and that of cell 3 (0.023), so the
  // cascade is caught half done.
  Frame(0.0225);
  EXPECT_EQ(Cells(*consumables), 6);  // cells 0 to 2 and 20 to 22

  // Switching tabs in mid-cascade and back makes the rest once each.
  auto medals = page->_dicPanels[EmTabType::RpgItem_Medal];
  auto medalTab = TsTools::FindChildCom<widgets::UIToggle>(&page->transform(), "Tabs/Tab_Medal");
  ASSERT_TRUE(medalTab);
  medalTab->Set(true, true);
  EXPECT_FALSE(consumables->gameObject().activeSelf());
  EXPECT_TRUE(medals->gameObject().activeSelf());
  Frame(0.0);
  EXPECT_EQ(Text(medals->_labTips), "YXui_005");  // an empty tab says so
  TsTools::FindChildCom<widgets::UIToggle>(&page->transform(), "Tabs/Tab_Consumable")->Set(true, true);
  EXPECT_TRUE(consumables->gameObject().activeSelf());
  // Five frames add up to 0.1 seconds, well past the longest delay of 0.039. The 6 cells made
  // earlier plus the other 17 give 23; a cascade begun afresh on top of them would give more.
  for (int i = 0; i < 5; ++i) Frame(0.02);
  EXPECT_EQ(Cells(*consumables), 23);
  EXPECT_EQ(consumables->loadIndex, 23);
}

TEST_F(ItemTipsTest, AMedalCellShowsItsHerosIconAndItsQualityNumber) {
  auto tables = tabletest::UseSampleTablesInMemory();
  tables->SetTable("item",
                   "<Data id=\"240001\" category=\"1\" type=\"10\" para1=\"1001\" para2=\"0\" para3=\"0\" "
                   "price_shop=\"0\" price_alliance=\"0\" precondition=\"0\" overlying=\"1\" "
                   "price_sell=\"0\" vanish_time=\"0\" use_level_min=\"1\" use_level_max=\"99\"/>");
  // Bit 8 of the mask puts the item on the medal page.
  tables->SetTable("item_client", ClientRow(240001, 1 << 8, 0, 1));
  LoadTableData::Instance().LoadAllTable();
  auto page = MakeItemPage();
  page->ChangePanel(EmTabType::RpgItem_Medal, true);
  auto cell = TsTools::FindChildCom<ViewRpgGood>(&page->transform(), "Pages/Medal/ViewRpgGood");
  // The lookup asks for the base type, and the cast proves that this page's cell is the medal
  // kind, which draws its icon differently.
  ASSERT_TRUE(cell.As<ViewRpgGoodMedal>());
  cell->gameObject().SetActive(true);
  cell->Init(240001);
  // The icon comes from para1, 1001, and not from the item's own icon_240001.
  EXPECT_EQ(cell->_sprGood->spriteName(), "hero_1001");
  EXPECT_EQ(cell->_sprBg->spriteName(), "2");
  EXPECT_EQ(cell->RPGItemType, EmRpgGood::Medal);
}

TEST_F(ItemTipsTest, SmallItemDisplays) {
  // For these ids the name is the id less 4, padded to four digits: 9 gives "0005".
  for (const auto& [id, name] : {std::pair{5, "0001"}, std::pair{6, "0002"}, std::pair{9, "0005"}})
    EXPECT_EQ(ViewPropItem::IconName(id), name) << id;

  auto cell = engine::GameObject::Create("Compose");
  // The label is hung under this name before the compose item is added; the test never assigns
  // Lab_Consume itself, yet reads it through the component.
  auto label = engine::GameObject::Create("Lab_Consume");
  label->transform().SetParent(&cell->transform(), false);
  label->AddComponent<widgets::UILabel>();
  auto compose = cell->AddComponent<ViewRpgGoodComposeItem>();
  // With 3 owned and 5 needed the result is false and only the owned number is wrapped in red.
  // Owning exactly the 3 needed is enough and leaves the text plain.
  EXPECT_FALSE(compose->UpdateConsume(kWoodSmall, 5));
  EXPECT_EQ(compose->Lab_Consume->text(), "[ff0000]3[-]/5");
  EXPECT_TRUE(compose->UpdateConsume(kWoodSmall, 3));
  EXPECT_EQ(compose->Lab_Consume->text(), "3/3");
}

}  // namespace
