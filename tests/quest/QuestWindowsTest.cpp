// The quest window, its city page, cells and reward panel, and the HUD quest tip, over the real
// loopback fake server: the first page at every opening, the sections and their caps, the
// recommended quest with its reward, the claim from a cell, and the tip's merged refresh.
#include <gtest/gtest.h>

#include "core/SceneServices.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "player/QueueListManage.h"
#include "quest/ViewMissionAwardPanel.h"
#include "quest/ViewMissionManorPanel.h"
#include "quest/ViewMissionPanel.h"
#include "quest/ViewMissionTips.h"
#include "tests/quest/QuestFixture.h"
#include "ui/OptionMenuActions.h"
#include "ui/TsTools.h"

namespace {

using namespace questtest;
using widgets::TouchDriver;

// True only if the object exists and it and all its parents are active. A path that is not found
// gives false too, so a false result does not show that the object exists.
bool Shown(const engine::Transform* root, std::string_view path) {
  auto found = root->Find(path);
  return found && found->gameObject().activeInHierarchy();
}

// The tests log in without quest records and set their quest rows before opening a window, so the
// first fill already shows them. Later changes reach an open page through MissionChange or the
// store's change event.
class QuestWindowsTest : public testing::Test, public QuestFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(LogInWithQuests({})); }

  // Opens through the menu action, as the game does, and looks the window up after a frame. The
  // result may be null if it did not open.
  engine::Ref<ViewMissionPanel> Open() {
    OptionMenuActions::Current().ShowViewMissionPanel();
    Frame();
    return registry->GetUINode<ViewMissionPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionPanel);
  }
  void Close() {
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewMissionPanel, 5.0f);
    Frame();
  }
  // The city page is the first entry of the panel list. The window is dereferenced, so it must be
  // open.
  engine::Ref<ViewMissionManorPanel> Page(const engine::Ref<ViewMissionPanel>& window) {
    return window->m_typePanelList.front()->GetComponent<ViewMissionManorPanel>();
  }
  engine::Ref<ViewMissionAwardPanel> Award(const engine::Ref<ViewMissionPanel>& window) {
    return window->m_missionAwardPanel->GetComponent<ViewMissionAwardPanel>();
  }
  // Each row of the page: its kind and its quest id (0 for a title).
  std::vector<std::pair<std::string, int>> Rows(const engine::Ref<ViewMissionManorPanel>& page) {
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& row : page->m_cacheTrList) {
      auto cell = row->gameObject().GetComponent<ViewMissionManorItem>();
      const std::string& name = row->gameObject().name();
      // Copies carry a suffix that starts with a bracket; cutting there leaves the kind. A name
      // without a bracket stays whole.
      rows.emplace_back(name.substr(0, name.find('(')),
                        cell && cell->m_questClientData ? cell->m_questClientData->id : 0);
    }
    return rows;
  }
  // The tip belongs to the HUD and not to the quest window, so it is started by its scene service
  // and found through its own instance.
  engine::Ref<ViewMissionTips> Tips() {
    SceneServices::Run(SceneService::ShowMissionTips);
    Frame();
    return ViewMissionTips::Instance();
  }
  void Run(double seconds) {
    // Frames of 20 ms; the tolerance keeps rounding in the sum from adding one more.
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.02) Frame(0.02);
  }
};

TEST_F(QuestWindowsTest, EveryOpeningShowsTheFirstPageAndTheFourthTabHidesTheRewardPanel) {
  SetQuestRows({QuestRow(1, 1, 1, 1)});
  auto window = Open();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->m_typePanelList.size(), 4u);
  for (int tab = 0; tab < 4; ++tab) {
    TouchDriver::Click(window->transform(), "Category/Tab" + std::to_string(tab));
    EXPECT_EQ(window->m_selectType, tab);
    // The reward panel accompanies the first three tabs and is hidden on the fourth, index 3.
    EXPECT_EQ(window->m_missionAwardPanel->activeSelf(), tab != 3) << tab;
    for (int page = 0; page < 4; ++page) {
      EXPECT_EQ(window->m_typePanelList[page]->activeSelf(), page == tab);
      EXPECT_EQ(window->m_typeSelectList[page]->activeSelf(), page == tab);
    }
  }
  Close();
  // The loop left the window on tab 3 with the reward panel hidden, so tab 0 and a visible panel
  // show that opening resets both.
  window = Open();
  EXPECT_EQ(window->m_selectType, 0);
  EXPECT_TRUE(window->m_typePanelList[0]->activeSelf());
  EXPECT_TRUE(window->m_missionAwardPanel->activeSelf());
}

