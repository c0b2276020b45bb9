/*
 * Builds the chapter map each time its component is enabled and takes it down again when it is
 * disabled. Enabling copies the held progress, works out the current stage, requests one marker
 * per stage of the map and then the hero, whose callbacks place the loaded copies. The stage ids,
 * the progress and the hero live in client-wide state and not in the component, so a battle can
 * record its stage while no map exists. The order across a battle is SetCurrentBattleLevel,
 * SetLastLevel once won, then the next enabling of a map.
 */
#include "battle/PVEChapter.h"

#include <algorithm>
#include <utility>

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "battle/CPVEManage.h"
#include "battle/HeroLevelController.h"
#include "battle/LevelItem.h"
#include "battle/ViewSelectStage.h"
#include "core/ClientContext.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Physics.h"
#include "player/CUserGeneralManage.h"

namespace {
// Kept per client and shared by all maps; -1 in the three ids stands for no stage.
struct ChapterMapState {
  engine::Ref<PVEChapter> instance;
  std::shared_ptr<const response::UserPveList> userPveList;
  int lastLevelShowModel = -1;
  int nextLevelShowModel = -1;
  int currentBattleLevelID = -1;
  engine::Ref<engine::GameObject> heroGo;
};
ChapterMapState& State() {
  return ClientState<ChapterMapState>();
}

engine::Ref<engine::GameObject> Loaded(const std::shared_ptr<HandlerParam>& param) {
  return param ? param->assetObj.As<engine::GameObject>() : engine::Ref<engine::GameObject>();
}

const PveLevelClientData* LevelRow(int levelId) {
  return TableTool<PveLevelClientData>::FindTableDataRow(TableType::PveLevelClient, levelId);
}
}  // namespace

engine::Ref<PVEChapter>& PVEChapter::Instance() {
  return State().instance;
}
std::shared_ptr<const response::UserPveList>& PVEChapter::UserPveList() {
  return State().userPveList;
}
int& PVEChapter::LastLevelShowModel() {
  return State().lastLevelShowModel;
}
int& PVEChapter::NextLevelShowModel() {
  return State().nextLevelShowModel;
}
int& PVEChapter::CurrentBattleLevelID() {
  return State().currentBattleLevelID;
}
engine::Ref<engine::GameObject>& PVEChapter::HeroGo() {
  return State().heroGo;
}

void PVEChapter::SetCurrentBattleLevel(int levelID) {
  CurrentBattleLevelID() = levelID;
}

// Has to run after the old map was disabled, since ClearLevel sets this id back to -1 and the walk
// would be lost.
void PVEChapter::SetLastLevel() {
  LastLevelShowModel() = CurrentBattleLevelID();
}

// The map works on its own copy, so later changes to the held list show only after the next call.
// Without held progress the list becomes null and the next stage -1.
void PVEChapter::GetUserPveList() {
  const auto* held = CPVEManage::UserPveList();
  UserPveList() = held ? std::make_shared<const response::UserPveList>(*held) : nullptr;
  NextLevelShowModel() = GetCurrentLevelID();
}

// List order decides, not the level id: with stars 3, 2, 0, 0 the third record is the current
// stage, and with 3, 2, 1 it is the last.
int PVEChapter::GetCurrentLevelID() {
  const auto& list = UserPveList();
  if (!list || list->userpvelist().empty()) return -1;
  for (const auto& record : list->userpvelist())
    if (record.star() <= 0) return record.levelid();
  return list->userpvelist().rbegin()->levelid();
}

// A "pos" of "1|0|2,3|0|4" gives (3, 0, 4); the earlier points are not used here.
glm::vec3 PVEChapter::LevelPos(const PveLevelClientData* row) {
  if (!row) return glm::vec3(0.0f);
  const auto points = SplitListText(row->pos, ',');
  return LevelPos(std::string(points.back()));
}

glm::vec3 PVEChapter::LevelPos(const std::string& point) {
  const auto pieces = SplitListText(point, '|');
  if (pieces.size() < 3) return glm::vec3(0.0f);
  return {ListPieceFloat(pieces[0], "pos"), ListPieceFloat(pieces[1], "pos"),
          ListPieceFloat(pieces[2], "pos")};
}

void PVEChapter::Awake() {
  Instance() = this;
  buildLayer = engine::LayerMask::GetMask({"Building"});
  rayHitObj = RayHitObj{};
}

void PVEChapter::OnEnable() {
  GetUserPveList();
  RefreshUI();
}

