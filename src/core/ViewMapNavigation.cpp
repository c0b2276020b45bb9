/*
 * Finds the bar's buttons, wires their clicks to scene switches or HUD notices, and picks which of
 * the castle and kingdom buttons shows. Awake registers the instance and looks the buttons up,
 * Start hooks the clicks, and ChangeNavTog sets visibility from the scene state and the open
 * exclusive window. The button references may be empty, so they are tested before use. The UI
 * manager is fetched on each use, and a scene change or notice is dropped while there is none.
 */
#include "core/ViewMapNavigation.h"

#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct NavigationState {
  engine::Ref<ViewMapNavigation> instance;
};

// An open index of 0 or more counts as open; without a registry the answer is no.
bool ExclusiveWindowOpen() {
  auto registry = UINodeManager::Instance();
  return registry && registry->MutexInOpenIndex() >= 0;
}

void ChangeToMap(const char* mapName, EmSceneState state) {
  if (auto ui = UIManager::Instance()) ui->ChangeToMap(mapName, state, true);
}

void HudText(const char* text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

void SetShown(const engine::Ref<widgets::UIButton>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

engine::Ref<ViewMapNavigation>& ViewMapNavigation::Instance() {
  return ClientState<NavigationState>().instance;
}

engine::Ref<ViewMapNavigation> ViewMapNavigation::Show() {
  // Awake fills the instance slot, so a second call returns the same bar instead of building
  // another.
  if (auto bar = Instance()) return bar;
  auto ui = UIManager::Instance();
  engine::Transform* anchor = ui && ui->m_anchorBottomRight ? &ui->m_anchorBottomRight->transform() : nullptr;
  return GlobalData::NEWUI<ViewMapNavigation>(anchor, true);
}

void ViewMapNavigation::Awake() {
  Instance() = engine::Ref<ViewMapNavigation>(this);
  const engine::Transform* self = &transform();
  btnToCastle = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_To_City");
  // The castle button stays hidden until ChangeNavTog runs for a state that shows it.
  SetShown(btnToCastle, false);
  btnToWorld = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_To_World");
  btnToKindom = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_To_Kindom");
  btnToggleUI = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_ToggleUI");
  btnWorldInfo = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_WorldInfo");
  btnToServer = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_To_Server");
}

void ViewMapNavigation::Start() {
  if (btnToCastle) btnToCastle->onClick.Add(this, &ViewMapNavigation::OnCastle);
  if (btnToServer) btnToServer->onClick.Add(this, &ViewMapNavigation::OnServer);
  if (btnToWorld) btnToWorld->onClick.Add(this, &ViewMapNavigation::OnWorld);
  if (btnToKindom) btnToKindom->onClick.Add(this, &ViewMapNavigation::OnKindom);
  if (btnToggleUI) btnToggleUI->onClick.Add(this, &ViewMapNavigation::OnToggleUI);
  if (btnWorldInfo) btnWorldInfo->onClick.Add(this, &ViewMapNavigation::OnWorldInfo);
}

void ViewMapNavigation::ChangeNavTog(int sceneState) {
  // Stored before the early return, so NavState reports the latest state even when the buttons are
  // missing.
  m_navState = sceneState;
  if (!btnToKindom || !btnToCastle) return;
  const auto state = static_cast<EmSceneState>(sceneState);
  // With no exclusive window the button offers the other place: Castle shows the kingdom button,
  // Battle and Kindom show the castle button. An open window swaps the two, so the button matches
  // the scene already loaded. Any other state, such as World, hides both.
  if (!ExclusiveWindowOpen()) {
    SetShown(btnToKindom, state == EmSceneState::Castle);
    SetShown(btnToCastle, state == EmSceneState::Battle || state == EmSceneState::Kindom);
  } else {
    SetShown(btnToKindom, state == EmSceneState::Kindom || state == EmSceneState::Battle);
    SetShown(btnToCastle, state == EmSceneState::Castle);
  }
  SetShown(btnToServer, false);
}

void ViewMapNavigation::OnCastle() {
  ChangeToMap("Main", EmSceneState::Castle);
  GlobalData::WantToServer() = -1;
}

void ViewMapNavigation::OnServer() {
  GlobalData::WantToServer() = -1;
  ChangeToMap("World", EmSceneState::World);
}

void ViewMapNavigation::OnWorld() {
  SceneServices::Run(SceneService::CloseShowModel);
  HudText("敬请期待[ff0000]前往世界[-]开启");
  SceneServices::Run(SceneService::CityBattleInitStart);
  // When connected, only the replay request is sent here; the direct switch to CityBattle is the
  // offline path.
  if (Global::GetTcpClient().Connected()) {
    Global::SendRequestReplay();
  } else {
    ChangeToMap("CityBattle", EmSceneState::CityBattle);
  }
}

void ViewMapNavigation::OnKindom() {
  SceneServices::Run(SceneService::CloseShowModel);
  // With an exclusive window open the click closes menus and UI and loads no scene, which fits
  // ChangeNavTog showing this button in the Kindom state then.
  if (!ExclusiveWindowOpen()) {
    GlobalData::WantToServer() = -1;
    ChangeToMap("Kindom", EmSceneState::Kindom);
  } else {
    SceneServices::Run(SceneService::CloseMenuAndUI);
  }
}

void ViewMapNavigation::OnToggleUI() {
  HudText("敬请期待[ff0000]全屏功能[-]开启");
}

void ViewMapNavigation::OnWorldInfo() {
  HudText("敬请期待[ff0000]世界地图[-]开启");
}
