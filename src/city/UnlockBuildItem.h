// One kind of building that a newly opened city area allows, in the area's unlock window: its
// icon and name; a tap shows what the building is for in a text tip under the row.
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class UnlockBuildItem : public engine::Behaviour {
 public:
  UnlockBuildItem() = default;
  UnlockBuildItem(const UnlockBuildItem& other) : engine::Behaviour(other) {}

  // The building description row of that id.
  void Init(int buildingData);
  // The text tip (window 185) under the row with the building's function, or its name.
  void OnClickBuild();

  engine::Ref<widgets::UIButton> _btnCheckBuild;  // the row's own button
  engine::Ref<widgets::UILabel> _labBuildName;    // "lab_name"
  engine::Ref<widgets::UISprite> _sprBuildIcon;   // "spr_icon"
  std::shared_ptr<BuildingDesData> _building;

 protected:
  void Awake() override;
  void Start() override;
};
