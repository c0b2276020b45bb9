/*
 * Turns an argument into text by dispatching on the alternative its variant holds, handing the
 * format on just to dates, spans and numbers.
 */
#include "platform/text/Arg.h"

#include "platform/text/NumberFormat.h"

namespace text {

std::string Arg::ToString(std::string_view format) const {
  return std::visit(
      [this, format](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<V, bool>) {
          return text::ToString(v);
        } else if constexpr (std::is_same_v<V, Text>) {
          return m_text;
        } else if constexpr (std::is_same_v<V, DateTime> || std::is_same_v<V, TimeSpan>) {
          return v.ToString(format);
        } else {
          // Reached by the integer and floating-point alternatives; one added to the variant lands
          // here too unless it gets a branch above.
          return text::ToString(v, format);
        }
      },
      m_value);
}

}  // namespace text
