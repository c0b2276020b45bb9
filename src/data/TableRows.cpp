// The row class of each table, as the list of tables (TableType.h) names it: the one source
// file that sees every row class.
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

RowPtr TableDefine::NewListedRow(TableType type) {
  switch (type) {
#define VARNHOLD_TABLE_ROW(type, field, asset, row) \
  case TableType::type: return std::make_shared<::row>();
    VARNHOLD_TABLES(VARNHOLD_TABLE_ROW)
#undef VARNHOLD_TABLE_ROW
    case TableType::None: break;
  }
  return nullptr;
}
