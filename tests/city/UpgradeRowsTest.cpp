// The rows of the upgrade windows: a resource requirement against the player's amount, the
// effect of the next level, the prerequisite building and item, and the unlocked building kind.
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "city/BuildResUpEffectItem.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/PreConditionRows.h"
#include "city/UnlockBuildItem.h"
#include "city/UpNeedResItem.h"
#include "city/UpdateBuilding.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "player/ViewGetResource.h"
#include "quest/MissionGuideManage.h"
#include "quest/TutorialManage.h"
#include "ui/TipsView.h"
#include "ui/UINodeManager.h"

namespace {

using namespace citytest;
using engine::Ref;

// Tests the rows of the upgrade window one by one. Row<T>() makes a single row under the UI
// centre, and the test then calls Init and RefreshUI itself. Where a row needs its window,
// FirstRowOfBarracksUpgrade opens the real barracks upgrade and picks the row out of its list.
// Amounts reach the rows as server pushes that land in GlobalData, and names, effects and
// prerequisites come from the shared tables, so a test sets its table rows before it creates or
// refreshes the row that reads them.
class UpgradeRowsTest : public UpgradeFixture {
 protected:
  template <class T>
  Ref<T> Row() {
    auto row = GlobalData::NEWUI<T>(Center(), true);
    Frame();
    return row;
  }
  // Starts from the sample resources and overrides two of them. Wood is fixed at 1,234,567 so that
  // the wood case below meets its need exactly. The wait looks at the ore alone.
  bool Ore(int64_t ore) {
    common::UserResource resource = SampleReply().resource();
    resource.set_ore(ore);
    resource.set_wood(1234567);
    return Pushed(10002, resource, [=] { return GlobalData::Resource()->ore() == ore; });
  }
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject().activeSelf(); }
  // The barracks' upgrade window (level 5 to 6) and its first row of kind T.
  template <class T>
  Ref<T> FirstRowOfBarracksUpgrade(Ref<UpdateBuilding>& window) {
    BuildTempData data;
    data.m_posID = kBarracksPosition;
    data.m_buildID = kBarracks6;
    window = UpdateBuilding::ShowUpdateBuilding(data, {}, {}, false);
    Frame();
    // Stays null when the window did not open or holds no row of kind T. The window goes out
    // through the parameter so that a caller can tell the two apart.
    Ref<T> row;
    if (!window) return row;
    for (const auto& tr : window->copyItemList)
      if (tr && !row) row = tr->gameObject().GetComponent<T>();
    return row;
  }
};

TEST_F(UpgradeRowsTest, ARequirementIsRedWithItsButtonOnlyBelowTheNeed) {
  struct Case {
    ResourceType kind;
    int64_t ore;
    int64_t need;
    const char* label;
    bool button;
  };
  // The limit is inclusive: 1,500 of 1,500 is met, 1,499 is red. The wood case runs with no ore at
  // all, so it also shows that a row reads only its own kind.
  const Case cases[] = {
      {ResourceType::ORE, 1500, 1500, "1,500/1,500", false},
      {ResourceType::ORE, 1499, 1500, "[ff0000]1,499[-]/1,500", true},
      {ResourceType::ORE, 0, 10, "[ff0000]0[-]/10", true},
      {ResourceType::WOOD, 0, 1234567, "1,234,567/1,234,567", false},
  };
  auto row = Row<UpNeedResItem>();
  ASSERT_TRUE(row);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(Ore(c.ore));
    // One row serves all the cases, so the button shown by the two red cases has to be hidden
    // again by the wood case.
    row->Init(c.kind, c.need);
    row->RefreshUI();
    EXPECT_EQ(Text(row->m_countLabel), c.label);
    EXPECT_EQ(Shown(row->m_addBtn.Get()), c.button);
  }
  // The last case left the row on wood, so this is the wood icon.
  EXPECT_EQ(row->m_iconType->spriteName(), "mutou");
  // The row follows the resources while it is enabled.
  row->Init(ResourceType::ORE, 100);
  row->RefreshUI();
  // No RefreshUI follows this push; the new text must come from the row's own reaction to the
  // resource change.
  ASSERT_TRUE(Ore(99));
  EXPECT_EQ(Text(row->m_countLabel), "[ff0000]99[-]/100");
}

