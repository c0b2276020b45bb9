/*
 * Leads the player through the guide table's steps and, once these are done, through short
 * reference guides handed in by code. LoginReceive picks the stored progress record, and Update
 * turns it into a list position and then tries the next step every sixth frame until that step can
 * start. A started step ends by a tap on its hole, a closed dialogue, a finished camera move or a
 * timer; each leads to SetNextTutorial, which only sets the state that a later Update acts on.
 * State, index and record are shared by the class, while lists and timers belong to the overlay
 * object. Reference guides follow the same cycle with a state and index of their own.
 */
#include "quest/TutorialManage.h"

#include <charconv>
#include <cmath>
#include <string>

#include "assets/AssetPool.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CopyData.h"
#include "battle/TestBattle.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CityAreaItem.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CityBattleReplayManager.h"
#include "core/AdjustSdkUtil.h"
#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/MainGame.h"
#include "core/ManagerScene.h"
#include "data/CampaignTables.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/fight.pb.h"
#include "net/proto/response.pb.h"
#include "net/records/TakeAll.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "player/QyrPayCon.h"
#include "player/UserInfo.h"
#include "quest/LeadFrameContent.h"
#include "quest/ViewGuideTalk.h"
#include "ui/TsTools.h"
#include "ui/UIFollowTarget.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Kept apart from the overlay object, so that a login reply can be stored before an overlay exists
// and the state and record outlast one that is destroyed.
struct TutorialStateData {
  TutorialState tutorialState = TutorialState::TutorialState_WaitStart;
  common::TutorialInfo curTutorialInfo;
  bool hasTutorialInfo = false;  // a login reply has chosen the record
  int tutorialIndex = 0;
  engine::Ref<TutorialManage> instance;
  engine::Delegate<void()> onSetNextTutorial;
};

TutorialStateData& State() {
  return ClientState<TutorialStateData>();
}

// The whole text must be a number: "7" gives 7, "" and "7a" give -1. Resume takes a negative group
// as no progress and starts at the first step.
int NumberOrMinusOne(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

// The mask's opacity, about 0.63, while no popup is open; kFaint replaces it when one is.
constexpr float kDimmed = 160.0f / 255.0f;
constexpr float kFaint = 0.01f;
// Steps are tried on frames divisible by this, five times a second at 30 frames a second.
constexpr int kAttemptFrames = 6;
// Building numbers below this go to SearchBuilding, those from it upwards to
// SearchBuildingWithBuildID.
constexpr int kBuildingIdBase = 10000;
constexpr float kTimeTolerance = 1e-4f;

bool SceneReady() {
  const EmSceneState state = ManagerScene::CurrentSceneState();
  return state != EmSceneState::NONE && state != EmSceneState::Login;
}

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
  return object ? &object->transform() : nullptr;
}

// Calls the engine only when the state would change, and takes an empty reference as nothing to
// do. The same holds for the overload below.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

void SetActive(const engine::Ref<engine::Transform>& t, bool value) {
  if (t && t->gameObject().activeSelf() != value) t->gameObject().SetActive(value);
}

// Takes degrees; glm's constructor wants radians.
glm::quat Euler(float x, float y, float z) {
  return glm::quat(glm::radians(glm::vec3(x, y, z)));
}

}  // namespace

// ============================================================================================
// [SECTION] Class-level state
// ============================================================================================

TutorialState& TutorialManage::m_tutorialState() {
  return State().tutorialState;
}

common::TutorialInfo& TutorialManage::CurTutorialInfo() {
  return State().curTutorialInfo;
}

int& TutorialManage::m_tutorialIndex() {
  return State().tutorialIndex;
}

engine::Ref<TutorialManage>& TutorialManage::Instance() {
  return State().instance;
}

engine::Delegate<void()>& TutorialManage::OnSetNextTutorial() {
  return State().onSetNextTutorial;
}

// WaitStart is left out, so the answer is false before the first step and also between two groups,
// while the next group waits for its target.
bool TutorialManage::InTutorialPhase() {
  const TutorialState state = m_tutorialState();
  return state == TutorialState::TutorialState_None || state == TutorialState::TutorialState_ING ||
         state == TutorialState::TutorialState_Wait;
}

int TutorialManage::GroupOf(const common::TutorialInfo& record) {
  return NumberOrMinusOne(record.type());
}

// Chooses the furthest record and returns whether the guide table still has a group after it.
// Without a usable record the group reads as -1 and the answer is true.
bool TutorialManage::InitCurTutorialInfo(const std::vector<common::TutorialInfo>& records) {
  common::TutorialInfo& chosenRecord = CurTutorialInfo();
  chosenRecord = common::TutorialInfo();
  State().hasTutorialInfo = true;
  int group = 0;
  int step = 0;
  for (const auto& record : records) {
    const int recordGroup = GroupOf(record);
    const int recordStep = NumberOrMinusOne(record.details());
    // A record is passed over only when both its numbers are lower than the kept ones, so on a tie
    // the later record wins. One with two unreadable texts counts as -1 and -1 and loses against
    // the starting 0 and 0.
    if (recordGroup < group && recordStep < step) continue;
    chosenRecord = record;
    group = recordGroup;
    step = recordStep;
  }
  const int chosen = GroupOf(chosenRecord);
  if (chosen < 0) return true;
  for (const auto& row : TableTool<GuideConfigData>::GetTableData(TableType::GuideConfigData)) {
    // With rows up to group 6, a record of group 4 gives true and one of group 6 gives false.
    if (row->tutorialID > chosen) return true;
  }
  return false;
}

