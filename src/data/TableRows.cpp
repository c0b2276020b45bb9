// The row class of each table, as the list of tables (TableType.h) names it: the one source
// file that sees every row class.
#include <array>

#include "data/AllianceTables.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/EquipmentTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/MailMapTables.h"
#include "data/MightTables.h"
#include "data/QuestTables.h"
#include "data/ResearchTables.h"
#include "data/SkillTables.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "data/TableType.h"
#include "data/TextTables.h"

namespace {

template <class Row>
RowPtr MakeRow(RowArena* arena) {
  return arena ? arena->Make<Row>() : std::make_shared<Row>();
}

// The maker of each table's rows, indexed by TableType (the list gives both their order).
constexpr std::array<TableDefine::RowMaker, kTableCount> kRowMakers = {
#define VARNHOLD_TABLE_MAKER(type, field, asset, row) &MakeRow<::row>,
    VARNHOLD_TABLES(VARNHOLD_TABLE_MAKER)
#undef VARNHOLD_TABLE_MAKER
};

}  // namespace

TableDefine::RowMaker TableDefine::ListedRowMaker(TableType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kTableCount ? kRowMakers[static_cast<std::size_t>(index)] : nullptr;
}

RowPtr TableDefine::NewListedRow(TableType type) {
  const RowMaker maker = ListedRowMaker(type);
  return maker ? maker(nullptr) : nullptr;
}
