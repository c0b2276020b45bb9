/*
 * Follows a dialogue row's next id to another row of the same table, looking it up on demand.
 */
#include "data/QuestTables.h"

std::shared_ptr<DialogConfigData> DialogConfigData::NextDialog() {
  // Tested before the cached row is used, so an end marker wins over a row found earlier.
  if (next <= 0) return nullptr;
  return m_nextDialog.Get<DialogConfigData>(TableType::DialogConfigData, next);
}
