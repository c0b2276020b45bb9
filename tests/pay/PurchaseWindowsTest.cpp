// The diamond shop window and the pack contents window over the sample tables: the cells by kind
// in list order, the contents with the bonus first, replaced per pack, the countdown, and what the
// shop's close and a purchase's success show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/PayExchangeCell.h"
#include "player/PayGoldCell.h"
#include "player/PayTitle.h"
#include "player/QyrPayCon.h"
#include "player/QyrPayMoreView.h"
#include "player/QyrPayView.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "tests/pay/PayFixture.h"
#include "ui/TsTools.h"
#include "ui/ViewMessagePanel.h"

namespace {

// A pack whose brief text is the text key "pay_exchange_005".
response::ExchangeInfo Pack(int id, int type, int defaultGold, int gold, int reward) {
  // The qualified name matters: a plain Pack here would find this function itself and recurse
  // without end.
  response::ExchangeInfo pack = paytest::Pack(id, type, defaultGold, gold, reward);
  pack.set_briefdesc("pay_exchange_005");
  return pack;
}

// The base constructor has already loaded the tables, started the UI root and set up the chat
// controller and the recording bridge when this one adds the event bus and the toast panel. A test
// here can therefore fire events and read toasts without any setup of its own.
class PurchaseWindowsTest : public paytest::PayFixture {
 protected:
  PurchaseWindowsTest() {
    bus = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    messages = ViewMessagePanel::Show();
  }

  // Runs one frame after opening, so that what the window writes per frame, such as the countdown,
  // is in place before a test reads it.
  engine::Ref<QyrPayMoreView> More(const response::ExchangeInfo& pack) {
    auto view = QyrPayMoreView::ShowPayMoreView(pack);
    Frame();
    return view;
  }
  // The content cells shown: the name and number texts of each active copy of the template.
  static std::vector<std::string> Cells(const QyrPayMoreView& view) {
    std::vector<std::string> cells;
    // The grid is found as the template's parent, so the template is itself one of the children
    // walked below. It is inactive, and the activeSelf check is what keeps it out of the result.
    const engine::Transform* grid = view.cellTemplate->parent();
    for (int i = 0; i < grid->childCount(); ++i) {
      auto cell = grid->GetChild(i);
      if (!cell->gameObject().activeSelf()) continue;
      cells.push_back(TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_BoxName")->text() + " " +
                      TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_BoxNumber")->text());
    }
    return cells;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < messages->m_gridTr->childCount(); ++i)
      texts.push_back(
          messages->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_messageLabel->text());
    return texts;
  }
  static bool Active(const engine::Ref<widgets::UILabel>& label) {
    // The window hides a whole line by switching off the label's parent, so the parent's own flag
    // is read and not the label's.
    return label->transform().parent()->gameObject().activeSelf();
  }

