/*
 * Keeps pooled tile objects standing for the part of the map in view. Update compares the view's
 * centre with the last one used, and a large enough move makes RefreshTilesEnumerator return
 * terrain that left the view and spawn what is lacking, terrain first and surface decorations
 * after it. Both kinds are held by tile id, which prevents double spawning. Decorations give way
 * to cached map points: the refresh doesn't spawn them there, and the ClearSurface calls take away
 * those already standing.
 */
#include "world/TiledMap.h"

#include <algorithm>

#include "assets/AssetPool.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "world/PointBlockCache.h"
#include "world/TileCal45.h"
#include "world/TileData.h"

namespace {

constexpr int kTileIdWidth = 512;

bool IsSur4(const TileParams& source) {
  return source.Type == "Sur4";
}

}  // namespace

// SpawnTile sets the mesh only on a tile that has a filter, so one is added when the object lacks
// it.
void Tile::Awake() {
  if (!MeshFilter) MeshFilter = gameObject().GetComponent<engine::MeshFilter>();
  if (!MeshFilter) MeshFilter = gameObject().AddComponent<engine::MeshFilter>();
}

void TiledMap::Awake() {
  // So far from any real centre that the first CheckCenter is bound to refresh.
  _LastCenter = XY(2147483647, 2147483647);
  if (!TileCalComponent) TileCalComponent = gameObject().GetComponent<TileCal45>();
  if (!TilePool) {
    if (auto pool = transform().Find("TilePool")) TilePool = pool->gameObject().GetComponent<Pool>();
  }
  auto templates = transform().Find("TileTemplates");
  const auto find = [&](const char* name) {
    // Without the templates' parent each look-up yields an empty reference, and tiles of that type
    // are then not spawned.
    return templates ? templates->Find(name) : engine::Ref<engine::Transform>();
  };
  if (!Desert) Desert = find("Desert");
  if (!Snow) Snow = find("Snow");
  if (!Sur) Sur = find("Sur");
  if (!Sur4) Sur4 = find("Sur4");
  if (!SelectTilePos) {
    if (auto marker = transform().Find("SelectTilePos"))
      SelectTilePos = engine::Ref<engine::GameObject>(&marker->gameObject());
  }
  // Meshes assigned beforehand enter the cache under their names, so LoadTiledMesh finds them
  // without touching the bundle.
  for (const auto& mesh : Meshes)
    if (mesh) _meshDict[mesh->name] = mesh;
}

void TiledMap::OnEnable() {
  if (SelectTilePos) SelectTilePos->SetActive(false);
  TileCal45::OnTileClicked().Add(this, &TiledMap::OnTileClicked);
  // Queues draw in rising order: the map's base, then terrain, then single decorations, then
  // four-cell ones. The five materials must be set by now.
  DesertMat->renderQueue = 2001;
  SnowMat->renderQueue = 2001;
  SurMat->renderQueue = 2002;
  Sur4Mat->renderQueue = 2003;
  MapMat->renderQueue = 2000;
}

void TiledMap::OnDisable() {
  // The delegate belongs to the client's state, so a subscription left behind would go on pointing
  // at this component.
  TileCal45::OnTileClicked().Remove(this, &TiledMap::OnTileClicked);
}

void TiledMap::Update() {
  if (TileCalComponent) CheckCenter(TileCalComponent->GetCenterV2());
}

bool TiledMap::CheckCenter(const glm::vec2& centre) {
  // Doubles, because squaring the starting value of _LastCenter would overflow an int.
  const double dx = static_cast<double>(centre.x) - _LastCenter.X;
  const double dz = static_cast<double>(centre.y) - _LastCenter.Y;
  if (dx * dx + dz * dz <= kRefreshDistance2) return false;
  // Stored before the refresh, which reads it when it orders the tiles.
  _LastCenter = XY(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y));
  RefreshTilesEnumerator();
  return true;
}

std::shared_ptr<const engine::Mesh> TiledMap::LoadTiledMesh(const std::string& sourceImg) {
  if (auto found = _meshDict.find(sourceImg); found != _meshDict.end() && found->second) return found->second;
  auto asset = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>(kMeshFolder + sourceImg);
  // A failed load isn't cached, so the next tile with this image tries again.
  if (!asset) return nullptr;
  auto mesh = std::make_shared<const engine::Mesh>(sourceImg, asset->bytes());
  _meshDict[sourceImg] = mesh;
  return mesh;
}

engine::Ref<engine::Transform> TiledMap::FetchPrefab(const std::string& type) const {
  // Types share templates: grass uses the desert one, lake the snow one and rock the decoration
  // one. The mesh set at spawning tells them apart.
  switch (ParseTileType(type)) {
    case ETileType::Desert:
    case ETileType::Grass: return Desert;
    case ETileType::Snow:
    case ETileType::Lake: return Snow;
    case ETileType::Sur:
    case ETileType::Rock: return Sur;
    case ETileType::Sur4: return Sur4;
    case ETileType::None: break;
  }
  return {};
}

void TiledMap::OnTileClicked(XY xy) {
  if (!SelectTilePos) return;
  SelectTilePos->SetActive(true);
  const glm::vec3 at = TileCal45::GetTilePosition(xy);
  // Slightly above the tile plane at height 0, so that the marker and the tile don't lie in the
  // same plane.
  SelectTilePos->transform().SetPosition(glm::vec3(at.x, 0.02f, at.z));
}

