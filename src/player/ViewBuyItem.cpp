/*
 * Fills two item windows. ShowViewBuyItem runs Init, which picks the table rows, and then Refresh,
 * which builds a row object for each. ShowUseSpecialItem runs Init alone, and the list is filled
 * in Start from the tab that Init stored. Uses and purchases leave through CItemManage, while
 * purchases first pass the diamond confirmation.
 */
#include "player/ViewBuyItem.h"

#include <algorithm>
#include <stdexcept>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "player/BagOrder.h"
#include "player/UseDiamondOption.h"
#include "player/ViewMultipleSelectItemBase.h"
#include "ui/LoopListFill.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// The window that Instance gives out: set in Awake and cleared in OnDestroy.
struct ViewUseSpecialItemState {
  engine::Ref<ViewUseSpecialItem> instance;
};

engine::Transform* Center() {
  auto ui = UIManager::Instance();
  return ui ? ui->CenterAnchor() : nullptr;
}

}  // namespace

// ---- a row of the buy list -------------------------------------------------------------------

void BuyUseCrystaItem::Awake() {
  BackpackerItemBase::Awake();
  m_multipleUseBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "MultipleUseBtn");
  m_buyUseBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "BuyUseBtn");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "BuyUseBtn/CostLabel");
  if (m_multipleUseBtn) m_multipleUseBtn->onClick.Add(this, &BuyUseCrystaItem::MultipleUseItemOnClick);
  if (m_buyUseBtn) m_buyUseBtn->onClick.Add(this, &BuyUseCrystaItem::BuyUseOnClick);
}

void BuyUseCrystaItem::Refresh() {
  BackpackerItemBase::Refresh();
  // Until the row has been given an item, its buttons and cost stay as they are.
  if (!isSetInit || !m_itemClientData) return;
  // With 0 owned only buy shows, with 1 only use, and from 2 on use and use-several together.
  if (m_useBtn) m_useBtn->gameObject().SetActive(m_itemCount > 0);
  if (m_multipleUseBtn) m_multipleUseBtn->gameObject().SetActive(m_itemCount > 1);
  if (m_buyUseBtn) m_buyUseBtn->gameObject().SetActive(m_itemCount < 1);
  if (m_costLabel && m_itemServerData) m_costLabel->SetText(std::to_string(m_itemServerData->price_shop));
}

void BuyUseCrystaItem::UseItemOnClick() {
  UseCallBack(1);
}

void BuyUseCrystaItem::UseCallBack(int64_t count) {
  // An item that UseSpecialItem takes care of ends here; the plain use request goes out just for
  // the others.
  if (m_itemServerData && CItemManage::UseSpecialItem(*m_itemServerData, false)) return;
  common::ItemSpec spec;
  spec.set_itemid(m_itemID);
  spec.set_itemcount(static_cast<int32_t>(count));
  CItemManage::SendUseItem(spec, false);
}

void BuyUseCrystaItem::MultipleUseItemOnClick() {
  // The owned cell supplies the upper limit of the selection, so without one there is nothing to
  // choose from.
  if (!m_CitemCell) return;
  // The dialog's handler keeps a Ref and tests it when it runs, because the row can be destroyed
  // while the dialog is open, as ViewBuyItem::Refresh does with its rows.
  engine::Ref<BuyUseCrystaItem> self(this);
  ViewMultipleSelectItemBase::ShowViewMultipleSelect(
      m_itemID, 1, m_CitemCell->ItemCount(), [] {},
      [self](int64_t count) {
        if (self) self->UseCallBack(count);
      },
      MultipleSelectItemType::UpSpeedItem);
}

