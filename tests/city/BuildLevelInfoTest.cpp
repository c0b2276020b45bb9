/*
 * Checks the building level windows by opening them for a kind and level and comparing the labels,
 * stripes and marks they show with expected text. The fixture fills the building and description
 * tables before each test, and tests that need special rows set a table again before opening a
 * window. Open then raises the window, runs a frame and hands back the window, whose lists of rows
 * and labels the tests read directly. A window that is opened again in the same test is closed
 * first and given a frame, so that the second opening starts from empty lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingWindowFixture.h"
#include "city/BuildLevelInfoBase.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"

namespace {

using namespace buildwindows;
using M = UIMANAGE_MUTEX;

// Eight levels of a kind; each column holds "x|<n>" so that every kind's rule has a value.
std::vector<std::shared_ptr<BuildingData>> Levels(int type, int count = 8) {
  // The row of level n ends up at index count - n, which is how tests reach a given level: with
  // eight levels, level 3 is at 8 - 3 = 5.
  std::vector<std::shared_ptr<BuildingData>> rows;
  for (int level = count; level >= 1; --level) {  // out of order: the window sorts them
    auto row = Level(type, level, "x|250");
    row->para2 = "x|250";
    row->para3 = "x|250";
    // Unlike the other columns this text has no bar. The column test expects an empty fourth label
    // for the kinds it lists.
    row->para4 = "nopart";
    rows.push_back(row);
  }
  return rows;
}

std::shared_ptr<BuildingDesData> Kind(int type, std::string desMore = "more") {
  auto row = Description(type);
  row->des_more = std::move(desMore);
  // The bar separates two function texts, and the window is expected to show each in a label of
  // its own.
  row->des_more_data = "func_a|func_b";
  return row;
}

class BuildLevelInfoTest : public testing::Test, public BuildingWindowFixture {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<BuildingData>> levels;
    std::vector<std::shared_ptr<BuildingDesData>> kinds;
    // Each kind adds eight levels and one description to the shared tables, so the building table
    // holds 14 * 8 = 112 rows.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16}) {
      auto rows = Levels(type);
      levels.insert(levels.end(), rows.begin(), rows.end());
      kinds.push_back(Kind(type));
    }
    Start(levels, kinds);
  }
  // Opens the level window of a building of the type and level (0: an empty position).
  engine::Ref<BuildLevelInfoBase> Open(int type, int level, M id,
                                       BuildLevelInfoBase::OnCloseAction onClose = {}) {
    BuildTempData data;
    // An empty position still gets a valid id, that of level 1, so only isEmptyBuild tells it from
    // a real level 1 building.
    data.m_buildID = BuildingId::Of(type, level == 0 ? 1 : level);
    data.m_cObjectType = static_cast<CObjectType>(type);
    data.isEmptyBuild = level == 0;
    BuildLevelInfoBase::OpenBuildInfoPanel(data, std::move(onClose));
    Frame();
    // The result is null when no window of this id is open, so callers assert it before reading
    // from it.
    return Window<BuildLevelInfoBase>(id);
  }
  // Label l of every level row, and which rows are marked.
  static std::vector<std::string> Column(const BuildLevelInfoBase& window, size_t l) {
    std::vector<std::string> texts;
    // A row that is inactive or has too few labels yields the placeholder, so the result keeps one
    // entry per row and an index stays tied to its row. An empty string therefore means a visible
    // row whose label is blank.
    for (const auto& row : window.levelInfoItemList)
      texts.push_back(row.itemTr->gameObject().activeSelf() && l < row.m_desLabList.size()
                          ? row.m_desLabList[l]->text()
                          : "<hidden>");
    return texts;
  }
};

TEST_F(BuildLevelInfoTest, RowsAreStripedAndTheCurrentLevelIsMarked) {
  auto window = Open(CObjectType_Cellar, 5, M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);
  ASSERT_TRUE(window);
  ASSERT_EQ(window->levelInfoItemList.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const auto& row = window->levelInfoItemList[i];
    // The mark comes on top of the stripe and does not replace it: row 4, level 5, has both blue
    // and purple active.
    EXPECT_EQ(row.m_bg_blue->activeSelf(), i % 2 == 0) << i;
    EXPECT_EQ(row.m_bg_blue1->activeSelf(), i % 2 == 1) << i;
    EXPECT_EQ(row.m_bg_purple->activeSelf(), i == 4) << i;
  }
  // The table was filled from level 8 down to 1, so this order shows the sorting.
  EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(TextAt(window->transform(), "Lab_Type"), "name_2");
  EXPECT_EQ(window->m_descript_Label->text(), "more");
  EXPECT_EQ(window->funcDesList.size(), 4u);
  EXPECT_EQ(window->funcDesList[1]->text(), "func_b");

  BuildingLevelCellarInfo::CloseBuildingLevelResourceInfo();
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingLevelCellarInfo));
  // The reference taken before closing is still used here. The list must be emptied on closing, as
  // the next opening is expected to hold eight rows, not sixteen.
  EXPECT_TRUE(window->levelInfoItemList.empty());
  window = Open(CObjectType_Cellar, 0, M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);  // an empty position
  ASSERT_EQ(window->levelInfoItemList.size(), 8u);
  // Row 0 would be marked if the window went by the id alone, which says level 1.
  for (const auto& row : window->levelInfoItemList) EXPECT_FALSE(row.m_bg_purple->activeSelf());
}

TEST_F(BuildLevelInfoTest, EachKindWritesItsColumnsByItsOwnRule) {
  struct Case {
    const char* what;
    int type;
    M id;
    std::vector<std::string> labels;  // labels 1 to 4 of the first row
  };
  // The same 250 is written in different ways: as it stands, as hundredths of a percent (250 / 100
  // = 2.5%), or, for forging, as a percentage without its fraction (2%).
  const Case cases[] = {
      {"camp", CObjectType_Barracks, M::UIMANAGE_MUTEX_BuildingLevelCampInfo, {"250", "250", "250", ""}},
      {"headquarters",
       CObjectType_Citadel,
       M::UIMANAGE_BuildingLevelHeadquarterInfo,
       {"250", "250", "250", ""}},
      {"city wall", CObjectType_CityWall, M::UIMANAGE_BuildingLevelCityWall, {"250", "250", "2.5%", ""}},
      {"manor", CObjectType_Manor, M::UIMANAGE_MUTEX_BuildingLevelManorInfo, {"250", "250", "2.5%", ""}},
      {"college", CObjectType_College, M::UIMANAGE_BuildingLevelCollege, {"2.5%", "", "", ""}},
      {"forging", CObjectType_ForgingPlant, M::UIMANAGE_BuildingLevelForging, {"2%", "2%", "2%", ""}},
      {"market", CObjectType_Market, M::UIMANAGE_BuildingLevelMarket, {"250", "2.5%", "", ""}},
      {"resource",
       CObjectType_LumberYard,
       M::UIMANAGE_MUTEX_BuildingLevelResourceInfo,
       {"250", "250", "250", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto window = Open(c.type, 2, c.id);
    ASSERT_TRUE(window);
    std::vector<std::string> labels;
    // Label 0 is skipped because it holds the level number. Reading level 1's row is enough, since
    // the levels carry the same values.
    for (size_t l = 1; l <= 4; ++l) labels.push_back(Column(*window, l)[0]);
    EXPECT_EQ(labels, c.labels);
  }
}

TEST_F(BuildLevelInfoTest, ExtraAwardsGetTheirDescriptionAndOneRowPerLevel) {
  auto levels = Levels(CObjectType_Cellar);
  levels[8 - 3]->para_extra = "x|1500";     // level 3
  levels[8 - 7]->para_extra = "extra_key";  // level 7
  levels[8 - 1]->para_extra = "x|900";      // level 1 never counts
  auto kind = Kind(CObjectType_Cellar);
  kind->des_extra_reward = "extra_desc";
  testsupport::SetTableRows(TableDefine::building, levels);
  testsupport::SetTableRows(TableDefine::building_des, std::vector{kind});
  auto window = Open(CObjectType_Cellar, 2, M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);
  ASSERT_TRUE(window);
  ASSERT_EQ(window->hideDestroyList.size(), 2u);
  ASSERT_EQ(window->extraDesList.size(), 1u);
  EXPECT_EQ(window->extraDesList[0]->text(), "extra_desc");
  ASSERT_EQ(window->extraInfoItemList.size(), 2u);
  std::vector<std::string> rows;
  for (const auto& row : window->extraInfoItemList)
    rows.push_back(row.m_desLabList[0]->text() + " " + row.m_desLabList[1]->text());
  // 1500 / 100 gives 15%, while a text without a bar is shown whole. Level 1's 900 leaves no row.
  EXPECT_EQ(rows, (std::vector<std::string>{"3 15%", "7 extra_key"}));
  // Striped from the award list's place: entry 1 blue1, entry 2 blue, marked where place + 1 is
  // the level.
  EXPECT_TRUE(window->extraInfoItemList[0].m_bg_blue1->activeSelf());
  EXPECT_TRUE(window->extraInfoItemList[1].m_bg_blue->activeSelf());
  EXPECT_TRUE(window->extraInfoItemList[0].m_bg_purple->activeSelf());
  EXPECT_FALSE(window->extraInfoItemList[1].m_bg_purple->activeSelf());

  // Without an extra reward text there is no extra block at all.
  BuildingLevelCellarInfo::CloseBuildingLevelResourceInfo();
  Frame();
  // The table holds a pointer to this same row, so the change reaches the next opening without
  // setting the table again. The levels keep their awards, so the missing text alone removes the
  // block.
  kind->des_extra_reward.clear();
  window = Open(CObjectType_Cellar, 2, M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);
  EXPECT_TRUE(window->hideDestroyList.empty());
  EXPECT_TRUE(window->extraInfoItemList.empty());

  // The description's labels are those of its children from the second child on, whether or
  // not the first child has a label.
  BuildingLevelCellarInfo::CloseBuildingLevelResourceInfo();
  Frame();
  kind->des_extra_reward = "extra_desc";
  auto spacer = engine::GameObject::Create("Spacer");
  spacer->transform().SetParent(window->m_ExtraAwardDesParent.Get(), false);
  // Being first pushes the former first child to second place, where its label now counts, and the
  // list grows from one to two.
  spacer->transform().SetAsFirstSibling();
  window = Open(CObjectType_Cellar, 2, M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);
  ASSERT_EQ(window->extraDesList.size(), 2u);
  EXPECT_EQ(window->extraDesList[0]->text(), "extra_desc");
}

TEST_F(BuildLevelInfoTest, AKindWithoutMoreTextShowsOnlyItsName) {
  testsupport::SetTableRows(TableDefine::building_des, std::vector{Kind(CObjectType_Cellar, "")});
  auto window = Open(CObjectType_Cellar, 2, M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);
  ASSERT_TRUE(window);
  EXPECT_EQ(TextAt(window->transform(), "Lab_Type"), "name_2");
  EXPECT_EQ(window->m_descript_Label->text(), "");
  // Blank and not the placeholder: the row is there, but even its level number is not written.
  EXPECT_EQ(Column(*window, 0)[0], "");
}

TEST_F(BuildLevelInfoTest, TheWatchtowerNamesItsEffectAndLeavesOutLevelsWithoutOne) {
  // With three levels, index 0 is level 3 and index 2 is level 1.
  auto levels = Levels(CObjectType_ObservationTower, 3);
  levels[0]->para1 = "600001|5";  // level 3
  levels[1]->para1 = "";          // level 2
  levels[2]->para1 = "600002|5";  // level 1: no effect row
  testsupport::SetTableRows(TableDefine::building, levels);
  auto effect = std::make_shared<EffectBuffClientData>();
  effect->id = 600001;
  effect->name = "eff_watch";
  testsupport::SetTableRows(TableDefine::effect_buff_client, std::vector{effect});
  auto window = Open(CObjectType_ObservationTower, 1, M::BuildingLevelWatchTower);
  ASSERT_TRUE(window);
  // The number before the bar is looked up as an effect id. An empty text hides the row, while an
  // id without an effect, 600002, keeps it with a blank name. The hidden row stays in the list, so
  // index + 1 is still the level.
  EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"1", "<hidden>", "3"}));
  EXPECT_EQ(Column(*window, 1), (std::vector<std::string>{"", "<hidden>", "eff_watch"}));
  EXPECT_TRUE(window->m_grid->hideInactive);
}

TEST_F(BuildLevelInfoTest, OnlySomeKindsReopenTheCallingWindow) {
  struct Case {
    int type;
    M id;
    bool reopens;
  };
  const Case cases[] = {
      {CObjectType_Barracks, M::UIMANAGE_MUTEX_BuildingLevelCampInfo, false},
      {CObjectType_Hospital, M::UIMANAGE_MUTEX_BuildingLevelCampInfo, false},
      {CObjectType_Embassy, M::UIMANAGE_MUTEX_BuildingLevelCampInfo, false},
      {CObjectType_WarHall, M::UIMANAGE_MUTEX_BuildingLevelCampInfo, false},
      {CObjectType_ForgingPlant, M::UIMANAGE_BuildingLevelForging, false},
      {CObjectType_Citadel, M::UIMANAGE_BuildingLevelHeadquarterInfo, true},
      {CObjectType_CityWall, M::UIMANAGE_BuildingLevelCityWall, true},
      {CObjectType_ObservationTower, M::BuildingLevelWatchTower, true},
      {CObjectType_Market, M::UIMANAGE_BuildingLevelMarket, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Counted afresh for each case. The close action refers to this variable, so it has to run
    // within the same pass.
    int reopened = 0;
    auto window = Open(c.type, 2, c.id, [&] { ++reopened; });
    ASSERT_TRUE(window);
    // Asserted because a click that missed would also leave the count at 0, just what the kinds
    // that do not reopen expect.
    ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "Btn_Close"));
    Frame();
    // Several kinds share the camp window's id, so it must be gone before the next case opens it,
    // or that case could find the old one.
    EXPECT_FALSE(Shown(c.id));
    EXPECT_EQ(reopened, c.reopens ? 1 : 0);
  }
  // A prison has no level window; no parameters open nothing either.
  int reopened = 0;
  EXPECT_FALSE(Open(CObjectType_Prison, 2, M::UIMANAGE_BuildingLevelCollege, [&] { ++reopened; }));
  // Capturing has to start before the call, whose only expected trace is a log entry.
  engine::LogCapture log;
  BuildLevelInfoBase::OpenBuildInfoPanel(std::nullopt, {});
  EXPECT_FALSE(log.Entries().empty());
}

}  // namespace
