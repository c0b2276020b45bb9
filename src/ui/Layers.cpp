#include "ui/Layers.h"

#include "platform/engine/Physics.h"

namespace layers {

void NameLayers() {
  engine::LayerMask::SetLayerName(Building, "Building");
  engine::LayerMask::SetLayerName(Map, "Map");
  engine::LayerMask::SetLayerName(Player, "Player");
  engine::LayerMask::SetLayerName(UI3D, "3DUI");
}

}  // namespace layers
