#include "platform/text/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/FormatException.h"

namespace text {
namespace {

// [SECTION] Decimal digits of a value

// The value 0.d1 d2 d3 ... × 10^scale. `digits` has no leading zero and no trailing zero;
// it is empty for zero (then scale is 0 and negative false).
struct Decimal {
  bool negative = false;
  std::string digits;
  int scale = 0;

  char At(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

enum class Kind { Int32, Int64, UInt32, UInt64, Single, Double };

bool IsInteger(Kind k) {
  return k != Kind::Single && k != Kind::Double;
}

// Digits of "G" without a precision: enough for the type's widest value.
int GeneralPrecision(Kind k) {
  switch (k) {
    case Kind::Int32:
    case Kind::UInt32: return 10;
    case Kind::Int64: return 19;
    case Kind::UInt64: return 20;
    case Kind::Single: return 7;
    case Kind::Double: return 15;
  }
  return 15;
}

void Normalise(Decimal& d) {
  const size_t last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) {
    d.scale = 0;
    d.negative = false;
  }
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal d;
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
  d.digits.assign(buf, end);
  d.scale = static_cast<int>(d.digits.size());
  d.negative = negative;
  if (magnitude == 0) d.digits.clear();
  Normalise(d);
  return d;
}

// Scientific text "[-]d[.ddd]e[+-]xx" of std::to_chars into digits and scale.
Decimal FromScientific(const char* begin, const char* end) {
  Decimal d;
  const char* p = begin;
  if (p < end && *p == '-') {
    d.negative = true;
    ++p;
  }
  // The mantissa's digits ("d" or "d.ddd") taken in at most two runs, not one character at a time.
  const char* mantissaEnd = p;
  while (mantissaEnd < end && *mantissaEnd != 'e') ++mantissaEnd;
  const char* point = p;
  while (point < mantissaEnd && *point != '.') ++point;
  d.digits.reserve(static_cast<size_t>(mantissaEnd - p));
  d.digits.assign(p, point);
  if (point < mantissaEnd) d.digits.append(point + 1, mantissaEnd);
  p = mantissaEnd;
  int exponent = 0;
  if (p < end) {
    ++p;
    bool negativeExponent = false;
    if (p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    std::from_chars(p, end, exponent);
    if (negativeExponent) exponent = -exponent;
  }
  d.scale = exponent + 1;
  Normalise(d);
  return d;
}

__extension__ typedef unsigned __int128 Wide;  // GCC's and clang's 128-bit integer

constexpr uint64_t kPowersOfTen[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull};

// A double's usual 15 significant digits for a magnitude in [0.1, 1e15), worked out in integer
// arithmetic: the magnitude is m / 2^s exactly (m of 53 bits, read from the double's bits), so
// m × 10^(15 - k) / 2^s, rounded half to even as std::to_chars rounds, is the digit string, with
// k the magnitude's count of integer places. Most values formatted (amounts, times, sizes) lie
// there, and the general conversion of a fixed precision costs several times more. `digits` is
// the fifteen digits as one integer in [10^14, 10^15), `places` is k; false for a magnitude
// outside.
bool FifteenDigitsOf(double magnitude, uint64_t& digits, int& places) {
  constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (!(magnitude >= 0.1 && magnitude < 1e15)) return false;
  int k = 0;  // 10^(k-1) <= magnitude < 10^k, the powers being exact doubles
  while (magnitude >= kPowers[k]) ++k;
  // A normal double (the range lies well inside): the 52 stored bits and the hidden one, and
  // the biased exponent, so that magnitude = mantissa / 2^shift.
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const uint64_t mantissa = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  const int shift = 1075 - static_cast<int>(bits >> 52);  // from 3 (below 1e15 < 2^50) to 56 (0.1 > 2^-4)
  const Wide scaled = static_cast<Wide>(mantissa) * kPowersOfTen[15 - k];  // below 2^53 × 10^15 < 2^103
  uint64_t value = static_cast<uint64_t>(scaled >> shift);
  const Wide rest = scaled - (static_cast<Wide>(value) << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  if (rest > half || (rest == half && (value & 1) != 0)) ++value;
  if (value == kPowersOfTen[15]) {  // rounded up to the next power of ten
    value = kPowersOfTen[14];
    ++k;
  }
  digits = value;
  places = k;
  return true;
}

// The 15 digits of FifteenDigitsOf as a Decimal.
bool FifteenDigits(double value, Decimal& d) {
  uint64_t digits = 0;
  int places = 0;
  if (!FifteenDigitsOf(std::fabs(value), digits, places)) return false;
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, digits).ptr;
  d.digits.assign(buf, end);
  d.scale = places;
  d.negative = value < 0;
  Normalise(d);
  return true;
}

// `significant` decimal digits, correctly rounded from the binary value; 0 asks for the
// shortest text that reads back as the same double.
Decimal FromFloating(double value, int significant) {
  if (value == 0) return {};
  if (significant == 15) {
    Decimal d;
    if (FifteenDigits(value, d)) return d;
  }
  char buf[64];
  std::to_chars_result r{};
  if (significant > 0) {
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  }
  return FromScientific(buf, r.ptr);
}

// The runtime's round-trip precision ("R"): the type's usual precision (15 for a double, 7 for a
// float) when that text reads back as the same value, else the widest (17, 9). This is not the
// shortest round-trip text: 1.0 / 3 gives 0.33333333333333331, 1.1f * 3 gives 3.30000019.
int RoundTripPrecision(double value, bool single) {
  const int precision = single ? 7 : 15;
  const Decimal usual = FromFloating(value, precision);
  std::string text = usual.negative ? "-0." : "0.";
  text += usual.digits.empty() ? "0" : usual.digits;
  text += "e" + std::to_string(usual.scale);
  bool readsBack = false;
  if (single) {
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    readsBack = back == static_cast<float>(value);
  } else {
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    readsBack = back == value;
  }
  return readsBack ? precision : (single ? 9 : 17);
}

// Keeps the first `pos` digits, rounding half away from zero on the decimal digits.
void RoundDigits(Decimal& d, int pos) {
  const int n = static_cast<int>(d.digits.size());
  int keep = 0;
  if (pos >= 0 && pos < n && d.digits[static_cast<size_t>(pos)] >= '5') {
    keep = pos;
    while (keep > 0 && d.digits[static_cast<size_t>(keep - 1)] == '9') --keep;
    if (keep > 0) {
      ++d.digits[static_cast<size_t>(keep - 1)];
    } else {
      ++d.scale;
      d.digits[0] = '1';
      keep = 1;
    }
  } else {
    keep = pos < 0 ? 0 : (pos > n ? n : pos);
  }
  d.digits.resize(static_cast<size_t>(keep));
  Normalise(d);
}

// [SECTION] Standard formats

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
  out.push_back(letter);
  if (exponent < 0) {
    out.push_back('-');
    exponent = -exponent;
  } else if (plusSign) {
    out.push_back('+');
  }
  const std::string digits = std::to_string(exponent);
  if (static_cast<int>(digits.size()) < minDigits)
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

// Integer part (grouped by three when `grouped`), then `decimals` decimals.
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool grouped) {
  size_t cursor = 0;
  if (d.scale > 0) {
    std::string whole;
    for (int i = 0; i < d.scale; ++i) {
      const char c = d.At(cursor);
      whole.push_back(c != '\0' ? d.digits[cursor++] : '0');
    }
    if (grouped) {
      const size_t lead = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
      out.append(whole, 0, lead);
      for (size_t i = lead; i < whole.size(); i += 3) {
        out.push_back(',');
        out.append(whole, i, 3);
      }
    } else {
      out += whole;
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    int position = d.scale;
    while (position < 0 && decimals > 0) {
      out.push_back('0');
      ++position;
      --decimals;
    }
    for (; decimals > 0; --decimals) {
      const char c = d.At(cursor);
      out.push_back(c != '\0' ? d.digits[cursor++] : '0');
    }
  }
}

void AppendScientific(std::string& out, const Decimal& d, int significant, char letter) {
  out.push_back(d.digits.empty() ? '0' : d.digits[0]);
  if (significant != 1) {
    out.push_back('.');
    for (int i = 1; i < significant; ++i) {
      const char c = d.At(static_cast<size_t>(i));
      out.push_back(c != '\0' ? c : '0');
    }
  }
  AppendExponent(out, d.digits.empty() ? 0 : d.scale - 1, letter, 3, true);
}

// "G": plain digits, or an exponent of at least two digits when the point lies beyond
// `maxDigits` or the value is below 0.0001.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char letter) {
  int position = d.scale;
  bool scientific = false;
  if (position > maxDigits || position < -3) {
    position = 1;
    scientific = true;
  }
  size_t cursor = 0;
  if (position > 0) {
    for (; position > 0; --position) {
      const char c = d.At(cursor);
      out.push_back(c != '\0' ? d.digits[cursor++] : '0');
    }
  } else {
    out.push_back('0');
  }
  if (cursor < d.digits.size() || position < 0) {
    out.push_back('.');
    for (; position < 0; ++position) out.push_back('0');
    out.append(d.digits, cursor, std::string::npos);
  }
  if (scientific) AppendExponent(out, d.scale - 1, letter, 2, true);
}

struct Standard {
  char letter = 'G';
  int precision = -1;  // -1: none given
};

// One letter followed by digits (at most two, or more while the number stays below 10).
bool ParseStandard(std::string_view format, Standard& spec) {
  if (format.empty()) return true;
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  size_t i = 1;
  int n = -1;
  if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    n = format[i++] - '0';
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      n = n * 10 + (format[i++] - '0');
      if (n >= 10) break;
    }
  }
  if (i != format.size()) return false;
  spec.letter = c;
  spec.precision = n;
  return true;
}

[[noreturn]] void BadSpecifier() {
  throw FormatException("Format specifier was invalid.");
}

std::string FormatStandard(Decimal d, Kind kind, Standard spec, bool shortestDefault) {
  std::string out;
  const char upper = static_cast<char>(spec.letter & ~0x20);
  int p = spec.precision;
  switch (upper) {
    case 'C': {
      if (p < 0) p = 2;
      RoundDigits(d, d.scale + p);
      if (d.negative) out += "(";
      out += "\xC2\xA4";  // the invariant currency sign
      AppendFixed(out, d, p, true);
      if (d.negative) out += ")";
      return out;
    }
    case 'D':
      if (!IsInteger(kind)) BadSpecifier();
      {
        if (d.negative) out.push_back('-');
        std::string whole;
        AppendFixed(whole, d, 0, false);
        if (d.digits.empty()) whole.clear();
        if (static_cast<int>(whole.size()) < (p < 1 ? 1 : p)) {
          out.append(static_cast<size_t>(p < 1 ? 1 : p) - whole.size(), '0');
        }
        out += whole;
        return out;
      }
    case 'E': {
      if (p < 0) p = 6;
      ++p;
      RoundDigits(d, p);
      if (d.negative) out.push_back('-');
      AppendScientific(out, d, p, spec.letter == 'e' ? 'e' : 'E');
      return out;
    }
    case 'F':
    case 'N': {
      if (p < 0) p = 2;
      RoundDigits(d, d.scale + p);
      if (d.negative) out.push_back('-');
      AppendFixed(out, d, p, upper == 'N');
      return out;
    }
    case 'G': {
      int maxDigits = p;
      if (maxDigits < 1) {
        maxDigits = GeneralPrecision(kind);
        if (shortestDefault && static_cast<int>(d.digits.size()) > maxDigits) {
          maxDigits = static_cast<int>(d.digits.size());
        }
      }
      RoundDigits(d, maxDigits);
      if (d.negative) out.push_back('-');
      AppendGeneral(out, d, maxDigits, spec.letter == 'g' ? 'e' : 'E');
      return out;
    }
    case 'P': {
      if (p < 0) p = 2;
      if (!d.digits.empty()) d.scale += 2;
      RoundDigits(d, d.scale + p);
      if (d.negative) out.push_back('-');
      AppendFixed(out, d, p, true);
      out += " %";
      return out;
    }
    case 'R': {
      // "G" of the precision that FormatFloating chose (RoundTripPrecision), "E" also for "r".
      if (IsInteger(kind)) BadSpecifier();
      if (d.negative) out.push_back('-');
      AppendGeneral(out, d, p, 'E');
      return out;
    }
    default: BadSpecifier();
  }
}

std::string FormatHex(uint64_t bits, Standard spec) {
  const char* alphabet = spec.letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string out;
  do {
    out.insert(out.begin(), alphabet[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(out.size()) < spec.precision) {
    out.insert(0, static_cast<size_t>(spec.precision) - out.size(), '0');
  }
  return out;
}

// [SECTION] Custom patterns

// Past the literal that the quote or backslash `c` just before `i` opens.
size_t SkipLiteral(std::string_view format, size_t i, char c) {
  if (c == '\\') return i < format.size() ? i + 1 : i;
  while (i < format.size() && format[i++] != c) {
  }
  return i;
}

// Start of the pattern section for a positive (0), negative (1) or zero (2) value: the first
// section when the one asked for is missing or empty.
size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i++];
    switch (c) {
      case '\'':
      case '"':
      case '\\': i = SkipLiteral(format, i, c); break;
      case ';':
        if (--section != 0) break;
        if (i < format.size() && format[i] != ';') return i;
        return 0;
      default: break;
    }
  }
  return 0;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

bool IsPerMille(std::string_view format, size_t i) {
  return format.substr(i, kPerMille.size()) == kPerMille;
}

struct Section {
  int digitCount = 0;   // '#' and '0' placeholders
  int decimalPos = -1;  // placeholders before the decimal point
  int firstZero = 0x7FFFFFFF;
  int lastZero = 0;
  bool scientific = false;
  int thousandPos = -1;
  int thousandCount = 0;
  bool groups = false;
  int scaleAdjust = 0;
};

Section ScanSection(std::string_view format, size_t start) {
  Section s;
  size_t i = start;
  while (i < format.size() && format[i] != ';') {
    if (IsPerMille(format, i)) {
      s.scaleAdjust += 3;
      i += kPerMille.size();
      continue;
    }
    const char c = format[i++];
    switch (c) {
      case '#': ++s.digitCount; break;
      case '0':
        if (s.firstZero == 0x7FFFFFFF) s.firstZero = s.digitCount;
        ++s.digitCount;
        s.lastZero = s.digitCount;
        break;
      case '.':
        if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        break;
      case ',':
        if (s.digitCount > 0 && s.decimalPos < 0) {
          if (s.thousandPos >= 0) {
            if (s.thousandPos == s.digitCount) {
              ++s.thousandCount;
              break;
            }
            s.groups = true;
          }
          s.thousandPos = s.digitCount;
          s.thousandCount = 1;
        }
        break;
      case '%': s.scaleAdjust += 2; break;
      case '\'':
      case '"':
      case '\\': i = SkipLiteral(format, i, c); break;
      case 'E':
      case 'e':
        if ((i < format.size() && format[i] == '0') ||
            (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0')) {
          while (++i < format.size() && format[i] == '0') {
          }
          s.scientific = true;
        }
        break;
      default: break;
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (s.thousandPos >= 0) {
    if (s.thousandPos == s.decimalPos) {
      s.scaleAdjust -= s.thousandCount * 3;  // "0,," divides by 1000 per trailing comma
    } else {
      s.groups = true;
    }
  }
  return s;
}

std::string FormatCustom(Decimal d, std::string_view format) {
  size_t section = FindSection(format, d.digits.empty() ? 2 : d.negative ? 1 : 0);
  Section s;
  for (;;) {
    s = ScanSection(format, section);
    if (d.digits.empty()) break;
    d.scale += s.scaleAdjust;
    RoundDigits(d, s.scientific ? s.digitCount : d.scale + s.digitCount - s.decimalPos);
    if (!d.digits.empty()) break;
    const size_t zeroSection = FindSection(format, 2);
    if (zeroSection == section) break;
    section = zeroSection;  // rounded to zero: use the zero section
  }

  const int firstZero = s.firstZero < s.decimalPos ? s.decimalPos - s.firstZero : 0;
  const int lastZero = s.lastZero > s.decimalPos ? s.decimalPos - s.lastZero : 0;
  int position = 0;  // integer places still to write (negative: decimal places)
  int adjust = 0;    // integer digits of the value beyond the placeholders (negative: missing)
  if (s.scientific) {
    position = s.decimalPos;
  } else {
    position = d.scale > s.decimalPos ? d.scale : s.decimalPos;
    adjust = d.scale - s.decimalPos;
  }

  // Integer places after which a group separator goes, largest last.
  std::vector<int> separators;
  if (s.groups) {
    const int total = position + (adjust < 0 ? adjust : 0);
    const int needed = firstZero > total ? firstZero : total;
    for (int at = 3; needed > at; at += 3) separators.push_back(at);
  }
  auto groupAfter = [&](std::string& out) {
    if (s.groups && position > 1 && !separators.empty() && position == separators.back() + 1) {
      out.push_back(',');
      separators.pop_back();
    }
  };

  std::string out;
  if (d.negative && section == 0) out.push_back('-');
  size_t cursor = 0;
  bool decimalWritten = false;
  size_t i = section;
  while (i < format.size() && format[i] != ';') {
    if (IsPerMille(format, i)) {
      out += kPerMille;
      i += kPerMille.size();
      continue;
    }
    char c = format[i++];
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      // Digits of the value that have no placeholder of their own go before the first one.
      for (; adjust > 0; --adjust, --position) {
        out.push_back(d.At(cursor) != '\0' ? d.digits[cursor++] : '0');
        groupAfter(out);
      }
    }
    switch (c) {
      case '#':
      case '0': {
        if (adjust < 0) {
          ++adjust;
          c = position <= firstZero ? '0' : '\0';
        } else {
          c = d.At(cursor) != '\0' ? d.digits[cursor++] : position > lastZero ? '0' : '\0';
        }
        if (c != '\0') {
          out.push_back(c);
          groupAfter(out);
        }
        --position;
        break;
      }
      case '.':
        if (position != 0 || decimalWritten) break;
        if (lastZero < 0 || (s.decimalPos < s.digitCount && d.At(cursor) != '\0')) {
          out.push_back('.');
          decimalWritten = true;
        }
        break;
      case '%': out.push_back('%'); break;
      case ',': break;
      case '\'':
      case '"':
        while (i < format.size() && format[i] != c) out.push_back(format[i++]);
        if (i < format.size()) ++i;
        break;
      case '\\':
        if (i < format.size()) out.push_back(format[i++]);
        break;
      case 'E':
      case 'e': {
        bool plusSign = false;
        int minDigits = 0;
        if (s.scientific) {
          if (i < format.size() && format[i] == '0') {
            ++minDigits;
          } else if (i + 1 < format.size() && format[i] == '+' && format[i + 1] == '0') {
            plusSign = true;
          } else if (!(i + 1 < format.size() && format[i] == '-' && format[i + 1] == '0')) {
            out.push_back(c);
            break;
          }
          while (++i < format.size() && format[i] == '0') ++minDigits;
          if (minDigits > 10) minDigits = 10;
          AppendExponent(out, d.digits.empty() ? 0 : d.scale - s.decimalPos, c, minDigits, plusSign);
          s.scientific = false;
        } else {
          out.push_back(c);
          if (i < format.size() && (format[i] == '+' || format[i] == '-')) out.push_back(format[i++]);
          while (i < format.size() && format[i] == '0') out.push_back(format[i++]);
        }
        break;
      }
      default: out.push_back(c); break;
    }
  }
  return out;
}

// A pattern of plain placeholders: "#"s, then one to twenty "0"s, then optionally "." and one to
// three "0"s ("#0.0", "0.00", "##0", "000.0"). Such a pattern writes the value rounded to its
// decimals (half away from zero on the fifteen digits, as any pattern rounds), its integer digits
// padded with zeros to the count of "0"s before the point, then exactly the decimals; a value
// that rounds to zero has no sign. Written here in integer arithmetic for a double's magnitude
// in [0.1, 1e15) (the amounts of the HUD, "#0.0" at every resource change), where the general
// pattern walk builds the digit text and scans the pattern once more; false for any other
// pattern or value, which FormatCustom writes the same way.
bool FormatPlainPattern(double value, std::string_view format, std::string& out) {
  size_t i = 0;
  while (i < format.size() && format[i] == '#') ++i;
  const size_t firstZero = i;
  while (i < format.size() && format[i] == '0') ++i;
  const size_t minInteger = i - firstZero;
  if (minInteger == 0 || minInteger > 20) return false;
  size_t decimals = 0;
  if (i < format.size()) {
    if (format[i] != '.') return false;
    const size_t start = ++i;
    while (i < format.size() && format[i] == '0') ++i;
    decimals = i - start;
    if (decimals == 0 || decimals > 3 || i != format.size()) return false;
  }
  uint64_t digits = 0;
  int places = 0;
  if (!FifteenDigitsOf(std::fabs(value), digits, places)) return false;
  // The value in units of its last decimal: the digits down to that decimal (0 to 18 of them),
  // one up when the first digit dropped is 5 or more.
  const int keep = places + static_cast<int>(decimals);
  uint64_t units = 0;
  if (keep >= 15) {
    units = digits * kPowersOfTen[keep - 15];
  } else {
    const uint64_t dropped = kPowersOfTen[15 - keep];
    units = digits / dropped;
    if (digits % dropped >= dropped / 2) ++units;
  }
  // Sign, padding, whole digits (at most 19), point and decimals, written once.
  char text[48];
  char* at = text;
  if (value < 0 && units != 0) *at++ = '-';
  char whole[24];
  const auto wholeEnd = std::to_chars(whole, whole + sizeof whole, units / kPowersOfTen[decimals]).ptr;
  const auto wholeDigits = static_cast<size_t>(wholeEnd - whole);
  for (size_t pad = wholeDigits; pad < minInteger; ++pad) *at++ = '0';
  for (const char* c = whole; c < wholeEnd; ++c) *at++ = *c;
  if (decimals > 0) {
    *at++ = '.';
    uint64_t fraction = units % kPowersOfTen[decimals];
    for (size_t d = decimals; d > 0; --d) {
      at[d - 1] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    at += decimals;
  }
  out.assign(text, at);
  return true;
}

// [SECTION] Dispatch

std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, Kind kind,
                          std::string_view format) {
  Standard spec;
  if (!ParseStandard(format, spec)) return FormatCustom(FromInteger(negative, magnitude), format);
  if (spec.letter == 'X' || spec.letter == 'x') return FormatHex(bits, spec);
  return FormatStandard(FromInteger(negative, magnitude), kind, spec, false);
}

std::string FormatFloating(double value, bool single, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const Kind kind = single ? Kind::Single : Kind::Double;
  const int precision = single ? 7 : 15;
  const int wide = single ? 9 : 17;
  Standard spec;
  if (!ParseStandard(format, spec)) {
    std::string plain;
    if (!single && FormatPlainPattern(value, format, plain)) return plain;
    return FormatCustom(FromFloating(value, precision), format);
  }
  const char upper = static_cast<char>(spec.letter & ~0x20);
  if (upper == 'X' || upper == 'D') BadSpecifier();
  if (upper == 'R') {
    spec.precision = RoundTripPrecision(value, single);
    return FormatStandard(FromFloating(value, spec.precision), kind, spec, false);
  }
  int significant = precision;
  if (upper == 'E' && spec.precision > precision - 1) {
    significant = wide;
  } else if (upper == 'G' && spec.precision > precision) {
    significant = wide;
  }
  return FormatStandard(FromFloating(value, significant), kind, spec, false);
}

uint64_t Magnitude(int64_t v) {
  return v < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

}  // namespace

std::string ToString(int32_t value, std::string_view format) {
  return FormatInteger(value < 0, Magnitude(value), static_cast<uint32_t>(value), Kind::Int32, format);
}

std::string ToString(int64_t value, std::string_view format) {
  return FormatInteger(value < 0, Magnitude(value), static_cast<uint64_t>(value), Kind::Int64, format);
}

std::string ToString(uint32_t value, std::string_view format) {
  return FormatInteger(false, value, value, Kind::UInt32, format);
}

std::string ToString(uint64_t value, std::string_view format) {
  return FormatInteger(false, value, value, Kind::UInt64, format);
}

std::string ToString(float value, std::string_view format) {
  return FormatFloating(value, true, format);
}

std::string ToString(double value, std::string_view format) {
  return FormatFloating(value, false, format);
}

std::string ToShortestString(double value) {
  if (std::isnan(value) || std::isinf(value)) return ToString(value);
  Standard spec;
  spec.letter = 'G';
  spec.precision = -1;
  return FormatStandard(FromFloating(value, 0), Kind::Double, spec, true);
}

}  // namespace text
