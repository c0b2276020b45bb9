// The formatter against the reference table that the managed runtime's own implementation
// printed (tools/format_oracle: format, type, value, result per line).
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/WallClock.h"
#include "platform/text/Arg.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/FormatException.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Rounding.h"
#include "platform/text/TimeSpan.h"
#include "tests/support/TestPaths.h"

namespace {

struct Row {
  int line;
  std::string format, type, value, result;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

const std::vector<Row>& Table() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> out;
    std::ifstream in(testsupport::SourceDir() / "tests/platform/text/oracle_cases.tsv", std::ios::binary);
    std::string line;
    std::getline(in, line);  // column names
    for (int number = 2; std::getline(in, line); ++number) {
      const auto fields = Split(line, '\t');
      if (fields.size() != 4) {
        ADD_FAILURE() << "line " << number << " has " << fields.size() << " fields";
        continue;
      }
      out.push_back({number, fields[0], fields[1], fields[2], fields[3]});
    }
    return out;
  }();
  return rows;
}

template <class T>
T ParseInteger(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("bad integer " + text);
  return value;
}

// strtod and strtof round correctly, as the runtime's parser does, and read "NaN" and
// "Infinity".
double ParseDouble(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}
float ParseFloat(const std::string& text) {
  return std::strtof(text.c_str(), nullptr);
}

// "DateTime+08:00" -> seconds east of UTC.
int32_t ZoneOffsetSeconds(const std::string& type) {
  const int sign = type.at(8) == '-' ? -1 : 1;
  return sign *
         (ParseInteger<int32_t>(type.substr(9, 2)) * 3600 + ParseInteger<int32_t>(type.substr(12, 2)) * 60);
}

bool IsZone(const std::string& type) {
  return type.rfind("DateTime", 0) == 0;
}

// A moment given in UTC ticks as a local time of the zone; the clock's offset is the zone.
text::DateTime InZone(const std::string& type, const std::string& ticks) {
  engine::WallClock::SetLocalOffsetSeconds(ZoneOffsetSeconds(type));
  return text::DateTime(ParseInteger<int64_t>(ticks), text::DateTimeKind::Utc).ToLocalTime();
}

text::Arg MakeArg(const std::string& type, const std::string& value) {
  if (type == "int") return ParseInteger<int32_t>(value);
  if (type == "long") return ParseInteger<int64_t>(value);
  if (type == "uint") return ParseInteger<uint32_t>(value);
  if (type == "ulong") return ParseInteger<uint64_t>(value);
  if (type == "float") return ParseFloat(value);
  if (type == "double") return ParseDouble(value);
  if (type == "bool") return value == "True";
  if (type == "string") return value;
  if (type == "TimeSpan") return text::TimeSpan(ParseInteger<int64_t>(value));
  if (IsZone(type)) return InZone(type, value);
  throw std::invalid_argument("unknown type " + type);
}

// Our text for a row; a format error gives the table's "!FormatException".
std::string Ours(const Row& row) {
  try {
    if (row.type.rfind("Format:", 0) == 0) {
      const auto types = Split(row.type.substr(7), ';');
      const auto values = Split(row.value, ';');
      std::vector<text::Arg> args;
      for (size_t i = 0; i < types.size(); ++i) args.push_back(MakeArg(types[i], values.at(i)));
      return text::Format(row.format, std::span<const text::Arg>(args));
    }
    return MakeArg(row.type, row.value).ToString(row.format);
  } catch (const text::FormatException&) {
    return "!FormatException";
  }
}

// Where the table and our formatter are meant to differ.
//
// Math.Round (to even) of the largest double below one half: the runtime adds 0.5 and takes the floor,
// and the sum rounds up to 1; the value is below one half, so it rounds to 0.
const std::map<std::string, std::string> kSoundRounding = {
    {"0.49999999999999994", "0"},
};

// Our text for a row where it is meant to differ from the table's.
std::optional<std::string> ExpectedDifference(const Row& row) {
  if (row.type == "Math.Round" && row.format.empty()) {
    if (const auto it = kSoundRounding.find(row.value); it != kSoundRounding.end()) return it->second;
  }
  return std::nullopt;
}

