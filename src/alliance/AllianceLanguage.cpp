/*
 * Turns the decimal text of a language id into its table row, and a row back into that text. Name
 * goes through Row, so text that Row rejects has no name either.
 */
#include "alliance/AllianceLanguage.h"

#include <charconv>

#include "data/AllianceTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"

namespace AllianceLanguage {

std::shared_ptr<LeagueLanguageData> Row(const std::string& value) {
  int id = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, id);
  // from_chars stops at the first character that is not a digit: "12a" reads 12 but leaves stop
  // before end, so the text is refused.
  if (value.empty() || error != std::errc() || stop != end) return nullptr;
  return TableTool<LeagueLanguageData>::GetTableDataRow(TableType::LeagueLanguage, id);
}

std::string ValueOf(const LeagueLanguageData& row) {
  return std::to_string(row.id);
}

std::string Default() {
  if (const auto first = TableTool<LeagueLanguageData>::GetTableDataRow(TableType::LeagueLanguage, 1))
    return ValueOf(*first);
  const auto rows = TableTool<LeagueLanguageData>::GetTableData(TableType::LeagueLanguage);
  // The first entry can itself be null, so it is tested as well as the empty table.
  return rows.empty() || !rows.front() ? std::string() : ValueOf(*rows.front());
}

std::optional<std::string> Name(const std::string& value) {
  const auto row = Row(value);
  if (!row) return std::nullopt;
  return LanguageString::GetLang(row->language);
}

}  // namespace AllianceLanguage
