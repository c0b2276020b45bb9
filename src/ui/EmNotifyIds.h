// The ids of the red-dot notification nodes: the root and the six HUD features under it.
#pragma once

#include <string_view>

enum class EmNotifyIds : int {
  None = 0,
  Root = 1,
  Guild = 2,
  Mail = 3,
  ItemBag = 4,
  HeroBag = 5,
  Quest = 6,
  Setting = 7,
};

// The enumerator's name ("Mail"), or its number for a value outside the enumeration.
std::string EmNotifyIdsName(EmNotifyIds id);
