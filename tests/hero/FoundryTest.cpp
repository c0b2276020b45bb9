// The foundry's windows: the building window with its hint, bar and closed buttons; the forge
// window's line of qualities, prerequisite, materials, price and time, the test before a start
// and the requests it sends; the bar of a running job in place of both forge buttons.
#include <gtest/gtest.h>

#include <limits>

#include "city/BuildTile.h"
#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "hero/CMaterialManage.h"
#include "hero/EquipCells.h"
#include "hero/ViewEquipBase.h"
#include "hero/ViewForging.h"
#include "hero/ViewFoundryEquipment.h"
#include "net/proto/common.pb.h"
#include "platform/widgets/UIButton.h"
#include "player/BufferType.h"
#include "player/MoneyCalculate.h"
#include "tests/hero/EquipmentFixture.h"
#include "ui/ProgressBars.h"

namespace {

using namespace equiptest;

// The building rows, the description row and the placed tiles all use this type, so a tile placed
// below belongs to the rows set up for it.
constexpr int kFoundryType = 12;

// One line of five qualities, 1001 to 1005; quality 3 needs 50 iron ore.
std::vector<std::shared_ptr<EquipmentData>> Line() {
  return {Row(1001, 10, 1, 1, 1, "3101|1", "101|500"),
          Row(1002, 10, 1, 2, 1, "3101|1"),
          Row(1003, 10, 1, 3, 1, "3101|50"),
          Row(1004, 10, 1, 4, 1, "3101|1"),
          Row(1005, 10, 1, 5, 1, "3101|1"),
          Row(2001, 20, 2, 1, 1, "3106|1")};
}

// Hands out the table's own shared row, so comparing it with a window's row compares addresses,
// not fields. The rows have to be set before it is called.
std::shared_ptr<EquipmentData> RowOf(int id) {
  return TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, id);
}

// A test logs in first and sets its rows afterwards, then opens the window, which reads both the
// store and the tables.
class FoundryTest : public testing::Test, public EquipmentFixture {
 protected:
  // Messages() reads its lines from the panel's instance and returns an empty list when there is
  // none, so the panel has to exist before a click can report anything.
  void SetUp() override { ViewMessagePanel::Show(); }
  // Runs one frame after opening, so the checks look at a window that has had a frame to settle.
  // Tests call it again to look at another row or a changed store.
  engine::Ref<ViewFoundryEquipment> Open(int id, ForgeType type = ForgeType::Forge) {
    auto view = ViewFoundryEquipment::ShowViewFoundryEquipment(RowOf(id), type);
    Frame();
    return view;
  }
  // Lists the keys in the order the dictionary yields them, which the tests expect to be
  // ascending.
  static std::vector<int> LineQualities(const ViewFoundryEquipment& view) {
    std::vector<int> qualities;
    for (const auto& [quality, row] : view.equipGroupDic) qualities.push_back(quality);
    return qualities;
  }
  // Reads each cell's own active flag, so a hidden grid does not change the result. Position 0
  // stands for quality 1: a line of 3, 4 and 5 gives false, false, true, true, true.
  static std::vector<bool> GroupCellsShown(const ViewFoundryEquipment& view) {
    std::vector<bool> shown;
    for (int i = 0; i < view.m_groupGrid->childCount(); ++i)
      shown.push_back(view.m_groupGrid->GetChild(i)->gameObject().activeSelf());
    return shown;
  }
};

