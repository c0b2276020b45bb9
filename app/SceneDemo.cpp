#include "SceneDemo.h"

#include <cstdio>
#include <string>
#include <utility>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "ResearchDemo.h"
#include "TutorialDemo.h"
#include "city/BuildTile.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/CreateBuildingView.h"
#include "city/UpdateBuilding.h"
#include "city/ViewCastleResBuild.h"
#include "core/MainGame.h"
#include "core/ManagerScene.h"
#include "core/SoundManager.h"
#include "core/ViewLoadingMap.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

constexpr int kBarracks = 2;  // the barracks' position in the demo's login

class SceneDemo : public engine::Behaviour {
 protected:
  void OnDestroy() override {
    CBuildingManage::BuildChangeCallBack().Remove(this, &SceneDemo::OnBuildChange);
  }

  void Update() override {
    const EmSceneState entering = ManagerScene::enteringScene();
    if (entering != m_entering) {
      if (entering == EmSceneState::Castle && !std::exchange(m_homeCityHeaded, true))
        PrintStepHeading(EmDemoStep::HomeCity);
      m_entering = entering;
      auto screen = ViewLoadingMap::Instance();
      const bool changeBackdrop = screen && screen->background[0] && screen->background[0]->activeSelf();
      PrintLine(std::string("scene switch: loading ") + ManagerScene::StateName(entering) + " from " +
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
      PrintLine(std::string("scene entered: ") + ManagerScene::StateName(current) + ", music " + music);
    }
    FollowTheTaps();
    // The tap as the city's driver took it: the building its ray picked, highlighted before the
    // click goes on to whoever handles building clicks.
    if (auto city = MainGame::Instance(); city && city->InBuildingClick != m_inClick) {
      m_inClick = city->InBuildingClick;
      if (m_inClick && city->BeClickedBuilding) {
        // The ray hits the building's collider; the building is the object above it.
        engine::Transform* building = city->BeClickedBuilding->transform().parent();
        PrintLine("building picked and highlighted: " +
                  (building ? building->gameObject().name() : city->BeClickedBuilding->name()));
      }
    }
  }

 private:
  // What the player does once the city has flown in, each step when the client has answered the
  // last: a tap on the empty position 5 opens its create-building list, which is closed; a tap
  // on the farm at position 3 opens its ring, whose detail button opens the farm's window, which
  // is closed; a tap on the barracks opens its ring, whose upgrade button opens the upgrade
  // window, whose diamond button and dialog upgrade it at once. The research follows once the
  // new record is in.
  enum class Step {
    TapEmpty,
    CreateList,
    TapFarm,
    Ring,
    FarmWindow,
    TapBarracks,
    BarracksRing,
    UpgradeWindow,
    DiamondDialog,
    Upgrading,
    Done
  };
  void FollowTheTaps() {
    auto city = MainGame::Instance();
    switch (m_step) {
      case Step::TapEmpty:
        // The city has flown in: its buildings, then the first tap.
        if (auto target = TapTarget("5")) {
          PrintBuildings();
          if (TutorialToPlay()) {
            // A new player plays the tutorial instead, whose end ends the demo.
            m_step = Step::Done;
            PlayTutorialDemo();
            break;
          }
          PrintStepHeading(EmDemoStep::FreePosition);
          Tap(*target);
          m_step = Step::CreateList;
        }
        break;
      case Step::CreateList:
        if (auto list = ShownWindow<CreateBuildingView>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_BuildingUpgradeView)) {
          std::string kinds;
          for (const auto& row : list->upgradeBuildingList)
            if (row) kinds += " " + row->gameObject().name();
          PrintLine("create-building list for position 5 (" +
                    LabelTextAt(list->transform(), "TitleBG/Label") +
                    "): " + std::to_string(list->upgradeBuildingList.size()) + " kinds:" + kinds);
          widgets::TouchDriver::Click(list->transform(), "Btn_Close");
          m_step = Step::TapFarm;
        }
        break;
      case Step::TapFarm:
        if (city && !city->InBuildingClick && TapBuilding("3", EmDemoStep::Farm)) m_step = Step::Ring;
        break;
      case Step::Ring:
        if (auto ring = RingOver(3)) {
          PrintLine("ring over position 3: " + LabelTextAt(ring->transform(), "LabelName") + ", buttons \"" +
                    LabelTextAt(ring->transform(), "BtnNormal/BtnInfo/Label") + "\" and \"" +
                    LabelTextAt(ring->transform(), "BtnNormal/BtnLevelUp/Label") + "\"");
          widgets::TouchDriver::Click(ring->transform(), "BtnNormal/BtnInfo");
          m_step = Step::FarmWindow;
        }
        break;
      case Step::FarmWindow:
        if (auto window =
                ShownWindow<ViewCastleResBuild>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCastleResBuild)) {
          std::string rows;
          for (const auto& row : window->baseInfoTrList)
            if (row) rows += "; " + LabelTextAt(*row, "Lab_Des") + " " + LabelTextAt(*row, "Count_Label");
          PrintLine("building window: " + LabelTextAt(window->transform(), "Top/Lab_Type") + " level " +
                    LabelTextAt(window->transform(), "Info/LevelSolider/Lab_OwnCount") + rows);
          widgets::TouchDriver::Click(window->transform(), "Btn_Close");
          m_step = Step::TapBarracks;
        }
        break;
      case Step::TapBarracks:
        if (city && !city->InBuildingClick &&
            !ShownWindow<ViewCastleResBuild>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCastleResBuild) &&
            TapBuilding(std::to_string(kBarracks), EmDemoStep::Barracks))
          m_step = Step::BarracksRing;
        break;
      case Step::BarracksRing:
        if (auto ring = RingOver(kBarracks)) {
          widgets::TouchDriver::Click(ring->transform(), "BtnNormal/BtnLevelUp");
          m_step = Step::UpgradeWindow;
        }
        break;
      case Step::UpgradeWindow:
        if (auto window = ShownWindow<UpdateBuilding>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding);
            window && window->m_immediatelyBtn) {
          m_upgradeWindow = window;
          widgets::TouchDriver::Click(window->m_immediatelyBtn->gameObject());
          m_step = Step::DiamondDialog;
        }
        break;
      case Step::DiamondDialog:
        if (auto dialog = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
            dialog && m_upgradeWindow) {
          const auto& subject = UpdateBuilding::m_buidlTempData();
          PrintLine("building upgrade at once sent (command 101): position " +
                    std::to_string(subject ? subject->m_posID : 0) + " to " +
                    std::to_string(subject ? subject->m_buildID : 0) + " for " +
                    std::to_string(m_upgradeWindow->CalculateGold()) + " diamonds");
          CBuildingManage::BuildChangeCallBack().Add(this, &SceneDemo::OnBuildChange);
          widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
          m_upgradeWindow = {};
          m_step = Step::Upgrading;
        }
        break;
      case Step::Upgrading:
        // OnBuildChange moves on once the new record is in.
        break;
      case Step::Done: break;
    }
  }

  // The ring once it stands over the building position `position`.
  static engine::Ref<BuildTile> RingOver(int position) {
    auto ring = BuildTile::Instance();
    const CBuilding* building = ring && ring->Object() ? ring->Object()->Building() : nullptr;
    return building && building->m_positionID == position ? ring : engine::Ref<BuildTile>();
  }
  // The barracks' record as the client's building change event delivers it; the research starts
  // once it stands at its new level.
  void OnBuildChange(int position) {
    if (position != kBarracks || m_step != Step::Upgrading) return;
    const CBuilding* building = CBuildingManage::SearchBuilding(position);
    if (!building) return;
    const response::UserBuilding& record = building->m_userBuilding;
    PrintLine("building record: position " + std::to_string(record.position()) + ", id " +
              std::to_string(record.itemid()) + ", level " + std::to_string(record.level()) + ", state " +
              std::to_string(record.state()));
    if (record.state() != 0) return;
    m_step = Step::Done;
    StartResearchDemo();
  }
  // The building position `name` once the city has flown in, else absent.
  static engine::Ref<engine::GameObject> TapTarget(const std::string& name) {
    auto city = MainGame::Instance();
    if (!city || !city->LoadFinish || !engine::Camera::main()) return {};
    return engine::GameObject::Find("Buildings/" + name);
  }
  // The step's heading, then a tap on the building position `name`; false until the city has
  // flown in.
  bool TapBuilding(const std::string& name, EmDemoStep step) {
    auto building = TapTarget(name);
    if (!building) return false;
    PrintStepHeading(step);
    Tap(*building);
    return true;
  }
  // A press and a release at the screen point of the building.
  void Tap(const engine::GameObject& building) {
    const glm::vec3 at =
        engine::Camera::main()->WorldToScreenPoint(building.transform().position() + glm::vec3(0, 4, 0));
    PrintLine("tap at " + std::to_string(static_cast<int>(at.x)) + "," +
              std::to_string(static_cast<int>(at.y)) + " on " + building.name());
    engine::Input::SetMousePosition(glm::vec3(at.x, at.y, 0.0f));
    engine::Input::SetMouseButton(0, true);
    StartCoroutine(Release());
  }
  // The city's buildings as the scene shows them: each position's model and level model.
  static void PrintBuildings() {
    for (const CBuilding* building : CBuildingManage::GetAllBuilding()) {
      if (!building->BuildingGObject()) continue;
      PrintLine(
          "building drawn: position " + std::to_string(building->m_positionID) + ", " +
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
  engine::Ref<UpdateBuilding> m_upgradeWindow;  // while its diamond dialog is awaited
  bool m_inClick = false;
  bool m_homeCityHeaded = false;  // the home city's heading is printed once
};

}  // namespace

void StartSceneDemo() {
  auto demo = engine::GameObject::Create("SceneDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<SceneDemo>();
}

}  // namespace app
