// The item windows' world: the logged-in client of the login tests (UI root, fake game server on
// loopback) with item tables of its own: wood items owned and sold, a stone item, a rename
// item, a time speed-up and a special shop row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "data/LoadTableData.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "tests/data/TableFixture.h"
#include "tests/net/LoginFixture.h"

namespace itemstest {

using namespace logintest;

constexpr int kWoodSmall = 200001;  // owned 3 after login, order 2
constexpr int kWoodBig = 200002;    // order 1
constexpr int kWoodShop = 200004;   // sold for 50 diamonds, never owned
constexpr int kWoodFree = 200006;   // price 0: never listed
constexpr int kStone = 200007;
constexpr int kRename = 210001;
constexpr int kSpeed = 200010;    // 300 seconds each
constexpr int kSpecial = 230005;  // sold by special shop row 7

inline std::string ItemRow(int id, int type, int price, float para2 = 1000) {
  return "<Data id=\"" + std::to_string(id) + "\" category=\"1\" type=\"" + std::to_string(type) +
         "\" para1=\"0\" para2=\"" + std::to_string(para2) + "\" para3=\"0\" price_shop=\"" +
         std::to_string(price) +
         "\" price_alliance=\"7\" precondition=\"0\" overlying=\"999\" price_sell=\"0\" vanish_time=\"0\" "
         "use_level_min=\"1\" use_level_max=\"99\"/>";
}
inline std::string ClientRow(int id, int tab, int lvSale, int order) {
  return "<Data id=\"" + std::to_string(id) + "\" name=\"item_name_" + std::to_string(id) +
         "\" description=\"item_desc_speedup\" icon=\"icon_" + std::to_string(id) + "\" lv_sale=\"" +
         std::to_string(lvSale) + "\" is_shop=\"1\" tab=\"" + std::to_string(tab) +
         "\" use=\"1\" order_bag=\"" + std::to_string(order) +
         "\" quality=\"2\" icon_num=\"1K\" text_para1=\"1000\" text_para2=\"\" "
         "drop_level=\"\" tips=\"\"/>";
}

class ItemsFixture : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto tables = tabletest::UseSampleTablesInMemory();
    tables->SetTable("item", ItemRow(kWoodSmall, 1, 20) + ItemRow(kWoodBig, 1, 200) +
                                 ItemRow(kWoodShop, 1, 50) + ItemRow(kWoodFree, 1, 0) +
                                 ItemRow(kStone, 2, 10) + ItemRow(kRename, 13, 100) +
                                 ItemRow(kSpeed, 0, 30, 300) + ItemRow(kSpecial, 7, 0));
    tables->SetTable("item_client", ClientRow(kWoodSmall, 2, 0, 2) + ClientRow(kWoodBig, 2, 0, 1) +
                                        ClientRow(kWoodShop, 2, 1, 3) + ClientRow(kWoodFree, 2, 1, 4) +
                                        ClientRow(kStone, 2, 1, 5) + ClientRow(kRename, 1, 1, 6) +
                                        ClientRow(kSpeed, 1, 1, 7) + ClientRow(kSpecial, 1, 0, 8));
    tables->SetTable("special_item_shop",
                     "<Data id=\"7\" item_id=\"230005\" item_number=\"5\" price=\"80\" "
                     "name=\"n\" desc=\"d\"/>");
    AddTables(*tables);
    LoadTableData::Instance().LoadAllTable();
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
  }

  // A test's own tables, set before the tables are loaded.
  virtual void AddTables(tabletest::MemoryTableSource& tables) { (void)tables; }

  // Pushes a record and waits until `applied`.
  template <class T>
  bool Pushed(int cmd, const T& record, const std::function<bool()>& applied) {
    server.Push(ServerPacket::Of(cmd, record));
    return StepUntil(applied);
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& label) {
    return label ? label->text() : "<none>";
  }
  static bool Click(const engine::Transform& root, std::string_view path) {
    return widgets::TouchDriver::Click(root, path);
  }
};

inline common::ItemSpec Spec(int id, int count) {
  common::ItemSpec spec;
  spec.set_itemid(id);
  spec.set_itemcount(count);
  return spec;
}

}  // namespace itemstest
