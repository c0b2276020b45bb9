#include "core/StringUtils.h"

#include <algorithm>
#include <limits>

#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "platform/engine/EngineException.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"

// [SECTION] StringUtils

std::string StringUtils::Format(std::string_view format, std::span<const text::Arg> args) {
  try {
    return text::Format(format, args);
  } catch (...) {
    return {};
  }
}

std::string StringUtils::FormatNum(int64_t value) {
  if (value == 0) return "0";
  return text::ToString(value, "###,###");
}

std::string StringUtils::FormatNum(double value) {
  if (value == 0) return "0";
  return text::ToString(value, "###,###");
}

std::string StringUtils::FormatResNum(int64_t value) {
  return NumCommon::NumDotFormat(static_cast<double>(value));
}

std::pair<int64_t, int64_t> StringUtils::ResNumStep(int64_t value) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  if (value < 1000) return {value, value};
  // The unit (1000 for K, a million for M and so on) and its tenth, the step of the text.
  int64_t unit = 1000;
  for (int64_t rest = value / 1000; rest >= 1000; rest /= 1000) unit *= 1000;
  const int64_t tenth = unit / 10;
  // NumDotFormat cuts by taking 0.0499999 off before rounding to a tenth, so a text starts a
  // ten-millionth of the unit below its tenth: a whole amount from the billions on. There the
  // run is taken one amount inside each end, clear of the rounding at the very edge.
  const int64_t early = unit / 10'000'000;
  const int64_t inside = early > 0 ? 1 : 0;
  int64_t steps = value / tenth;
  if (value % tenth >= tenth - early) ++steps;
  // Within the unit: from its first amount to the last before the next unit.
  const int64_t stepFirst = steps * tenth - early + inside;
  const int64_t unitLast = unit <= kMax / 1000 ? unit * 1000 - 1 : kMax;
  return {std::max(stepFirst, unit), stepFirst + std::min(tenth - 1 - 2 * inside, unitLast - stepFirst)};
}

std::string StringUtils::FormatDiamon(int64_t value) {
  return value < 10000 ? FormatNum(value) : FormatResNum(value);
}

std::string StringUtils::FormatTroopsNum(bool isApprox, int64_t value) {
  if (isApprox) return value >= 1000 ? "~" + NumCommon::NumDotFormat(static_cast<double>(value)) : "~0";
  if (value == 0) return "0";
  return NumCommon::NumDotFormat(static_cast<double>(value));
}

glm::vec3 StringUtils::StrToVec3(std::string_view text) {
  if (text.empty()) return glm::vec3(0.0f);
  const auto parts = SplitListText(text, ',');
  if (parts.size() != 3) return glm::vec3(0.0f);
  glm::vec3 result(0.0f);
  for (int i = 0; i < 3; ++i) {
    float value = 0;
    const NumberParse parsed = ParseInvariantFloat(parts[static_cast<size_t>(i)], value);
    if (parsed == NumberParse::Overflow) throw text::OverflowException(NumberParseMessage(parsed, "Single"));
    if (parsed != NumberParse::Ok) throw text::FormatException(NumberParseMessage(parsed, "Single"));
    result[i] = value;
  }
  return result;
}

// [SECTION] NumCommon

const std::array<std::string, 7> NumCommon::numunit = {" ", "K", "M", "B", "KB", "MB", "E"};

namespace {

// Divides by 1000 at least once and until below 1000; `unit` is the number of divisions.
double ScaleDown(double num, size_t& unit) {
  double q = num;
  unit = 0;
  do {
    q /= 1000;
    ++unit;
    if (unit >= NumCommon::numunit.size()) throw engine::IndexOutOfRangeException();
  } while (q >= 1000);
  return q;
}

}  // namespace

std::string NumCommon::NumDotFormat(double num) {
  if (num < 1000) return text::ToShortestString(num);
  size_t unit = 0;
  const double q = ScaleDown(num, unit);
  return text::ToString(q - 0.0499999, "#0.0") + numunit[unit];
}

std::string NumCommon::NumKFormat(double num) {
  if (num < 1000) return text::ToShortestString(num);
  size_t unit = 0;
  const double q = ScaleDown(num, unit);
  return text::ToString(q - 0.499999, "n0") + numunit[unit];
}
