/*
 * Compares the hook slots found at run time with a hand-kept list of the subsystem that fills each
 * one. Builder functions read the Current() instance of a hook struct and return one row per slot,
 * noting whether it is filled and, for plain functions, whether the registered target is the
 * expected one. The first test compares row counts with struct sizes, the second checks the
 * entries of the scene service map, and the third judges each row by its owner text. Nothing here
 * registers a hook, so registration must have happened before the builders run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/ViewLogin.h"
#include "army/ViewHiddenArmyHole.h"
#include "battle/BattleTargets.h"
#include "battle/ViewSelectStage.h"
#include "city/BuildInfoViewManage.h"
#include "city/BuildTile.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CityBattleCamera.h"
#include "core/GameQueries.h"
#include "core/LogConsole.h"
#include "core/SceneServices.h"
#include "march/MapManager.h"
#include "march/ViewWaringMarch.h"
#include "player/CUserProfile.h"
#include "player/QueueListManage.h"
#include "player/RewardManage.h"
#include "player/SpeedUpBlocks.h"
#include "player/UpgradeProcessManageView.h"
#include "quest/GuideManageTrigger.h"
#include "quest/TutorialManage.h"
#include "quest/ViewActivity.h"
#include "quest/ViewMissionPanel.h"
#include "quest/ViewMissionTips.h"
#include "ui/NotifyFeeds.h"
#include "ui/OptionMenuActions.h"
#include "ui/ProgressServices.h"
#include "ui/UIHooks.h"
#include "ui/ViewShowHeroModel.h"
#include "world/ViewScreenCenterPos.h"
#include "world/WorldBuildingObj.h"
#include "world/WorldMapHooks.h"

namespace {

// Every hook slot of the centre (the scene services, the UI hooks, the queries and the service
// structs of the UI framework) with the subsystem that fills it in its registration, or the later
// subsystem that will. A slot of a later subsystem stays empty until that subsystem is built:
// building it moves the row to its owner.
struct Row {
  // Serves as text in failure messages. No test looks a slot up by this name, so the name and the
  // hook passed beside it have to be kept in step by hand.
  std::string slot;
  std::string owner;  // the folder of the filling subsystem, or "later: subsystem N (...)"
  // A snapshot taken when the row is built; a hook set or cleared afterwards does not change it.
  bool filled = false;
  std::optional<bool> sameFunction;  // for a plain function: the registered one is the owner's
};

// The start of the owner text decides what is expected of a slot: "later" or "none" means it must
// be empty, and other owners mean it must be filled. rfind with position 0 matches at the very
// start, so an owner such as "world, then march (...)" still counts as built. Rewording an owner
// can therefore change the test's outcome.
bool Later(const Row& row) {
  return row.owner.rfind("later", 0) == 0 || row.owner.rfind("none", 0) == 0;
}

template <class F>
Row Filled(std::string slot, std::string owner, const std::function<F>& hook) {
  // nullopt means that the target is not compared, which suits hooks holding a lambda or other
  // callable with no function address to check. Such a row can prove that something is registered,
  // but not what.
  return {std::move(slot), std::move(owner), static_cast<bool>(hook), std::nullopt};
}

// A slot filled with a plain function: the registered target must be that function.
template <class R, class... A>
Row Plain(std::string slot, std::string owner, const std::function<R(A...)>& hook, R (*expected)(A...)) {
  // target gives a pointer to the stored callable when that callable has exactly this function
  // pointer type, and null otherwise. A lambda wrapping the expected function thus yields
  // sameFunction false, not nullopt, and so does an empty hook. A slot registered through a lambda
  // belongs in Filled instead.
  auto* target = hook.template target<R (*)(A...)>();
  // The null test has to come first, because dereferencing target for an empty or differently
  // typed hook would be undefined.
  return {std::move(slot), std::move(owner), static_cast<bool>(hook), target && *target == expected};
}

std::function<void()> Service(SceneService service) {
  // find is used because the map is reached through a const reference and a lookup must not add an
  // entry. A service that was never registered comes back as an empty function, so its row reads
  // as unfilled. An entry registered with an empty function looks the same here; the enumeration
  // test tells the two apart.
  const auto& services = SceneServices::Current().services;
  const auto found = services.find(service);
  return found == services.end() ? std::function<void()>() : found->second;
}

// One row per SceneService enumerator, in enumeration order.
std::vector<Row> SceneServiceRows() {
  using S = SceneService;
  // These helpers pair a display name with its enumerator. The compiler can't check that the two
  // agree, so a mismatch would report the state of one service under the name of another.
  auto filled = [](const char* name, const char* owner, S s) { return Filled(name, owner, Service(s)); };
  auto plain = [](const char* name, const char* owner, S s, void (*f)()) {
    return Plain(name, owner, Service(s), f);
  };
  // The order is relied on: the enumeration test uses an enumerator's value as an index into this
  // list to name the service. ShowResourceBar, as the first row, has to have the value 0, and
  // CloseBuildTile, as the last of 30, the value 29. Insert a new row at the place its enumerator
  // has in the enumeration.
  return {
      filled("ShowResourceBar", "player", S::ShowResourceBar),
      filled("HideResourceBar", "player", S::HideResourceBar),
      filled("SetPowerStateCastle", "player", S::SetPowerStateCastle),
      filled("SetPowerStateKindom", "player", S::SetPowerStateKindom),
      filled("OpenUpgradeProcess", "player", S::OpenUpgradeProcess),
      filled("CloseUpgradeProcess", "player", S::CloseUpgradeProcess),
      plain("ShowMissionTips", "quest", S::ShowMissionTips, &ViewMissionTips::ShowViewMissionTips),
      plain("HideMissionTips", "quest", S::HideMissionTips, &ViewMissionTips::Hide),
      plain("ShowActivity", "quest", S::ShowActivity, &ViewActivity::Show),
      plain("CloseActivity", "quest", S::CloseActivity, &ViewActivity::CloseView),
      plain("ShowDebugConsole", "core", S::ShowDebugConsole, &LogConsole::ShowLog),
      plain("ShowWaringMarch", "march", S::ShowWaringMarch, &ViewWaringMarch::ShowViewWaringMarch),
      plain("ShowRewardManager", "player", S::ShowRewardManager, &RewardManage::ShowRewardManage),
      plain("CloseRewardManager", "player", S::CloseRewardManager, &RewardManage::CloseRewardManage),
      plain("ClearBuildInfoViews", "city", S::ClearBuildInfoViews, &BuildInfoViewManage::Clear),
      plain("ShowScreenCenterPos", "world", S::ShowScreenCenterPos,
            &ViewScreenCenterPos::ShowViewSceneCenterPos),
      filled("CloseKindomWindows", "world, then march (MapManager::ResetMapShowMarch)",
             S::CloseKindomWindows),
      plain("UpdateMapShowMarch", "march", S::UpdateMapShowMarch, &MapManager::UpdateMapShowMarch),
      filled("ShowOptionMenu", "ui", S::ShowOptionMenu),
      filled("HideMainOptionMenu", "ui", S::HideMainOptionMenu),
      plain("FirstEnterKindomGuide", "quest", S::FirstEnterKindomGuide,
            &GuideManageTrigger::FirstEnterKindomScene),
      plain("ShowSelectStage", "battle", S::ShowSelectStage, &ViewSelectStage::ShowViewSelectStage),
      plain("CloseSelectStage", "battle", S::CloseSelectStage, &ViewSelectStage::CloseViewSelectStage),
      plain("ClearCityBattle", "citybattle", S::ClearCityBattle, &CityBattleCamera::ClearCityBattle),
      filled("SetNextRefTutorial", "quest", S::SetNextRefTutorial),
      plain("CloseShowModel", "ui", S::CloseShowModel, &ViewShowHeroModel::CloseShowModel),
      filled("CloseMenuAndUI", "ui", S::CloseMenuAndUI),
      plain("CityBattleInitStart", "citybattle", S::CityBattleInitStart, &CBaseAiCorpsManage::initStart),
      plain("CloseUpgradeProcessView", "player", S::CloseUpgradeProcessView,
            &UpgradeProcessManageView::CloseUpgradeProcessView),
      plain("CloseBuildTile", "city", S::CloseBuildTile, &BuildTile::CloseBuildTile),
  };
}
// Counts the enumerators by the value of the last one, which holds while they are numbered from 0
// without gaps and CloseBuildTile stays last. A service appended after it must replace it here, or
// the row count check would still pass without a row for the new service.
constexpr int kSceneServiceCount = static_cast<int>(SceneService::CloseBuildTile) + 1;

// The slots that are members of their own beside the services map. Their number, six, enters the
// size check of SceneServices, where the map is counted separately.
std::vector<Row> SceneServicesMembers() {
  const auto& s = SceneServices::Current();
  return {
      Plain("SceneServices::ShowBuildName", "city", s.ShowBuildName, &BuildInfoViewManage::ShowBuildName),
      Plain("SceneServices::OnClickedBuilding", "city", s.OnClickedBuilding,
            &BuildingShow::OnClickedBuilding),
      Filled("SceneServices::IsCityAreaUnlocked", "city", s.IsCityAreaUnlocked),
      Plain("SceneServices::OpenLogin", "account", s.OpenLogin, &ViewLogin::OpenForBoot),
      Filled("SceneServices::FilmStage", "quest", s.FilmStage),
      Plain("SceneServices::InitServerBuilding", "world", s.InitServerBuilding, &WorldBuildingObj::InitCopy),
  };
}

// OpenURL has an owner starting with "none", so it is the one slot here that must be empty. Once
// something registers it, the test fails until the owner is changed, and the expected total of
// empty slots then drops by one.
std::vector<Row> UIHooksMembers() {
  const auto& h = UIHooks::Current();
  return {
      Filled("UIHooks::ReportScreenView", "core", h.ReportScreenView),
      Filled("UIHooks::CurrentSceneState", "core", h.CurrentSceneState),
      Filled("UIHooks::PlaySound", "core", h.PlaySound),
      Filled("UIHooks::CurrentDayNight", "core", h.CurrentDayNight),
      Filled("UIHooks::LoadScene", "core", h.LoadScene),
      Filled("UIHooks::ReportLogout", "core", h.ReportLogout),
      Filled("UIHooks::OpenURL", "none yet: the platform has no URL opener", h.OpenURL),
      Filled("UIHooks::ShowMurel", "social", h.ShowMurel),
      Filled("UIHooks::ShowBattleScene", "battle", h.ShowBattleScene),
      Filled("UIHooks::ShowQueueList", "player", h.ShowQueueList),
      Filled("UIHooks::SetChatSwitch", "social", h.SetChatSwitch),
      Filled("UIHooks::ReopenLordView", "account", h.ReopenLordView),
      Filled("UIHooks::MakeTutorialManage", "quest", h.MakeTutorialManage),
      Filled("UIHooks::ChangeModelAnimation", "battle", h.ChangeModelAnimation),
      Plain("UIHooks::CheckUserName", "player", h.CheckUserName, &CUserProfile::SendUserNameRepeat),
      Plain("UIHooks::CheckAllianceName", "player", h.CheckAllianceName,
            &CUserProfile::SendAlianceNameRepeat),
  };
}

// A hook belongs in Plain when its owner registers the function itself, as with InTutorialPhase.
// The others are checked for presence alone, so swapping two of them at registration would go
// unnoticed here.
std::vector<Row> GameQueriesMembers() {
  const auto& q = GameQueries::Current();
  return {
      Plain("GameQueries::InTutorialPhase", "quest", q.InTutorialPhase, &TutorialManage::InTutorialPhase),
      Filled("GameQueries::HeadquartersLevel", "city", q.HeadquartersLevel),
      Filled("GameQueries::LordLevel", "player", q.LordLevel),
      Filled("GameQueries::UserId", "player", q.UserId),
      Filled("GameQueries::FlagCountry", "player", q.FlagCountry),
      Filled("GameQueries::KingdomLine", "player", q.KingdomLine),
      Filled("GameQueries::IsDismantleQueue", "city", q.IsDismantleQueue),
  };
}

// IsBuildingRemoved is a CountedQueueAnswer rather than a bare std::function, so its row reads the
// function through answer(). The size check allows for this: ten rows stand for nine plain hooks
// and one wrapper, hence ten times kHook, plus the wrapper, minus one kHook.
std::vector<Row> ProgressServicesMembers() {
  const auto& p = ProgressServices::Current();
  return {
      Filled("ProgressServices::SendQueFreeSpeedUp", "player", p.SendQueFreeSpeedUp),
      Plain("ProgressServices::SendQueueAllianceHelp", "player", p.SendQueueAllianceHelp,
            &QueueListManage::SendQueueAllianceHelp),
      Plain("ProgressServices::SendQueueCancle", "player", p.SendQueueCancle,
            &QueueListManage::SendQueueCancle),
      Filled("ProgressServices::DeletingBuildingItemId", "city", p.DeletingBuildingItemId),
      Filled("ProgressServices::IsBuildingRemoved", "city", p.IsBuildingRemoved.answer()),
      Filled("ProgressServices::ArmyTrainingCount", "army", p.ArmyTrainingCount),
      Filled("ProgressServices::IsInAlliance", "player", p.IsInAlliance),
      Filled("ProgressServices::ShowSpeedUp", "player", p.ShowSpeedUp),
      Plain("ProgressServices::ShowViewHiddenArmyHole", "army", p.ShowViewHiddenArmyHole,
            &ViewHiddenArmyHole::ShowViewHiddenArmyHole),
      Plain("ProgressServices::GetNewUpgradeProcess", "player", p.GetNewUpgradeProcess,
            &UpgradeProcessManageView::GetNewUpgradeProcess),
  };
}

std::vector<Row> OptionMenuActionsMembers() {
  const auto& o = OptionMenuActions::Current();
  return {
      Filled("OptionMenuActions::OpenAlianceView", "alliance", o.OpenAlianceView),
      Filled("OptionMenuActions::ShowMailView", "social", o.ShowMailView),
      Filled("OptionMenuActions::ShowSettingsView", "account", o.ShowSettingsView),
      Plain("OptionMenuActions::ShowViewMissionPanel", "quest", o.ShowViewMissionPanel,
            &ViewMissionPanel::ShowViewMissionPanel),
      Filled("OptionMenuActions::ShowViewBackPack", "player", o.ShowViewBackPack),
      Filled("OptionMenuActions::ShowRpgHeroBag", "hero", o.ShowRpgHeroBag),
      Filled("OptionMenuActions::StartRefTutorial", "quest", o.StartRefTutorial),
  };
}

// The struct also holds three engine::Delegate members. They have no rows, since they are not
// slots for one owner's function, and the size check adds them separately; a fourth delegate would
// have to be added to that sum.
std::vector<Row> NotifyFeedsMembers() {
  const auto& n = NotifyFeeds::Current();
  return {
      Filled("NotifyFeeds::UnReadCount", "social", n.UnReadCount),
      Filled("NotifyFeeds::SendMailInfo", "social", n.SendMailInfo),
      Filled("NotifyFeeds::CompleteCount", "quest", n.CompleteCount),
      Filled("NotifyFeeds::HasCompleteMission", "quest", n.HasCompleteMission),
  };
}

// Two slots with opposite expectations: SearchQueueByID must be filled and NewSpeedUpByItem empty.
// A test that fills the second has to clear it again, or the ownership check would find it filled
// when run later in the same process.
std::vector<Row> SpeedUpServicesMembers() {
  const auto& s = SpeedUpServices::Current();
  return {
      Filled("SpeedUpServices::SearchQueueByID", "player", s.SearchQueueByID),
      // Empty by design: the rows come from the template "SpeedUpByItem"; tests fill it.
      Filled("SpeedUpServices::NewSpeedUpByItem", "none: rows from the template", s.NewSpeedUpByItem),
  };
}

// What the battle engine's handlers reach of the battle pieces built on it.
std::vector<Row> BattleTargetsMembers() {
  // Slots that a component fills while it exists are expected to be empty, because no battle
  // camera or hero battle scene should be alive when the rows are built. If one were, its slots
  // would be reported as filled. The remaining rows belong to subsystems that register their hooks
  // up front.
  const auto& b = BattleTargets::Current();
  const std::string camera = "none: the battle camera fills it while it exists";
  const std::string scene = "none: the hero battle scene fills it while it exists";
  return {
      Filled("BattleTargets::CameraShake", camera, b.CameraShake),
      Filled("BattleTargets::ShowHeroSelectRangle", camera, b.ShowHeroSelectRangle),
      Filled("BattleTargets::ShowHeroAttackRangle", camera, b.ShowHeroAttackRangle),
      Filled("BattleTargets::UpdateHeroAttackRangle", camera, b.UpdateHeroAttackRangle),
      Filled("BattleTargets::UpdateHeroSelectRangle", camera, b.UpdateHeroSelectRangle),
      Filled("BattleTargets::CloseHeroAttackRangle", camera, b.CloseHeroAttackRangle),
      Filled("BattleTargets::CloseHeroSeletRangle", camera, b.CloseHeroSeletRangle),
      Filled("BattleTargets::SetCameraLookAtArmPosition", camera, b.SetCameraLookAtArmPosition),
      Filled("BattleTargets::AddFightText", "battle", b.AddFightText),
      Filled("BattleTargets::RegisterBattleSkill", "battle", b.RegisterBattleSkill),
      Filled("BattleTargets::InitNewBloodBar", "battle", b.InitNewBloodBar),
      Filled("BattleTargets::StopSkillPrompt", "battle", b.StopSkillPrompt),
      Filled("BattleTargets::TriggerMonsters", scene, b.TriggerMonsters),
      Filled("BattleTargets::JudgeBattleResult", scene, b.JudgeBattleResult),
      Filled("BattleTargets::PopCityBattleResult", "citybattle", b.PopCityBattleResult),
  };
}

std::vector<Row> WorldMapHooksMembers() {
  const auto& w = WorldMapHooks::Current();
  return {
      Filled("WorldMapHooks::OpenPointInfo", "world", w.OpenPointInfo),
      Filled("WorldMapHooks::ShowViewMarchReturnTips", "march (MarchHero::ShowViewMarchReturnTips)",
             w.ShowViewMarchReturnTips),
      Filled("WorldMapHooks::ShowViewEmptySpace", "world", w.ShowViewEmptySpace),
      Filled("WorldMapHooks::ShowKindomInfo", "world", w.ShowKindomInfo),
      Filled("WorldMapHooks::ShowViewCampsite", "world", w.ShowViewCampsite),
      Filled("WorldMapHooks::ShowCollectionPoint", "world", w.ShowCollectionPoint),
      Filled("WorldMapHooks::ShowBookEditChose", "world", w.ShowBookEditChose),
  };
}

// The size checks rest on a std::function having the same size whatever its signature, as it has
// in the common standard libraries. One signature can then stand for all the slots.
constexpr std::size_t kHook = sizeof(std::function<void()>);

TEST(HookTable, EachStructHasARowPerSlot) {
  // A slot added to a struct without a row here changes the struct's size.
  EXPECT_EQ(SceneServiceRows().size(), static_cast<std::size_t>(kSceneServiceCount));
  // A size says how many slots there are, not which: adding one slot and removing another leaves
  // the sum unchanged. The check also counts on the members lying side by side without padding, so
  // a small extra member such as a bool would fail it too.
  EXPECT_EQ(sizeof(SceneServices),
            sizeof(std::map<SceneService, std::function<void()>>) + SceneServicesMembers().size() * kHook);
  // For example, 16 rows with a std::function of 32 bytes require a struct of 512 bytes; a
  // seventeenth slot would make it 544 and fail until its row is added.
  EXPECT_EQ(sizeof(UIHooks), UIHooksMembers().size() * kHook);
  EXPECT_EQ(sizeof(GameQueries), GameQueriesMembers().size() * kHook);
  // The building-removal hook carries its count of changes beside its function.
  EXPECT_EQ(sizeof(ProgressServices),
            ProgressServicesMembers().size() * kHook + sizeof(CountedQueueAnswer) - kHook);
  EXPECT_EQ(sizeof(OptionMenuActions), OptionMenuActionsMembers().size() * kHook);
  EXPECT_EQ(sizeof(SpeedUpServices), SpeedUpServicesMembers().size() * kHook);
  EXPECT_EQ(sizeof(BattleTargets), BattleTargetsMembers().size() * kHook);
  EXPECT_EQ(sizeof(WorldMapHooks), WorldMapHooksMembers().size() * kHook);
  EXPECT_EQ(sizeof(NotifyFeeds), NotifyFeedsMembers().size() * kHook + 3 * sizeof(engine::Delegate<void()>));
}

TEST(HookTable, TheSceneServiceRowsFollowTheEnumeration) {
  // The map holds only enumerators; each row names the enumerator of its place.
  const auto rows = SceneServiceRows();
  // Walks the registered entries rather than the rows, so a service missing from the map passes
  // here and is caught by the ownership test instead. What this loop finds is a key outside the
  // enumeration, or an entry whose function is empty.
  for (const auto& [service, hook] : SceneServices::Current().services) {
    const int index = static_cast<int>(service);
    // The range checks are assertions, not expectations, because the index is used on rows
    // straight afterwards and a key out of range would read past the vector.
    ASSERT_GE(index, 0);
    ASSERT_LT(index, kSceneServiceCount);
    EXPECT_TRUE(hook) << rows[static_cast<std::size_t>(index)].slot << " is registered empty";
  }
}

TEST(HookTable, EverySlotWhoseOwnerIsBuiltIsFilledByItsOwnersRegistrationAndNoOtherIs) {
  std::vector<Row> rows = SceneServiceRows();
  // The braces hold function names that decay to pointers of one type, so a builder added here
  // must also take no arguments and return a vector of rows. A builder left out would still pass
  // the size test, but its slots would not be checked for being filled.
  for (auto part :
       {SceneServicesMembers, UIHooksMembers, GameQueriesMembers, ProgressServicesMembers,
        OptionMenuActionsMembers, NotifyFeedsMembers, SpeedUpServicesMembers, WorldMapHooksMembers}) {
    auto more = part();
    rows.insert(rows.end(), more.begin(), more.end());
  }
  const auto battle = BattleTargetsMembers();
  rows.insert(rows.end(), battle.begin(), battle.end());
  int later = 0;
  for (const Row& row : rows) {
    // Puts the slot and its owner into any failure of this turn, since the expectations below
    // don't name the slot themselves.
    SCOPED_TRACE(row.slot + " (" + row.owner + ")");
    if (Later(row)) {
      ++later;
      EXPECT_FALSE(row.filled) << "filled now: name the subsystem that fills it";
      // An empty slot that is meant to be empty must not reach the checks for filled ones.
      continue;
    }
    EXPECT_TRUE(row.filled) << "not filled by " << row.owner;
    // Tests whether a comparison was made, not its result; the result is the dereferenced value on
    // the next line.
    if (row.sameFunction) {
      EXPECT_TRUE(*row.sameFunction) << "another function than the owner's is registered";
    }
  }
  // The slots still waiting for their subsystems or filled by components while they exist (8 of
  // the battle's).
  EXPECT_EQ(later, 4 + 8);
}

}  // namespace
