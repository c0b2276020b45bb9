// The marches known to the kingdom map and their drawing: an arrow along each moving march's
// path and a figure walking it, the zombie-march show and the camera moves to a point.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/MarchHero.h"
#include "march/PathArrow.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VectorMath.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "ui/UIManager.h"
#include "world/TileCal45.h"
#include "world/WorldMap.h"

namespace {

// One drawing waiting for the next frame, when its arrow and figure are made.
struct PendingDraw {
  int64_t marchId;
  uint64_t drawing;
  uint64_t map;  // the map it was drawn for
  glm::vec3 from, to, moveFrom;
  float left;
};

// A drawn march's entry taken out of the table of drawn marches; the drawing that lays its
// objects again puts the same entry back.
using DrawnEntry = std::map<int64_t, MapManager::PathGuid>::node_type;

// The objects of a drawn march whose newer record came, held until its drawing at the next frame
// lays them again in place.
struct HeldDraw {
  int64_t marchId;
  DrawnEntry entry;
  const MapManager::PathGuid& objects() const { return entry.mapped(); }
};

struct MapDisplay {
  engine::Ref<MapManager> instance;
  uint64_t mapGeneration = 0;  // counts the maps that became the instance
  std::map<int64_t, MapManager::PathGuid> pathGuids;
  std::vector<int64_t> needRemove;
  engine::Ref<engine::GameObject> marchingHero;
  // How many times each march has been drawn: a load that finishes after a newer drawing of its
  // march is dropped.
  std::unordered_map<int64_t, uint64_t> drawings;
  std::vector<PendingDraw> pending, drawingNow;
  std::vector<HeldDraw> held, heldNow;
  std::map<int64_t, world::MarchInfo> loose;  // drawn records that are not in the table (the zombie show)
  world::MarchInfo pushRecord;                // PushRecord
};

MapDisplay& Display() {
  return ClientState<MapDisplay>();
}

constexpr const char* kArrowTemplate = "PathArrow";
constexpr int kFigureRenderQueue = 3110;
constexpr float kZComingSeconds = 10.0f;
// A figure is held for its drawing only while it is at least this many frames from its end, so
// that no step before the drawing brings it there.
constexpr float kHoldMargin = 2.0f;

glm::vec3 Ground(int x, int y) {
  const glm::vec2 at = TileCal45::GetTilePosition(x, y);
  return glm::vec3(at.x, 0.0f, at.y);
}

void SetLayer(engine::GameObject& object, const char* name) {
  const int layer = engine::LayerMask::NameToLayer(name);
  if (layer >= 0) object.SetLayer(layer);
}

// Whether the march belongs to the player's side: the alliance when the player has one, else
// the player.
bool IsOwnSide(const world::MarchInfo& march) {
  const auto& role = GlobalData::RoleData();
  if (role && !role->Tag.empty()) return march.tag() == role->Tag;
  const auto& user = GlobalData::m_userInfo();
  return user && march.uid() == user->userID();
}

// A load is still wanted: the same map is shown and no newer drawing of the march began.
bool StillWanted(uint64_t map, int64_t marchId, uint64_t drawing) {
  const MapDisplay& display = Display();
  if (!display.instance || display.mapGeneration != map) return false;
  const auto found = display.drawings.find(marchId);
  return found != display.drawings.end() && found->second == drawing;
}

const world::MarchInfo* RecordOf(int64_t marchId) {
  const auto& table = MapManager::DicMapMarch();
  if (const auto kept = table.find(marchId); kept != table.end()) return &kept->second.record;
  const auto& loose = Display().loose;
  const auto found = loose.find(marchId);
  return found == loose.end() ? nullptr : &found->second;
}

// Destroys a drawn march's objects at the frame's end, the arrow first.
void TakeAway(const MapManager::PathGuid& objects) {
  if (objects.ObjArrow) engine::Object::Destroy(objects.ObjArrow);
  if (objects.ObjHero) engine::Object::Destroy(objects.ObjHero);
}

// The entry of the objects drawn for a march, out of the table of drawn marches (no longer the
// marching figure); empty when none are drawn.
DrawnEntry TakeDrawn(int64_t marchId) {
  auto& drawn = MapManager::DicPathGuids();
  const auto found = drawn.find(marchId);
  if (found == drawn.end()) return {};
  DrawnEntry entry = drawn.extract(found);
  const MapManager::PathGuid& objects = entry.mapped();
  if (objects.ObjHero && MapManager::marchingHero() == objects.ObjHero) MapManager::marchingHero().Reset();
  return entry;
}

// Whether a leg of `time` seconds, `elapsed` of them gone, has way left to draw.
bool HasWayLeft(float time, float elapsed) {
  return !(time <= 0.0f || time - elapsed <= 0.0f);
}

// The figure's walker when a drawn march's objects can be laid again in place for the record
// (figure named `figure`) instead of copied anew: both alive, active and at the scene's top, the
// arrow with its component, the figure copied from that template and still on its way after a
// step of `step` seconds, so that nothing but its walk and animation has changed it.
MarchHero* LaysAgain(const MapManager::PathGuid& objects, const std::string& figure, float step) {
  const engine::GameObject* hero = objects.ObjHero.Get();
  const engine::GameObject* arrow = objects.ObjArrow.Get();
  if (!hero || !arrow || !hero->activeInHierarchy() || !arrow->activeInHierarchy() ||
      hero->transform().parent() || arrow->transform().parent() || !arrow->GetComponent<PathArrow>())
    return nullptr;
  auto walker = hero->GetComponent<MarchHero>();
  if (!walker || walker->m_figure != figure || !walker->WalksOnAfter(step)) return nullptr;
  return walker.Get();
}

std::vector<HeldDraw>::iterator HeldOf(std::vector<HeldDraw>& held, int64_t marchId) {
  return std::find_if(held.begin(), held.end(),
                      [marchId](const HeldDraw& h) { return h.marchId == marchId; });
}

// A held march whose record no longer fits its objects loses them at this frame's end, as its
// push would have taken them.
void DropHeldUnlessFits(int64_t marchId, const world::MarchInfo& record) {
  auto& held = Display().held;
  const auto found = HeldOf(held, marchId);
  if (found == held.end() ||
      LaysAgain(found->objects(), MapManager::FigureName(record), kHoldMargin * engine::Time::deltaTime()))
    return;
  TakeAway(found->objects());
  held.erase(found);
}

// The behaviours of an object and of every object below it, depth first.
template <class F>
void InTreeOrder(engine::GameObject& object, F& visit) {
  object.ForEachComponent<engine::Behaviour>(visit);
  object.transform().VisitChildren([&](engine::Transform& child) { InTreeOrder(child.gameObject(), visit); });
}

// Puts an object's running behaviours last in the frame's lists, in the order a copy of its
// template made now would enable them: the root's own, then each child's (depth first), then
// those the drawing added to the root (from `added` on). The root's are read once; those from
// `added` on are moved behind the children's.
void RelistAsNew(engine::GameObject& root, const engine::Component* added) {
  thread_local std::vector<engine::Behaviour*> running;
  running.clear();
  bool hasAdded = false;
  std::size_t addedAt = 0;
  auto keep = [](engine::Behaviour& b) {
    if (b.isActiveAndEnabled()) running.push_back(&b);
  };
  root.ForEachComponent<engine::Behaviour>([&](engine::Behaviour& b) {
    if (&b == added) {
      hasAdded = true;
      addedAt = running.size();
    }
    keep(b);
  });
  const std::size_t rootEnd = running.size();
  root.transform().VisitChildren([&](engine::Transform& child) { InTreeOrder(child.gameObject(), keep); });
  if (hasAdded)
    std::rotate(running.begin() + static_cast<std::ptrdiff_t>(addedAt),
                running.begin() + static_cast<std::ptrdiff_t>(rootEnd), running.end());
  for (engine::Behaviour* b : running) b->SetEnabled(false);
  for (engine::Behaviour* b : running) b->SetEnabled(true);
}

// The march's record moves into its figure's walker.
void PlaceFigure(engine::GameObject& figure, const std::string& figureName, world::MarchInfo&& march,
                 const glm::vec3& moveFrom, const glm::vec3& to, float left,
                 const engine::Ref<engine::GameObject>& arrow) {
  figure.transform().SetPosition(moveFrom + glm::vec3(0.0f, 0.005f, 0.0f));
  figure.transform().SetLocalScale(glm::vec3(0.2f));
  if (auto animation = figure.GetComponent<engine::Animation>()) animation->Play("run");
  MapManager::SetMarchHeroRenderQueue(figure);
  for (int i = 0; i < figure.transform().childCount(); ++i)
    SetLayer(figure.transform().GetChild(i)->gameObject(), "Player");
  figure.transform().SetRotation(engine::LookRotation(to - moveFrom, glm::vec3(0.0f, 1.0f, 0.0f)));
  auto hero = figure.AddComponent<MarchHero>();
  hero->m_figure = figureName;
  hero->m_marchInfo = std::move(march);
  hero->m_arrow = arrow;
  hero->Walk(moveFrom + glm::vec3(0.0f, 0.005f, 0.0f), to, left);
  auto box = figure.AddComponent<engine::BoxCollider>();
  box->center = glm::vec3(0.0f, 1.0f, 0.0f);
  box->size = glm::vec3(2.0f);
}

// Lays a drawn march's arrow and figure again in place as LoadPath lays new copies: the same
// poses, animation, walk and record, Start's texture set-up of the arrow, the behaviours last in
// the frame's lists and the objects last at the scene's top, arrow then figure. The figure's
// render queues, layers and collider were set when it was placed and nothing else writes them.
void LayAgain(const PendingDraw& p, const world::MarchInfo& record, DrawnEntry&& entry, MarchHero& hero) {
  const MapManager::PathGuid& objects = entry.mapped();
  engine::GameObject& arrow = *objects.ObjArrow.Get();
  engine::GameObject& figure = *objects.ObjHero.Get();
  SetLayer(arrow, "Default");
  arrow.GetComponent<PathArrow>()->LayAgain(p.from, p.to);
  const glm::vec3 start = p.moveFrom + glm::vec3(0.0f, 0.005f, 0.0f);
  figure.transform().SetPosition(start);
  figure.transform().SetLocalScale(glm::vec3(0.2f));
  if (auto animation = figure.GetComponent<engine::Animation>()) animation->Play("run");
  figure.transform().SetRotation(engine::LookRotation(p.to - p.moveFrom, glm::vec3(0.0f, 1.0f, 0.0f)));
  hero.m_marchInfo = record;
  hero.Walk(start, p.to, p.left);
  MarchHero::Instance() = engine::Ref<MarchHero>(&hero);  // as a new walker's Awake
  RelistAsNew(arrow, nullptr);
  RelistAsNew(figure, &hero);
  // Both last at the scene's top, arrow then figure, in one move when they stand together (as
  // the last lay left them). Their behaviours' switches read no order of the scene's objects.
  arrow.transform().SetAsLastSiblingWith(figure.transform());
  MapManager::marchingHero() = objects.ObjHero;
  MapManager::DicPathGuids().insert(std::move(entry));  // an entry drawn for it since stays
}

// Makes the arrow and the figure of one drawing, or lays again those held for it; dropped when
// the map or the drawing is no longer the current one.
void LoadPath(const PendingDraw& p, std::vector<HeldDraw>& held) {
  const world::MarchInfo* record = RecordOf(p.marchId);
  if (!record || !StillWanted(p.map, p.marchId, p.drawing)) return;
  std::string figureName = MapManager::FigureName(*record);
  if (const auto found = HeldOf(held, p.marchId); found != held.end()) {
    DrawnEntry entry = std::move(found->entry);
    held.erase(found);
    if (MarchHero* hero = LaysAgain(entry.mapped(), figureName, 0.0f)) {
      LayAgain(p, *record, std::move(entry), *hero);
      return;
    }
    TakeAway(entry.mapped());
  }
  world::MarchInfo marchInfo = *record;
  GlobalData::NEWBUILDING(kArrowTemplate, [&](const engine::Ref<engine::GameObject>& arrow) {
    if (!arrow) return;
    if (!StillWanted(p.map, p.marchId, p.drawing)) {
      engine::Object::Destroy(arrow);
      return;
    }
    SetLayer(*arrow, "Default");
    auto path = arrow->GetComponent<PathArrow>();
    if (!path) path = arrow->AddComponent<PathArrow>();
    path->Init(p.from, p.to);
    GlobalData::NEWHERO(figureName, [&](const engine::Ref<engine::GameObject>& figure) {
      // Without its figure the march is not drawn at all.
      if (!figure || !StillWanted(p.map, p.marchId, p.drawing)) {
        if (figure) engine::Object::Destroy(figure);
        engine::Object::Destroy(arrow);
        return;
      }
      PlaceFigure(*figure, figureName, std::move(marchInfo), p.moveFrom, p.to, p.left, arrow);
      MapManager::marchingHero() = figure;
      MapManager::DicPathGuids().try_emplace(p.marchId, MapManager::PathGuid{figure, arrow});
    });
  });
}

// The drawings of the last frame, in order. Held objects that no drawing laid again go.
void DrawPending() {
  MapDisplay& display = Display();
  std::swap(display.pending, display.drawingNow);
  std::swap(display.held, display.heldNow);
  for (const PendingDraw& p : display.drawingNow) LoadPath(p, display.heldNow);
  display.drawingNow.clear();
  for (const HeldDraw& h : display.heldNow) TakeAway(h.objects());
  display.heldNow.clear();
}

}  // namespace