void TutorialManage::LoginReceive(response::LoginResponse& reply) {
  // The record has to be chosen first, because the exchange list is updated with the answer
  // whether the tutorial is still open.
  const bool inTutorial = InitCurTutorialInfo(TakeAll(*reply.mutable_tutorialinfo()));
  QyrPayCon::Player().UpdateExchangeInfo(TakeAll(*reply.mutable_exechangelist()), inTutorial);
}

// Changes the shared record itself before sending it, so the client's own progress is up to date
// without an answer; the reply callback does nothing. The order is the step's list index, or the
// end marker when the run is over.
void TutorialManage::UpdateTutorialInfoId(int groupId, int order) {
  common::TutorialInfo& record = CurTutorialInfo();
  record.set_type(std::to_string(groupId));
  record.set_details(std::to_string(order));
  Global::SendData(record, Network::TCPGameServerCmds::Set_TutorialInfo_GroupId,
                   [](Network::SocketConnectEventArgs*) {});
  engine::Debug::Log("Tutorial: report sent, group " + record.type() + ", step " + record.details());
  BIManager::GetInstance().DoAction(TUTORIAL(groupId, order));
}

// ============================================================================================
// [SECTION] Scripted first battles
// ============================================================================================

void TutorialManage::EnterTestCityBatte() {
  auto asset = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>("city_battle.bytes");
  if (!asset) return;
  fight::FightReplayLog log;
  if (!log.ParseFromString(asset->text())) return;
  // The recorded attacker gets the player's own id before the replay starts; without user data the
  // recorded id stays.
  if (auto user = GlobalData::m_userInfo()) log.mutable_attacker()->set_uid(user->userID());
  CityBattleReplayManager::PlayReport(log);
  CBaseAiCorpsManage::CloseAIAttack();
}

void TutorialManage::EnterRpgTestBattle() {
  const auto row =
      TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, MapIdCityBattleId);
  testbattle::Enter(row.get(), {2007, 2005, 2008}, 1);
}

void TutorialManage::EnterFirstEnterCastle() {
  ManagerScene::LoadScene("Main", EmSceneState::Castle, true);
}

// ============================================================================================
// [SECTION] The overlay's life
// ============================================================================================

void TutorialManage::Awake() {
  // Parts are found by their names in the overlay's hierarchy. A missing one leaves its member
  // empty, which is why later code tests each part before using it.
  engine::Transform* root = &transform();
  BKGroundSprite = TsTools::FindChildCom<widgets::UISprite>(root, "BKGroundSprite");
  if (auto found = root->Find("BKColliderSprite"))
    BKColliderSprite = engine::Ref<engine::GameObject>(&found->gameObject());
  MaskSprite = TsTools::FindChildCom<widgets::UISprite>(root, "MaskSprite");
  maskWidget = TsTools::FindChildCom<widgets::UISprite>(root, "MaskSprite/maskWidget");
  if (auto found = root->Find("MaskSpriteBtn")) {
    MaskSpriteBtn = engine::Ref<engine::GameObject>(&found->gameObject());
    MaskCollider = MaskSpriteBtn->GetComponent<engine::BoxCollider>();
    if (auto button = MaskSpriteBtn->GetComponent<widgets::UIButton>())
      button->onClick.Add(this, &TutorialManage::OnHoleTap);
  }
  ArrorTemp = root->Find("ArrorTemp");
  GuidHand = root->Find("GuidHand");
  SceneJiantouTran = root->Find("SceneJiantouTran");
  // This is the pointer in use, an alias and not an object of its own. It falls back to ArrorTemp
  // whenever a step is closed.
  JianTouTrans = ArrorTemp;
  m_LeadFrameContent = TsTools::FindChildCom<LeadFrameContent>(root, "LeadFrameContent");
}

void TutorialManage::OnEnable() {
  // The first overlay to be enabled becomes the shared instance; a second one leaves it alone. The
  // value -2 means that the record has not been applied yet and makes Update call Resume once.
  if (!Instance()) {
    Instance() = engine::Ref<TutorialManage>(this);
    m_lastTutorialID = -2;
  }
}

