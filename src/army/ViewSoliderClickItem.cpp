/*
 * Passes a click on the row's button to the dismissal window, taking the soldier id and the
 * maximum from the select item on the same object.
 */
#include "army/ViewSoliderClickItem.h"

#include "army/ViewDismissArmy.h"
#include "ui/TsTools.h"

void ViewSoliderClickItem::Awake() {
  m_viewSoliderSelectItem = gameObject().GetComponent<ViewSoliderSelectItem>();
  m_soliderBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Soilder");
  if (m_soliderBtn) m_soliderBtn->onClick.Add(this, &ViewSoliderClickItem::SoliderOnClick);
}

void ViewSoliderClickItem::SoliderOnClick() {
  if (!m_viewSoliderSelectItem) return;
  int64_t count = 0;
  // GetSolider returns the id and fills count with the row's maximum, not with the count its
  // picker stands at.
  const int id = m_viewSoliderSelectItem->GetSolider(count);
  ViewDismissArmy::ShowViewDismissArmy(id, count, count);
}
