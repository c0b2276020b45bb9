// The gift window: the level and key bars, the chest cells with their countdowns, opening and
// clearing chests against the loopback fake server, and the new-gift push.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "alliance/AllPopTips.h"
#include "alliance/QyrAlianceGift.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "platform/engine/WallClock.h"
#include "tests/alliance/AllianceWindowsFixture.h"

namespace {

using namespace alliancetest;

// The server time in seconds that the tests are pinned to; chest expiries are offsets from it. An
// hour later is still below 2,147,483,647, so the cast to a 32-bit expiry in Chest loses nothing.
constexpr int64_t kNow = 1'800'000'000;

// A negative expiresIn makes a chest that has already run out. Just an opened chest, flag 1,
// carries an item and its count, so a closed or expired one has no reward to show.
alliance::AllianceGift Chest(int id, int openFlag, int64_t expiresIn) {
  alliance::AllianceGift gift;
  gift.set_giftid(id);
  gift.set_packageid(1);
  gift.set_openflag(openFlag);
  gift.set_expiretime(static_cast<int32_t>(kNow + expiresIn));
  if (openFlag == 1) {
    gift.set_itemid(250001);
    gift.set_itemcount(2);
  }
  return gift;
}

// Open hands a chest list to the window; the tests then press cells, tick them or book an opening
// directly, and compare the window's own list with what the cells and bars show. Three requests
// are involved: 335 fetches the list, 336 opens a chest and 337 clears one or all.
class GiftWindowTest : public AllianceWindowsFixture {
 protected:
  void SetUp() override {
    AllianceWindowsFixture::SetUp();
    // Half-way through a second, so that labels read from server time do not straddle one.
    engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(kNow * 1000 + 500)));
    // With no offset, server time equals the pinned clock, so an expiry of kNow + n leaves about n
    // seconds.
    GlobalData::ServerDeltaTime() = 0;
  }
  // The pinned clock and the "league_key" entry are global and would carry over into later tests,
  // so both are undone before the base fixture shuts down.
  void TearDown() override {
    engine::WallClock::Unpin();
    Global::DicConstantConfig().erase("league_key");
    AllianceWindowsFixture::TearDown();
  }
  // The window shown with those chests at level 1 (need 500), once it has started.
  engine::Ref<QyrAlianceGift> Open(const std::vector<alliance::AllianceGift>& chests, int exp = 0,
                                   int keys = 0) {
    alliance::AllianceGiftList list;
    for (const auto& chest : chests) *list.add_gift() = chest;
    list.set_giftlevel(1);
    list.set_giftexp(exp);
    list.set_giftkeyamount(keys);
    list.set_giftid(1);
    auto window = QyrAlianceGift::ShowGifts(list, 7);
    Settle();
    return window;
  }
  // Includes the hidden cells, so a caller that wants just the visible ones must check for that.
  // The pointers are borrowed from the row objects.
  static std::vector<QyrAlianceGiftItem*> Cells(const QyrAlianceGift& window) {
    std::vector<QyrAlianceGiftItem*> out;
    for (int i = 0; i < window.grid->transform().childCount(); ++i) {
      const auto row = window.grid->transform().GetChild(i);
      if (auto cell = row->gameObject().GetComponent<QyrAlianceGiftItem>()) out.push_back(cell.Get());
    }
    return out;
  }
  // Sorted, so the result does not depend on the order of the cells. ListIds keeps the list's
  // order, so the two compare equal only where the list is in ascending order of id, as it is in
  // these tests.
  static std::vector<int> ShownIds(const QyrAlianceGift& window) {
    std::vector<int> out;
    for (const auto* cell : Cells(window))
      if (cell->gameObject().activeSelf() && cell->allianceGift) out.push_back(cell->allianceGift->giftid());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<int> ListIds(const QyrAlianceGift& window) {
    std::vector<int> out;
    for (const auto& gift : window.allianceGiftList) out.push_back(gift.giftid());
    return out;
  }
};

