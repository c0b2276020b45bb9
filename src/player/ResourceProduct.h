// The production rates of the city's resources and of action energy, computed from the
// production buffs, and the frame gate that lets production run once the login is complete.
#pragma once

#include <array>

struct ProductBuffInfo;

class ResourceProduct {
 public:
  static constexpr int kSlots = 6;       // food, wood, stone, ore, silver, action energy
  static constexpr int kEnergySlot = 5;  // the slot of ACTION_ENERGY_RECOVERY buffs

  // One slot's rate parts; speed = base x (1 + percentage + fine percentage), per second.
  struct Slot {
    float baseSpeed = 0.0f;       // flat buff value / 3600
    float percentage = 0.0f;      // hundredths buff value x 0.01
    float finePercentage = 0.0f;  // ten-thousandths buff value x 0.0001
    float speed = 0.0f;
  };

  // Takes a production buff into its slot (the row's para1 for RESOURCE_OUTPUT, the energy slot
  // for ACTION_ENERGY_RECOVERY, else slot 0), replacing the part its value type names, and
  // recomputes the slot's speed. A buff without a row, a slot out of range or a value type other
  // than 1, 100 or 10000 changes nothing (logged).
  void UpdateResBuffer(const ProductBuffInfo& buff);
  // Lets Update produce from now on.
  void StartResBuffCal() { m_started = true; }
  // Each frame: gathers the frame time and, once started, runs a production step whenever more
  // than 0.5 s have gathered.
  void Update();

  const Slot& GetSlot(int slot) const { return m_slots.at(static_cast<std::size_t>(slot)); }
  bool Started() const { return m_started; }
  int Steps() const { return m_steps; }  // production steps run so far

 private:
  std::array<Slot, kSlots> m_slots{};
  bool m_started = false;
  float m_gathered = 0.0f;  // frame time since the last step
  int m_steps = 0;
};