std::map<int64_t, world::ClientMarchInfo>& MapManager::DicMapMarch() {
  return ClientState<std::map<int64_t, world::ClientMarchInfo>>();
}

engine::Ref<MapManager>& MapManager::Instance() {
  return Display().instance;
}

std::map<int64_t, MapManager::PathGuid>& MapManager::DicPathGuids() {
  return Display().pathGuids;
}

world::MarchInfo& MapManager::PushRecord() {
  return Display().pushRecord;
}

std::vector<int64_t>& MapManager::lstNeedRemove() {
  return Display().needRemove;
}

engine::Ref<engine::GameObject>& MapManager::marchingHero() {
  return Display().marchingHero;
}

void MapManager::Awake() {
  if (Instance()) return;
  Instance() = engine::Ref<MapManager>(this);
  ++Display().mapGeneration;
}

void MapManager::OnDestroy() {
  if (Instance().Get() != this) return;
  Instance().Reset();
  // No drawing of this map lays its held objects again.
  auto& held = Display().held;
  for (const HeldDraw& h : held) TakeAway(h.objects());
  held.clear();
}

void MapManager::UpdateMapMarchInfo(world::MarchInfo marchInfo) {
  UpdateMapMarchInfoSwapping(marchInfo);
}

void MapManager::UpdateMapMarchInfoSwapping(world::MarchInfo& marchInfo) {
  if (marchInfo.marchtype() == static_cast<int>(EmMarchType::Alliance_Rally_Battle) &&
      marchInfo.state() == static_cast<int>(EmMarchState::RALLY_ASSEMBLED))
    return;
  const int64_t marchId = marchInfo.marchid();
  world::ClientMarchInfo& kept = DicMapMarch()[marchId];
  kept.record.Swap(&marchInfo);
  if (!Display().held.empty()) DropHeldUnlessFits(marchId, kept.record);
  kept.IsHasTips = false;
  kept.IsShowInMap = false;
  if (Instance()) ShowKnown(marchId, kept);
}

