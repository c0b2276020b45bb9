// The frame loop's clock: real (steady) time in the executable, virtual time stepped by tests.
#pragma once

#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds on a monotonic scale
};

class RealClock final : public Clock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

class VirtualClock final : public Clock {
 public:
  double Now() const override { return m_now; }
  void Advance(double seconds) { m_now += seconds > 0 ? seconds : 0; }

 private:
  double m_now = 0;  // seconds since the clock was made
};

}  // namespace engine
