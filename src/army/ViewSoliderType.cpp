/*
 * Builds a list of trap rows on enable and destroys its clones on disable. Init filters the
 * soldier table by type and orders it by level, and RefreshUI then clones a cell per row into one
 * grid and a header per level into another. Init has to run first, as RefreshUI draws from the
 * list it leaves. CloneTr records the copies so that OnDisable can remove them.
 */
#include "army/ViewSoliderType.h"

#include <string>

#include "army/ViewSoliderBase.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

namespace {
constexpr int kTrapTypes[] = {5, 6, 7};  // ANTI_INFANTRY, ANTI_CAVALRY, ANTI_RANGED
constexpr int kLevels = 4;
}  // namespace

void ViewSoliderType::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_gridTr = transform().Find("ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/Grid");
  m_copySoliderTr = transform().Find("ScrollView/Grid/ViewSoliderTrainTrap");
  m_gridTierTr = transform().Find("ScrollView/GridTier");
  m_gridTier = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/GridTier");
  m_copySolidierTierTr = transform().Find("ScrollView/GridTier/SoliderTierDesc");
}

void ViewSoliderType::OnEnable() {
  Init(kTrapTypes);
  RefreshUI();
}

void ViewSoliderType::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
}

void ViewSoliderType::Init(std::span<const int> soliderTypeArr) {
  soliderTypeDic = std::set<int>(soliderTypeArr.begin(), soliderTypeArr.end());
  auto rows = TableTool<SoldierClientData>::GetTableData(TableType::SoldierClient);
  // Works on a local copy of the table's list. Null rows are dropped here too, so the later loops
  // can dereference without a check.
  std::erase_if(rows, [this](const auto& row) { return !row || !soliderTypeDic.contains(row->type); });
  soliderDataList.clear();
  // One pass per level groups the rows by level and keeps the table order within each: 51, 52, 61
  // becomes 51, 61, 52. A row whose id does not end in 1 to 4 is left out.
  for (int level = 1; level <= kLevels; ++level)
    for (const auto& row : rows)
      if (row->id % 10 == level) soliderDataList.push_back(row);
}

engine::Ref<engine::Transform> ViewSoliderType::CloneTr(engine::Transform* parent,
                                                        engine::Transform* templateTr) {
  auto copy = GlobalData::CloneItem(parent, templateTr);
  if (copy) itemTrList.push_back(copy);
  return copy;
}

void ViewSoliderType::RefreshUI() {
  // Adds clones without removing earlier ones, so it relies on OnDisable having destroyed the
  // previous set.
  std::set<int> headed;
  for (const auto& row : soliderDataList) {
    if (m_gridTr && m_copySoliderTr) {
      if (auto copy = CloneTr(m_gridTr.Get(), m_copySoliderTr.Get())) {
        // Init runs before the copy is activated, so the row, and for a trap cell its unlock
        // level, are in place when OnEnable draws it.
        if (auto cell = copy->gameObject().GetComponent<ViewSoliderBase>()) cell->Init(row);
        copy->gameObject().SetActive(true);
      }
    }
    const int level = row->id % 10;
    // The insert succeeds only for the first row of a level, which gives one header per level. As
    // the rows are sorted by level, the headers come in level order too.
    if (!headed.insert(level).second || !m_gridTierTr || !m_copySolidierTierTr) continue;
    if (auto header = CloneTr(m_gridTierTr.Get(), m_copySolidierTierTr.Get())) {
      if (auto label = header->gameObject().GetComponent<widgets::UILabel>())
        label->SetText(StringUtils::Format(LanguageString::GetLang("trap_026"), level));
      header->gameObject().SetActive(true);
    }
  }
  // Both grids are laid out once, after their clones exist.
  if (m_grid) m_grid->Reposition();
  if (m_gridTier) {
    m_gridTier->Reposition();
    m_gridTier->repositionNow = true;
  }
}