void TutorialManage::Start() {
  m_tutorialList.clear();
  for (const auto& row : TableTool<GuideConfigData>::GetTableData(TableType::GuideConfigData))
    m_tutorialList.push_back(Tutorial::FromRow(*row));
  waitOverTime = engine::Time::realtimeSinceStartup();
  // One before the first step, because NextTutorial raises the index before it reads the list.
  m_tutorialIndex() = -1;
  CloseTutorial();
  m_refTutorialState = RefTutorialState::RefTutorialState_Done;
  m_currentRefTutorialIndex = 0;
  if (InTutorialPhase()) {
    if (auto registry = UINodeManager::Instance())
      registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_PayView, 5.0f);
  }
  // Update returns at once until this is set, as the step list is not filled before.
  m_started = true;
}

void TutorialManage::OnDestroy() {
  // Only the registered overlay clears the reference, so destroying a second one does not
  // unregister the first.
  if (Instance().Get() == this) Instance().Reset();
}

// Finds where to go on: the first step of the first group after the recorded one. A group that was
// recorded but left half way is therefore not repeated.
void TutorialManage::Resume() {
  m_lastTutorialID = GroupOf(CurTutorialInfo());
  if (m_lastTutorialID == kEndMarker) {
    m_tutorialState() = TutorialState::TutorialState_Done;
    return;
  }
  // No record: the index stays at -1 and the run begins with the first step.
  if (m_lastTutorialID < 0) return;
  for (std::size_t i = 0; i < m_tutorialList.size(); ++i) {
    if (m_tutorialList[i].tutorialID > m_lastTutorialID) {
      // One before the wanted step, for NextTutorial to raise. With groups 1, 1, 2, 2 and record 1
      // the match is at 2, the index becomes 1 and the next try takes step 2.
      m_tutorialIndex() = static_cast<int>(i) - 1;
      return;
    }
  }
  m_tutorialState() = TutorialState::TutorialState_Done;
}

void TutorialManage::Update() {
  // All three must hold: the list is built, a scene other than login is present, and a login reply
  // has chosen the record. Resuming earlier would start from an empty record.
  if (!m_started || !SceneReady() || !State().hasTutorialInfo) return;
  if (m_lastTutorialID == -2) Resume();
  switch (m_tutorialState()) {
    case TutorialState::TutorialState_WaitStart:
    case TutorialState::TutorialState_None: {
      if (engine::Time::frameCount() % kAttemptFrames != 0) break;
      // Read before NextTutorial, which overwrites the state when a step starts. The analytics
      // event below depends on the old value.
      const bool inGroup = m_tutorialState() == TutorialState::TutorialState_None;
      if (!NextTutorial()) break;
      SetBlocker(true);
      const Tutorial& step = m_tutorialList[static_cast<std::size_t>(m_tutorialIndex())];
      engine::Debug::Log("Tutorial: step " + std::to_string(m_tutorialIndex()) + " started, row " +
                         std::to_string(step.id) + ", group " + std::to_string(step.tutorialID) + ", kind " +
                         std::to_string(step.m_type));
      // Kept in the local settings as well as sent to the server.
      StoreGroup(step.tutorialID);
      if (inGroup) {
        android::Analytics::Current().LogEvent(
            {"Tutorial", std::to_string(m_tutorialIndex()), std::to_string(step.m_type), step.m_uiIndex});
      }
      break;
    }
    case TutorialState::TutorialState_Wait:
      // A timed step counts down in every frame, not just on every sixth.
      m_waitTutorialTime -= engine::Time::deltaTime();
      if (m_waitTutorialTime <= 0.0f) SetNextTutorial();
      break;
    case TutorialState::TutorialState_ING: break;
    // Reference guides are driven only from here, so they cannot run alongside the main tutorial.
    case TutorialState::TutorialState_Done: DriveRef(); break;
  }
}

// ============================================================================================
// [SECTION] Shared step parts
// ============================================================================================

void TutorialManage::SetBlocker(bool on) {
  SetActive(BKColliderSprite, on);
}

void TutorialManage::StoreGroup(int groupId) {
  auto user = GlobalData::m_userInfo();
  if (!user) return;
  // The user's id is the key, so accounts on one device keep separate values.
  engine::SettingsStore::SetInt(std::to_string(user->userID()), groupId);
}

// Resolves a step's index to the transform its path starts from: a window slot from 0 upwards, a
// fixed anchor or root from -1 to -8. Null means that the root is not there now, and FindTarget
// then reports the target as missing.
engine::Transform* TutorialManage::TargetRoot(const Tutorial& step) const {
  auto ui = UIManager::Instance();
  auto registry = UINodeManager::Instance();
  if (step.m_uiIndex >= 0) {
    if (!registry) return nullptr;
    int id = step.m_uiIndex;
    // For a window of the exclusive set the one that is open now is taken, so its index may differ
    // from the step's. The range test that follows covers an index outside the slots.
    if (registry->InMutexUIDic(static_cast<UIMANAGE_MUTEX>(id))) id = registry->MutexInOpenIndex();
    if (id < 0 || id >= UINodeManager::kSlotCount) return nullptr;
    auto window = registry->GetUINode<PopupPanel>(static_cast<UIMANAGE_MUTEX>(id));
    if (!window || !window->gameObject().activeInHierarchy()) return nullptr;
    return &window->transform();
  }
  switch (step.m_uiIndex) {
    case -1: return ui ? TransformOf(ui->m_anchorCenter) : nullptr;
    case -2: return ui ? TransformOf(ui->m_anchorBottomRight) : nullptr;
    case -3: return ui ? TransformOf(ui->m_anchorTopLeft) : nullptr;
    case -4: return ui ? TransformOf(ui->m_anchorBottomLeft) : nullptr;
    case -5: return ui ? TransformOf(ui->m_anchorBottomCenter) : nullptr;
    case -6: return registry ? &registry->transform() : nullptr;
    case -7: return ui ? &ui->transform() : nullptr;
    case -8: return ui ? ui->m_buildHead.Get() : nullptr;
    default: return nullptr;
  }
}

