#include "core/Common_Base/MyDateTime.h"

#include <chrono>

namespace Common_Base {
namespace {

int32_t SystemTickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

int32_t Ticks() {
  return MyDateTime::TickCount != nullptr ? MyDateTime::TickCount() : SystemTickCount();
}

}  // namespace

void MyDateTime::Init() {
  StartDateTime = text::DateTime::Now();
  StartTickCount = Ticks();
}

text::DateTime MyDateTime::Now() {
  // The difference of two wrapping counters, as a 32-bit subtraction gives it.
  const auto elapsed =
      static_cast<int32_t>(static_cast<uint32_t>(Ticks()) - static_cast<uint32_t>(StartTickCount));
  return StartDateTime.AddMilliseconds(elapsed);
}

}  // namespace Common_Base
