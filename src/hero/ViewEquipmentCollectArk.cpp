/*
 * Fills the ark window and its pages from the equipment and material stores. A tab click changes
 * the selection, and ShowSelect switches the page nodes on or off, which is what runs the pages'
 * OnEnable and OnDisable. The equipment page works in two steps: Init picks and sorts the pieces,
 * then OnRefresh lays that list over slot rows it reuses, so Init has to come first whenever the
 * filter or the set of pieces changes. The material page destroys and clones its cells at every
 * refresh. Cells from the stores are held as raw pointers that the pages do not own, so each page
 * reads its list again when it is enabled.
 */
#include "hero/ViewEquipmentCollectArk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/EquipmentTables.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "hero/EquipTexts.h"
#include "hero/EquipWindows.h"
#include "hero/ViewEquipmentDetails.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "player/ViewBuyItem.h"
#include "player/ViewUseItemOption.h"
#include "ui/TsTools.h"
#include "ui/ViewTipsPanel.h"

namespace {

constexpr UIMANAGE_MUTEX kWindow = UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentCollectArk;

// Accepts a null node, so optional children need no check at the call. The comparison is with the
// node's own flag, not the state inherited from its parents, and a node already in the wanted
// state is left untouched.
void SetShown(engine::Transform* node, bool shown) {
  if (node && node->gameObject().activeSelf() != shown) node->gameObject().SetActive(shown);
}

// A free function without state, so its address can serve as both callbacks of the lock dialog as
// well as the cabinet's answer.
void NotOpen() {
  if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]" + LanguageString::GetLang("LS_003") + "[-]");
}

void ResetBar(const engine::Ref<widgets::UIProgressBar>& bar) {
  if (bar) bar->SetValue(0.0f);
}

}  // namespace

// ---- the window -------------------------------------------------------------------------------

engine::Ref<ViewEquipmentCollectArk> ViewEquipmentCollectArk::ShowViewEquipmentCollectArk() {
  // Show and CloseViewFoundryEquipment have to use the same window id and the same kKeep mode, as
  // they address one kept window.
  return equipwindows::Show<ViewEquipmentCollectArk>(kWindow, equipwindows::kKeep);
}

void ViewEquipmentCollectArk::CloseViewFoundryEquipment() {
  equipwindows::Hide(kWindow, equipwindows::kKeep);
}

void ViewEquipmentCollectArk::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_infoBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Top/InfoBtn");
  if (m_infoBtn) m_infoBtn->onClick.Add(this, &ViewEquipmentCollectArk::InfoOnClick);
  // The child order under "Category" is a contract: child i is the tab with TypeEnum value i, and
  // the children of "PanelParent" are matched by the same index.
  if (auto category = tr->Find("Category")) {
    for (int i = 0; i < category->childCount(); ++i) {
      auto child = category->GetChild(i);
      MailTypeBtnClass tab;
      tab.m_TypeBtn = child->gameObject().GetComponent<widgets::UIButton>();
      tab.m_tips = child->Find("Tips");
      tab.m_select = child->Find("Select");
      if (tab.m_TypeBtn) {
        // Drops the listeners the button already carries, so that a click runs only the handler
        // added next.
        tab.m_TypeBtn->onClick.Clear();
        tab.m_TypeBtn->onClick
            .Add([self = engine::Ref<ViewEquipmentCollectArk>(this), i] {
              if (self) self->CategoryOnClick(i);
            })
            .Release();
      }
      // Added even when the child has no button; skipping it would shift the later tabs away from
      // their index.
      mailTypeBtnList.push_back(std::move(tab));
    }
  }
  if (auto pages = tr->Find("PanelParent"))
    for (int i = 0; i < pages->childCount(); ++i) m_typePanelList.push_back(pages->GetChild(i));
}

void ViewEquipmentCollectArk::ShowSelect() {
  // Selection is a plain index comparison: with Material (2) selected, tab 2 and page 2 are shown
  // and 0 and 1 hidden. Each list is walked to its own length, so differing numbers of tabs and
  // pages do no harm.
  const int selected = static_cast<int>(m_selectType);
  for (std::size_t i = 0; i < mailTypeBtnList.size(); ++i)
    SetShown(mailTypeBtnList[i].m_select.Get(), static_cast<int>(i) == selected);
  for (std::size_t i = 0; i < m_typePanelList.size(); ++i)
    SetShown(m_typePanelList[i].Get(), static_cast<int>(i) == selected);
}

