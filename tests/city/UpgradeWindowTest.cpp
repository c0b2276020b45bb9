// The building upgrade window over the fake server: every row of the next level, the diamond
// price of what is missing and of the time, the refusals in their order, and the create,
// upgrade and immediate requests its two buttons send.
#include <vector>

#include "UpgradeFixture.h"
#include "city/BuildResUpEffectItem.h"
#include "city/CBuildingManage.h"
#include "city/PreConditionRows.h"
#include "city/UpNeedResItem.h"
#include "city/UpdateBuilding.h"
#include "data/TextTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/CItemManage.h"
#include "ui/ProgressBars.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace citytest;
using engine::Ref;

// Drives the whole upgrade window, from opening it to the request that leaves for the server. A
// test first sets the player's state through pushes or the building store, then calls Open, reads
// the labels and rows, presses a button and decodes what was sent: command 100 for a creation, 101
// for an upgrade. Changing the state after Open tests the live redraw instead. The window object
// is kept when hidden, so a test that opens it twice hides it in between and gets the same object
// back. The two counters record how often its callbacks ran.
class UpgradeWindowTest : public UpgradeFixture {
 protected:
  Ref<UpdateBuilding> Open(int buildId, int position = kBarracksPosition, bool empty = false) {
    BuildTempData data;
    data.m_posID = position;
    data.m_buildID = buildId;
    // The kind sits in the middle digits of the id: 100405 / 100 = 1004, and 1004 % 1000 = 4, the
    // barracks; 100900 gives 9, the farm.
    data.m_cObjectType = static_cast<CObjectType>((buildId / 100) % 1000);
    data.isEmptyBuild = empty;
    auto window = UpdateBuilding::ShowUpdateBuilding(
        data, [this] { ++updates; }, [this] { ++closes; }, empty);
    Frame();
    return window;
  }
  // The components T below the window's lists, in child order.
  template <class T>
  static std::vector<Ref<T>> Rows(const UpdatesBase& window) {
    std::vector<Ref<T>> out;
    // The list mixes rows of several kinds. Empty entries and rows without a T are skipped, and
    // the rest keep the list's order, which the label comparisons rely on.
    for (const auto& row : window.copyItemList)
      if (row)
        if (auto script = row->gameObject().GetComponent<T>()) out.push_back(script);
    return out;
  }
  static std::vector<std::string> Labels(const std::vector<Ref<UpNeedResItem>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(Text(row->m_countLabel));
    return out;
  }
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject().activeSelf(); }
  // Fields not named here, such as stone, keep the sample reply's values.
  common::UserResource Resources(int64_t food, int64_t wood, int64_t ore, int64_t gold) const {
    common::UserResource resource = SampleReply().resource();
    resource.set_food(food);
    resource.set_wood(wood);
    resource.set_ore(ore);
    resource.set_gold(gold);
    return resource;
  }
  bool SetResources(int64_t food, int64_t wood, int64_t ore, int64_t gold) {
    // The wait ends once all four amounts match, so it proves that the push arrived only if at
    // least one of them differs from what the player had.
    return Pushed(10002, Resources(food, wood, ore, gold), [=] {
      const auto& owned = GlobalData::Resource();
      return owned->food() == food && owned->wood() == wood && owned->ore() == ore && owned->gold() == gold;
    });
  }
  // The headquarters at level 5, as the store holds it after the server's report.
  void GiveHeadquarters5() {
    // Goes straight into the building store without a packet. Index 0 is the headquarters because
    // Reply() adds it first.
    auto reply = Reply();
    reply.mutable_buildings(0)->set_itemid(kHeadquarters5);
    CBuildingManage::LoginReceive(reply);
  }
  bool GivePermits(int count) {
    // The count is the new total, not an addition: pushing 2 after 3 must leave 2, as the refusal
    // cases need.
    return Pushed(10008, Spec(kPermit, count), [=] { return CItemManage::GetItemCount(kPermit) == count; });
  }
  static common::ItemSpec Spec(int id, int count) {
    common::ItemSpec spec;
    spec.set_itemid(id);
    spec.set_itemcount(count);
    return spec;
  }
  // GoogleTest builds a new fixture object for each test, so both counters start at zero.
  int updates = 0;
  int closes = 0;
};

