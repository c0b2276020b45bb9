// The research detail window, the level table and the research upgrade window over the fake
// game server: the buff texts, the level rows, the refusals in order, the two buttons' requests
// with a price beyond 32 bits, and the window while the technology is being researched.
#include <string>
#include <vector>

#include "ResearchFixture.h"
#include "city/BuffEffectItem.h"
#include "city/PreScienceLevelItem.h"
#include "city/ScienceItemBase.h"
#include "city/ScienceLevelInfo.h"
#include "city/UpdateScience.h"
#include "city/ViewScienceBase.h"
#include "city/ViewScienceInfo.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/UIButton.h"
#include "player/MoneyCalculate.h"
#include "player/QueueListManage.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace researchtest;

// A closed window stays in the registry, inactive, so these tests keep their references after a
// close and read activeSelf instead of expecting a null lookup.
class ResearchWindowsTest : public ResearchFixture {
 protected:
  // The record a tree tile makes for a technology.
  static std::shared_ptr<ScienceTempData> RecordOf(int group) {
    auto record = std::make_shared<ScienceTempData>();
    // A missing cell and a cell at level 0 both count as not researched, so either one ends in the
    // else branch.
    CScienceCell* cell = CScienceManage::GetScienceWityGroupID(group);
    if (cell && cell->GetScienceData() && cell->Level() > 0) {
      record->scienceClientData = cell->GetScienceData();
      record->isEmptyScience = false;
      record->scienceLevel = cell->Level();
    } else {
      // Row ids are the group plus the level, so group + 1 is the level 1 row. The level and
      // isEmptyScience keep their defaults here, which is how the record says that nothing is
      // researched yet.
      record->scienceClientData =
          TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, group + 1);
    }
    return record;
  }
  // Shows the window through its static entry point, runs a frame and only then asks the registry
  // for it.
  engine::Ref<ViewScienceInfo> Detail(int group) {
    ViewScienceInfo::ShowScienceInfo(RecordOf(group), nullptr);
    Frame();
    return registry->GetUINode<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo);
  }
  // The research upgrade window, reached through the detail's research button.
  engine::Ref<UpdateScience> Upgrade(int group) {
    auto detail = Detail(group);
    // A click that does not land, as on a button that is not shown, gives an empty reference.
    // Callers therefore assert the window before they use it.
    if (!detail || !widgets::TouchDriver::Click(detail->m_researchBtn->gameObject())) return {};
    Frame();
    return registry->GetUINode<UpdateScience>(UIMANAGE_MUTEX::UIMANAGE_UpdateScience);
  }
  // Changes wood and gold only. It starts from a copy of the current record, so silver and the
  // other amounts stay as the login left them.
  static void SetResources(int64_t wood, int64_t gold) {
    auto resource = *GlobalData::Resource();
    resource.set_wood(wood);
    resource.set_gold(gold);
    GlobalData::ResourceChange(resource);
  }
  // Puts a research queue straight into the client's store, without the server. It began 10
  // seconds ago, so 300 seconds left means 310 seconds in total. It names kC, and the windows in
  // these tests are opened for other technologies.
  static void StartResearchQueue(int secondsLeft) {
    response::UserQueue queue;
    queue.set_qid(77);
    queue.set_type(static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Science));
    queue.set_itemid(kC);
    queue.set_level(2);
    queue.set_starttime(static_cast<int>(GlobalData::GetServerTimeSecond() - 10));
    queue.set_endtime(static_cast<int>(GlobalData::GetServerTimeSecond() + secondsLeft));
    queue.set_finishtime(queue.endtime());
    QueueListManage::UpdateAddQueue(queue);
  }
  template <class Row>
  static std::vector<engine::Ref<Row>> Rows(const UpdateScience& window) {
    // copyItemList holds rows of several kinds together. Null entries and those without the asked
    // component are left out, and the window's order is kept, so the indices in the tests follow
    // the display.
    std::vector<engine::Ref<Row>> rows;
    for (const auto& tr : window.copyItemList)
      if (auto row = tr ? tr->gameObject().GetComponent<Row>() : engine::Ref<Row>()) rows.push_back(row);
    return rows;
  }
};