engine::Ref<Tile> TiledMap::SpawnTile(const engine::Ref<engine::Transform>& prefab, const glm::vec3& at,
                                      const std::string& image) {
  if (!TilePool || !prefab) return {};
  auto object = TilePool->Spawn(prefab);
  if (!object) return {};
  object->SetPosition(at);
  auto tile = object->gameObject().GetComponent<Tile>();
  // A pooled object may still carry the mesh of its previous use, so it is set on every spawn.
  if (tile && tile->MeshFilter) tile->MeshFilter->sharedMesh = LoadTiledMesh(image);
  return tile;
}

// Hands over the object only; the caller erases the entry from its own table.
void TiledMap::Return(const engine::Ref<Tile>& tile) {
  if (tile && TilePool) TilePool->Despawn(engine::Ref<engine::Transform>(&tile->transform()));
}

void TiledMap::RefreshTilesEnumerator() {
  if (!TileCalComponent) return;
  // Copied, since TileCal45 refills the same list on its next call.
  _XyList = TileCalComponent->FuncGetvisableTileDict();
  std::unordered_map<int, bool> visible;
  visible.reserve(_XyList.size());
  for (const XY& xy : _XyList) visible[FetchTileId(xy)] = true;

  const auto distance = [this](const XY& xy) {
    const int64_t dx = static_cast<int64_t>(xy.X) - _LastCenter.X;
    const int64_t dy = static_cast<int64_t>(xy.Y) - _LastCenter.Y;
    return dx * dx + dy * dy;
  };
  std::vector<XY> ordered = _XyList;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](const XY& a, const XY& b) { return distance(a) < distance(b); });

  for (auto it = _MapTrans.begin(); it != _MapTrans.end();) {
    if (visible.contains(it->first)) {
      ++it;
      continue;
    }
    Return(it->second);
    // Erasing yields the next valid iterator; advancing the erased one would be undefined.
    it = _MapTrans.erase(it);
  }

  for (const XY& xy : ordered) {
    const int id = FetchTileId(xy);
    // Terrain still standing from the last refresh is kept, so a small move spawns just the newly
    // seen tiles.
    if (_MapTrans.contains(id)) continue;
    const TileParams source = TileCalComponent->GetSource(xy);
    if (source.Image.empty()) continue;
    const auto prefab = FetchPrefab(source.Type);
    if (!prefab) continue;
    if (auto tile = SpawnTile(prefab, TileCal45::GetTilePosition(xy), source.Image)) _MapTrans[id] = tile;
  }

  const PointBlockCache& points = PointBlockCache::Current();
  for (const XY& xy : ordered) {
    const int id = FetchTileId(xy);
    if (_MapSurs.contains(id)) continue;
    // A cell whose map point is occupied stays free of decoration.
    if (points.HasCacheData(xy.X, xy.Y)) continue;
    const TileParams source = TileCalComponent->GetSurSource(xy);
    if (IsSur4(source)) {
      // A four-cell decoration needs its neighbouring cells free as well; one occupied point among
      // them is enough to leave it out.
      const auto near = GetSurNearXys(xy.X, xy.Y);
      if (std::any_of(near.begin(), near.end(),
                      [](const XY& n) { return LoadBigMapInfo::HasCacheData(n.X, n.Y); }))
        continue;
    }
    if (source.Image.empty()) continue;
    const auto prefab = FetchPrefab(source.Type);
    if (!prefab) continue;
    if (auto tile = SpawnTile(prefab, TileCal45::GetTilePosition(xy), source.Image)) _MapSurs[id] = tile;
  }
}

void TiledMap::ClearSurface() {
  // The ids are copied first because the loop below erases from the table they come from.
  std::vector<int> ids;
  ids.reserve(_MapSurs.size());
  for (const auto& [id, tile] : _MapSurs) ids.push_back(id);
  const PointBlockCache& points = PointBlockCache::Current();
  for (int id : ids) {
    const XY xy = FetchTileXY(id);
    // The same test as at spawning, so what is removed here isn't put back by the next refresh
    // while the point stays occupied.
    bool covered = points.HasCacheData(xy.X, xy.Y);
    if (!covered && TileCalComponent && IsSur4(TileCalComponent->GetSurSource(xy))) {
      for (const XY& near : GetSurNearXys(xy.X, xy.Y)) {
        if (points.HasCacheData(near.X, near.Y)) {
          covered = true;
          break;
        }
      }
    }
    if (!covered) continue;
    Return(_MapSurs[id]);
    _MapSurs.erase(id);
  }
}

void TiledMap::ClearSurface(int x, int y) {
  // Tries the cell itself and then the places from which a four-cell decoration would reach it, as
  // GetAreaSurSource does: for (7, 5) these are (6, 4), (8, 4) and (7, 3). The first one standing
  // is returned to the pool and the search ends.
  for (const XY& anchor : {XY(x, y), XY(x - 1, y - 1), XY(x + 1, y - 1), XY(x, y - 2)}) {
    // At the map's edges some of these places lie outside it, such as (-1, 4) for (0, 5), and are
    // passed over before an id is formed.
    if (anchor.X < 0 || anchor.Y < 0 || anchor.X >= kTileIdWidth) continue;
    const auto found = _MapSurs.find(FetchTileId(anchor));
    if (found == _MapSurs.end()) continue;
    Return(found->second);
    _MapSurs.erase(found);
    return;
  }
}