// True while the step's window belongs to the exclusive set but is not the one open. It must be
// asked before FindTarget, as TargetRoot would otherwise search whichever exclusive window is
// open.
bool TutorialManage::WaitsForExclusiveWindow(const Tutorial& step) const {
  auto registry = UINodeManager::Instance();
  // A wait's index is a time and a camera step's a building, not a window.
  if (step.m_type == 3 || step.m_type == 4 || step.m_uiIndex < 0 || !registry) return false;
  const auto id = static_cast<UIMANAGE_MUTEX>(step.m_uiIndex);
  return registry->InMutexUIDic(id) && registry->MutexInOpenIndex() != step.m_uiIndex;
}

bool TutorialManage::SelectBuilding(const Tutorial& step, glm::vec3& target) {
  m_buildingSelected.Reset();
  // A negative index names a city area: -3 asks for area 3. No building is selected then, and the
  // step ends when the camera arrives.
  if (step.m_uiIndex < 0) {
    target = glm::vec3(0.0f);
    if (auto areas = CBaseCityAreaManager::Instance()) target = areas->GetCityAreaById(-step.m_uiIndex);
    return true;
  }
  CBuilding* building = step.m_uiIndex < kBuildingIdBase
                            ? CBuildingManage::SearchBuilding(step.m_uiIndex)
                            : CBuildingManage::SearchBuildingWithBuildID(step.m_uiIndex, true);
  // False makes the caller roll back, so the step is tried again until the building has its object
  // in the scene.
  if (!building || !building->BuildingGObject()) return false;
  m_buildingSelected = building->BuildingGObject();
  target = m_buildingSelected->transform().position();
  return true;
}

// Looks the target up afresh at each try. A step without a path counts as found at the origin, and
// the button is cleared first so that none from an earlier run is left.
TutorialManage::TargetResult TutorialManage::FindTarget(Tutorial& step, glm::vec3& position) {
  position = glm::vec3(0.0f);
  step.m_triggleBtn.Reset();
  if (step.m_armName.empty()) return TargetResult::Found;
  engine::Transform* root = TargetRoot(step);
  engine::Transform* target = root ? root->Find(step.m_armName).Get() : nullptr;
  if (target && step.buttonIndex > 0) {
    if (target->childCount() == 0) {
      // A widget without children has no child to point at: the target counts as missing.
      target = nullptr;
    } else {
      // Children are counted from 1. With three children, index 3 takes the last, while index 5
      // falls back to the first and is rewritten in the step itself.
      if (target->childCount() < step.buttonIndex) step.buttonIndex = 1;
      target = target->GetChild(step.buttonIndex - 1).Get();
    }
  }
  if (!target || !target->gameObject().activeInHierarchy()) return TargetResult::Missing;
  // Counts sightings of an active target. After a step change the counter is 2, so two tries are
  // held back and the third, at -1, goes through; the position is read only then.
  if (--m_waitFrame >= 0) return TargetResult::HeldBack;
  position = target->position();
  if (step.m_type == 1) step.m_triggleBtn = target->gameObject().GetComponent<widgets::UIButton>();
  return TargetResult::Found;
}

// Sizes the tap area and moves it over the target. Reference guides pass false for sizeMask and
// leave the mask's size alone.
void TutorialManage::PlaceHole(const Tutorial& step, const glm::vec3& target, bool sizeMask) {
  const int width = static_cast<int>(step.m_width);
  const int height = static_cast<int>(step.m_height);
  if (sizeMask) {
    if (MaskSprite) MaskSprite->SetDimensions(width, height);
    if (maskWidget) maskWidget->SetDimensions(width, height);
    if (width != 0 || height != 0) {
      if (maskWidget) maskWidget->transform().SetLocalScale(glm::vec3(1.0f));
    } else if (MaskSprite) {
      MaskSprite->transform().SetLocalScale(glm::vec3(0.01f));
    }
  }
  // The collider takes the step's size, so taps count only within the hole.
  if (MaskCollider) MaskCollider->size = glm::vec3(step.m_width, step.m_height, 0.0f);
  if (!MaskSpriteBtn) return;
  engine::Transform& hole = MaskSpriteBtn->transform();
  hole.SetPosition(glm::vec3(0.0f));
  // The offset is set as a local position and read back as a world position, which puts it into
  // the target's units before the two are added. The order of these lines matters.
  hole.SetLocalPosition(glm::vec3(step.offsetx, step.offsety, 0.0f));
  hole.SetPosition(target + hole.position());
}