void BuyUseCrystaItem::BuyUseOnClick() {
  if (!m_itemServerData) return;
  engine::Ref<BuyUseCrystaItem> self(this);
  // Cancel and shop get empty actions, so an order for one item is sent only when sure is pressed
  // and the diamonds suffice.
  UseDiamondOption().UseDiamond(
      m_itemServerData->price_shop,
      [self] {
        if (self) self->BuyCallBack(1);
      },
      [] {}, [] {}, LanguageString::GetLang("TS_tip_003"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

void BuyUseCrystaItem::BuyCallBack(int64_t count) {
  if (!m_itemClientData) return;
  common::ItemSpec spec;
  spec.set_itemid(m_itemID);
  spec.set_itemcount(static_cast<int32_t>(count));
  CItemManage::SendCrystalShop(spec);
}

// ---- the buy list ----------------------------------------------------------------------------

engine::Ref<ViewBuyItem> ViewBuyItem::ShowViewBuyItem(ItemType itemType) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto window = registry->ShowUINodes<ViewBuyItem>(UIMANAGE_MUTEX::UIMANAGE_ViewBuyItem, Center(), 5.0f);
  if (!window) return {};
  // Init must come first, since Refresh builds its rows from the list and the item type that Init
  // stores.
  window->Init(itemType);
  window->Refresh();
  return window;
}

void ViewBuyItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/TitleLabel");
  m_desLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/DesLabel");
  m_gridTr = transform().Find("MailScroll/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "MailScroll/Grid");
  cloneItem = transform().Find("MailScroll/Grid/Item");
}

void ViewBuyItem::Init(ItemType itemType) {
  m_itemType = itemType;
  // Cleared first, so that a second Init does not add to the items of the earlier type.
  itemDataList.clear();
  for (const auto& rule : TableTool<ItemData>::GetTableData(TableType::ItemServerData)) {
    if (rule->type != static_cast<int>(itemType)) continue;
    const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, rule->id);
    // An item without a client row is left out. An lv_sale of 0 passes here, whereas
    // ViewGetResource::GetData wants it above 0 for items the player does not own.
    if (client && client->lv_sale != -1) itemDataList.push_back(rule);
  }
}

void ViewBuyItem::Refresh() {
  // The old rows go before new ones are made; otherwise each Refresh would add another full set to
  // the grid.
  for (auto& row : CacheTrList)
    if (row) engine::Object::Destroy(engine::Ref<engine::Object>(&row->gameObject()));
  CacheTrList.clear();
  if (cloneItem && m_gridTr) {
    for (const auto& rule : itemDataList) {
      auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&cloneItem->gameObject()));
      // A copy takes over the active state of the template row, so it is switched on explicitly.
      copy->SetActive(true);
      GlobalData::AddChild(m_gridTr.Get(), &copy->transform(), false, -1);
      CacheTrList.emplace_back(&copy->transform());
      if (auto row = copy->GetComponent<BuyUseCrystaItem>()) {
        // The id has to be set before the redraw, because a row without an item skips its buttons
        // and cost.
        row->Init(rule->id);
        row->Refresh();
      }
    }
    // Laid out once, after the last row has been added.
    if (m_grid) m_grid->Reposition();
  }
  // Only the material box list has a title and a description; for other types both labels are
  // emptied, so no text from an earlier type remains.
  const bool boxes = m_itemType == ItemType::MaterialBox;
  if (m_titleLabel) m_titleLabel->SetText(boxes ? LanguageString::GetLang("ui_armorfactory_50") : "");
  if (m_desLabel) m_desLabel->SetText(boxes ? LanguageString::GetLang("ui_armorfactory_51") : "");
}

// ---- the special item list -------------------------------------------------------------------

engine::Ref<ViewUseSpecialItem>& ViewUseSpecialItem::Instance() {
  return ClientState<ViewUseSpecialItemState>().instance;
}

engine::Ref<ViewUseSpecialItem> ViewUseSpecialItem::ShowUseSpecialItem(EmBagItemType type) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto window = registry->ShowUINodes<ViewUseSpecialItem>(UIMANAGE_MUTEX::ViewUseSpecialItem, Center(), 0.0f);
  if (window) window->Init(type);
  return window;
}

void ViewUseSpecialItem::Awake() {
  Instance() = engine::Ref<ViewUseSpecialItem>(this);
  _labTittle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tittle");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc");
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(&transform(), "ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/Grid");
}

void ViewUseSpecialItem::OnDestroy() {
  // Clears the entry only if it still names this window: when a newer one has run Awake before
  // this one is destroyed, the newer one stays registered.
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewUseSpecialItem::Init(EmBagItemType type) {
  const int tab = static_cast<int>(type);
  // Checked before anything is stored, so a refused tab leaves the window as it was.
  if (tab < 0 || tab > 9) throw std::out_of_range("bag tab " + std::to_string(tab));
  _itemType = type;
  const bool consume = type == EmBagItemType::Rpg_Consume;
  if (_labTittle) _labTittle->SetText(consume ? LanguageString::GetLang("YXui_006") : "");
  if (_labDesc) _labDesc->SetText(consume ? LanguageString::GetLang("YXui_007") : "");
}

void ViewUseSpecialItem::Start() {
  PopupPanel::Start();
  // GetData runs before the fill because its result is the row count, and the row handler indexes
  // into the list it has just built.
  const int count = GetData();
  FillLoopList(m_loopScrollView, m_grid, count,
               [this](engine::GameObject& row, int index) { OnRefreshItem(row, index); });
}

int ViewUseSpecialItem::GetData() {
  itemCellList = CItemManage::GetTypeItemData(0, static_cast<int>(_itemType));
  // Sorted before rows are drawn, since a row's index is its position in this list.
  SortByBagOrder(itemCellList);
  return static_cast<int>(itemCellList.size());
}

void ViewUseSpecialItem::OnRefreshItem(engine::GameObject& row, int index) {
  // Looks the row's script up once per row object: the reference points into the map, so the
  // component found below is kept for later calls. A row without the component keeps an empty
  // entry and is skipped.
  auto& script = ItemBaseDic[row.GetInstanceID()];
  if (!script) script = row.GetComponent<BackpackerItemBase>();
  if (!script) return;
  const bool inList =
      index >= 0 && index < static_cast<int>(itemCellList.size()) && itemCellList[static_cast<size_t>(index)];
  // An index outside the list or an empty cell gives the row the id -1, so it does not go on
  // showing its former item.
  script->Init(inList ? itemCellList[static_cast<size_t>(index)]->m_id : -1);
  script->Refresh();
}
