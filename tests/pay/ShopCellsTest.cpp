// The pay list and its cells over the sample tables: contents, bonus share, limits, countdown,
// server texts shown plain, and the buy buttons reaching the store.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/PayExchangeCell.h"
#include "player/PayGoldCell.h"
#include "player/PayTitle.h"
#include "player/QyrPayCon.h"
#include "player/QyrPayView.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "tests/pay/PayFixture.h"
#include "ui/TsTools.h"
#include "ui/ViewMessagePanel.h"

namespace {

using paytest::Pack;

// Unlike a window test, this fixture has no event bus or toast panel; a test that needs them
// creates them itself.
class ShopCellsTest : public paytest::PayFixture {
 protected:
  engine::Ref<PayExchangeCell> NewExchange(const response::ExchangeInfo& pack) {
    // The component is looked up and not added, so the "Exchange1000" object has to bring its own
    // PayExchangeCell.
    auto cell = GlobalData::NewGameObject("Exchange1000")->GetComponent<PayExchangeCell>();
    // Callers often pass a temporary pack that dies at the end of their statement, so this pointer
    // is good only for the duration of Init.
    cell->Init(&pack);
    return cell;
  }
  static std::string Text(const engine::Ref<PayExchangeCell>& cell, const char* path) {
    auto label = TsTools::FindChildCom<widgets::UILabel>(&cell->transform(), path);
    return label ? label->text() : "<none>";
  }
  static bool Active(const engine::Ref<PayExchangeCell>& cell, const char* path) {
    // There is no such fallback here: the path has to exist in the cell.
    return cell->transform().Find(path)->gameObject().activeSelf();
  }
};

TEST_F(ShopCellsTest, ABonusTakesTheFirstSlotAndTheItemsTheOthers) {
  // The bonus is 1200-1000=200. The "+17%" below is its share of the full 1200, 16.7 rounded up;
  // measured against the default 1000 it would be 20.
  auto cell = NewExchange(Pack(11, 1, 1000, 1200, 3));
  EXPECT_EQ(Text(cell, "EX1/Lab_BoxName"), "200");
  EXPECT_EQ(Text(cell, "EX1/Lab_BoxNumber"), "[00ff00]Bonus[-]");
  EXPECT_EQ(Text(cell, "Bg_Extra/Lab_Extra"), "+17%");
  EXPECT_EQ(Text(cell, "EX2/Lab_BoxName"), "5m Speed-up");
  EXPECT_EQ(Text(cell, "EX2/Lab_BoxNumber"), "[FFFFFFFF]2[-]");
  EXPECT_EQ(Text(cell, "EX3/Lab_BoxNumber"), "[FFFFFFFF]1[-]");
  // The cell has three slots and the bonus holds one, so only two of the three items are shown,
  // though the list keeps them all.
  EXPECT_EQ(cell->rewardItemList.size(), 3u);  // the third item has no slot left
  EXPECT_EQ(Text(cell, "Lab_Titale"), "Purchase complete");
  EXPECT_EQ(Text(cell, "Lab_Money"), "¥48.00");
  EXPECT_EQ(Text(cell, "Lab_BoxNumber"), "1000");
}

TEST_F(ShopCellsTest, WithoutABonusTheItemsStartAtTheFirstSlot) {
  // Gold equals the default, so the extra badge is hidden and the one item of reward 2 moves up to
  // EX1. The slots left over are switched off.
  auto cell = NewExchange(Pack(12, 1, 1000, 1000, 2));
  EXPECT_FALSE(Active(cell, "Bg_Extra"));
  EXPECT_EQ(Text(cell, "EX1/Lab_BoxNumber"), "[FFFFFFFF]500[-]");
  EXPECT_TRUE(Active(cell, "EX1"));
  EXPECT_FALSE(Active(cell, "EX2"));
  EXPECT_FALSE(Active(cell, "EX3"));
}

TEST_F(ShopCellsTest, LimitAndCountdownShowOnlyWhenThePackHasThem) {
  auto plain = NewExchange(Pack(13, 1, 100, 100, 0));
  EXPECT_FALSE(Active(plain, "Bg_Purchase"));
  EXPECT_FALSE(Active(plain, "Bg_Time"));
  response::ExchangeInfo limited = Pack(14, 1, 100, 100, 0);
  limited.set_buytimes(3);
  // Any value but zero brings up the countdown line; 99 does not appear in the text.
  limited.set_countdowntime(99);
  auto cell = NewExchange(limited);
  EXPECT_TRUE(Active(cell, "Bg_Purchase"));
  EXPECT_EQ(Text(cell, "Bg_Purchase/Lab_Purchase"), "Limit 3");
  EXPECT_TRUE(Active(cell, "Bg_Time"));
  Frame();
  // The clock is not pinned here, so only the length can be checked. The exact values are covered
  // by the fixed cases below.
  EXPECT_EQ(Text(cell, "Bg_Time/Lab_Time").size(), 8u);  // "00:mm:ss"

  struct Case {
    int minute, second;
    const char* text;
  };
  // Both parts count down to 59, not 60: 5:30 gives 59-5=54 and 59-30=29. The last second of an
  // hour thus reads "00:00:00", and a full hour shows as "00:59:59", never "01:00:00".
  for (const Case& c : {Case{5, 30, "00:54:29"}, Case{59, 59, "00:00:00"}, Case{0, 0, "00:59:59"}})
    EXPECT_EQ(PayExchangeCell::CountDownText(c.minute, c.second), c.text);
}

TEST_F(ShopCellsTest, ServerTextsArePlainText) {
  response::ExchangeInfo pack = Pack(15, 1, 100, 100, 0);
  // This name is no text key, so it is shown as it stands. In the cells' own texts a bracketed
  // code sets a colour; in a server text the brackets must come through as characters.
  pack.set_name("[ff0000]Free[-] pack");
  auto cell = NewExchange(pack);
  auto label = TsTools::FindChildCom<widgets::UILabel>(&cell->transform(), "Lab_Titale");
  EXPECT_EQ(label->printedText(), "[ff0000]Free[-] pack");
}

TEST_F(ShopCellsTest, TheGoldCellShowsItsOneItemAndKeepsTheTemplateForMore) {
  // Reward 2 holds one item and reward 1 holds several, which separates the two gold cells below.
  // The list has to be filled before the shop opens, because opening builds the cells from it.
  QyrPayCon::Player().m_ExchangeInforList = {Pack(21, 0, 280, 280, 2), Pack(22, 0, 800, 800, 1),
                                             Pack(23, 1, 100, 120, 0)};
  QyrPayCon::OpenExchangeInforView();
  auto view = registry->GetUINode<QyrPayView>(UIMANAGE_MUTEX::UIMANAGE_PayView);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->m_gridTr->childCount(), 3);
  auto one = view->m_gridTr->GetChild(0)->gameObject().GetComponent<PayGoldCell>();
  auto two = view->m_gridTr->GetChild(1)->gameObject().GetComponent<PayGoldCell>();
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(view->m_gridTr->GetChild(2)->gameObject().GetComponent<PayExchangeCell>());
  EXPECT_EQ(one->m_widgets.labTitale->text(), "280 Diamonds");
  EXPECT_EQ(one->m_widgets.labBoxNumber->text(), "500");
  EXPECT_EQ(two->m_widgets.labBoxNumber->text(), "");  // two items: left as the template has it

