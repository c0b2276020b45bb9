// The college and the research tree: the categories and their locks, the tree's rows, tiles,
// marks and lines, places outside the grid, the scroll position, and a research push moving a
// tile and its category while they are shown.
#include <cmath>
#include <string>
#include <vector>

#include "ResearchFixture.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CSLGObject.h"
#include "city/ScienceItemBase.h"
#include "city/ScienceOpenCollege.h"
#include "city/ViewCollege.h"
#include "city/ViewScienceBase.h"
#include "city/ViewScienceInfo.h"
#include "city/ViewScienceItem.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/UINodeManager.h"

namespace {

using namespace researchtest;

// Opens the college and tree windows on the fixture's tables and reads back what they show. The
// helpers follow the path of the data: a Show call builds a window, a frame lets it settle, the
// registry hands it out by its id, and the tile, row and line helpers then find parts by the names
// and keys the window gave them. The windows stay open while PushScience changes the store, so
// tests can see which marks follow a push and which are fixed when the tree is built.
class ResearchTreeTest : public ResearchFixture {
 protected:
  static std::shared_ptr<ScienceTypeClientData> Category(int id) {
    return TableTool<ScienceTypeClientData>::GetTableDataRow(TableType::ScienceTypeClient, id);
  }
  engine::Ref<ViewScienceCategoryPanel> OpenCategory(int id) {
    ViewScienceBase::ShowScienceCategoryPanel(Category(id));
    Frame();
    return registry->GetUINode<ViewScienceCategoryPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceCategoryPanel);
  }
  // The tile at (row, column) of the open tree, or absent.
  static engine::Ref<ScienceItemBase> Tile(const ViewScienceCategoryPanel& window, int row, int column) {
    // Row containers are named by row number and tiles by column number, so (3, 5) is the child
    // "5" of the container "3".
    for (const auto& container : window.m_itemList)
      if (container && container->gameObject().name() == std::to_string(row))
        if (auto tile = container->Find(std::to_string(column)))
          return tile->gameObject().GetComponent<ScienceItemBase>();
    return {};
  }
  static std::vector<std::string> RowNames(const ViewScienceCategoryPanel& window) {
    std::vector<std::string> names;
    for (const auto& container : window.m_itemList) names.push_back(container->gameObject().name());
    return names;
  }
  // A segment's width, its turn about the screen axis (0 to 360) and whether it is lit.
  struct Segment {
    int width;
    int angle;
    bool lit;
    bool operator==(const Segment&) const = default;
  };
  static std::vector<Segment> Line(const ScienceItemBase& tile, int index) {
    std::vector<Segment> out;
    // index is the place of the target in pos_next: for A, "3|4,2|2,3|5", index 2 is the line to
    // (3, 5). A tile without that line gives an empty vector.
    const auto found = tile.lineListDic.find(index);
    if (found == tile.lineListDic.end()) return out;
    for (const auto& segment : found->second) {
      // A turn of -90 becomes 270. The second modulo below catches a value such as 359.9, which
      // rounds to 360 and must read as 0.
      const float z = std::fmod(segment->eulerAngles().z + 360.0f, 360.0f);
      out.push_back({segment->gameObject().GetComponent<widgets::UISprite>()->width(),
                     static_cast<int>(std::lround(z)) % 360,
                     segment->gameObject().GetComponent<widgets::UISlider>()->value() == 1.0f});
    }
    return out;
  }
  engine::Ref<ViewCollege> OpenCollege() {
    // The college's object in the city, tapped.
    auto node = engine::GameObject::Create("college")->AddComponent<CSLGObject>();
    // The window takes the building from the tapped object, here the college at level 3 that
    // decides the category locks.
    node->SetBuilding(CBuildingManage::GetUserCBuildingByType(CObjectType::CObjectType_College));
    ViewCollege::ShowViewCollege(node.Get());
    Frame();
    return registry->GetUINode<ViewCollege>(UIMANAGE_MUTEX::UIMANAGE_ViewCollege);
  }
  static engine::Ref<ViewScienceItem> CategoryTile(const ViewCollege& college, int category) {
    for (const auto& item : college.itemList)
      if (auto tile = item->gameObject().GetComponent<ViewScienceItem>())
        if (tile->m_scienceType && tile->m_scienceType->id == category) return tile;
    return {};
  }
};

