// The resource row following the resource record while enabled, its food warning against the
// army's upkeep, and the reward icon's flight to its target with the target's bounce.
#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/AwardResTarget.h"
#include "player/BufferType.h"
#include "player/ResItem.h"
#include "player/ResourceItemMove.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kFoodOutput = 9102;  // RESOURCE_OUTPUT of food, per hour

class ResourceRowTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  ResourceRowTest() {
    tabletest::LoadSampleTables();
    testsupport::SetEffectBuffs({testsupport::EffectBuff(
        kFoodOutput, static_cast<int>(BufferType::RESOURCE_OUTPUT), 1, "Resource", 0)});
    StartUIRoot();
  }
  // A food row with its label and bar, inactive until shown.
  engine::Ref<ResItem> FoodRow() {
    auto row = engine::GameObject::Create("food");
    row->SetActive(false);
    engine::GameObject::Create("Lab_Num")->AddComponent<widgets::UILabel>()->transform().SetParent(
        &row->transform());
    engine::GameObject::Create("Bar")->AddComponent<widgets::UIProgressBar>()->transform().SetParent(
        &row->transform());
    auto item = row->AddComponent<ResItem>();
    item->Init(ResourceType::FOOD);
    return item;
  }
  static void SetFood(int64_t food) {
    common::UserResource resource;
    resource.set_food(food);
    GlobalData::ResourceChange(resource);
  }
};

TEST_F(ResourceRowTest, ARowDrawsTheFoodOnlyWhileEnabledAndAtOnceWhenEnabled) {
  SetFood(1200);
  auto row = FoodRow();
  row->UpdateMaxNum(4800);
  SetFood(2400);  // hidden: not drawn
  EXPECT_EQ(row->_curCount, 0);
  row->gameObject().SetActive(true);
  EXPECT_EQ(row->_curCount, 2400);
  EXPECT_FLOAT_EQ(row->_barNum->value(), 0.5f);
  SetFood(3600);
  EXPECT_EQ(row->_curCount, 3600);
  EXPECT_FLOAT_EQ(row->_barNum->value(), 0.75f);
  row->UpdateMaxNum(0);  // without a capacity the bar shows full
  EXPECT_FLOAT_EQ(row->_barNum->value(), 1.0f);
}

TEST_F(ResourceRowTest, TheLabelShowsTheShortFormOfEveryAmountDrawnAgainOrAnew) {
  auto row = FoodRow();
  row->UpdateMaxNum(4'000'000);
  row->gameObject().SetActive(true);
  // The same amount again, another one, back to an earlier one, and the same amount after the
  // label's text was written by someone else: each time the short form of the amount.
  struct Case {
    int64_t food;
    const char* overwritten;
  };
  for (const Case& c :
       {Case{2400, nullptr}, Case{2400, nullptr}, Case{3'600'000, nullptr}, Case{2400, nullptr},
        Case{999, nullptr}, Case{999, "other"}, Case{999, nullptr}, Case{1'234'567, nullptr}}) {
    SCOPED_TRACE(c.food);
    if (c.overwritten) row->_labNum->SetText(c.overwritten);
    SetFood(c.food);
    EXPECT_EQ(row->_labNum->text(), StringUtils::FormatResNum(c.food));
    EXPECT_EQ(row->_curCount, c.food);
  }
}

TEST_F(ResourceRowTest, TheFoodBlinksRedOnlyWhileTheOutputIsBelowTheUpkeep) {
  response::UserArmy soldiers;  // 1500 soldiers eating one food an hour each
  soldiers.set_armyid(1001);
  soldiers.set_freecount(1500);
  GlobalData::LstArmy() = {soldiers};
  auto row = FoodRow();
  row->gameObject().SetActive(true);
  struct Case {
    int64_t output;
    bool red;
  };
  for (const Case& c : {Case{1200, true}, Case{1500, false}}) {
    SCOPED_TRACE(c.output);
    testsupport::GiveBuff(kFoodOutput, c.output);
    row->UpdateColor();
    auto blink = row->_labNum->gameObject().GetComponent<widgets::TweenAlpha>();
    if (c.red) {
      ASSERT_TRUE(blink && blink->enabled());
      EXPECT_EQ(blink->from, 0.6f);
      EXPECT_EQ(blink->to, 1.0f);
      EXPECT_EQ(blink->duration, 0.7f);
      EXPECT_EQ(blink->style, widgets::UITweener::Style::Loop);
      EXPECT_EQ(blink->method, widgets::UITweener::Method::EaseInOut);
      EXPECT_EQ(row->_textColor.g, 0.0f);
    } else {
      EXPECT_FALSE(blink && blink->enabled());
      EXPECT_EQ(row->_labNum->color(), widgets::kWhite);
      EXPECT_EQ(row->_textColor.g, 1.0f);
    }
  }
}

TEST_F(ResourceRowTest, AnIconFliesToItsTargetInAboutASecondAndTheTargetBounces) {
  for (const bool bounces : {true, false}) {
    SCOPED_TRACE(bounces);
    auto from = engine::GameObject::Create("From");
    auto to = engine::GameObject::Create("To");
    to->transform().SetPosition(glm::vec3(100.0f, 50.0f, 0.0f));
    if (bounces) to->AddComponent<AwardResTarget>();
    auto icon = engine::GameObject::Create("Icon");
    icon->SetActive(false);
    auto move = icon->AddComponent<ResourceItemMove>();
    move->Set(AwardType::WOOD, &from->transform(), &to->transform());
    icon->SetActive(true);
    Frame();
    // Slow at first: after the first step it has gone less than a hundredth of the way.
    ASSERT_TRUE(icon);
    EXPECT_LT(icon->transform().position().x, 1.0f);
    bool swung = false;
    for (int i = 0; i < 40 && icon; ++i) Frame(0.02);
    EXPECT_TRUE(icon);  // 0.8 s: still on its way
    for (int i = 0; i < 20; ++i) {
      Frame(0.02);
      swung = swung || to->transform().localScale() != glm::vec3(1.0f);
    }
    EXPECT_FALSE(icon);  // landed and gone
    EXPECT_EQ(swung, bounces);
  }
}

}  // namespace
