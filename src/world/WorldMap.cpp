/*
 * Runs the kingdom map scene: it moves the camera, turns taps into windows and keeps one model per
 * shown point. A camera move raises a flag; Update consumes it and asks LoadBigMapInfo for the
 * data around the new centre. Models are drawn in passes: StartRefresh, AddWorldBuilding for the
 * points, then EndRefresh, which clears away what is left over. Models taken off the map wait in
 * free lists by type and subtype, and are reused before a seed is copied. The instance, screen
 * middle and pending jump live in the client state, outside the scene object.
 */
#include "world/WorldMap.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VectorMath.h"
#include "player/RoleInfo.h"
#include "world/BuildingHeadManage.h"
#include "world/TileCal45.h"
#include "world/TiledMap.h"
#include "world/WorldBuildingType.h"
#include "world/WorldMapHooks.h"

namespace {

struct WorldMapState {
  engine::Ref<WorldMap> instance;
  int numcount = 0;
  glm::vec3 middleInWorldPos{0.0f};
  glm::vec3 jumpWorldPos{0.0f};
  OnEnteredMap onEnterMap;
  world::PointInfo pointInfo;
};

WorldMapState& State() {
  return ClientState<WorldMapState>();
}

// Both offsets have the same slope, 12 / 20.78 and 8 / 13.85 being about 0.577, or 30 degrees.
// Zooming therefore changes the distance, from 24 to 16, and not the viewing angle.
const glm::vec3 kZoomOut{0.0f, 12.0f, -20.78f};
const glm::vec3 kZoomIn{0.0f, 8.0f, -13.85f};

// One int per point: (12, 345) gives 120345. Keys stay distinct while y is within 0 to 9999, and
// sorting them orders by x, then y.
int PointKey(int x, int y) {
  return x * 10000 + y;
}

}  // namespace

engine::Ref<WorldMap>& WorldMap::Instance() {
  return State().instance;
}

int& WorldMap::numcount() {
  return State().numcount;
}

glm::vec3& WorldMap::m_middleInWorldPos() {
  return State().middleInWorldPos;
}

// Holds point coordinates in x and y, despite its type. All zeros means that no jump is pending.
glm::vec3& WorldMap::JumpWorldPos() {
  return State().jumpWorldPos;
}

// The flag belongs to CameraMoveTool; MoveScreenToWorldXZ raises it here as well, and Update
// clears it.
bool& WorldMap::m_startMoveMapFinished() {
  return CameraMoveTool::MoveCameToRest();
}

void WorldMap::CloseKindomWindows() {
  LoadBigMapInfo::LevelWorldMap();
  BuildingHeadManage::Clear();
}

OnEnteredMap& WorldMap::OnEnterMap() {
  return State().onEnterMap;
}

world::PointInfo& WorldMap::pointInfo() {
  return State().pointInfo;
}

TiledMap* WorldMap::TiledMapInstance() {
  auto map = Instance();
  return map ? map->TiledMap.Get() : nullptr;
}

// ---- lifecycle ----

void WorldMap::Awake() {
  // The first map to wake keeps the slot; a later one does not replace it.
  if (!Instance()) Instance() = engine::Ref<WorldMap>(this);
  LoadBigMapInfo::ClearAllMapsInfo();
  worldingBuildingDic.clear();
  screenPosition = glm::vec3(static_cast<float>(engine::Screen::width()) / 2.0f,
                             static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f);
  if (!TileCal) TileCal = gameObject().GetComponent<TileCal45>();
  if (!TiledMap) TiledMap = gameObject().GetComponent<::TiledMap>();
}