TEST_F(FoundryTest, TheFoundryOpensFromItsRingWithItsHintAndClosedButtons) {
  ASSERT_TRUE(LogInWith({}, 10));
  testsupport::SetTableRows(TableDefine::building,
                            std::vector{Level(kFoundryType, 16), Level(kFoundryType, 17)});
  testsupport::SetTableRows(TableDefine::building_des, std::vector{Description(kFoundryType)});
  const auto& details = BuildTile::DetailActions();
  // Checked first because at() below throws on a missing key.
  ASSERT_TRUE(details.contains(CObjectType_ForgingPlant));
  struct Case {
    int level;
    const char* hint;
  };
  // Each round takes a fresh position, 20 and then 21, so the second tile does not land on the
  // first.
  int position = 20;
  // Levels 16 and 17 are neighbours with different hints, which pins the step between the two
  // texts.
  for (const Case c : {Case{16, "ui_armorfactory_2_1"}, Case{17, "ui_armorfactory_2_2"}}) {
    SCOPED_TRACE(c.level);
    details.at(CObjectType_ForgingPlant)(Place(position++, BuildingId::Of(kFoundryType, c.level)));
    Frame();
    auto view = Window<ViewForging>(UIMANAGE_MUTEX::UIMANAGE_ShowViewForging);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_tipsLabel->text(), LanguageString::GetLang(c.hint));
    // The window of level 17 stays open, because the button checks after the loop work on it.
    if (c.level == 16) ViewForging::CloseCollege();
  }
  auto view = Window<ViewForging>(UIMANAGE_MUTEX::UIMANAGE_ShowViewForging);
  view->_btnForgeAll->OnClick();
  view->_btnForgeSuit->OnClick();
  const std::string closed = "[ff0000]" + LanguageString::GetLang("LS_003") + "[-]";
  // One text for each click, so both buttons have to answer, and with the same line.
  EXPECT_EQ(HudTexts(), (std::vector{closed, closed}));
  EXPECT_FALSE(view->m_progressCommonItem->gameObject().activeSelf());
  // The foundry's controls open the windows nothing else opens.
  for (const auto& [control, window] :
       {std::pair{"Btn_Catalogue", UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentPreviewAll},
        std::pair{"Btn_CatalogueSuit", UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentPreviewSuit},
        std::pair{"Btn_CollectArk", UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentCollectArk}}) {
    SCOPED_TRACE(control);
    view->transform().Find(control)->gameObject().GetComponent<widgets::UIButton>()->OnClick();
    EXPECT_TRUE(Shown(window));
  }
  ViewForging::CloseCollege();
  EXPECT_FALSE(Shown(UIMANAGE_MUTEX::UIMANAGE_ShowViewForging));
}

// With quality 3 chosen, both things are lacking at first: no piece 1002 is owned, and the bag has
// 5 of 50 iron ore. The order of the two tests therefore decides which message appears.
TEST_F(FoundryTest, AMissingPrerequisiteIsReportedBeforeMissingMaterials) {
  ASSERT_TRUE(LogInWith({{1, 2001}}, 10));
  SetEquipmentRows(Line());
  auto view = Open(1003);
  ASSERT_TRUE(view);
  EXPECT_EQ(LineQualities(*view), (std::vector{1, 2, 3, 4, 5}));
  EXPECT_TRUE(VisibleAt(view->transform(), "UpMaterial/PreEquipItem"));
  // The owned piece 2001 is of another line, so the count of the prerequisite stays 0.
  EXPECT_EQ(TextAt(view->transform(), "UpMaterial/PreEquipItem/CountLabel"), "[FF0000]0[-]/1");
  EXPECT_EQ(view->m_preEquipItem->m_equipmentData, RowOf(1002));
  EXPECT_EQ(TextAt(*view->m_materialTr->GetChild(0), "CountLabel"), "[FF0000FF]5[-]/50");
  view->FoundryOnClick();
  view->ImmediatelyOnClick();
  // Two equal lines, one from each button: both run the same test, and it stops at the first lack
  // without adding a message about materials.
  EXPECT_EQ(Messages(), std::vector<std::string>(2, LanguageString::GetLang("ui_tips_lackequip")));

  // With the quality-2 piece the materials are what lacks; at quality 1 no piece is asked.
  CUserEquipmentManager::OnReceiveEquip([] {
    // The record goes straight into the store, without a request or a reply from the server. Its
    // id 2 is new there, so the piece is added beside piece 1.
    response::UserEquipment piece;
    piece.set_equipid(2);
    piece.set_itemid(1002);
    return piece;
  }());
  view = Open(1003);
  EXPECT_EQ(TextAt(view->transform(), "UpMaterial/PreEquipItem/CountLabel"), "1/1");
  // The prerequisite is met now, so the test gets as far as the ore, still 5 of 50.
  view->FoundryOnClick();
  EXPECT_EQ(Messages().back(), LanguageString::GetLang("ui_tips_nomaterial"));
  view = Open(1001);
  EXPECT_FALSE(VisibleAt(view->transform(), "UpMaterial/PreEquipItem"));
  EXPECT_EQ(TextAt(*view->m_materialTr->GetChild(0), "CountLabel"), "[FFFFFFFF]5[-]/1");
  // Quality 1 has no lower piece to ask for and needs 1 ore of the 5, so this click is the first
  // that gets through to a request.
  ASSERT_TRUE(Sent(401, [&] { view->FoundryOnClick(); }));
  EXPECT_EQ(Decode<request::EquipmentReq>(Packets(401).back()).itemid(), 1001);
  Settle();
}