TEST_F(GiftWindowTest, TheHeaderShowsLevelExperienceKeysAndCount) {
  // 120 of 500 fills the bar to 0.24. The two sizes at the end are the ones the key bar's clip
  // widths are worked out from.
  auto window = Open({Chest(1, 0, 3600)}, 120, 2);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GiftPackLev->text(), "Lv.1");
  EXPECT_EQ(window->LevValueLabel->text(), "120/500");
  EXPECT_FLOAT_EQ(window->GiftPackProcess->value(), 0.24f);
  EXPECT_EQ(window->GetGiftNeedLabel->text(), "2/5");
  EXPECT_EQ(window->MaxGiftNumLabel->text(), LanguageString::GetLang("alliance_gift_006"));
  EXPECT_EQ(window->getGiftLen, 212);
  EXPECT_EQ(window->getGiftWidth, 32);
}

TEST_F(GiftWindowTest, OpeningBooksExperienceUpToTheNeedThenRaisesTheLevelByOne) {
  auto window = Open({Chest(1, 0, 3600), Chest(2, 0, 3600)}, 490);
  ASSERT_TRUE(window);
  // 490 + 10 reaches the need of 500 exactly, and the level still stays at 1 with a full bar. The
  // next opening raises it to level 2, where the bar starts again at 5 of the new need of 1000.
  window->SetOpenedGift(Chest(1, 1, 3600), 0, 10);
  EXPECT_EQ(window->m_giftLev, 1);
  EXPECT_EQ(window->LevValueLabel->text(), "500/500");
  window->SetOpenedGift(Chest(2, 1, 3600), 0, 5);
  EXPECT_EQ(window->GiftPackLev->text(), "Lv.2");
  EXPECT_EQ(window->LevValueLabel->text(), "5/1000");
  window->SetOpenedGift(Chest(9, 1, 3600), 3, 3);  // not in the list: nothing
  EXPECT_EQ(window->LevValueLabel->text(), "5/1000");
}

TEST_F(GiftWindowTest, TheKeyBarIsClippedByTheKeysAndNeverByZero) {
  auto window = Open({}, 0, 0);
  ASSERT_TRUE(window);
  struct Case {
    const char* name;
    int keys;
    const char* max;  // the constant "league_key"
    float width;
  };
  // A full bar is 2 * 212 + 1 = 425 wide and an empty one is 1, so the width never becomes 0. Nine
  // keys of 5 are held at the full width, and a maximum of 0 or an empty one gives the empty width
  // instead of a division by zero.
  for (const Case& c : {Case{"none of 5", 0, "5", 1.0f}, Case{"all 5", 5, "5", 2.0f * 212 + 1},
                        Case{"more than the maximum", 9, "5", 2.0f * 212 + 1},
                        Case{"a maximum of 0", 3, "0", 1.0f}, Case{"no maximum", 3, "", 1.0f}}) {
    SCOPED_TRACE(c.name);
    Global::DicConstantConfig()["league_key"] = c.max;
    // Sets the new key count first; RefreshData then redraws the bar from it and from the maximum
    // just written to the configuration.
    window->InitLMAlicanceGift(1, 0, c.keys, 7, 1);
    window->RefreshData(1);
    EXPECT_FLOAT_EQ(window->PanelClipProcess->baseClipRegion().z, c.width);
    EXPECT_FLOAT_EQ(window->PanelClipProcess->baseClipRegion().w, 32.0f);
  }
}

TEST_F(GiftWindowTest, WithoutANeedTheExperienceBarStaysEmpty) {
  auto window = Open({}, 40);
  ASSERT_TRUE(window);
  // The need is forced to 0 to reach the case where the share would be 40 / 0. The bar has to stay
  // at 0 while the label still shows both numbers.
  window->m_giftLevupExp = 0;
  window->RefreshData(1);
  EXPECT_FLOAT_EQ(window->GiftPackProcess->value(), 0.0f);
  EXPECT_EQ(window->LevValueLabel->text(), "40/0");
}

