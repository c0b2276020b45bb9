// Tables made of rows built in the test, put straight into the table store (no XML), and the
// player's buffs.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/SkillTables.h"
#include "data/TableData.h"
#include "data/TableDefine.h"
#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"

namespace testsupport {

// Stores the rows as the table of that asset name, keyed by each row's key.
template <class Row>
void SetTableRows(std::string_view assetName, const std::vector<std::shared_ptr<Row>>& rows) {
  auto table = std::make_shared<TableData>();
  for (const auto& row : rows) table->AddRowData(row);
  TableDataManager::Instance().AddTableData(std::string(assetName), table);
}

// An "effect_buff" row: a buff of a kind and value type, restricted to (paraType1, para1).
inline std::shared_ptr<EffectBuffData> EffectBuff(int id, int type, int valueType, std::string paraType1 = "",
                                                  int para1 = 0) {
  auto row = std::make_shared<EffectBuffData>();
  row->id = id;
  row->type = type;
  row->value_type = valueType;
  row->paraType1 = std::move(paraType1);
  row->para1 = para1;
  return row;
}

// Gives the player a buff (as a buff push would).
inline void GiveBuff(int id, int64_t value) {
  common::BuffInfo info;
  info.set_buffid(id);
  info.set_value(value);
  ProductBufferManage::UpdateProductBuffer(info);
}

inline void SetEffectBuffs(const std::vector<std::shared_ptr<EffectBuffData>>& rows) {
  SetTableRows(TableDefine::effect_buff, rows);
}

}  // namespace testsupport
