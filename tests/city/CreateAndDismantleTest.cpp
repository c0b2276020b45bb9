/*
 * Drives the list of buildings that can be added at an empty position and the window that removes
 * a building, and checks the windows, dialogs and packets that result. The fixture fills the
 * tables and places two buildings; a test then places its own position, opens a window and runs a
 * frame before it looks at the outcome. The list passes the chosen kind to the building window
 * through static data, and closing that window by its button leads back to the list. A removal
 * goes from a button through one or two questions to packet 102.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingWindowFixture.h"
#include "city/BuildingDismantle.h"
#include "city/CreateBuildingView.h"
#include "city/UpdateBuilding.h"
#include "city/UpgradeBuildingItem.h"
#include "city/ViewCastleResBuild.h"
#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace buildwindows;
using M = UIMANAGE_MUTEX;
using widgets::TouchDriver;

// Shop price of the removal item in diamonds; the buying test tries one less and exactly this
// amount.
constexpr int kRemovalPrice = 30;

// Builds a position's row. list holds the building ids it accepts, separated by "|", and may be
// empty. The generated name is what the list window shows as its title, "pos_10" for position 10.
std::shared_ptr<CityDefaultData> Position(int id, int area, std::string list) {
  auto row = std::make_shared<CityDefaultData>();
  row->id = id;
  row->belong_area = area;
  row->building_list = std::move(list);
  row->name = "pos_" + std::to_string(id);
  return row;
}

// campaign is the one that unlocks the area; -1 leaves the area open from the start.
std::shared_ptr<CityAreaData> Area(int id, int campaign) {
  auto row = std::make_shared<CityAreaData>();
  row->id = id;
  row->campaign_id = campaign;
  return row;
}

// The tables and the two placed buildings are chosen together: they decide which kinds the list
// still offers, so a change to one alters the expected rows of several tests.
class CreateAndDismantleTest : public testing::Test, public BuildingWindowFixture {
 protected:
  void SetUp() override {
    auto quarry = Level(CObjectType_Quarry, 1);
    // num is how many of the kind may stand. With one of two quarries placed below, the quarry
    // stays on offer, while the single lumber yard allowed is used up.
    quarry->num = 2;
    Start(
        {Level(CObjectType_LumberYard, 1), quarry, Level(CObjectType_Farm, 1), Level(CObjectType_Cellar, 3)},
        {Description(CObjectType_LumberYard), Description(CObjectType_Quarry), Description(CObjectType_Farm),
         Description(CObjectType_Cellar)});
    // The last id has no row in the building table, so the list has to leave it out.
    const std::string list = std::to_string(BuildingId::Of(CObjectType_LumberYard, 1)) + "|" +
                             std::to_string(BuildingId::Of(CObjectType_Quarry, 1)) + "|" +
                             std::to_string(BuildingId::Of(CObjectType_Farm, 1)) + "|999999";
    // Position 10 lies in the open area, 11 in the locked one and 13 in the one that can be
    // unlocked next. Position 12 is in the open area but accepts no building.
    testsupport::SetTableRows(TableDefine::city_default,
                              std::vector{Position(10, 1, list), Position(11, 2, list), Position(12, 1, ""),
                                          Position(13, 3, list)});
    // The login won campaign 4: 5 is the next one to fight, 9 is out of reach.
    testsupport::SetTableRows(TableDefine::city_area, std::vector{Area(1, -1), Area(2, 9), Area(3, 5)});
    auto item = std::make_shared<ItemData>();
    item->id = BuildingDismantleItem::kRemovalItem;
    item->price_shop = kRemovalPrice;
    testsupport::SetTableRows(TableDefine::item, std::vector{item});
    auto client = std::make_shared<ItemClientData>();
    client->id = BuildingDismantleItem::kRemovalItem;
    client->use = 1;
    testsupport::SetTableRows(TableDefine::item_client, std::vector{client});
    Place(20, BuildingId::Of(CObjectType_LumberYard, 1));  // the one lumber yard allowed
    Place(21, BuildingId::Of(CObjectType_Quarry, 1));      // one of two quarries
  }
  // The row objects are named after their building ids, so the names give both content and order.
  // A closed window also yields an empty vector, which is why a test for an empty list has to
  // check separately that the window is shown.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    if (auto window = Window<CreateBuildingView>(M::UIMANAGE_MUTEX_BuildingUpgradeView))
      for (const auto& row : window->upgradeBuildingList) names.push_back(row->gameObject().name());
    return names;
  }
  engine::Ref<ViewSureOption> Dialog() const { return Window<ViewSureOption>(M::SureOption); }
  std::string DialogText() const {
    auto dialog = Dialog();
    return dialog && dialog->gameObject().activeSelf() ? TextAt(dialog->transform(), "Lab_Content")
                                                       : "<none>";
  }
  // Answers a question of the two-button kind. The frame afterwards lets the answer take effect,
  // which may be a further question. A failed ASSERT here leaves this helper but not the calling
  // test.
  void Confirm() {
    ASSERT_TRUE(Dialog());
    ASSERT_TRUE(TouchDriver::Click(Dialog()->transform(), "BG/Type0/Btn_Sure"));
    Frame();
  }
  // The dismantle window for a cellar at position 30.
  engine::Ref<BuildingDismantle> OpenDismantle(int owned) {
    // 0 adds nothing but takes nothing away either: a test that owned the item earlier has to
    // remove it before calling this with 0.
    if (owned > 0) {
      common::ItemSpec spec;
      spec.set_itemid(BuildingDismantleItem::kRemovalItem);
      spec.set_itemcount(owned);
      CItemManage::UpdateAddItem(spec);
    }
    BuildingDismantle::ShowBuildDismantle(Place(30, BuildingId::Of(CObjectType_Cellar, 3)));
    Frame();
    return Window<BuildingDismantle>(M::UIIMAAGE_MUTEX_BuildingDismantle);
  }
  // The removal question for the cellar at level 3 (its might: 30).
  static std::string Removal() { return StringUtils::Format(LanguageString::GetLang("JZcc_006"), 30); }
  // back() needs at least one packet 102, so tests call this after asserting that one was sent.
  request::BuildingReq LastRemoval() const { return Decode<request::BuildingReq>(Packets(102).back()); }
  // The quarry needs a lumber yard (owned), the farm a level-2 headquarters (none); the hospital
  // has no description row.
  static void SetPrerequisites() {
    auto quarry = Level(CObjectType_Quarry, 1);
    quarry->num = 2;
    quarry->pre_build = std::to_string(BuildingId::Of(CObjectType_LumberYard, 1));
    auto farm = Level(CObjectType_Farm, 1);
    farm->pre_build = std::to_string(BuildingId::Of(CObjectType_Citadel, 2));
    // The whole table is handed over again, with the lumber yard and the cellar included, so that
    // the buildings already placed keep their level rows.
    testsupport::SetTableRows(TableDefine::building,
                              std::vector{Level(CObjectType_LumberYard, 1), quarry, farm,
                                          Level(CObjectType_Hospital, 1), Level(CObjectType_Cellar, 3)});
  }
  // The list's row of a kind, or absent.
  engine::Ref<UpgradeBuildingItem> ListRow(int buildId) const {
    // A closed window and a kind that is not listed both give an empty reference.
    if (auto window = Window<CreateBuildingView>(M::UIMANAGE_MUTEX_BuildingUpgradeView))
      for (const auto& row : window->upgradeBuildingList)
        if (row->gameObject().name() == std::to_string(buildId))
          return row->gameObject().GetComponent<UpgradeBuildingItem>();
    return {};
  }
};

// Of the four ids in the position's list two remain: the lumber yard has reached its limit of one
// and 999999 is unknown. The quarry (one of two) and the farm (none yet) stay in the order of the
// list.
TEST_F(CreateAndDismantleTest, TheListHoldsTheKindsThePlayerMayStillAdd) {
  CreateBuildingView::ShowUpgradeView(Place(10, 0));
  Frame();
  ASSERT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
  EXPECT_EQ(Rows(), (std::vector<std::string>{std::to_string(BuildingId::Of(CObjectType_Quarry, 1)),
                                              std::to_string(BuildingId::Of(CObjectType_Farm, 1))}));
  EXPECT_EQ(
      TextAt(Window<CreateBuildingView>(M::UIMANAGE_MUTEX_BuildingUpgradeView)->transform(), "TitleBG/Label"),
      "pos_10");

  CreateBuildingView::CloseUpgradeView();
  Frame();
  EXPECT_TRUE(Rows().empty());
  // Having nothing to offer is no reason to refuse: the window opens without rows.
  CreateBuildingView::ShowUpgradeView(Place(12, 0));  // an empty building list
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
  EXPECT_TRUE(Rows().empty());
}

// Builds the rows without the list window, so that kinds the list would leave out can be tried
// too.
TEST_F(CreateAndDismantleTest, AKindRowShowsItsTextsTheCountOwnedAndALockWhilePrerequisitesLack) {
  SetPrerequisites();
  const std::string owned = LanguageString::GetLang("BB_ui_000");
  struct Case {
    const char* what;
    int type;
    std::string owned;
    bool locked;
  };
  // The lumber yard placed in SetUp meets the quarry's condition. No headquarters is placed, so
  // the farm's demand for level 2 fails and its row is locked.
  for (const Case& c : {Case{"one of two quarries, prerequisite met", CObjectType_Quarry, owned + "1", false},
                        Case{"no farm yet, headquarters too low", CObjectType_Farm, owned + "0", true}}) {
    SCOPED_TRACE(c.what);
    auto row = GlobalData::NEWUI<UpgradeBuildingItem>(nullptr);
    ASSERT_TRUE(row);
    row->Init(BuildingId::Of(c.type, 1), response::UserBuilding{});
    row->RefreshUI();
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_EQ(TextAt(row->transform(), "Lab_Title"), "name_" + std::to_string(c.type));
    EXPECT_EQ(TextAt(row->transform(), "Lab_Describe"), "new_" + std::to_string(c.type));
    EXPECT_EQ(TextAt(row->transform(), "Lab_Owned"), c.owned);
    EXPECT_EQ(ActiveAt(row->transform(), "Lab_DisableCreate"), c.locked);
    // The flag decides which way a click on the row goes, so it must agree with the lock label.
    EXPECT_EQ(row->enableCreate, !c.locked);
  }

  auto row = GlobalData::NEWUI<UpgradeBuildingItem>(nullptr);
  row->Init(999999, response::UserBuilding{});  // no level row: the row is hidden
  row->RefreshUI();
  EXPECT_FALSE(row->gameObject().activeSelf());
  // The same row is filled again on purpose: it has to come back from hidden, and its title must
  // be empty. Init puts the id held so far into the record before taking the new one, so the
  // record lags one call behind: -1 after the first Init, 999999 after this one.
  row->Init(BuildingId::Of(CObjectType_Hospital, 1), response::UserBuilding{});  // no description
  row->RefreshUI();
  EXPECT_TRUE(row->gameObject().activeSelf());
  EXPECT_EQ(TextAt(row->transform(), "Lab_Title"), "");
  EXPECT_EQ(row->m_userBuilding.itemid(), 999999);  // the record keeps the id the row held before
}

// Init writes an id into the row's record. Were that record shared with the position, opening the
// list would turn the position's 0 into -1 and it would no longer read as empty.
TEST_F(CreateAndDismantleTest, ARowKeepsACopyOfThePositionsRecord) {
  CreateBuildingView::ShowUpgradeView(Place(10, 0));
  Frame();
  auto row = ListRow(BuildingId::Of(CObjectType_Farm, 1));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->m_userBuilding.position(), 10);
  EXPECT_EQ(row->m_userBuilding.itemid(), -1);                                 // a new row held no id
  EXPECT_EQ(CBuildingManage::SearchBuilding(10)->m_userBuilding.itemid(), 0);  // still empty
}

// A row whose prerequisites are met and one whose are lacking switch windows in a different order.
// Both must end with the list gone, the same data handed over and a way back.
TEST_F(CreateAndDismantleTest, EveryRowLeadsToItsKindsBuildingWindowAndBack) {
  SetPrerequisites();
  struct Case {
    const char* what;
    int type;
  };
  for (const Case& c : {Case{"prerequisites met: the list closes first", CObjectType_Quarry},
                        Case{"prerequisites lacking: the window opens first", CObjectType_Farm}}) {
    SCOPED_TRACE(c.what);
    CreateBuildingView::ShowUpgradeView(Place(10, 0));
    Frame();
    auto row = ListRow(BuildingId::Of(c.type, 1));
    ASSERT_TRUE(row);
    ASSERT_TRUE(TouchDriver::Click(row->gameObject()));
    Frame();
    EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
    ASSERT_TRUE(Shown(M::UIMANAGE_MUTEX_UpdateBuilding));
    const BuildTempData& data = *UpdateBuilding::m_buidlTempData();
    EXPECT_EQ(data.m_posID, 10);
    EXPECT_EQ(data.m_buildID, BuildingId::Of(c.type, 1));
    EXPECT_EQ(data.m_cObjectType, c.type);
    // Tells the building window that it is to build on an empty position rather than upgrade what
    // stands there.
    EXPECT_TRUE(data.isEmptyBuild);
    ASSERT_TRUE(TouchDriver::Click(Window<UpdateBuilding>(M::UIMANAGE_MUTEX_UpdateBuilding)->transform(),
                                   "Btn_Close"));
    Frame();
    EXPECT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
    // The list is back on screen after the close button, so it is closed here to give the next
    // case a fresh start.
    CreateBuildingView::CloseUpgradeView();
    Frame();
  }
}

TEST_F(CreateAndDismantleTest, OnlyALockedAreaRefusesWithARedText) {
  // Position 11 belongs to area 2, which needs campaign 9, while 5 is the next to fight.
  CreateBuildingView::ShowUpgradeView(Place(11, 0));
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
  EXPECT_EQ(HudTexts(), (std::vector<std::string>{"[ff0000]需要解锁战役才能建造[-]"}));

  CreateBuildingView::ShowUpgradeView(Place(13, 0));  // an area that may be unlocked next
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
  // Still the one text from the refusal above: opening position 13 added none.
  EXPECT_EQ(HudTexts().size(), 1u);
}

TEST_F(CreateAndDismantleTest, ClosingTheBuildingWindowBringsTheListBackStartingABuildDoesNot) {
  CreateBuildingView::ShowUpgradeView(Place(10, 0));
  Frame();
  auto window = Window<CreateBuildingView>(M::UIMANAGE_MUTEX_BuildingUpgradeView);
  // The rows are quarry, then farm, so the last one is the farm.
  ASSERT_TRUE(TouchDriver::Click(window->upgradeBuildingList.back()->gameObject()));  // the farm
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
  ASSERT_TRUE(Shown(M::UIMANAGE_MUTEX_UpdateBuilding));
  const BuildTempData& data = *UpdateBuilding::m_buidlTempData();
  EXPECT_EQ(data.m_posID, 10);
  EXPECT_EQ(data.m_buildID, BuildingId::Of(CObjectType_Farm, 1));
  EXPECT_EQ(data.m_cObjectType, CObjectType_Farm);
  EXPECT_TRUE(data.isEmptyBuild);

  ASSERT_TRUE(
      TouchDriver::Click(Window<UpdateBuilding>(M::UIMANAGE_MUTEX_UpdateBuilding)->transform(), "Btn_Close"));
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));

  // Called directly instead of through a row; the position is the one kept from ShowUpgradeView.
  CreateBuildingView::CreateBuilding(BuildingId::Of(CObjectType_Quarry, 1));
  Frame();
  // ClosePanel skips the way back that the close button takes. Otherwise the list would reappear
  // over a position where a build has just begun.
  UpdateBuilding::ClosePanel();  // the build was sent
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
}

// Both windows keep their position in static state that outlives the city scene. Later calls must
// notice that the object is gone instead of using it.
TEST_F(CreateAndDismantleTest, AKeptPositionWhoseSceneWentOpensNothing) {
  CSLGObject* position = Place(10, 0);
  CreateBuildingView::ShowUpgradeView(position);
  Frame();
  // Each window is opened once and closed again so that it has stored the position before the
  // scene goes.
  CreateBuildingView::CloseUpgradeView();
  BuildingDismantle::ShowBuildDismantle(position);
  Frame();
  BuildingDismantle::CloseBuildDismantle();
  for (auto& node : nodes) engine::Object::Destroy(node);  // the city scene is left
  Frame();
  // Capturing starts after the scene is gone, so the entries checked below come from the three
  // calls that follow.
  engine::LogCapture log;
  CreateBuildingView::CloseUpgradeCallBack();
  CreateBuildingView::CreateBuilding(BuildingId::Of(CObjectType_Farm, 1));
  BuildingDismantle::ShowBuildDismantle(BuildingDismantle::m_cSLGOjbect().Get());
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_UpdateBuilding));
  EXPECT_FALSE(log.Entries().empty());  // the missing position is logged
}

// Owning one removal item shows the use button and hides the buy button; owning none does the
// reverse and shows the price.
TEST_F(CreateAndDismantleTest, TheItemRowOffersUseWhenOwnedElseBuy) {
  auto window = OpenDismantle(1);
  ASSERT_TRUE(window);
  EXPECT_TRUE(ActiveAt(window->transform(), "Item1/UseBtn"));
  EXPECT_FALSE(ActiveAt(window->transform(), "Item1/BuyBtn"));
  EXPECT_EQ(TextAt(window->transform(), "Item2/FreeRemoveBtn/Time_Label"), "01:00");

  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Item1/UseBtn"));
  Frame();
  EXPECT_EQ(DialogText(), Removal());
  // Sent runs the confirmation and reports whether packet 102 went out because of it.
  ASSERT_TRUE(Sent(102, [&] { Confirm(); }));
  EXPECT_EQ(LastRemoval().position(), 30);
  EXPECT_EQ(LastRemoval().item1().itemid(), BuildingDismantleItem::kRemovalItem);
  EXPECT_EQ(LastRemoval().item1().itemcount(), 1);
  // Using an owned item is told apart from buying one by this flag alone: both requests name the
  // item, but a purchase sets it to true.
  EXPECT_FALSE(LastRemoval().isimmediately());
  EXPECT_FALSE(Shown(M::UIIMAAGE_MUTEX_BuildingDismantle));

  // The confirmed request did not take the item from the local stock, so it is removed by hand
  // before the window is opened for a player without one.
  CItemManage::RemoveItemCell(BuildingDismantleItem::kRemovalItem);
  window = OpenDismantle(0);
  EXPECT_FALSE(ActiveAt(window->transform(), "Item1/UseBtn"));
  EXPECT_TRUE(ActiveAt(window->transform(), "Item1/BuyBtn"));
  EXPECT_EQ(TextAt(window->transform(), "Item1/BuyBtn/CostLabel"), std::to_string(kRemovalPrice));
}

TEST_F(CreateAndDismantleTest, BuyingTheItemNeedsItsPriceInDiamonds) {
  auto window = OpenDismantle(0);
  // One diamond short, 29 against 30, has to lead to the shortage dialog and not to the price
  // question.
  GlobalData::RoleData()->Diamond = kRemovalPrice - 1;
  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Item1/BuyBtn"));
  Frame();
  EXPECT_EQ(DialogText(), LanguageString::GetLang("button_desc_001"));
  // This dialog has its button under Type1, so Confirm, which clicks under Type0, cannot answer
  // it.
  ASSERT_TRUE(TouchDriver::Click(Dialog()->transform(), "BG/Type1/Btn_Sure"));  // its go button
  Frame();
  EXPECT_FALSE(Shown(M::SureOption));
  EXPECT_FALSE(Shown(M::UIMANAGE_PayView));  // the shop row's go-to-shop action does nothing
  EXPECT_TRUE(Packets(102).empty());

  GlobalData::RoleData()->Diamond = kRemovalPrice;  // exactly enough
  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Item1/BuyBtn"));
  Frame();
  EXPECT_EQ(DialogText(), StringUtils::Format(LanguageString::GetLang("TS_tip_001"), kRemovalPrice));
  // Two questions follow each other: this answer accepts the price and brings up the removal
  // question, and the next one sends the request.
  Confirm();
  EXPECT_EQ(DialogText(), Removal());
  ASSERT_TRUE(Sent(102, [&] { Confirm(); }));
  EXPECT_EQ(LastRemoval().item1().itemid(), BuildingDismantleItem::kRemovalItem);
  EXPECT_TRUE(LastRemoval().isimmediately());
}

// The free removal takes time and therefore needs a free building queue, unlike a removal paid for
// with the item.
TEST_F(CreateAndDismantleTest, TheFreeRemovalRunsAsAQueueAndAFullQueueSendsNothing) {
  // Opened so that the test can see it close together with the dismantle window.
  ViewCastleResBuild::ShowViewCastleRes(Place(22, BuildingId::Of(CObjectType_LumberYard, 1)));
  Frame();
  Queue(1, BuildingId::Of(CObjectType_Farm, 2), Later(600));  // the one building queue is busy
  auto window = OpenDismantle(0);
  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Item2/FreeRemoveBtn"));
  Frame();
  EXPECT_EQ(DialogText(), Removal());
  Confirm();
  // Gives a packet time to arrive before its absence is checked. Both windows close even though
  // nothing was sent.
  Settle();
  EXPECT_TRUE(Packets(102).empty());
  EXPECT_FALSE(Shown(M::UIIMAAGE_MUTEX_BuildingDismantle));
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_ViewCastleResBuild));

  QueueListManage::Clear();
  window = OpenDismantle(0);
  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Item2/FreeRemoveBtn"));
  Frame();
  ASSERT_TRUE(Sent(102, [&] { Confirm(); }));
  EXPECT_EQ(LastRemoval().position(), 30);
  // No item is set for the free removal, and an unset number in the decoded message reads as 0.
  EXPECT_EQ(LastRemoval().item1().itemid(), 0);
  EXPECT_FALSE(LastRemoval().isimmediately());
}

}  // namespace
