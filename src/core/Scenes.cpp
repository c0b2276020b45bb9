/*
 * Drives the windows around each scene state, by switching UIManager panels directly and running
 * SceneServices entries for the rest. The home-city entry is spread over frames by a coroutine,
 * and the server overview waits for a network reply and then for asset loads; the other states
 * finish within the call. UIManager may be absent, so its panels are touched only after a check,
 * while services placed outside that check run regardless.
 */
#include "core/Scenes.h"

#include "assets/AssetPool.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/SceneServices.h"
#include "core/ViewMapNavigation.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "ui/UIManager.h"

namespace {

struct SceneCastleState {
  engine::Delegate<void()> onEntered;
};

constexpr const char* kWorldBuildingTemplate = "WorldBuildingObj";

void Run(SceneService service) {
  SceneServices::Run(service);
}

void SetNavigation(UIManager& ui, EmSceneState state) {
  ui.MapNavigation(true);
  // The enum's number is what ChangeNavTog receives, so renumbering EmSceneState changes the
  // toggle it is asked for.
  if (ui._viewMapNavigation) ui._viewMapNavigation->ChangeNavTog(static_cast<int>(state));
}

// Places one server building per entry of the overview, side by side.
// Each load may end in any order; a copy takes the entry and the place of its own index.
void PlaceServerBuildings(const std::shared_ptr<const response::CrossInfoList>& list) {
  for (int i = 0; i < list->crossinfo_size(); ++i) {
    // Each callback shares ownership of the list, which keeps the entries alive however late a
    // load ends.
    AssetPool::Instance().Build.LoadAsset<engine::GameObject>(
        kWorldBuildingTemplate, [list, i](const std::shared_ptr<HandlerParam>& param) {
          auto original =
              param ? param->assetObj.As<engine::GameObject>() : engine::Ref<engine::GameObject>();
          // A load without a usable object leaves its place empty; the other buildings keep
          // theirs, as places depend on the index alone.
          if (!original) return;
          auto copy = engine::Object::Instantiate(original);
          if (const auto& init = SceneServices::Current().InitServerBuilding) init(*copy, list->crossinfo(i));
          // Places are 2 units apart, starting at -3.5: indices 0 to 3 land at X -3.5, -1.5, 0.5
          // and 2.5.
          copy->transform().SetLocalPosition(glm::vec3(2.0f * static_cast<float>(i) - 3.5f, 0.0f, 0.0f));
        });
  }
}

}  // namespace

// ---- SceneCastle ----

engine::Delegate<void()>& SceneCastle::OnEntered() {
  return ClientState<SceneCastleState>().onEntered;
}

void SceneCastle::OnEnter() {
  auto ui = UIManager::Instance();
  if (!ui) return;
  if (ui->_tutorialManage && !ui->_tutorialManage->gameObject().activeSelf())
    ui->_tutorialManage->gameObject().SetActive(true);
  // EnterTask is static and uses nothing of this scene object, so its waits do not depend on the
  // object's lifetime.
  ui->DoCoroutine(EnterTask());
}

// Brings up the home city's windows in small steps with a frame end between them, so they do not
// all open in one frame. UIManager is fetched again after each wait, because it may be gone when
// the task resumes; the service steps still run then.
engine::Task SceneCastle::EnterTask() {
  // 1. Until the main panel is shown.
  for (;;) {
    auto ui = UIManager::Instance();
    if (!ui) co_return;
    if (auto panels = ui->TSPanels(); panels && panels->activeSelf()) break;
    co_await engine::WaitForNextFrame{};
  }
  // No wait lies between the loop's check and this call, so the instance is still the one just
  // tested.
  UIManager::Instance()->ShowTopLeft(true);
  Run(SceneService::ShowResourceBar);
  co_await engine::WaitForEndOfFrame{};
  if (auto ui = UIManager::Instance()) SetNavigation(*ui, EmSceneState::Castle);
  co_await engine::WaitForEndOfFrame{};
  if (auto ui = UIManager::Instance()) ui->ShowRoleBase(true);
  co_await engine::WaitForEndOfFrame{};
  Run(SceneService::SetPowerStateCastle);
  co_await engine::WaitForEndOfFrame{};
  if (auto ui = UIManager::Instance()) ui->ShowLoginView(false);
  Run(SceneService::OpenUpgradeProcess);
  co_await engine::WaitForEndOfFrame{};
  Run(SceneService::ShowMissionTips);
  co_await engine::WaitForEndOfFrame{};
  Run(SceneService::ShowActivity);
  co_await engine::WaitForEndOfFrame{};
  Run(SceneService::ShowDebugConsole);
  co_await engine::WaitForEndOfFrame{};
  Run(SceneService::ShowWaringMarch);
  co_await engine::WaitForEndOfFrame{};
  Run(SceneService::ShowRewardManager);
  // Once: the handlers go before they run, so one that adds itself again waits for the next entry.
  engine::Delegate<void()> entered = std::move(OnEntered());
  // A moved-from delegate is not relied on to be empty, so a fresh one is stored before Invoke.
  OnEntered() = engine::Delegate<void()>();
  entered.Invoke();
}

