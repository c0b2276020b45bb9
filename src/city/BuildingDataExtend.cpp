/*
 * Turns the delimited text columns of building rows into display values, with SplitListText doing
 * the cutting.
 */
#include "city/BuildingDataExtend.h"

#include "data/BuildingTables.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "platform/engine/Debug.h"
#include "platform/text/Format.h"

namespace {

std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Each piece is copied into its own string, so the result does not depend on the row's text
  // staying alive.
  for (const auto piece : SplitListText(text, separator)) pieces.emplace_back(piece);
  return pieces;
}

}  // namespace

std::string BuildingDataExtend::GetExtra(const BuildingData* p_buildingData) {
  if (p_buildingData == nullptr || p_buildingData->para_extra.empty()) return {};
  const auto parts = SplitListText(p_buildingData->para_extra, '|');
  if (parts.size() == 1) return LanguageString::String(p_buildingData->para_extra);
  int64_t hundredths = 0;
  if (ParseInvariantLong(parts[1], hundredths) != NumberParse::Ok) {
    engine::Debug::LogWarning("para_extra \"" + p_buildingData->para_extra +
                              "\" holds no number after \"|\"");
    // Without a readable number the result is "0%", not an empty string.
    hundredths = 0;
  }
  // Whole-number division drops the rest: "x|1550" also gives "15%".
  return text::Format("{0}%", hundredths / 100);
}

std::vector<std::string> BuildingDesDataExtend::DesMoreDataArr(const BuildingDesData& buildingDesData) {
  if (buildingDesData.des_more.empty()) return {};
  return Pieces(buildingDesData.des_more_data, '|');
}
