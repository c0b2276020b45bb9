// The buildings of the home city: the store grows with the city subsystem. The frame driver
// walks it every frame.
#pragma once

class CBuildingManage {
 public:
  CBuildingManage() = delete;

  // Each frame: walks the buildings (nothing is done with them per frame).
  static void OnFrame() {}
};