void MapManager::UpdateMapShowMarch() {
  if (!Instance()) return;
  for (auto& [marchId, march] : DicMapMarch()) ShowKnown(marchId, march);
}

void MapManager::ShowKnown(int64_t marchId, world::ClientMarchInfo& march) {
  const auto state = static_cast<EmMarchState>(march.record.state());
  if (march.IsShowInMap || (state != EmMarchState::MARCHING && state != EmMarchState::RETURNING)) return;
  march.IsShowInMap = true;
  if (world::LeftTime(march.record).TotalSeconds() > 0)
    ShowMarchTroop(march.record);
  else
    lstNeedRemove().push_back(marchId);
}

void MapManager::ResetMapShowMarch() {
  auto& table = DicMapMarch();
  auto& held = Display().held;
  for (int64_t marchId : lstNeedRemove()) {
    table.erase(marchId);
    if (const auto found = HeldOf(held, marchId); found != held.end()) {
      TakeAway(found->objects());
      held.erase(found);
    }
  }
  lstNeedRemove().clear();
  for (auto& [marchId, march] : table) march.IsShowInMap = false;
}

void MapManager::ShowMarchTroop(const world::MarchInfo& march) {
  const auto state = static_cast<EmMarchState>(march.state());
  int sx = 0, sy = 0, ex = 0, ey = 0;
  float time = 0.0f, elapsed = 0.0f;
  if (state == EmMarchState::MARCHING) {
    sx = march.startpoint().x(), sy = march.startpoint().y();
    ex = march.target().x(), ey = march.target().y();
    time = static_cast<float>(world::TottalTime(march).TotalSeconds());
    elapsed = static_cast<float>(world::LastTime(march).TotalSeconds());
  } else if (state == EmMarchState::RETURNING) {
    sx = march.target().x(), sy = march.target().y();
    ex = march.startpoint().x(), ey = march.startpoint().y();
    time = static_cast<float>(world::ReturnTotalTime(march).TotalSeconds());
    elapsed = static_cast<float>(world::ReturnLastTime(march).TotalSeconds());
  } else {
    UpdatePathGuid(march);
    if (state == EmMarchState::ARRIVED)
      engine::Debug::Log("军团到达的通知：ARRIVED " + std::to_string(march.marchid()) + " " +
                         std::to_string(march.marchtype()));
    return;
  }
  // A march drawn again keeps its objects to be laid again in place when they fit its record.
  if (HasWayLeft(time, elapsed))
    HoldForRedraw(march);
  else
    UpdatePathGuid(march);
  InitMovePath(march, sx, sy, ex, ey, time, elapsed);
}