  // The second cell is pressed so that purchaseId 22 shows each button is tied to its own pack, as
  // the product id is the same for all three.
  two->m_widgets.btnBuy->onClick();
  // This has to stop the test, since back() on an empty list is undefined.
  ASSERT_FALSE(java->calls().empty());
  const auto& call = java->calls().back();
  EXPECT_EQ(call.method, "QyrPayApi");
  EXPECT_EQ(std::get<std::string>(call.args.at(0)), "gold_1");
  EXPECT_NE(std::get<std::string>(call.args.at(1)).find("\"purchaseId\":\"22\""), std::string::npos);
}

TEST_F(ShopCellsTest, TheHeaderShowsDiamondsOnlyOnceThePlayerIsLoadedAndAfterAPurchase) {
  auto bus = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  auto panel = ViewMessagePanel::Show();
  // The amount is set while Loaded is still false, so the empty label below means the amount is
  // held back and not that it is missing.
  GlobalData::RoleData()->Diamond = 1234;
  QyrPayCon::OpenExchangeInforView();
  auto view = registry->GetUINode<QyrPayView>(UIMANAGE_MUTEX::UIMANAGE_PayView);
  ASSERT_TRUE(view && view->tilecell);
  EXPECT_EQ(view->tilecell->labDimaond->text(), "");
  // Loaded must be set before the event fires, because the header is rewritten during the event
  // and looks at it then.
  GlobalData::RoleData()->Loaded = true;
  EventManager::instance()->Fire(EventManagerType::PaySuccess);
  EXPECT_EQ(view->tilecell->labDimaond->text(), "1,234");
  // The same event also puts up one toast; opening the shop added none.
  ASSERT_EQ(panel->m_gridTr->childCount(), 1);
}

}  // namespace
