/*
 * Names march states through a switch generated from VARNHOLD_MARCH_STATES, so states added there
 * are covered.
 */
#include "march/EmMarch.h"

std::string EnumName(EmMarchState state) {
  switch (state) {
#define VARNHOLD_MARCH_STATE_NAME(name, value) \
  case EmMarchState::name: return #name;
    VARNHOLD_MARCH_STATES(VARNHOLD_MARCH_STATE_NAME)
#undef VARNHOLD_MARCH_STATE_NAME
  }
  return std::to_string(static_cast<int32_t>(state));
}
