// The player's bag: the count of every item owned, kept in step with the server by the login
// reply and the item pushes, and the commands that spend or buy items, with the routes of the
// special items (teleports, hero experience) and the shield confirmation. Every bag change
// raises ItemChangeCallBack; every change of a count is reported to analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "player/CItemCell.h"
#include "ui/ChangeNameType.h"

namespace common {
class ItemSpec;
class Position;
}  // namespace common
namespace request {
class ItemReq;
}
namespace response {
class LoginResponse;
class UserItems;
}  // namespace response
class ItemClientData;
class ItemData;

// The `type` of an "item" row.
enum class ItemType : int {
  TimeUpSpeed = 0,
  Wood = 1,
  Stone = 2,
  Ore = 3,
  Food = 4,
  Silver = 5,
  Gold = 6,
  Special = 7,
  Trophies = 8,
  TrophiesDebris = 9,
  Medal = 10,
  MarthUpSpeed = 11,
  MarthBack = 12,
  ChangeName = 13,
  ChangeNickName = 14,
  ChangeAlianceName = 15,
  ChangeAlianceShortName = 16,
  EquipmentMaterial = 17,
  MaterialBox = 18,
};

// The GOODSCOST analytics record of one change of an item's count.
struct BiGoodsCost {
  int id = 0;            // item id
  int type = 0;          // 1: the count fell, 0: it rose
  int64_t num = 0;       // the absolute difference
  int64_t original = 0;  // the count before
  int64_t remain = 0;    // the count after
  bool operator==(const BiGoodsCost&) const = default;
};

class CItemManage {
 public:
  CItemManage() = delete;

  static constexpr int kRandomTeleport = 220001;
  static constexpr int kTargetTeleport = 220002;
  static constexpr int kTargetTeleport2 = 220004;
  static constexpr int kHeroExpTab = 5;  // items of this bag tab are used through the hero experience bag

  // ---- bag ----
  // The owned count, 0 when the item is not in the bag.
  static int GetItemCount(int itemId);
  static CItemCell* SearchItemCell(int itemId);
  // The cells whose display row is on bag tab `tab`, newest first; `category` is not used.
  static std::vector<CItemCell*> GetTypeItemData(int category, int tab);
  static std::vector<CItemCell*> GetAllItemData();  // newest first
  // The id of the first "item" row of the type; -1 when none.
  static int GetItemID(ItemType type);
  // A kept item takes the record (its count becomes the received one); a new one gets a cell.
  static void UpdateAddItem(const common::ItemSpec& spec);
  static void IntsertNewItem(const common::ItemSpec& spec);
  static CItemCell* GetItemCell();  // a cell from the pool, in the bag list but in no index
  static void RemoveItemCell(int itemId);
  static void Clear();
  static void ClearAllList() { Clear(); }

  // ---- login and pushes ----
  // Clear(), then every item whose id has an "item_client" row, in order; no event.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10008: the item's record, then ItemChangeCallBack, then its goods record.
  static void OnReceiveItemSpec(const common::ItemSpec& spec);
  // Push 10012: every item's record, ItemChangeCallBack once, then the goods records in order.
  static void OnReceiveItemListInfo(const response::UserItems& items);
  // The goods record of a received count against the bag's; none when the count is unchanged.
  static std::optional<BiGoodsCost> getBIGoodCost(const common::ItemSpec& spec);

  // ---- commands ----
  // Uses an item: teleports and hero-experience items take their own route, the shield asks
  // first while a shield runs, any other goes out as command 171.
  static void SendUseItem(const common::ItemSpec& item, bool isImmediately);
  // Command 171 buying the item as it is used; the reply is handled as a buy.
  static void SendBuyAndUseItem(const common::ItemSpec& item, bool useImmediately);
  static void SendCrystalShop(const common::ItemSpec& item);   // command 172
  static void SendAllianceShop(const common::ItemSpec& item);  // command 173
  // Command 174; the callback gets true when the reply decodes to an item record.
  static void ReqBuyNeedSpecialItem(const request::ItemReq& req, std::function<void(bool)> callback);
  // The routes of items that do not go through the plain use: the hero experience bag for tab 5
  // items, the teleport confirmations for 220001, 220002 and 220004.
  static void SendUseSpecialItem(const ItemClientData& item, bool buyUse, const common::Position* pos,
                                 bool forceBreakShield);
  // The rename items, by the row's type: ChangeName and ChangeNickName ask for the name (kind
  // Name, NickName) and send it as the player's rename; ChangeAlianceName and
  // ChangeAlianceShortName ask for the alliance's name or short name and send it as the
  // alliance's rename. True for these four types; any other does nothing and gives false.
  static bool UseSpecialItem(const ItemData& row, bool isImmediately);
  // Asks for the name of the kind; the entered text goes to CUserProfile::SendChangeName.
  static void UseItemChangeName(int itemId, ChangeNameType kind);
  // Asks for the alliance's name (AllianceName) or short name (AllianceSuoxie); the entered text
  // goes to the player's alliance controller with the buy-and-use flag and the item.
  static void UseItemChangeAlianceName(int itemId, ChangeNameType kind, bool isImmediately);
  // Answers false only when the item is the shield, a shield runs, and the player cancels.
  static void IsShield(int itemId, std::function<void(bool)> callback);
  // The goods record of the last use (from the _cur fields), posted when there was a use.
  static void DoLogUseItem();
  // Logs a use made elsewhere (renames, speed-ups): sets the _cur fields from `used`, then posts.
  static void DoLogUseItem(const common::ItemSpec& used);

  static engine::Delegate<void()>& ItemChangeCallBack();  // after every bag change by the server
  // Each goods record as it is posted; the analytics poster listens.
  static engine::Delegate<void(const BiGoodsCost&)>& GoodsCostPosted();
  // The hero experience bag for an item (the hero windows listen).
  static engine::Delegate<void(int itemId)>& ShowHeroExpBag();
  // The name dialog for a kind, with what to do with the name entered (the name dialog listens).
  using NameEntered = std::function<void(const std::string& name)>;
  static engine::Delegate<void(ChangeNameType, const NameEntered&)>& ShowInputName();
  // The reply to a use (the speed-up rows use items through the queue's command as well).
  static void OnReceiveUseItemSpec(const common::ItemSpec& spec);

 private:
  static void OnReceiveBuyItem(const common::ItemSpec& spec);
  static void SendUse(const common::ItemSpec& item, bool isImmediately);
  static void SetCurrentUse(const common::ItemSpec& item);
};
