// The local growth of the city's resources between two resource records of the server: the
// production rates of the five resources and of action energy, computed from the production
// buffs, and the step that adds the whole units produced (food less the army's upkeep) to the
// resource record, within each resource's capacity.
#pragma once

#include <array>
#include <cstdint>

#include "player/ResItem.h"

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
    float addFloatValue = 0.0f;  // produced, not yet added: between -1 and 1 after a step
    bool present = false;        // set by the slot's first buff
  };

  // Takes a production buff into its slot (the row's para1 for RESOURCE_OUTPUT, the energy slot
  // for ACTION_ENERGY_RECOVERY, else slot 0), replacing the part its value type names, and
  // recomputes the slot's speed. A buff without a row, a slot out of range or a value type other
  // than 1, 100 or 10000 changes nothing (logged).
  void UpdateResBuffer(const ProductBuffInfo& buff);
  // Lets Update produce from now on.
  void StartResBuffCal() { m_started = true; }
  // Each frame, once started: gathers the frame time and, whenever more than 0.5 s have
  // gathered, adds the whole units each producing slot made in that time to the resource record
  // (one resource-changed notification per resource moved) and keeps the fractions.
  void Update();
  // The capacity of a resource: the RESOURCE_CAPACITY buffs of "Resource" and its index; 0
  // without any.
  static int64_t getResourceMaxNumber(ResourceType type);
  // The amount after adding `add` to `current`: 0 below 0, at most the capacity, and a store at
  // or above its capacity stays as it is.
  static int64_t getFinalResourceNumber(int64_t current, int64_t add, ResourceType type);
  // Forgets the fraction carried by that slot.
  void RefreshBuffProcess(int resType);

  const Slot& GetSlot(int slot) const { return m_slots.at(static_cast<std::size_t>(slot)); }
  bool Started() const { return m_started; }
  int Steps() const { return m_steps; }  // production steps run so far

 private:
  // The capacity of a resource as getResourceMaxNumber gives it, worked out again only once the
  // buffs have changed since.
  int64_t Capacity(ResourceType type);

  // Each resource's capacity, with the buff store's change count it was worked out at plus one
  // (0: not yet).
  struct KeptCapacity {
    int64_t capacity = 0;
    uint64_t at = 0;
  };

  std::array<Slot, kSlots> m_slots{};
  std::array<KeptCapacity, kSlots> m_capacities{};
  bool m_started = false;
  float m_gathered = 0.0f;  // frame time since the last step
  int m_steps = 0;
};