// The resource bar, navigation and role base are not undone here; a scene that wants them hidden
// does it itself, as SceneBattle does.
void SceneCastle::OnDestroy() {
  Run(SceneService::CloseRewardManager);
  Run(SceneService::HideMissionTips);
  Run(SceneService::CloseActivity);
  Run(SceneService::ClearBuildInfoViews);
}

// ---- SceneKindom ----

void SceneKindom::OnEnter() {
  // These two services run even without a window manager; everything after the check needs one.
  Run(SceneService::ShowScreenCenterPos);
  Run(SceneService::UpdateMapShowMarch);
  auto ui = UIManager::Instance();
  if (!ui) return;
  Run(SceneService::ShowResourceBar);
  SetNavigation(*ui, EmSceneState::Kindom);
  Run(SceneService::ShowOptionMenu);
  ui->ShowRoleBase(true);
  Run(SceneService::SetPowerStateKindom);
  Run(SceneService::FirstEnterKindomGuide);
  Run(SceneService::OpenUpgradeProcess);
  ui->ShowMainPanel(false);
  ui->ShowMainPanel(true);
}

void SceneKindom::OnDestroy() {
  Run(SceneService::CloseKindomWindows);
}

// ---- SceneWorld ----

void SceneWorld::OnEnter() {
  Global::SendData(
      request::IdReq(), Network::TCPGameServerCmds::GET_CROSS_LIST, [](Network::SocketConnectEventArgs* e) {
        const auto list = Network::DataHelper::BytesToObject<response::CrossInfoList>(
            e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
        // A reply that yields no list places nothing. The list moves into shared ownership because
        // the asset loads can outlast this handler.
        if (list) PlaceServerBuildings(std::make_shared<const response::CrossInfoList>(std::move(*list)));
      });
}

// ---- SceneBattle ----

void SceneBattle::StartLoading() {
  if (auto ui = UIManager::Instance()) {
    ui->ShowRoleBase(false);
    Run(SceneService::HideResourceBar);
  }
  Run(SceneService::CloseUpgradeProcessView);
}

void SceneBattle::OnEnter() {
  auto ui = UIManager::Instance();
  if (!ui) return;
  ui->MapNavigation(false);
  // Hidden again although StartLoading did so, which covers anything that showed them during the
  // load.
  ui->ShowRoleBase(false);
  Run(SceneService::HideResourceBar);
}

// ---- SceneCityBattle ----

void SceneCityBattle::StartLoading() {
  if (auto ui = UIManager::Instance()) ui->ShowTopLeft(false);
}

void SceneCityBattle::OnEnter() {
  if (UIManager::Instance()) Run(SceneService::HideResourceBar);
}

// ---- ScenePveLevel ----

void ScenePveLevel::StartLoading() {
  Run(SceneService::CloseUpgradeProcess);
  if (auto ui = UIManager::Instance()) ui->ShowRoleBase(false);
  Run(SceneService::HideResourceBar);
}

void ScenePveLevel::OnEnter() {
  Run(SceneService::ShowSelectStage);
  auto ui = UIManager::Instance();
  if (!ui) return;
  ui->MapNavigation(false);
  Run(SceneService::HideResourceBar);
  Run(SceneService::HideMainOptionMenu);
  Run(SceneService::ShowRewardManager);
}

void ScenePveLevel::OnDestroy() {
  // Closes the two displays that OnEnter opened; the navigation, resource bar and option menu it
  // hid are left as they are.
  Run(SceneService::CloseSelectStage);
  Run(SceneService::CloseRewardManager);
}

// ---- SceneFilm ----

void SceneFilm::OnEnter() {
  if (auto ui = UIManager::Instance()) ui->ShowLoginView(false);
}
