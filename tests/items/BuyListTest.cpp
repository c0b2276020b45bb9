// The buy list of one item type and the list of one bag tab's owned items.
#include <stdexcept>

#include "ItemsFixture.h"
#include "net/proto/request.pb.h"
#include "player/ViewBuyItem.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace itemstest;
using engine::Ref;

class BuyListTest : public ItemsFixture {
 protected:
  static std::vector<int> Rows(const ViewBuyItem& window) {
    std::vector<int> ids;
    for (const auto& tr : window.CacheTrList)
      if (tr) ids.push_back(tr->gameObject().GetComponent<BuyUseCrystaItem>()->m_itemID);
    return ids;
  }
};

TEST_F(BuyListTest, TheListShowsEachItemOfTheTypeOnceWhateverTheOpenings) {
  // Wood items: the one with lv_sale 0 is listed like those on sale.
  ViewBuyItem::ShowViewBuyItem(ItemType::Wood);
  auto window = ViewBuyItem::ShowViewBuyItem(ItemType::Wood);
  ASSERT_TRUE(window);
  EXPECT_EQ(Rows(*window), (std::vector<int>{kWoodSmall, kWoodBig, kWoodShop, kWoodFree}));
  Frame();  // the rows of the first opening are gone at the end of its frame
  EXPECT_EQ(window->m_gridTr->childCount(), 5);  // the hidden row template and four rows
  EXPECT_EQ(Text(window->m_titleLabel), "");
  window = ViewBuyItem::ShowViewBuyItem(ItemType::MaterialBox);
  EXPECT_TRUE(Rows(*window).empty());
  EXPECT_EQ(Text(window->m_titleLabel), "ui_armorfactory_50");
}

TEST_F(BuyListTest, ARowNotOwnedIsBoughtIntoTheBagOnceThePriceIsConfirmed) {
  auto window = ViewBuyItem::ShowViewBuyItem(ItemType::Wood);
  Frame();
  Ref<BuyUseCrystaItem> shop;
  for (const auto& tr : window->CacheTrList)
    if (auto row = tr->gameObject().GetComponent<BuyUseCrystaItem>(); row->m_itemID == kWoodShop) shop = row;
  ASSERT_TRUE(shop);
  EXPECT_FALSE(shop->m_useBtn->gameObject().activeSelf());
  EXPECT_TRUE(shop->m_buyUseBtn->gameObject().activeSelf());
  EXPECT_EQ(Text(shop->m_costLabel), "50");
  ASSERT_TRUE(Click(shop->transform(), "BuyUseBtn"));
  auto confirm = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(confirm);
  server.ReplyTo(172, ServerPacket::Of(172, Spec(kWoodShop, 1)));
  ASSERT_TRUE(Sent(172, [&] { Click(confirm->transform(), "BG/Type0/Btn_Sure"); }));
  const auto sent = Decode<request::ItemReq>(Packets(172).back());
  EXPECT_EQ(sent.item().itemid(), kWoodShop);
  EXPECT_EQ(sent.item().itemcount(), 1);
  ASSERT_TRUE(StepUntil([&] { return shop->m_useBtn->gameObject().activeSelf(); }));  // now owned: use it
  EXPECT_FALSE(shop->m_buyUseBtn->gameObject().activeSelf());
}

TEST_F(BuyListTest, TheOwnedItemsOfABagTabAreListedAndAnUnknownTabRefused) {
  auto window = ViewUseSpecialItem::ShowUseSpecialItem(EmBagItemType::Bag_Res);
  ASSERT_TRUE(window);
  Frame();
  ASSERT_EQ(window->itemCellList.size(), 1u);  // the wood item owned after login
  EXPECT_EQ(window->itemCellList[0]->m_id, kWoodSmall);
  EXPECT_EQ(Text(window->_labTittle), "");
  EXPECT_THROW(window->Init(static_cast<EmBagItemType>(10)), std::out_of_range);
  window->Init(EmBagItemType::Rpg_Consume);
  EXPECT_EQ(Text(window->_labTittle), "YXui_006");
}

}  // namespace
