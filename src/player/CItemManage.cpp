#include "player/CItemManage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "alliance/QyrAlianceController.h"
#include "core/ClientContext.h"
#include "core/FlatIdMap.h"
#include "core/Global.h"
#include "core/SList.h"
#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "player/CUserProfile.h"
#include "player/CUserStateManage.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"
#include "world/LoadBigMapInfo.h"

namespace {

constexpr int kMessageUseItem = 14;     // message text of a use
constexpr int kMessageBuySuccess = 18;  // message text of a buy

struct ItemState {
  SSList::SList<CItemCell> m_itemListPool;                  // busy: the bag, newest first
  FlatIdMap<SSList::Element<CItemCell>*> m_itemElementDic;  // the bag by item id
  engine::Delegate<void()> itemChangeCallBack;
  engine::Delegate<void(const BiGoodsCost&)> goodsCostPosted;
  engine::Delegate<void(int)> showHeroExpBag;
  engine::Delegate<void(ChangeNameType, const CItemManage::NameEntered&)> showInputName;
  std::optional<common::ItemSpec> _curUseItem;  // the item of the last use
  std::shared_ptr<ItemData> _curItemData;       // its "item" row
  int64_t _curOri = 0;                          // the owned count when the use began
  int64_t _curLeft = 0;                         // that count minus the count used
  // The display table the last login's fill found its rows in, and the tables' change count
  // then (TableDataManager::ChangeCount): while both stay, a busy cell of an id that holds a row
  // holds that table's row of the id. Every busy cell was filled by that login or, after it,
  // from the same table, and a table never drops or replaces the row of a key (it keeps the
  // first); a table replaced or removed moves the count.
  const TableData* m_filledFrom = nullptr;
  std::uint64_t m_filledAtChanges = 0;
  // The changes of the busy cells or the index made outside a login's fill (every call below
  // that may take, give back or index a cell counts one), and the ids of the busy cells, oldest
  // first, as the last login's fill left them, with the count then: while the count stands, the
  // busy cells are the same cells in the same order and the index is the same, so the index's
  // cell of the k-th id is the k-th oldest busy cell, whatever a cell's own id says since.
  std::uint64_t m_bagChanges = 0;
  std::uint64_t m_filledAtBagChanges = ~std::uint64_t{0};
  std::vector<int> m_filledIds;
};

ItemState& State() {
  return ClientState<ItemState>();
}

// The item's cell takes the record and the display row: the kept cell of the id, or a new one
// from the pool, indexed by the id.
void KeepItem(ItemState& s, const common::ItemSpec& spec, std::shared_ptr<ItemClientData> row) {
  ++s.m_bagChanges;
  SSList::Element<CItemCell>*& element = s.m_itemElementDic[spec.itemid()];
  if (element == nullptr) element = s.m_itemListPool.Pop();
  element->baseElement.Init(spec, std::move(row));
}

common::ItemSpec Copy(const common::ItemSpec& item) {
  common::ItemSpec copy;
  copy.set_itemid(item.itemid());
  copy.set_itemcount(item.itemcount());
  return copy;
}

// The toast of the message type formatted with the item's display name, when the toast panel
// exists.
void ToastItem(int messageType, int itemId) {
  auto panel = ViewMessagePanel::Instance();
  if (!panel) return;
  const auto row = Global::getItemClientData(itemId);
  panel->ShowMessage(StringUtils::Format(ViewMessagePanel::GetMessageType(messageType),
                                         ItemClientDataExtent::GetName(row.get())));
}

void Post(const std::optional<BiGoodsCost>& record) {
  if (record) State().goodsCostPosted.Invoke(*record);
}

// The server is the authority on counts: an item without a display row is kept all the same.
void NoteUnknownItem(const common::ItemSpec& spec) {
  if (!Global::getItemClientData(spec.itemid()))
    engine::Debug::LogWarning("item " + std::to_string(spec.itemid()) +
                              " has no item_client row; its count is kept as the server sent it");
}

// The display row of an item the bag keeps: null for an item without one.
const RowPtr* ShownRow(const TableData& shown, int itemId) {
  const RowPtr* row = shown.FindHandle(itemId);
  return row == nullptr || TableTool<ItemClientData>::Typed(row->get()) == nullptr ? nullptr : row;
}

// A login with the bag of the last one: the busy cells, oldest first, are the reply's items that
// have a display row, in the reply's order, each the index's cell of its id (so no busy cell is
// outside the index and no id comes twice). Each cell is then refilled where it stands, which
// leaves the list, the pool and the index as the rebuild of LoginReceive would (that rebuild
// gives every item back the cell that held it). False at the first item or cell that differs,
// the cells matched so far refilled as the rebuild refills them again.
// The busy cells' ids, oldest first, are noted as the walk goes (ItemState::m_filledIds).
bool RefillInPlace(ItemState& s, const google::protobuf::RepeatedPtrField<common::ItemSpec>& items,
                   const TableData& shown, bool rowsStand) {
  const bool filledStand = s.m_filledAtBagChanges == s.m_bagChanges;
  std::vector<int>& filled = s.m_filledIds;
  if (!filledStand) filled.clear();
  const auto isIndexed = [&](const SSList::Element<CItemCell>* cell, int id, std::size_t k) {
    if (filledStand && k < filled.size() && filled[k] == id) return true;
    SSList::Element<CItemCell>* const* indexed = s.m_itemElementDic.Find(id);
    return indexed != nullptr && *indexed == cell;
  };
  SSList::Element<CItemCell>* cell = s.m_itemListPool.OldestBusy();
  std::size_t k = 0;  // the cell's place among the busy cells, oldest first
  for (const auto& item : items) {
    const int id = item.itemid();
    // A cell of the item's id with a row, while the rows stand (ItemState::m_filledFrom), holds
    // the row the table would give: the item is shown, and only its record is refilled.
    if (rowsStand && cell != nullptr && cell->baseElement.m_id == id && cell->baseElement.m_itemClientData) {
      if (!isIndexed(cell, id, k)) return false;
      cell->baseElement.RefillRecord(item);
    } else {
      const RowPtr* row = ShownRow(shown, id);
      if (row == nullptr) continue;
      if (cell == nullptr || !isIndexed(cell, id, k)) return false;
      cell->baseElement.Refill(item, *row);
    }
    if (k < filled.size())
      filled[k] = id;
    else
      filled.push_back(id);
    cell = SSList::SList<CItemCell>::NewerBusy(cell);
    ++k;
  }
  return cell == nullptr;
}

}  // namespace

