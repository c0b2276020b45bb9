// Number parsing of table texts and settings: the invariant culture's integer and float forms,
// independent of the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class NumberParse {
  Ok,
  BadFormat,  // not a number of the form asked for
  Overflow,   // a number, but outside the type's range
};

// Integers: white space around, an optional leading sign, decimal digits.
NumberParse ParseInvariantInt(std::string_view text, std::int32_t& out);
NumberParse ParseInvariantLong(std::string_view text, std::int64_t& out);
// Floats: white space around, an optional leading sign, digits with thousands separators (",")
// before an optional decimal point ("."), an optional exponent. The result is the nearest float.
// "NaN" and infinities are not numbers here.
NumberParse ParseInvariantFloat(std::string_view text, float& out);

// The runtime's message for a failed conversion ("Input string was not in a correct format.",
// "Value was either too large or too small for a Single."), naming the runtime's type.
std::string NumberParseMessage(NumberParse result, const char* typeName);
// The same for an Int32 (int32) or an Int64.
std::string NumberParseMessage(NumberParse result, bool int32);
