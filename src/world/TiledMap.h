// The kingdom map's ground: a pooled tile object for the terrain of every visible cell (layer
// "Base") and for the surface decoration anchored on it (layer "Sur"), each showing the prebaked
// mesh named after its image. Decorations stay off cells that hold a map point; a four-cell
// decoration stays off while any of its cells holds one. It also highlights the selected tile and
// lends its materials to windows that show tile images.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/Pool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"
#include "world/XY.h"

class TileCal45;

// The component on every tile template: the filter that shows the tile's mesh.
class Tile : public engine::Behaviour {
 public:
  Tile() = default;
  Tile(const Tile& other) : engine::Behaviour(other) {}
  engine::Ref<engine::MeshFilter> MeshFilter;

 protected:
  void Awake() override;
};

class TiledMap : public engine::Behaviour {
 public:
  static constexpr float kRefreshDistance2 = 5.0f;  // squared centre move before a refresh
  static constexpr const char* kMeshFolder = "TiledMap/Bakerd/Meshes/";

  TiledMap() = default;
  TiledMap(const TiledMap& other) : engine::Behaviour(other) {}

  engine::Ref<Pool> TilePool;
  engine::Ref<engine::Transform> Desert, Snow, Sur, Sur4;
  engine::Ref<TileCal45> TileCalComponent;
  engine::Ref<engine::GameObject> SelectTilePos;
  std::shared_ptr<engine::Material> DesertMat = std::make_shared<engine::Material>("DesertMat");
  std::shared_ptr<engine::Material> SnowMat = std::make_shared<engine::Material>("SnowMat");
  std::shared_ptr<engine::Material> SurMat = std::make_shared<engine::Material>("SurMat");
  std::shared_ptr<engine::Material> Sur4Mat = std::make_shared<engine::Material>("Sur4Mat");
  std::shared_ptr<engine::Material> MapMat = std::make_shared<engine::Material>("MapMat");
  std::vector<std::shared_ptr<const engine::Mesh>> Meshes;

  XY _LastCenter{2147483647, 2147483647};
  std::unordered_map<int, engine::Ref<Tile>> _MapTrans;  // tile id -> terrain
  std::unordered_map<int, engine::Ref<Tile>> _MapSurs;   // tile id -> decoration anchored there
  std::vector<XY> _XyList;
  std::unordered_map<std::string, std::shared_ptr<const engine::Mesh>> _meshDict;

  const std::shared_ptr<engine::Material>& DesertAndGrassMaterial() const { return DesertMat; }
  const std::shared_ptr<engine::Material>& SnowAndLakeMaterial() const { return SnowMat; }
  const std::shared_ptr<engine::Material>& SurMaterial() const { return SurMat; }
  const std::shared_ptr<engine::Material>& Sur4Material() const { return Sur4Mat; }
  const std::shared_ptr<engine::Material>& MapBackgroundMaterial() const { return MapMat; }

  static int FetchTileId(const XY& xy) { return xy.X + xy.Y * 512; }
  static XY FetchTileXY(int id) { return {id % 512, id / 512}; }
  static std::array<XY, 3> GetSurNearXys(int x, int y) {
    return {XY(x - 1, y + 1), XY(x + 1, y + 1), XY(x, y + 2)};
  }

  // The mesh of an image name: cached, else loaded from the app's meshes; none when missing.
  std::shared_ptr<const engine::Mesh> LoadTiledMesh(const std::string& sourceImg);
  // The template of an ETileType member's exact name; none for None and other texts.
  engine::Ref<engine::Transform> FetchPrefab(const std::string& type) const;
  // Moves the highlight onto the tile.
  void OnTileClicked(XY xy);
  // Brings the drawn tiles in line with the visible cells.
  void RefreshTilesEnumerator();
  // Whether the centre moved far enough; if so, remembers it and refreshes.
  bool CheckCenter(const glm::vec2& centre);
  // Takes away the decorations on, or whose four cells touch, a cell holding a point.
  void ClearSurface();
  // Takes away the first decoration anchored where it would cover (x, y); at most one.
  void ClearSurface(int x, int y);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<Tile> SpawnTile(const engine::Ref<engine::Transform>& prefab, const glm::vec3& at,
                              const std::string& image);
  void Return(const engine::Ref<Tile>& tile);
};
