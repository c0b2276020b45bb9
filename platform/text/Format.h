// Composite formatting as the runtime does it: "{index[,alignment][:format]}" items replaced by
// the texts of the arguments, "{{" and "}}" for literal braces.
//
// - index: decimal digits; blanks may follow it, the alignment and the format.
// - alignment: padding with blanks to that many characters (UTF-16 units), on the left for a
//   positive value and on the right for a negative one; a longer text is not cut.
// - format: everything up to the closing brace ("}}" inside it is a literal '}'), handed to
//   the argument (NumberFormat.h, DateTime.h, TimeSpan.h).
// A brace that opens no valid item, a lone '}', an index beyond the arguments or a format the
// argument rejects throws text::FormatException.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/Arg.h"
#include "platform/text/FormatException.h"

namespace text {

std::string Format(std::string_view format, std::span<const Arg> args);

template <class... Args>
requires(std::constructible_from<Arg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return Format(format, std::span<const Arg>());
  } else {
    const Arg list[] = {Arg(args)...};
    return Format(format, std::span<const Arg>(list));
  }
}

}  // namespace text
