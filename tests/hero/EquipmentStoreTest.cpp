// The equipment and material stores through the fake server: a login holds exactly its pieces,
// newest first; forging in the queue carries no cost and at once only diamonds; the replies
// update the store in place or at its head; a dismantle takes the piece out; the material
// counts follow the bag.
#include <gtest/gtest.h>

#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "net/proto/common.pb.h"
#include "tests/hero/EquipmentFixture.h"

namespace {

using namespace equiptest;

class EquipmentStoreTest : public testing::Test, public EquipmentFixture {
 protected:
  // Runs frames until the equipment list has changed `count` more times.
  bool Changes(int count, const std::function<void()>& send) {
    int changes = 0;
    auto counted = CUserEquipmentManager::EquipChangeCallBack().Add([&] { ++changes; });
    send();
    const bool done = StepUntil([&] { return changes >= count; });
    Settle();
    return done && changes == count;
  }
};

TEST_F(EquipmentStoreTest, ALoginHoldsOnlyItsPiecesNewestFirst) {
  int spaces = 0;
  auto counted = CUserEquipmentManager::EquipSpaceCallBack().Add([&] { ++spaces; });
  // Pieces 1 to 5 are real ones: nothing replaces them.
  ASSERT_TRUE(LogInWith({{1, 110001}, {4, 110003}, {2, 120001}, {5, 110002}}, 10));
  EXPECT_EQ(StoreIds(), (std::vector{5, 2, 4, 1}));
  EXPECT_EQ(CUserEquipmentManager::GetEquipMent(1)->ItemID(), 110001);
  EXPECT_EQ(CUserEquipmentManager::EquipSpace(), 10);
  EXPECT_EQ(spaces, 1);
  CUserEquipmentManager::SetEquipSpace(10);  // an unchanged value is still reported
  EXPECT_EQ(spaces, 2);

  response::LoginResponse again;
  support::EquipmentAnswers::WithEquipment(again, {{7, 110001}, {8, 110002}, {7, 110004}}, 4);
  CUserEquipmentManager::LoginReceive(again);
  EXPECT_EQ(StoreIds(), (std::vector{8, 7}));  // a repeated id keeps one cell, its last record
  EXPECT_EQ(CUserEquipmentManager::GetEquipMent(7)->ItemID(), 110004);
  EXPECT_EQ(CUserEquipmentManager::GetEquipMent(1), nullptr);
  CUserEquipmentManager::LoginReceive({});
  EXPECT_TRUE(StoreIds().empty());
  EXPECT_EQ(CUserEquipmentManager::EquipSpace(), 0);
}

TEST_F(EquipmentStoreTest, LookupsByItemFindEveryPieceOfTheRow) {
  ASSERT_TRUE(LogInWith({{1, 110001}, {2, 120001}, {3, 110001}}, 10));
  int count = -1;
  const auto cells = CUserEquipmentManager::GetEquipMentWithItemID(110001, count);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->EquipID(), 3);
  EXPECT_TRUE(CUserEquipmentManager::GetEquipMentWithItemID(999999, count).empty());
  EXPECT_EQ(count, 0);
  CUserEquipmentManager::ClearAllEquipList();
  EXPECT_TRUE(StoreIds().empty());
  EquipMentCell empty;
  EXPECT_EQ(empty.EquipID(), -1);
  EXPECT_EQ(empty.ItemID(), -1);
  EXPECT_EQ(empty.UserEquipment(), nullptr);
}

TEST_F(EquipmentStoreTest, AQueuedForgeCarriesNoCostAndOneAtOnceOnlyDiamonds) {
  ASSERT_TRUE(LogInWith({{1, 110001}}, 10));
  ASSERT_TRUE(Changes(1, [] { CUserEquipmentManager::SendForgeEquipment(120001, 0, false); }));
  ASSERT_TRUE(Changes(1, [] { CUserEquipmentManager::SendForgeEquipment(110002, 37, true); }));
  const auto queued = Decode<request::EquipmentReq>(Packets(401)[0]);
  EXPECT_EQ(queued.itemid(), 120001);
  EXPECT_FALSE(queued.has_isimmediately());
  EXPECT_FALSE(queued.has_costres());
  const auto atOnce = Decode<request::EquipmentReq>(Packets(401)[1]);
  EXPECT_TRUE(atOnce.isimmediately());
  ASSERT_TRUE(atOnce.has_costres());
  EXPECT_EQ(atOnce.costres().gold(), 37);
  common::UserResource onlyGold;
  onlyGold.set_gold(37);
  EXPECT_EQ(atOnce.costres().SerializeAsString(), onlyGold.SerializeAsString());
  EXPECT_FALSE(atOnce.has_equipmentid());
  EXPECT_EQ(StoreIds(), (std::vector{3, 2, 1}));  // each reply's new piece at the head
  EXPECT_EQ(CUserEquipmentManager::GetEquipMent(3)->ItemID(), 110002);
}

