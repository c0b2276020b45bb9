/*
 * Builds grids of item cells, one coroutine per cell, and switches between the grids with toggles.
 * The window's Awake collects the pages, fills the lists of the known types through InitData and
 * ties the tabs to ChangePanel. A page's Start fixes the cell count and begins the cascade, so the
 * list has to be filled before that. m_made and loadIndex carry the progress, which lets a page
 * that is enabled again go on with the cells still missing.
 */
#include "player/ViewRpgItem.h"

#include <algorithm>

#include "data/LanguageString.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIToggle.h"
#include "player/BagOrder.h"
#include "player/CItemManage.h"
#include "player/EmBagItemType.h"
#include "ui/TsTools.h"

namespace {

// Every component T below root, inactive objects included, in hierarchy order.
template <class T>
void Collect(engine::Transform& root, std::vector<engine::Ref<T>>& out) {
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Ref<engine::Transform> child = root.GetChild(i);
    if (auto component = child->gameObject().GetComponent<T>()) out.push_back(component);
    Collect(*child, out);
  }
}

}  // namespace

// ---- a page ----------------------------------------------------------------------------------

void PageBaseRpgItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  grid = transform().Find("Grid");
  _tabItem = TsTools::FindChildCom<widgets::UIGrid>(tr, "Grid");
  _objRpgGood = TsTools::FindChildCom<ViewRpgGood>(tr, "ViewRpgGood");
  _labTips = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Tips");
}

int PageBaseRpgItem::InitData(int category, int type) {
  itemCellList = CItemManage::GetTypeItemData(category, type);
  SortByBagOrder(itemCellList);
  return static_cast<int>(itemCellList.size());
}

float PageBaseRpgItem::CellDelay(int i) const {
  // With 5 columns and 4 rows, cell 27 is on page 1, row 5 - 4 = 1, column 2. Its wait is 0.02 +
  // 0.005 + 0.002 = 0.027 seconds, the same as for cell 7 on page 0.
  const int page = i / pageCount;
  const int row = i / PageColNum - page * PageHorNum;
  const int column = i % PageColNum;
  return delayPage + static_cast<float>(row) * 0.005f + static_cast<float>(column) * 0.001f;
}

void PageBaseRpgItem::Start() {
  itemCount = static_cast<int>(itemCellList.size());
  // CellDelay divides by this, so it is kept at 1 or more and must be set before Schedule runs.
  pageCount = std::max(PageHorNum * PageColNum, 1);
  delayPage = DelayHor * static_cast<float>(PageHorNum);
  // MakeCell uses one index for these flags and for itemCellList, so the list must keep its size
  // from here on.
  m_made.assign(static_cast<size_t>(itemCount), false);
  m_started = true;
  Schedule(0, itemCount);
}

void PageBaseRpgItem::OnEnable() {
  if (itemCellList.empty()) {
    if (_labTips) _labTips->SetText(LanguageString::GetLang("YXui_005"));
    return;
  }
  if (_labTips) _labTips->SetText("");
  // Until Start has run, pageCount is 0 and no delay can be computed, so the first cascade is left
  // to Start. Later enablings schedule only the cells not yet made.
  if (m_started && loadIndex < itemCount) Schedule(0, itemCount);
}

void PageBaseRpgItem::Schedule(int start, int end) {
  for (int i = start; i < end; ++i)
    if (!m_made[static_cast<size_t>(i)]) StartCoroutine(MakeCell(i, CellDelay(i)));
}

engine::Task PageBaseRpgItem::MakeCell(int index, float delay) {
  co_await engine::WaitForSeconds{delay};
  // Tested again after the wait, since a second cascade may have made the same cell meanwhile.
  // Without a template or grid the cell stays unmarked, so a later enabling can try it again.
  if (m_made[static_cast<size_t>(index)] || !_objRpgGood || !grid) co_return;
  m_made[static_cast<size_t>(index)] = true;
  auto cell = engine::Object::Instantiate(_objRpgGood, grid.Get());
  // Activated before Init, because the cell's Awake has to find the sprites and the label that
  // Init draws on.
  cell->gameObject().SetActive(true);
  cell->Init(itemCellList[static_cast<size_t>(index)]);
  if (_tabItem) _tabItem->AddChild(cell->transform());
  // Counts the finished cells and is no position; once it reaches itemCount, OnEnable schedules
  // nothing more.
  ++loadIndex;
}

// ---- the item window -------------------------------------------------------------------------

void ViewRpgItem::Awake() {
  _tsPanelsRoot = transform().Find("Pages");
  _tsTabRoot = transform().Find("Tabs");
  if (_tsPanelsRoot) {
    std::vector<engine::Ref<PageBaseRpgItem>> pages;
    Collect(*_tsPanelsRoot, pages);
    for (const auto& page : pages) {
      // The first page of a type wins; a later one is logged and gets neither a map entry nor a
      // list.
      if (_dicPanels.contains(page->PageType)) {
        engine::Debug::LogError("two item pages of type " + std::to_string(static_cast<int>(page->PageType)));
        continue;
      }
      _dicPanels[page->PageType] = page;
      switch (page->PageType) {
        case EmTabType::RpgItem_Consumable:
          page->InitData(4, static_cast<int>(EmBagItemType::Rpg_Consume));
          break;
        case EmTabType::RpgItem_Fragment: page->InitData(4, static_cast<int>(EmBagItemType::Rpg_Frag)); break;
        case EmTabType::RpgItem_ComposeBook:
          page->InitData(4, static_cast<int>(EmBagItemType::Rpg_Compose_Book));
          break;
        case EmTabType::RpgItem_Medal: page->InitData(4, static_cast<int>(EmBagItemType::Rpg_Metal)); break;
        case EmTabType::RpgItem_Trophie:
          page->InitData(4, static_cast<int>(EmBagItemType::Rpg_Trophie));
          break;
        // A page of another type stays in the map, so ChangePanel can still show it, but its list
        // is not filled here.
        default: break;
      }
    }
  }
  if (_tsTabRoot) {
    std::vector<engine::Ref<widgets::UIToggle>> tabs;
    Collect(*_tsTabRoot, tabs);
    for (const auto& tab : tabs) {
      engine::Ref<widgets::UIToggle> toggle = tab;
      tab->onChange
          .Add([this, toggle] {
            // The toggle's value goes along, so a tab that was switched off hides its page and one
            // that was switched on shows it.
            if (toggle) ChangePanel(static_cast<EmTabType>(toggle->TabType), toggle->value());
          })
          .Release();
    }
  }
}

void ViewRpgItem::ChangePanel(EmTabType tabType, bool isShow) {
  const auto found = _dicPanels.find(tabType);
  if (found != _dicPanels.end() && found->second) found->second->gameObject().SetActive(isShow);
}
