// The scene states of the client: which scene the UI is set up for.
#pragma once

enum class EmSceneState {
  NONE = 0,
  Login = 1,
  Castle = 2,
  Kindom = 3,
  World = 4,
  Battle = 5,
  CityBattle = 6,
  PVESelect = 7,
  Film = 8,
  FilmOpen = 9,
};
