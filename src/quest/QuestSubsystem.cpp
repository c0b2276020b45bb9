// Registers quests and the tutorial: the quests and tutorial records of the login reply, the idle
// monitor's frame step, the triggered guides' set-up and the kingdom entry's guide, the tutorial
// overlay's and the guide dialogues' components, the tutorial manager the UI root makes, the
// tutorial phase the centre asks, and the reference guide that a building tap, a scene drag or
// the option menu moves on or starts.
#include "city/BuildTile.h"
#include "core/FrameSteps.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "quest/CMissionManage.h"
#include "quest/FPSController.h"
#include "quest/FilmAnimationManager.h"
#include "quest/FilmController.h"
#include "quest/GuideManageTrigger.h"
#include "quest/LeadFrameContent.h"
#include "quest/MissionFiltration.h"
#include "quest/MonitoringHandler.h"
#include "quest/PathDir.h"
#include "quest/TutorialManage.h"
#include "quest/ViewActivity.h"
#include "quest/ViewActivityPreview.h"
#include "quest/ViewActivityRankingAward.h"
#include "quest/ViewActivitySolo.h"
#include "quest/ViewComingZ.h"
#include "quest/ViewComingZInfo.h"
#include "quest/ViewGeneralTalk.h"
#include "quest/ViewGuideTalk.h"
#include "quest/ViewGuideUnlockGround.h"
#include "quest/ViewMissionAwardPanel.h"
#include "quest/ViewMissionManorPanel.h"
#include "quest/ViewMissionPanel.h"
#include "quest/ViewMissionTips.h"
#include "quest/ViewQuest.h"
#include "quest/ViewResMove.h"
#include "quest/ViewZombieTouch.h"
#include "ui/NotifyFeeds.h"
#include "ui/OptionMenuActions.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIHooks.h"

namespace {
// FrameSteps::Add is given this plain function's address; the handler's instance is fetched anew
// in each frame.
void MonitorIdleTouch() {
  MonitoringHandler::Instance().OnFrame();
}
}  // namespace

// The activity windows, their entries and tiles, and the home city's events button.
void RegisterActivities() {
  // The string is the name a type is registered under, so renaming the class alone leaves the name
  // as it was.
  RegisterWindowType<ViewActivity>("ViewActivity");
  RegisterWindowType<ViewActivityPreview>("ViewActivityPreview");
  RegisterWindowType<ViewActivitySolo>("ViewActivitySolo");
  RegisterWindowType<ViewActivityRankingAward>("ViewActivityRankingAward");
  RegisterWindowType<ViewActivityIntroduction>("ViewActivityIntroduction");
  engine::ComponentRegistry::Register<ActivityItem>("ActivityItem");
  engine::ComponentRegistry::Register<ActivityQuestTypeItem>("ActivityQuestTypeItem");
  // Code outside the quest module reaches these windows by service key, without including their
  // headers.
  auto& services = SceneServices::Current().services;
  services[SceneService::ShowActivity] = &ViewActivity::Show;
  services[SceneService::CloseActivity] = &ViewActivity::CloseView;
}

// The opening film's scenes and their shooting stage.
void RegisterOpeningFilm() {
  // The listed fields can be set by name, through member pointers taken here. Renaming a member
  // therefore needs its pointer changed, while the quoted name can stay.
  engine::ComponentRegistry::Register<FilmAnimationManager>("FilmAnimationManager")
      .Field("_timerStageTwo", &FilmAnimationManager::_timerStageTwo)
      .Field("shotTimes", &FilmAnimationManager::shotTimes);
  engine::ComponentRegistry::Register<FilmController>("FilmController");
  engine::ComponentRegistry::Register<FPSController>("FPSController");
  engine::ComponentRegistry::Register<FPSBullet>("FPSBullet");
  engine::ComponentRegistry::Register<FilmDyingZombie>("FilmDyingZombie");
  engine::ComponentRegistry::Register<PathStart>("PathStart");
  engine::ComponentRegistry::Register<PathDir>("PathDir")
      .Field("step", &PathDir::step)
      .Field("middleIndex", &PathDir::middleIndex)
      .Property("enabled", [](PathDir& runner, std::string_view text) {
        bool on = true;
        // Text that does not parse as a bool is refused, and the runner keeps its present state. A
        // parsed value goes through SetEnabled and not straight into a field.
        if (!engine::ParsePropertyValue(text, on)) return false;
        runner.SetEnabled(on);
        return true;
      });
  engine::ComponentRegistry::Register<PathManager>("PathManager");
  // The controller is fetched at every call, so the answer follows the film as it starts and ends;
  // without a controller the stage is 0.
  SceneServices::Current().FilmStage = [] {
    const auto& film = FilmController::instance();
    return film ? film->CurrentStage() : 0;
  };
}

namespace {
// The home city's zombie-attack event, its marker and its popup; a tap on the event object reaches it.
void RegisterZombieAttack() {
  engine::ComponentRegistry::Register<ViewComingZ>("ViewComingZ");
  engine::ComponentRegistry::Register<ViewComingZInfo>("ViewComingZInfo");
  RegisterWindowType<ViewZombieTouch>("ViewZombieTouch");
  // The return value tells the caller whether the tap was taken: false means that the object
  // carries no ViewComingZ and the tap is still free for other handling.
  BuildingShow::Current().ClickComingZ = [](engine::GameObject& sceneObject) {
    auto event = sceneObject.GetComponent<ViewComingZ>();
    if (!event) return false;
    event->OnClick();
    return true;
  };
}
}  // namespace

