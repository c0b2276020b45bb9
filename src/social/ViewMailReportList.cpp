/*
 * Gives windows that list all mails of one type their common row handling. A derived class names
 * the type in ListedType, and its RefreshUI, run on every enable, combines ClearRows, CollectMails
 * and one AddRowCopy per report.
 */
#include "social/ViewMailReportList.h"

#include "core/GlobalData.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "social/CMailManage.h"
#include "ui/TsTools.h"

void ViewMailReportList::Awake() {
  ViewMailDetailBase::Awake();
  m_item = transform().Find("ItemParent/Item");
  m_gridTr = transform().Find("MailScroll/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "MailScroll/Grid");
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "ScrollBar");
  if (m_item) m_item->gameObject().SetActive(false);
}

void ViewMailReportList::OnDisable() {
  ClearRows();
}

void ViewMailReportList::DelOnClick() {
  DropTypeOfBoxTab(ListedType());
  Close();
}

void ViewMailReportList::ClearRows() {
  GlobalData::DestroyItemList(itemTrList);
}

void ViewMailReportList::CollectMails() {
  m_mailCellList.clear();
  // Null entries are dropped here, so users of the list can dereference each pointer. The list
  // does not own the mails, which is why it is collected again instead of being kept up to date.
  for (const MailCell* mail : CMailManage::GetAllMailType(ListedType()))
    if (mail) m_mailCellList.push_back(mail);
}

engine::Ref<engine::Transform> ViewMailReportList::AddRowCopy() {
  if (!m_item || !m_gridTr) return {};
  auto row = GlobalData::CloneItem(m_gridTr.Get(), m_item.Get());
  if (!row) return {};
  row->gameObject().SetActive(true);
  itemTrList.push_back(row);
  return row;
}
