// A text made from an integer by a format that is a step function of it (a short form that keeps
// the leading digits: "4.0M" for every amount from 4,000,000 to 4,099,999), kept with the run of
// integers known to share it: an amount that moves within its step (a store growing a few units
// at a time) reuses the text instead of formatting it anew.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class KeptStepText {
 public:
  // The text of `value`: the kept one when the value lies in the run kept with it, else
  // `format(value)` (kept only once made, so a format that throws leaves the last text as it
  // was). `step(value)` guesses the run [first, last] around the value that shares its text; an
  // end is taken only when formatting it gives the same text. The format must never go back as
  // its integer grows (equal texts at two integers mean that text at every integer between), so
  // the run taken is exact whatever the guess.
  template <class Format, class Step>
  const std::string& Of(int64_t value, Format&& format, Step&& step) {
    if (m_made && m_first <= value && value <= m_last) return m_text;
    std::string text = format(value);
    const auto [first, last] = step(value);
    const int64_t from = first < value && Same(format, first, text) ? first : value;
    const int64_t to = last > value && Same(format, last, text) ? last : value;
    m_text = std::move(text);
    m_first = from;
    m_last = to;
    m_made = true;
    return m_text;
  }

 private:
  // Whether `format(value)` writes `text`; an end whose format throws is not taken.
  template <class Format>
  static bool Same(Format& format, int64_t value, const std::string& text) {
    try {
      return format(value) == text;
    } catch (...) {
      return false;
    }
  }

  int64_t m_first = 0;
  int64_t m_last = 0;
  std::string m_text;
  bool m_made = false;
};