// Each case pushes a level, opens the detail and closes it again. The two kE cases build on each
// other: the level 4 record replaces the level 3 one.
TEST_F(ResearchWindowsTest, TheDetailShowsTheBuffNowAndWhatTheNextLevelAdds) {
  struct Case {
    int group, level;  // pushed first when above 0
    bool line1;
    std::string des1, des2;
    bool line2, atMax;
  };
  // A percentage buff is stored in hundredths of a percent: 150 is written 1.5%, and the step from
  // 150 to 200 is the 0.5% gain. At level 4 the value 200 loses its decimals and reads 2%. The
  // flat buff of kF is written as it stands, 100.
  const Case cases[] = {
      // Not researched: the level-1 value as the gain.
      {kB, 0, false, "", "Next buff_501+0.5%", true, false},
      // 150 at level 3, 200 at level 4 of a percentage.
      {kE, 3, true, "Now buff_501+1.5%", "Next buff_501+0.5%", true, false},
      // Exactly 2 % is written 2.
      {kE, 4, true, "Now buff_501+2%", "Next buff_501+0.5%", true, false},
      // A flat buff at the highest level: the full value, no next line, the max mark.
      {kF, 2, true, "Now buff_502+100", "", false, true},
  };
  for (const Case& c : cases) {
    // The trace number joins group and level, so kE at level 3 reads 210003.
    SCOPED_TRACE(c.group * 100 + c.level);
    if (c.level > 0) {
      ASSERT_TRUE(PushScience(Science(c.group, c.level)));
    }
    auto detail = Detail(c.group);
    ASSERT_TRUE(detail);
    // The text is compared only when the line is shown, because a hidden label may hold anything.
    EXPECT_EQ(Shown(detail->m_des1Label), c.line1);
    if (c.line1) {
      EXPECT_EQ(Text(detail->m_des1Label), c.des1);
    }
    EXPECT_EQ(Shown(detail->m_des2Label), c.line2);
    if (c.line2) {
      EXPECT_EQ(Text(detail->m_des2Label), c.des2);
    }
    EXPECT_EQ(Shown(detail->m_maxLevel), c.atMax);
    // The research button and the max mark exclude each other: at the highest level there is
    // nothing left to research.
    EXPECT_EQ(Shown(detail->m_researchBtn), !c.atMax);
    EXPECT_EQ(Text(detail->m_des3Label), "desc_" + std::to_string(c.group));
    EXPECT_EQ(Text(detail->m_scienceItemBase->m_nameLabel), "tech_" + std::to_string(c.group));
    ViewScienceInfo::CloseView();
  }
}

// The player has level 2, so the highlight belongs to the row with index 1.
TEST_F(ResearchWindowsTest, TheLevelTableListsEveryLevelAndHighlightsThePlayers) {
  ASSERT_TRUE(PushScience(Science(kE, 2)));
  auto detail = Detail(kE);
  ASSERT_TRUE(widgets::TouchDriver::Click(detail->m_infoBtn->gameObject()));
  Frame();
  auto table = registry->GetUINode<ScienceLevelInfo>(UIMANAGE_MUTEX::UIMANAGE_ScienceLevelInfo);
  ASSERT_TRUE(table);
  EXPECT_TRUE(detail->gameObject().activeSelf());  // the detail stays open below
  EXPECT_EQ(Text(table->m_typeLabel), "tech_2100");
  ASSERT_EQ(table->levelInfoItemList.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    const auto& row = table->levelInfoItemList[i];
    SCOPED_TRACE(i);
    // The stripes alternate by index whatever the level is. The highlight is a background of its
    // own, so row 1 shows both its stripe and the purple one.
    EXPECT_EQ(Shown(row.m_bg_blue), i % 2 == 0);
    EXPECT_EQ(Shown(row.m_bg_blue1), i % 2 == 1);
    EXPECT_EQ(Shown(row.m_bg_purple), i == 1);
    ASSERT_EQ(row.m_desLabList.size(), 2u);
    EXPECT_EQ(row.m_desLabList[0]->text(), std::to_string(i + 1));
  }
  // Level 1 holds 50 and level 2 holds 100, which are written 0.5% and 1%.
  EXPECT_EQ(table->levelInfoItemList[0].m_desLabList[1]->text(), "0.5%");
  EXPECT_EQ(table->levelInfoItemList[1].m_desLabList[1]->text(), "1%");
  // There is one column heading for each buff. A row has one label more than that, since its first
  // label is the level number.
  ASSERT_EQ(table->funcDesList.size(), 1u);
  EXPECT_EQ(Text(table->funcDesList[0]), "buff_501");

  // Shown again for another technology, the rows are made anew.
  ScienceLevelInfo::CloseView();
  ScienceLevelInfo::ShowScienceLevelInfo(RecordOf(kG));
  Frame();
  // The same window instance went from ten rows to one. Rows left over from kE would make this
  // count larger.
  ASSERT_EQ(table->levelInfoItemList.size(), 1u);
  EXPECT_EQ(table->levelInfoItemList[0].m_desLabList[1]->text(), "special_a");  // a named buff kind
  EXPECT_EQ(Text(table->funcDesList[0]), "JZdetail100000_6");
}

