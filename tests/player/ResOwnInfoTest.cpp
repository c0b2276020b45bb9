// The resource overview over the UI root: counters unlocked by the citadel level, maximums that
// follow the capacity buffs while the window is shown, and the questionnaire's address checks.
#include <gtest/gtest.h>

#include "city/CBuildingManage.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "data/LanguageString.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/ViewResOwnInfo.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIHooks.h"

namespace {

constexpr int kCapacityBuff = 9101;  // RESOURCE_CAPACITY of food
constexpr int kOutputBuff = 9102;    // RESOURCE_OUTPUT of food

// Every test starts with the sample tables loaded, two food buff rows defined, the UI root running
// and the citadel at level 15. Tests that need another citadel level or a buff value send it
// through the helpers below.
class ResOwnInfoTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  ResOwnInfoTest() {
    tabletest::LoadSampleTables();
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(kCapacityBuff, static_cast<int>(BufferType::RESOURCE_CAPACITY), 1,
                                 "Resource", 0),
         testsupport::EffectBuff(kOutputBuff, static_cast<int>(BufferType::RESOURCE_OUTPUT), 1, "Resource",
                                 0)});
    StartUIRoot();
    SetCitadel(15);
  }
  static void SetCitadel(int level) {
    response::LoginResponse reply;
    auto* citadel = reply.add_buildings();
    citadel->set_position(1);
    // The item id carries the level as an offset from 1, so level 15 gives 100014 and level 20
    // gives 100019. It has to agree with the level field set next.
    citadel->set_itemid(100000 + level - 1);  // kind 0
    citadel->set_level(level);
    CBuildingManage::LoginReceive(reply);
  }
  // Delivers one buff as a received message. A second value for the same id replaces the first:
  // 5000 followed by 9000 gives a maximum of 9000, not 14000.
  static void Buff(int id, int64_t value) {
    common::BuffInfo buff;
    buff.set_buffid(id);
    buff.set_value(value);
    ProductBufferManage::OnReceiveBuff(buff);
  }
  // Shows the view, runs one frame and looks the view up in the registry. The reference can be
  // empty, so callers assert it before use.
  engine::Ref<ViewResOwnInfo> Open() {
    ViewResOwnInfo::Show(true);
    Frame();
    return registry->GetUINode<ViewResOwnInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewResOwnInfo);
  }
};

TEST_F(ResOwnInfoTest, CountersShowFromTheirCitadelLevel) {
  auto view = Open();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->dicRes.size(), 5u);
  EXPECT_TRUE(view->dicRes[ResourceType::ORE]->gameObject().activeSelf());      // 15
  EXPECT_FALSE(view->dicRes[ResourceType::SILVER]->gameObject().activeSelf());  // 20
  // Level 15 lies between the two thresholds, which is why ore was visible and silver was not.
  // Raising the citadel while the view is open must be enough, as neither a reopening nor a frame
  // comes in between.
  SetCitadel(20);  // the building change shows it
  EXPECT_TRUE(view->dicRes[ResourceType::SILVER]->gameObject().activeSelf());
}

TEST_F(ResOwnInfoTest, TheScenesShowAndHideIt) {
  SceneServices::Run(SceneService::ShowResourceBar);
  auto view = registry->GetUINode<ViewResOwnInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewResOwnInfo);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->transform().parent(), &ui->m_anchorTopRight->transform());
  // Hiding only deactivates the object: the reference taken before is still valid and is read
  // again below.
  SceneServices::Run(SceneService::HideResourceBar);
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(ResOwnInfoTest, MaximumsFollowCapacityBuffsOnlyWhileShown) {
  auto view = Open();
  ASSERT_TRUE(view);
  auto& food = *view->dicRes[ResourceType::FOOD];
  EXPECT_EQ(food._maxCount, 0);
  Buff(kCapacityBuff, 5000);
  EXPECT_EQ(food._maxCount, 5000);
  Buff(kOutputBuff, 100);  // output: the colour only
  EXPECT_EQ(food._maxCount, 5000);

  ViewResOwnInfo::Show(false);  // hidden during a battle
  // This value arrives while the view is hidden and is not picked up, so the maximum stays at 5000
  // even after the view returns. The next capacity buff, 9000, is what moves it again.
  Buff(kCapacityBuff, 8000);
  ViewResOwnInfo::Show(true);
  Frame();
  EXPECT_EQ(food._maxCount, 5000);  // shown again: nothing recomputed
  Buff(kCapacityBuff, 9000);
  EXPECT_EQ(food._maxCount, 9000);
}

