#include "city/CBuilding.h"

#include <utility>
#include <vector>

#include "assets/AssetPool.h"
#include "city/BuildInfoViewManage.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/CUserWallManage.h"
#include "city/CheckBuildingUp.h"
#include "city/CityAreaManager.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "ui/UIManager.h"

namespace {

// The finish effect plays once and then goes, so that the next build or upgrade of the building
// shows its construction effect again (a remaining effect object keeps that from loading).
constexpr float kFinishEffectSeconds = 2.0f;

void DestroyObject(engine::Ref<engine::GameObject>& object) {
  if (object) engine::Object::Destroy(object);
  object.Reset();
}

bool IsWorkState(BuildingState state) {
  return state == BuildingState::BuildingState_Building || state == BuildingState::BuildingState_Upgrade ||
         state == BuildingState::BuildingState_Delete;
}

engine::Ref<engine::GameObject> LoadedObject(const std::shared_ptr<HandlerParam>& param) {
  return param ? param->assetObj.As<engine::GameObject>() : engine::Ref<engine::GameObject>();
}

}  // namespace

CBuilding::CBuilding()
    : m_wallChanged(CUserWallManage::UserWallCallBack().Add([this] { UserWallChange(); })) {}

CBuilding::~CBuilding() = default;

void CBuilding::InitBuilding(const response::UserBuilding& p_userBuilding) {
  const TableData* positions = TableDataManager::Instance().TableOf(TableType::CityDefault);
  InitBuilding(p_userBuilding, positions ? positions->FindHandle(p_userBuilding.position()) : nullptr);
}

namespace {

// Points `held` at a table's row found before (null: none), as TableTool::GetTableDataRow gives
// it; a handle on that row already stays as it is.
template <class T>
void HoldFound(const RowPtr* row, std::shared_ptr<T>& held) {
  if (row == nullptr) {
    held.reset();
  } else {
    TableTool<T>::HoldRow(*row, held);
  }
}

// The same for the row of `key` in `table` (null: no table).
template <class T>
void HoldRowOf(const TableData* table, int key, std::shared_ptr<T>& held) {
  HoldFound(table ? table->FindHandle(key) : nullptr, held);
}

}  // namespace

void CBuilding::InitBuilding(const response::UserBuilding& p_userBuilding, const RowPtr* positionRow) {
  m_positionID = p_userBuilding.position();
  m_userBuilding = p_userBuilding;
  m_hasRecord = true;
  CBuildingManage::CountRecordChange();
  m_buildID = p_userBuilding.itemid();
  const TableDataManager& tables = TableDataManager::Instance();
  HoldRowOf(tables.TableOf(TableType::BuildingData), m_buildID, m_buildingData);
  HoldRowOf(tables.TableOf(TableType::BuildingDesData), BuildingId::DesIdOf(m_buildID), m_buildDesData);
  HoldFound(positionRow, m_cityDefaultData);
  ResetOjbectType();
}

void CBuilding::ResetOjbectType() {
  if (m_slgObject == nullptr || !m_hasRecord) return;
  const int id = m_userBuilding.itemid();
  m_slgObject->SetObjectType(id < 1 ? CObjectType_Tile : static_cast<CObjectType>(BuildingId::TypeOf(id)));
}

void CBuilding::SetCSLGObject(CSLGObject* node) {
  m_slgObject = node;
  ResetOjbectType();
}

engine::Transform* CBuilding::PositionNode() const {
  return m_slgObject != nullptr ? &m_slgObject->transform() : nullptr;
}

namespace {

// The end-of-frame task that redraws the buildings shown since it started, while it still
// waits. A building shown joins it only while no other task has started and no task phase has
// begun since it started: its own task would then have come straight after it and run in the
// same phase, so the redraws run in the order and frame that one task per building gives.
struct OpenRedraw {
  std::vector<CBuilding*>* buildings = nullptr;  // in the waiting task's frame; null once it runs
  engine::Coroutine task;
  const UIManager* owner = nullptr;
  const engine::Engine* engine = nullptr;
  uint64_t sequence = 0;  // the engine's task sequence right after the task started
};

OpenRedraw& Open() {
  return ClientState<OpenRedraw>();
}

}  // namespace

