// The two callback lists of the hero pickers: a redraw after the choice changed, and a hero
// taken into or out of the choice. Subscribers run in the order added.
#pragma once

#include "hero/UserHeroManager.h"
#include "platform/engine/Delegate.h"

using SelectHeroHandler = engine::Delegate<void()>;
using OnSelectHero = engine::Delegate<void(bool select, const HeroPtr& hero)>;
