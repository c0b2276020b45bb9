/*
 * Drives the count picker and its number pad through clicks and slides, and checks the count,
 * label, knob and reported values after each. The fixture spawns one picker, and Init starts it
 * over with a range and a callback that fills the list of reports. The knob shows the count as a
 * share of the maximum given to Init, even after ResetMaxSelect has lowered the limit. The pad is
 * a separate view, found through the registry once the picker has opened it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "UIFixture.h"
#include "platform/widgets/TouchDriver.h"
#include "ui/MultipleSelectBase.h"
#include "ui/TsTools.h"
#include "ui/ViewCalculator.h"

namespace {

using engine::Ref;
using widgets::TouchDriver;

class CountSelectionTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    StartUIRoot();
    TsTools::SpawUI<MultipleSelectBase>("MultipleSelect",
                                        [this](const Ref<MultipleSelectBase>& made) { picker = made; });
    // A fatal failure in SetUp keeps the test body from running, so the tests use the picker
    // unchecked.
    ASSERT_TRUE(picker);
    Frame();  // the slider has started: its changes notify
  }
  void Init(int64_t count, int64_t min, int64_t max) {
    picker->Init(count, min, max, [this](int64_t c) { reported.push_back(c); });
    // Drops whatever Init itself reported, so that the list holds only what the test's own actions
    // cause.
    reported.clear();
  }
  std::string Label() const { return picker->m_selectCountLabel->text(); }
  float Knob() const { return picker->m_slider->value(); }
  Ref<ViewCalculator> Pad() const {
    return registry->GetUINode<ViewCalculator>(UIMANAGE_MUTEX::UIMANAGE_ViewCalculator);
  }
  // Relies on the pad's buttons being ordered by digit: child 3 is the key 3.
  void Key(const Ref<ViewCalculator>& pad, int digit) {
    TouchDriver::Click(pad->m_numberParent->GetChild(digit)->gameObject());
  }

  Ref<MultipleSelectBase> picker;
  std::vector<int64_t> reported;
};

TEST_F(CountSelectionTest, TheSliderPicksTheCountAndSnapsNearTheLimit) {
  struct Case {
    int64_t scale, limit;
    float slide;
    int64_t count;
    float knob;
  };
  // The slide times the scale is cut to a whole number: 0.975 gives 97, three short of 100, and
  // stays; 0.985 gives 98 and becomes 100. On a scale of 3, 0.34 gives 1, already within 2 of the
  // limit, while 0.2 gives 0. Past a limit of 40, the slide to 0.9 is pulled back to 0.4, but 0.41
  // stays where it was dropped.
  const Case cases[] = {
      {100, 100, 0.975f, 97, 0.975f}, {100, 100, 0.985f, 100, 0.985f},  // within 2 of the limit
      {3, 3, 0.34f, 3, 0.34f},        {3, 3, 0.67f, 3, 0.67f},         {3, 3, 0.2f, 0, 0.2f},
      {100, 40, 0.9f, 40, 0.4f},      {100, 40, 0.41f, 40, 0.41f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slide);
    Init(1, 0, c.scale);
    if (c.limit != c.scale) picker->ResetMaxSelect(50, c.limit);
    TouchDriver::SlideTo(*picker->m_slider, c.slide);
    EXPECT_EQ(picker->m_selectCount, c.count);
    EXPECT_FLOAT_EQ(Knob(), c.knob);
    EXPECT_EQ(Label(), std::to_string(c.count));
    EXPECT_EQ(reported.back(), c.count);
  }
  Init(1, 2, 3);
  // 0.1 of 3 is cut to 0 and raised to the minimum of 2, and the knob follows to 2/3.
  TouchDriver::SlideTo(*picker->m_slider, 0.1f);
  EXPECT_EQ(picker->m_selectCount, 2);  // the minimum
  EXPECT_FLOAT_EQ(Knob(), 2.0f / 3.0f);
}

TEST_F(CountSelectionTest, ALoweredLimitStopsPlusAndEveryPressReportsBack) {
  Init(1, 0, 100);
  picker->ResetMaxSelect(50, 40);
  EXPECT_TRUE(reported.empty());  // lowering the limit does not call back
  EXPECT_EQ(picker->m_selectCount, 40);
  EXPECT_FLOAT_EQ(Knob(), 0.4f);
  TouchDriver::Click(picker->m_addCountBtn->gameObject());
  EXPECT_EQ(picker->m_selectCount, 40);
  Init(0, 0, 10);
  TouchDriver::Click(picker->m_subCountBtn->gameObject());
  TouchDriver::Click(picker->m_addCountBtn->gameObject());
  EXPECT_EQ(reported, std::vector<int64_t>({0, 1}));  // at the minimum: unchanged, still reported
  EXPECT_FLOAT_EQ(Knob(), 0.1f);
}

TEST_F(CountSelectionTest, WithoutAScaleThePickerStaysAtZeroWithItsButtonsOff) {
  struct Case {
    int64_t scale, limit;
  };
  for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{-5, -5}}) {
    // Folds both numbers into one label: a scale of 10 with limit 0 traces as 1000, and -5 with -5
    // as -505.
    SCOPED_TRACE(c.scale * 100 + c.limit);
    Init(3, 0, c.scale);
    if (c.limit != c.scale) picker->ResetMaxSelect(3, c.limit);
    EXPECT_EQ(picker->m_selectCount, 0);
    EXPECT_EQ(Label(), "0");
    EXPECT_FLOAT_EQ(Knob(), 0.0f);  // never 0 / 0
    EXPECT_FALSE(picker->m_addCountBtn->isEnabled());
    EXPECT_FALSE(picker->m_subCountBtn->isEnabled());
    TouchDriver::SlideTo(*picker->m_slider, 0.7f);
    // Calling the handler directly gets past the disabled button, so the handler itself has to
    // leave the count at 0.
    picker->AddOnClick();
    EXPECT_EQ(picker->m_selectCount, 0);
  }
  Init(3, 0, 10);
  EXPECT_TRUE(picker->m_addCountBtn->isEnabled());
}

TEST_F(CountSelectionTest, ThePadAppendsDigitsClearsAndConfirms) {
  Init(5, 0, 1000);
  TouchDriver::Click(picker->m_inputCountBtn->gameObject());
  auto pad = Pad();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->m_resultLabel->text(), "5");
  Key(pad, 3);
  EXPECT_EQ(pad->m_resultLabel->text(), "53");
  TouchDriver::Click(pad->m_clearBtn->gameObject());
  EXPECT_EQ(pad->m_resultLabel->text(), "0");  // the first Clear empties
  for (int d : {1, 2, 3}) Key(pad, d);
  TouchDriver::Click(pad->m_clearBtn->gameObject());
  EXPECT_EQ(pad->m_resultLabel->text(), "12");  // later ones drop a digit
  // 12 grows to 129, still allowed, and then to 1299, which is over 1000.
  Key(pad, 9);
  Key(pad, 9);
  EXPECT_EQ(pad->m_resultLabel->text(), "1000");  // above the maximum: the maximum at once
  TouchDriver::Click(pad->m_ackBtn->gameObject());
  EXPECT_EQ(picker->m_selectCount, 1000);
  EXPECT_EQ(reported.back(), 1000);
  EXPECT_FALSE(pad->gameObject().activeSelf());
}

TEST_F(CountSelectionTest, APadNumberIsTakenUnchangedButNeverLeavesZeroToTheMaximum) {
  Init(1, 10, 100);
  picker->ResetMaxSelect(1, 50);
  picker->InputCallBack(3);  // below the minimum: taken as it is
  EXPECT_EQ(picker->m_selectCount, 3);
  picker->InputCallBack(80);  // above the lowered limit: taken as it is
  EXPECT_EQ(picker->m_selectCount, 80);

  std::vector<int64_t> acked;
  auto pad = ViewCalculator::ShowViewCalculator(-7, 20, [&](int64_t n) { acked.push_back(n); });
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->m_resultLabel->text(), "0");  // a negative start shows 0
  pad->Init(5, -3, [&](int64_t n) { acked.push_back(n); });
  EXPECT_EQ(pad->m_resultLabel->text(), "0");  // a negative maximum allows only 0
  // The start value is INT64_MAX / 10, so appending a 9 would give a number two above INT64_MAX.
  // The pad has to notice this before it multiplies, as signed overflow is undefined.
  pad->Init(922337203685477580, INT64_MAX, [&](int64_t n) { acked.push_back(n); });
  Key(pad, 9);  // would pass the 64-bit range
  EXPECT_EQ(pad->m_result, INT64_MAX);
  pad->AckOnClick();
  // Starting the pad over twice reported nothing; only the confirmation did.
  EXPECT_EQ(acked, std::vector<int64_t>({INT64_MAX}));
}

}  // namespace
