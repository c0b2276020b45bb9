/*
 * Lists the items that can supply a resource, or one special item, next to the owned and needed
 * amounts. Each Show method writes what is wanted into shared state and then opens its window,
 * whose OnEnable reads that state to fill the list, the counts and the title. While the window is
 * enabled, change callbacks redraw rows and counts without choosing the list again.
 */
#include "player/ViewGetResource.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "player/CItemManage.h"
#include "player/EmBagItemType.h"
#include "ui/LoopListFill.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Holds a separate pair of values for each of the two windows, so a request to one leaves the
// other's alone.
struct GetResourceState {
  ItemSpeedType speedType = ItemSpeedType::Wood;
  int64_t needCount = 0;
  int specialItemId = 0;
  int specialNeedNum = 0;
};

GetResourceState& State() {
  return ClientState<GetResourceState>();
}

// Gives an empty Ref without a window registry; without a UIManager the window is still requested,
// with a null anchor.
template <class T>
engine::Ref<T> Open(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

// An item without a client row sorts as order 0.
int OrderBag(const std::shared_ptr<ItemClientData>& row) {
  return row ? row->order_bag : 0;
}

}  // namespace

ItemSpeedType& ViewGetResource::M_SpeedType() {
  return State().speedType;
}

int64_t& ViewGetResource::M_NeedCount() {
  return State().needCount;
}

engine::Ref<ViewGetResource> ViewGetResource::ShowViewGetResource(int p_resType, int64_t p_needCount) {
  // Both values are stored before the window opens, because OnEnable takes the list, the title and
  // the counts from them.
  M_SpeedType() = static_cast<ItemSpeedType>(p_resType);
  M_NeedCount() = p_needCount;
  return Open<ViewGetResource>(UIMANAGE_MUTEX::UIMANAGE_ViewGetResource);
}

void ViewGetResource::CloseUpgradeView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewGetResource, 5.0f);
}

void ViewGetResource::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Tittle");
  m_needCountLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "NeedCountLabel");
  m_totalLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "TotalLabel");
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(tr, "ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "ScrollView/Grid");
  // Filled in Awake so that RefreshUI finds the keys when OnEnable calls it.
  SpeedTitleDic = {{ItemSpeedType::Wood, "TYgjc_002"},
                   {ItemSpeedType::Stone, "TYgjc_003"},
                   {ItemSpeedType::Iron, "TYgjc_004"},
                   {ItemSpeedType::Food, "TYgjc_005"}};
}

void ViewGetResource::OnEnable() {
  // Paired with the removals in OnDisable, so a hidden window is not called back and showing it
  // again does not subscribe it twice.
  CItemManage::ItemChangeCallBack().Add(this, &ViewGetResource::ItemDataChange);
  GlobalData::ResourceChangeCallBack().Add(this, &ViewGetResource::SetCountLabel);
  // Chosen anew at each enabling, since a kept window may be shown again for another resource.
  SelectItemTypeChange();
  SetCountLabel();
  RefreshUI();
}

void ViewGetResource::OnDisable() {
  CItemManage::ItemChangeCallBack().Remove(this, &ViewGetResource::ItemDataChange);
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewGetResource::SetCountLabel);
}

void ViewGetResource::SelectItemTypeChange() {
  const int count = GetData();
  FillLoopList(m_loopScrollView, m_grid, count,
               [this](engine::GameObject& row, int index) { OnRefreshItem(row, index); });
}

// Puts the owned items first, in bag order, and then those the player lacks but could buy, in
// table order. If the table has items 11 and 12, both on sale, and only 12 is owned, the list is
// 12, 11.
int ViewGetResource::GetData() {
  itemDataList.clear();
  const int kind = static_cast<int>(M_SpeedType());
  std::vector<CItemCell*> owned;
  for (CItemCell* cell : CItemManage::GetTypeItemData(0, static_cast<int>(EmBagItemType::Bag_Res))) {
    const auto rule = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, cell->m_id);
    // An owned item needs a shop price and the right type, but its lv_sale is not asked for; that
    // test applies only to items not owned.
    if (rule && rule->price_shop > 0 && rule->type == kind && cell->ItemCount() > 0) owned.push_back(cell);
  }
  // The sort is stable, so items of equal order keep their sequence: orders 3, 1, 3 give the
  // second item, then the first, then the third.
  std::stable_sort(owned.begin(), owned.end(), [](const CItemCell* a, const CItemCell* b) {
    return OrderBag(a->GetItemData()) < OrderBag(b->GetItemData());
  });
  for (const CItemCell* cell : owned)
    itemDataList.push_back(TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, cell->m_id));
  for (const auto& rule : TableTool<ItemData>::GetTableData(TableType::ItemServerData)) {
    if (rule->price_shop <= 0 || rule->type != kind) continue;
    const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, rule->id);
    if (!client || client->lv_sale <= 0) continue;
    // Without this test an owned item that is also on sale would be listed twice.
    const bool taken =
        std::any_of(owned.begin(), owned.end(), [&](const CItemCell* c) { return c->m_id == rule->id; });
    if (!taken) itemDataList.push_back(rule);
  }
  return static_cast<int>(itemDataList.size());
}

engine::Ref<ItemResGet> ViewGetResource::RowOf(engine::GameObject& row) {
  // The map entry is filled through the reference on the row's first use, which also makes the row
  // known to ItemDataChange. The result is empty when the row has no such component.
  auto& script = ItemBaseDic[row.GetInstanceID()];
  if (!script) script = row.GetComponent<ItemResGet>();
  return script;
}