// ---- bag -------------------------------------------------------------------------------------

int CItemManage::GetItemCount(int itemId) {
  const CItemCell* cell = SearchItemCell(itemId);
  return cell ? cell->ItemCount() : 0;
}

CItemCell* CItemManage::SearchItemCell(int itemId) {
  SSList::Element<CItemCell>* const* found = State().m_itemElementDic.Find(itemId);
  return found == nullptr ? nullptr : &(*found)->baseElement;
}

std::vector<CItemCell*> CItemManage::GetTypeItemData(int category, int tab) {
  std::vector<CItemCell*> cells = GetAllItemData();
  std::erase_if(cells, [&](const CItemCell* cell) { return !cell->IsAviliType(category, tab); });
  return cells;
}

std::vector<CItemCell*> CItemManage::GetAllItemData() {
  std::vector<CItemCell*> cells;
  auto seek = State().m_itemListPool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) cells.push_back(&element->baseElement);
  return cells;
}

int CItemManage::GetItemID(ItemType type) {
  for (const auto& row : TableTool<ItemData>::GetTableData(TableType::ItemServerData))
    if (row->type == static_cast<int>(type)) return row->id;
  return -1;
}

void CItemManage::UpdateAddItem(const common::ItemSpec& spec) {
  KeepItem(State(), spec, Global::getItemClientData(spec.itemid()));
}

