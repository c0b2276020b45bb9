// The hero window over the real loopback fake server: its pages' contract, the hero bag's
// cells (recruitable heroes first), a recruitment and its refusal, cells finished after an early
// hide, and the detail window's steps through the owned heroes.
#include <gtest/gtest.h>

#include "hero/PageBaseRpgHero.h"
#include "hero/ViewHeroMedals.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "tests/hero/HeroWindowsFixture.h"
#include "ui/OptionMenuActions.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace herotest;
using logintest::Decode;

class HeroBagTest : public testing::Test, public HeroWindowsFixture {
 protected:
  // Starts the fixture before each test, so the bodies can open windows straight away.
  void SetUp() override { Start(); }

  // Gives an empty reference while no dialog is registered, so a caller checks it or relies on a
  // click that has just opened one.
  engine::Ref<ViewSureOption> Dialog() const {
    return registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  }
  // Finds a cell by hero rather than by position, because a recruitment reorders the bag and
  // replaces the cell. Cells without data are skipped. An unknown hero gives an empty reference,
  // which callers must not dereference.
  static engine::Ref<ViewHeroBagItemBase> CellOf(const engine::Ref<ViewHeroBag>& bag, int heroId) {
    for (const auto& cell : Cells(bag))
      if (cell->UserHeroData && cell->UserHeroData->record.heroid() == heroId) return cell;
    return {};
  }
};

// A page that counts its redraws.
class CountingPage : public PageBaseRpgHero {
 public:
  // Counts instead of drawing, which makes it visible when InitData decides to redraw.
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

TEST_F(HeroBagTest, APageStoresWithoutARedrawUntilItWasShownAndRedrawsAtOnceAfterwards) {
  auto holder = engine::GameObject::Create("Page");
  // Switched off before the page is added, so that the page starts out as one that was not shown
  // yet.
  holder->SetActive(false);
  auto page = holder->AddComponent<CountingPage>();
  const HeroPtr hero = Owned(41);
  page->InitData(hero->ClientData(), hero);
  EXPECT_EQ(page->UserHeroData, hero);
  // The data is stored but not drawn, since the page has not been active so far.
  EXPECT_EQ(page->refreshes, 0);
  holder->SetActive(true);
  EXPECT_EQ(page->refreshes, 0);  // showing it does not redraw by itself
  holder->SetActive(false);
  page->InitData(hero->ClientData(), Owned(42));
  // The page is hidden again at this point. Having been shown once is what counts, not being
  // visible now.
  EXPECT_EQ(page->refreshes, 1);
  EXPECT_EQ(page->UserHeroData, Owned(42));
}

TEST_F(HeroBagTest, TheMenuOpensTheWindowAndATabSwitchHidesTheOldPage) {
  OptionMenuActions::Current().ShowRpgHeroBag();
  auto window = registry->GetUINode<ViewRpgHero>(UIMANAGE_MUTEX::RpgHeroBag);
  ASSERT_TRUE(window);
  // The size is checked before the lookups by tab below, which rely on a page being there for each
  // of the three tabs.
  ASSERT_EQ(window->_dicPanels.size(), 3u);
  Frame();
  auto bag = window->_dicPanels[EmTabType::Rpg_Hero_Bag];
  auto medals = window->_dicPanels[EmTabType::Rpg_Hero_Frag];
  auto items = window->_dicPanels[EmTabType::Rpg_Hero_Item];
  EXPECT_TRUE(bag->gameObject().activeSelf());
  EXPECT_FALSE(medals->gameObject().activeSelf());
  // The click goes through the touch driver to the tab itself, so the wiring of the tab is tested
  // along with the switch.
  ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "Tabs/Tab_Frag"));
  EXPECT_FALSE(bag->gameObject().activeSelf());
  EXPECT_TRUE(medals->gameObject().activeSelf());
  ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "Tabs/Tab_Item"));
  EXPECT_FALSE(medals->gameObject().activeSelf());
  EXPECT_TRUE(items->gameObject().activeSelf());
  window->ChangePanel(EmTabType::Rpg_Hero_Detail_Prop, true);  // a tab without a page switches nothing
  EXPECT_TRUE(items->gameObject().activeSelf());
}