// Follows a normal research from the button to the server's reply.
TEST_F(ResearchWindowsTest, TheResearchButtonSendsTheNextLevelAndClosesTheResearchWindows) {
  // The category panel is opened first, so that the request has a window below the detail to close
  // as well.
  ViewScienceBase::ShowScienceCategoryPanel(
      TableTool<ScienceTypeClientData>::GetTableDataRow(TableType::ScienceTypeClient, 1));
  Frame();
  auto window = Upgrade(kA);
  ASSERT_TRUE(window);
  // The window is built from the row of the level to reach. The player has level 1 of kA, so that
  // is level 2, while the label still counts the level held: 1 of 3.
  EXPECT_EQ(window->m_scienceClientData->id, kA + 2);
  EXPECT_EQ(Text(window->m_levelBuildLabel), "1/3");
  EXPECT_EQ(Text(window->m_upLabel), "JZui_003");
  EXPECT_EQ(Text(window->m_immediateLabel), "JZui_004");
  EXPECT_TRUE(Shown(window->m_upBtn));
  EXPECT_TRUE(Shown(window->m_immediatelyBtn));
  // The prerequisites: the research row A 1 (met) and no building; the effect lines: the
  // might of the level and what the buff gains over level 1.
  const auto pre = Rows<PreScienceLevelItem>(*window);
  ASSERT_EQ(pre.size(), 1u);
  EXPECT_EQ(Text(pre[0]->m_contentLabel), "[FFFFFFFF]tech_1100:Lv.1[-]");
  // A condition that is met has no button leading to it.
  EXPECT_FALSE(Shown(pre[0]->m_goToBtn));
  const auto lines = Rows<BuffEffectItem>(*window);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->m_value, 20);
  EXPECT_EQ(lines[1]->m_value, 50);
  EXPECT_EQ(Text(lines[1]->m_desLabel), "buff_501 +0%");

  ASSERT_TRUE(Sent(181, [&] { widgets::TouchDriver::Click(window->m_upBtn->gameObject()); }));
  const auto sent = Decode<request::BuildingReq>(Packets(181).back());
  EXPECT_EQ(sent.item1().itemid(), kA + 2);
  EXPECT_FALSE(sent.isimmediately());
  // A normal research leaves the costs out of the request. Only the diamond button fills them in.
  EXPECT_FALSE(sent.has_costres());
  Frame();
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(registry->GetUINode<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo)
                   ->gameObject()
                   .activeSelf());
  EXPECT_FALSE(
      registry->GetUINode<ViewScienceCategoryPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceCategoryPanel)
          ->gameObject()
          .activeSelf());
  // The reply marks the technology as being researched.
  ASSERT_TRUE(StepUntil([] { return CScienceManage::SearchScienceCell(kA)->State() == 1; }));
}

// Each click fails at a later check than the one before, so the list of notices also proves the
// order: resources, then buildings, then the queue.
TEST_F(ResearchWindowsTest, TheRefusalsComeInOrderAndSendNothing) {
  auto window = Upgrade(kD);  // D's first level needs a barracks the player lacks
  ASSERT_TRUE(window);
  // Both the wood and the barracks are missing now, yet only the resource notice may appear.
  SetResources(0, 50);
  widgets::TouchDriver::Click(window->m_upBtn->gameObject());
  // With the wood supplied, the same click gets as far as the missing barracks.
  SetResources(100000, 50);
  widgets::TouchDriver::Click(window->m_upBtn->gameObject());
  ViewScienceInfo::CloseView();
  UpdateScience::CloseView();
  window = Upgrade(kB);
  // The queue is added after the window was opened, so the refusal must come from a check made at
  // the click and not from the state at opening.
  StartResearchQueue(300);
  widgets::TouchDriver::Click(window->m_upBtn->gameObject());
  EXPECT_EQ(HudTexts(),
            (std::vector<std::string>{"[ff0000]XX_019[-]", "[ff0000]XX_018[-]", "[ff0000]XX_020[-]"}));
  // Lets pending work run before looking for packets, as a late request would otherwise go
  // unnoticed.
  Settle();
  EXPECT_TRUE(Packets(181).empty());
  // A refusal leaves the window open, unlike a request that was sent.
  EXPECT_TRUE(window->gameObject().activeSelf());
}

// A shortage of silver is treated unlike one of wood: it does not refuse the normal research, but
// it does raise the diamond price.
TEST_F(ResearchWindowsTest, MissingSilverPassesTheResearchButtonAndEntersThePrice) {
  auto window = Upgrade(kSilver);
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->m_levelBuildLabel), "0/1");
  const int64_t timePrice = MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, 600.0f, 8);
  // Only the missing part is priced: 5000 asked less 900 held, so 4100.
  const int64_t silverPrice = MoneyCalculate::Instance().Calculate(ItemSpeedType::Silver, 5000.0f - 900.0f);
  EXPECT_EQ(window->CalculateGold(), timePrice + silverPrice);
  ASSERT_TRUE(Sent(181, [&] { widgets::TouchDriver::Click(window->m_upBtn->gameObject()); }));
  EXPECT_EQ(Decode<request::BuildingReq>(Packets(181).back()).item1().itemid(), kSilver + 1);
}

