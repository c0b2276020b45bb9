// What a tap on the kingdom map hands to windows built later: the point window of a tapped point
// or of bare ground (CPointInfo::OpenPointInfo), and the march tips of a tapped march figure
// (MarchHero::ShowViewMarchReturnTips, given the figure's object). Empty: the tap does nothing.
// State of the client context.
#pragma once

#include <functional>
#include <memory>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

namespace world {
class PointInfo;
}

struct WorldMapHooks {
  static WorldMapHooks& Current() { return ClientState<WorldMapHooks>(); }

  std::function<void(const std::shared_ptr<world::PointInfo>&)> OpenPointInfo;
  std::function<void(engine::GameObject&)> ShowViewMarchReturnTips;
};