void ViewEquipmentCollectArk::CategoryOnClick(int index) {
  // Returns before m_selectType is written, so the current page stays and a later OnEnable does
  // not bring up the diamond page either.
  if (index == static_cast<int>(TypeEnum::Diamond)) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("LS_003"));
    return;
  }
  m_selectType = static_cast<TypeEnum>(index);
  ShowSelect();
}

void ViewEquipmentCollectArk::InfoOnClick() {
  ViewTipsPanel::ShowSureOption(LanguageString::GetLang("ui_armorfactory_5"),
                                LanguageString::GetLang("ui_armorfactory_65"));
}

// ---- the equipment page ----------------------------------------------------------------------

void CollectArkEquipment::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_filterBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "FiltrationBtn");
  if (m_filterBtn) m_filterBtn->onClick.Add(this, &CollectArkEquipment::FilterOnClick);
  m_filterSelectLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "FiltrationBtn/SelectLabel");
  m_cellCloneTr = tr->Find("Cell");
  m_lockCloneTr = tr->Find("Lock");
  // The templates stay hidden in the page and only serve as sources; OnRefresh switches the copies
  // on itself.
  for (const auto& hidden : {m_cellCloneTr, m_lockCloneTr}) SetShown(hidden.Get(), false);
  m_gridTr = tr->Find("ScrillView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "ScrillView/Grid");
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(tr, "ScrollBar");
  // Holds the six part types only. The unfiltered state is no entry here: it is a type below 1,
  // which is also the initial filterType of -1.
  filterDataList.clear();
  for (int type = 1; type <= 6; ++type)
    filterDataList.push_back({type, LanguageString::GetLang(EquipTexts::PartKey(type))});
}

// Init must precede OnRefresh, which reads the list Init builds. The space callback is added here
// and removed in OnDisable, so a hidden page does not rebuild rows it has just destroyed.
void CollectArkEquipment::OnEnable() {
  Init();
  OnRefresh();
  CUserEquipmentManager::EquipSpaceCallBack().Add(this, &CollectArkEquipment::EquipSpaceChange);
  ResetBar(m_scrollBar);
}

void CollectArkEquipment::OnDisable() {
  CUserEquipmentManager::EquipSpaceCallBack().Remove(this, &CollectArkEquipment::EquipSpaceChange);
  DestroyCopies();
  ResetBar(m_scrollBar);
}

