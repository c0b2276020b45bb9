/*
 * Answers two questions about a soldier row from its type alone: whether it is a trap, and which
 * text key names its kind.
 */
#include "data/SoldierTables.h"

#include <cstdint>

#include "platform/text/NumberFormat.h"

bool SoldierClientDataExtend::IsTrap(const SoldierClientData& row) {
  return row.type == CORP_TYPE_ANTI_INFTRY || row.type == CORP_TYPE_ANTI_CAVALRY ||
         row.type == CORP_TYPE_ANTI_RANGED;
}

std::string SoldierClientDataExtend::SoldierType(const SoldierClientData& row) {
  // type - 1 wraps like the runtime's unchecked integer arithmetic.
  const auto index = static_cast<std::int32_t>(static_cast<std::uint32_t>(row.type) - 1u);
  // Cavalry, type 2, gives "SBtype_001"; the city wall, type 8, gives "SBtype_007".
  return "SBtype_" + text::ToString(index, "000");
}