TEST_F(FoundryTest, UpModeListsTheCurrentAndHigherQualitiesAndNamesThePiece) {
  ASSERT_TRUE(LogInWith({{7, 1002}}, 10));
  SetEquipmentRows(Line());
  // The store holds piece 7 as item 1002 while this record says 1003. The line below starts at
  // quality 3, so the window goes by the record it is given.
  response::UserEquipment record;
  record.set_equipid(7);
  record.set_itemid(1003);
  auto view = ViewFoundryEquipment::ShowViewFoundryEquipment(record, ForgeType::Up);
  Frame();
  EXPECT_EQ(LineQualities(*view), (std::vector{3, 4, 5}));
  EXPECT_EQ(GroupCellsShown(*view), (std::vector{false, false, true, true, true}));
  EXPECT_FALSE(view->IsNeedPreEquip());
  EXPECT_TRUE(VisibleAt(view->transform(), "UpMaterial/PreEquipItem"));  // shown, but asks for nothing
  EXPECT_EQ(view->m_immediatelyLabel->text(), LanguageString::GetLang("ui_armorfactory_add_1"));
  EXPECT_EQ(view->m_foundryLabel->text(), LanguageString::GetLang("ui_armorfactory_forword"));
  // Row 1003 asks for 50 iron ore and the login gave 5. Without this gain the click below would
  // end in the message about materials.
  CMaterialManage::UpdateAddMaterial([] {
    common::ItemSpec spec;
    spec.set_itemid(kIronOre);
    spec.set_itemcount(50);
    return spec;
  }());
  view->RefreshUI();
  ASSERT_TRUE(Sent(401, [&] { view->FoundryOnClick(); }));
  const auto sent = Decode<request::EquipmentReq>(Packets(401).back());
  // An upgrade names the owned piece and leaves the item id out; a forge does the reverse.
  EXPECT_EQ(sent.equipmentid(), 7);
  EXPECT_FALSE(sent.has_itemid());
  Settle();

  // A quality cell chosen in Up mode keeps the piece; a cell of a quality the line lacks does nothing.
  view->GroupItemOnClick(view->m_groupGrid->GetChild(3)->gameObject());
  // Cell 3 stands for quality 4, so the choice moves to 1004 and the line shrinks to what is left
  // from there up.
  EXPECT_EQ(view->m_equipmentData, RowOf(1004));
  EXPECT_EQ(LineQualities(*view), (std::vector{4, 5}));
  // Cell 0 stands for quality 1, which an Up line starting at 4 does not contain.
  view->GroupItemOnClick(view->m_groupGrid->GetChild(0)->gameObject());
  EXPECT_EQ(view->m_equipmentData, RowOf(1004));
  // The forge button of a card opens Forge mode again with the whole line.
  view = ViewFoundryEquipment::ShowViewFoundryEquipment(RowOf(1004), ForgeType::Forge);
  EXPECT_EQ(LineQualities(*view), (std::vector{1, 2, 3, 4, 5}));
  EXPECT_EQ(view->m_immediatelyLabel->text(), LanguageString::GetLang("ui_armorfactory_11"));
}

