/*
 * Switches a window's background between two child objects according to the current day or night
 * setting, read anew at each enabling.
 */
#include "ui/ViewBackground.h"

#include "ui/TsTools.h"
#include "ui/UIHooks.h"

void ViewBackground::Awake() {
  _tsDayLight = engine::Ref<engine::Transform>(TsTools::FindDeep(transform(), "Bak"));
  _tsDayNight = engine::Ref<engine::Transform>(TsTools::FindDeep(transform(), "Bak_night"));
}

void ViewBackground::OnEnable() {
  const auto& dayNight = UIHooks::Current().CurrentDayNight;
  // With no hook installed the look is day.
  _weatherType = dayNight ? dayNight() : WeatherType::Day;
  const bool day = _weatherType == WeatherType::Day;
  // Every look other than Day shows the night child.
  if (_tsDayLight) _tsDayLight->gameObject().SetActive(day);
  if (_tsDayNight) _tsDayNight->gameObject().SetActive(!day);
}

void ViewBackground::Start() {
  if (ParentName == "ViewExpedHero")
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(0, 0, 1000));
}
