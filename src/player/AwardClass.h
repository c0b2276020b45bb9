// The kinds of award that fly to an on-screen target, and the two small records that reward
// lists fill: one reward entry, and the widgets of one reward icon.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

enum class AwardType : int {
  WOOD = 0,
  STONE = 1,
  ORE = 2,
  FOOD = 3,
  SILVER = 4,
  GOLD = 5,
  EXP = 6,
  POWER = 7,
  ENERGY = 8,
  ITEM = 9,
  NONE = 10,
};

// One reward entry of a reward list.
struct AwardClass {
  int itemID = 0;
  std::string icon;  // sprite name
  int quality = 0;
  int count = 0;
  std::string iconNum;  // the text printed on the icon
};

// The widgets of one reward icon.
struct AwardItemClass {
  engine::Ref<engine::Transform> m_tr;
  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<widgets::UISprite> m_border;  // quality frame
  engine::Ref<widgets::UILabel> m_iconNumLabel;
};