TEST_F(FoundryTest, AJobWithinTheFreeAllowanceCostsOneDiamond) {
  ASSERT_TRUE(LogInWith({}, 10));
  auto quick = Row(1001, 10, 1, 1, 1, "3101|1");
  quick->time_cost = 200;  // the sample allowance is 300 s
  // A group of its own keeps this row at the bottom of its line, so no prerequisite comes into
  // play.
  auto slow = Row(1002, 11, 1, 1, 1, "3101|1");
  slow->time_cost = 1000;
  SetEquipmentRows({quick, slow});
  auto freeQueue = std::make_shared<QueueData>();
  freeQueue->id = 9;
  freeQueue->if_free = 1;
  testsupport::SetTableRows(TableDefine::queue, std::vector{freeQueue});
  auto view = Open(1001);
  // 200 s lie within the 300 s allowance, so no time is left to pay for, yet the price stays at 1
  // rather than 0.
  EXPECT_EQ(view->CalculateGold(), 1);
  EXPECT_EQ(view->m_costLabel->text(), "1");
  ASSERT_TRUE(Sent(401, [&] { view->ImmediatelyOnClick(); }));
  EXPECT_EQ(Decode<request::EquipmentReq>(Packets(401).back()).costres().gold(), 1);
  view = Open(1002);
  // Only the time beyond the allowance is priced: 1000 - 300 = 700 s. The time label still shows
  // the full 1000 s.
  EXPECT_EQ(view->CalculateGold(), MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, 700.0f));
  EXPECT_EQ(view->m_timeLabel->text(), TimeTransition::GetTime(1000));
  Settle();
}

TEST_F(FoundryTest, TheTimeFollowsTheCraftSpeedAndAFactorOfNoneOrBelowGivesThePlainTime) {
  ASSERT_TRUE(LogInWith({}, 10));
  SetEquipmentRows(Line());
  // Both buffs feed the same craft speed, and the last argument sets the scale: 5000 over 10000 is
  // a share of 0.5, while 30 over 1 is 30 whole seconds.
  testsupport::SetEffectBuffs({testsupport::EffectBuff(91, static_cast<int>(BufferType::CRAFT_SPEED), 10000),
                               testsupport::EffectBuff(92, static_cast<int>(BufferType::CRAFT_SPEED), 1)});
  auto view = Open(1001);
  EXPECT_EQ(view->Time(), 600);
  testsupport::GiveBuff(91, 5000);    // +50 %
  testsupport::GiveBuff(92, 30);      // 30 s off
  // The seconds come off before the division: 570 / 1.5 = 380. The other order would give 600 /
  // 1.5 - 30 = 370.
  EXPECT_EQ(view->Time(), 380);       // (600 - 30) / 1.5
  testsupport::GiveBuff(91, -10000);  // a factor of 0
  // 1 - 10000 / 10000 = 0 cannot divide. The result is the plain 600 and not 570, so the 30 s off
  // are dropped as well.
  EXPECT_EQ(view->Time(), 600);
  testsupport::GiveBuff(91, -25000);  // below 0
  // 1 - 2.5 = -1.5 would turn the time negative without the same fallback.
  EXPECT_EQ(view->Time(), 600);
}

TEST_F(FoundryTest, CostTextsThatNameNoMaterialAreReadSafely) {
  ASSERT_TRUE(LogInWith({}, 10));
  // Each row sits alone in its group at quality 1, so the cost text alone decides whether a start
  // is possible.
  SetEquipmentRows({Row(1001, 10, 1, 1, 1, ""), Row(1002, 11, 1, 1, 1, "3101|1,ore|2"),
                    Row(1003, 12, 1, 1, 1, "3101|1,3106|1,3101|1,3106|1,3101|1")});
  auto view = Open(1001);  // an empty text asks for no material
  for (int i = 0; i < view->m_materialTr->childCount(); ++i)
    EXPECT_FALSE(view->m_materialTr->GetChild(i)->gameObject().activeSelf());
  EXPECT_TRUE(view->equipMaterialList.empty());
  // With nothing listed there is nothing to lack, so the start goes through.
  EXPECT_TRUE(view->MaterialIsEnough());
  ASSERT_TRUE(Sent(401, [&] { view->FoundryOnClick(); }));

  view = Open(1002);  // a part that is not a number counts as lacking
  EXPECT_TRUE(view->m_materialTr->GetChild(1)->gameObject().activeSelf());
  // The part "ore|2" is drawn as 0 of 0. A plain comparison of these counts would pass, so the
  // unreadable part has to be marked as lacking in its own right.
  EXPECT_EQ(TextAt(*view->m_materialTr->GetChild(1), "CountLabel"), "[FF0000FF]0[-]/0");
  EXPECT_FALSE(view->MaterialIsEnough());
  view->FoundryOnClick();
  EXPECT_EQ(Messages().back(), LanguageString::GetLang("ui_tips_nomaterial"));

  view = Open(1003);  // five parts, four material cells: the first four are listed and checked
  EXPECT_EQ(view->equipMaterialList.size(), 4u);
  Settle();
  // The one request is that of row 1001; the refused click on row 1002 sent nothing.
  EXPECT_EQ(Packets(401).size(), 1u);
}