TEST_F(UpgradeWindowTest, TheNextLevelShowsEveryRequirementCostAndEffectRow) {
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->m_typeLabel), "name_barracks");
  EXPECT_EQ(window->m_typeIcon->spriteName(), "icon_name_barracks");
  // The level shown is the current one, not the level being bought: 5 of 25, which also puts the
  // slider at 5 / 25 = 0.2.
  EXPECT_EQ(Text(window->m_levelBuildLabel), "5/25");
  EXPECT_FLOAT_EQ(window->m_levelSlider->value(), 0.2f);
  EXPECT_EQ(Text(window->m_buildDescriptLabel), "JZty_000");
  EXPECT_EQ(Text(window->m_immediateLabel), "JZui_004");
  EXPECT_EQ(Text(window->m_upLabel), "JZui_003");
  // The table time of 600 s. The real time is the same here because no construction buff is
  // active.
  EXPECT_EQ(Text(window->m_upTimeLabel), "10:00");
  EXPECT_EQ(Text(window->m_realTimeLabel), "10:00");

  // The headquarters is at level 4 of the 5 needed, and no permit is owned: both red with their buttons.
  const auto buildings = Rows<PreBuildingLevelItem>(*window);
  // The prerequisite "100004" reads as level 4 + 1 = 5 of the headquarters.
  ASSERT_EQ(buildings.size(), 1u);
  EXPECT_EQ(Text(buildings[0]->m_contentLabel), "[FF0000FF]name_hq:Lv.5[-]");
  EXPECT_TRUE(Shown(buildings[0]->m_goToBtn.Get()));
  const auto items = Rows<PreItemUpBuilding>(*window);
  ASSERT_EQ(items.size(), 1u);
  // The count is the part after the bar in "220112|3".
  EXPECT_EQ(items[0]->needCount, 3);
  EXPECT_EQ(Text(items[0]->m_contentLabel), "[FF0000FF]item_permit:0/3[-]");
  EXPECT_TRUE(Shown(items[0]->m_addBtn.Get()));

  // Food, wood and ore in the row's order (no stone); the ore is short.
  const auto needs = Rows<UpNeedResItem>(*window);
  EXPECT_EQ(Labels(needs), (std::vector<std::string>{"12,000/1,000", "8,000/2,000", "1,500/300"}));
  for (const auto& row : needs) EXPECT_FALSE(Shown(row->m_addBtn.Get()));
}

TEST_F(UpgradeWindowTest, EffectRowsShowWhatTheNextLevelAdds) {
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  Frame();  // the effect rows draw at their first frame
  std::vector<std::string> effects;
  // The leading number of each caption picks the value it describes: 0 the power, 1 the first
  // parameter, 2 the second. An unchanged value still has its row in the list, but the row is
  // blank, caption included.
  for (const auto& row : Rows<BuildResUpEffectItem>(*window)) effects.push_back(Text(row->m_desLabel));
  // Might 160 - 100; the percentage parameter 500 -> 700 of value type 100; the second parameter unchanged.
  EXPECT_EQ(effects, (std::vector<std::string>{"cap_might60", "cap_train2%", ""}));
}

TEST_F(UpgradeWindowTest, ThePriceCountsTheMissingResourcesAndTheBuffedTime) {
  // Wood 8,000 of 2,000 and food 12,000 of 1,000 are covered; ore 100 of 300 is 200 short.
  ASSERT_TRUE(SetResources(12000, 8000, 100, 50));
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  // 600 s less the free speed-up of 300 s of the building queue, and the 200 ore.
  EXPECT_EQ(window->CalculateGold(), 300 + 200);
  EXPECT_EQ(Text(window->m_gold_Label), "500");
  // The price follows the resources while the window is open: the ore arrives, the time is left.
  ASSERT_TRUE(SetResources(12000, 8000, 300, 51));
  // 300 of 300 ore counts as covered, so only the 300 s remain. The test calls no refresh; the
  // open window redraws itself.
  EXPECT_EQ(Text(window->m_gold_Label), "300");
}

TEST_F(UpgradeWindowTest, AFlatReductionBeyondTheTimeLeavesAPriceOfOne) {
  testsupport::SetEffectBuffs(
      {testsupport::EffectBuff(18001, static_cast<int>(BufferType::CONSTRUCT_SPEED), 1)});
  // The buff takes 1,000 s off a 600 s upgrade, so the time falls below zero. The price must then
  // stop at 1 and not become zero or negative.
  testsupport::GiveBuff(18001, 1000);
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  EXPECT_LE(window->realTime, 0.0f);
  EXPECT_EQ(window->CalculateGold(), 1);
  EXPECT_EQ(Text(window->m_gold_Label), "1");
}

