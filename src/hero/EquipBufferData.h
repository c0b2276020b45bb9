// One effect of a forged equipment: a buff id with its value and the two effect-buff rows of
// that id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class EffectBuffData;
class EffectBuffClientData;

class EquipBufferData {
 public:
  // Looks up both effect-buff rows of the id (each null when its table has no such row).
  EquipBufferData(int id, int value);

  // The amount as shown: the buff id without an effect row; the plain value for a value_type of
  // 1 (or 0, which divides nothing); else value x 100 / value_type in single precision, without
  // trailing zeros, and "%".
  std::string ValueStr() const;
  // The name key of the display row; the buff id without one. Callers localise it.
  std::string EffectName() const;

  int BufferId = 0;
  std::shared_ptr<EffectBuffData> EffectData;          // server-side values, or null
  std::shared_ptr<EffectBuffClientData> EffectClient;  // display row, or null
  std::int64_t Value = 0;                              // in the unit of the row's value_type
};
