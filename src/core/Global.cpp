#include "core/Global.h"

#include <algorithm>

#include "data/InvariantNumber.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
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

// ---- [SECTION] Table look-ups ----

std::shared_ptr<EffectBuffData> Global::getEffectBuffData(int id) {
  return TableTool<EffectBuffData>::GetTableDataRow(TableType::EffectBuffData, id);
}

std::shared_ptr<ItemClientData> Global::getItemClientData(int id) {
  return TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, id);
}

std::vector<std::shared_ptr<ItemData>> Global::GetShopItemDataByType(int type) {
  std::vector<std::shared_ptr<ItemData>> items = TableTool<ItemData>::GetTableData(TableType::ItemServerData);
  std::erase_if(items, [type](const std::shared_ptr<ItemData>& item) {
    if (item->type != type) return true;
    const auto display = getItemClientData(item->id);
    return !display || display->lv_sale == -1;
  });
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->para2 < b->para2; });
  return items;
}

// ---- [SECTION] Campaign chapters ----

void Global::AddChapterData(const response::UserPveList& chapter) {
  DicChapterData[chapter.mapid()] = chapter;
}

const response::UserPveList* Global::GetChapterData(int mapId) {
  const auto found = DicChapterData.find(mapId);
  return found == DicChapterData.end() ? nullptr : &found->second;
}
