// Registers the battle subsystem into a new client context: the battle engine's hooks as a
// start-up step, the hero battle scene and its camera, the components a unit's or an effect's
// template may carry, the model animation change the hero model views ask for, and the drop
// sources of the item windows.
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleSceneServices.h"
#include "battle/BattleSkillHelp.h"
#include "battle/BattleTargets.h"
#include "battle/BloodBarManage.h"
#include "battle/CAnimationManage.h"
#include "battle/CAutoPlayAnimation.h"
#include "battle/CBattleCamera.h"
#include "battle/CBattleScene.h"
#include "battle/CPVEManage.h"
#include "battle/CopyData.h"
#include "battle/EffectComponents.h"
#include "battle/HeroExpSlider.h"
#include "battle/HeroLevelController.h"
#include "battle/HudFightText.h"
#include "battle/LevelItem.h"
#include "battle/LevelItemView.h"
#include "battle/PVEChapter.h"
#include "battle/PoolHudFightText.h"
#include "battle/RegisterRPG.h"
#include "battle/StageAwardPanel.h"
#include "battle/StageResults.h"
#include "battle/ViewBattleSkill.h"
#include "battle/ViewChapterAward.h"
#include "battle/ViewExpedHero.h"
#include "battle/ViewGetPathInLevel.h"
#include "battle/ViewGetPathInLevelItem.h"
#include "battle/ViewHeroSkillItem.h"
#include "battle/ViewMissionSweep.h"
#include "battle/ViewRpgBattleResult.h"
#include "battle/ViewRpgCopyMap.h"
#include "battle/ViewSelectStage.h"
#include "battle/ViewStagePreview.h"
#include "battle/ZheDangSceneView.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/SceneServices.h"
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Projector.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
// Child paths separated by "|".
std::vector<std::string> SplitFormationPaths(std::string_view text) {
  // Empty pieces are dropped, so "a||b" gives "a" and "b", and an empty text gives an empty list.
  std::vector<std::string> paths;
  while (!text.empty()) {
    const auto bar = text.find('|');
    // Without a further bar, find gives npos and substr takes the whole remainder; that last piece
    // is added before the loop breaks.
    const std::string_view path = text.substr(0, bar);
    if (!path.empty()) paths.emplace_back(path);
    if (bar == std::string_view::npos) break;
    // Skips the bar as well as the path. After "a|" nothing is left, and the loop ends without
    // adding an empty path.
    text.remove_prefix(bar + 1);
  }
  return paths;
}

// The battle HUD's windows: the skill bar, once, with a button per hero of the stage's line-up,
// the health bars and the stage HUD.
void ShowBattleScene() {
  // Both managers are needed; without either, none of the three windows is opened.
  auto ui = UIManager::Instance();
  auto nodes = UINodeManager::Instance();
  if (!ui || !nodes) return;
  // A second call keeps the existing bar and its hero count, but still goes on to the health-bar
  // window and the stage HUD below.
  if (!ViewBattleSkill::Instance()) {
    // A missing anchor is passed on as a null parent instead of stopping the window from being
    // shown.
    engine::Transform* bottom = ui->m_anchorBottomCenter ? &ui->m_anchorBottomCenter->transform() : nullptr;
    auto bar = nodes->ShowUINodes<ViewBattleSkill>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleSkill, bottom);
    // This shared reference is where BattleSkillHelp::RegisterBattleSkill, StopSkillPrompt and the
    // HasSkillBar slot look for the bar, so until it is set they behave as if there were none.
    ViewBattleSkill::Instance() = bar;
    if (bar) {
      bar->gameObject().SetActive(true);
      // A line-up of three hero ids asks for three buttons. Heroes are later bound by formation
      // place, and a place with no button stays unbound.
      bar->UpdateHeroCount(static_cast<int>(Global::TeamCopyData().LstHeroId.size()));
    }
  }
  engine::Transform* centre = ui->m_anchorCenter ? &ui->m_anchorCenter->transform() : nullptr;
  // Kept in the same client state that BloodBarManage::View reads. It has to be set before the
  // units ask for their bars: InitNewBloodBar gives up when the window is absent and does not try
  // again.
  ClientState<engine::Ref<ViewBattleMonsterBlood>>() = nodes->ShowUINodes<ViewBattleMonsterBlood>(
      UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleMonsterBlood, centre);
  StageResults::ShowRpgCopyMap();
}

