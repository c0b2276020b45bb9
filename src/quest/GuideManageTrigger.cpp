/*
 * Turns client events into short guides that follow the main tutorial. InitGuideID comes first:
 * through SetUp it registers the handlers for opened windows, queue changes, building changes and
 * entry to the castle, and fills the map of windows to watch. One-shot guides are held back by a
 * settings key, which reads 1 once used, and by GuideCanStart. A guide is a list of Tutorial steps
 * built under the current group id and passed to guidesteps::StartGuide with a target. Clear
 * deletes the keys so that the one-shot guides can run again.
 */
#include "quest/GuideManageTrigger.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/ViewStagePreview.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "core/Scenes.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/SettingsStore.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "quest/GuideSteps.h"
#include "quest/MissionFiltration.h"
#include "quest/TutorialManage.h"
#include "ui/PopupPanel.h"
#include "ui/UIManager.h"

namespace {

using M = UIMANAGE_MUTEX;
using guidesteps::Hole;
using guidesteps::Offset;

// Pointer placements of the overlay.
constexpr int kRight = 1;
constexpr int kAbove = 3;

// Reference-guide targets the guides pass on (only camera steps read them).
constexpr int kCityTarget = 100000;
constexpr int kForgeTarget = 101201;
constexpr int kCollegeTarget = 101101;
constexpr int kCampaignTarget = 190100;
constexpr int kShelterId = 190000;  // the shelter building HideArmy points at

constexpr Hole kTallHole{180.0f, 220.0f};
constexpr Hole kButtonHole{160.0f, 80.0f};
constexpr Hole kCameraHole{100.0f, 100.0f};
constexpr Offset kBelowTarget{0.0f, -50.0f};
constexpr Offset kAboveTarget{0.0f, 60.0f};
constexpr Offset kCameraOffset{0.0f, 20.0f};

// The windows whose first opening triggers a guide.
constexpr std::array kTriggerWindows{M::StagePreview, M::CityBattleResult, M::UIMANAGE_ViewInputName,
                                     M::UIMANAGE_ShowViewForging, M::UIMANAGE_ViewCollege};

int GroupId() {
  return GuideManageTrigger::guideID();
}

Tutorial Dialogue(int dialogId) {
  return guidesteps::Dialogue(GroupId(), dialogId);
}

// A button step of these guides: it points at the widget itself unless a child is named.
Tutorial Button(std::string path, M window, Hole hole, Offset offset, int pointer, int buttonIndex = 0) {
  return guidesteps::Button(GroupId(), std::move(path), window, hole, offset, pointer, buttonIndex);
}

void Start(std::vector<Tutorial> steps, int target) {
  guidesteps::StartGuide(GroupId(), std::move(steps), target);
}

bool InCastle() {
  return ManagerScene::currentSceneState() == EmSceneState::Castle;
}

Tutorial MapToCityButton() {
  return Button("Btn_To_City", M::UIMANAGE_ViewMapNavigation, kTallHole, kAboveTarget, kRight);
}

// A queued citadel upgrade to the level CastleUp follows whose building is being upgraded.
bool CitadelUpgradeQueued() {
  for (const auto& item : QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding)) {
    const auto* record = item ? item->UserQueue() : nullptr;
    if (!record) continue;
    // Being in the upgrade queue is not enough: the record's own state must be an upgrade too.
    if (CBuildingManage::GetBuildState(record) != BuildingState::BuildingState_Upgrade) continue;
    // Both tests are needed, since the level index alone would also match another type of building
    // at the same level.
    if (BuildingId::LevelIndexOf(record->itemid()) == GuideManageTrigger::kCastleUpLevelIndex &&
        BuildingId::TypeOf(record->itemid()) == CObjectType_Citadel)
      return true;
  }
  return false;
}

// A missing citadel counts as level 0.
int CitadelLevel() {
  const CBuilding* citadel = CBuildingManage::GetUserCBuildingByType(CObjectType_Citadel);
  return citadel ? BuildingId::LevelOf(citadel->m_buildID) : 0;
}

}  // namespace

