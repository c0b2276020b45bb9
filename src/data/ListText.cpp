/*
 * Splits list columns and reads their pieces as numbers through the invariant parsers. The plain
 * readers turn a bad piece into 0, the OrSkip ones report it by returning false; both log the
 * piece with its column.
 */
#include "data/ListText.h"

#include <cstdint>
#include <string>

#include "data/InvariantNumber.h"
#include "platform/engine/Debug.h"

namespace {

void WarnNotANumber(std::string_view piece, std::string_view column) {
  engine::Debug::LogWarning(std::string(column) + ": \"" + std::string(piece) + "\" is not a number");
}

}  // namespace

// The pieces are views into `text`, so the characters behind it must outlive them. A text with n
// separators gives n + 1 pieces, hence never an empty vector.
std::vector<std::string_view> SplitListText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

float ListPieceFloat(std::string_view piece, std::string_view column) {
  float value = 0;
  if (ParseInvariantFloat(piece, value) == NumberParse::Ok) return value;
  WarnNotANumber(piece, column);
  return 0;
}

int ListPieceInt(std::string_view piece, std::string_view column) {
  std::int32_t value = 0;
  // A number outside the int range takes the warning path as well, since only Ok is accepted.
  if (ParseInvariantInt(piece, value) == NumberParse::Ok) return value;
  WarnNotANumber(piece, column);
  return 0;
}

bool ListPieceIntOrSkip(std::string_view piece, std::string_view column, int& value) {
  std::int32_t parsed = 0;
  if (ParseInvariantInt(piece, parsed) != NumberParse::Ok) {
    WarnNotANumber(piece, column);
    // `value` keeps what the caller had in it, as only a full success assigns it.
    return false;
  }
  value = parsed;
  return true;
}

bool ListPieceFloatOrSkip(std::string_view piece, std::string_view column, float& value) {
  float parsed = 0;
  if (ParseInvariantFloat(piece, parsed) != NumberParse::Ok) {
    WarnNotANumber(piece, column);
    return false;
  }
  value = parsed;
  return true;
}
