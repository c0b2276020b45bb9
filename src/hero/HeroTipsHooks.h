// What the hero pages need of the trophy and goods tips, which are not built yet: opening the
// trophy tips of one slot and showing or hiding them. Empty until the tips register; an empty
// one does nothing.
#pragma once

#include <functional>
#include <memory>

#include "core/ClientContext.h"
#include "hero/EquipManager.h"
#include "hero/UserHeroExt.h"
#include "player/ViewRpgGood.h"

class ItemClientData;
class TrophieData;

struct HeroTipsHooks {
  static HeroTipsHooks& Current() { return ClientState<HeroTipsHooks>(); }

  // The trophy tips of a slot: hero id and level, the trophy's item and trophy rows, the slot
  // index, the owned count, the goods kind, the slot's state and the strip's style.
  std::function<void(int heroId, int heroLev, const std::shared_ptr<ItemClientData>& item,
                     const std::shared_ptr<TrophieData>& trophy, int pos, int ownNum, EmRpgGood kind,
                     EmEquipState state, EmEquipStyle style)>
      ShowTrophieTips;
  // Shows or hides the trophy tips while they exist.
  std::function<void(bool show)> TogShowTrophieTips;
};
