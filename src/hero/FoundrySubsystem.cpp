/*
 * Ties the foundry's window, page and cell classes to the string names they are registered under,
 * and its building type to the function that opens the forge window. Windows go through
 * RegisterWindowType, the other components straight to ComponentRegistry. It is all one call,
 * which has to run before the first lookup of these names.
 */
#include "hero/FoundrySubsystem.h"

#include "city/BuildTile.h"
#include "hero/ViewEquipBase.h"
#include "hero/ViewEquipmentCollectArk.h"
#include "hero/ViewEquipmentDetails.h"
#include "hero/ViewEquipmentFilter.h"
#include "hero/ViewEquipmentPreview.h"
#include "hero/ViewForging.h"
#include "hero/ViewFoundryEquipment.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"

// The cast at the end picks the form of ShowViewForging that takes a CSLGObject*; the assignment
// replaces an action already set for CObjectType_ForgingPlant.
void RegisterFoundryWindows() {
  using engine::ComponentRegistry;
  RegisterWindowType<ViewForging>("ViewForging");
  // The string "window" is separate from the member's C++ name, so renaming the member leaves the
  // registered field name as it is.
  ComponentRegistry::Register<FoundryEntry>("FoundryEntry").Field("window", &FoundryEntry::window);
  RegisterWindowType<ViewFoundryEquipment>("ViewFoundryEquipment");
  RegisterWindowType<ViewEquipmentPreviewAll>("ViewEquipmentPreviewAll");
  RegisterWindowType<ViewEquipmentPreviewSuit>("ViewEquipmentPreviewSuit");
  RegisterWindowType<ViewEquipmentFilter>("ViewEquipmentFilter");
  ComponentRegistry::Register<ViewFilterItem>("ViewFilterItem");
  ComponentRegistry::Register<ViewFilterItem_Suit>("ViewFilterItem_Suit");
  ComponentRegistry::Register<ViewEquipBase>("ViewEquipBase");
  ComponentRegistry::Register<ViewEquipBase_DuanzaoPreview>("ViewEquipBase_DuanzaoPreview");
  ComponentRegistry::Register<ViewEquipPreviewItem>("ViewEquipPreviewItem");
  RegisterWindowType<ViewEquipmentDetails>("ViewEquipmentDetails");
  RegisterWindowType<ViewEquipmentCollectArk>("ViewEquipmentCollectArk");
  ComponentRegistry::Register<CollectArkEquipment>("CollectArkEquipment");
  ComponentRegistry::Register<CollectArkMaterial>("CollectArkMaterial");
  ComponentRegistry::Register<CollectArkDiamond>("CollectArkDiamond");
  ComponentRegistry::Register<EquipmentArkItem>("EquipmentArkItem");
  ComponentRegistry::Register<MaterialtArkItem>("MaterialtArkItem");
  ComponentRegistry::Register<CollectCabinet>("CollectCabinet");
  // The ring's detail button of the foundry opens its building window; the ring's own forge
  // buttons stay as they are.
  BuildTile::DetailActions()[CObjectType_ForgingPlant] =
      static_cast<void (*)(CSLGObject*)>(&ViewForging::ShowViewForging);
}