// The campaign: its pushes, the chapter map's and the windows' components, the chapter window
// of the stage choice scene, and the stage HUD, curtain and results of the battle scene.
void RegisterCampaign() {
  using engine::ComponentRegistry;
  using Network::MessageHandlers;
  using Network::TcpServerGameCmds;
  MessageHandlers::Push(Network::ToInt(TcpServerGameCmds::PVE_SINGLE_INFO), "OnReceivePve",
                        &CPVEManage::OnReceivePve);
  MessageHandlers::Push(Network::ToInt(TcpServerGameCmds::PVE_MAP_LIST_INFO), "PVEMapOnReceive",
                        &CPVEManage::PVEMapOnReceive);
  MessageHandlers::Push(Network::ToInt(TcpServerGameCmds::PVE_CHAPTER_REWARD_INFO), "OnReceiveChapterReward",
                        &CPVEManage::OnReceiveChapterReward);
  ComponentRegistry::Register<PVEChapter>("PVEChapter");
  ComponentRegistry::Register<LevelItem>("LevelItem");
  ComponentRegistry::Register<LevelItemView>("LevelItemView");
  ComponentRegistry::Register<HeroLevelController>("HeroLevelController");
  ComponentRegistry::Register<HeroExpSlider>("HeroExpSlider");
  ComponentRegistry::Register<StageAwardPanel>("StageAwardPanel");
  ComponentRegistry::Register<StageEnemyBattleArray>("StageEnemyBattleArray");
  ComponentRegistry::Register<ViewRpgCopyMap>("ViewRpgCopyMap");
  RegisterWindowType<ViewSelectStage>("ViewSelectStage");
  RegisterWindowType<ViewStagePreview>("ViewStagePreview");
  RegisterWindowType<ViewChapterAward>("ViewChapterAward");
  RegisterWindowType<ViewExpedHero>("ViewExpedHero");
  RegisterWindowType<ZheDangSceneView>("ZheDangSceneView");
  RegisterWindowType<ViewRpgBattleResult>("ViewRpgBattleResult");
  RegisterWindowType<ViewRpgBattleDefeated>("ViewRpgBattleDefeated");
  RegisterWindowType<ViewMissionSweep>("ViewMissionSweep");
  ComponentRegistry::Register<ViewMissionSweepCell>("ViewMissionSweepCell");
  // The sweep functions are reached through hooks, so the code that calls them needs no include of
  // ViewMissionSweep.
  StageSweepHooks& sweep = StageSweepHooks::Current();
  sweep.ShowMissionSweepView = &ViewMissionSweep::ShowMissionSweepView;
  sweep.CurEnergyNotEof = &ViewMissionSweep::CurEnergyNotEof;
  auto& scenes = SceneServices::Current().services;
  scenes[SceneService::ShowSelectStage] = &ViewSelectStage::ShowViewSelectStage;
  scenes[SceneService::CloseSelectStage] = &ViewSelectStage::CloseViewSelectStage;
  // Filling these slots replaces the fallbacks described in BattleSceneServices: the curtain
  // function becomes responsible for calling back once the field is covered, and outcomes go to
  // the result window instead of the results list.
  BattleSceneServices& services = BattleSceneServices::Current();
  services.ShowSectorCurtain = &StageResults::ShowSectorCurtain;
  // The HUD is looked up when the slot is called, not now, so the slot reaches whichever HUD
  // exists at that moment and does nothing while there is none.
  services.RestartStageTimer = [](int seconds) {
    if (auto hud = StageResults::VoRpgCopyMap()) hud->Init(seconds);
  };
  services.PopBattleResult = &StageResults::PopBattleResult;
}

// Fills the BattleTargets slot of the same name. The place is the button index that
// RegisterBattleSkill binds by, so the prompt stops on that hero's own button.
void StopSkillPrompt(int aiPosId) {
  const auto bar = ViewBattleSkill::Instance();
  // With three buttons the valid places are 0 to 2; -1 or 3 is ignored, as is any call made before
  // the bar exists.
  if (!bar || aiPosId < 0 || aiPosId >= static_cast<int>(bar->Heros().size())) return;
  if (const auto& item = bar->Heros()[aiPosId]) item->StopSkillPrompt();
}

// Gives false when the model carries no CAnimationManage, so the caller can tell that no change
// was requested.
bool ChangeModelAnimation(engine::GameObject& model, const std::string& clip) {
  auto manage = model.GetComponent<CAnimationManage>();
  if (!manage) return false;
  // The clip is requested as a loop whatever it is. The true returned afterwards means only that a
  // manager was found, not that it knew the clip.
  manage->ChangeAnimation(clip, engine::WrapMode::Loop, 1.0f, false);
  return true;
}
}  // namespace

