// The engine exception: what the original runtime raised for a use of an absent object or an
// index out of range. Every frame-loop boundary catches it, logs it and goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class EngineException : public std::runtime_error {
 public:
  explicit EngineException(const std::string& message) : std::runtime_error(message) {}
};

// Thrown where the client would use an absent (null or destroyed) object.
class NullReferenceException : public EngineException {
 public:
  explicit NullReferenceException(
      const std::string& what = "Object reference not set to an instance of an object")
      : EngineException(what) {}
};

// Thrown where the client would index past the end of a list or array.
class IndexOutOfRangeException : public EngineException {
 public:
  explicit IndexOutOfRangeException(const std::string& what = "Index was outside the bounds of the array.")
      : EngineException(what) {}
};

}  // namespace engine