void ViewGetResource::OnRefreshItem(engine::GameObject& row, int index) {
  auto script = RowOf(row);
  if (!script) return;
  // An index outside the list leaves the row's item unchanged, while an empty entry inside it
  // gives the id -1.
  if (index >= 0 && index < static_cast<int>(itemDataList.size()))
    script->Init(itemDataList[static_cast<size_t>(index)] ? itemDataList[static_cast<size_t>(index)]->id
                                                          : -1);
  script->Refresh();
}

void ViewGetResource::ItemDataChange() {
  // Redraws the rows met so far but keeps the list, so an item whose last piece is used up holds
  // its place until the list is filled again.
  for (auto& [id, script] : ItemBaseDic)
    if (script) script->Refresh();
}

void ViewGetResource::RefreshUI() {
  // A kind other than the four in the map leaves the title as it was.
  const auto found = SpeedTitleDic.find(M_SpeedType());
  if (found != SpeedTitleDic.end() && m_titleLabel)
    m_titleLabel->SetText(LanguageString::GetLang(found->second));
}

std::string ViewGetResource::Coloured(const std::string& amount, bool enough) {
  // The closing tag ends the colour, so text put after the result would not inherit it.
  return StringUtils::Format(enough ? "[FFFFFFFF]{0}[-]" : "[FF0000FF]{0}[-]", amount);
}

void ViewGetResource::SetCountLabel() {
  // Stays 0 without a resource record or for a kind outside the four, which shows red for any need
  // above 0.
  int64_t owned = 0;
  if (const auto& resource = GlobalData::Resource()) {
    switch (M_SpeedType()) {
      case ItemSpeedType::Wood: owned = resource->wood(); break;
      case ItemSpeedType::Stone: owned = resource->stone(); break;
      case ItemSpeedType::Iron: owned = resource->ore(); break;
      case ItemSpeedType::Food: owned = resource->food(); break;
      default: break;
    }
  }
  // Equal amounts are enough: 500 owned for a need of 500 shows white, 499 shows red.
  if (m_totalLabel)
    m_totalLabel->SetText(Coloured(StringUtils::Format("{0:##,###}", owned), owned >= M_NeedCount()));
  if (m_needCountLabel) m_needCountLabel->SetText(StringUtils::Format("{0:##,###}", M_NeedCount()));
}

// ---- the special item ------------------------------------------------------------------------

int& ViewGetShopSpecialItem::SpecialShopItemId() {
  return State().specialItemId;
}

int& ViewGetShopSpecialItem::SpecialShopItemNeedNum() {
  return State().specialNeedNum;
}

engine::Ref<ViewGetShopSpecialItem> ViewGetShopSpecialItem::ShowView(int itemId, int p_needCount) {
  // Stored before opening, as in ShowViewGetResource, because GetData and SetCountLabel read them
  // from the shared state.
  SpecialShopItemId() = itemId;
  SpecialShopItemNeedNum() = p_needCount;
  return Open<ViewGetShopSpecialItem>(UIMANAGE_MUTEX::UIMANAGE_ViewGetShopSpecialItem);
}

void ViewGetShopSpecialItem::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewGetShopSpecialItem, 5.0f);
}

void ViewGetShopSpecialItem::OnEnable() {
  CItemManage::ItemChangeCallBack().Add(this, &ViewGetShopSpecialItem::ItemDataChange);
  // The owned amount here is an item count, so it follows the item callback, not the resource one.
  // Both handlers must be removed again in OnDisable.
  CItemManage::ItemChangeCallBack().Add(this, &ViewGetShopSpecialItem::SetCountLabel);
  SelectItemTypeChange();
  SetCountLabel();
  RefreshUI();
}

void ViewGetShopSpecialItem::OnDisable() {
  CItemManage::ItemChangeCallBack().Remove(this, &ViewGetShopSpecialItem::ItemDataChange);
  CItemManage::ItemChangeCallBack().Remove(this, &ViewGetShopSpecialItem::SetCountLabel);
}

int ViewGetShopSpecialItem::GetData() {
  shopDataList.clear();
  // Several shop rows may offer the same item; each becomes a row of its own, in table order.
  for (const auto& row :
       TableTool<SpecialShopItemClientData>::GetTableData(TableType::SpecialShopItemClientData))
    if (row->item_id == SpecialShopItemId()) shopDataList.push_back(row);
  return static_cast<int>(shopDataList.size());
}

void ViewGetShopSpecialItem::OnRefreshItem(engine::GameObject& row, int index) {
  auto script = RowOf(row);
  if (!script) return;
  // Only a script of this type is given a shop row id, which is the id of the offer and not of the
  // item. Here an index outside the list gives -1.
  if (auto special = script.As<ItemSpecialItemGet>()) {
    const bool inList = index >= 0 && index < static_cast<int>(shopDataList.size());
    special->Init(inList && shopDataList[static_cast<size_t>(index)]
                      ? shopDataList[static_cast<size_t>(index)]->id
                      : -1);
  }
  script->Refresh();
}

void ViewGetShopSpecialItem::RefreshUI() {
  if (m_titleLabel) m_titleLabel->SetText(LanguageString::GetLang("BB_ui_001"));
}

void ViewGetShopSpecialItem::SetCountLabel() {
  // Compared with the need as in the resource window: owning exactly the needed number counts as
  // enough.
  const int owned = CItemManage::GetItemCount(SpecialShopItemId());
  if (m_totalLabel) m_totalLabel->SetText(Coloured(std::to_string(owned), owned >= SpecialShopItemNeedNum()));
  if (m_needCountLabel) m_needCountLabel->SetText(std::to_string(SpecialShopItemNeedNum()));
}