void MapManager::HoldForRedraw(const world::MarchInfo& march) {
  DrawnEntry entry = TakeDrawn(march.marchid());
  if (!entry) {
    DropHeldUnlessFits(march.marchid(), march);  // a second record in the same frame
    return;
  }
  auto& held = Display().held;
  if (HeldOf(held, march.marchid()) == held.end() &&
      LaysAgain(entry.mapped(), FigureName(march), kHoldMargin * engine::Time::deltaTime()))
    held.push_back({march.marchid(), std::move(entry)});
  else
    TakeAway(entry.mapped());
}

void MapManager::UpdatePathGuid(const world::MarchInfo& march) {
  if (const DrawnEntry entry = TakeDrawn(march.marchid())) TakeAway(entry.mapped());
}

void MapManager::SetMarchHeroRenderQueue(engine::GameObject& figure) {
  for (auto& renderer : figure.GetComponentsInChildren<engine::MeshRenderer>(true))
    for (auto& material : renderer->materials()) material->renderQueue = kFigureRenderQueue;
}

std::string MapManager::FigureName(const world::MarchInfo& march) {
  switch (static_cast<EmMarchType>(march.marchtype())) {
    case EmMarchType::Scout: return "Hero_Scout";
    case EmMarchType::Battle:
    case EmMarchType::Attack_Npc_City: return IsOwnSide(march) ? "Hero_PVP" : "Hero_PVP_RED";
    case EmMarchType::Gather_Resource: return "Hero_Truck";
    case EmMarchType::Z_Coming: return "Hero_Z";
    default: return "Hero_Nan_Zhanshi";
  }
}

