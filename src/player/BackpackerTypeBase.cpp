/*
 * Fills the category panels of the bag window, each listing the items of the chosen type tab.
 * RefreshList drives the flow: the subclass's GetData builds its list and returns the length, the
 * scroll view calls OnRefreshItem for its cells, and BindRow gives each cell's row an item id. The
 * base looks after tabs, scroll reset and row cache. The owned-items panel reads the bag, while
 * the two shop panels share ListForSale and differ in the price field and the balance shown. The
 * chosen tab is kept in BackpackerPanel, so a panel picks it up whenever it is enabled.
 */
#include "player/BackpackerTypeBase.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "platform/widgets/UIButton.h"
#include "player/BackpackerItemBase.h"
#include "player/BackpackerPanel.h"
#include "player/BagOrder.h"
#include "player/CItemManage.h"
#include "player/CRoleInfo.h"
#include "ui/TsTools.h"

namespace {

constexpr float kScrollResetDelay = 0.1f;
// The clip rectangle a scroll reset puts back: x, y, width, height.
constexpr glm::vec4 kScrollClip{0.0f, 0.0f, 716.0f, 420.0f};

struct BackpackerPanelsState {
  engine::Ref<BackpackerItemPanel> items;
  engine::Ref<BackpackerCrystaShopPanel> crystal;
  engine::Ref<BackpackerAlliancePanel> alliance;
};

BackpackerPanelsState& Panels() {
  return ClientState<BackpackerPanelsState>();
}

// Clears the published panel only while it is still this one, so destroying an older panel does
// not withdraw its successor.
template <class T>
void Unpublish(engine::Ref<T>& instance, const T* self) {
  if (instance.Get() == self) instance = nullptr;
}

}  // namespace

// ---- the category panel ----------------------------------------------------------------------

void BackpackerTypeBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_typeBtnParent = transform().Find("TypeBtnParent");
  for (int i = 0; m_typeBtnParent && i < m_typeBtnParent->childCount(); ++i) {
    engine::Ref<engine::Transform> tab = m_typeBtnParent->GetChild(i);
    if (auto button = tab->gameObject().GetComponent<widgets::UIButton>())
      button->onClick
          .Add([this, tab] {
            if (tab) TypeOnClick(*tab);
          })
          .Release();
    // Added for every child, even one without a button or a mark, so a list position equals the
    // sibling index that TypeOnClick works with.
    typeSelectList.push_back(tab->Find("Checkmark"));
  }
  m_scrollView = transform().Find("ScrollView");
  if (m_scrollView) {
    // Recorded before any scrolling, as the place ScrollReset returns to.
    m_scrollOriginaPos = m_scrollView->localPosition();
    m_scrollViewPanel = m_scrollView->gameObject().GetComponent<widgets::UIPanel>();
  }
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(tr, "ScrollView/Grid");
  if (m_loopScrollView) m_loopScrollView->Init(true);
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "ScrollView/Grid");
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(tr, "ScrollBar");
}

void BackpackerTypeBase::OnEnable() {
  // Another panel may have changed the shared tab since this one was last shown, so both the marks
  // and the list are brought up to date.
  SelectType(BackpackerPanel::Type());
  RefreshList();  // starts the scroll reset too, the panel being active
  CItemManage::ItemChangeCallBack().Add(this, &BackpackerTypeBase::ItemChange);
}

void BackpackerTypeBase::OnDisable() {
  CItemManage::ItemChangeCallBack().Remove(this, &BackpackerTypeBase::ItemChange);
}

void BackpackerTypeBase::RefreshList() {
  if (!m_loopScrollView) return;
  // Has to run before the scroll view is refreshed: it rebuilds the list that OnRefreshItem
  // indexes, and its result is the number of cells.
  const int count = GetData();
  m_loopScrollView->UpdateListItem(count);
  m_loopScrollView->SetDelegate([this](engine::GameObject& cell, int index) { OnRefreshItem(cell, index); },
                                nullptr);
  m_loopScrollView->Refresh();
  if (m_grid) m_grid->Reposition();
  // Skipped while hidden, since OnEnable runs RefreshList again and the next showing gets its own
  // reset.
  if (gameObject().activeInHierarchy()) StartScrollReset();
}