TEST_F(FoundryTest, TheAtOncePriceIsSentWithinThirtyTwoBits) {
  ASSERT_TRUE(LogInWith({}, 10));
  SetEquipmentRows(Line());
  // Set after the login, whose reply fills the player's resources. Half of the minimum leaves room
  // to subtract a cost from the debt without overflowing 64 bits.
  GlobalData::Resource()->set_silver(std::numeric_limits<int64_t>::min() / 2);  // a silver debt
  auto view = Open(1001);
  // The calculated price keeps its full width; the limit is applied when the request is built,
  // where a plain narrowing could wrap to a wrong or negative amount.
  EXPECT_GT(view->CalculateGold(), std::numeric_limits<int>::max());
  ASSERT_TRUE(Sent(401, [&] { view->ImmediatelyOnClick(); }));
  EXPECT_EQ(Decode<request::EquipmentReq>(Packets(401).back()).costres().gold(),
            std::numeric_limits<int>::max());
  Settle();
}

TEST_F(FoundryTest, WhileAJobRunsNeitherForgeButtonIsReachable) {
  ASSERT_TRUE(LogInWith({}, 10));
  SetEquipmentRows(Line());
  auto view = Open(1001);
  EXPECT_TRUE(VisibleAt(view->transform(), "Forging/FoundryBtn"));
  EXPECT_FALSE(VisibleAt(view->transform(), "ProgressCommonItem"));
  ASSERT_TRUE(Sent(401, [&] { view->FoundryOnClick(); }));
  // The click alone does not hide the buttons at once, so frames run until the server's answer has
  // arrived and the window has switched.
  ASSERT_TRUE(StepUntil([&] { return !VisibleAt(view->transform(), "Forging"); }));
  // VisibleAt looks at the parents too, so hiding "Forging" takes both buttons out of reach
  // together.
  EXPECT_FALSE(VisibleAt(view->transform(), "Forging/ImmediatelyBtn"));
  EXPECT_FALSE(VisibleAt(view->transform(), "EquipGroupGrid"));
  EXPECT_TRUE(VisibleAt(view->transform(), "ProgressCommonItem"));
  // Ending the job has to bring the buttons and the quality grid back in the same open window,
  // without opening it again.
  answers->EndQueues();
  ASSERT_TRUE(StepUntil([&] { return VisibleAt(view->transform(), "Forging"); }));
  EXPECT_TRUE(VisibleAt(view->transform(), "Forging/FoundryBtn"));
  EXPECT_TRUE(VisibleAt(view->transform(), "EquipGroupGrid"));
  EXPECT_FALSE(VisibleAt(view->transform(), "ProgressCommonItem"));
}

TEST_F(FoundryTest, TheCardDrawsOtherQualitiesWhite) {
  EXPECT_EQ(ViewEquipBase::GetQualityColor(2), (widgets::Color{0, 1, 0, 1}));
  EXPECT_EQ(ViewEquipBase::GetQualityColor(4), (widgets::Color{0x99 / 255.0f, 0, 1, 1}));
  EXPECT_EQ(ViewEquipBase::GetQualityColor(5), (widgets::Color{1, 0x66 / 255.0f, 0, 1}));
  // The values lie just below, just above and well outside the range 1 to 5, so a lookup by
  // quality must not run past its ends.
  for (const int quality : {0, 6, -1}) EXPECT_EQ(ViewEquipBase::GetQualityColor(quality), widgets::kWhite);
}

}  // namespace
