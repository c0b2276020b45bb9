// A text made from one value, kept beside the value it was made from, for a text that depends on
// its value alone: drawing the same value again (each resource change redraws every counter of
// the HUD, most of them with the amount they already show) reuses the text instead of formatting
// it anew.
#pragma once

#include <string>
#include <utility>

template <class Value>
class KeptText {
 public:
  // The text of `value`: the kept one when it was made from an equal value, else `format(value)`
  // (kept only once made, so a format that throws leaves the last text as it was).
  template <class Format>
  const std::string& Of(const Value& value, Format&& format) {
    if (!m_made || !(m_value == value)) {
      m_text = std::forward<Format>(format)(value);
      m_value = value;
      m_made = true;
    }
    return m_text;
  }

 private:
  Value m_value{};
  std::string m_text;
  bool m_made = false;
};
