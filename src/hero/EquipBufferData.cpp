#include "hero/EquipBufferData.h"

#include "data/SkillTables.h"
#include "data/TableTool.h"

EquipBufferData::EquipBufferData(int id, int value)
    : BufferId(id),
      EffectData(TableTool<EffectBuffData>::GetTableDataRow(TableType::EffectBuffData, id)),
      EffectClient(TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, id)),
      Value(value) {}
