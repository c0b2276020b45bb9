// The tab values that a toggle's TabType and a page's PageType carry (set in the templates):
// the pages of the older quest window, the pages of the hero window and of the hero detail window, the hero
// item page's sub-tabs, and the equipment part and quality filters, the rally tabs and the bookmark tabs.
#pragma once

enum class EmTabType : int {
  None = 0,
  Quest_Turf = 1,
  Quest_Admin = 2,
  Quest_Guild = 3,
  Quest_Vip = 4,
  Rpg_Hero_Bag = 5,
  Rpg_Hero_Frag = 6,
  Rpg_Hero_Item = 7,
  RpgItem_Consumable = 8,
  RpgItem_Fragment = 9,
  RpgItem_ComposeBook = 10,
  RpgItem_Medal = 11,
  RpgItem_Trophie = 12,
  Rpg_Hero_Detail_Equip = 13,
  Rpg_Hero_Detail_Skill = 14,
  Rpg_Hero_Detail_Prop = 15,
  Rally_Attack = 16,
  Rally_Defense = 17,
  Map_Bookmark_All = 18,
  Map_Bookmark_Favorite = 19,
  Map_Bookmark_Friend = 20,
  Map_Bookmark_Enemy = 21,
  GEquip_Type_TouKui = 51,
  GEquip_Type_HuJia = 52,
  GEquip_Type_TuiBu = 53,
  GEquip_Type_Wuqi = 54,
  GEquip_Type_FuShou = 55,
  GEquip_Type_ShiPin = 56,
  GEquip_Q_White = 61,
  GEquip_Q_Green = 62,
  GEquip_Q_Blue = 63,
  GEquip_Q_Purple = 64,
  GEquip_Q_Gold = 65,
};

#include <string_view>

#include "platform/engine/PropertyValue.h"

// A template's tab value: its number.
inline bool ParseTabType(std::string_view text, EmTabType& out) {
  int value = 0;
  if (!engine::ParsePropertyValue(text, value)) return false;
  out = static_cast<EmTabType>(value);
  return true;
}