// ---- set-up ----

void GuideManageTrigger::InitGuideID() {
  // Later calls only set the guide id again; the instance test keeps the handlers from being
  // registered a second time.
  TriggerState& state = State();
  if (!state.instance) SetUp(state);
  state.guideID = kTriggerGuideId;
}

void GuideManageTrigger::SetUp(TriggerState& state) {
  state.instance = std::shared_ptr<GuideManageTrigger>(new GuideManageTrigger());
  // The keys of this map decide which windows OnceOpenPanel reacts to; a window left out of
  // kTriggerWindows is ignored there.
  for (M id : kTriggerWindows) state.panelDic[id] = false;
  state.guideID = kTriggerGuideId;
  PopupPanel::OpenPanelCallBack().Add(&GuideManageTrigger::OpenPanelCallBack);
  QueueListManage::QueueChangeCallBack().Add(&GuideManageTrigger::QueueChangeCallBack);
  CBuildingManage::BuildChangeCallBack().Add(&GuideManageTrigger::BuildChangeCallBack);
  SceneCastle::OnEntered().Add(&GuideManageTrigger::EnterCastle);
}

const std::shared_ptr<GuideManageTrigger>& GuideManageTrigger::Instance() {
  return State().instance;
}

std::map<UIMANAGE_MUTEX, bool>& GuideManageTrigger::PanelDic() {
  return State().panelDic;
}

std::vector<std::string>& GuideManageTrigger::keyList() {
  return State().keyList;
}

// ---- handlers ----

void GuideManageTrigger::OpenPanelCallBack(UIMANAGE_MUTEX id) {
  OnceOpenPanel(id);
}

// Neither a settings key nor GuideCanStart is consulted on this path: a call made in the castle
// while the upgrade is queued starts CastleUp.
void GuideManageTrigger::QueueChangeCallBack() {
  if (InCastle() && CitadelUpgradeQueued()) CastleUp();
}

void GuideManageTrigger::BuildChangeCallBack(int /*position*/) {
  if (!InCastle()) return;
  QueueChangeCallBack();
  // The level must match exactly, so a citadel already past it does not start the activity guide.
  // The key is tested as well because building changes keep arriving while the level stays the
  // same.
  if (CitadelLevel() == kActivityCitadelLevel && IsValidKey(kCastleToLevel5Key) && GuideCanStart()) {
    SaveKey(kCastleToLevel5Key, 1);
    ActivityGuide();
  }
}

// The two handlers do nothing outside the castle, so changes that came in another scene are caught
// up with here.
void GuideManageTrigger::EnterCastle() {
  QueueChangeCallBack();
  BuildChangeCallBack(0);
}

// ---- one-shot keys ----

void GuideManageTrigger::OnceOpenPanel(UIMANAGE_MUTEX id) {
  if (!PanelDic().contains(id)) return;
  const std::string key(UIMANAGE_MUTEXName(id));
  // Both tests come before the key is saved: a window opened during the main tutorial keeps its
  // guide for a later opening.
  if (!IsValidKey(key) || !GuideCanStart()) return;
  // Saved before the guide is chosen, because Sweeping may put its key back to 0; saving
  // afterwards would undo that and lose the retry.
  SaveKey(key, 1);
  switch (id) {
    case M::StagePreview: Sweeping(); break;
    case M::CityBattleResult: CityBattleResult(); break;
    case M::UIMANAGE_ViewInputName: ChangeName(); break;
    case M::UIMANAGE_ShowViewForging: Forging(); break;
    default: break;  // the college: the key alone
  }
}

// A key is valid while its guide is still due: when it is absent or holds a value other than 1,
// such as the 0 written by Sweeping.
bool GuideManageTrigger::IsValidKey(std::string_view key) {
  return !engine::SettingsStore::HasKey(key) || engine::SettingsStore::GetInt(key) != 1;
}

// Besides storing the value, notes the key once in keyList, from which Clear later deletes it.
void GuideManageTrigger::SaveKey(std::string_view key, int value) {
  engine::SettingsStore::SetInt(key, value);
  auto& keys = keyList();
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.emplace_back(key);
}