void CBuilding::ShowBuilding() {
  // The manager's handle read in place, not copied (a copy counts the target's owners); its
  // task takes a copy of its own.
  const engine::Ref<UIManager>& ui = UIManager::Instance();
  UIManager* const owner = ui.Get();
  if (owner == nullptr) return;
  OpenRedraw& open = Open();
  const engine::Engine& engine = engine::Engine::Current();
  if (open.buildings != nullptr && open.owner == owner && open.engine == &engine &&
      open.sequence == engine.taskSequence() && open.task.IsRunning()) {
    open.buildings->push_back(this);
    return;
  }
  open.buildings = nullptr;
  open.task = ui->DoCoroutine(RedrawAtFrameEnd(ui));
  if (open.buildings == nullptr) return;  // not started: the root is inactive
  open.buildings->push_back(this);
  open.owner = owner;
  open.engine = &engine;
  open.sequence = engine.taskSequence();
}

engine::Task CBuilding::RedrawAtFrameEnd(engine::Ref<UIManager> owner) {
  std::vector<CBuilding*> buildings;
  Open().buildings = &buildings;
  co_await engine::WaitForEndOfFrame{};
  if (Open().buildings == &buildings) Open().buildings = nullptr;
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    // A redraw that destroyed or deactivated the root stopped the redraws after it, as it stops
    // the root's tasks; one that fails is logged, and the next runs.
    if (i > 0 && !(owner && owner->gameObject().activeInHierarchy())) co_return;
    engine::RunGuarded([&] { buildings[i]->Redraw(); });
  }
}

void CBuilding::Redraw() {
  // The model's name as its row holds it, not copied: it is read only before the load below
  // calls back, and nothing before that changes the rows.
  static const std::string kNoShape;
  const std::string* shapeOfRow = &kNoShape;
  if (m_buildDesData) {
    shapeOfRow = &m_buildDesData->shape;
  } else if (m_cityDefaultData) {
    if (CityAreaManager::GetCityAreaState(m_cityDefaultData->belong_area) != EmCityAreaState::Unlock) return;
    shapeOfRow = &m_cityDefaultData->plot;
  }
  const std::string& shape = *shapeOfRow;
  if (!shape.empty()) {
    if (m_buildingObj && m_buildingObj->name().starts_with(shape)) {
      CreateBuildHeadView();
      CreateBuildUpArrow();
    } else {
      DestroyObject(m_buildingObj);
      AssetPool::Instance().Build.LoadAsset<engine::GameObject>(
          shape, [this](const std::shared_ptr<HandlerParam>& param) { LoadBuildingCallBack(param); });
    }
  } else if (m_buildingObj) {
    DestroyObject(m_buildingObj);
    BuildInfoViewManage::RecycleBuilding(this);
  }

  const auto state = static_cast<BuildingState>(m_userBuilding.state());
  if (IsWorkState(currentBuildState) && state == BuildingState::BuildingState_Normal) {
    DestroyObject(m_buildingModel);
    AssetPool::Instance().Effect.LoadAsset<engine::GameObject>(
        buildFinishEffect, [this](const std::shared_ptr<HandlerParam>& param) {
          m_buildingModel = LoadObj(param);
          if (m_buildingModel) engine::Object::Destroy(m_buildingModel, kFinishEffectSeconds);
        });
  } else if (IsWorkState(state)) {
    if (m_buildingModel) return;
    AssetPool::Instance().Effect.LoadAsset<engine::GameObject>(
        buildingModelName, [this](const std::shared_ptr<HandlerParam>& param) {
          auto copy = LoadObj(param);
          if (!m_buildingModel) m_buildingModel = copy;
        });
  }
  currentBuildState = state;
  CreateFireEffect();
}

void CBuilding::LoadBuildingCallBack(const std::shared_ptr<HandlerParam>& param) {
  const auto loaded = LoadedObject(param);
  if (!loaded) return;
  const auto& source = loaded->transform();
  const glm::vec3 scale = source.localScale();
  const glm::vec3 position = source.localPosition();
  const glm::quat rotation = source.localRotation();
  m_buildingObj = engine::Object::Instantiate(loaded);
  auto& copy = m_buildingObj->transform();
  copy.SetParent(PositionNode(), false);
  copy.SetLocalScale(scale);
  copy.SetLocalPosition(position);
  copy.SetLocalRotation(rotation);
  CreateBuildHeadView();
  CreateBuildUpArrow();
}

