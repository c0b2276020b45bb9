// The scene switcher. This holds the step from the login reply to the home city; the loading of
// scenes behind the loading screen grows with the scene feature.
#pragma once

class ManagerScene {
 public:
  ManagerScene() = delete;

  // After the login reply: on a first login to the opening film "Story" (state FilmOpen, the
  // scene itself kept); otherwise, while Game exists and has not reconnected automatically, to
  // "Main" (state Castle), changing the scene on every login after the first. isShowLoading is
  // not used. The next login is no longer the first loading of a scene. Posts REGISTER on a
  // first login, then LOGIN after every one.
  static void ChangeMapWhenLogin(int isShowLoading);

  static bool& isFirstLoadingScnen();  // no login has reached a scene yet (in this context)
};