// Without a TutorialManage instance the answer is no, and callers leave their keys unsaved.
bool GuideManageTrigger::GuideCanStart() {
  return TutorialManage::Instance() && TutorialManage::m_tutorialState() == TutorialState::TutorialState_Done;
}

// ---- guides ----

void GuideManageTrigger::PVE2() {
  // Tests and saves its own key, as it does not come through OnceOpenPanel. The two hero steps
  // share one grid and differ only in button index, 2 and 3.
  if (!IsValidKey(kPVE2Key) || !GuideCanStart()) return;
  SaveKey(kPVE2Key, 1);
  constexpr const char* kHeroGrid = "ViewSelectHero/ScrollView/HeroGrid";
  Start({Dialogue(100032), Button("Btn_Go", M::StagePreview, kButtonHole, {}, kAbove),
         Button(kHeroGrid, M::UIMANAGE_MUTEX_ViewExpedHero, kButtonHole, {}, kAbove, 2),
         Button(kHeroGrid, M::UIMANAGE_MUTEX_ViewExpedHero, kButtonHole, {}, kAbove, 3),
         Button("Btn_Go", M::UIMANAGE_MUTEX_ViewExpedHero, kButtonHole, {}, kAbove, 1)},
        kCampaignTarget);
}

void GuideManageTrigger::CastleNoOperation() {
  const char* path = MissionFiltration::HasComplete() ? "MissionItem/ReceiveBtn" : "MissionItem/GoToBtn";
  // The idle guide points with the hand; the overlay takes the arrow back on its next close.
  if (auto overlay = TutorialManage::Instance(); overlay && overlay->GuidHand)
    overlay->JianTouTrans = overlay->GuidHand;
  Start({Button(path, M::UIMANAGE_ViewMissionTips, {}, {25.0f, 0.0f}, kAbove, -1)}, kCityTarget);
}

void GuideManageTrigger::KindomNoOperation() {
  Start({MapToCityButton()}, kCityTarget);
}

void GuideManageTrigger::ChangeName() {
  Start({Dialogue(100038)}, kCityTarget);
}

void GuideManageTrigger::Forging() {
  Start({Dialogue(100041), Dialogue(100042), Dialogue(100043)}, kForgeTarget);
}

void GuideManageTrigger::Sweeping() {
  const auto& preview = ViewStagePreview::Instance();
  const response::UserPve* stage = preview ? preview->UserPve() : nullptr;
  // Only a stage with 3 stars gets the guide. With 2 stars, or with no preview or stage at all,
  // the key goes from 1 back to 0, which IsValidKey accepts again.
  if (!stage || stage->star() < 3) {
    SaveKey(kStagePreviewKey, 0);  // tried again at the next opening
    return;
  }
  Start({Dialogue(100044), Button("SaoDang/SaoDang_Once", M::StagePreview, kTallHole, kBelowTarget, kAbove),
         Dialogue(100045),
         Button("Middle/ScrollView/Grid/SweepItem(Clone)", M::UIMANAGE_ViewMissionSweep, kTallHole,
                kBelowTarget, kAbove),
         Button("Middle/ScrollView/Grid/OtherGoodItem(Clone)", M::UIMANAGE_ViewMissionSweep, kTallHole,
                kBelowTarget, kAbove)},
        kForgeTarget);
}

void GuideManageTrigger::CityBattleResult() {
  Start({Button("Btn_Close", M::CityBattleResult, kButtonHole, {}, kAbove)}, kForgeTarget);
}

void GuideManageTrigger::ActivityGuide() {
  Start({Dialogue(100051)}, kCityTarget);
}