// Turns the pointer and puts it at the middle of one edge of the hole. A hole 120 wide and 80 high
// gives x = -60 for placement 0 and y = 40 for placement 3.
void TutorialManage::PlacePointer(engine::Transform& pointer, const Tutorial& step, bool resetOnHide) {
  const float w = step.m_width;
  const float h = step.m_height;
  glm::quat rotation;
  glm::vec3 local;
  switch (step.m_pointAngle) {
    case 0:
      rotation = Euler(0, 180, -90);
      local = {-w / 2, 0, 0};
      break;
    case 1:
      rotation = Euler(0, 0, -90);
      local = {w / 2, 0, 0};
      break;
    case 2:
      rotation = Euler(0, 0, 180);
      local = {0, -h / 2, 0};
      break;
    case 3:
      rotation = Euler(0, 0, 0);
      local = {0, h / 2, 0};
      break;
    case 4:
      pointer.gameObject().SetActive(false);
      // Only the main tutorial resets the alias here; a reference guide keeps its current pointer.
      if (resetOnHide) JianTouTrans = ArrorTemp;
      return;
    // Any other placement leaves the pointer where and how it was.
    default: return;
  }
  pointer.SetRotation(rotation);
  pointer.SetLocalPosition(local);
  // The edge offset is moved by the hole's position, so PlaceHole has to run before the pointer is
  // placed.
  if (MaskSpriteBtn) pointer.SetPosition(pointer.position() + MaskSpriteBtn->transform().position());
}

// ============================================================================================
// [SECTION] The main tutorial
// ============================================================================================

void TutorialManage::CloseTutorial() {
  // Hides the step's parts only; the state and the input blocker are left to the caller.
  if (BKGroundSprite) BKGroundSprite->gameObject().SetActive(false);
  SetActive(MaskSpriteBtn, false);
  SetActive(JianTouTrans, false);
  // Reset after the hiding above, which must still reach the pointer that was in use.
  JianTouTrans = ArrorTemp;
}

void TutorialManage::EndMain() {
  m_tutorialState() = TutorialState::TutorialState_Done;
  engine::Debug::Log("Tutorial: ended");
  // With an empty step table there is no last group to report: nothing is sent or stored.
  if (m_tutorialList.empty()) return;
  // Reports the last group with the end marker as its step, then stores the marker locally in
  // place of a group.
  UpdateTutorialInfoId(m_tutorialList.back().tutorialID, kEndMarker);
  StoreGroup(kEndMarker);
}

// Tries to start the step after the current one and returns true only when it has started. On
// failure the index is put back, so the next try meets the same step again; running past the end
// finishes the tutorial instead.
bool TutorialManage::NextTutorial() {
  int& index = m_tutorialIndex();
  ++index;
  if (index >= static_cast<int>(m_tutorialList.size())) {
    EndMain();
    return false;
  }
  auto rollBack = [&index] {
    --index;
    return false;
  };
  if (!UINodeManager::Instance()) return rollBack();
  Tutorial& step = m_tutorialList[static_cast<std::size_t>(index)];
  if (step.m_type == 2 && step.m_uiIndex >= 0) {
    if (step.m_uiIndex == kTSPanelsDialog) {
      auto ui = UIManager::Instance();
      // This one dialogue also waits until the panels object is active.
      auto panels = ui ? ui->TSPanels() : engine::Ref<engine::GameObject>();
      if (!panels || !panels->activeSelf()) return rollBack();
    }
    // Set before the dialogue opens, so a callback that ran within ShowView would not have its new
    // state overwritten.
    m_tutorialState() = TutorialState::TutorialState_ING;
    ViewGuideTalk::ShowView(step.m_uiIndex, [self = engine::Ref<TutorialManage>(this)] {
      if (self) self->SetNextTutorial();
    });
    return true;
  }
  if (WaitsForExclusiveWindow(step)) return rollBack();
  glm::vec3 target(0.0f);
  if (step.m_type == 3) {
    if (!SelectBuilding(step, target)) return rollBack();
    if (auto game = MainGame::Instance()) {
      // The target's fractions are cut towards zero: 12.7 becomes 12 and -3.6 becomes -3. The
      // callback goes on with the step when the camera arrives.
      game->MoveScreenToPointXY(std::trunc(target.x), std::trunc(target.z), kCameraTime,
                                [self = engine::Ref<TutorialManage>(this)] {
                                  if (self) self->BuildingMoveToCenterFinish();
                                });
    }
  } else {
    // Clears the building of an earlier step; otherwise OnHoleTap would pass the tap on to it and
    // not to this step's button.
    m_buildingSelected.Reset();
  }
  if (step.m_type == 4) {
    m_tutorialState() = TutorialState::TutorialState_Wait;
    // Tenths of a second: an index of 15 waits 1.5 seconds.
    m_waitTutorialTime = static_cast<float>(step.m_uiIndex) * 0.1f;
    return true;
  }
  glm::vec3 position(0.0f);
  switch (FindTarget(step, position)) {
    case TargetResult::Missing:
      // Once the grace time since the last step change is over, the blocker is lifted while the
      // search goes on, so the player can open the screen that holds the target.
      if (engine::Time::realtimeSinceStartup() - waitOverTime > kBlockerGrace) SetBlocker(false);
      return rollBack();
    // The target is there but still held back. The state becomes None, which Update tries again.
    case TargetResult::HeldBack: m_tutorialState() = TutorialState::TutorialState_None; return rollBack();
    case TargetResult::Found: break;
  }
  PlaceHole(step, position, true);
  m_tutorialState() = TutorialState::TutorialState_ING;
  // A camera step is shown by its arrival callback instead.
  if (step.m_type != 3) ShowTutorial();
  // Dialogues and timed steps have returned above, so they are not reported on their own.
  UpdateTutorialInfoId(step.tutorialID, index);
  if (step.id == kAttributionRow)
    AdjustSdkUtil::traceEvent(AdjustSdkUtil::EventToken(AdjustSdkUtil::kTutorial1041EventSetting));
  return true;
}