TEST_F(HeroBagTest, RecruitableHeroesComeFirstWithTheFirstFrameThenTheOwnedInStoreOrder) {
  // The bag is opened for five cells: two recruitable heroes, 52 and 51, and three owned ones, 41
  // to 43.
  auto bag = OpenBag(5);
  const auto cells = Cells(bag);
  EXPECT_EQ(Ids(cells), (std::vector<int>{52, 51, 41, 42, 43}));
  for (int i : {0, 1}) {
    EXPECT_TRUE(cells[i].As<ViewNewHeroBagItem>());
    EXPECT_EQ(cells[i]->_sprQuality->spriteName(), "hero_1");
  }
  EXPECT_EQ(cells[3]->_sprQuality->spriteName(), "hero_2");
  // This list holds the owned cells alone; the two recruitable ones are shown in the bag but not
  // counted here.
  EXPECT_EQ(bag->AllItems.size(), 3u);
  EXPECT_FALSE(bag->_btnAddExp->gameObject().activeSelf());  // no hero consumable in the bag
}

TEST_F(HeroBagTest, CancellingTheRecruitDialogSendsNothing) {
  auto bag = OpenBag(5);
  Cells(bag)[0]->OnSelectItem();
  auto dialog = Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->m_contentLabel->text(), "确定要招募该英雄吗？");
  ASSERT_TRUE(widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Cancle"));
  // Gives a wrongly sent request time to reach the server; without it the empty list would prove
  // little.
  Settle();
  EXPECT_TRUE(Packets(kUnlock).empty());
  EXPECT_EQ(Ids(Cells(bag)), (std::vector<int>{52, 51, 41, 42, 43}));
}

TEST_F(HeroBagTest, ARecruitmentOpensTheNewHeroAndPutsItsOwnedCellInStoreOrder) {
  auto bag = OpenBag(5);
  CellOf(bag, 52)->OnSelectItem();
  // The dialog's button sends the request, not the cell, so the wait is wrapped around the second
  // click.
  ASSERT_TRUE(Sent(kUnlock, [&] {
    ASSERT_TRUE(widgets::TouchDriver::Click(Dialog()->transform(), "BG/Type0/Btn_Sure"));
  }));
  EXPECT_EQ(Decode<request::HeroReq>(Packets(kUnlock).back()).heroid(), 52);
  // The window for the new hero follows the server's reply, so frames run until it is registered.
  ASSERT_TRUE(StepUntil([&] {
    return static_cast<bool>(registry->GetUINode<ViewGotNewHero>(UIMANAGE_MUTEX::UIMANAGE_ViewGotNewHero));
  }));
  Frame();
  // 52 at rank 1, quality 1, level 1 sorts before 43 (same rank, quality and level, higher id).
  EXPECT_EQ(Ids(Cells(bag)), (std::vector<int>{51, 41, 42, 52, 43}));
  ASSERT_TRUE(UserHeroManager::IsHasOwnHero(52));
  // Hero 52 had a recruit cell before; an owned cell has to take its place, not stand beside it.
  EXPECT_TRUE(CellOf(bag, 52).As<ViewHeroBagItem>());
  std::vector<int> indexes;
  for (const auto& cell : bag->AllItems) indexes.push_back(cell->Index);
  // The new cell goes in between 42 and 43, so 43 has to move from index 2 to 3. A stale index
  // would show up here as a duplicate.
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3}));
  // Four owned heroes, although the bag shows five cells: 51 is still to be recruited and does not
  // count.
  EXPECT_EQ(bag->TotalCount(), 4);
}

TEST_F(HeroBagTest, ARefusedRecruitmentOpensNothingAndChangesNothing) {
  // Replaces the normal answer before the click. The reply carries an empty body, so there is no
  // hero in it to add.
  server.ReplyTo(kUnlock, logintest::ServerPacket{kUnlock, 0, {}});
  auto bag = OpenBag(5);
  CellOf(bag, 52)->OnSelectItem();
  ASSERT_TRUE(Sent(kUnlock, [&] {
    ASSERT_TRUE(widgets::TouchDriver::Click(Dialog()->transform(), "BG/Type0/Btn_Sure"));
  }));
  // Lets the refusal arrive and be handled before the checks that nothing has changed.
  Settle();
  EXPECT_FALSE(registry->GetUINode<ViewGotNewHero>(UIMANAGE_MUTEX::UIMANAGE_ViewGotNewHero));
  EXPECT_FALSE(UserHeroManager::IsHasOwnHero(52));
  EXPECT_EQ(Store().GetAllHero().size(), 3u);
  EXPECT_EQ(Ids(Cells(bag)), (std::vector<int>{52, 51, 41, 42, 43}));
}

