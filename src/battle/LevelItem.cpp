/*
 * Drives one stage marker on the chapter map. PveList indexes the player's records in state shared
 * by the markers, Init copies the record for the marker's row, and RefreshUI derives visibility
 * and victory, then asks for the boss model, path pieces and current-stage effect. Those arrive
 * through load callbacks that instantiate them. The records must be in place before Init, and Init
 * must run before the marker is refreshed, or there is nothing to show.
 */
#include "battle/LevelItem.h"

#include <utility>

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "battle/PVEChapter.h"
#include "battle/ViewSelectStage.h"
#include "battle/ViewStagePreview.h"
#include "core/ClientContext.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/VectorMath.h"

namespace {
// The list is kept for its current level id; the map holds copies of its records for lookup by
// level.
struct MarkerState {
  std::shared_ptr<const response::UserPveList> list;
  std::map<int, response::UserPve> byLevel;
};
MarkerState& State() {
  return ClientState<MarkerState>();
}

// The pointer leads into the shared map and is valid only until PveList rebuilds it.
const response::UserPve* Record(int levelId) {
  const auto& records = State().byLevel;
  const auto it = records.find(levelId);
  return it == records.end() ? nullptr : &it->second;
}

engine::Ref<engine::GameObject> Loaded(const std::shared_ptr<HandlerParam>& param) {
  return param ? param->assetObj.As<engine::GameObject>() : engine::Ref<engine::GameObject>();
}

// A record alone is not a win: it needs at least one star.
bool Won(int levelId) {
  const auto* record = Record(levelId);
  return record && record->star() > 0;
}
}  // namespace

LevelItem::~LevelItem() = default;

void LevelItem::PveList(std::shared_ptr<const response::UserPveList> list) {
  MarkerState& s = State();
  s.list = std::move(list);
  // A null list leaves the earlier index in place, while GetCurrentUserPve then returns null.
  if (!s.list) return;
  s.byLevel.clear();
  // If a level id occurs twice, the later record wins.
  for (const auto& record : s.list->userpvelist()) s.byLevel[record.levelid()] = record;
}

const std::map<int, response::UserPve>& LevelItem::UserPveDic() {
  return State().byLevel;
}

const response::UserPve* LevelItem::GetCurrentUserPve() {
  const auto& list = State().list;
  if (!list) return nullptr;
  for (const auto& record : list->userpvelist())
    if (record.levelid() == list->currentlevelid()) return &record;
  return nullptr;
}

void LevelItem::Init(int, std::shared_ptr<PveLevelClientData> row) {
  m_pveLevelData = std::move(row);
  m_userPve.reset();
  if (!m_pveLevelData) return;
  // The marker keeps its own copy, which survives a rebuild of the shared map but is only renewed
  // by another Init. Won, in contrast, reads the shared map each time.
  if (const auto* record = Record(m_pveLevelData->lv_id))
    m_userPve = std::make_shared<response::UserPve>(*record);
}

void LevelItem::OnEnable() {
  RefreshUI();
}

void LevelItem::RefreshUI() {
  if (!m_pveLevelData) return;
  int unlock = 0;
  // An unlock text that is not a number is a data error of the level table: always shown.
  if (ParseInvariantInt(m_pveLevelData->unlock, unlock) != NumberParse::Ok) unlock = 0;
  // An unlock value below 1 means no condition; a value of 12 shows the marker only once level 12
  // has a star.
  isShow = unlock < 1 || Won(unlock);
  isVictory = Won(m_pveLevelData->lv_id);
  gameObject().SetActive(isShow);
  if (isShow) {
    // ShowBossLabel dereferences m_userPve, so the record is required as well as the win.
    if (m_pveLevelData->show_boss == 1 && m_userPve && isVictory) StartCoroutine(ShowBossLabel());
    ShowBossModel();
    CreatePath();
  }
  ShowCurrentEffect();
}

// The stage window may not exist yet, so this tries every half second until it does, hands over
// the record once, and ends after one more wait.
engine::Task LevelItem::ShowBossLabel() {
  for (;;) {
    bool shown = false;
    if (auto window = ViewSelectStage::Instance()) {
      window->ShowLevelItemView(*m_userPve, transform());
      shown = true;
    }
    co_await engine::WaitForSeconds{0.5f};
    if (shown) co_return;
  }
}