TEST_F(ResearchTreeTest, TheTreeLaysItsRowsOutInTableOrderAndLeavesOutPlacesOutsideTheGrid) {
  engine::LogCapture log;
  auto window = OpenCategory(1);
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->m_titleLabel), "category_1");
  // Technologies, not rows: A, B, C and D have nine rows together and count once each, while 1500
  // and 1600 are left out.
  EXPECT_EQ(window->m_scienceTempDataList.size(), 4u);
  EXPECT_EQ(RowNames(*window), (std::vector<std::string>{"2", "3"}));
  // Columns lie 90 apart with column 4 in the middle: column 2 is at (2 - 4) x 90 = -180 and
  // column 5 at 90.
  const struct {
    int row, column;
    float x;
  } places[] = {{2, 4, 0}, {2, 2, -180}, {3, 4, 0}, {3, 5, 90}};
  for (const auto& p : places) {
    auto tile = Tile(*window, p.row, p.column);
    ASSERT_TRUE(tile) << p.row << "," << p.column;
    EXPECT_FLOAT_EQ(tile->transform().localPosition().x, p.x);
  }
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "research row 1501 has place \"2|9\" outside the tree's grid"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "research row 1601 has place \"\" outside the tree's grid"));
  // The pair is row, then column; both count from 1 and column 7 is the last.
  EXPECT_TRUE(ViewScienceBase::InGrid({1, 7}));
  EXPECT_FALSE(ViewScienceBase::InGrid({1, 8}));
  EXPECT_FALSE(ViewScienceBase::InGrid({0, 1}));
  EXPECT_FALSE(ViewScienceBase::InGrid({3, 0}));
}

TEST_F(ResearchTreeTest, TheLinesRunDownAcrossOrInThreeLegsAndAreLitOnceTheTechnologyHasALevel) {
  auto window = OpenCategory(1);
  auto a = Tile(*window, 2, 4);
  ASSERT_TRUE(a);
  // Angle 270 points down and 180 to the left. One row down is 232 long, two columns across 2 x 90
  // = 180, and a line that changes both goes down 232 / 2 = 116, across 90 and down 116 again.
  EXPECT_EQ(Line(*a, 0), (std::vector<Segment>{{232, 270, true}}));  // (2, 4) to (3, 4)
  EXPECT_EQ(Line(*a, 1), (std::vector<Segment>{{180, 180, true}}));  // to (2, 2)
  EXPECT_EQ(Line(*a, 2), (std::vector<Segment>{{116, 270, true}, {90, 0, true}, {116, 270, true}}));
  // Each leg starts at the end of the one before.
  const auto& legs = a->lineListDic.at(2);
  // The second leg is a child of the first, which is turned by 270, so its place 116 along the
  // parent's x axis is the lower end of that leg. The angles compared above are in world space,
  // which is why it reads 0 there.
  EXPECT_EQ(legs[1]->parent(), legs[0].Get());
  EXPECT_FLOAT_EQ(legs[1]->localPosition().x, 116.0f);
  EXPECT_EQ(legs[0]->parent(), a->anchorCenter.Get());

  auto b = Tile(*window, 3, 4);
  EXPECT_EQ(Line(*b, 0), (std::vector<Segment>{{90, 0, false}}));  // not researched: unlit
  ASSERT_TRUE(PushScience(Science(kB, 1)));
  EXPECT_EQ(Line(*b, 0), (std::vector<Segment>{{90, 0, false}}));  // drawn once per tree
  // Closing and opening again builds a new tree, and its lines are then drawn with B at level 1.
  window->Close();
  window = OpenCategory(1);
  EXPECT_EQ(Line(*Tile(*window, 3, 4), 0), (std::vector<Segment>{{90, 0, true}}));
}

TEST_F(ResearchTreeTest, TheTilesShowTheLevelAndTheLockBlockedAndMaxMarks) {
  auto window = OpenCategory(1);
  auto a = Tile(*window, 2, 4), c = Tile(*window, 2, 2), b = Tile(*window, 3, 4), d = Tile(*window, 3, 5);
  ASSERT_TRUE(a && b && c && d);
  EXPECT_EQ(Text(a->m_levelLabel), "1/3");
  EXPECT_EQ(Text(a->m_nameLabel), "tech_1100");
  // A's next row, 1102, needs row 1101 and a college at level 1; both are met, so A shows neither
  // mark.
  EXPECT_FALSE(Shown(a->m_enableUp));
  EXPECT_FALSE(Shown(a->m_lock));
  // C at its highest level: full bar, the max mark, neither blocked nor locked.
  EXPECT_EQ(Text(c->m_levelLabel), "2/2");
  EXPECT_FLOAT_EQ(c->m_levelSlider->value(), 1.0f);
  EXPECT_TRUE(Shown(c->m_maxBG));
  EXPECT_FALSE(Shown(c->m_enableUp));
  EXPECT_FALSE(Shown(c->m_lock));
  // B's first level needs A at 1: met. D's needs a barracks at level 6: locked.
  EXPECT_FALSE(Shown(b->m_lock));
  // Building id 100405 is type 4 (1004 % 1000) at level 6 (5 + 1), which the player does not have.
  EXPECT_TRUE(Shown(d->m_lock));
  EXPECT_FALSE(Shown(d->m_enableUp));
}

