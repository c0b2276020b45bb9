// The count windows: the maximum used, the buy window's icon and totals by kind, the speed-up
// window's tips against the queue's time left, and that no closed window is called back.
#include <memory>

#include "ItemsFixture.h"
#include "player/SpeedUpBlocks.h"
#include "player/ViewMultipleSelectItems.h"
#include "ui/UINodeManager.h"

namespace {

using namespace itemstest;
using engine::Ref;

class CountWindowTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    SpeedUpServices::Current().SearchQueueByID = [this](int qid) -> std::shared_ptr<IQueueItem> {
      return qid == 9 ? entry : nullptr;
    };
  }
  Ref<ViewMultipleSelectItemBase> Show(int itemId, int64_t max, MultipleSelectItemType type,
                                       ViewMultipleSelectItemBase::SureAction sure = {}) {
    auto window =
        ViewMultipleSelectItemBase::ShowViewMultipleSelect(itemId, 0, max, {}, std::move(sure), type);
    Frame();
    return window;
  }
  std::shared_ptr<QueueEntry> entry = std::make_shared<QueueEntry>(response::UserQueue(), 1500.0f, 1500.0f);
};

TEST_F(CountWindowTest, ANegativeMaximumIsShownAndUsedAsZero) {
  auto window = Show(kWoodSmall, -4, MultipleSelectItemType::UseItem);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_maxCount, 0);
  EXPECT_EQ(window->m_maxSelectCount, -4);
  EXPECT_EQ(Text(window->m_maxCountLabel), "0");
  EXPECT_EQ(window->m_selectCount, 0);  // nothing to pick from
  EXPECT_EQ(Text(window->m_sureLabel), "BB_ui_002");
}

TEST_F(CountWindowTest, TheBuyWindowFollowsItsKindFromTheFirstFrame) {
  auto alliance =
      Show(kWoodSmall, 5, MultipleSelectItemType::AllianceBuyItem).As<ViewMultipleSelectBuyItem>();
  ASSERT_TRUE(alliance);
  EXPECT_EQ(alliance->m_icon->spriteName(), "lianmengbi");
  EXPECT_EQ(Text(alliance->m_goldLabel), "7/0");  // price_alliance 7 against no coins
  auto crystal = Show(kWoodBig, 5, MultipleSelectItemType::CrystalBuyItem).As<ViewMultipleSelectBuyItem>();
  ASSERT_EQ(crystal.Get(), alliance.Get());  // the same window, filled again
  EXPECT_EQ(crystal->m_icon->spriteName(), "zuanshi");
  EXPECT_EQ(Text(crystal->m_goldLabel), "200/50");
  EXPECT_EQ(Text(crystal->m_sureLabel), "BB_ui_001");
  EXPECT_FALSE(ViewMultipleSelectItemBase::ShowViewMultipleSelect(kWoodBig, 0, 5, {}, {},
                                                                  static_cast<MultipleSelectItemType>(7)));
}

TEST_F(CountWindowTest, TheSpeedWindowComparesTheTotalWithTheTimeLeft) {
  response::UserQueue queue;
  queue.set_qid(9);
  queue.set_type(1);
  ViewMultipleSelectSpeedItem::SetUserQueue(queue);
  auto window = Show(kSpeed, 10, MultipleSelectItemType::UpSpeedItem).As<ViewMultipleSelectSpeedItem>();
  ASSERT_TRUE(window && window->m_MultipleSelectBase);
  for (int i = 0; i < 3; ++i) window->m_MultipleSelectBase->AddOnClick();  // 4 x 300 s = 1,200 s
  EXPECT_EQ(window->m_selectCount, 4);
  EXPECT_EQ(Text(window->m_selectResultLabel), "queue_speed_002");
  struct Case {
    float left;
    const char* tips;
  };
  // The free allowance of the sample constants is 300 seconds.
  for (const Case c :
       {Case{1000, "queue_speed_001"}, Case{1500, "queue_speed_005"}, Case{1600, "queue_speed_004"}}) {
    entry->SetTimes(2000.0f, c.left + 1.0f);
    entry->Tick(1.0f);
    EXPECT_EQ(Text(window->m_tipsLabel), c.tips) << c.left;
  }
  EXPECT_EQ(entry->onTick.Count(), 1u);

  // Closed, the window hears no more ticks; filled again it listens once.
  ASSERT_TRUE(Click(window->transform(), "Btn_Close"));
  Frame();
  EXPECT_EQ(entry->onTick.Count(), 0u);
  window = Show(kSpeed, 10, MultipleSelectItemType::UpSpeedItem).As<ViewMultipleSelectSpeedItem>();
  Show(kSpeed, 10, MultipleSelectItemType::UpSpeedItem);
  EXPECT_EQ(entry->onTick.Count(), 1u);
  window->Close();
  Frame();
  EXPECT_EQ(entry->onTick.Count(), 0u);
  entry->Tick(1.0f);  // nothing to call
}

TEST_F(CountWindowTest, ConfirmingHandsTheCountToTheCallerAndClosesTheWindow) {
  int64_t got = -1;
  auto window = Show(kWoodSmall, 3, MultipleSelectItemType::UseItem, [&](int64_t count) { got = count; });
  ASSERT_TRUE(window);
  window->m_MultipleSelectBase->AddOnClick();
  EXPECT_EQ(Text(window->m_selectResultLabel), "TS_tip_0082000");  // 2 x 1,000 wood
  ASSERT_TRUE(Click(window->transform(), "SureBtn"));
  EXPECT_EQ(got, 2);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_TRUE(Packets(171).empty());  // the window itself sends nothing
}

}  // namespace