// Only chooses and orders the pieces; nothing is drawn until OnRefresh runs. A piece without a
// table row is left out under every filter, because its type cannot be read.
void CollectArkEquipment::Init() {
  m_equipmentCellList.clear();
  // Sorted as (item id, position) pairs beside the cells: no walk through the cells while
  // sorting, and the rows are read without taking a shared handle each.
  const std::vector<EquipMentCell*> cells = CUserEquipmentManager::GetAllEquip();
  m_sortScratch.clear();
  m_sortScratch.reserve(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int itemId = cells[i]->ItemID();
    const auto* row = TableTool<EquipmentData>::FindTableDataRow(TableType::EquipMentData, itemId);
    if (row && (filterType < 1 || filterType == row->type))
      m_sortScratch.emplace_back(itemId, static_cast<int>(i));
  }
  // Item ids 30, 10, 20 at positions 0, 1, 2 give the pairs (10,1), (20,2), (30,0), and so the
  // cells 1, 2, 0. Only the id is compared and std::sort is not stable, so pieces sharing an item
  // id have no guaranteed order among themselves.
  std::sort(m_sortScratch.begin(), m_sortScratch.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  m_equipmentCellList.reserve(m_sortScratch.size());
  for (const auto& entry : m_sortScratch)
    m_equipmentCellList.push_back(cells[static_cast<std::size_t>(entry.second)]);
}

// The rows are dropped together with their nodes because their slots hold raw pointers into those
// trees. Resetting m_lockTr makes the next OnRefresh clone a new lock row and attach its listener.
void CollectArkEquipment::DestroyCopies() {
  GlobalData::DestroyItemList(m_cacheTrList);
  m_rows.clear();
  m_lockTr.Reset();
}

// Three rows and a lock row must give four entries, each still valid. Any mismatch makes OnRefresh
// start from nothing instead of writing through slot pointers of a destroyed row.
bool CollectArkEquipment::CopiesAlive() const {
  if (m_cacheTrList.size() != m_rows.size() + (m_lockTr ? 1u : 0u)) return false;
  for (const auto& copy : m_cacheTrList)
    if (!copy) return false;
  return true;
}

// Returns an empty row handle when cloning fails, which the caller tests before storing the
// result.
CollectArkEquipment::SlotRow CollectArkEquipment::MakeRow() {
  SlotRow made;
  made.row = GlobalData::CloneItem(m_gridTr.Get(), m_cellCloneTr.Get());
  if (!made.row) return made;
  for (int k = 0; k < made.row->childCount(); ++k) {
    auto child = made.row->GetChild(k);
    // The shown flag is taken from the template's child k, not from the copy, because refreshes
    // change the copy's state later. This relies on a copy having its children in the template's
    // order.
    made.slots.push_back({&child->gameObject(), child->gameObject().GetComponent<EquipmentArkItem>().Get(),
                          m_cellCloneTr->GetChild(k)->gameObject().activeSelf()});
  }
  return made;
}

void CollectArkEquipment::OnRefresh() {
  // The row copies of the last build are filled again in place (what a fresh copy would show),
  // more are made as the space grows, and those beyond it are destroyed: a new build of every
  // row at each refresh costs a copy of the whole slot tree.
  if (!CopiesAlive()) DestroyCopies();
  if (!m_gridTr) {
    DestroyCopies();
    return;
  }
  const int space = CUserEquipmentManager::EquipSpace();
  // Rounds up to whole rows: with 4 columns, a space of 10 gives ceil(2.5) = 3 rows and 12 also
  // gives 3. A negative space is clamped to 0 rows and a colCount below 1 counts as 1. colCount
  // has to match the number of slots in the "Cell" template, as the loop below walks the real
  // children.
  const std::size_t rows =
      m_cellCloneTr
          ? static_cast<std::size_t>(std::max(
                0.0f, std::ceil(static_cast<float>(space) / static_cast<float>(std::max(colCount, 1)))))
          : 0u;
  bool changed = false;
  // The surplus handles are collected and destroyed before resize drops them; after that nothing
  // here would refer to those nodes.
  if (m_rows.size() > rows) {
    std::vector<engine::Ref<engine::Transform>> extra;
    for (std::size_t r = rows; r < m_rows.size(); ++r) extra.push_back(m_rows[r].row);
    GlobalData::DestroyItemList(extra);
    m_rows.resize(rows);
    changed = true;
  }
  int slot = 0;
  for (std::size_t r = 0; r < rows; ++r) {
    // Reached only once the kept rows are used up, so existing copies are filled first and new
    // ones are appended in grid order.
    if (r == m_rows.size()) {
      SlotRow made = MakeRow();
      if (!made.row) break;  // the template is gone: no further row can be made
      m_rows.push_back(std::move(made));
      changed = true;
    }
    SlotRow& row = m_rows[r];
    SetShown(row.row.Get(), true);
    for (const Slot& each : row.slots) {
      // Slots past the end of the list get null. Passing it to Init matters with reused rows,
      // because it clears the piece a slot held before, for instance after a narrower filter.
      EquipMentCell* cell = static_cast<std::size_t>(slot) < m_equipmentCellList.size()
                                ? m_equipmentCellList[static_cast<std::size_t>(slot)]
                                : nullptr;
      if (each.item) {
        each.item->Init(cell);
        each.item->Refresh();
      }
      // With a space of 10 and three rows of four, slots 0 to 9 may show and 10 and 11 are hidden.
      // A slot hidden in the template stays hidden but still uses up a number.
      const bool shown = slot < space && each.templateShown;
      if (each.object->activeSelf() != shown) each.object->SetActive(shown);
      ++slot;
    }
  }
  // The click listener is attached only when the copy is made, so a reused lock row does not open
  // its dialog several times per click.
  if (m_lockCloneTr && !m_lockTr) {
    m_lockTr = GlobalData::CloneItem(m_gridTr.Get(), m_lockCloneTr.Get());
    if (m_lockTr) {
      if (auto button = m_lockTr->gameObject().GetComponent<widgets::UIButton>())
        button->onClick.Add(this, &CollectArkEquipment::LockOnClick);
    }
    changed = true;
  }
  if (m_lockTr) {
    SetShown(m_lockTr.Get(), true);
    // Rows cloned after the lock row land behind it among the siblings, so it is moved to the end
    // again whenever the set of copies changed.
    if (changed) m_lockTr->SetAsLastSibling();
  }
  if (changed) {
    // Rebuilt from the rows and the lock row so that the count test in CopiesAlive holds at the
    // next refresh.
    m_cacheTrList.clear();
    for (const auto& row : m_rows) m_cacheTrList.push_back(row.row);
    if (m_lockTr) m_cacheTrList.push_back(m_lockTr);
  }
  if (m_grid) m_grid->Reposition();
}

void CollectArkEquipment::FilterOnClick() {
  // The choice arrives later from another window, so the callback carries a handle and tests it
  // before calling into this page.
  const engine::Ref<CollectArkEquipment> self(this);
  ViewEquipmentFilter::ShowView(
      [self](int type, const std::string& name) {
        if (self) self->FilterCallBack(type, name);
      },
      filterDataList);
}

void CollectArkEquipment::FilterCallBack(int type, const std::string& name) {
  // A type below 1 means no filter, and the label then shows its own text instead of the name
  // passed in.
  if (m_filterSelectLabel)
    m_filterSelectLabel->SetText(type < 1 ? LanguageString::GetLang("ui_armorfactory_63") : name);
  filterType = type;
  Init();
  OnRefresh();
}

void CollectArkEquipment::LockOnClick() {
  engine::Debug::Log("LockOnClick");
  const auto server = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, kLockItem);
  const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, kLockItem);
  // Both rows are needed: the server row gives the id for the owned count and the shop price, the
  // client row the texts.
  if (!server || !client) return;
  const int owned = CItemManage::GetItemCount(server->id);
  const std::string text =
      StringUtils::Format(LanguageString::GetLang(client->description), client->text_para1);
  // Neither using nor buying the item from here extends the ark yet: both say so instead of
  // closing as if done.
  ViewUseItemOption::ShowSureOption(client, owned, server->price_shop, &NotOpen, &NotOpen, text,
                                    LanguageString::GetLang("BB_ui_002"));
}

