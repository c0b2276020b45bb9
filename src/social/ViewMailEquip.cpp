/*
 * Shows a mail's text together with one fixed equipment, whose level, type and effects come from
 * the data tables. Waking finds the widgets and hides the row template; each refresh removes the
 * rows of the last one and clones a new row per effect.
 */
#include "social/ViewMailEquip.h"

#include <string>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/EquipmentTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "hero/EquipCells.h"
#include "hero/ViewFoundryEquipment.h"
#include "platform/widgets/UIGrid.h"
#include "social/MailWidgets.h"

void ViewMailEquip::ShowViewMailEquip(const MailCell& mail) {
  ShowDetail<ViewMailEquip>(UIMANAGE_MUTEX::UIMNAAGE_ViewMailEquip, mail);
}

void ViewMailEquip::CloseViewNoticeMail() {
  HideDetail(UIMANAGE_MUTEX::UIMNAAGE_ViewMailEquip);
}

void ViewMailEquip::Awake() {
  ViewMailDetailBase::Awake();
  const engine::Transform* root = &transform();
  m_equipmentBase = TsTools::FindChildCom<EquipmentBase>(root, "EquipItem");
  m_contentLabel = mailui::LabelAt(root, "ContentLabel");
  m_lordLevel = mailui::LabelAt(root, "Equip/LordLevel");
  m_gridTr = transform().Find("Equip/MailScroll/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(root, "Equip/MailScroll/Grid");
  if (m_gridTr) m_cloneBuff = m_gridTr->Find("Buff");
  // The template stays hidden and serves only as the source of the clones, which RefreshUI
  // switches on one by one.
  if (m_cloneBuff) m_cloneBuff->gameObject().SetActive(false);
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Equip/ScrollBar");
}

bool ViewMailEquip::RefreshUI() {
  if (!ViewMailDetailBase::RefreshUI()) return false;
  const MailCell& mail = *m_mailCell();
  mailui::SetText(m_TitleLabel, mail.SubTitle());
  mailui::SetText(m_subLabel, mail.MainTitle());
  mailui::SetText(m_contentLabel, mail.MailContent());
  // Old rows go before the table lookup, so none remain when the lookup ends the refresh early.
  GlobalData::DestroyItemList(m_cacheTrList);
  const auto row = TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, kEquipmentId);
  // Without table data or effects the mail text alone is a complete result, hence true.
  if (!row || row->buff.empty()) return true;
  if (m_equipmentBase) {
    m_equipmentBase->Init(kEquipmentId);
    m_equipmentBase->Refresh();
  }
  const auto& names = ViewFoundryEquipment::equipNameArr;
  // Types count from 1 and the name array from 0: type 1 reads names[0]. A type outside the array
  // leaves the brackets empty.
  const std::string typeName = row->type >= 1 && row->type <= static_cast<int>(names.size())
                                   ? LanguageString::GetLang(names[static_cast<size_t>(row->type - 1)])
                                   : std::string();
  mailui::SetText(m_lordLevel, StringUtils::Format("{0}{1}[{2}]", LanguageString::GetLang("TS_tip_016"),
                                                   row->lord_level, typeName));
  // The effects are a comma list of id and value joined by a bar: "7|20,9|5" gives two rows,
  // ending in "+20" and "+5". An entry without exactly two parts, or with an id the effect table
  // lacks, is skipped and the rest still appear.
  for (const auto pair : SplitListText(row->buff, ',')) {
    const auto parts = SplitListText(pair, '|');
    if (parts.size() != 2 || !m_cloneBuff || !m_gridTr) continue;
    const auto buff =
        TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, std::string(parts[0]));
    if (!buff) continue;
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), m_cloneBuff.Get());
    if (!copy) continue;
    copy->gameObject().SetActive(true);
    m_cacheTrList.push_back(copy);
    mailui::SetTextAt(
        copy.Get(), "BuffLabel",
        StringUtils::Format("{0}+{1}", LanguageString::GetLang(buff->name), std::string(parts[1])));
  }
  // Lays the grid out once, after the last row exists, and only then resets the scroll.
  if (m_grid) m_grid->Reposition();
  mailui::ResetScroll(m_scrollBar);
  return true;
}
