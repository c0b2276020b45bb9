// General text helpers of the shared helper library.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/text/Arg.h"

namespace Common_Base {

class StringUtil {
 public:
  StringUtil() = delete;

  // True for null or "".
  static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  // The text without leading and trailing white space (tab, line feed, form feed, carriage
  // return, blank; not vertical tab); "" when nothing else is left.
  static std::string trim(std::string_view text);
  // Whether the character is one of those five.
  static bool isWhitespace(char c);
  // False for ""; otherwise isWhitespace of the first character.
  static bool isWhitespace(std::string_view text);
  // StringUtils::Format of the arguments: a bad format gives the empty text.
  static std::string substitute(std::string_view format, std::span<const text::Arg> args);
  // Whether the texts are equal once lower-cased (ASCII letters; other bytes compare as they are).
  static bool isEqualIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace Common_Base