void BackpackerTypeBase::StartScrollReset() {
  StartCoroutine(ScrollReset(kScrollResetDelay));
}

// Takes the list back to its start after the delay. Clip offset and scroll view position are
// restored together, as either one alone would leave the clip window shifted against the rows.
// Without a scroll bar nothing is reset.
engine::Task BackpackerTypeBase::ScrollReset(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (!m_scrollBar) co_return;
  m_scrollBar->SetValue(0.0f);
  if (m_scrollViewPanel) {
    m_scrollViewPanel->SetBaseClipRegion(kScrollClip);
    m_scrollViewPanel->SetClipOffset(glm::vec2(0.0f));
  }
  if (m_scrollView) m_scrollView->SetLocalPosition(m_scrollOriginaPos);
}

// Turns on the mark at the given position and turns off the others; a position outside the list
// leaves every mark off.
void BackpackerTypeBase::SelectType(int position) {
  for (std::size_t i = 0; i < typeSelectList.size(); ++i)
    if (typeSelectList[i]) typeSelectList[i]->gameObject().SetActive(static_cast<int>(i) == position);
}

void BackpackerTypeBase::TypeOnClick(engine::Transform& tab) {
  const int position = tab.GetSiblingIndex();
  SelectType(position);
  // Tapping the tab already chosen leaves the list and its scroll position alone.
  if (position == BackpackerPanel::Type()) return;
  // Stored before RefreshList, because GetData reads the tab from there.
  BackpackerPanel::Type() = position;
  RefreshList();
}

// Redraws the bound rows in place, without rebuilding the item list or moving the scroll position.
void BackpackerTypeBase::RefreshRows() {
  for (auto& [id, row] : ItemBaseDic)
    if (row) row->Refresh();
}

void BackpackerTypeBase::BindRow(engine::GameObject& cell, int itemId) {
  // The row component is cached under the cell's instance id, so a cell that comes back for
  // another item needs no second lookup.
  auto& row = ItemBaseDic[cell.GetInstanceID()];
  if (!row) row = cell.GetComponent<BackpackerItemBase>();
  if (!row) return;
  // Init comes first, since Refresh draws from the table rows it fetches.
  row->Init(itemId);
  row->Refresh();
}

// ---- owned items -----------------------------------------------------------------------------

engine::Ref<BackpackerItemPanel>& BackpackerItemPanel::Instance() {
  return Panels().items;
}

void BackpackerItemPanel::Awake() {
  Instance() = engine::Ref<BackpackerItemPanel>(this);
  BackpackerTypeBase::Awake();
}

void BackpackerItemPanel::OnDestroy() {
  Unpublish(Instance(), this);
}

int BackpackerItemPanel::GetData() {
  itemCellList = CItemManage::GetTypeItemData(BackpackerPanel::Category(), BackpackerPanel::Type());
  SortByBagOrder(itemCellList);
  // Removing empty entries keeps the sorted order and makes the returned count match the list:
  // counts of 5, 0 and 2 give two cells.
  std::erase_if(itemCellList, [](const CItemCell* cell) { return cell->ItemCount() < 1; });
  return static_cast<int>(itemCellList.size());
}

void BackpackerItemPanel::OnRefreshItem(engine::GameObject& cell, int index) {
  // With three items, indices 0 to 2 bind real ids and index 3 binds -1.
  const bool inList = index >= 0 && index < static_cast<int>(itemCellList.size());
  BindRow(cell, inList ? itemCellList[static_cast<std::size_t>(index)]->m_id : -1);
}

// ---- the shops -------------------------------------------------------------------------------

void BackpackerShopPanel::Awake() {
  BackpackerTypeBase::Awake();
  m_goldLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/GoldLabel");
}

