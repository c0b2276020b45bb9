#include "core/Common_Base/StringUtil.h"

#include "core/StringUtils.h"
#include "platform/engine/BundleFile.h"

namespace Common_Base {

std::string StringUtil::trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isWhitespace(text[begin])) ++begin;
  while (end > begin && isWhitespace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

bool StringUtil::isWhitespace(char c) {
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool StringUtil::isWhitespace(std::string_view text) {
  return !text.empty() && isWhitespace(text.front());
}

std::string StringUtil::substitute(std::string_view format, std::span<const text::Arg> args) {
  return StringUtils::Format(format, args);
}

bool StringUtil::isEqualIgnoreCase(std::string_view a, std::string_view b) {
  return engine::EqualsIgnoreCase(a, b);
}

}  // namespace Common_Base
