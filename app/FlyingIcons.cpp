/*
 * Counts the active icons under the parent node of the ViewResMove window by award type and turns
 * the counts into one line of text.
 */
#include "FlyingIcons.h"

#include <map>

#include "player/AwardClass.h"
#include "player/ResourceItemMove.h"
#include "quest/ViewResMove.h"

namespace app {
namespace {

std::string KindName(AwardType kind) {
  switch (kind) {
    case AwardType::WOOD: return "wood";
    case AwardType::STONE: return "stone";
    case AwardType::ORE: return "ore";
    case AwardType::FOOD: return "food";
    case AwardType::SILVER: return "silver";
    case AwardType::GOLD: return "gold";
    case AwardType::EXP: return "experience";
    case AwardType::POWER: return "power";
    case AwardType::ENERGY: return "energy";
    case AwardType::ITEM: return "item";
    // NONE shares the last return with a value that no case names.
    case AwardType::NONE: break;
  }
  return "none";
}

}  // namespace

std::string FlyingIcons() {
  // The map sorts by the enum's value, so the order of the text does not depend on the order of
  // the children. Two wood icons around a food icon still print as one "wood 2".
  std::map<AwardType, int> kinds;
  auto window = ViewResMove::Instance();
  if (window && window->m_parent)
    for (int i = 0; i < window->m_parent->childCount(); ++i)
      if (auto move = window->m_parent->GetChild(i)->gameObject().GetComponent<ResourceItemMove>();
          move && move->gameObject().activeSelf())
        ++kinds[move->m_AwardType];
  std::string text;
  for (const auto& [kind, count] : kinds)
    text += (text.empty() ? "" : ", ") + KindName(kind) + " " + std::to_string(count);
  return text.empty() ? "none" : text;
}

}  // namespace app