TEST_F(GiftWindowTest, CellsShowClosedOpenedAndExpiredChests) {
  // Chest 1 is closed, chest 2 opened, and chest 3 ran out ten seconds ago without being opened.
  // The last two share the delete button and differ in their text.
  auto window = Open({Chest(1, 0, 3600), Chest(2, 1, 3600), Chest(3, 0, -10)});
  ASSERT_TRUE(window);
  ASSERT_EQ(ShownIds(*window), (std::vector<int>{1, 2, 3}));
  for (const auto* cell : Cells(*window)) {
    if (!cell->gameObject().activeSelf()) {
      EXPECT_FALSE(cell->gameObject().activeSelf());  // beyond the list: hidden
      continue;
    }
    SCOPED_TRACE(cell->allianceGift->giftid());
    const bool closed = cell->allianceGift->giftid() == 1;
    EXPECT_EQ(cell->getBtn->gameObject().activeSelf(), closed);
    EXPECT_EQ(cell->delBtn->gameObject().activeSelf(), !closed);
    EXPECT_EQ(cell->timeLable->gameObject().activeSelf(), closed);
    if (closed) {
      EXPECT_EQ(cell->btnLabel->text(), "alliance_gift_009");
      continue;
    }
    EXPECT_EQ(cell->gotLabel->text(),
              cell->allianceGift->giftid() == 3 ? "alliance_gift_008" : "alliance_gift_007");
    EXPECT_EQ(cell->btnLabel->text(), LanguageString::GetLang("Button_005"));
    // Chest 3 was never opened and holds no item, so only chest 2 shows an item count.
    EXPECT_EQ(cell->giftNumLabel1->gameObject().activeSelf(), cell->allianceGift->giftid() == 2);
    EXPECT_EQ(cell->giftNumLabel2->text(), "+10");
  }
}

TEST_F(GiftWindowTest, TheCountdownReadsDaysOnlyFromOneDay) {
  // One day, 5 hours, 3 minutes and 9 seconds. The day is not padded, the other fields have two
  // digits, and below one day the day field is dropped.
  EXPECT_EQ(QyrAlianceGiftItem::TimeText(86400 + 5 * 3600 + 3 * 60 + 9), "1:05:03:09");
  EXPECT_EQ(QyrAlianceGiftItem::TimeText(5 * 3600 + 3 * 60 + 9), "05:03:09");
  EXPECT_EQ(QyrAlianceGiftItem::TimeText(0), "00:00:00");
}

TEST_F(GiftWindowTest, AChestRunningOutWhileShownBecomesOpened) {
  auto window = Open({Chest(1, 0, 2)});
  ASSERT_TRUE(window);
  QyrAlianceGiftItem* cell = Cells(*window)[0];
  cell->timeLeft = 1.5;  // whatever the frames since the opening took
  // Empties the cell's running fraction of a second, so that each tick of 1.2 crosses a whole
  // second. The first leaves less than one second, which reads 00:00:00 while the chest is still
  // closed. The second runs past zero: the chest is marked opened in the window's list and the
  // time is held at 0.
  cell->bigSecond = 0.0f;
  cell->Tick(1.2f);
  EXPECT_EQ(cell->timeLable->text(), "00:00:00");
  EXPECT_EQ(window->allianceGiftList[0].openflag(), 0);
  cell->Tick(1.2f);
  EXPECT_EQ(window->allianceGiftList[0].openflag(), 1);
  EXPECT_EQ(cell->timeLeft, 0.0);
}

TEST_F(GiftWindowTest, OpeningAChestAddsItsKindsKeysAndExperience) {
  auto window = Open({Chest(1, 0, 3600), Chest(2, 0, 3600)}, 0, 1);
  ASSERT_TRUE(window);
  // The second cell shows chest 2, and its id travels in intparam.
  ASSERT_TRUE(Answered(336, [&] { Cells(*window)[1]->getBtn->onClick.Invoke(); }));
  EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(336).back()).intparam(), 2);
  EXPECT_EQ(window->allianceGiftList[1].openflag(), 1);
  // The window opened with 1 key, so 10 more make 11. The label is not capped at the 5 needed,
  // unlike the key bar.
  EXPECT_EQ(window->GetGiftNeedLabel->text(), "11/5");  // kind 1 gives 10 keys and 20 experience
  EXPECT_EQ(window->LevValueLabel->text(), "20/500");
  EXPECT_TRUE(Cells(*window)[1]->delBtn->gameObject().activeSelf());
}

TEST_F(GiftWindowTest, TwoOpeningsInFlightEachReachTheirOwnCell) {
  auto window = Open({Chest(1, 0, 3600), Chest(2, 0, 3600)});
  ASSERT_TRUE(window);
  const auto cells = Cells(*window);
  const std::size_t before = Packets(336).size();
  // Both requests leave before either reply is in, and both use packet 336. Each reply has to be
  // matched to its own request; going by the packet number alone would mix them up.
  cells[0]->OnGetBtnClick();
  cells[1]->OnGetBtnClick();
  ASSERT_TRUE(StepUntil([&] { return Packets(336).size() == before + 2; }));
  Settle();
  EXPECT_EQ(cells[0]->allianceGift->giftid(), 1);
  EXPECT_EQ(cells[0]->allianceGift->openflag(), 1);
  EXPECT_EQ(cells[1]->allianceGift->giftid(), 2);
  EXPECT_EQ(cells[1]->allianceGift->openflag(), 1);
}

