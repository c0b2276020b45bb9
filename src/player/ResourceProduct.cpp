#include "player/ResourceProduct.h"

#include <string>

#include "data/SkillTables.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "player/BufferType.h"
#include "player/ProductBuffInfo.h"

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
  const float value = static_cast<float>(buff.bufferInfo.value());
  switch (row->value_type) {
    case 1: target.baseSpeed = value / 3600.0f; break;
    case 100: target.percentage = value * 0.01f; break;
    case 10000: target.finePercentage = value * 0.0001f; break;
    default:
      engine::Debug::LogWarning("production buff " + std::to_string(row->id) + " has value type " +
                                std::to_string(row->value_type) + ", which is none of 1, 100, 10000");
      return;
  }
  target.speed = target.baseSpeed * (1.0f + target.percentage + target.finePercentage);
}

void ResourceProduct::Update() {
  if (!m_started) return;
  m_gathered += engine::Time::deltaTime();
  if (m_gathered <= 0.5f) return;
  m_gathered = 0.0f;
  ++m_steps;
}