TEST_F(ResearchTreeTest, AResearchPushMovesOneTilesLevelAndMarksWhileTheTreeIsShown) {
  auto window = OpenCategory(1);
  // The tiles are fetched once and kept: the pushes below must change these same objects, without
  // a rebuilt tree.
  auto d = Tile(*window, 3, 5), a = Tile(*window, 2, 4);
  ASSERT_TRUE(PushScience(Science(kD, 1)));
  EXPECT_EQ(Text(d->m_levelLabel), "1/2");
  EXPECT_FLOAT_EQ(d->m_levelSlider->value(), 0.5f);
  // Researched now, its next level still needs the barracks: blocked instead of locked.
  EXPECT_TRUE(Shown(d->m_enableUp));
  EXPECT_FALSE(Shown(d->m_lock));
  EXPECT_EQ(Text(a->m_levelLabel), "1/3");  // the other tiles keep theirs

  ASSERT_TRUE(PushScience(Science(kA, 1, 1)));
  EXPECT_TRUE(Shown(a->m_researching));
  EXPECT_FALSE(Shown(d->m_researching));
  ASSERT_TRUE(PushScience(Science(kA, 2, 0)));
  EXPECT_FALSE(Shown(a->m_researching));
  EXPECT_EQ(Text(a->m_levelLabel), "2/3");
}

TEST_F(ResearchTreeTest, ATechnologyResearchedForTheFirstTimeShowsItIsBeingResearched) {
  auto window = OpenCategory(1);
  auto b = Tile(*window, 3, 4);
  // The login held no record for B, so the tile starts without a cell; the push creates one, and
  // the tile has to pick it up to show the mark.
  EXPECT_EQ(b->cScienceCell, nullptr);
  ASSERT_TRUE(PushScience(Science(kB, 0, 1)));
  EXPECT_TRUE(Shown(b->m_researching));
  EXPECT_EQ(Text(b->m_levelLabel), "0/2");
}

TEST_F(ResearchTreeTest, LeavingACategoryKeepsItsScrollPositionAndAnotherCategoryStartsAtTheTop) {
  auto window = OpenCategory(1);
  // The position is kept per category: category 1 returns to 0.6, category 2 opens at 0.
  ViewScienceBase::m_ScrollBar()->SetValue(0.6f);
  window->Close();
  Frame();
  // The close button led back to the college.
  auto college = registry->GetUINode<ViewCollege>(UIMANAGE_MUTEX::UIMANAGE_ViewCollege);
  ASSERT_TRUE(college);
  EXPECT_TRUE(college->gameObject().activeSelf());
  OpenCategory(1);
  EXPECT_FLOAT_EQ(ViewScienceBase::m_ScrollBar()->value(), 0.6f);
  window->Close();
  OpenCategory(2);
  EXPECT_FLOAT_EQ(ViewScienceBase::m_ScrollBar()->value(), 0.0f);
}

