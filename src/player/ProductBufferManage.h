// The player's active effects ("buffs") and the resource production they drive. The frame
// driver steps the production every frame.
#pragma once

class ProductBufferManage {
 public:
  ProductBufferManage() = delete;

  // Each frame: advances the resource production of the city.
  static void Update() {}
};
