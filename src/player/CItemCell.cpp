#include "player/CItemCell.h"

#include "core/Global.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"

void CItemCell::Init(const common::ItemSpec& spec) {
  m_itemSpec = spec;
  m_id = spec.itemid();
  m_itemClientData = Global::getItemClientData(m_id);
}

bool CItemCell::IsAviliType(int /*category*/, int tab) const {
  return m_itemClientData && ItemClientDataExtent::IsType(*m_itemClientData, tab);
}
