/*
 * Pairs a buff id and its amount with the id's two table rows, showing the bare id when a row is
 * missing, and parses an equipment's buff text into such effects on first use.
 */
#include "hero/EquipBufferData.h"

#include "data/EquipmentTables.h"
#include "data/IdPairs.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/text/NumberFormat.h"

EquipBufferData::EquipBufferData(int id, int value)
    : BufferId(id),
      EffectData(TableTool<EffectBuffData>::GetTableDataRow(TableType::EffectBuffData, id)),
      EffectClient(TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, id)),
      Value(value) {}

std::string EquipBufferData::ValueStr() const {
  if (!EffectData) return std::to_string(BufferId);
  const int valueType = EffectData->value_type;
  if (valueType == 1 || valueType == 0) return std::to_string(Value);
  // A Value of 250 with a value_type of 1000 gives "25%".
  return text::ToString(static_cast<float>(Value) * 100.0f / static_cast<float>(valueType)) + "%";
}

std::string EquipBufferData::EffectName() const {
  return EffectClient ? EffectClient->name : std::to_string(BufferId);
}

const OrderedIdMap<EquipBufferData>& EquipmentData::DicBufferEffects() {
  // Built only while the pointer is null, so a later change of buff is not picked up.
  if (!_dicBufferEffects)
    _dicBufferEffects = std::make_shared<OrderedIdMap<EquipBufferData>>(ParseIdPairs<EquipBufferData>(
        buff, "buff", id, [](int buffId, int value) { return EquipBufferData(buffId, value); }));
  return *_dicBufferEffects;
}