TEST_F(EquipmentStoreTest, AnUpgradeNamesThePieceAndItsReplyKeepsItsPlace) {
  ASSERT_TRUE(LogInWith({{1, 110001}, {2, 120001}}, 10));
  ASSERT_TRUE(Changes(1, [] { CUserEquipmentManager::SendUpEquipment(1, 5, true); }));
  const auto sent = Decode<request::EquipmentReq>(Packets(401).back());
  EXPECT_EQ(sent.equipmentid(), 1);
  EXPECT_FALSE(sent.has_itemid());
  EXPECT_EQ(sent.costres().gold(), 5);
  EXPECT_EQ(StoreIds(), (std::vector{2, 1}));
  EXPECT_EQ(CUserEquipmentManager::GetEquipMent(1)->ItemID(), 110002);
}

TEST_F(EquipmentStoreTest, ADismantleTakesThePieceOut) {
  ASSERT_TRUE(LogInWith({{1, 110001}, {2, 120001}, {3, 110003}}, 10));
  ASSERT_TRUE(Changes(1, [] { CUserEquipmentManager::SendDismantleEquipment(2); }));
  EXPECT_EQ(Decode<request::EquipmentReq>(Packets(405).back()).equipmentid(), 2);
  EXPECT_EQ(StoreIds(), (std::vector{3, 1}));
  EXPECT_EQ(CUserEquipmentManager::GetEquipMent(2), nullptr);
  EXPECT_FALSE(answers->Piece(2));
  // A reply that names no piece takes out the one its request named; an unknown one changes nothing.
  CUserEquipmentManager::OnReceiveDismantle(3, response::UserEquipment());
  EXPECT_EQ(StoreIds(), (std::vector{1}));
  int changes = 0;
  auto counted = CUserEquipmentManager::EquipChangeCallBack().Add([&] { ++changes; });
  CUserEquipmentManager::OnReceiveDismantle(44, response::UserEquipment());
  EXPECT_EQ(changes, 0);
  // The cell given back is taken again by the next new piece.
  ASSERT_TRUE(Changes(1, [] { CUserEquipmentManager::SendForgeEquipment(110001, 0, false); }));
  EXPECT_EQ(StoreIds(), (std::vector{4, 1}));
}

TEST_F(EquipmentStoreTest, MaterialCountsFollowTheBag) {
  ASSERT_TRUE(LogInWith({}, 10, {{kIronOre, 5}, {200001, 3}, {kLeather, 1}}));
  EXPECT_EQ(CMaterialManage::GetMaterialCount(kIronOre), 5);
  EXPECT_EQ(CMaterialManage::GetMaterialCount(kLeather), 1);
  EXPECT_EQ(CMaterialManage::GetMaterial(200001), nullptr);  // not a material
  EXPECT_EQ(CMaterialManage::GetMaterialCount(200001), 0);
  ASSERT_EQ(CMaterialManage::GetAllMaterial().size(), 2u);
  EXPECT_EQ(CMaterialManage::GetAllMaterial()[0]->ItemID(), kLeather);  // newest first

  common::ItemSpec gained;
  gained.set_itemid(kIronOre);
  gained.set_itemcount(9);
  server.Push(ServerPacket::Of(10008, gained));
  ASSERT_TRUE(StepUntil([] { return CMaterialManage::GetMaterialCount(kIronOre) == 9; }));
  response::UserItems spent;
  auto* leather = spent.add_items();
  leather->set_itemid(kLeather);
  leather->set_itemcount(0);
  auto* other = spent.add_items();
  other->set_itemid(200001);
  other->set_itemcount(4);
  server.Push(ServerPacket::Of(10012, spent));
  ASSERT_TRUE(StepUntil([] { return CMaterialManage::GetMaterialCount(kLeather) == 0; }));
  EXPECT_EQ(CMaterialManage::GetMaterial(200001), nullptr);
  EXPECT_EQ(CMaterialManage::GetAllMaterial().size(), 2u);
}

}  // namespace
