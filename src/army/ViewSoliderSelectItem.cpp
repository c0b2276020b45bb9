#include "army/ViewSoliderSelectItem.h"

#include <string>

#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "ui/TsTools.h"

void ViewSoliderSelectItem::Awake() {
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Icon");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  m_restLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Rest");
  m_multiSelect = TsTools::FindChildCom<MultipleSelectBase>(&transform(), "MultipleSelect");
}

void ViewSoliderSelectItem::Init(int id, int64_t chosen, int64_t maximum, SelectHandler callBack) {
  m_id = id;
  m_chosen = chosen;
  m_maximum = maximum;
  m_callBack = std::move(callBack);
}

void ViewSoliderSelectItem::RefreshUI() {
  if (m_icon) m_icon->SetSpriteName(std::to_string(m_id));
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, m_id);
  if (m_nameLabel) m_nameLabel->SetText(row ? LanguageString::GetLang(row->name) : std::string());
  if (m_multiSelect) {
    engine::Ref<ViewSoliderSelectItem> self(this);
    m_multiSelect->Init(m_chosen, 0, m_maximum, [self](int64_t count) {
      if (self) self->CountChange(count);
    });
  } else {
    CountChange(m_chosen);
  }
}

void ViewSoliderSelectItem::CountChange(int64_t count) {
  m_chosen = count;
  if (m_restLabel) m_restLabel->SetText(std::to_string(m_maximum - count));
  if (m_callBack) m_callBack(m_id, count);
}
