#include "core/FirstScene.h"

#include "core/EventManager.h"
#include "net/PlayerNetwork.h"
#include "platform/engine/GameObject.h"

void RegisterFirstScene() {
  engine::SceneManager::RegisterScene(kFirstSceneName, [](engine::Scene&) {
    // The start-up objects join here as they are built.
    engine::GameObject::Create("PlayerNetwork")->AddComponent<Network::PlayerNetwork>();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  });
}
