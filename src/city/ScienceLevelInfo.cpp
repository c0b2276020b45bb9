/*
 * Fills a window with one table row per level of a technology. ShowScienceLevelInfo stores the
 * record in client state before asking for the window, because OnEnable reads it from there. Each
 * enable then selects and sorts the data rows, clones one item per data row and writes the texts;
 * this order matters, as each step uses the list made by the one before. Items and data rows are
 * matched by index, and OnDisable destroys the clones.
 */
#include "city/ScienceLevelInfo.h"

#include <algorithm>

#include "city/EffectBuffClientExtend.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGridExtend.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct ScienceLevelInfoState {
  std::shared_ptr<ScienceTempData> record;
};

constexpr float kRemoveTime = 5.0f;

// The buff kinds whose level rows show a name instead of a number.
bool IsSpecialKind(int effectType) {
  return effectType >= 800000 && effectType <= 899999;
}

void Show(const engine::Ref<engine::Transform>& mark, bool shown) {
  if (mark) mark->gameObject().SetActive(shown);
}

}  // namespace

std::shared_ptr<ScienceTempData>& ScienceLevelInfo::m_ScienceTempData() {
  return ClientState<ScienceLevelInfoState>().record;
}

void ScienceLevelInfo::ShowScienceLevelInfo(std::shared_ptr<ScienceTempData> p_scienceTempData) {
  m_ScienceTempData() = std::move(p_scienceTempData);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ScienceLevelInfo>(UIMANAGE_MUTEX::UIMANAGE_ScienceLevelInfo,
                                          ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
}

void ScienceLevelInfo::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ScienceLevelInfo, kRemoveTime);
}

void ScienceLevelInfo::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  GetUI();
}

void ScienceLevelInfo::GetUI() {
  m_typeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Type");
  m_gridTr = tr->Find("ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGridExtend>(tr, "ScrollView/Grid");
  levelInfoItemTr = tr->Find("ItemParent/LevelInfoItem");
  funcDesList.clear();
  if (auto header = tr->Find("ScrollView/Grid/FuncDesParent/FuncDesParent")) {
    // Starts at 1 to leave out the first column's header, which keeps its own text; the others get
    // the buff header in RefreshUI.
    for (int i = 1; i < header->childCount(); ++i)
      if (auto label = header->GetChild(i)->gameObject().GetComponent<widgets::UILabel>())
        funcDesList.push_back(label);
  }
}

void ScienceLevelInfo::OnEnable() {
  InitData();
  InitItemUI();
  RefreshUI();
  if (m_grid) m_grid->Reposition();
}

void ScienceLevelInfo::OnDisable() {
  GlobalData::DestroyItemList(hideDestroyList);
}

void ScienceLevelInfo::InitData() {
  const auto& record = m_ScienceTempData();
  if (!record || !record->scienceClientData) {
    engine::Debug::LogError("ScienceLevelInfo: no technology to show");
    return;
  }
  GetScienceData();
}

// Narrows the whole research table to the levels of the shown technology. The erase and the sort
// change only this window's list of pointers, not the table.
void ScienceLevelInfo::GetScienceData() {
  const int group = m_ScienceTempData()->scienceClientData->group_id;
  m_ScienceDataList = TableTool<ScienceClientData>::GetTableData(TableType::ScienceClient);
  std::erase_if(m_ScienceDataList, [group](const auto& row) { return row->group_id != group; });
  // The ascending order is more than cosmetic: InitItemUI takes index i to be level i + 1 when it
  // highlights the player's level.
  std::stable_sort(m_ScienceDataList.begin(), m_ScienceDataList.end(),
                   [](const auto& a, const auto& b) { return a->lv_science < b->lv_science; });
}

void ScienceLevelInfo::InitItemUI() {
  // Only drops the references; the clones of the last showing were destroyed in OnDisable.
  hideDestroyList.clear();
  levelInfoItemList.clear();
  if (!levelInfoItemTr || !m_gridTr) return;
  const int playerLevel = m_ScienceTempData() ? m_ScienceTempData()->scienceLevel : 0;
  for (size_t i = 0; i < m_ScienceDataList.size(); ++i) {
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), levelInfoItemTr.Get());
    if (!copy) continue;
    copy->gameObject().SetActive(true);
    ItemClass item;
    item.itemTr = copy;
    item.m_bg_blue = copy->Find("BG_Blue");
    item.m_bg_blue1 = copy->Find("BG_Blue1");
    item.m_bg_purple = copy->Find("BG_Purple");
    Show(item.m_bg_blue, i % 2 == 0);
    Show(item.m_bg_blue1, i % 2 == 1);
    // Index 0 stands for level 1, so a player at level 3 gets the item at index 2 highlighted, and
    // a player at level 0 gets none.
    Show(item.m_bg_purple, playerLevel == static_cast<int>(i) + 1);
    // Gathers the labels in child order, which fixes their columns: RefreshItem writes the level
    // into the first and the buff value into the rest.
    if (auto labels = copy->Find("DesParent")) {
      for (int c = 0; c < labels->childCount(); ++c)
        if (auto label = labels->GetChild(c)->gameObject().GetComponent<widgets::UILabel>())
          item.m_desLabList.push_back(label);
    }
    hideDestroyList.push_back(copy);
    levelInfoItemList.push_back(std::move(item));
  }
  if (m_grid) m_grid->Reposition();
}

void ScienceLevelInfo::RefreshUI() {
  const auto& record = m_ScienceTempData();
  if (!record || !record->scienceClientData) {
    engine::Debug::LogError("ScienceLevelInfo: no technology to show");
    return;
  }
  const ScienceClientData& row = *record->scienceClientData;
  if (m_typeLabel) m_typeLabel->SetText(LanguageString::GetLang(row.name));
  // Without a buff row the headers keep their present text, and the items are still refreshed.
  if (const auto buff =
          TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, row.effect_type)) {
    // A buff whose type_client is 0 uses a fixed language key instead of its own name. Every
    // column after the first gets this same header.
    const std::string header =
        LanguageString::GetLang(buff->type_client != 0 ? buff->name : std::string("JZdetail100000_6"));
    for (const auto& label : funcDesList)
      if (label) label->SetText(header);
  }
  RefreshItem();
}

// Writes each item from the data row of the same index and hides items that have no row.
void ScienceLevelInfo::RefreshItem() {
  for (size_t i = 0; i < levelInfoItemList.size(); ++i) {
    ItemClass& item = levelInfoItemList[i];
    if (i >= m_ScienceDataList.size() || !m_ScienceDataList[i]) {
      Show(item.itemTr, false);
      continue;
    }
    const ScienceClientData& r = *m_ScienceDataList[i];
    for (size_t c = 0; c < item.m_desLabList.size(); ++c) {
      const auto& label = item.m_desLabList[c];
      if (c == 0) {
        label->SetText(std::to_string(r.lv_science));
        continue;
      }
      const auto buff =
          TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, r.effect_type);
      if (!buff) return;
      // Tested before value_type, so these kinds show a name whatever their value type is. The
      // buff's own name stands in when SpecialName returns nothing.
      if (IsSpecialKind(r.effect_type)) {
        const std::string special = EffectBuffClientExtend::SpecialName(*buff, true);
        label->SetText(special.empty() ? LanguageString::GetLang(buff->name) : special);
      } else if (buff->value_type == 10000) {
        label->SetText(StringUtils::Format("{0}%", static_cast<float>(r.para) / 100.0f));
      } else if (buff->value_type == 1) {
        label->SetText(StringUtils::Format("{0}", r.para));
      }
    }
  }
}