void TutorialManage::ShowTutorial() {
  const int index = m_tutorialIndex();
  if (index < 0 || index >= static_cast<int>(m_tutorialList.size())) return;
  const Tutorial& step = m_tutorialList[static_cast<std::size_t>(index)];
  if (maskWidget) {
    auto registry = UINodeManager::Instance();
    widgets::Color color = maskWidget->color();
    // An open popup gets the almost clear mask, anything else the dimmed one.
    color.a = registry && registry->CntPopupPanel() != 0 ? kFaint : kDimmed;
    maskWidget->SetColor(color);
  }
  if (BKGroundSprite) BKGroundSprite->gameObject().SetActive(false);
  SetActive(MaskSpriteBtn, true);
  // Switched on before PlacePointer runs, because placement 4 switches it off again there.
  SetActive(JianTouTrans, true);
  if (m_LeadFrameContent) m_LeadFrameContent->SetContent(step.leadFrameContent, step.frameContentPos);
  if (JianTouTrans) PlacePointer(*JianTouTrans, step, true);
}

// Passes the tap on to what lies under the hole: the selected building through the scene's own tap
// handling, otherwise the click of the button FindTarget stored. The hole covers the target, so
// the target would not act without this.
void TutorialManage::OnHoleTap() {
  const int index = m_tutorialIndex();
  if (m_buildingSelected) {
    if (auto game = MainGame::Instance()) {
      auto collider = m_buildingSelected->GetComponentInChildren<engine::Collider>(true);
      engine::GameObject& tapped = collider ? collider->gameObject() : *m_buildingSelected;
      game->CameraHtiCallBack(tapped, m_buildingSelected->transform().position());
    }
  } else if (index >= 0 && index < static_cast<int>(m_tutorialList.size())) {
    if (auto button = m_tutorialList[static_cast<std::size_t>(index)].m_triggleBtn) button->onClick.Invoke();
  }
  // This only picks the next state; a later Update shows the next step, so CloseTutorial hides
  // just the one that was tapped.
  SetNextTutorial();
  CloseTutorial();
}

void TutorialManage::BuildingMoveToCenterFinish() {
  const int index = m_tutorialIndex();
  if (index < 0 || index >= static_cast<int>(m_tutorialList.size())) return;
  // An area step is over when the camera arrives, while a building step now shows its pointer and
  // waits for the tap.
  if (m_tutorialList[static_cast<std::size_t>(index)].m_uiIndex < 0) {
    SetNextTutorial();
  } else {
    ShowTutorial();
  }
}

// Ends the current step. A next step in the same group keeps the tutorial phase and the blocker
// on; one in another group returns to WaitStart, which does not count as the phase. After the last
// step the tutorial ends and the blocker is lifted.
void TutorialManage::SetNextTutorial() {
  const int index = m_tutorialIndex();
  const std::size_t next = static_cast<std::size_t>(index + 1);
  if (index >= 0 && next < m_tutorialList.size()) {
    if (m_tutorialList[next].tutorialID == m_tutorialList[static_cast<std::size_t>(index)].tutorialID) {
      m_tutorialState() = TutorialState::TutorialState_None;
      SetBlocker(true);
    } else {
      m_tutorialState() = TutorialState::TutorialState_WaitStart;
    }
    // Starts the next step's hold-back and its grace time anew.
    m_waitFrame = 2;
    waitOverTime = engine::Time::realtimeSinceStartup();
  } else {
    EndMain();
    SetBlocker(false);
  }
  // Called last, so listeners see the new state.
  OnSetNextTutorial().Invoke();
}

// ============================================================================================
// [SECTION] Reference guides
// ============================================================================================