void PVEChapter::RefreshUI() {
  // The hero is held in the shared state, so one left from an earlier refresh is removed before a
  // new one is requested.
  if (auto& hero = HeroGo()) {
    engine::Object::Destroy(hero);
    hero = {};
  }
  const auto list = UserPveList();
  if (!list) return;
  LevelItem::PveList(list);
  int maxLevel = 0;
  for (const auto& row : TableTool<PveLevelClientData>::GetTableData(TableType::PveLevelClient)) {
    if (!row || row->map_id != list->mapid()) continue;
    m_pveLevelList.push_back(row);
    const char* model = row->show_boss == 1 ? levelBossModel : levelNormalModel;
    AssetPool::Instance().Chapter.LoadAsset<engine::GameObject>(
        model, [this, row](const std::shared_ptr<HandlerParam>& loaded) { LoadLevelCallBack(loaded, row); });
    // Counted when the marker is requested, so a model that fails to load still counts towards the
    // highest level.
    maxLevel = std::max(maxLevel, row->lv_id);
  }
  ViewSelectStage::MaxLevelID() = maxLevel;
  if (auto window = ViewSelectStage::Instance()) window->ResetAwardBtn();
  ShowHeroModel();
}

void PVEChapter::LoadLevelCallBack(const std::shared_ptr<HandlerParam>& loaded,
                                   const std::shared_ptr<PveLevelClientData>& row) {
  const auto source = Loaded(loaded);
  if (!source) return;
  auto copy = engine::Object::Instantiate(source);
  // The marker stays hidden until it is placed and Init has given it its row; the enabling at the
  // end therefore finds its data ready.
  copy->SetActive(false);
  auto& tr = copy->transform();
  tr.SetParent(&transform(), false);
  tr.SetLocalPosition(LevelPos(row.get()));
  tr.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  tr.SetLocalScale(glm::vec3(1.0f));
  if (auto marker = copy->GetComponent<LevelItem>()) marker->Init(UserPveList()->mapid(), row);
  copy->SetActive(true);
  ++index;
  itemTrList.emplace_back(&tr);
}

// Without a general, or without a table row for its hero, heroName keeps its present value, at
// first the default model.
void PVEChapter::ShowHeroModel() {
  if (const auto& general = CUserGeneralManage::UserGeneral()) {
    if (const auto* hero =
            TableTool<RpgHeroClientData>::FindTableDataRow(TableType::RpgHeroClientData, general->heroid()))
      heroName = hero->model;
  }
  AssetPool::Instance().Hero.LoadAsset<engine::GameObject>(
      heroName, [this](const std::shared_ptr<HandlerParam>& loaded) { LoadHeroCallBack(loaded); });
}

void PVEChapter::LoadHeroCallBack(const std::shared_ptr<HandlerParam>& loaded) {
  const auto source = Loaded(loaded);
  if (!source) return;
  auto hero = engine::Object::Instantiate(source);
  HeroGo() = hero;
  // Both are references into the shared state, so a stage worked out here is also what later
  // readers see.
  int& last = LastLevelShowModel();
  int& next = NextLevelShowModel();
  if (last == -1 && next == -1) next = GetCurrentLevelID();
  const auto* lastRow = LevelRow(last);
  const auto* nextRow = LevelRow(next);
  if (nextRow) {
    auto& tr = hero->transform();
    // The hero starts at the last won stage only if the next stage names it in pre_lv. With last 5
    // and next 6 whose pre_lv is 5, it starts at 5 and the controller gets both rows; with last -1
    // it stands at 6 and no walk is set up.
    tr.SetPosition(last < 1 ? LevelPos(nextRow) : LevelPos(lastRow));
    if (nextRow->pre_lv != last) tr.SetPosition(LevelPos(nextRow));
    auto walk = hero->GetComponent<HeroLevelController>();
    if (!walk) walk = hero->AddComponent<HeroLevelController>();
    if (last > 0 && last != next) walk->Init(lastRow, nextRow);
  }
  hero->SetActive(true);
  itemTrList.emplace_back(&hero->transform());
}

void PVEChapter::Update() {
  rayHitObj.RayCast(buildLayer, target);
  if (!target) return;
  if (auto marker = target->GetComponent<LevelItem>()) marker->Click();
}

// The hero is in itemTrList as well, so this loop removes it along with the markers. Entries whose
// object is already gone are skipped.
void PVEChapter::ClearLevel() {
  LastLevelShowModel() = -1;
  NextLevelShowModel() = -1;
  for (const auto& tr : itemTrList)
    if (tr) engine::Object::Destroy(engine::Ref<engine::GameObject>(&tr->gameObject()));
  itemTrList.clear();
}

void PVEChapter::OnDisable() {
  ClearLevel();
}

void PVEChapter::OnDestroy() {
  // Another map may have registered itself in Awake before this one is destroyed; its entry must
  // stay.
  if (Instance().Get() == this) Instance() = {};
}
