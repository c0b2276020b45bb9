// One resource requirement of an upgrade window: the kind's icon, the player's amount against
// the need (red while short, with a button that opens the resource supply window).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "player/MoneyCalculate.h"
#include "player/ResourceType.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class UpNeedResItem : public engine::Behaviour {
 public:
  UpNeedResItem() = default;
  UpNeedResItem(const UpNeedResItem& other) : engine::Behaviour(other) {}  // a copy finds its widgets

  // Sprite names by resource kind, FOOD to SILVER.
  static const std::array<std::string, 5> iconArr;

  void Init(ResourceType p_resourceType, int64_t p_needCount);
  // The kind's icon, then the amounts.
  void RefreshUI();
  // Reads the player's amount of the kind and redraws "{amount}/{need}".
  void ResourceChange();
  // Opens the resource supply window for the kind with the whole need.
  void AddResOnClick();

  ResourceType m_resourceType = ResourceType::MAX;
  int64_t m_needCount = 0;
  int64_t m_totalCount = 0;  // the player's amount last read
  ItemSpeedType m_speedType = ItemSpeedType::Food;
  engine::Ref<widgets::UISprite> m_iconType;   // "Icon_Type"
  engine::Ref<widgets::UILabel> m_countLabel;  // "Count_Label"
  engine::Ref<widgets::UIButton> m_addBtn;     // "AddBtn"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
