/*
 * Moves a whole object tree onto one layer by recursing through its children, and registers names
 * for four of the layer numbers with the engine's layer mask.
 */
#include "ui/Layers.h"

#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"

namespace layers {

void SetTree(engine::Transform& root, int layer) {
  root.gameObject().SetLayer(layer);
  for (int i = 0; i < root.childCount(); ++i) SetTree(*root.GetChild(i), layer);
}

void NameLayers() {
  engine::LayerMask::SetLayerName(Building, "Building");
  engine::LayerMask::SetLayerName(Map, "Map");
  engine::LayerMask::SetLayerName(Player, "Player");
  engine::LayerMask::SetLayerName(UI3D, "3DUI");
}

}  // namespace layers
