// Arbitrary bytes as the text of a static table: the first byte picks the table (its row
// class), the rest is the XML the table loader parses into rows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TableNames.h"
#include "data/LoadTableData.h"
#include "data/TableData.h"
#include "platform/engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& tables = []() -> const std::vector<std::string>& {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    return FuzzTableNames();
  }();
  if (size == 0 || tables.empty()) return 0;
  const std::string& table = tables[data[0] % tables.size()];
  LoadTableData::Instance().GetTableData(table,
                                         std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  TableDataManager::Instance().RemoveAllTableData();
  return 0;
}
