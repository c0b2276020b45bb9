// One effect line of the research upgrade window: the might gained (index 0), or the gain of the
// technology's buff (index 1 and up).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets
class ScienceTempData;

class BuffEffectItem : public engine::Behaviour {
 public:
  BuffEffectItem() = default;
  BuffEffectItem(const BuffEffectItem& other) : engine::Behaviour(other) {}

  void Init(int buffId, int index, int64_t value, std::shared_ptr<ScienceTempData> scienceTempData);
  void RefreshUI();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_icon;     // "Icon"
  engine::Ref<widgets::UILabel> m_desLabel;  // "Des_Label"
  int m_buffID = 0;                          // key of the buff's display row
  int m_index = 0;                           // 0: might; 1 and up: the buff
  int64_t m_value = 0;
  std::shared_ptr<ScienceTempData> m_scienceTempData;  // kept, not read here

 protected:
  void Awake() override;
};
