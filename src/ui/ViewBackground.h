// The full-screen background the registry puts one depth step below each ordinary pop-up, under
// the centre anchor of the UI root. It shows its day or night look, and lives and dies with its
// window (linked through the window's registry record).
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/WeatherType.h"

class ViewBackground : public engine::Behaviour {
 public:
  std::string ParentName;                       // class name of the window it belongs to
  engine::Ref<engine::Transform> _tsDayLight;   // "Bak"
  engine::Ref<engine::Transform> _tsDayNight;   // "Bak_night"
  WeatherType _weatherType = WeatherType::Day;  // the look last applied

 protected:
  void Awake() override;
  // Applies the city's current look.
  void OnEnable() override;
  // The background of "ViewExpedHero" sits 1000 units further along z.
  void Start() override;
};
