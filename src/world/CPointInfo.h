// What a tap on a kingdom-map point opens: the point's current owner data is asked of the server
// (command 151), and the reply's point type chooses the window (empty ground, a city, a camp, a
// resource tile) or, for a monster, a floating text.
#pragma once

#include <memory>
#include <string>

#include "net/proto/world.pb.h"

class CPointInfo {
 public:
  // Nothing for a point off the map; otherwise SendGetWorldInfo.
  static void OpenPointInfo(const world::PointInfo& point);
  // The world map's tap hook.
  static void OpenTappedPoint(const std::shared_ptr<world::PointInfo>& point);
  // Command 151 for the point, in the kingdom viewed (GlobalData::WantToServer) or else the
  // point's own; its reply goes with this point to SetData. Each request in flight keeps its own
  // point.
  static void SendGetWorldInfo(const world::PointInfo& point);
  // The reply's point replaces the tapped one when there is a reply; then the analytics record
  // and the window of the point's type.
  static void SetData(const std::shared_ptr<world::PlayerInfo>& player, world::PointInfo point);
};

// The name of a point type as the enumeration prints it ("MONSTER"); a value outside it as its
// number.
std::string WorldPointTypeName(int pointType);
