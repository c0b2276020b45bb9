// The marker of a city area on the UI layer: it stays over the area's anchor, shows a lock while
// the area is closed and a battle sign while its campaign can be opened, and reports taps.
#pragma once

#include <functional>
#include <memory>

#include "city/CityAreaManager.h"
#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
}
class UIFollowTarget;

class ViewCityArea : public engine::Behaviour {
 public:
  ViewCityArea() = default;
  ViewCityArea(const ViewCityArea& other) : engine::Behaviour(other) {}

  // Loads the marker template and hands the new marker to loadFinish; the caller parents it.
  static void ShowCityArea(const std::function<void(const engine::Ref<ViewCityArea>&)>& loadFinish);

  void SetTarget(const std::shared_ptr<CityAreaData>& areaId, EmCityAreaState state,
                 std::function<void()> onClick, engine::Transform* ts);
  // The lock while locked, the battle sign while it can be opened; Battle disables the button.
  void UpdateSate(EmCityAreaState state);

  engine::Ref<UIFollowTarget> _follow;      // keeps the marker over _tar; may be missing
  engine::Ref<engine::Transform> _tar;      // the area anchor to stay over
  engine::Ref<widgets::UIButton> _btn;      // "Btn"
  engine::Ref<engine::GameObject> _lock;    // "Btn/Lock"
  engine::Ref<engine::GameObject> _battle;  // "Btn/Battle"
  EmCityAreaState _state = EmCityAreaState::Lock;
  std::shared_ptr<CityAreaData> _cityAreaData;
  std::function<void()> _onClick;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool m_started = false;
};
