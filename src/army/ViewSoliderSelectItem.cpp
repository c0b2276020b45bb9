/*
 * Ties one soldier row to a count picker and keeps the chosen count and the remainder in step.
 * Init only stores its arguments; RefreshUI draws them, once Awake has found the widgets. From
 * then on the picker reports through ChangeCallBack, which stores the count, tells the owner and
 * rewrites the remainder.
 */
#include "army/ViewSoliderSelectItem.h"

#include <string>

#include "army/ArmyViewHelpers.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "ui/TsTools.h"

void ViewSoliderSelectItem::Awake() {
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Soilder/IconSprite");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "NameLabel");
  m_residueLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "ResidueCountLabel");
  m_ownLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_OwnNum");
  m_multiSelect = TsTools::FindChildCom<MultipleSelectBase>(&transform(), "MultipleSelect");
  isInit = true;
}

void ViewSoliderSelectItem::Init(int soliderID, int64_t selectCount, int64_t maxCount,
                                 SelectHandler callBack) {
  m_soliderClientData = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, soliderID);
  m_selectCount = selectCount;
  m_maxCount = maxCount;
  SelectChangeCallBack = std::move(callBack);
}

void ViewSoliderSelectItem::RefreshUI() {
  // Before Awake the widget references are empty, so the call is dropped; OnEnable draws the
  // stored values later.
  if (!isInit) return;
  if (!m_soliderClientData) {
    // A hidden row gets no OnEnable, so after an Init with a valid id it must be refreshed or
    // activated from outside.
    Show(false);
    return;
  }
  Show(true);
  if (m_icon) m_icon->SetSpriteName(std::to_string(m_soliderClientData->id));
  army::SetText(m_nameLabel, LanguageString::String(m_soliderClientData->name));
  if (m_multiSelect) {
    engine::Ref<ViewSoliderSelectItem> self(this);
    m_multiSelect->Init(m_selectCount, 0, m_maxCount, [self](int64_t count) {
      if (self) self->ChangeCallBack(count);
    });
  }
  ResetResidue();
}

void ViewSoliderSelectItem::ChangeCallBack(int64_t count) {
  if (!m_soliderClientData) return;
  // Stored before the owner is told, so an owner that reads the row inside its handler finds the
  // new count.
  m_selectCount = count;
  if (SelectChangeCallBack) SelectChangeCallBack(m_soliderClientData->id, count);
  ResetResidue();
}

void ViewSoliderSelectItem::ResetSelectCount(int64_t selectCount, int64_t maxCount) {
  if (m_multiSelect) m_multiSelect->ResetMaxSelect(selectCount, maxCount);
}

void ViewSoliderSelectItem::ResetResidue() {
  // With a maximum of 200 and 50 chosen this shows 150.
  army::SetText(m_residueLabel, std::to_string(m_maxCount - m_selectCount));
}

void ViewSoliderSelectItem::Show(bool value) {
  // Activating the object can run OnEnable and so RefreshUI again; the nested Show(true) then
  // finds it active and stops there.
  if (gameObject().activeSelf() != value) gameObject().SetActive(value);
}
