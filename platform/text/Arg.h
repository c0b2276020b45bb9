// One argument of a composite format: the value kinds the client formats, or null.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

namespace text {

class Arg {
 public:
  // Null: formats as the empty text.
  Arg() = default;
  Arg(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  // Integers keep the width and signedness of their type (int32, int64, uint32, uint64).
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
           !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
      Arg(T value) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) <= 4)
        m_value = static_cast<int32_t>(value);
      else
        m_value = static_cast<int64_t>(value);
    } else {
      if constexpr (sizeof(T) <= 4)
        m_value = static_cast<uint32_t>(value);
      else
        m_value = static_cast<uint64_t>(value);
    }
  }
  // Only a real bool: a pointer never turns into one.
  template <std::same_as<bool> T>
  Arg(T value) : m_value(value) {}                        // NOLINT(google-explicit-constructor)
  Arg(float value) : m_value(value) {}                    // NOLINT(google-explicit-constructor)
  Arg(double value) : m_value(value) {}                   // NOLINT(google-explicit-constructor)
  Arg(char value) : m_value(Text{}), m_text(1, value) {}  // NOLINT(google-explicit-constructor)
  Arg(std::string value)
      : m_value(Text{}), m_text(std::move(value)) {}               // NOLINT(google-explicit-constructor)
  Arg(std::string_view value) : m_value(Text{}), m_text(value) {}  // NOLINT(google-explicit-constructor)
  Arg(const char* value) {                                         // NOLINT(google-explicit-constructor)
    if (value != nullptr) {
      m_value = Text{};
      m_text = value;
    }
  }
  Arg(const DateTime& value) : m_value(value) {}  // NOLINT(google-explicit-constructor)
  Arg(TimeSpan value) : m_value(value) {}         // NOLINT(google-explicit-constructor)

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }

  // The argument's text for a format item's format: numbers, dates and spans apply it; text
  // and bools ignore it ("True"/"False"); null gives "". A format the value does not accept
  // throws text::FormatException.
  std::string ToString(std::string_view format = {}) const;

 private:
  struct Text {};  // the value is m_text

  // Only trivially copyable alternatives: the text is kept beside the variant.
  std::variant<std::monostate, int32_t, int64_t, uint32_t, uint64_t, float, double, bool, Text, DateTime,
               TimeSpan>
      m_value;
  std::string m_text;
};

}  // namespace text