TEST_F(QuestWindowsTest, SevenCompleteQuestsGiveOneTitleAndFiveClaimCellsAndACategoryItsFiveFirst) {
  std::vector<std::shared_ptr<QuestClientData>> rows;
  for (int id = 1; id <= 8; ++id) rows.push_back(QuestRow(id, 9 - id, 0, 2, 1));  // category 1, orders 8..1
  // These seven have orders 31 to 37, category 2 and, below, state 1. No row has a recommended
  // order, so the page starts with the complete section.
  for (int id = 11; id <= 17; ++id) rows.push_back(QuestRow(id, 20 + id, 0, 2, 2));
  SetQuestRows(rows);
  for (int id = 11; id <= 17; ++id) CMissionManage::UpdateMission(QuestRecord(id, 1));
  auto page = Page(Open());
  ASSERT_TRUE(page);
  const std::vector<std::pair<std::string, int>> expected = {
      {"CompleteTitle", 0}, {"CompleteItem", 11}, {"CompleteItem", 12}, {"CompleteItem", 13},
      {"CompleteItem", 14}, {"CompleteItem", 15}, {"NewTitle", 0},      {"NewItem", 8},
      {"NewItem", 7},       {"NewItem", 6},       {"NewItem", 5},       {"NewItem", 4},
      {"NewTitle", 0},      {"NewItem", 11},      {"NewItem", 12},      {"NewItem", 13},
      {"NewItem", 14},      {"NewItem", 15}};
  // Both kinds of section stop at five cells in ascending order: quest 8 has order 1 and leads
  // category 1, while quests 3 to 1 are cut. Complete quests 11 to 15 appear twice, as claim cells
  // and again in their category.
  EXPECT_EQ(Rows(page), expected);
  for (const auto& row : page->m_cacheTrList)
    if (auto cell = row->gameObject().GetComponent<ViewMissionManorItem>();
        cell && cell->m_missionCellType == MissionCellType::CompleteItem) {
      EXPECT_TRUE(cell->m_receiveBtn->activeSelf());
    }
  // The heights run parallel to the rows, one for each, titles included.
  EXPECT_EQ(page->specialHightList.size(), page->m_cacheTrList.size());
  EXPECT_FLOAT_EQ(page->specialHightList.front(), 40.0f);  // the title's height
}

TEST_F(QuestWindowsTest, AListOfOneQuestShowsItAsRecommendedAndTheFiltersListStaysWhole) {
  SetQuestRows({QuestRow(1, 1, 1, 1)});
  auto window = Open();
  auto page = Page(window);
  // The recommended quest is taken out of its category, and a category left empty gets no title.
  EXPECT_EQ(Rows(page), (std::vector<std::pair<std::string, int>>{{"Recommend", 1}}));
  page->MissionChange();
  page->MissionChange();
  // The page must leave the quest out of its own rows only. If it removed it from the filter's
  // list, the list would be empty after these refreshes.
  EXPECT_EQ(MissionFiltration::questDataOrderList().size(), 1u);
  // Not recommended: it stays in its category.
  SetQuestRows({QuestRow(2, 1, 0, 1, 3)});
  page->MissionChange();
  EXPECT_EQ(Rows(page), (std::vector<std::pair<std::string, int>>{{"NewTitle", 0}, {"NewItem", 2}}));
}