TEST_F(ResearchWindowsTest, TheDiamondButtonConfirmsAndSendsAPriceBeyondThirtyTwoBits) {
  auto window = Upgrade(kHuge);
  ASSERT_TRUE(window);
  const int64_t price = window->CalculateGold();
  // Guards the purpose of the test. With a price inside 32 bits, a shortened number would pass all
  // the checks below. The 1 is made 64 bits wide first, since shifting a plain int by 32 is
  // undefined.
  ASSERT_GT(price, int64_t{1} << 32);
  // The wood price covers what is missing from 50 trillion. Floats of that size lie 4194304 apart,
  // so taking off the 8000 held gives the same float again.
  EXPECT_EQ(price,
            MoneyCalculate::Instance().Calculate(ItemSpeedType::Wood, 50'000'000'000'000.0f - 8000.0f) +
                MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, 600.0f, 8));
  // The button and the dialog write the whole 64-bit number.
  EXPECT_EQ(Text(window->m_gold_Label), std::to_string(price));

  // Not enough diamonds: the notice, nothing sent.
  widgets::TouchDriver::Click(window->m_immediatelyBtn->gameObject());
  // The dialog opens even though the diamonds do not suffice. The amount is checked when the
  // player confirms.
  auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Text(dialog->m_contentLabel), StringUtils::Format(LanguageString::GetLang("TS_tip_001"), price));
  dialog->SureOnClick();
  Frame();
  Settle();
  EXPECT_TRUE(Packets(181).empty());

  // Diamonds equal to the price are enough. The wood stays at 8000, because a different amount
  // would change the shortage that the price is made from.
  SetResources(8000, price);
  widgets::TouchDriver::Click(window->m_immediatelyBtn->gameObject());
  dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(Sent(181, [&] { dialog->SureOnClick(); }));
  const auto sent = Decode<request::BuildingReq>(Packets(181).back());
  EXPECT_TRUE(sent.isimmediately());
  EXPECT_EQ(sent.item1().itemid(), kHuge + 1);
  EXPECT_EQ(sent.costres().gold(), price);
  // The request names the wood the player really holds, not the full cost. The diamonds stand for
  // the rest.
  EXPECT_EQ(sent.costres().wood(), 8000);
  Frame();
  EXPECT_FALSE(window->gameObject().activeSelf());
}

// Covers a window that is already open when its technology goes into research.
TEST_F(ResearchWindowsTest, WhileTheTechnologyIsResearchedTheWindowShowsItsBarAndNoButtons) {
  auto window = Upgrade(kB);
  ASSERT_TRUE(window);
  // The queue has to be in the store before the science change arrives, because that change
  // redraws the window and the bars are made from the queue.
  StartResearchQueue(300);
  ASSERT_TRUE(PushScience(Science(kB, 0, 1)));
  Frame();
  EXPECT_TRUE(window->isResearching);
  EXPECT_FALSE(Shown(window->m_upBtn));
  EXPECT_FALSE(Shown(window->m_immediatelyBtn));
  EXPECT_FALSE(Shown(window->m_upTimeLabel));
  EXPECT_FALSE(Shown(window->m_realTimeLabel));
  EXPECT_EQ(window->m_queueParent->childCount(), 1);  // its own bar
  // The first research queue entry also has its bar in the info list.
  EXPECT_EQ(window->m_progressTrList.size(), 2u);
  // Another research change redraws the window with each bar once.
  ASSERT_TRUE(PushScience(Science(kA, 2, 0)));
  Frame();
  EXPECT_EQ(window->m_progressTrList.size(), 2u);
  EXPECT_EQ(window->m_queueParent->childCount(), 1);
}

// Closing without a request is a step back, so the detail returns. After a request was sent, both
// windows stay closed.
TEST_F(ResearchWindowsTest, ClosingTheResearchWindowBringsTheDetailBack) {
  auto window = Upgrade(kB);
  ASSERT_TRUE(window);
  auto detail = registry->GetUINode<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo);
  EXPECT_FALSE(detail->gameObject().activeSelf());
  window->Close();
  Frame();
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_TRUE(detail->gameObject().activeSelf());
  // The detail still has the record it was opened with, the level 1 row of a technology not yet
  // researched.
  EXPECT_EQ(ViewScienceInfo::m_scienceTempData()->scienceClientData->id, kB + 1);
}

}  // namespace