void MapManager::InitMovePath(const world::MarchInfo& marchInfo, int sx, int sy, int ex, int ey, float time,
                              float lastTime) {
  if (!HasWayLeft(time, lastTime)) {
    engine::Debug::Log("军团剩余时间为负数,不显示路径！");
    return;
  }
  const float left = time - lastTime;
  const glm::vec3 from = Ground(sx, sy);
  const glm::vec3 to = Ground(ex, ey);
  const glm::vec3 moveFrom = from + (to - from) * (lastTime / time);
  const int64_t marchId = marchInfo.marchid();
  MapDisplay& display = Display();
  if (!DicMapMarch().contains(marchId)) display.loose[marchId] = marchInfo;
  const uint64_t drawing = ++display.drawings[marchId];
  // The objects are made at the next frame's start, as the asset pools hand them out; nothing
  // waits for them.
  if (display.pending.empty()) engine::Engine::PostToMainThread(&DrawPending);
  display.pending.push_back({marchId, drawing, display.mapGeneration, from, to, moveFrom, left});
}

void MapManager::ShowZComing() {
  const int64_t end = CUserProfile::m_userProfile().zombieatkendtime();
  if (end < 0 || end <= GlobalData::GetServerTimeSecond()) return;
  if (engine::SettingsStore::GetInt(ComingZ_MineShowed) != 0) return;
  engine::SettingsStore::SetInt(ComingZ_MineShowed, 1);
  const auto& role = GlobalData::RoleData();
  const int x = role ? role->X : 0;
  const int y = role ? role->Y : 0;
  world::MarchInfo zombies;
  zombies.set_marchtype(static_cast<int>(EmMarchType::Z_Coming));
  zombies.set_state(static_cast<int>(EmMarchState::MARCHING));
  zombies.mutable_startpoint()->set_x(x + 5);
  zombies.mutable_startpoint()->set_y(y - 5);
  zombies.mutable_target()->set_x(x);
  zombies.mutable_target()->set_y(y);
  InitMovePath(zombies, x + 5, y - 5, x, y, kZComingSeconds, 0.0f);
}

void MapManager::OnKindomMap(const std::string& mapName, Action act) {
  auto ui = UIManager::Instance();
  if (ui && ui->UiState() == EmSceneState::Kindom) {
    act();
    return;
  }
  if (!ui) return;
  WorldMap::OnEnterMap() = std::move(act);
  ui->ChangeToMap(mapName, EmSceneState::Kindom, true);
}

void MapManager::LookAtMarch(int x, int y) {
  OnKindomMap("Kindom", [x, y] {
    if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, false);
  });
}

void MapManager::GoToTargetPosition(const common::Position& target) {
  OnKindomMap("", [x = target.x(), y = target.y()] {
    if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, false);
  });
}
