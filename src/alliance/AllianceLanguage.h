// An alliance's language: the id of its alliance language row, written in decimal. The alliance
// record, the language picker, the create request and the search filter all carry this form.
#pragma once

#include <memory>
#include <optional>
#include <string>

class LeagueLanguageData;

namespace AllianceLanguage {

// The row of a language value; null for a value that is not a decimal id or has no row.
std::shared_ptr<LeagueLanguageData> Row(const std::string& value);
// The value of a row.
std::string ValueOf(const LeagueLanguageData& row);
// The value used when none is chosen: row 1's (the first row's without a row 1); empty
// without rows.
std::string Default();
// The localised name of a language value; none when the value has no row.
std::optional<std::string> Name(const std::string& value);

}  // namespace AllianceLanguage
