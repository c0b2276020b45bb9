#include "player/CFlagManager.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "platform/android/JavaBridge.h"

int CFlagManager::GetNativeFlagCode() {
  if (!m_nationIso) {
    const android::JavaValue answer = android::JavaBridge::Current().CallActivity("GetNationIso");
    const auto* text = std::get_if<std::string>(&answer);
    std::string code = text ? *text : std::string();
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    m_nationIso = code;
  }
  if (m_nationIso->empty()) return 0;
  for (const auto& row : TableTool<FlagData>::GetTableData(TableType::Flag)) {
    if (row->country == *m_nationIso) return row->id;
  }
  return 0;
}