TEST_F(QuestWindowsTest, TheRecommendedQuestIsHighlightedAndItsRewardShownWithItsLayout) {
  SetQuestRows({QuestRow(1, 1, 1, 1), QuestRow(2, 2, 2, 2), QuestRow(3, 3, 0, 3)});
  auto window = Open();
  auto page = Page(window);
  auto award = Award(window);
  // This refers to an element of the page's row list, so the page must not be refilled before its
  // last use below.
  const auto& recommend = page->m_cacheTrList.front();
  EXPECT_TRUE(Shown(recommend.Get(), "Select"));
  EXPECT_EQ(award->GetShowType(), 1);  // reward 1 has items
  EXPECT_TRUE(Shown(&award->transform(), "Type1"));
  EXPECT_FALSE(Shown(&award->transform(), "Type2"));
  std::vector<std::string> labels;
  for (const auto& copy : award->m_cacheTrList) {
    // Item copies have a CountLabel and resource copies an IconCountLabel, so the first one found
    // tells the two apart.
    auto count = TsTools::FindChildCom<widgets::UILabel>(copy.Get(), "CountLabel");
    labels.push_back(count ? count->text()
                           : TsTools::FindChildCom<widgets::UILabel>(copy.Get(), "IconCountLabel")->text());
  }
  // Items come first with their amounts, 2 and 5, and the 100 wood follows as a resource.
  EXPECT_EQ(labels, (std::vector<std::string>{"x2", "x5", "+100"}));

  // Another cell selected: its reward, resources only.
  for (const auto& row : page->m_cacheTrList)
    if (auto cell = row->gameObject().GetComponent<ViewMissionManorItem>();
        cell && cell->m_questClientData && cell->m_questClientData->id == 3)
      cell->OnClick();
  // Selecting quest 3 takes the highlight off the recommended row. Reward 3 is 50 exp without
  // items, so the panel changes to layout 2 with a single copy.
  EXPECT_FALSE(Shown(recommend.Get(), "Select"));
  EXPECT_EQ(award->GetShowType(), 2);
  EXPECT_TRUE(Shown(&award->transform(), "Type2"));
  ASSERT_EQ(award->m_cacheTrList.size(), 1u);
  EXPECT_EQ(TsTools::FindChildCom<widgets::UILabel>(award->m_cacheTrList[0].Get(), "IconCountLabel")->text(),
            "+50");
}

// Two items but one amount: 200001 pairs with 7, and 200002 has no amount and gets no copy.
TEST_F(QuestWindowsTest, ItemsAndCountsArePairedOnlyAsFarAsBothGo) {
  testsupport::SetTableRows(TableDefine::reward_client, std::vector{RewardRow(5, 0, "200001|200002", "7")});
  SetQuestRows({QuestRow(1, 1, 1, 5)});
  auto award = Award(Open());
  ASSERT_EQ(award->m_cacheTrList.size(), 1u);
  EXPECT_EQ(TsTools::FindChildCom<widgets::UILabel>(award->m_cacheTrList[0].Get(), "CountLabel")->text(),
            "x7");
}

TEST_F(QuestWindowsTest, AClaimFromACellFliesTheRewardAndTheCellLeavesTheCompleteSection) {
  support::QuestAnswers answers(server);
  Target(AwardType::WOOD);
  SetQuestRows({QuestRow(1, 1, 0, 1), QuestRow(2, 2, 2, 2)});
  CMissionManage::UpdateMission(QuestRecord(1, 1));
  auto page = Page(Open());
  // Row 0 is recommended quest 2, row 1 the complete title and row 2 the claim cell of quest 1.
  // The check of the cell type stops the test if that order changes.
  auto claimCell = page->m_cacheTrList[2]->gameObject().GetComponent<ViewMissionManorItem>();
  ASSERT_EQ(claimCell->m_missionCellType, MissionCellType::CompleteItem);
  TouchDriver::Click(*claimCell->m_receiveBtn);
  // The test does not call MissionChange here: the reply changes the record and the page refills
  // by itself. Claimed quest 1 leaves the complete section and its category, and their titles go
  // too.
  ASSERT_TRUE(StepUntil([&] { return Rows(page).size() == 1u; }));
  EXPECT_EQ(Rows(page), (std::vector<std::pair<std::string, int>>{{"Recommend", 2}}));
  EXPECT_EQ(FlyingKinds()[AwardType::WOOD], 1);
}