// Needs the player's role data to be loaded. The camera tool is set up before the first move,
// which already goes through it.
void WorldMap::Start() {
  worldingBuildingDic.clear();
  m_mapLayerMask = engine::LayerMask::GetMask({"Map"});
  m_buildingLayerMask = engine::LayerMask::GetMask({"Building"});
  m_marchArmyMask = engine::LayerMask::GetMask({"Player"});

  auto camera = MainCamera();
  if (camera) {
    m_cameraTool.InitCameraArm(
        camera->transform(), m_mapLayerMask | m_buildingLayerMask | m_marchArmyMask,
        [self = engine::Ref<WorldMap>(this)](engine::GameObject& obj, const glm::vec3& point) {
          // The tool keeps this handler, so the Ref is tested in case the map has been destroyed
          // by then.
          if (self) self->CameraHtiCallBack(obj, point);
        },
        kCameraSpeed);
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // Leaves a margin of 5% on each side: on a 1000 by 2000 screen the rectangle runs from (50,
    // 100) to (950, 1900).
    m_cameraTool.SetTouchRect(w * 0.05f, h * 0.05f, w * 0.95f, h * 0.95f);
    m_cameraTool.SetMapRoundBorder(360.5f, 0.6f, -0.6f, -723.5f);
    m_cameraTool.InitCameraZoom(kZoomOut, kZoomIn);
  } else {
    engine::Debug::LogError("WorldMap: the kingdom map has no main camera");
  }
  buildingQuaternion = engine::EulerRotation(glm::vec3(0.0f, -45.0f, 0.0f));

  const RoleInfo& role = *GlobalData::RoleData();
  MoveScreenToPointXY(role.X, role.Y, false);
  LoadBigMapInfo::EnterWorldMap();
  // Taken out of the state before it runs, so it fires once, and a handler set during the call is
  // kept for the next start.
  if (OnEnteredMap entered = std::exchange(OnEnterMap(), nullptr)) entered();

  seedsDic.clear();
  if (auto seeds = transform().Find(seedsRoot)) {
    for (int i = 0; i < seeds->childCount(); ++i) {
      auto seed = seeds->GetChild(i);
      // Seeds are looked up by object name, so the names under seedsRoot must match those
      // TemplateName returns.
      seedsDic[seed->gameObject().name()] = engine::Ref<engine::GameObject>(&seed->gameObject());
    }
  }
  // Comes after the move to the player's own point and so overrides it. The flag is read only in
  // Update, so of these two moves just the last one is reported. Clearing the jump lets the next
  // start open at the player's point again.
  if (glm::vec3 jump = JumpWorldPos(); jump != glm::vec3(0.0f)) {
    MoveScreenToPointXY(static_cast<int>(jump.x), static_cast<int>(jump.y), false);
    JumpWorldPos() = glm::vec3(0.0f);
  }
}

// The kept camera is looked up again once it is gone, disabled or no longer the main one.
engine::Ref<engine::Camera> WorldMap::MainCamera() {
  if (!m_camera || !m_camera->isMainCamera || !m_camera->isActiveAndEnabled())
    m_camera = engine::Camera::main();
  return m_camera;
}

void WorldMap::Update() {
  m_cameraTool.StepFrame();
  if (auto camera = MainCamera()) {
    const std::uint64_t version = camera->projectionVersion();
    glm::vec3& middle = m_middleInWorldPos();
    const KeptMiddle& kept = m_keptMiddle;
    // The middle is worked out again only if the projection, the screen point or the middle itself
    // has changed. The last test catches writes from elsewhere, such as MoveScreenToWorldXZ.
    if (!kept.kept || kept.version != version || !engine::SameBits(kept.screen, screenPosition) ||
        !engine::SameBits(kept.written, middle)) {
      const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
      // Follows the ray to the ground plane y = 0: from height 12 with a direction y of -0.5 that
      // is 24 steps along it. A level ray never meets the plane, so the old middle stays.
      if (ray.direction.y != 0.0f) middle = ray.origin + ray.direction * (ray.origin.y / -ray.direction.y);
      m_keptMiddle = {version, screenPosition, middle, true};
    }
  }
  if (m_startMoveMapFinished()) {
    m_startMoveMapFinished() = false;
    SendCenterInfo();
  }
}

void WorldMap::OnDestroy() {
  // Only the registered map empties the slot, so destroying another one leaves it alone.
  if (Instance().Get() == this) Instance().Reset();
}

// ---- camera ----

void WorldMap::SendCenterInfo() {
  const XY c = TileCal45::GetCenterXY();
  if (c.Equals(_lastSendCenter)) return;
  // Remembered before the range test, so a centre outside the map also counts as the last one, and
  // coming back to the earlier tile asks for its data again.
  _lastSendCenter = c;
  // The limits are inclusive: (511, 1023) is still requested, (512, 1023) is not.
  if (c.X < 1 || c.X > 511 || c.Y < 1 || c.Y > 1023) return;
  engine::Debug::Log("[WorldMap] > SendCenterInfo  x: " + std::to_string(c.X) +
                     " ,y: " + std::to_string(c.Y));
  LoadBigMapInfo::ReqCenterMapInfo(c.X, c.Y, false);
}

void WorldMap::MoveScreenToPointXY(int pointX, int pointY, bool select) {
  if (select) {
    if (auto* tiles = TiledMap.Get()) tiles->OnTileClicked(XY(pointX, pointY));
  }
  const glm::vec2 rig = TileCal45::GetCameraPos(XY(pointX, pointY));
  MoveScreenToWorldXZ(rig.x, rig.y);
}

// Writes the middle at once instead of waiting for Update to derive it from the camera. Its height
// is left as it was.
void WorldMap::MoveScreenToWorldXZ(float x, float z) {
  m_middleInWorldPos().x = x;
  m_middleInWorldPos().z = z;
  m_cameraTool.SetCameraPosition(glm::vec3(x, 0.0f, z));
  m_startMoveMapFinished() = true;
}

// ---- taps ----

