// The bag window's world: the logged-in client of the login tests (UI root, fake game server on
// loopback) with item tables of its own and the server's shop answering the item commands from
// a bag and a purse that match the login reply.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LoadTableData.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "player/BackpackerItemBase.h"
#include "player/BackpackerPanel.h"
#include "player/BackpackerTypeBase.h"
#include "tests/data/TableFixture.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/ShopAnswers.h"
#include "ui/ViewMessagePanel.h"

namespace bagtest {

using namespace logintest;

// Items on tab 1 unless said otherwise; counts are those of the login reply.
constexpr int kSingle = 300001;    // order 2, used singly, owned 4, 100 diamonds
constexpr int kSeveral = 300002;   // order 1, used several at once, owned 5, 50 diamonds, 40 coin
constexpr int kTied = 300003;      // order 2 like kSingle, several at once, owned 1, price 0
constexpr int kWithheld = 300004;  // tabs 1 and 3, order 3, owned 0, never sold (lv_sale -1)
constexpr int kTabThree = 300005;  // tab 3 only, owned 2, not in the shops (is_shop 0)
constexpr int kNegative = 300006;  // price -5, not owned
constexpr int kForSale = 300007;   // 100 diamonds or 100 coin, used singly, not owned
constexpr int64_t kDiamonds = 250;

struct ItemCase {
  int id, tab, use, order, lvSale, isShop, priceShop, priceAlliance;
};
inline const std::vector<ItemCase>& Items() {
  static const std::vector<ItemCase> items = {
      {kSingle, 1 << 1, 1, 2, 0, 1, 100, 0},    {kSeveral, 1 << 1, 2, 1, 0, 1, 50, 40},
      {kTied, 1 << 1, 2, 2, 0, 1, 0, 0},        {kWithheld, (1 << 1) | (1 << 3), 1, 3, -1, 1, 100, 0},
      {kTabThree, 1 << 3, 1, 1, 0, 0, 30, 0},   {kNegative, 1 << 1, 1, 4, 0, 1, -5, 0},
      {kForSale, 1 << 1, 1, 5, 0, 1, 100, 100},
  };
  return items;
}

inline common::ItemSpec Spec(int id, int count) {
  common::ItemSpec spec;
  spec.set_itemid(id);
  spec.set_itemcount(count);
  return spec;
}

class BagFixture : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto tables = tabletest::UseSampleTablesInMemory();
    std::string rules, clients;
    for (const ItemCase& c : Items()) {
      const std::string id = std::to_string(c.id);
      rules +=
          "<Data id=\"" + id +
          "\" category=\"1\" type=\"1\" para1=\"0\" para2=\"60\" para3=\"0\" price_shop=\"" +
          std::to_string(c.priceShop) + "\" price_alliance=\"" + std::to_string(c.priceAlliance) +
          "\" precondition=\"0\" overlying=\"999\" price_sell=\"0\" vanish_time=\"0\" use_level_min=\"1\" "
          "use_level_max=\"99\"/>";
      clients += "<Data id=\"" + id + "\" name=\"item_" + id + "\" description=\"desc_" + id +
                 "\" icon=\"icon_" + id + "\" lv_sale=\"" + std::to_string(c.lvSale) + "\" is_shop=\"" +
                 std::to_string(c.isShop) + "\" tab=\"" + std::to_string(c.tab) + "\" use=\"" +
                 std::to_string(c.use) + "\" order_bag=\"" + std::to_string(c.order) +
                 "\" quality=\"3\" icon_num=\"\" text_para1=\"\" text_para2=\"\" "
                 "drop_level=\"\" tips=\"\"/>";
      prices[c.id] = {c.priceShop, c.priceAlliance};
    }
    tables->SetTable("item", rules);
    tables->SetTable("item_client", clients);
    LoadTableData::Instance().LoadAllTable();

    response::LoginResponse reply = SampleReply();
    reply.mutable_resource()->set_gold(kDiamonds);
    reply.mutable_items()->clear_items();
    // The bag lists the newest first: kTied comes before kSingle unless the sort breaks the tie.
    std::map<int, int> bag;
    for (const auto& [id, count] : std::vector<std::pair<int, int>>{
             {kSingle, 4}, {kSeveral, 5}, {kTied, 1}, {kWithheld, 0}, {kTabThree, 2}}) {
      auto* item = reply.mutable_items()->add_items();
      item->set_itemid(id);
      item->set_itemcount(count);
      bag[id] = count;
    }
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    shop = std::make_shared<support::FakeShop>(prices, reply.resource(), 0, bag);
    support::FakeShop::Serve(shop, server);
    ASSERT_TRUE(LogIn());
    messages = ViewMessagePanel::Show();
  }

  // Opens the bag and lets its panels start.
  engine::Ref<BackpackerPanel> Open() {
    auto window = BackpackerPanel::ShowViewBackPack();
    Frame();
    return window;
  }
  static bool Click(const engine::Transform& root, std::string_view path) {
    return widgets::TouchDriver::Click(root, path);
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& label) {
    return label ? label->text() : "<none>";
  }
  // The active panel of the window.
  static engine::Ref<BackpackerTypeBase> Shown(const BackpackerPanel& window) {
    for (const auto& panel : window.backpackerTypeBaseList)
      if (panel && panel->gameObject().activeSelf()) return panel;
    return {};
  }
  // The ids the visible rows of the panel are bound to, in list order.
  static std::vector<int> RowIds(const BackpackerTypeBase& panel);
  template <class Row>
  static engine::Ref<Row> RowOf(const BackpackerTypeBase& panel, int itemId);

  std::map<int, support::FakeShop::Price> prices;  // the server's prices, as the tables give them
  std::shared_ptr<support::FakeShop> shop;
  engine::Ref<ViewMessagePanel> messages;
};

inline std::vector<int> BagFixture::RowIds(const BackpackerTypeBase& panel) {
  std::vector<int> ids;
  for (const auto& row : panel.m_loopScrollView->Rows())
    if (row && row->gameObject().activeSelf())
      ids.push_back(row->gameObject().GetComponent<BackpackerItemBase>()->m_itemID);
  return ids;
}

template <class Row>
engine::Ref<Row> BagFixture::RowOf(const BackpackerTypeBase& panel, int itemId) {
  for (const auto& row : panel.m_loopScrollView->Rows())
    if (auto found = row->gameObject().GetComponent<Row>(); found && found->m_itemID == itemId) return found;
  return {};
}

}  // namespace bagtest