void CBuilding::CreateBuildHeadView() {
  if (!m_buildingObj) return;
  BuildInfoViewManage::SetBuilding(this);
  if (!m_buildingData) return;
  auto anchor = m_buildingObj->transform().Find(lvPos);
  lvTarget = anchor ? std::move(anchor) : engine::Ref<engine::Transform>(PositionNode());
  DestroyObject(lvModel);
  AssetPool::Instance().BuildSub.LoadAsset<engine::GameObject>(
      lvModelPrefix + std::to_string(BuildingId::LevelOf(m_buildID)),
      [this](const std::shared_ptr<HandlerParam>& param) {
        const auto loaded = LoadedObject(param);
        if (!loaded) return;
        lvModel = engine::Object::Instantiate(loaded);
        GlobalData::AddChild(lvTarget.Get(), &lvModel->transform());
      });
}

void CBuilding::CreateBuildUpArrow() {
  if (!m_buildingObj || !m_buildingData) return;
  const bool up = CheckBuildingUp::BuildEnableUp(m_buildID + 1);
  if (arrowModel) {
    if (arrowModel->activeSelf() != up) arrowModel->SetActive(up);
    return;
  }
  if (!up || m_arrowPending) return;
  if (auto ui = UIManager::Instance()) {
    m_arrowPending = true;
    ui->DoCoroutine(ShowArrowAtFrameEnd());
  }
}

engine::Task CBuilding::ShowArrowAtFrameEnd() {
  co_await engine::WaitForEndOfFrame{};
  m_arrowPending = false;
  if (arrowModel || !m_buildingObj) co_return;
  auto anchor = m_buildingObj->transform().Find(arrowPos);
  arrowTarget = anchor ? std::move(anchor) : engine::Ref<engine::Transform>(PositionNode());
  AssetPool::Instance().BuildSub.LoadAsset<engine::GameObject>(
      arrowModelName, [this](const std::shared_ptr<HandlerParam>& param) {
        const auto loaded = LoadedObject(param);
        if (!loaded) return;
        arrowModel = engine::Object::Instantiate(loaded);
        GlobalData::AddChild(arrowTarget.Get(), &arrowModel->transform());
      });
}

void CBuilding::UserWallChange() {
  CreateFireEffect();
}

void CBuilding::CreateFireEffect() {
  double fireTime = 0;
  const bool burns = m_buildingData && m_buildDesData && CUserWallManage::IsFire(fireTime);
  if (burns) {
    if (m_buildingFire) return;  // one fire per building
    AssetPool::Instance().Effect.LoadAsset<engine::GameObject>(
        buildFireEffect,
        [this](const std::shared_ptr<HandlerParam>& param) { m_buildingFire = LoadObj(param); });
  } else {
    DestroyObject(m_buildingFire);
  }
}

engine::Ref<engine::GameObject> CBuilding::LoadObj(const std::shared_ptr<HandlerParam>& param) {
  const auto loaded = LoadedObject(param);
  if (!loaded) {
    engine::Debug::LogError("CBuilding: the effect " + (param ? param->assetName : std::string()) +
                            " did not load");
    return {};
  }
  engine::Transform* node = PositionNode();
  if (node == nullptr) return {};
  auto copy = engine::Object::Instantiate(loaded);
  GlobalData::AddChild(node, &copy->transform());
  copy->SetActive(true);
  return copy;
}

void CBuilding::Clear() {
  engine::Transform* node = PositionNode();
  if (node == nullptr) return;
  for (int i = node->childCount() - 1; i >= 0; --i) {
    auto child = node->GetChild(i);
    if (!child || child->name() == "MeshCollider" || child->name() == "Placeality") continue;
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&child->gameObject()));
  }
  m_slgObject->SetObjectType(CObjectType_Tile);
}

void CBuilding::OnDestory() {
  DestroyObject(m_buildingObj);
}
