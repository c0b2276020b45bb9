// What a tap on the kingdom map hands to windows built later: the point window of a tapped point
// or of bare ground (CPointInfo::OpenPointInfo), and the march tips of a tapped march figure
// (MarchHero::ShowViewMarchReturnTips, given the figure's object); the windows a looked-up point
// opens by its type (empty ground, a city, a camp, a resource tile), and the bookmark editor the
// point windows' bookmark button opens. Empty: nothing opens.
// State of the client context.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

namespace world {
class PointInfo;
class PlayerInfo;
}  // namespace world
namespace common {
class Position;
}

struct WorldMapHooks {
  static WorldMapHooks& Current() { return ClientState<WorldMapHooks>(); }

  using PointWindow = std::function<void(const world::PointInfo&)>;
  // The owner record of the point's reply (absent when the reply had no body).
  using PlayerWindow = std::function<void(const std::shared_ptr<world::PlayerInfo>&)>;

  std::function<void(const std::shared_ptr<world::PointInfo>&)> OpenPointInfo;
  std::function<void(engine::GameObject&)> ShowViewMarchReturnTips;
  PointWindow ShowViewEmptySpace;   // ViewEmptySpace::ShowViewEmptySpace (window 66)
  PlayerWindow ShowKindomInfo;      // window 3 and its Init(world::PlayerInfo)
  PlayerWindow ShowViewCampsite;    // ViewCampsite::ShowViewCampsite (window 104)
  PointWindow ShowCollectionPoint;  // window 6 and its Init(world::PointInfo)
  // ViewWorldBookmarkEdit::ShowBookEditChose(action, name, position, label).
  std::function<void(int action, const std::string& name, const common::Position& position, int label)>
      ShowBookEditChose;
};