TEST_F(ResearchTreeTest, TheCollegeListsTheCategoriesByOrderWithTheirLocksAndResearchMarks) {
  ViewCollege::ShowViewCollege(nullptr);  // no building: nothing opens
  EXPECT_FALSE(registry->GetUINode<ViewCollege>(UIMANAGE_MUTEX::UIMANAGE_ViewCollege));
  auto college = OpenCollege();
  ASSERT_TRUE(college);
  EXPECT_EQ(college->m_selfCBuilding->m_buildID, kCollegeAt3);
  // Technologies of type 4 have no category row, so three tiles cover the table.
  ASSERT_EQ(college->itemList.size(), 3u);
  auto economy = CategoryTile(*college, 1), military = CategoryTile(*college, 2),
       third = CategoryTile(*college, 3);
  ASSERT_TRUE(economy && military && third);
  EXPECT_EQ(Text(economy->m_nameLabel), "category_1");
  EXPECT_FALSE(economy->isLock);
  EXPECT_FALSE(military->isLock);  // opens at college level 3, the player's
  EXPECT_TRUE(third->isLock);      // opens at level 4
  EXPECT_TRUE(Shown(third->m_lock));
  EXPECT_EQ(third->buildNeedLevel, 4);
  EXPECT_EQ(Text(third->m_upNeed), "Opens at college level 4");
  EXPECT_FALSE(Shown(economy->m_researching));

  // C is in category 1 and at its top level; state 1 alone is enough to light the category's mark.
  ASSERT_TRUE(PushScience(Science(kC, 2, 1)));
  EXPECT_TRUE(Shown(economy->m_researching));
  EXPECT_FALSE(Shown(military->m_researching));

  // A tap on a category opens its tree in place of the college.
  ASSERT_TRUE(widgets::TouchDriver::Click(economy->gameObject()));
  Frame();
  auto tree =
      registry->GetUINode<ViewScienceCategoryPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceCategoryPanel);
  ASSERT_TRUE(tree);
  EXPECT_TRUE(tree->gameObject().activeSelf());
  EXPECT_FALSE(college->gameObject().activeSelf());
  EXPECT_TRUE(Shown(Tile(*tree, 2, 2)->m_researching));
}

TEST_F(ResearchTreeTest, TheTablesLowestRowLocksItsCategoryOnlyByABuildingItNames) {
  auto college = OpenCollege();
  ASSERT_TRUE(college);
  auto economy = CategoryTile(*college, 1);  // holds the table's lowest row, A's first level
  ASSERT_TRUE(economy);
  // This is the table's own row, shared by pointer: writing to it changes what InitData reads.
  // SetUp loads the tables afresh for the next test.
  const auto lowest = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, kA + 1);
  ASSERT_TRUE(lowest);
  struct Case {
    const char* condition;
    bool locked;
    int needLevel;
  };
  // A college row with no prerequisites of its own; none at all; a building without a row.
  for (const Case& c : {Case{"101100", false, 0}, Case{"", false, 0}, Case{"100410", true, 100410}}) {
    lowest->condition_building = c.condition;
    economy->InitData();
    EXPECT_EQ(economy->isLock, c.locked) << '"' << c.condition << '"';
    if (c.locked) {
      // No building row has the id 100410, so there is no level to read and the id itself becomes
      // the needed level.
      EXPECT_EQ(economy->buildNeedLevel, c.needLevel) << c.condition;
    }
  }
}

TEST_F(ResearchTreeTest, ATapOnATileOpensItsDetailAndClosingTheDetailShowsTheTreeAgain) {
  auto window = OpenCategory(1);
  ASSERT_TRUE(widgets::TouchDriver::Click(Tile(*window, 3, 4)->gameObject()));
  Frame();
  auto detail = registry->GetUINode<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo);
  ASSERT_TRUE(detail);
  ASSERT_TRUE(ViewScienceInfo::m_scienceTempData());
  // B has no level yet, so the detail is given the row of its first level, 1201.
  EXPECT_EQ(ViewScienceInfo::m_scienceTempData()->scienceClientData->id, kB + 1);
  window->Close();  // the tree makes way (the college shows)
  detail->Close();
  Frame();
  EXPECT_TRUE(window->gameObject().activeSelf());
}

TEST_F(ResearchTreeTest, TheQuestGuideOpensTheCategoryAndTheDetailOfARow) {
  ScienceOpenCollege::OpenCollege(424242);  // no row: nothing
  Frame();
  EXPECT_FALSE(registry->GetUINode<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo));
  // Row 4101 exists, but its type 4 has no category row, so there is no tree to open.
  ScienceOpenCollege::OpenCollege(kG + 1);  // no category: nothing
  Frame();
  EXPECT_FALSE(registry->GetUINode<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo));

  ScienceOpenCollege::OpenCollege(kC + 1);
  Frame();
  auto tree =
      registry->GetUINode<ViewScienceCategoryPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceCategoryPanel);
  ASSERT_TRUE(tree && tree->gameObject().activeSelf());
  const auto& record = ViewScienceInfo::m_scienceTempData();
  ASSERT_TRUE(record);
  // The record pairs the row asked for, 1301, with the level the player has reached, 2.
  EXPECT_EQ(record->scienceClientData->id, kC + 1);
  EXPECT_EQ(record->scienceLevel, 2);
  EXPECT_FALSE(record->isEmptyScience);
  EXPECT_FALSE(ViewScienceInfo::CloseCallBack());
}

}  // namespace