void GuideManageTrigger::CastleUp() {
  std::vector<Tutorial> steps{Dialogue(100046)};
  const auto& role = GlobalData::RoleData();
  // The help button is pointed at only when the role has alliance data, and then before the
  // speed-up: three steps in all, otherwise two.
  if (role && role->my_AllianceUserInfo)
    steps.push_back(Button("ProcessParent/ProgressCityItem(Clone)/Btn_Help", M::UIMANAGE_MUTEX_AllProcessView,
                           kTallHole, {}, kRight));
  steps.push_back(Button("ProcessParent/ProgressCityItem(Clone)/SpeedUp_Btn",
                         M::UIMANAGE_MUTEX_AllProcessView, kTallHole, {}, kRight));
  Start(std::move(steps), kCityTarget);
}

// Starts without testing a key or the tutorial state, as do PVE1, HideArmy and SearchScience, so
// any such limit is up to the caller.
void GuideManageTrigger::EnterKindomScene() {
  Start({Dialogue(100048), Dialogue(100049), Dialogue(100050), MapToCityButton()}, kCityTarget);
}

void GuideManageTrigger::PVE1() {
  Start({Dialogue(100031),
         Button("Enegry/Btn_Enegry", M::UIMANAGE_ViewMapNavigation, kTallHole, kAboveTarget, kRight),
         guidesteps::Camera(GroupId(), kCameraHole, kCameraOffset, kAbove)},
        kCampaignTarget);
}

void GuideManageTrigger::HideArmy() {
  const CBuilding* shelter = CBuildingManage::SearchBuildingWithBuildID(kShelterId, false);
  // With no shelter to point at, the player gets a text message and no guide starts.
  if (!shelter) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("quest_guide_001"));
    return;
  }
  // The camera step reads this target. At level 0 it is the plain kShelterId, 190000; at any other
  // level it is the item id in the player's own building record.
  const int target = shelter->m_userBuilding.level() != 0 ? shelter->m_userBuilding.itemid() : kShelterId;
  Start(
      {Dialogue(100036), guidesteps::Camera(GroupId(), kCameraHole, kCameraOffset, kAbove), Dialogue(100037)},
      target);
}

void GuideManageTrigger::SearchScience(int scienceID, int level) {
  // Rows are keyed by the sum of science id and level: id 1000 at level 3 reads row 1003.
  const auto science =
      TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, scienceID + level);
  if (!science) return;  // no row to point at
  // The text before the first bar names the category and the rest the item: "2|5" gives the path
  // "Middle/ScrollView/Grid/2/5". Without a bar the whole text is the category and the item is
  // empty, so the path ends in a slash.
  const auto bar = science->pos.find('|');
  const std::string category = science->pos.substr(0, bar);
  const std::string item = bar == std::string::npos ? std::string() : science->pos.substr(bar + 1);
  // The steps follow the windows in the order the player opens them, from the college through
  // category and science to the upgrade. type_science serves as the button index that picks the
  // category in the first window.
  Start({Dialogue(100039),
         Button("Middle/ScrollView/Grid/ViewScienceItem(Clone)", M::UIMANAGE_ViewCollege, kTallHole, {},
                kAbove, science->type_science),
         Button(StringUtils::Format("Middle/ScrollView/Grid/{0}/{1}", category, item),
                M::UIMANAGE_ViewScienceCategoryPanel, kButtonHole, {}, kRight),
         Button("ResearchBtn", M::UIMANAGE_ViewScienceInfo, kButtonHole, {}, kAbove),
         Button("UpBtn", M::UIMANAGE_UpdateScience, kButtonHole, {}, kAbove), Dialogue(100040)},
        kCollegeTarget);
}

// Window keys are deleted by going through the map, so they go even if keyList does not hold them.
// The map itself and the registered handlers stay, and the guides can trigger again without a new
// SetUp.
void GuideManageTrigger::Clear() {
  for (const auto& [id, shown] : PanelDic()) engine::SettingsStore::DeleteKey(UIMANAGE_MUTEXName(id));
  for (const auto& key : keyList()) engine::SettingsStore::DeleteKey(key);
  keyList().clear();
  // These two keys are deleted by name, whether or not SaveKey has noted them in keyList.
  engine::SettingsStore::DeleteKey(kCastleToLevel5Key);
  engine::SettingsStore::DeleteKey(kEnterKindomSceneKey);
}
