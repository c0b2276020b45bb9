#include "core/Global.h"

#include "data/InvariantNumber.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "platform/engine/Debug.h"

// ---- [SECTION] Constant table ----

std::string Global::getConstantConfigParam(const std::string& key) {
  if (const auto cached = DicConstantConfig.find(key); cached != DicConstantConfig.end())
    return cached->second;
  const auto row = TableTool<DataConfigData>::GetTableDataRow(TableType::ConstantData, key);
  if (!row) return {};
  DicConstantConfig[key] = row->value;
  return row->value;
}

int Global::getIntConstantConfigParam(const std::string& key) {
  const std::string value = getConstantConfigParam(key);
  if (value.empty()) return 0;
  int number = 0;
  const NumberParse result = ParseInvariantInt(value, number);
  if (result == NumberParse::Ok) return number;
  engine::Debug::LogError("转换 int->" + key + "错误" + NumberParseMessage(result, true));
  return 0;
}