void CItemManage::IntsertNewItem(const common::ItemSpec& spec) {
  ItemState& s = State();
  ++s.m_bagChanges;
  SSList::Element<CItemCell>* element = s.m_itemListPool.Pop();
  element->baseElement.Init(spec);
  s.m_itemElementDic[spec.itemid()] = element;
}

CItemCell* CItemManage::GetItemCell() {
  ItemState& s = State();
  ++s.m_bagChanges;
  return &s.m_itemListPool.Pop()->baseElement;
}

void CItemManage::RemoveItemCell(int itemId) {
  ItemState& s = State();
  SSList::Element<CItemCell>** found = s.m_itemElementDic.Find(itemId);
  if (found == nullptr) return;
  ++s.m_bagChanges;
  s.m_itemListPool.Push(*found);
  s.m_itemElementDic.Erase(itemId);
}

void CItemManage::Clear() {
  ItemState& s = State();
  ++s.m_bagChanges;
  s.m_itemElementDic.Clear();
  s.m_itemListPool.ClearAllBusy();
}

// ---- login and pushes ------------------------------------------------------------------------

void CItemManage::LoginReceive(const response::LoginResponse& reply) {
  const auto& items = reply.items().items();
  ItemState& s = State();
  // The display row is looked up once, in its table found once for the whole list: it tells
  // whether the item is kept, and the cell takes it. New cells come from the idle tail, where
  // Clear() put the last login's cells oldest first, so that a login with the bag of the last
  // one gives each item the cell that held it, whose handle on the row then stays as it is;
  // such a login refills the cells where they stand instead (RefillInPlace).
  const TableDataManager& tables = TableDataManager::Instance();
  const TableData* shown = tables.TableOf(TableType::ItemClientData);
  if (shown == nullptr) {
    Clear();
    s.m_filledFrom = nullptr;
    return;
  }
  const bool rowsStand = s.m_filledFrom == shown && s.m_filledAtChanges == tables.ChangeCount();
  s.m_filledFrom = nullptr;  // until this fill has ended
  s.m_itemElementDic.Reserve(static_cast<std::size_t>(items.size()));
  if (!RefillInPlace(s, items, *shown, rowsStand)) {
    Clear();
    s.m_filledIds.clear();
    for (const auto& item : items) {
      const RowPtr* row = ShownRow(*shown, item.itemid());
      if (row == nullptr) continue;
      SSList::Element<CItemCell>*& element = s.m_itemElementDic[item.itemid()];
      if (element == nullptr) {
        element = s.m_itemListPool.PopTail();  // the newest busy cell
        s.m_filledIds.push_back(item.itemid());
      }
      element->baseElement.Refill(item, *row);
    }
  }
  s.m_filledFrom = shown;
  s.m_filledAtChanges = tables.ChangeCount();
  s.m_filledAtBagChanges = s.m_bagChanges;
}

std::optional<BiGoodsCost> CItemManage::getBIGoodCost(const common::ItemSpec& spec) {
  const int64_t before = GetItemCount(spec.itemid());
  const int64_t after = spec.itemcount();
  if (before == after) return std::nullopt;
  BiGoodsCost record;
  record.id = spec.itemid();
  record.type = after < before ? 1 : 0;
  record.num = after < before ? before - after : after - before;
  record.original = before;
  record.remain = after;
  return record;
}

void CItemManage::OnReceiveItemSpec(const common::ItemSpec& spec) {
  NoteUnknownItem(spec);
  const auto record = getBIGoodCost(spec);
  UpdateAddItem(spec);
  State().itemChangeCallBack.Invoke();
  Post(record);
}

void CItemManage::OnReceiveItemListInfo(const response::UserItems& items) {
  std::vector<std::optional<BiGoodsCost>> records;
  for (const auto& spec : items.items()) {
    NoteUnknownItem(spec);
    records.push_back(getBIGoodCost(spec));
    UpdateAddItem(spec);
  }
  State().itemChangeCallBack.Invoke();
  for (const auto& record : records) Post(record);
}