TEST_F(UpgradeWindowTest, AneedOfTheLastBuildingNeverEntersThePriceOfTheNext) {
  // The barracks needs ore the player lacks; the farm built after it needs food only.
  ASSERT_TRUE(SetResources(12000, 8000, 0, 50));
  auto barracks = Open(kBarracks6);
  ASSERT_TRUE(barracks);
  // All 300 ore are missing, and 600 s less the free 300 s leave another 300.
  EXPECT_EQ(barracks->CalculateGold(), 300 + 300);
  // Hiding keeps the window object and whatever its need table holds, so the next Open has to
  // clear the barracks' ore from it.
  UINodeManager::Instance()->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding, 5.0f);
  Frame();
  auto farm = Open(kFarm1, kFreePosition, true);
  ASSERT_EQ(farm.Get(), barracks.Get()) << "the registry shows the kept window again";
  EXPECT_EQ(farm->resUpNeedDic[ResourceType::ORE], 0);
  // The 500 food are covered by 12,000 and no time is left to pay for, so the lowest price of 1
  // applies.
  EXPECT_EQ(farm->CalculateGold(), 1) << "its 30 s are within the free speed-up";
}

TEST_F(UpgradeWindowTest, PricesAndAmountsStay64BitFromTheTableToTheTextsAndTheRequest) {
  // A level that costs five billion food, priced one diamond per unit: the row, the price and the
  // request carry the whole amounts, and the button writes the price with all its digits.
  SetBuildingRows({Building(kBarracks5, 0, 0, 0, 0, 60), Building(kBarracks6, 5'000'000'000, 0, 0, 0, 0)});
  // The diamonds must exceed the price of nearly five billion, or confirming would end in the
  // dialog about too few diamonds and send no request.
  ASSERT_TRUE(SetResources(12000, 8000, 1500, 9'000'000'000));
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  const auto needs = Rows<UpNeedResItem>(*window);
  EXPECT_EQ(Labels(needs), (std::vector<std::string>{"[ff0000]12,000[-]/5,000,000,000"}));
  // The exact difference is 4,999,988,000. Between 2^32 and 2^33 a float holds only multiples of
  // 512, and the nearest one is 9,765,602 * 512 = 4,999,988,224. The upgrade time is 0 and adds
  // nothing.
  const int64_t price = window->CalculateGold();
  EXPECT_EQ(price, 4'999'988'224) << "5,000,000,000 - 12,000 in single precision, no narrowing to 32 bits";
  EXPECT_EQ(Text(window->m_gold_Label), "4999988224");

  ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "ImmediatelyBtn"));
  Frame();
  auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(Sent(101, [&] { dialog->SureOnClick(); }));
  const auto sent = Decode<request::BuildingReq>(Packets(101).back());
  EXPECT_TRUE(sent.isimmediately());
  EXPECT_EQ(sent.costres().gold(), price);
  EXPECT_EQ(sent.costres().food(), 12000) << "the whole stock goes with an immediate upgrade";
}

TEST_F(UpgradeWindowTest, AHugePriceIsWrittenInAllItsDigitsOnTheButtonAndInTheQuestion) {
  // 12,345,978 s less the free 300 s is 12,345,678. That is below 2^24, so a float still holds it
  // exactly and only the formatting is under test.
  SetBuildingRows({Building(kBarracks5, 0, 0, 0, 0, 60), Building(kBarracks6, 0, 0, 0, 0, 12'345'978)});
  auto text = std::make_shared<TextData>();
  text->id = "TS_tip_001";
  // The placeholder makes the question contain the price; the dialog has to fill it with the same
  // digits as the button.
  text->US = "Finish at once for {0} diamonds?";
  testsupport::SetTableRows(TableDefine::text, std::vector<std::shared_ptr<TextData>>{text});
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->CalculateGold(), 12'345'678);
  EXPECT_EQ(Text(window->m_gold_Label), "12345678") << "all the digits, not a float's 1.234568E+07";
  // The question appears although the player has just 50 diamonds: the balance is checked after
  // the confirmation, in ImmediateAffirm.
  window->ImmediatelyOnClick();
  Frame();
  auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Text(dialog->m_contentLabel), "Finish at once for 12345678 diamonds?");
}

TEST_F(UpgradeWindowTest, TheUpgradeButtonRefusesInItsOrderAndSendsNothing) {
  struct Case {
    const char* name;
    int64_t ore;
    bool headquarters;
    int permits;
    bool queueBusy;
    const char* text;
  };
  // Each case removes the reason that stopped an earlier one, so the next check in line gives the
  // answer. The first case lacks everything and must name the resources. A low headquarters and
  // missing permits share one text.
  const Case cases[] = {
      {"resources and prerequisites missing", 0, false, 0, false, "[ff0000]XX_019[-]"},
      {"headquarters too low", 1500, false, 3, false, "[ff0000]XX_018[-]"},
      {"permits missing", 1500, true, 2, false, "[ff0000]XX_018[-]"},
      {"building queue busy", 1500, true, 3, true, "[ff0000]XX_020[-]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SetResources(12000, 8000, c.ore, 50));
    // Nothing takes the headquarters back between cases, so the cases that need it low have to
    // stay ahead of those that raise it.
    if (c.headquarters) GiveHeadquarters5();
    ASSERT_TRUE(GivePermits(c.permits));
    if (c.queueBusy) {
      response::UserQueue queue;
      queue.set_qid(31);
      queue.set_type(1);
      // Started 10 s ago and ending in 600 s, so the queue counts as running when the window
      // opens.
      queue.set_starttime(static_cast<int32_t>(GlobalData::GetServerTimeSecond() - 10));
      queue.set_itemid(kBarracks5);
      queue.set_finishtime(static_cast<int32_t>(GlobalData::GetServerTimeSecond() + 600));
      queue.set_endtime(static_cast<int32_t>(GlobalData::GetServerTimeSecond() + 600));
      ASSERT_TRUE(Pushed(10001, queue, [] {
        return !QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding).empty();
      }));
    }
    auto window = Open(kBarracks6);
    ASSERT_TRUE(window);
    if (c.queueBusy) {
      // The running building queue is the first row of the list, as a bar.
      ASSERT_GT(window->m_baseInfoParent->childCount(), 0);
      EXPECT_TRUE(
          window->m_baseInfoParent->GetChild(0)->gameObject().GetComponent<ProgressUpPanelBuildItem>())
          << window->m_baseInfoParent->GetChild(0)->gameObject().name();
    }
    // The texts add up over the cases, so the click is judged by the one text it adds.
    const auto before = HudTexts().size();
    ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "UpBtn"));
    Settle();
    const auto texts = HudTexts();
    ASSERT_EQ(texts.size(), before + 1);
    EXPECT_EQ(texts.back(), c.text);
    EXPECT_TRUE(window->gameObject().activeSelf());
    // Checked in every case, so no refusal may have sent an upgrade so far.
    EXPECT_TRUE(Packets(101).empty());
    // Closes the window so that the next case opens it anew with its own state.
    UINodeManager::Instance()->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding, 5.0f);
    Frame();
  }
}

