/*
 * Keeps one category tile of the college in step with the research state. InitData works out
 * whether the category is locked or being researched and RefreshUI draws the result, so InitData
 * has to run first. Both run when the tile is enabled and again on each science change while it
 * stays enabled. The category has to be given through Init beforehand; without it both return at
 * once and the tile keeps its look.
 */
#include "city/ViewScienceItem.h"

#include <algorithm>

#include "city/CScienceManage.h"
#include "city/CheckBuildingUp.h"
#include "city/ViewCollege.h"
#include "city/ViewScienceBase.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

void ViewScienceItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_itemBtn = gameObject().GetComponent<widgets::UIButton>();
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Name");
  m_icon = TsTools::FindChildCom<widgets::UISprite>(tr, "Icon");
  m_lock = tr->Find("Lock");
  m_upNeed = TsTools::FindChildCom<widgets::UILabel>(tr, "Lock/UpNeed");
  m_researching = tr->Find("Rearching");
  if (m_itemBtn) m_itemBtn->onClick.Add(this, &ViewScienceItem::ItemOnClick);
}

void ViewScienceItem::OnEnable() {
  InitData();
  RefreshUI();
  // Listens only while enabled; OnDisable removes the same handler, so a hidden tile is not called
  // and enabling it again does not add a second one.
  CScienceManage::ScienceChangeCallBack().Add(this, &ViewScienceItem::ScienceChange);
}

void ViewScienceItem::OnDisable() {
  CScienceManage::ScienceChangeCallBack().Remove(this, &ViewScienceItem::ScienceChange);
}

void ViewScienceItem::Init(std::shared_ptr<ScienceTypeClientData> p_scienceType) {
  m_scienceType = std::move(p_scienceType);
}

void ViewScienceItem::Show(bool value) {
  gameObject().SetActive(value);
}

void ViewScienceItem::ScienceChange() {
  InitData();
  RefreshUI();
}

void ViewScienceItem::InitData() {
  if (!m_scienceType) return;
  const auto cells = CScienceManage::GetScienceWityType(m_scienceType->type);
  // One cell in state 1 is enough; a category without cells gives false.
  isResearching =
      std::any_of(cells.begin(), cells.end(), [](const CScienceCell* cell) { return cell->State() == 1; });
  auto rows = TableTool<ScienceClientData>::GetTableData(TableType::ScienceClient);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  // Reset here because the loop can only set the lock, never lift it; a category opened since the
  // last run would otherwise stay locked.
  isLock = false;
  CBuilding* college = nullptr;
  const int collegeLevel = CheckBuildingUp::MaxLevelBuildType(CObjectType_College, college);
  // Writes the number and its text at once, while the lock object is switched later by RefreshUI.
  // When several rows lock, the last call decides the number.
  auto lockWith = [this](int level) {
    isLock = true;
    buildNeedLevel = level;
    if (m_upNeed)
      m_upNeed->SetText(StringUtils::Format(LanguageString::GetLang("science_ui_001"), buildNeedLevel));
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const ScienceClientData& row = *rows[i];
    if (row.type_science != m_scienceType->type) continue;
    // The building condition of a row is one building id here; a row naming several ("|")
    // is judged by its first, and an empty one asks for no building.
    const bool needsBuilding = !row.condition_building.empty();
    // The split runs only on a text that is not empty; "12|15" gives 12.
    const int buildID =
        needsBuilding ? ListPieceInt(SplitListText(row.condition_building, '|')[0], "condition_building") : 0;
    if (i == 0 && needsBuilding && !CheckBuildingUp::PreBuildLevelIsEnableUp(buildID))
      lockWith(buildID);
    else if (collegeLevel < m_scienceType->unlock_science_level)
      lockWith(m_scienceType->unlock_science_level);
  }
}

void ViewScienceItem::RefreshUI() {
  if (!m_scienceType) return;
  if (m_nameLabel) m_nameLabel->SetText(LanguageString::GetLang(m_scienceType->name));
  if (m_icon) m_icon->SetSpriteName(m_scienceType->icon);
  if (m_lock) m_lock->gameObject().SetActive(isLock);
  if (m_researching) m_researching->gameObject().SetActive(isResearching);
}

void ViewScienceItem::ItemOnClick() {
  if (!m_scienceType) {
    engine::Debug::LogError("ViewScienceItem: the tile has no category");
    return;
  }
  ViewScienceBase::ShowScienceCategoryPanel(m_scienceType);
  ViewCollege::CloseCollege();
}