// ---- commands --------------------------------------------------------------------------------

void CItemManage::SetCurrentUse(const common::ItemSpec& item) {
  ItemState& s = State();
  s._curUseItem = Copy(item);
  s._curItemData = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, item.itemid());
  s._curOri = GetItemCount(item.itemid());
  s._curLeft = s._curOri - item.itemcount();
}

void CItemManage::SendUseItem(const common::ItemSpec& item, bool isImmediately) {
  SetCurrentUse(item);
  const int id = item.itemid();
  const auto row = Global::getItemClientData(id);
  const bool special = id == kRandomTeleport || id == kTargetTeleport || id == kTargetTeleport2 ||
                       (row && ItemClientDataExtent::IsType(*row, kHeroExpTab));
  if (special) {
    if (row) {
      SendUseSpecialItem(*row, isImmediately, nullptr, false);
    } else {
      engine::Debug::LogWarning("special item " + std::to_string(id) + " has no item_client row: not used");
    }
    return;
  }
  const common::ItemSpec copy = Copy(item);
  IsShield(id, [copy, isImmediately](bool go) {
    if (go) SendUse(copy, isImmediately);
  });
}

void CItemManage::SendUse(const common::ItemSpec& item, bool isImmediately) {
  request::BuildingReq req;
  *req.mutable_item1() = Copy(item);
  req.set_isimmediately(isImmediately);
  Global::SendData(
      req, Network::TCPGameServerCmds::ITEM_USE,
      Network::MessageHandlers::Typed<common::ItemSpec>("OnReceiveUseItemSpec", &OnReceiveUseItemSpec));
}

void CItemManage::SendBuyAndUseItem(const common::ItemSpec& item, bool useImmediately) {
  request::BuildingReq req;
  *req.mutable_item1() = Copy(item);
  req.set_isimmediately(useImmediately);
  Global::SendData(req, Network::TCPGameServerCmds::ITEM_USE,
                   Network::MessageHandlers::Typed<common::ItemSpec>("OnReceiveBuyItem", &OnReceiveBuyItem));
}

void CItemManage::SendCrystalShop(const common::ItemSpec& item) {
  request::ItemReq req;
  *req.mutable_item() = Copy(item);
  Global::SendData(req, Network::TCPGameServerCmds::ITEM_CRYSTAL_SHOP,
                   Network::MessageHandlers::Typed<common::ItemSpec>("OnReceiveBuyItem", &OnReceiveBuyItem));
}

void CItemManage::SendAllianceShop(const common::ItemSpec& item) {
  request::ItemReq req;
  *req.mutable_item() = Copy(item);
  Global::SendData(req, Network::TCPGameServerCmds::ITEM_ALLIANCE_SHOP,
                   Network::MessageHandlers::Typed<common::ItemSpec>("OnReceiveBuyItem", &OnReceiveBuyItem));
}

