// Errors of the text forms: a malformed format string, a bad argument index, a text that is
// not a number or a date, and a parsed number outside its type's range.
#pragma once

#include <stdexcept>
#include <string>

namespace text {

class FormatException : public std::runtime_error {
 public:
  explicit FormatException(const std::string& message = "Input string was not in a correct format.")
      : std::runtime_error(message) {}
};

class OverflowException : public std::runtime_error {
 public:
  explicit OverflowException(const std::string& message = "Value was either too large or too small.")
      : std::runtime_error(message) {}
};

}  // namespace text
