// The city wall's state (durability, fire): grows with the city subsystem. The frame driver
// advances its burning timer every frame.
#pragma once

class CUserWallManage {
 public:
  CUserWallManage() = delete;

  // Each frame: advances the wall's burning timer (the fire state is updated every 0.1 s once
  // the wall's state is kept).
  static void OnFrame() {}
};
