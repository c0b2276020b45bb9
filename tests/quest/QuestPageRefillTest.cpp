// The quest window's city page across quest changes: the rows it keeps and refills show what a
// page opened afresh shows (rows, order, texts, highlights, claim buttons and places), and a row
// that shows the same quest keeps its object.
#include <gtest/gtest.h>

#include "platform/widgets/UILabel.h"
#include "quest/ViewMissionManorPanel.h"
#include "quest/ViewMissionPanel.h"
#include "tests/quest/QuestFixture.h"
#include "ui/OptionMenuActions.h"
#include "ui/TsTools.h"

namespace {

using namespace questtest;

// What a row shows: its kind, quest, text, highlight, claim button and place.
struct Shown {
  std::string name;
  int quest = 0;
  std::string text;
  bool selected = false;
  bool claim = false;
  float y = 0;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& row) {
  return out << row.name << " " << row.quest << " '" << row.text << "' " << row.selected << row.claim << " "
             << row.y;
}

class QuestPageRefillTest : public testing::Test, public QuestFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(LogInWithQuests({})); }

  engine::Ref<ViewMissionManorPanel> Open() {
    OptionMenuActions::Current().ShowViewMissionPanel();
    Frame();
    auto window = registry->GetUINode<ViewMissionPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionPanel);
    return window ? window->m_typePanelList.front()->GetComponent<ViewMissionManorPanel>() : nullptr;
  }
  void Close() {
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewMissionPanel, 5.0f);
    Frame();
  }
  static std::vector<Shown> Rows(const ViewMissionManorPanel& page) {
    std::vector<Shown> rows;
    for (const auto& row : page.m_cacheTrList) {
      Shown shown;
      const std::string& name = row->gameObject().name();
      shown.name = name.substr(0, name.find('('));
      shown.y = row->localPosition().y;
      for (const char* path : {"DesLabel", "TitleLabel"})
        if (auto label = TsTools::FindChildCom<widgets::UILabel>(row.Get(), path)) shown.text = label->text();
      if (auto select = row->Find("Select")) shown.selected = select->gameObject().activeSelf();
      if (auto button = row->Find("ReceiveBtn")) shown.claim = button->gameObject().activeSelf();
      if (auto cell = row->gameObject().GetComponent<ViewMissionManorItem>(); cell && cell->m_questClientData)
        shown.quest = cell->m_questClientData->id;
      rows.push_back(shown);
    }
    return rows;
  }
};

TEST_F(QuestPageRefillTest, AfterEachChangeThePageShowsWhatAFreshOpeningShows) {
  std::vector<std::shared_ptr<QuestClientData>> rows;
  for (int id = 1; id <= 14; ++id)
    rows.push_back(
        QuestRow(id, 20 - id, id <= 2 ? id : 0, 1, 1 + id % 3, 53, 0, 0, "quest_des_" + std::to_string(id)));
  SetQuestRows(rows);
  auto page = Open();
  ASSERT_TRUE(page);
  // Each change: the quests' new records.
  const std::vector<std::vector<response::UserQuest>> updates = {
      {QuestRecord(3, 1), QuestRecord(4, 1)},                     // two complete: a section appears
      {QuestRecord(1, 3)},                                        // the recommended one starts
      {QuestRecord(3, 2), QuestRecord(5, 1), QuestRecord(6, 1)},  // a claim, two more complete
      {QuestRecord(2, 3)},                                        // no recommended quest left
      {QuestRecord(4, 2), QuestRecord(5, 2), QuestRecord(6, 2)},  // the complete section goes
  };
  for (std::size_t step = 0; step < updates.size(); ++step) {
    for (const auto& record : updates[step]) CMissionManage::UpdateMission(record);
    page->MissionChange();
    Frame();
    const auto refilled = Rows(*page);
    Close();
    page = Open();
    EXPECT_EQ(refilled, Rows(*page)) << "change " << step;
  }
}

TEST_F(QuestPageRefillTest, ARefreshKeepsTheRowsOfTheSameKindAndClearsAClickedHighlight) {
  SetQuestRows({QuestRow(1, 1, 1, 1), QuestRow(2, 2, 0, 1, 2), QuestRow(3, 3, 0, 1, 2)});
  auto page = Open();
  ASSERT_TRUE(page);
  const auto fresh = Rows(*page);
  const auto objects = page->m_cacheTrList;
  page->m_cacheTrList.back()->gameObject().GetComponent<ViewMissionManorItem>()->OnClick();
  page->MissionChange();
  EXPECT_EQ(page->m_cacheTrList, objects);
  EXPECT_EQ(Rows(*page), fresh);
}

}  // namespace
