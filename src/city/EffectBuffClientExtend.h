// Derived texts of a buff's display row.
#pragma once

#include <string>

class EffectBuffClientData;

class EffectBuffClientExtend {
 public:
  EffectBuffClientExtend() = delete;

  // The localised key of special_name: its first key when first is true or it has only one,
  // else its second; empty when special_name is.
  static std::string SpecialName(const EffectBuffClientData& effectData, bool first);
};