TEST_F(UpgradeWindowTest, TheUpgradeButtonSendsTheUpgradeAndClosesOnce) {
  // With the headquarters, the permits and the login's resources, every requirement is met and the
  // queue is free.
  GiveHeadquarters5();
  ASSERT_TRUE(GivePermits(3));
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  ASSERT_TRUE(Sent(101, [&] { widgets::TouchDriver::Click(window->transform(), "UpBtn"); }));
  const auto sent = Decode<request::BuildingReq>(Packets(101).back());
  EXPECT_EQ(sent.position(), kBarracksPosition);
  EXPECT_EQ(sent.item1().itemid(), kBarracks6);
  EXPECT_FALSE(sent.isimmediately());
  // A normal upgrade pays with time, so no diamonds go into the request.
  EXPECT_EQ(sent.costres().gold(), 0);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_EQ(updates, 1);
  // The window is already closed. A callback that was still stored would run a second time here.
  UpdateBuilding::ClosePanel();
  EXPECT_EQ(updates, 1) << "the update callback is raised once and cleared";
  EXPECT_TRUE(Packets(100).empty());
}

TEST_F(UpgradeWindowTest, ACreationShowsLevelZeroAndSendsTheCreateRequest) {
  // The empty flag marks a free plot. The farm's row is level 1, but nothing stands there yet, so
  // the label counts from 0.
  auto window = Open(kFarm1, kFreePosition, true);
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->m_levelBuildLabel), "0/25");
  EXPECT_EQ(Text(window->m_immediateLabel), "Button_010");
  EXPECT_EQ(Text(window->m_upLabel), "JZui_000");
  // The farm has no prerequisites and its 500 food are in stock, so the button sends at once, as a
  // create command and not as an upgrade.
  ASSERT_TRUE(Sent(100, [&] { widgets::TouchDriver::Click(window->transform(), "UpBtn"); }));
  const auto sent = Decode<request::BuildingReq>(Packets(100).back());
  EXPECT_EQ(sent.position(), kFreePosition);
  EXPECT_EQ(sent.item1().itemid(), kFarm1);
  EXPECT_TRUE(Packets(101).empty());
}