TEST_F(ResOwnInfoTest, FoodPulsesRedWhileTheArmyEatsMoreThanTheCityMakes) {
  auto view = Open();
  ASSERT_TRUE(view);
  auto& food = *view->dicRes[ResourceType::FOOD];
  response::UserArmy soldiers;  // 50 soldiers eating 1 food an hour each, and no food output at all
  soldiers.set_armyid(1001);
  soldiers.set_freecount(50);
  // The list is assigned directly, so the test calls UpdateOutput itself to have the balance
  // worked out: 50 eaten an hour against 0 made.
  GlobalData::LstArmy() = {soldiers};
  view->UpdateOutput();
  auto pulse = food._labNum->gameObject().GetComponent<widgets::TweenAlpha>();
  ASSERT_TRUE(pulse);
  EXPECT_TRUE(pulse->enabled());
  EXPECT_EQ(pulse->style, widgets::UITweener::Style::Loop);
  EXPECT_EQ(food._textColor.r, 1.0f);
  EXPECT_EQ(food._textColor.g, 0.0f);
  Buff(kOutputBuff, 100);  // an output buff: the colour is checked again
  // With no army left nothing is eaten, so the counter must stop its tween and return to white.
  // The component stays on the label and is only disabled.
  GlobalData::LstArmy().clear();
  view->UpdateOutput();
  EXPECT_FALSE(pulse->enabled());
  EXPECT_EQ(food._labNum->color(), widgets::kWhite);
}

TEST_F(ResOwnInfoTest, TheQuestionnaireOpensOnlyHttpsAddresses) {
  std::vector<std::string> opened;
  // Replaces the hook that opens addresses with a recorder, so no browser starts and the exact
  // text passed on can be compared at the end.
  UIHooks::Current().OpenURL = [&](const std::string& address) { opened.push_back(address); };
  struct Case {
    const char* answer;
    bool opens;
  };
  for (const Case& c : {Case{"https://survey.test/q\n", true}, Case{"https://survey.test/\nform\n", true},
                        Case{"http://survey.test/q", false}, Case{"javascript:alert(1)", false},
                        Case{"file:///etc/passwd", false}, Case{"", false}}) {
    SCOPED_TRACE(c.answer);
    engine::LogCapture log;
    EXPECT_EQ(ViewResOwnInfo::OpenQuestionnaire(c.answer), c.opens);
    // The log line must appear for each refused answer, the empty one included, and must be absent
    // for the accepted ones.
    EXPECT_EQ(log.Contains("not an https address"), !c.opens);
  }
  // Comparing the whole list also proves that refused answers never reached the hook and that each
  // accepted one was opened once.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://survey.test/q", "https://survey.test/form"}));
}

TEST_F(ResOwnInfoTest, DiamondsAreWrittenOnceThePlayerIsLoaded) {
  common::UserResource resource;
  resource.set_gold(77);
  GlobalData::ResourceChange(resource);
  auto view = Open();
  ASSERT_TRUE(view);
  // The 77 diamonds are already stored, but the label stays empty until the player counts as
  // loaded. The same change raised again after that writes it.
  EXPECT_EQ(view->labDiamond->text(), "");
  GlobalData::RoleData()->Loaded = true;
  GlobalData::ResourceChange(resource);
  EXPECT_EQ(view->labDiamond->text(), "77");
}

}  // namespace