TEST_F(UpgradeRowsTest, TheAddButtonAsksForTheWholeNeed) {
  auto row = Row<UpNeedResItem>();
  ASSERT_TRUE(row);
  // The player owns 1,500 ore, so 3,500 are missing, yet the window that opens is given the full
  // 5,000.
  row->Init(ResourceType::ORE, 5000);
  row->RefreshUI();
  ASSERT_TRUE(widgets::TouchDriver::Click(row->m_addBtn->gameObject()));
  EXPECT_EQ(ViewGetResource::M_NeedCount(), 5000);
  EXPECT_EQ(ViewGetResource::M_SpeedType(), ItemSpeedType::Iron);
}

TEST_F(UpgradeRowsTest, AddCountWritesWhatTheParameterGrowsBy) {
  auto permille = std::make_shared<EffectBuffClientData>();
  permille->id = 7003;
  permille->value_type = 10000;
  auto plain = std::make_shared<EffectBuffClientData>();
  plain->id = 7004;
  plain->value_type = 1;
  auto percent = std::make_shared<EffectBuffClientData>();
  percent->id = 7001;
  percent->value_type = 100;
  // 7001 is listed again beside the two new rows, so this list covers every id of the cases except
  // 7009, which is left out on purpose.
  testsupport::SetTableRows(TableDefine::effect_buff_client,
                            std::vector<std::shared_ptr<EffectBuffClientData>>{percent, permille, plain});
  struct Case {
    const char* cur;
    const char* next;
    const char* text;
  };
  // The difference is divided by the row's value type: 200 / 100 gives 2%, 200 / 10000 gives
  // 0.02%, and type 1 keeps 200 without a percent sign. An unchanged value, or a current parameter
  // with no number after its id, gives an empty text.
  const Case cases[] = {
      {"7001|500", "7001|700", "2%"},  {"7003|500", "7003|700", "0.02%"}, {"7004|500", "7004|700", "200"},
      {"7009|500", "7009|700", "200"},  // no buff row: the plain difference
      {"7001|500", "7001|500", ""},    {"7001", "7001|700", ""},          {"7001|", "7001|5", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildResUpEffectItem::AddCount(c.cur, c.next), c.text) << c.cur;
}

TEST_F(UpgradeRowsTest, AnEffectRowIsEmptyAtTheTopAndLeftAloneWithoutACaption) {
  auto top = Row<BuildResUpEffectItem>();
  ASSERT_TRUE(top);
  // The old text proves that the refresh clears the label instead of just not writing to it.
  top->m_desLabel->SetText("old");
  top->Init(100424, "0|cap_might", 0);
  top->RefreshUI();
  EXPECT_EQ(Text(top->m_desLabel), "") << "level index 24 has no next level";

  // The capture has to exist before the refresh that logs. This caption lacks the "index|" part,
  // so the row reports it and keeps its text.
  engine::LogCapture log;
  top->m_desLabel->SetText("old");
  top->Init(kBarracks5, "cap_might", 0);
  top->RefreshUI();
  EXPECT_EQ(Text(top->m_desLabel), "old");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cap_might"));
}

TEST_F(UpgradeRowsTest, APrerequisiteBuildingMetIsWhiteWithoutItsButton) {
  auto row = Row<PreBuildingLevelItem>();
  ASSERT_TRUE(row);
  // 100003 is level 3 + 1 = 4, which the login reply's headquarters just meets. The name comes
  // from the description row 100000 of the kind.
  row->Init(kHeadquarters4, {});
  row->RefreshUI();
  EXPECT_EQ(Text(row->m_contentLabel), "[FFFFFFFF]name_hq:Lv.4[-]");
  EXPECT_FALSE(Shown(row->m_goToBtn.Get()));
}

TEST_F(UpgradeRowsTest, ThePrerequisiteGoButtonGuidesToTheBuildingThenHidesTheUpgradeWindow) {
  // The headquarters shown by the home city, and the guide overlay after the main tutorial.
  auto node = engine::GameObject::Create("1")->AddComponent<CSLGObject>();
  node->SetBuilding(CBuildingManage::SearchBuilding(1));
  ui->LoadTutorialManage();
  ASSERT_TRUE(ui->_tutorialManage);
  ui->_tutorialManage->gameObject().SetActive(true);
  Frame();
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_Done;
  Ref<UpdateBuilding> window;
  // The barracks asks for 100004 (level 5) while the player owns 100003, so the row is unmet and
  // has its button to press.
  auto row = FirstRowOfBarracksUpgrade<PreBuildingLevelItem>(window);
  ASSERT_TRUE(window);
  ASSERT_TRUE(row);
  ASSERT_TRUE(widgets::TouchDriver::Click(row->m_goToBtn->gameObject()));
  const auto& guides = TutorialManage::Instance()->m_refTutorialDic;
  const auto guide = guides.find(MissionGuideManage::guideID);
  ASSERT_NE(guide, guides.end());
  // Must hold before front() is called, which is undefined on an empty container.
  ASSERT_FALSE(guide->second.empty());
  EXPECT_EQ(guide->second.front().m_type, 3);
  EXPECT_EQ(guide->second.front().m_uiIndex, kHeadquarters5) << "the camera goes to the building asked for";
  EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(UpgradeRowsTest, AnItemPrerequisiteWithoutACountNeedsOne) {
  // The item is "220112" with no "|count" part, and there is neither a cost nor a building to
  // meet, so the item is the only requirement left.
  SetBuildingRows({Building(kBarracks5, 0, 0, 0, 0, 60), Building(kBarracks6, 0, 0, 0, 0, 60, "", "220112")});
  Ref<UpdateBuilding> window;
  auto row = FirstRowOfBarracksUpgrade<PreItemUpBuilding>(window);
  ASSERT_TRUE(window);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->needCount, 1);
  EXPECT_EQ(Text(row->m_contentLabel), "[FF0000FF]item_permit:0/1[-]");
  ASSERT_TRUE(widgets::TouchDriver::Click(row->m_addBtn->gameObject()));
  // The shop window receives the defaulted count too, not just the label.
  EXPECT_EQ(ViewGetShopSpecialItem::SpecialShopItemId(), kPermit);
  EXPECT_EQ(ViewGetShopSpecialItem::SpecialShopItemNeedNum(), 1);
}

TEST_F(UpgradeRowsTest, AnUnlockedKindShowsItsFunctionInATipUnderTheRow) {
  // Only the barracks has a function text. The farm's is empty, and its tip falls back to the
  // building's name.
  auto des = Description(100400, "name_barracks");
  des->des_fuction = "fn_barracks";
  auto bare = Description(100900, "name_farm");
  testsupport::SetTableRows(TableDefine::building_des,
                            std::vector<std::shared_ptr<BuildingDesData>>{des, bare});
  for (const auto& [kind, text] : {std::pair{100400, "fn_barracks"}, std::pair{100900, "name_farm"}}) {
    auto copy = GlobalData::NewGameObject("ViewUnlockCityArea");
    ASSERT_TRUE(copy);
    copy->transform().SetParent(Center(), false);
    auto& rowObject = copy->transform().Find("UnlockBuildItem")->gameObject();
    rowObject.SetActive(true);  // the window keeps its row template hidden
    auto row = rowObject.GetComponent<UnlockBuildItem>();
    ASSERT_TRUE(row);
    row->Init(kind);
    Frame();
    EXPECT_EQ(Text(row->_labBuildName), kind == 100400 ? "name_barracks" : "name_farm");
    ASSERT_TRUE(widgets::TouchDriver::Click(row->gameObject()));
    auto tip = UINodeManager::Instance()->GetUINode<ViewTextTips>(UIMANAGE_MUTEX::UIMANAGE_TextTipsView);
    ASSERT_TRUE(tip);
    EXPECT_EQ(Text(tip->contentLabel), text);
    // The tip hangs under the clicked row, so its offset is relative to that row.
    EXPECT_EQ(tip->transform().parent(), &row->transform());
    EXPECT_EQ(tip->_y, 55) << "half the icon's height";
  }
}

}  // namespace
