// The look of the home city that window backgrounds follow.
#pragma once

enum class WeatherType {
  Day = 0,
  Night = 1,
  Rain = 2,
};