void CItemManage::ReqBuyNeedSpecialItem(const request::ItemReq& req, std::function<void(bool)> callback) {
  Global::SendData(req, Network::TCPGameServerCmds::ITEM_BUY_SPECIAL_NEED,
                   [callback](Network::SocketConnectEventArgs* e) {
                     const auto record = Network::DataHelper::BytesToObject<common::ItemSpec>(
                         e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
                     if (callback) callback(record.has_value());
                   });
}

void CItemManage::OnReceiveUseItemSpec(const common::ItemSpec& spec) {
  ToastItem(kMessageUseItem, spec.itemid());
  UpdateAddItem(spec);
  DoLogUseItem();
  State().itemChangeCallBack.Invoke();
}

void CItemManage::OnReceiveBuyItem(const common::ItemSpec& spec) {
  OnReceiveItemSpec(spec);
  ToastItem(kMessageBuySuccess, spec.itemid());
}

void CItemManage::IsShield(int itemId, std::function<void(bool)> callback) {
  if (ItemClientDataExtent::IsShield(itemId) && CUserStateManage::ShieldRunning()) {
    ViewSureOption::ShowSureOption(
        [callback] { callback(true); }, [callback] { callback(false); },
        LanguageString::GetLang("TS_tip_010"), LanguageString::GetLang("TS_tip_003"),
        LanguageString::GetLang("Button_000"), LanguageString::GetLang("JZui_006"));
    return;
  }
  callback(true);
}

void CItemManage::SendUseSpecialItem(const ItemClientData& item, bool buyUse, const common::Position* pos,
                                     bool forceBreakShield) {
  if (ItemClientDataExtent::IsType(item, kHeroExpTab)) {
    State().showHeroExpBag.Invoke(item.id);
    return;
  }
  const bool random = item.id == kRandomTeleport;
  if (!random && item.id != kTargetTeleport && item.id != kTargetTeleport2) return;
  world::TeleportReq req;
  req.set_buyanduse(buyUse);
  req.set_itemid(item.id);
  req.set_breakshield(forceBreakShield);
  if (random) {
    req.set_randomteleport(true);
  } else if (pos) {
    *req.mutable_target() = *pos;
  }
  if (buyUse) {
    const auto rule = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, item.id);
    req.set_gold(rule ? rule->price_shop : 0);
  }
  ViewSureOption::ShowSureOption([req, random] { LoadBigMapInfo::SendReqTeleport(req, !random); }, [] {},
                                 LanguageString::GetLang(item.tips), LanguageString::GetLang("TS_tip_003"));
}

bool CItemManage::UseSpecialItem(const ItemData& row, bool isImmediately) {
  switch (static_cast<ItemType>(row.type)) {
    case ItemType::ChangeName: UseItemChangeName(row.id, ChangeNameType::Name); return true;
    case ItemType::ChangeNickName: UseItemChangeName(row.id, ChangeNameType::NickName); return true;
    case ItemType::ChangeAlianceName:
      UseItemChangeAlianceName(row.id, ChangeNameType::AllianceName, isImmediately);
      return true;
    case ItemType::ChangeAlianceShortName:
      UseItemChangeAlianceName(row.id, ChangeNameType::AllianceSuoxie, isImmediately);
      return true;
    default: return false;
  }
}

void CItemManage::UseItemChangeName(int itemId, ChangeNameType kind) {
  State().showInputName.Invoke(
      kind, [itemId](const std::string& name) { CUserProfile::SendChangeName(itemId, name, false); });
}

void CItemManage::UseItemChangeAlianceName(int itemId, ChangeNameType kind, bool isImmediately) {
  State().showInputName.Invoke(kind, [itemId, kind, isImmediately](const std::string& name) {
    QyrAlianceController& alliance = QyrAlianceController::Player();
    if (kind == ChangeNameType::AllianceSuoxie) {
      alliance.ChangeAlianceShortName(name, isImmediately, itemId);
    } else {
      alliance.ChangeAliancename(name, isImmediately, itemId);
    }
  });
}

void CItemManage::DoLogUseItem() {
  const ItemState& s = State();
  if (!s._curUseItem || !s._curItemData) return;
  BiGoodsCost record;
  record.id = s._curUseItem->itemid();
  record.type = 1;
  record.num = s._curUseItem->itemcount();
  record.original = s._curOri;
  record.remain = s._curLeft;
  State().goodsCostPosted.Invoke(record);
}

void CItemManage::DoLogUseItem(const common::ItemSpec& used) {
  SetCurrentUse(used);
  DoLogUseItem();
}

engine::Delegate<void()>& CItemManage::ItemChangeCallBack() {
  return State().itemChangeCallBack;
}

engine::Delegate<void(const BiGoodsCost&)>& CItemManage::GoodsCostPosted() {
  return State().goodsCostPosted;
}

engine::Delegate<void(int)>& CItemManage::ShowHeroExpBag() {
  return State().showHeroExpBag;
}

engine::Delegate<void(ChangeNameType, const CItemManage::NameEntered&)>& CItemManage::ShowInputName() {
  return State().showInputName;
}