std::string Expected(const Row& row) {
  return ExpectedDifference(row).value_or(row.result);
}

class OracleCases : public ::testing::Test {
 protected:
  void TearDown() override { engine::WallClock::SetLocalOffsetSeconds(0); }

  // Checks every row whose type passes `select` against our text; returns the rows checked.
  static size_t CheckRows(bool (*select)(const std::string& type)) {
    size_t checked = 0;
    for (const Row& row : Table()) {
      if (!select(row.type)) continue;
      ++checked;
      EXPECT_EQ(Ours(row), Expected(row))
          << "line " << row.line << ": " << row.type << " " << row.value << " with \"" << row.format << "\"";
    }
    return checked;
  }
};

bool IsInteger(const std::string& t) {
  return t == "int" || t == "long" || t == "uint" || t == "ulong";
}
bool IsDouble(const std::string& t) {
  return t == "double";
}
bool IsFloat(const std::string& t) {
  return t == "float";
}
bool IsTime(const std::string& t) {
  return IsZone(t) || t == "TimeSpan";
}
bool IsComposite(const std::string& t) {
  return t.rfind("Format:", 0) == 0;
}

TEST_F(OracleCases, Integers) {
  EXPECT_GT(CheckRows(IsInteger), 0u);
}
TEST_F(OracleCases, Doubles) {
  EXPECT_GT(CheckRows(IsDouble), 0u);
}
TEST_F(OracleCases, Floats) {
  EXPECT_GT(CheckRows(IsFloat), 0u);
}
TEST_F(OracleCases, DatesInSeveralZonesAndSpans) {
  EXPECT_GT(CheckRows(IsTime), 0u);
}
TEST_F(OracleCases, CompositeFormats) {
  EXPECT_GT(CheckRows(IsComposite), 0u);
}

// Each listed difference still is one: the table holds such rows and their texts differ.
TEST_F(OracleCases, ExpectedDifferencesAreReal) {
  std::set<std::string> seen;
  for (const Row& row : Table()) {
    const auto ours = ExpectedDifference(row);
    if (!ours) continue;
    seen.insert(row.value);
    if (row.type == "Math.Round")
      EXPECT_NE(ParseDouble(row.result), ParseDouble(*ours)) << "line " << row.line << " no longer differs";
    else
      EXPECT_NE(row.result, *ours) << "line " << row.line << " no longer differs";
  }
  for (const auto& [value, text] : kSoundRounding)
    EXPECT_TRUE(seen.contains(value)) << value << " is not in the table";
}

// The runtime's round operation and its conversion of a double to int32 (both half to even
// unless told otherwise); the table writes results in round-trip text, compared bit for bit.
TEST_F(OracleCases, Rounding) {
  size_t checked = 0;
  for (const Row& row : Table()) {
    if (row.type != "Math.Round" && row.type != "Convert.ToInt32") continue;
    ++checked;
    const double value = ParseDouble(row.value);
    if (row.type == "Convert.ToInt32") {
      EXPECT_EQ(std::to_string(text::RoundToInt32(value)), Expected(row)) << "line " << row.line;
      continue;
    }
    const auto parts = Split(row.format, ',');
    const bool away = row.format.ends_with("AwayFromZero");
    const auto mode = away ? text::MidpointRounding::AwayFromZero : text::MidpointRounding::ToEven;
    const bool hasDigits = !row.format.empty() && row.format[0] >= '0' && row.format[0] <= '9';
    const double ours =
        hasDigits ? text::Round(value, ParseInteger<int>(parts[0]), mode) : text::Round(value, mode);
    EXPECT_EQ(std::bit_cast<uint64_t>(ours), std::bit_cast<uint64_t>(ParseDouble(Expected(row))))
        << "line " << row.line << ": Round(" << row.value << ", " << row.format << ") = " << ours
        << ", runtime " << row.result;
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace
