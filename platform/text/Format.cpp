/*
 * Walks the format string once with a single cursor, alternating between copying literal text and
 * expanding one item. For an item it parses index, alignment and format in that order, has the
 * selected argument produce its text, then pads it. The result grows in a local string, so an
 * exception partway through leaves the caller no partial text.
 */
#include "platform/text/Format.h"

#include "platform/text/Utf16.h"

namespace text {
namespace {

[[noreturn]] void Malformed() {
  throw FormatException("Input string was not in a correct format.");
}

}  // namespace

std::string Format(std::string_view format, std::span<const Arg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const size_t len = format.size();
  size_t pos = 0;
  for (;;) {
    // Literal text up to the next item.
    while (pos < len) {
      const char c = format[pos++];
      if (c == '}') {
        if (pos < len && format[pos] == '}') {
          ++pos;
        } else {
          Malformed();
        }
      } else if (c == '{') {
        if (pos < len && format[pos] == '{') {
          ++pos;
        } else {
          // Back onto the '{', so that pos == len after this loop can only mean the text is used
          // up; a '{' as last character still reaches the item parser and throws.
          --pos;
          break;
        }
      }
      out.push_back(c);
    }
    if (pos == len) break;

    ++pos;  // past '{'
    if (pos == len || format[pos] < '0' || format[pos] > '9') Malformed();
    size_t index = 0;
    do {
      index = index * 10 + static_cast<size_t>(format[pos] - '0');
      if (++pos == len) Malformed();
    } while (format[pos] >= '0' && format[pos] <= '9' && index < 1'000'000);
    if (index >= args.size()) {
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
          "list.");
    }
    while (pos < len && format[pos] == ' ') ++pos;

    bool leftAlign = false;
    size_t width = 0;
    if (pos < len && format[pos] == ',') {
      ++pos;
      while (pos < len && format[pos] == ' ') ++pos;
      if (pos == len) Malformed();
      if (format[pos] == '-') {
        leftAlign = true;
        if (++pos == len) Malformed();
      }
      if (format[pos] < '0' || format[pos] > '9') Malformed();
      // The bound stops the number from overflowing: 9999999 is the largest width read, and an
      // eighth digit is left over and fails the '}' check below.
      do {
        width = width * 10 + static_cast<size_t>(format[pos] - '0');
        if (++pos == len) Malformed();
      } while (format[pos] >= '0' && format[pos] <= '9' && width < 1'000'000);
    }
    while (pos < len && format[pos] == ' ') ++pos;

    std::string itemFormat;
    if (pos < len && format[pos] == ':') {
      ++pos;
      for (;;) {
        if (pos == len) Malformed();
        const char c = format[pos++];
        if (c == '{') {
          if (pos < len && format[pos] == '{')
            ++pos;
          else
            Malformed();
        } else if (c == '}') {
          if (pos < len && format[pos] == '}') {
            ++pos;
          } else {
            // Leaves the closing brace for the check after this block. "{0:x}}}" yields the format
            // "x}", since braces pair up from the left.
            --pos;
            break;
          }
        }
        itemFormat.push_back(c);
      }
    }
    if (pos == len || format[pos] != '}') Malformed();
    ++pos;

    const std::string value = args[index].ToString(itemFormat);
    const size_t units = Utf16Length(value);
    // Compared first because the unsigned subtraction would wrap: width 5 with 3 units pads 2,
    // with 8 units 0.
    const size_t pad = width > units ? width - units : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += value;
    if (leftAlign) out.append(pad, ' ');
  }
  return out;
}

}  // namespace text
