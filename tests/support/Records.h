// Small builders of wire records for tests.
#pragma once

#include <cstdint>

#include "net/proto/common.pb.h"

namespace testing_records {

inline common::Position MakePosition(int32_t k, int32_t x, int32_t y) {
  common::Position p;
  p.set_k(k);
  p.set_x(x);
  p.set_y(y);
  return p;
}

}  // namespace testing_records