// The price field comes in as a member pointer, so one filter serves both shops: an item with
// price_shop 50 and price_alliance 0 can be listed only in the crystal shop. Rows keep the order
// of the server table.
int BackpackerShopPanel::ListForSale(int ItemData::*price) {
  itemDataList.clear();
  const int tab = BackpackerPanel::Type();
  for (const auto& rule : TableTool<ItemData>::GetTableData(TableType::ItemServerData)) {
    // The client row carries the tab type and the sale flags, so a server row without one is left
    // out.
    const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, rule->id);
    if (!client || !ItemClientDataExtent::IsType(*client, tab) || client->lv_sale == -1 ||
        client->is_shop != 1)
      continue;
    // A row without a price above 0 cannot be bought: it is not offered.
    if ((*rule).*price <= 0) continue;
    itemDataList.push_back(rule);
  }
  return static_cast<int>(itemDataList.size());
}

void BackpackerShopPanel::OnRefreshItem(engine::GameObject& cell, int index) {
  const bool inList = index >= 0 && index < static_cast<int>(itemDataList.size());
  BindRow(cell, inList ? itemDataList[static_cast<std::size_t>(index)]->id : -1);
}

engine::Ref<BackpackerCrystaShopPanel>& BackpackerCrystaShopPanel::Instance() {
  return Panels().crystal;
}

void BackpackerCrystaShopPanel::Awake() {
  Instance() = engine::Ref<BackpackerCrystaShopPanel>(this);
  BackpackerShopPanel::Awake();
}

void BackpackerCrystaShopPanel::OnDestroy() {
  Unpublish(Instance(), this);
}

int BackpackerCrystaShopPanel::GetData() {
  return ListForSale(&ItemData::price_shop);
}

void BackpackerCrystaShopPanel::OnEnable() {
  BackpackerShopPanel::OnEnable();
  // The balance may have changed while the panel was disabled and not subscribed, so it is written
  // once here.
  ShowDiamonds();
  GlobalData::ResourceChangeCallBack().Add(this, &BackpackerCrystaShopPanel::ShowDiamonds);
}

void BackpackerCrystaShopPanel::OnDisable() {
  BackpackerShopPanel::OnDisable();
  GlobalData::ResourceChangeCallBack().Remove(this, &BackpackerCrystaShopPanel::ShowDiamonds);
}

void BackpackerCrystaShopPanel::ShowDiamonds() {
  const auto& resource = GlobalData::Resource();
  // Shows 0 while there is no resource data.
  if (m_goldLabel) m_goldLabel->SetText(std::to_string(resource ? resource->gold() : 0));
}

engine::Ref<BackpackerAlliancePanel>& BackpackerAlliancePanel::Instance() {
  return Panels().alliance;
}

void BackpackerAlliancePanel::Awake() {
  Instance() = engine::Ref<BackpackerAlliancePanel>(this);
  BackpackerShopPanel::Awake();
}

void BackpackerAlliancePanel::OnDestroy() {
  Unpublish(Instance(), this);
}

int BackpackerAlliancePanel::GetData() {
  return ListForSale(&ItemData::price_alliance);
}

void BackpackerAlliancePanel::OnEnable() {
  BackpackerShopPanel::OnEnable();
  ShowCoin(CRoleInfo::AllianceCoin());
  // Kept in step like the crystal shop's diamonds, so a buy never leaves the old balance shown.
  CRoleInfo::AllianceChange().Add(this, &BackpackerAlliancePanel::ShowCoin);
}

void BackpackerAlliancePanel::OnDisable() {
  BackpackerShopPanel::OnDisable();
  CRoleInfo::AllianceChange().Remove(this, &BackpackerAlliancePanel::ShowCoin);
}

// Later balances arrive as the event's argument; OnEnable passes the current one itself.
void BackpackerAlliancePanel::ShowCoin(int64_t coin) {
  if (m_goldLabel) m_goldLabel->SetText(std::to_string(coin));
}
