#include "SceneDemo.h"

#include <cstdio>
#include <string>

#include "city/BuildTile.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CreateBuildingView.h"
#include "city/ViewCastleResBuild.h"
#include "core/MainGame.h"
#include "core/ManagerScene.h"
#include "core/SoundManager.h"
#include "core/ViewLoadingMap.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "ui/UINodeManager.h"

namespace app {
namespace {

void Print(const std::string& line) {
  std::printf("varnhold: %s\n", line.c_str());
  std::fflush(stdout);
}

std::string LabelAt(const engine::Transform& root, std::string_view path) {
  auto child = root.Find(path);
  auto label = child ? child->gameObject().GetComponent<widgets::UILabel>() : engine::Ref<widgets::UILabel>();
  return label ? label->text() : std::string();
}

// The window of a slot while it is shown.
template <class T>
engine::Ref<T> ShownWindow(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  auto window = registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
  return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<T>();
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
    FollowTheTaps();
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
  // What the player does once the city has flown in, each step when the client has answered the
  // last: a tap on the empty position 5 opens its create-building list, which is closed; a tap
  // on the farm at position 3 opens its ring, whose detail button opens the farm's window.
  enum class Step { TapEmpty, CreateList, TapFarm, Ring, FarmWindow, Done };
  void FollowTheTaps() {
    auto city = MainGame::Instance();
    switch (m_step) {
      case Step::TapEmpty:
        if (TapBuilding("5")) {
          PrintBuildings();
          m_step = Step::CreateList;
        }
        break;
      case Step::CreateList:
        if (auto list = ShownWindow<CreateBuildingView>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_BuildingUpgradeView)) {
          std::string kinds;
          for (const auto& row : list->upgradeBuildingList)
            if (row) kinds += " " + row->gameObject().name();
          Print("create-building list for position 5 (" + LabelAt(list->transform(), "TitleBG/Label") +
                "): " + std::to_string(list->upgradeBuildingList.size()) + " kinds:" + kinds);
          widgets::TouchDriver::Click(list->transform(), "Btn_Close");
          m_step = Step::TapFarm;
        }
        break;
      case Step::TapFarm:
        if (city && !city->InBuildingClick && TapBuilding("3")) m_step = Step::Ring;
        break;
      case Step::Ring:
        if (auto ring = BuildTile::Instance()) {
          Print("ring over position 3: " + LabelAt(ring->transform(), "LabelName") + ", buttons \"" +
                LabelAt(ring->transform(), "BtnInfo/Label") + "\" and \"" +
                LabelAt(ring->transform(), "BtnLevelUp/Label") + "\"");
          widgets::TouchDriver::Click(ring->transform(), "BtnInfo");
          m_step = Step::FarmWindow;
        }
        break;
      case Step::FarmWindow:
        if (auto window =
                ShownWindow<ViewCastleResBuild>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCastleResBuild)) {
          std::string rows;
          for (const auto& row : window->baseInfoTrList)
            if (row) rows += "; " + LabelAt(*row, "Lab_Des") + " " + LabelAt(*row, "Count_Label");
          Print("building window: " + LabelAt(window->transform(), "Top/Lab_Type") + " level " +
                LabelAt(window->transform(), "Info/LevelSolider/Lab_OwnCount") + rows);
          m_step = Step::Done;
        }
        break;
      case Step::Done: break;
    }
  }

  // A press and a release at the screen point of the building position `name`; false until the
  // city has flown in.
  bool TapBuilding(const std::string& name) {
    auto city = MainGame::Instance();
    if (!city || !city->LoadFinish) return false;
    auto camera = engine::Camera::main();
    auto building = engine::GameObject::Find("Buildings/" + name);
    if (!camera || !building) return false;
    const glm::vec3 at = camera->WorldToScreenPoint(building->transform().position() + glm::vec3(0, 4, 0));
    Print("tap at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) +
          " on " + building->name());
    engine::Input::SetMousePosition(glm::vec3(at.x, at.y, 0.0f));
    engine::Input::SetMouseButton(0, true);
    StartCoroutine(Release());
    return true;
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
  Step m_step = Step::TapEmpty;
  bool m_inClick = false;
};

}  // namespace

void StartSceneDemo() {
  auto demo = engine::GameObject::Create("SceneDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<SceneDemo>();
}

}  // namespace app