void WorldMap::CameraHtiCallBack(engine::GameObject& obj, const glm::vec3&) {
  // An object's layer is an index while the masks are bits, so layer 3 becomes 8. Each mask holds
  // a single layer, which is why plain equality is enough.
  const int layer = 1 << obj.layer();
  const auto& hooks = WorldMapHooks::Current();
  if (layer == m_buildingLayerMask) {
    engine::Debug::Log("<b>[WorldMap]</b> > obj.layer == m_buildingLayerMask ");
    auto unit = obj.GetComponent<BuildUnit>();
    if (unit && unit->pointInfo && hooks.OpenPointInfo) hooks.OpenPointInfo(unit->pointInfo);
  } else if (layer == m_mapLayerMask) {
    const XY xy = TileCal ? TileCal->GetClickTileXY() : XY(0, 0);
    world::PointInfo& bare = pointInfo();
    bare.set_x(xy.X);
    bare.set_y(xy.Y);
    bare.set_pointtype(static_cast<int>(WorldPointType::NONE));
    bare.set_gridtype(1);
    engine::Debug::Log(std::string("<b>[WorldMap]</b> > hasData: ") +
                       (LoadBigMapInfo::HasCacheData(xy.X, xy.Y) ? "True" : "False"));
    // The window gets its own copy, since the shared record is overwritten by the next tap on the
    // ground.
    if (hooks.OpenPointInfo) hooks.OpenPointInfo(std::make_shared<world::PointInfo>(bare));
  } else if (layer == m_marchArmyMask) {
    if (hooks.ShowViewMarchReturnTips) hooks.ShowViewMarchReturnTips(obj);
  }
}

// ---- point models ----

std::string WorldMap::TemplateName(WorldPointType type, int subType, const PointInfoPtr& point) const {
  // The double modulo keeps the index within the array for any int: 7 gives 1 and -1 gives 5.
  if (type == WorldPointType::RESOURCE)
    return resourceTypeName[static_cast<std::size_t>(((subType % 6) + 6) % 6)];
  if (type == WorldPointType::MONSTER) {
    const int itemId = point ? point->itemid() : subType;
    auto row = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData, itemId);
    if (!row) {
      engine::Debug::LogError("Monster Data is null. MonsterId = " + std::to_string(itemId));
      return {};
    }
    const std::string own = "m" + row->model;
    // A monster without a seed of its own uses the shared one. A monster without a table row has
    // already returned an empty name, which yields no model.
    return seedsDic.contains(own) ? own : buildingName[4];
  }
  return buildingName[static_cast<std::size_t>(((static_cast<int>(type) % 7) + 7) % 7)];
}

// Tries the free list for this type and subtype first, then copies a seed. The result is null when
// neither is available, and the caller must then leave the point without a model.
engine::Ref<WorldBuildingType> WorldMap::GetBuildingModel(WorldPointType type, int subType,
                                                          const PointInfoPtr& point) {
  if (auto found = m_resourceManage.find(PoolKey(type, subType)); found != m_resourceManage.end()) {
    while (auto* node = found->second->GetTailDelNode()) {
      if (!node->node) continue;  // destroyed with its scene meanwhile
      auto model = node->node->GetComponent<WorldBuildingType>();
      if (!model) continue;
      // The model carries its list node along, so PutBack can hand in the same node instead of
      // making a new one.
      model->worldBuilding = node;
      return model;
    }
  }
  engine::Ref<WorldBuildingType> model;
  const std::string name = TemplateName(type, subType, point);
  if (auto seed = seedsDic.find(name); !name.empty() && seed != seedsDic.end() && seed->second) {
    auto copy = engine::Object::Instantiate(seed->second);
    copy->transform().SetLocalScale(glm::vec3(kModelScale));
    copy->transform().SetRotation(buildingQuaternion);
    model = copy->GetComponent<WorldBuildingType>();
    if (!model) model = copy->AddComponent<WorldBuildingType>();
    // Taps on a building find their point through this component, so each copy needs one.
    if (!copy->GetComponent<BuildUnit>()) copy->AddComponent<BuildUnit>();
    model->worldBuilding = nullptr;
    // Counts models made new; reused ones do not add to it.
    ++numcount();
  }
  if (!model)
    engine::Debug::Log("[WorldMap] > GetBuildingModel, type " + std::to_string(static_cast<int>(type)) +
                       ", return null;");
  return model;
}

// Files the model under the type and subtype it still carries, so it must run before Place gives
// the model new ones.
void WorldMap::PutBack(WorldBuildingType& model) {
  model.gameObject().SetActive(false);
  auto& list = m_resourceManage[PoolKey(model.buildingType, model.subType)];
  if (!list) list = std::make_unique<FreeList>();
  const engine::Ref<engine::GameObject> object(&model.gameObject());
  if (model.worldBuilding) {
    model.worldBuilding->node = object;
    list->AddheadNode(model.worldBuilding);
  } else {
    model.worldBuilding = list->AddheadNewNode(object);
  }
}

