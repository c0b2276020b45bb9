#include "core/Common_Base/MyDateTime.h"

#include <chrono>

#include "core/ClientContext.h"

namespace Common_Base {
namespace {

struct MyDateTimeState {
  text::DateTime StartDateTime;
  int32_t StartTickCount = 0;
  MyDateTime::TickSource TickCount = nullptr;
};

MyDateTimeState& State() {
  return ClientState<MyDateTimeState>();
}

int32_t SystemTickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

int32_t Ticks() {
  const MyDateTime::TickSource source = State().TickCount;
  return source != nullptr ? source() : SystemTickCount();
}

}  // namespace

text::DateTime& MyDateTime::StartDateTime() {
  return State().StartDateTime;
}

int32_t& MyDateTime::StartTickCount() {
  return State().StartTickCount;
}

MyDateTime::TickSource& MyDateTime::TickCount() {
  return State().TickCount;
}

void MyDateTime::Init() {
  StartDateTime() = text::DateTime::Now();
  StartTickCount() = Ticks();
}

text::DateTime MyDateTime::Now() {
  // The difference of two wrapping counters, as a 32-bit subtraction gives it.
  const auto elapsed =
      static_cast<int32_t>(static_cast<uint32_t>(Ticks()) - static_cast<uint32_t>(StartTickCount()));
  return StartDateTime().AddMilliseconds(elapsed);
}

}  // namespace Common_Base
