#include "core/FirstScene.h"

void RegisterFirstScene() {
  engine::SceneManager::RegisterScene(kFirstSceneName, [](engine::Scene&) {
    // No objects yet: the start-up objects join here as they are built.
  });
}