std::vector<Tutorial>* TutorialManage::m_currentTutorialList() {
  // The pointer leads into the stored guide and stays good only until SetGuide replaces that
  // guide, so fetch it again and do not keep it.
  auto found = m_refTutorialDic.find(m_currentRefGuide);
  return found == m_refTutorialDic.end() ? nullptr : &found->second;
}

Tutorial* TutorialManage::CurrentRefStep() {
  // Null covers an unknown guide, the index -1 of a guide that has just been started, and an index
  // past the end.
  auto* list = m_currentTutorialList();
  if (!list || m_currentRefTutorialIndex < 0 || m_currentRefTutorialIndex >= static_cast<int>(list->size()))
    return nullptr;
  return &(*list)[static_cast<std::size_t>(m_currentRefTutorialIndex)];
}

void TutorialManage::SetGuide(int tutorialID, std::vector<Tutorial> steps) {
  // Replaces a guide of the same id and starts nothing.
  m_refTutorialDic[tutorialID] = std::move(steps);
}

void TutorialManage::StartRefTutorial(int p_tutorialID, int p_targetID) {
  // Requests are dropped, not queued, while the main tutorial is unfinished; an unknown id is
  // dropped too. A guide already running is replaced by the new one.
  if (m_tutorialState() != TutorialState::TutorialState_Done) return;
  auto found = m_refTutorialDic.find(p_tutorialID);
  if (found == m_refTutorialDic.end()) return;
  m_currentRefGuide = p_tutorialID;
  m_currentRefTutorialIndex = -1;
  m_refTutorialState = RefTutorialState::RefTutorialState_None;
  m_refWaitTutorialTime = 0.0f;
  for (Tutorial& step : found->second)
    if (step.m_type == 3) step.m_uiIndex = p_targetID;
}

// One timer serves two purposes: it counts down during a timed step and counts up over failed
// tries. It must therefore be zero when a step begins to be tried.
void TutorialManage::DriveRef() {
  if (m_refTutorialState == RefTutorialState::RefTutorialState_Wait) {
    m_refWaitTutorialTime -= engine::Time::deltaTime();
    if (m_refWaitTutorialTime <= 0.0f) SetNextRefTutorial();
  } else if (m_refTutorialState == RefTutorialState::RefTutorialState_None) {
    if (engine::Time::frameCount() % kAttemptFrames != 0) return;
    // A finished guide has left the None state and returns here; a missing or held-back target
    // falls through and is counted.
    if (NextRefTutorial() || m_refTutorialState != RefTutorialState::RefTutorialState_None) return;
    // Only frames with a try add their time. The 90 tries named below are six frames apart, so
    // they span 540 frames, or 18 seconds at 30 frames a second.
    m_refWaitTutorialTime += engine::Time::deltaTime();
    // Summed frame times fall a rounding short of whole seconds: 90 tries of 1/30 s reach 3.0 s.
    if (m_refWaitTutorialTime >= kRefDropTime - kTimeTolerance)
      m_refTutorialState = RefTutorialState::RefTutorialState_Done;
  }
}

// The counterpart of NextTutorial for reference guides: the same raise and roll-back of the index,
// but it reports no progress, and a failed try lifts the blocker at once, without a grace time.
bool TutorialManage::NextRefTutorial() {
  auto* list = m_currentTutorialList();
  if (!list) {
    m_refTutorialState = RefTutorialState::RefTutorialState_Done;
    return false;
  }
  int& index = m_currentRefTutorialIndex;
  ++index;
  if (index >= static_cast<int>(list->size())) {
    m_refTutorialState = RefTutorialState::RefTutorialState_Done;
    return false;
  }
  auto rollBack = [this, &index] {
    --index;
    SetBlocker(false);
    return false;
  };
  if (!UINodeManager::Instance()) return rollBack();
  Tutorial& step = (*list)[static_cast<std::size_t>(index)];
  if (step.m_type == 2 && step.m_uiIndex >= 0) {
    m_refTutorialState = RefTutorialState::RefTutorialState_ING;
    ViewGuideTalk::ShowView(step.m_uiIndex, [self = engine::Ref<TutorialManage>(this)] {
      if (self) self->SetNextRefTutorial();
    });
    return true;
  }
  if (WaitsForExclusiveWindow(step)) return rollBack();
  glm::vec3 target(0.0f);
  if (step.m_type == 3) {
    if (!SelectBuilding(step, target)) return rollBack();
    // Marks a camera move as pending. BuildMoveFinis acts only while this is set, so moving on to
    // another step in the meantime cancels the arrival.
    isBuildMoveCamera = true;
    if (auto game = MainGame::Instance()) {
      const bool area = step.m_uiIndex < 0;
      // Copies for the callback, which runs later, when the members may already belong to another
      // guide or step.
      engine::Ref<engine::GameObject> building = m_buildingSelected;
      const int guide = m_currentRefGuide;
      const int stepIndex = index;
      game->MoveScreenToPointXY(
          std::trunc(target.x), std::trunc(target.z), kCameraTime,
          [self = engine::Ref<TutorialManage>(this), area, building, guide, stepIndex] {
            if (!self) return;
            if (area) {
              self->RefBuildingMoveToCenterFinish();
              return;
            }
            // The guide may have been replaced during the move: its step no longer exists then.
            const Tutorial* current =
                self->m_currentRefGuide == guide && self->m_currentRefTutorialIndex == stepIndex
                    ? self->CurrentRefStep()
                    : nullptr;
            // The pointer follows the building's parent where there is one, else the building
            // itself.
            engine::Transform* parent = building ? building->transform().parent() : nullptr;
            self->BuildMoveFinis(parent ? parent : TransformOf(building), current);
          });
    }
  } else {
    m_buildingSelected.Reset();
  }
  if (step.m_type == 4) {
    m_refTutorialState = RefTutorialState::RefTutorialState_Wait;
    m_refWaitTutorialTime = static_cast<float>(step.m_uiIndex) * 0.1f;
    return true;
  }
  glm::vec3 position(0.0f);
  switch (FindTarget(step, position)) {
    case TargetResult::Missing: return rollBack();
    case TargetResult::HeldBack:
      m_refTutorialState = RefTutorialState::RefTutorialState_None;
      // Puts the index back without the roll-back helper, so the blocker is left as it is.
      --index;
      return false;
    case TargetResult::Found: break;
  }
  PlaceHole(step, position, false);
  m_refTutorialState = RefTutorialState::RefTutorialState_ING;
  if (step.m_type != 3) ShowRefTutorial();
  return true;
}