  engine::Ref<EventManager> bus;
  engine::Ref<ViewMessagePanel> messages;
};

TEST_F(PurchaseWindowsTest, ThePackContentsShowTheBonusFirstThenEachItem) {
  // Gold 1200 less the default 1000 leaves a bonus of 200, which takes a cell ahead of the three
  // items of reward 3. That makes four cells, while rewardItemList counts the items alone and
  // stays at 3.
  response::ExchangeInfo pack = Pack(31, 1, 1000, 1200, 3);
  pack.set_buytimes(3);
  auto view = More(pack);
  ASSERT_TRUE(view);
  // Both texts come from keys in the pack: "success_pay" for the title and "pay_exchange_005" for
  // the brief text. The price is the chat controller's for "gold_1", and the box number is the
  // default gold without the bonus.
  EXPECT_EQ(view->Lab_Titale->text(), "Purchase complete");
  EXPECT_EQ(view->Lab_TTLE->text(), "Your diamonds have arrived");
  EXPECT_EQ(view->costDiamondLabel->text(), "¥48.00");
  EXPECT_EQ(view->Lab_BoxNumber->text(), "1000");
  EXPECT_TRUE(Active(view->limitBuyTimesLable));
  EXPECT_EQ(view->limitBuyTimesLable->text(), "Limit 3");
  EXPECT_FALSE(Active(view->timeLable));
  EXPECT_EQ(Cells(*view),
            (std::vector<std::string>{"200 [00ff00]Bonus[-]", "5m Speed-up [FFFFFFFF]2[-]",
                                      "1000 Food [FFFFFFFF]1[-]", "Hero EXP Book [FFFFFFFF]4[-]"}));
  ASSERT_EQ(view->rewardItemList.size(), 3u);

  // Counted first, so the click is measured by the one call it adds, whatever the bridge recorded
  // while the window opened.
  const std::size_t before = java->calls().size();
  ASSERT_TRUE(widgets::TouchDriver::Click(view->transform(), "Btn_ByBtn"));
  ASSERT_EQ(java->calls().size(), before + 1);
  EXPECT_EQ(java->calls().back().method, "QyrPayApi");
  // The pack's id travels as purchaseId, a quoted string inside the second argument.
  EXPECT_NE(std::get<std::string>(java->calls().back().args.at(1)).find("\"purchaseId\":\"31\""),
            std::string::npos);
}

TEST_F(PurchaseWindowsTest, ASecondPackReplacesTheCellsOfTheFirst) {
  auto view = More(Pack(32, 1, 1000, 1200, 3));
  // Equal gold and default gold mean no bonus cell. The single cell expected also proves that the
  // four of pack 32 are gone.
  view = More(Pack(33, 1, 500, 500, 2));  // no bonus, one item
  EXPECT_EQ(Cells(*view), std::vector<std::string>{"1000 Food [FFFFFFFF]500[-]"});
  EXPECT_FALSE(Active(view->limitBuyTimesLable));
  // Gold exceeds the default by 100 here, yet no bonus cell is expected either: without a reward
  // row the grid stays empty and only the texts are filled.
  view = More(Pack(34, 1, 500, 600, 99));  // no reward row: the texts only
  EXPECT_EQ(Cells(*view), std::vector<std::string>{});
  EXPECT_EQ(view->Lab_BoxNumber->text(), "500");
  EXPECT_FALSE(view->cellTemplate->gameObject().activeSelf());
}

TEST_F(PurchaseWindowsTest, TheCountdownShowsWhatIsLeftOfTheServersHour) {
  // The offset and the pinned clock are static state that outlives this test, so the old offset is
  // kept here and put back at the end. Offset 0 makes the minutes those of UTC; a half-hour zone
  // would move them.
  const int32_t offset = engine::WallClock::LocalOffsetSeconds();
  engine::WallClock::SetLocalOffsetSeconds(0);
  GlobalData::ServerDeltaTime() = 0.0;  // the server's clock is the device's
  response::ExchangeInfo pack = Pack(35, 1, 100, 100, 0);
  // The 1 only switches the countdown line on. The time shown is worked out from the clock: at
  // 14:05:09 it is 59-5 minutes and 59-9 seconds, so "00:54:50".
  pack.set_countdowntime(1);
  auto view = More(pack);
  EXPECT_TRUE(Active(view->timeLable));
  struct Case {
    int64_t at;  // seconds since 1970, UTC
    const char* text;
  };
  for (const Case& c :
       {Case{1'699'970'709, "00:54:50"}, Case{1'699'973'999, "00:00:00"}}) {  // 14:05:09, 14:59:59
    // The clock must be pinned before the frame, since the frame is what rewrites the label.
    engine::WallClock::PinSeconds(c.at);
    Frame();
    EXPECT_EQ(view->timeLable->text(), c.text);
  }
  engine::WallClock::Unpin();
  engine::WallClock::SetLocalOffsetSeconds(offset);
}

TEST_F(PurchaseWindowsTest, TheShopListsEachPackByItsKindAndOnlyASuccessSaysTheDiamondsArrived) {
  // Without Loaded the header would leave the diamonds blank.
  GlobalData::RoleData()->Loaded = true;
  GlobalData::RoleData()->Diamond = 300;
  // Assigned straight to the list, so the sorting of UpdateExchangeInfo is not involved and the
  // cells must follow this very sequence. Type 0 gives a gold cell; types 2 and 1 give exchange
  // cells.
  QyrPayCon::Player().m_ExchangeInforList = {Pack(41, 2, 100, 120, 0), Pack(42, 0, 280, 280, 2),
                                             Pack(43, 1, 100, 100, 0)};
  QyrPayCon::OpenExchangeInforView();
  Frame();
  auto view = registry->GetUINode<QyrPayView>(UIMANAGE_MUTEX::UIMANAGE_PayView);
  ASSERT_TRUE(view && view->m_gridTr);
  ASSERT_EQ(view->m_gridTr->childCount(), 3);
  EXPECT_TRUE(view->m_gridTr->GetChild(0)->gameObject().GetComponent<PayExchangeCell>());
  EXPECT_TRUE(view->m_gridTr->GetChild(1)->gameObject().GetComponent<PayGoldCell>());
  EXPECT_TRUE(view->m_gridTr->GetChild(2)->gameObject().GetComponent<PayExchangeCell>());
  EXPECT_TRUE(view->m_FingerTP->gameObject().activeSelf());

  // Closing the shop without a purchase rewrites the diamonds and announces nothing.
  GlobalData::RoleData()->Diamond = 420;
  view->Close();
  Frame();
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(view->tilecell->labDimaond->text(), "420");
  EXPECT_EQ(view->m_gridTr->childCount(), 0);
  EXPECT_TRUE(Toasts().empty());

  // The view is not fetched again: closing only deactivated the window, and the checks below go on
  // reading the same one.
  QyrPayCon::OpenExchangeInforView();
  Frame();
  GlobalData::RoleData()->Diamond = 1700;
  bus->Fire(EventManagerType::PaySuccess);
  EXPECT_EQ(view->tilecell->labDimaond->text(), "1,700");
  // The list holds every toast since the start of the test, so a single entry also shows that
  // reopening the shop announced nothing.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Your diamonds have arrived"});
}

}  // namespace