TEST_F(UpgradeWindowTest, TheTopLevelHidesTheUpgradeButtonAndTheTimesButKeepsTheDiamondButton) {
  auto window = Open(kBarracksTop);
  ASSERT_TRUE(window);
  // 100425 % 100 is 25, the highest level, so the label shows a full count and there is nothing
  // left to upgrade to.
  EXPECT_EQ(Text(window->m_levelBuildLabel), "25/25");
  EXPECT_FALSE(Shown(window->m_upBtn.Get()));
  for (const auto& label :
       {window->m_upTimeLabel, window->m_upTimeLabel_2, window->m_realTimeLabel, window->m_realTimeLabel_2})
    EXPECT_FALSE(Shown(label.Get()));
  EXPECT_TRUE(Shown(window->m_immediatelyBtn.Get()));
}

TEST_F(UpgradeWindowTest, TheDiamondButtonAsksWhenOnlyResourcesAndTheQueueAreMissing) {
  GiveHeadquarters5();
  ASSERT_TRUE(GivePermits(3));
  // No ore, but more than enough diamonds. Missing resources do not block this button as they
  // block the upgrade button; they go into the price.
  ASSERT_TRUE(SetResources(12000, 8000, 0, 10'000));
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "ImmediatelyBtn"));
  Frame();
  auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  // The dialog must also be active, because merely finding it in the registry does not show that
  // it is on screen.
  ASSERT_TRUE(dialog && dialog->gameObject().activeSelf());
  ASSERT_TRUE(Sent(101, [&] { dialog->SureOnClick(); }));
  const auto sent = Decode<request::BuildingReq>(Packets(101).back());
  EXPECT_TRUE(sent.isimmediately());
  // 300 for the time after the free speed-up and 300 for the missing ore.
  EXPECT_EQ(sent.costres().gold(), 300 + 300);
  // The whole wood stock is sent, not the 2,000 that the level costs.
  EXPECT_EQ(sent.costres().wood(), 8000);
  EXPECT_EQ(sent.costres().ore(), 0);
  EXPECT_EQ(updates, 1);
}

TEST_F(UpgradeWindowTest, TooFewDiamondsShowsTheNotEnoughDialogAndSendsNothing) {
  GiveHeadquarters5();
  ASSERT_TRUE(GivePermits(3));
  auto window = Open(kBarracks6);  // price 300, 50 diamonds
  ASSERT_TRUE(window);
  // Called directly, which skips the question and goes to the step after the confirmation. The
  // prerequisites are met, so the diamonds are the only thing missing.
  window->ImmediateAffirm();
  Settle();
  auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  // The same kind of dialog as the question, told apart by its text.
  EXPECT_EQ(Text(dialog->m_contentLabel), "button_desc_001");
  EXPECT_TRUE(Packets(101).empty());
  EXPECT_TRUE(window->gameObject().activeSelf());
}

TEST_F(UpgradeWindowTest, BuyingTheMissingItemRedrawsTheOpenWindowOnly) {
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  ASSERT_TRUE(GivePermits(3));
  Frame();
  // The rows are looked up after the push and a frame, so the check reads what the redraw left in
  // the list.
  auto items = Rows<PreItemUpBuilding>(*window);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(Text(items[0]->m_contentLabel), "[FFFFFFFF]item_permit:3/3[-]");
  EXPECT_FALSE(Shown(items[0]->m_addBtn.Get()));

  UINodeManager::Instance()->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding, 5.0f);
  Frame();
  // Hiding the window empties its list, which gives the next check a state that a redraw would
  // visibly change.
  EXPECT_TRUE(window->copyItemList.empty());
  // Going from 3 permits to 1 is a real change, so the wait proves that the push was handled while
  // the window was hidden.
  ASSERT_TRUE(GivePermits(1));
  EXPECT_TRUE(window->copyItemList.empty()) << "a hidden window does not redraw";
}

TEST_F(UpgradeWindowTest, TheCloseCallbackRunsOnceWhenTheWindowCloses) {
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  window->Close();
  // The second call finds the window closed and must not raise the callback again.
  window->Close();
  EXPECT_EQ(closes, 1);
}

}  // namespace