void TutorialManage::ShowRefTutorial() {
  const Tutorial* step = CurrentRefStep();
  if (!step) return;
  if (BKGroundSprite) BKGroundSprite->gameObject().SetActive(false);
  engine::Ref<engine::Transform> pointer;
  // Camera steps use the scene pointer, the others the usual one, and the pointer not in use is
  // hidden. JianTouTrans is hidden before it is reset, so the right object is switched off.
  if (step->m_type == 3) {
    SetActive(SceneJiantouTran, true);
    SetActive(JianTouTrans, false);
    JianTouTrans = ArrorTemp;
    pointer = SceneJiantouTran;
  } else {
    SetActive(SceneJiantouTran, false);
    SetActive(JianTouTrans, true);
    pointer = JianTouTrans;
  }
  if (pointer) PlacePointer(*pointer, *step, false);
}

void TutorialManage::BuildMoveFinis(engine::Transform* building, const Tutorial* step) {
  // An arrival counts once, and only if nothing has cancelled it. With a null step, as after a
  // change of guide, the flag is cleared and nothing is shown.
  if (!isBuildMoveCamera) return;
  isBuildMoveCamera = false;
  if (!step) return;
  // Must come before the lines below: it places the pointer by the hole, and they then move it to
  // the building and add the step's offset. In reverse order the pointer would end up back at the
  // hole.
  RefBuildingMoveToCenterFinish();
  if (!SceneJiantouTran || !building) return;
  UIFollowTarget::SetUIToWorldPos(*building, *SceneJiantouTran);
  SceneJiantouTran->SetLocalPosition(SceneJiantouTran->localPosition() +
                                     glm::vec3(step->offsetx, step->offsety, 0.0f));
}

void TutorialManage::RefBuildingMoveToCenterFinish() {
  const Tutorial* step = CurrentRefStep();
  if (!step) return;
  if (step->m_uiIndex < 0) {
    SetNextRefTutorial();
  } else {
    ShowRefTutorial();
  }
}

// Building taps, scene drags and the option menu may call this at any time, so it acts only while
// a step is shown or timed. A step still being tried is not skipped.
void TutorialManage::SetNextRefTutorial() {
  // Cleared even when the call is otherwise ignored, which cancels the arrival of a pending camera
  // move.
  isBuildMoveCamera = false;
  auto* list = m_currentTutorialList();
  if (m_tutorialState() != TutorialState::TutorialState_Done || !list ||
      (m_refTutorialState != RefTutorialState::RefTutorialState_Wait &&
       m_refTutorialState != RefTutorialState::RefTutorialState_ING))
    return;
  // The next step's failed tries are counted from zero.
  m_refWaitTutorialTime = 0.0f;
  SetActive(JianTouTrans, false);
  SetActive(SceneJiantouTran, false);
  JianTouTrans = ArrorTemp;
  const std::size_t next = static_cast<std::size_t>(m_currentRefTutorialIndex + 1);
  if (m_currentRefTutorialIndex >= 0 && next < list->size()) {
    // The guide goes on only into a step with the same group id; a different id ends it, even with
    // steps left in the list.
    m_refTutorialState =
        (*list)[next].tutorialID == (*list)[static_cast<std::size_t>(m_currentRefTutorialIndex)].tutorialID
            ? RefTutorialState::RefTutorialState_None
            : RefTutorialState::RefTutorialState_Done;
    m_waitFrame = 2;
  } else {
    m_refTutorialState = RefTutorialState::RefTutorialState_Done;
  }
}