// Fills the registries and hook slots of the current client context. The functions and lambdas
// stored here hold no window and look up what they need when called, so registration can run
// before any window exists.
void RegisterBattleSubsystem() {
  using engine::ComponentRegistry;
  using Network::MessageHandlers;
  // Only queued here: RegisterBaseAiCorps runs with the start-up steps, not during this
  // registration.
  StartUpSteps::Add(50, &RegisterRPG::RegisterBaseAiCorps);
  // The quoted names are the keys the templates use and differ from the members they fill, as with
  // bodyTrans and bodyPath. A member can be renamed freely, but a changed key no longer matches
  // the templates.
  ComponentRegistry::Register<CAnimationManage>("CAnimationManage")
      .Field("bodyTrans", &CAnimationManage::bodyPath)
      .Field("emitTrans", &CAnimationManage::emitPath)
      .Field("footTrans", &CAnimationManage::footPath)
      .Field("headTrans", &CAnimationManage::headPath);
  ComponentRegistry::Register<CAutoPlayAnimation>("CAutoPlayAnimation");
  ComponentRegistry::Register<engine::Projector>("Projector")
      .Field("orthographicSize", &engine::Projector::orthographicSize)
      .Field("aspectRatio", &engine::Projector::aspectRatio);
  ComponentRegistry::Register<CBattleCamera>("CBattleCamera")
      .Field("m_projectorCom", &CBattleCamera::projectorPath)
      .Field("m_projectorComAdd", &CBattleCamera::projectorAddPath);
  // The spawn path is a plain field, while the formation text needs a setter because one string
  // becomes a list of paths.
  ComponentRegistry::Register<CBattleScene>("CBattleScene")
      .Field("TsSpawnHero", &CBattleScene::spawnHeroPath)
      .Property("m_tempZhenxing1", [](CBattleScene& scene, std::string_view paths) {
        // The text "a/1|a/2" gives two paths, which replace the previous list instead of being
        // added to it.
        scene.formationPaths = SplitFormationPaths(paths);
        // A text without a single path, such as "|", is reported as false; the list has already
        // been emptied by then.
        return !scene.formationPaths.empty();
      });
  ComponentRegistry::Register<CEffectControl>("CEffectControl");
  ComponentRegistry::Register<CStaticObjectHandle>("CStaticObjectHandle");
  // Through these hooks the interface code can change a model's animation and open the battle HUD
  // without depending on the battle classes.
  UIHooks::Current().ChangeModelAnimation = &ChangeModelAnimation;
  UIHooks::Current().ShowBattleScene = &ShowBattleScene;
  ComponentRegistry::Register<HudFightText>("HudFightText");
  RegisterWindowType<ViewBattleMonsterBlood>("ViewBattleMonsterBlood");
  ComponentRegistry::Register<ViewHeroSkillItem>("ViewHeroSkillItem");
  RegisterWindowType<ViewBattleSkill>("ViewBattleSkill");
  // Four slots are filled here: fight numbers, health bars, skill buttons and prompts. The camera,
  // battle scene and city result slots are not touched by this function.
  BattleTargets& targets = BattleTargets::Current();
  targets.AddFightText = &PoolHudFightText::AddFightText;
  targets.InitNewBloodBar = &BloodBarManage::InitNewBloodBar;
  targets.RegisterBattleSkill = &BattleSkillHelp::RegisterBattleSkill;
  targets.StopSkillPrompt = &StopSkillPrompt;
  BattleSceneServices& services = BattleSceneServices::Current();
  // Resets the window that ShowBattleScene stored; before the HUD has been shown View is empty and
  // nothing happens.
  services.ResetMonsterBlood = [] {
    if (auto view = BloodBarManage::View()) view->Reset();
  };
  // Reads the same instance that ShowBattleScene sets, so the answer turns true as soon as the bar
  // has been created there.
  services.HasSkillBar = [] { return static_cast<bool>(ViewBattleSkill::Instance()); };
  services.HideSkillBar = [] {
    // Must name the same UIMANAGE_MUTEX value that ShowBattleScene opens the bar with, or the hide
    // would not reach it.
    if (auto nodes = UINodeManager::Instance())
      nodes->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleSkill, 0.1f);
  };
  ComponentRegistry::Register<ViewGetPathInLevel>("ViewGetPathInLevel");
  ComponentRegistry::Register<ViewGetPathInLevelItem>("ViewGetPathInLevelItem");
  ComponentRegistry::Register<ViewGetPathInLevelItem_Medal>("ViewGetPathInLevelItem_Medal");
  MessageHandlers::Login(140, "ViewGetPathInLevelItem::LoginReceive", &ViewGetPathInLevelItem::LoginReceive);
  // Fills the other three BattleSceneServices slots. The two functions assign different slots, so
  // neither overwrites the other's.
  RegisterCampaign();
}