// The position fields are set before the model's Refresh reads them, and the unit gets its point
// before its own Refresh.
void WorldMap::Place(WorldBuildingType& model, WorldPointType type, int subType, int x, int y,
                     const PointInfoPtr& point) {
  const glm::vec2 ground = TileCal45::GetTilePosition(x, y);
  model.count = worldBuildingCount;
  model.buildingType = type;
  model.subType = subType;
  model.pointX = x;
  model.pointY = y;
  model.mapx = ground.x;
  model.mapy = ground.y;
  auto unit = model.gameObject().GetComponent<BuildUnit>();
  if (unit) unit->pointInfo = point;
  model.Refresh();
  if (unit) unit->Refresh();
}

// Brings one point up to date: it keeps, replaces, adds or removes the model there. With type NONE
// a shown model goes back to its pool and an empty point stays empty.
void WorldMap::AddWorldBuilding(WorldPointType p_buildingType, int p_subType, int p_pointX, int p_pointY,
                                const PointInfoPtr& pointsInfo, bool refresh) {
  if (p_buildingType == WorldPointType::RESOURCE && p_subType >= 1) {
    auto row = TableTool<ResTileClientData>::GetTableDataRow(TableType::ResTileClient, p_subType);
    if (!row) {
      // No row to say what the tile holds: the point gets no model, the others are drawn.
      engine::Debug::LogError("ResTileClientData is null. ItemId = " + std::to_string(p_subType));
      p_buildingType = WorldPointType::NONE;
    } else {
      // The tile's item id gives way to its resource type, so tiles of one resource share a
      // template and a free list.
      p_subType = row->res_type;
    }
  }
  const int key = PointKey(p_pointX, p_pointY);
  if (auto found = worldingBuildingDic.find(key); found != worldingBuildingDic.end()) {
    if (found->second) {
      WorldBuildingType& shown = *found->second;
      // Stamped before the comparison, so an unchanged model also counts as seen in this pass.
      shown.count = worldBuildingCount;
      // An unchanged model also keeps the point data it had; refresh forces the new data in.
      if (shown.buildingType == p_buildingType && shown.subType == p_subType && !refresh) return;
      PutBack(shown);
    }
    if (p_buildingType == WorldPointType::NONE) {
      worldingBuildingDic.erase(found);
      return;
    }
    // This may return the very model just put back. The lookup does not touch worldingBuildingDic,
    // so the iterator is still valid afterwards.
    auto model = GetBuildingModel(p_buildingType, p_subType, pointsInfo);
    if (!model) {
      worldingBuildingDic.erase(found);
      return;
    }
    found->second = model;
    Place(*model, p_buildingType, p_subType, p_pointX, p_pointY, pointsInfo);
    return;
  }
  if (p_buildingType == WorldPointType::NONE) return;
  auto model = GetBuildingModel(p_buildingType, p_subType, pointsInfo);
  if (!model) return;
  Place(*model, p_buildingType, p_subType, p_pointX, p_pointY, pointsInfo);
  worldingBuildingDic[key] = model;
}

// Opens a pass, to be closed by EndRefresh. The sweep runs only when more than kSweepAbove points
// are shown. Raising the count makes older stamps stale: after 5 becomes 6, models seen in this
// pass carry 6 and the others 5 or less.
void WorldMap::StartRefresh() {
  listDelDic.clear();
  refreshWorldBuilding = worldingBuildingDic.size() > static_cast<std::size_t>(kSweepAbove);
  if (refreshWorldBuilding) ++worldBuildingCount;
}

// Returns the keys of the removed points, empty when no sweep was due.
std::vector<int> WorldMap::EndRefresh() {
  if (refreshWorldBuilding) {
    for (const auto& [key, model] : worldingBuildingDic) {
      if (!model) {
        listDelDic.push_back(key);
        continue;
      }
      // A model of a block still around the centre stays: its block may simply not be part of
      // this pass.
      if (model->count != worldBuildingCount &&
          !LoadBigMapInfo::InCurrentScheme(model->pointX, model->pointY))
        listDelDic.push_back(key);
    }
    // The keys are gathered first because erasing inside the loop above would invalidate its
    // iterator. Sorting makes the order of removal, and of the returned list, independent of the
    // map's own order.
    std::sort(listDelDic.begin(), listDelDic.end());
    for (int key : listDelDic) {
      auto found = worldingBuildingDic.find(key);
      if (found->second) PutBack(*found->second);
      worldingBuildingDic.erase(found);
    }
  }
  // Runs after each pass, with or without a sweep.
  if (auto* tiles = TiledMap.Get()) tiles->ClearSurface();
  return listDelDic;
}
