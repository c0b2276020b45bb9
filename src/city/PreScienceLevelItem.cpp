/*
 * Shows one required science level and leads the player to that science. Init looks up the row,
 * RefreshUI colours the text and shows the button only while the requirement is unmet, and
 * GoToOnClick opens the info panel for the science's group.
 */
#include "city/PreScienceLevelItem.h"

#include "city/CScienceManage.h"
#include "city/ScienceTempData.h"
#include "city/UpdateScience.h"
#include "city/ViewScienceBase.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

void PreScienceLevelItem::Awake() {
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
  m_goToBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "GoTo_Btn");
  m_contentLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Content_Label");
  if (m_goToBtn) m_goToBtn->onClick.Add(this, &PreScienceLevelItem::GoToOnClick);
}

void PreScienceLevelItem::Init(int p_ScienceID) {
  m_scienceClientData = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, p_ScienceID);
}

void PreScienceLevelItem::RefreshUI() {
  // An id without a table row leaves the widgets untouched.
  if (!m_scienceClientData) return;
  const bool met = CScienceManage::HasScienceReachCondition(m_scienceClientData->id);
  if (m_contentLabel)
    m_contentLabel->SetText(StringUtils::Format(met ? "[FFFFFFFF]{0}:Lv.{1}[-]" : "[FF0000FF]{0}:Lv.{1}[-]",
                                                LanguageString::GetLang(m_scienceClientData->name),
                                                m_scienceClientData->lv_science));
  if (m_goToBtn) m_goToBtn->gameObject().SetActive(!met);
}

void PreScienceLevelItem::GoToOnClick() {
  if (!m_scienceClientData) return;
  auto record = std::make_shared<ScienceTempData>();
  // The panel gets the player's present state in the group, not the required level: if level 5 is
  // required and the cell stands at 2, the record carries 2. A cell at level 0 counts as empty.
  if (CScienceCell* cell = CScienceManage::GetScienceWityGroupID(m_scienceClientData->group_id)) {
    record->isEmptyScience = cell->Level() == 0;
    record->scienceLevel = cell->Level();
    record->scienceClientData = cell->GetScienceData();
  } else {
    // Without a cell, the group's level 1 row is used and the other record fields keep their
    // defaults.
    record->scienceClientData = CScienceCell::RowOf(m_scienceClientData->group_id, 1);
  }
  ViewScienceCategoryPanel::ShowScienceInfoPanel(record);
  UpdateScience::CloseView();
}
