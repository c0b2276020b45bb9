/*
 * Turns production buffs into a speed per slot and, in timed steps, turns those speeds into whole
 * units added to the shared resource record. UpdateResBuffer fills the slots at any time, but
 * Update does nothing until StartResBuffCal has been called. Fractions stay in the slot between
 * steps, so slow production is not lost to rounding. Each amount passes through FinalNumber with
 * the kept capacity before GlobalData publishes the new record.
 */
#include "player/ResourceProduct.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/GlobalData.h"
#include "data/SkillTables.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "player/BufferType.h"
#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"

namespace {

// The amount field of a resource in the record.
int64_t Amount(const common::UserResource& record, int slot) {
  // Everything past 3 falls to silver, the energy slot included, so callers must sort that slot
  // out beforehand.
  switch (slot) {
    case 0: return record.food();
    case 1: return record.wood();
    case 2: return record.stone();
    case 3: return record.ore();
    default: return record.silver();
  }
}

// The amount after adding `add` to `current` within the capacity `cap`.
int64_t FinalNumber(int64_t current, int64_t add, int64_t cap) {
  if (current < 0) return 0;
  if (current + add < 0) return 0;
  // With a capacity of 100, 90 plus 20 gives 100, while a store already at 120 stays at 120
  // instead of being cut down.
  if (current < cap) return std::min(current + add, cap);
  return current;
}

void SetAmount(common::UserResource& record, int slot, int64_t value) {
  switch (slot) {
    case 0: record.set_food(value); break;
    case 1: record.set_wood(value); break;
    case 2: record.set_stone(value); break;
    case 3: record.set_ore(value); break;
    default: record.set_silver(value); break;
  }
}

}  // namespace

void ResourceProduct::UpdateResBuffer(const ProductBuffInfo& buff) {
  const EffectBuffData* row = buff.effectBuffData.get();
  if (row == nullptr) return;
  int slot = 0;
  if (row->type == static_cast<int>(BufferType::RESOURCE_OUTPUT)) {
    slot = row->para1;
  } else if (row->type == static_cast<int>(BufferType::ACTION_ENERGY_RECOVERY)) {
    slot = kEnergySlot;
  }
  if (slot < 0 || slot >= kSlots) {
    engine::Debug::LogWarning("production buff " + std::to_string(row->id) + " names resource " +
                              std::to_string(slot) + ", which has no slot");
    return;
  }
  Slot& target = m_slots[static_cast<std::size_t>(slot)];
  target.present = true;
  const float value = static_cast<float>(buff.bufferInfo.value());
  switch (row->value_type) {
    // Flat values are per hour and speeds per second: 7200 becomes 2.
    case 1: target.baseSpeed = value / 3600.0f; break;
    case 100: target.percentage = value * 0.01f; break;
    case 10000: target.finePercentage = value * 0.0001f; break;
    default:
      engine::Debug::LogWarning("production buff " + std::to_string(row->id) + " has value type " +
                                std::to_string(row->value_type) + ", which is none of 1, 100, 10000");
      return;
  }
  // The two percentages are added together, not compounded: base 1, 20 percent and a fine value of
  // 500 give 1 x (1 + 0.2 + 0.05) = 1.25. Recomputing from the stored parts makes the order in
  // which buffs arrive irrelevant.
  target.speed = target.baseSpeed * (1.0f + target.percentage + target.finePercentage);
}

void ResourceProduct::Update() {
  if (!m_started) return;
  m_gathered += engine::Time::deltaTime();
  if (m_gathered <= 0.5f) return;
  // The whole gathered time is used, not a fixed 0.5, so the overshoot of the last frame still
  // produces.
  const float elapsed = m_gathered;
  m_gathered = 0.0f;
  ++m_steps;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = m_slots[static_cast<std::size_t>(i)];
    if (!slot.present || !(slot.speed > 0.0f)) continue;
    float rate = slot.speed;
    // Upkeep is per hour too. The rate may turn negative: a speed of 1 with an upkeep of 7200
    // gives -1, and food shrinks.
    if (i == 0) rate -= static_cast<float>(GlobalData::GetArmyConsumeProvisions()) / 3600.0f;
    slot.addFloatValue += elapsed * rate;
    if (std::fabs(slot.addFloatValue) < 1.0f) continue;
    // Truncation goes towards zero and so serves both signs: 2.7 adds 2 and keeps 0.7, -1.3 takes
    // 1 and keeps -0.3.
    const float whole = std::trunc(slot.addFloatValue);
    slot.addFloatValue -= whole;
    // The energy slot is never applied to an amount; a resource needs the record to grow. The
    // record is read, not held, so that the change can write it in place.
    const common::UserResource* record = GlobalData::Resource().get();
    // The whole units have already left the fraction, so units made while there is no record are
    // dropped, not saved up for later.
    if (i == kEnergySlot || record == nullptr) continue;
    const auto type = static_cast<ResourceType>(i);
    common::UserResource next = *record;
    SetAmount(next, i, FinalNumber(Amount(next, i), static_cast<int64_t>(whole), Capacity(type)));
    GlobalData::ResourceChange(next);
  }
}

int64_t ResourceProduct::getResourceMaxNumber(ResourceType type) {
  return ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource",
                                                   static_cast<int>(type));
}

int64_t ResourceProduct::getFinalResourceNumber(int64_t current, int64_t add, ResourceType type) {
  return FinalNumber(current, add, getResourceMaxNumber(type));
}

int64_t ResourceProduct::Capacity(ResourceType type) {
  KeptCapacity& kept = m_capacities.at(static_cast<std::size_t>(type));
  // The added one keeps a change count of 0 distinct from the initial 0 that means not yet worked
  // out.
  const uint64_t now = ProductBufferManage::Changes() + 1;
  if (kept.at != now) {
    kept.capacity = getResourceMaxNumber(type);
    kept.at = now;
  }
  return kept.capacity;
}

void ResourceProduct::RefreshBuffProcess(int resType) {
  if (resType >= 0 && resType < kSlots) m_slots[static_cast<std::size_t>(resType)].addFloatValue = 0.0f;
}
