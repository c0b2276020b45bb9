#include "hero/EquipBufferData.h"

#include "data/EquipmentTables.h"
#include "data/IdPairs.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"

EquipBufferData::EquipBufferData(int id, int value)
    : BufferId(id),
      EffectData(TableTool<EffectBuffData>::GetTableDataRow(TableType::EffectBuffData, id)),
      EffectClient(TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, id)),
      Value(value) {}

const OrderedIdMap<EquipBufferData>& EquipmentData::DicBufferEffects() {
  if (!_dicBufferEffects)
    _dicBufferEffects = std::make_shared<OrderedIdMap<EquipBufferData>>(ParseIdPairs<EquipBufferData>(
        buff, "buff", id, [](int buffId, int value) { return EquipBufferData(buffId, value); }));
  return *_dicBufferEffects;
}