TEST_F(GiftWindowTest, ClearsActOnlyOnTheServersYes) {
  using Ids = std::vector<int>;
  // Status 0 is the server's yes and 1 a refusal. After a refusal the same two presses must leave
  // all four chests in place.
  for (const int status : {1, 0}) {
    SCOPED_TRACE(status);
    members.SetStatus(337, status);
    auto window = Open({Chest(1, 1, 3600), Chest(2, 0, -10), Chest(3, 1, 3600), Chest(4, 0, 3600)});
    ASSERT_TRUE(window);
    ASSERT_TRUE(Answered(337, [&] { Cells(*window)[0]->delBtn->onClick.Invoke(); }));
    EXPECT_EQ(ListIds(*window), (status == 0 ? Ids{2, 3, 4} : Ids{1, 2, 3, 4}));
    ASSERT_TRUE(Answered(337, [&] { window->ClearGiftsBtn->onClick.Invoke(); }));
    // Clear one and clear all share packet 337, and this flag marks the request as clear all.
    EXPECT_TRUE(Decode<alliance::AllianceReq>(Packets(337).back()).isimmediately());
    // Clear all keeps the expired chest that was never opened.
    EXPECT_EQ(ListIds(*window), (status == 0 ? Ids{2, 4} : Ids{1, 2, 3, 4}));
    EXPECT_EQ(ShownIds(*window), ListIds(*window));
    // Closed at the end of a round, so the next status starts from a newly opened window with all
    // four chests.
    registry->HideUINode(M::UIMANAGE_QyrGift, 0.0f);
    Settle();
  }
}

TEST_F(GiftWindowTest, ClearOneAndClearAllInFlightTogetherEachReachTheirOwnHandler) {
  // Chest 2 ran out unopened: only clearing it one by one removes it.
  auto window = Open({Chest(1, 1, 3600), Chest(2, 0, -10), Chest(3, 0, 3600)});
  ASSERT_TRUE(window);
  const std::size_t before = Packets(337).size();
  // Chest 2 can go only through clear one and chest 1 only through clear all. If one handler took
  // both replies, the other chest would be left beside chest 3.
  Cells(*window)[1]->OnDelBtnClick();
  window->ClearGotGift();
  ASSERT_TRUE(StepUntil([&] { return Packets(337).size() == before + 2; }));
  Settle();
  EXPECT_EQ(ListIds(*window), (std::vector<int>{3}));
}

TEST_F(GiftWindowTest, ANewGiftPushFetchesTheListAgainAndTheCellsFollowItsCount) {
  auto window = Open({Chest(1, 0, 3600)});
  ASSERT_TRUE(window);
  ASSERT_EQ(ShownIds(*window), (std::vector<int>{1}));
  alliance::AllianceGiftList more;
  for (const int id : {1, 2, 3}) *more.add_gift() = Chest(id, 0, 3600);
  // The server's list changes before the push. The push brings no chests itself, so the new ones
  // can only arrive through another request 335.
  alliances.SetGifts(more);
  const std::size_t before = Packets(335).size();
  server.Push(support::MemberAnswers::NewGiftPush());
  // Waits for the new request and for the cells, since the cells change only after the reply has
  // been handled.
  ASSERT_TRUE(StepUntil([&] { return Packets(335).size() > before && ShownIds(*window).size() == 3; }));
  EXPECT_EQ(ShownIds(*window), (std::vector<int>{1, 2, 3}));
}

TEST_F(GiftWindowTest, ItsInformationButtonOpensTheTipsWindowOnTheGiftPanel) {
  auto window = Open({});
  ASSERT_TRUE(window);
  window->PopTips();
  const auto tips = registry->GetUINode<AllPopTips>(M::UIMANAGE_AllPopTips);
  ASSERT_TRUE(tips && Active(M::UIMANAGE_AllPopTips));
  // The help window opens this same tips window on another panel, so finding it open is not
  // enough.
  EXPECT_EQ(tips->NowType, AllPopTips_type::Alaince_Gift);
}

}  // namespace