TEST_F(HeroBagTest, AHideInTheFirstMillisecondsThenAShowMakesEachMissingCellOnce) {
  auto window = ViewRpgHero::ShowRpgHeroBag();
  auto bag = window->_dicPanels[EmTabType::Rpg_Hero_Bag].As<ViewHeroBag>();
  Frame(0.002);  // the loaders of positions 0 to 2 are due
  // The exact number depends on timing, so the test keeps whatever was made and asks just that it
  // is not all five.
  const std::size_t early = Cells(bag).size();
  EXPECT_LT(early, 5u);
  bag->gameObject().SetActive(false);
  Frame();
  // Hiding has to stop the remaining loaders: the frame that passes while the bag is hidden adds
  // no cell.
  EXPECT_EQ(Cells(bag).size(), early);
  bag->gameObject().SetActive(true);
  for (int i = 0; i < 10; ++i) Frame();
  // Showing the bag again fills in what is missing. A restart from the first position would repeat
  // heroes in this list.
  EXPECT_EQ(Ids(Cells(bag)), (std::vector<int>{52, 51, 41, 42, 43}));
  // The index ends one past the last position, 4.
  EXPECT_EQ(bag->_loadIndex, 5);
}

TEST_F(HeroBagTest, TheDetailStepsFromTheHerosPlaceInTheOwnedListNotFromItsCell) {
  auto bag = OpenBag(5);
  CellOf(bag, 41)->OnSelectItem();  // the first owned hero, at bag position 2
  auto detail = ViewHeroDetail::Instance();
  ASSERT_TRUE(detail);
  Frame();
  // Hero 41 stands at bag position 2, behind both recruitable heroes, but at place 0 among the
  // owned ones. Stepping from the bag position would start at 43.
  EXPECT_EQ(detail->_curIndex, 0);
  // The first hero has nothing before it and the last nothing after it, so the matching arrow is
  // hidden at each end.
  EXPECT_FALSE(detail->_btnPre->gameObject().activeSelf());
  EXPECT_TRUE(detail->_btnNext->gameObject().activeSelf());
  ASSERT_TRUE(widgets::TouchDriver::Click(detail->_btnNext->gameObject()));
  EXPECT_EQ(detail->userHeroData->record.heroid(), 42);
  EXPECT_TRUE(detail->_btnPre->gameObject().activeSelf());
  ASSERT_TRUE(widgets::TouchDriver::Click(detail->_btnNext->gameObject()));
  EXPECT_EQ(detail->userHeroData->record.heroid(), 43);
  EXPECT_FALSE(detail->_btnNext->gameObject().activeSelf());
  ASSERT_TRUE(widgets::TouchDriver::Click(detail->_btnPre->gameObject()));
  // Stepping back from the end returns to 42, so both directions use the same owned list.
  EXPECT_EQ(detail->userHeroData->record.heroid(), 42);
}

TEST_F(HeroBagTest, ATrophySlotOfABagCellOpensTheDetailOfItsHero) {
  auto bag = OpenBag(5);
  auto cell = CellOf(bag, 42).As<ViewHeroBagItem>();
  // Both parts are needed: the cell has to be an owned one, and its equipment view has to exist
  // before its slots are searched.
  ASSERT_TRUE(cell && cell->_ViewHeroEquips);
  auto slot = cell->_ViewHeroEquips->transform().Find("3/ViewRpgEquipItem");
  ASSERT_TRUE(slot);
  // The click lands on the slot, a child of the cell, and still has to lead to the hero of that
  // cell.
  ASSERT_TRUE(widgets::TouchDriver::Click(slot->gameObject()));
  auto detail = ViewHeroDetail::Instance();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->userHeroData->record.heroid(), 42);
  // Hero 42 is owned, so the detail opened from its slot must not be in preview.
  EXPECT_FALSE(ViewHeroDetail::Preview());
  EXPECT_TRUE(ViewHeroDetail::OnUpdateHero());
}

}  // namespace