// The quest store's push, the reward flight, and what the red dots and the menus read of them.
void RegisterQuestStore() {
  Network::MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::QUEST_SINGLE_INFO),
                                 "OnReceiveUserQuest", &CMissionManage::OnReceiveUserQuest);
  RegisterWindowType<ViewResMove>("ViewResMove");
  // The feeds hold function pointers and small lambdas, so the red dots and the menus can ask for
  // quest counts without depending on the quest classes.
  auto& feeds = NotifyFeeds::Current();
  feeds.CompleteCount = &MissionFiltration::CompleteCount;
  // The feed takes no argument, so the count that HasCompleteMission requires is a local, dropped
  // after the call.
  feeds.HasCompleteMission = [] {
    int count = 0;
    return MissionFiltration::HasCompleteMission(count);
  };
  // Passes the quest module's own event on to the feed's listeners. The lambda asks for
  // NotifyFeeds::Current() when the event fires and does not capture the reference above.
  MissionFiltration::MissionChange().Add([] { NotifyFeeds::Current().MissionChange.Invoke(); }).Release();
  CMissionManage::ReceiveMissionCallBack()
      .Add([] { NotifyFeeds::Current().ReceiveMissionCallBack.Invoke(); })
      .Release();
}

// The quest window with its page, cells and reward panel, the HUD quest tip, the older window.
void RegisterQuestWindows() {
  RegisterWindowType<ViewMissionPanel>("ViewMissionPanel");
  RegisterWindowType<ViewMissionTips>("ViewMissionTips");
  RegisterWindowType<ViewQuest>("ViewQuest");
  engine::ComponentRegistry::Register<ViewMissionManorPanel>("ViewMissionManorPanel");
  engine::ComponentRegistry::Register<ViewMissionAwardPanel>("ViewMissionAwardPanel");
  engine::ComponentRegistry::Register<ViewQuestTurf>("ViewQuestTurf");
  engine::ComponentRegistry::Register<ViewQuestAdmin>("ViewQuestAdmin");
  engine::ComponentRegistry::Register<ViewMissionManorItem>("ViewMissionManorItem")
      .Property("m_missionCellType", [](ViewMissionManorItem& cell, std::string_view text) {
        int type = 0;
        // The range test keeps the cast below within 0 to 4: "4" is accepted, "5", "-1" and text
        // that is no number are refused with the cell unchanged. The parse comes first, so the
        // comparisons see only a parsed value.
        if (!engine::ParsePropertyValue(text, type) || type < 0 || type > 4) return false;
        cell.m_missionCellType = static_cast<MissionCellType>(type);
        return true;
      });
  // The option menu and the scene services get plain function addresses here, so these three calls
  // need no quest window to exist beforehand.
  OptionMenuActions::Current().ShowViewMissionPanel = &ViewMissionPanel::ShowViewMissionPanel;
  auto& services = SceneServices::Current().services;
  services[SceneService::ShowMissionTips] = &ViewMissionTips::ShowViewMissionTips;
  services[SceneService::HideMissionTips] = &ViewMissionTips::Hide;
}

// The one entry point of the module: it runs the helpers above and then hooks up the tutorial.
// Calls that arrive through the tables filled here find a quest handler only after this has run.
void RegisterQuestSubsystem() {
  RegisterQuestStore();
  RegisterQuestWindows();
  RegisterActivities();
  RegisterZombieAttack();
  RegisterOpeningFilm();
  Network::MessageHandlers::Login(130, "CMissionManage::LoginReceive", &CMissionManage::LoginReceive);
  // The tutorial's Update does nothing until this handler has run, because the handler sets the
  // flag that says a progress record was chosen.
  Network::MessageHandlers::Login(300, "TutorialManage::LoginReceive", &TutorialManage::LoginReceive);
  // The function is stored, not its result, so each query reads the state of that moment.
  GameQueries::Current().InTutorialPhase = &TutorialManage::InTutorialPhase;
  FrameSteps::Add(90, &MonitorIdleTouch);
  StartUpSteps::Add(60, &GuideManageTrigger::InitGuideID);
  SceneServices::Current().services[SceneService::FirstEnterKindomGuide] =
      &GuideManageTrigger::FirstEnterKindomScene;
  engine::ComponentRegistry::Register<TutorialManage>("TutorialManage");
  engine::ComponentRegistry::Register<LeadFrameContent>("LeadFrameContent");
  engine::ComponentRegistry::Register<ViewGuideTalk>("ViewGuideTalk");
  engine::ComponentRegistry::Register<ViewGeneralTalk>("ViewGeneralTalk");
  engine::ComponentRegistry::Register<ViewGuideUnlockGround>("ViewGuideUnlockGround");
  // The overlay is looked up at each call and the request is dropped without one. With one,
  // SetNextRefTutorial still ignores calls that come while no reference step is shown or waiting.
  SceneServices::Current().services[SceneService::SetNextRefTutorial] = [] {
    if (auto overlay = TutorialManage::Instance()) overlay->SetNextRefTutorial();
  };
  // Ignored by the overlay until the main tutorial is done. The target id is written into the
  // guide's camera steps, which is how one guide can point at different buildings.
  OptionMenuActions::Current().StartRefTutorial = [](int tutorialID, int targetID) {
    if (auto overlay = TutorialManage::Instance()) overlay->StartRefTutorial(tutorialID, targetID);
  };
  // The result is returned as the base Behaviour, so the UI root can hold the overlay without
  // knowing its class.
  UIHooks::Current().MakeTutorialManage = [](engine::Transform* parent) -> engine::Ref<engine::Behaviour> {
    return GlobalData::NEWUI<TutorialManage>(parent, true);
  };
}