// ---- the material and diamond pages ------------------------------------------------------------

void CollectArkMaterial::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_gridTr = tr->Find("ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "ScrollView/Grid");
  m_CloneTr = tr->Find("MaterialItem");
  SetShown(m_CloneTr.Get(), false);
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(tr, "ScrollBar");
  m_AcquireMaterialBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "AcquireMaterialBtn");
  if (m_AcquireMaterialBtn)
    m_AcquireMaterialBtn->onClick.Add(this, &CollectArkMaterial::AcquireMaterialOnClick);
}

void CollectArkMaterial::OnEnable() {
  // A virtual call, so the diamond page is filled by its own Refresh while sharing this OnEnable.
  Refresh();
  ResetBar(m_scrollBar);
}

void CollectArkMaterial::OnDisable() {
  GlobalData::DestroyItemList(m_cacheTrList);
  ResetBar(m_scrollBar);
}

void CollectArkMaterial::Refresh() {
  // Old copies go before the template check, so a page that cannot clone ends up empty instead of
  // showing outdated cells.
  GlobalData::DestroyItemList(m_cacheTrList);
  m_materialCellList = CMaterialManage::GetAllMaterial();
  if (!m_gridTr || !m_CloneTr) return;
  for (MaterialCell* cell : m_materialCellList) {
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), m_CloneTr.Get());
    if (!copy) continue;
    copy->gameObject().SetActive(true);
    if (auto item = copy->gameObject().GetComponent<MaterialtArkItem>()) {
      item->Init(cell);
      item->Refresh();
    }
    m_cacheTrList.push_back(copy);
  }
}

void CollectArkMaterial::AcquireMaterialOnClick() {
  // The listener is bound once, in the base Awake; going through the virtual OnAcquire lets the
  // diamond page answer the same button differently.
  OnAcquire();
}

void CollectArkMaterial::OnAcquire() {
  engine::Debug::Log("AcquireMaterialOnClick");
  ViewBuyItem::ShowViewBuyItem(ItemType::MaterialBox);
}