TEST_F(QuestWindowsTest, TheTipShowsACompleteQuestsClaimWithoutGoElseTheRecommendedWithGo) {
  SetQuestRows({QuestRow(1, 1, 1, 1), QuestRow(2, 2, 0, 2)});
  auto tips = Tips();
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->m_questClientData->id, 1);
  EXPECT_TRUE(Shown(&tips->transform(), "MissionItem/GoToBtn"));
  EXPECT_FALSE(Shown(&tips->transform(), "MissionItem/ReceiveBtn"));

  CMissionManage::UpdateMission(QuestRecord(2, 1));
  // The tip refreshes only after its merge delay, so the frames must run before it is read.
  Run(0.5);
  // A complete quest goes before the recommended one, although quest 2 has no recommended order
  // and quest 1 is still open.
  EXPECT_EQ(tips->m_questClientData->id, 2);
  EXPECT_FALSE(Shown(&tips->transform(), "MissionItem/GoToBtn"));
  EXPECT_TRUE(Shown(&tips->transform(), "MissionItem/ReceiveBtn"));

  CMissionManage::UpdateMission(QuestRecord(2, 2));
  CMissionManage::UpdateMission(QuestRecord(1, 2));
  Run(0.5);
  // With both quests claimed there is nothing to offer: the tip drops its quest and hides the
  // whole item.
  EXPECT_EQ(tips->m_questClientData, nullptr);
  EXPECT_FALSE(Shown(&tips->transform(), "MissionItem"));
}

TEST_F(QuestWindowsTest, ABuildingPushAQueueChangeAndAQuestUpdateWithinTheDelayRefreshTheTipOnce) {
  SetQuestRows({QuestRow(1, 1, 1, 1)});
  auto tips = Tips();
  ASSERT_TRUE(tips);
  // Lets refreshes left from opening the tip finish, so that the count taken next is a steady
  // base.
  Run(0.3);
  const int before = tips->refreshCount;
  CBuildingManage::BuildChangeCallBack().Invoke(1);
  QueueListManage::QueueChangeCallBack().Invoke();
  // Raising the event directly skips the store's own merging. With no frame between the three
  // calls, a single refresh can come only from the tip merging them.
  CMissionManage::ReceiveMissionCallBack().Invoke();
  Run(0.3);
  EXPECT_EQ(tips->refreshCount, before + 1);
}

}  // namespace

TEST_F(QuestWindowsTest, AfterAQuestChangeTheRewardPanelShowsItsCopiesWhereAFreshOpeningDoes) {
  SetQuestRows({QuestRow(1, 1, 1, 1), QuestRow(2, 2, 2, 2), QuestRow(3, 3, 0, 3)});
  auto window = Open();
  auto page = Page(window);
  auto award = Award(window);
  // Reads the positions afresh at each call, in list order, so one comparison covers the number,
  // order and places of the copies.
  const auto places = [&] {
    std::vector<std::pair<float, float>> found;
    for (const auto& copy : award->m_cacheTrList)
      found.emplace_back(copy->localPosition().x, copy->localPosition().y);
    return found;
  };
  const auto opened = places();
  ASSERT_EQ(opened.size(), 3u);  // two items and one resource
  // The change refreshes the page and the reward panel while the outgoing copies are still there.
  page->MissionChange();
  // Compared before any frame runs: outgoing copies that still took part in the layout would push
  // the new ones away from the opened places.
  EXPECT_EQ(places(), opened);
  Frame();
  page->MissionChange();
  Frame();
  EXPECT_EQ(places(), opened);
  // The list holds only the current copies; after two refreshes, kept old ones would make it
  // longer than 3.
  EXPECT_EQ(award->m_cacheTrList.size(), 3u);
}
