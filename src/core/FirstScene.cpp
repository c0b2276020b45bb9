#include "core/FirstScene.h"

#include "assets/BundleManager.h"
#include "assets/BundleTableAssetSource.h"
#include "core/DontDestory.h"
#include "core/EventManager.h"
#include "core/Game.h"
#include "core/GlobalData.h"
#include "core/SoundManager.h"
#include "data/LoadTableData.h"
#include "net/PlayerNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

// Stands in for the boot flow until the version check and downloads are built: the resources
// are taken as they are in the packaged folder, so the game start runs at once.
class BootFlowStandIn : public engine::Behaviour {
 protected:
  void Awake() override {
    GlobalData::InitDeviceId();
    gameObject().AddComponent<BundleManager>();
  }
  void Start() override {
    if (auto game = Game::Instance()) game->InitGameData();
  }
};

engine::Ref<engine::GameObject> Child(engine::GameObject& holder, const char* name) {
  auto object = engine::GameObject::Create(name);
  object->transform().SetParent(&holder.transform(), false);
  return object;
}

}  // namespace

void RegisterFirstScene() {
  engine::SceneManager::RegisterScene(kFirstSceneName, [](engine::Scene&) {
    // The tables are read from the asset bundles, through the table pool.
    LoadTableData::Instance().SetAssetSource(std::make_shared<BundleTableAssetSource>());

    auto holder = engine::GameObject::Create(kHolderObjectName);
    holder->AddComponent<CDONTDESTORY>();
    holder->AddComponent<DontDestory>();
    Child(*holder, "Game")->AddComponent<Game>();
    Child(*holder, "VersionCheckManage")->AddComponent<BootFlowStandIn>();
    Child(*holder, "PlayerNetwork")->AddComponent<Network::PlayerNetwork>();
    Child(*holder, "UIManager");
    Child(*holder, "ViewLoadingMap");
    Child(*holder, "ScreenBlackPage");
    Child(*holder, "EventManager")->AddComponent<EventManager>();
    Child(*holder, "SoundManager")->AddComponent<SoundManager>();
  });
}
