// Character counts as the runtime counts them: UTF-16 code units of a UTF-8 text.
#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// UTF-16 units of a UTF-8 text: one per code point below U+10000, two above. A byte that does
// not start a valid sequence counts as one unit (it would decode to one replacement character).
size_t Utf16Length(std::string_view utf8);

}  // namespace text
