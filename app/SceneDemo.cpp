#include "SceneDemo.h"

#include <cstdio>
#include <string>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "core/MainGame.h"
#include "core/ManagerScene.h"
#include "core/SoundManager.h"
#include "core/ViewLoadingMap.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace app {
namespace {

void Print(const std::string& line) {
  std::printf("varnhold: %s\n", line.c_str());
  std::fflush(stdout);
}

class SceneDemo : public engine::Behaviour {
 protected:
  void Update() override {
    const EmSceneState entering = ManagerScene::enteringScene();
    if (entering != m_entering) {
      m_entering = entering;
      auto screen = ViewLoadingMap::Instance();
      const bool changeBackdrop = screen && screen->background[0] && screen->background[0]->activeSelf();
      Print(std::string("scene switch: loading ") + ManagerScene::StateName(entering) + " from " +
            ManagerScene::StateName(ManagerScene::CurrentSceneState()) + " behind background " +
            (changeBackdrop ? "0" : "1"));
    }
    const EmSceneState current = ManagerScene::CurrentSceneState();
    if (current != m_current) {
      m_current = current;
      std::string music = "none";
      if (auto sound = SoundManager::Instance();
          sound && sound->_audioBGSource && sound->_audioBGSource->clip())
        music = sound->_audioBGSource->clip()->name() + " at " +
                std::to_string(static_cast<int>(sound->_audioBGSource->time())) + " s";
      Print(std::string("scene entered: ") + ManagerScene::StateName(current) + ", music " + music);
    }
    if (!m_tapped) TapBuilding();
    // The tap as the city's driver took it: the building its ray picked, highlighted before the
    // click goes on to whoever handles building clicks.
    if (auto city = MainGame::Instance(); city && city->InBuildingClick != m_inClick) {
      m_inClick = city->InBuildingClick;
      if (m_inClick && city->BeClickedBuilding) {
        // The ray hits the building's collider; the building is the object above it.
        engine::Transform* building = city->BeClickedBuilding->transform().parent();
        Print("building picked and highlighted: " +
              (building ? building->gameObject().name() : city->BeClickedBuilding->name()));
      }
    }
  }

 private:
  // Once the city has flown in: a press and a release at the first building's screen point.
  void TapBuilding() {
    auto city = MainGame::Instance();
    if (!city || !city->LoadFinish) return;
    auto camera = engine::Camera::main();
    auto building = engine::GameObject::Find("Buildings/1");
    if (!camera || !building) return;
    m_tapped = true;
    PrintBuildings();
    const glm::vec3 at = camera->WorldToScreenPoint(building->transform().position() + glm::vec3(0, 4, 0));
    Print("tap at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) +
          " on " + building->name());
    engine::Input::SetMousePosition(glm::vec3(at.x, at.y, 0.0f));
    engine::Input::SetMouseButton(0, true);
    StartCoroutine(Release());
  }
  // The city's buildings as the scene shows them: each position's model and level model.
  static void PrintBuildings() {
    for (const CBuilding* building : CBuildingManage::GetAllBuilding()) {
      if (!building->BuildingGObject()) continue;
      Print("building drawn: position " + std::to_string(building->m_positionID) + ", " +
            building->BuildingGObject()->name() +
            (building->lvModel ? ", level model " + building->lvModel->name() : std::string()) +
            (building->m_buildingModel ? ", effect " + building->m_buildingModel->name() : std::string()));
    }
  }
  static engine::Task Release() {
    co_await engine::WaitForNextFrame{};
    engine::Input::SetMouseButton(0, false);
  }

  EmSceneState m_entering = EmSceneState::NONE;
  EmSceneState m_current = EmSceneState::NONE;
  bool m_tapped = false;
  bool m_inClick = false;
};

}  // namespace

void StartSceneDemo() {
  auto demo = engine::GameObject::Create("SceneDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<SceneDemo>();
}

}  // namespace app
