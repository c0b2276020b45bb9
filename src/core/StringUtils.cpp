#include "core/StringUtils.h"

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