void LevelItem::ShowBossModel() {
  if (m_pveLevelData->show_boss != 1 || isVictory) return;
  const auto boss = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData,
                                                                     m_pveLevelData->boss_id);
  if (!boss) return;
  AssetPool::Instance().Hero.LoadAsset<engine::GameObject>(
      boss->model, [this](const std::shared_ptr<HandlerParam>& p) {
        const auto source = Loaded(p);
        if (!source) return;
        // Replaces a model from an earlier refresh, so repeated loads leave a single boss
        // standing.
        if (m_bossModel) engine::Object::Destroy(m_bossModel);
        m_bossModel = engine::Object::Instantiate(source);
        m_bossModel->transform().SetPosition(transform().position());
        m_bossModel->transform().SetEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
      });
}

void LevelItem::ShowCurrentEffect() {
  const auto* current = GetCurrentUserPve();
  // Only the marker whose own record is the current stage gets the effect.
  if (!current || !m_userPve || current->levelid() != m_userPve->levelid()) return;
  AssetPool::Instance().Effect.LoadAsset<engine::GameObject>(
      currentLevelEffect, [this](const std::shared_ptr<HandlerParam>& p) {
        const auto source = Loaded(p);
        if (!source) {
          engine::Debug::Log("LoadBuildFinishCallBack assetObj is null");
          return;
        }
        auto copy = engine::Object::Instantiate(source);
        copy->transform().SetParent(&transform(), false);
        copy->transform().SetLocalPosition(glm::vec3(0.0f));
        copy->transform().SetLocalScale(glm::vec3(1.0f));
        copy->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy->SetActive(true);
      });
}

// Joins the previous stage, if it has a row, to this stage's waypoints. A previous stage and three
// waypoints make four points and three pieces; fewer than two points draw nothing.
void LevelItem::CreatePath() {
  std::vector<glm::vec3> points;
  if (const auto* previous =
          TableTool<PveLevelClientData>::FindTableDataRow(TableType::PveLevelClient, m_pveLevelData->pre_lv))
    points.push_back(PVEChapter::LevelPos(previous));
  for (const auto point : SplitListText(m_pveLevelData->pos, ','))
    points.push_back(PVEChapter::LevelPos(std::string(point)));
  // Each piece carries its own pair of points, so a failed load leaves only its own gap.
  for (std::size_t k = 1; k < points.size(); ++k) {
    const glm::vec3 from = points[k - 1];
    const glm::vec3 to = points[k];
    AssetPool::Instance().Chapter.LoadAsset<engine::GameObject>(
        pathName, [this, from, to](const std::shared_ptr<HandlerParam>& p) {
          const auto source = Loaded(p);
          if (!source) return;
          const glm::vec3 scale = source->transform().localScale();
          auto piece = engine::Object::Instantiate(source);
          auto& tr = piece->transform();
          if (auto map = PVEChapter::Instance()) tr.SetParent(&map->transform(), false);
          // The piece sits midway and its z scale is the gap itself, which fits a template one
          // unit long: points 4 apart put it 2 from each end with z scale 4. The template's own x
          // and y scale are kept.
          tr.SetLocalPosition((from + to) * 0.5f);
          tr.SetLocalScale(glm::vec3(scale.x, scale.y, glm::distance(from, to)));
          tr.SetRotation(engine::LookRotation(to - from));
          pathTrList.emplace_back(&tr);
        });
  }
}

// The boss model and path pieces are not parented to the marker, so they have to be destroyed
// explicitly.
void LevelItem::OnDestroy() {
  if (m_bossModel) engine::Object::Destroy(m_bossModel);
  for (const auto& piece : pathTrList)
    if (piece) engine::Object::Destroy(engine::Ref<engine::GameObject>(&piece->gameObject()));
  pathTrList.clear();
}

void LevelItem::Click() {
  if (!m_pveLevelData) return;
  // A stage already won opens again only if it is a boss stage.
  if (isVictory && m_pveLevelData->show_boss != 1) return;
  if (m_userPve) {
    PopStagePreview(m_pveLevelData->lv_id, m_userPve.get());
  } else if (const auto& list = State().list) {
    PopStagePreview(list->currentlevelid(), GetCurrentUserPve());
  }
}

void LevelItem::PopStagePreview(int levelID, const response::UserPve* record) {
  ViewStagePreview::ShowStagePreview(levelID, record, 0.0f);
}