void CollectArkDiamond::Refresh() {
  GlobalData::DestroyItemList(m_cacheTrList);
  m_materialCellList = CMaterialManage::GetAllMaterial();
  if (!m_gridTr || !m_CloneTr) return;
  // Only the number of materials matters here: each gets one activated copy, and no cell is handed
  // to it.
  for (std::size_t i = 0; i < m_materialCellList.size(); ++i) {
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), m_CloneTr.Get());
    if (!copy) continue;
    copy->gameObject().SetActive(true);
    m_cacheTrList.push_back(copy);
  }
}

void CollectArkDiamond::OnAcquire() {
  engine::Debug::Log("AcquireMaterialOnClick");
}

// ---- cells --------------------------------------------------------------------------------

void EquipmentArkItem::FindWidgets() {
  // The flag is set before the work, so whichever of Awake, Init or Refresh comes first does it
  // and the others return. A second pass would add the click listener twice and list the gem icons
  // twice.
  if (std::exchange(m_found, true)) return;
  EquipmentBase::Awake();
  m_btn = gameObject().GetComponent<widgets::UIButton>();
  if (m_btn) m_btn->onClick.Add(this, &EquipmentArkItem::BtnOnClick);
  m_diamondParent = tr->Find("DiamondParent");
  if (m_diamondParent)
    for (int i = 0; i < m_diamondParent->childCount(); ++i)
      m_diamondIconList.push_back(
          TsTools::FindChildCom<widgets::UISprite>(m_diamondParent->GetChild(i), "Icon"));
}

void EquipmentArkItem::Init(EquipMentCell* cell) {
  FindWidgets();
  m_equipmentCell = cell;
  // With null the base keeps its previous row; Refresh then treats the slot as empty because of
  // the missing cell.
  if (cell) EquipmentBase::Init(cell->ItemID());
}

void EquipmentArkItem::Refresh() {
  FindWidgets();
  // A cell alone is not enough: it must also carry a user record for the slot to count as filled.
  const bool held = m_equipmentCell && m_equipmentCell->UserEquipment();
  // What a refresh draws follows from the row and whether a piece is held; only this cell
  // writes its widgets, so the same two draw the same again.
  if (m_drawn && m_drawnRow == m_equipmentData.get() && m_drawnHeld == held) return;
  m_drawn = true;
  m_drawnRow = m_equipmentData.get();
  m_drawnHeld = held;
  EquipmentBase::Refresh();
  // Runs after the base refresh so that the held state has the last word on whether icon and frame
  // are visible.
  if (m_icon) SetShown(&m_icon->transform(), held);
  if (m_quality) SetShown(&m_quality->transform(), held);
  SetShown(m_diamondParent.Get(), held);
  if (!held) return;
  for (const auto& gem : m_diamondIconList)
    if (gem) gem->SetSpriteName("");
}

void EquipmentArkItem::BtnOnClick() {
  // An empty slot passes null, which the details window's Init takes as no piece.
  ViewEquipmentDetails::ShowViewEquipmentInlay(m_equipmentCell);
}

void MaterialtArkItem::FindWidgets() {
  // Same guard as in the equipment slot: one pass over the widgets and one click listener, whoever
  // calls first.
  if (std::exchange(m_found, true)) return;
  EquipMaterialBase::Awake();
  m_btn = gameObject().GetComponent<widgets::UIButton>();
  if (m_btn) m_btn->onClick.Add(this, &MaterialtArkItem::BtnOnClick);
  m_countLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "CountLabel");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "NameLabel");
}

void MaterialtArkItem::Init(MaterialCell* cell) {
  FindWidgets();
  m_materialCell = cell;
  if (cell) EquipMaterialBase::Init(cell->ItemID());
}

void MaterialtArkItem::Refresh() {
  FindWidgets();
  EquipMaterialBase::Refresh();
  // The name comes from the table row and the count from the held cell, so both must be present
  // before either label is written.
  if (!m_equipMaterialData || !m_materialCell) return;
  if (m_countLabel) m_countLabel->SetText(std::to_string(m_materialCell->ItemCount()));
  if (m_nameLabel) m_nameLabel->SetText(LanguageString::GetLang(m_equipMaterialData->name));
}

void MaterialtArkItem::BtnOnClick() {
  engine::Debug::Log("BtnOnClick");
}

void CollectCabinet::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_btn = gameObject().GetComponent<widgets::UIButton>();
  if (m_btn) m_btn->onClick.Add(this, &CollectCabinet::OnClick);
}

void CollectCabinet::OnClick() {
  NotOpen();
}
