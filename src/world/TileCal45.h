// The kingdom map's diamond geometry: map coordinates to ground positions and back, the tile
// under a point of the screen, where to put the camera rig to centre a tile, and the tiles the
// camera sees. It also holds the map's tile map asset, read into TileData when it is enabled, and
// answers which tile sources stand at a map coordinate. One per kingdom scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "world/TileData.h"
#include "world/XY.h"

class TileCal45 : public engine::Behaviour {
 public:
  static constexpr float _tileWidth = 1.4142135f;  // w: the single-precision value nearest sqrt 2
  static constexpr float _yOffset = 0.0f;          // height of the tile plane
  static constexpr int MapW = 512;
  static constexpr int MapH = 1024;

  TileCal45() = default;
  TileCal45(const TileCal45&) = default;

  // Margins, in viewport fractions, by which the visible area reaches past the edges.
  float RateL = 0.0f;
  float RateR = 0.0f;
  float RateB = 0.0f;
  float RateT = 0.0f;
  float RateBL = 0.0f;
  float RateBR = 0.0f;
  engine::Ref<engine::Camera> Camera;            // the camera that draws the map (the main camera)
  engine::Ref<engine::Transform> CameraRoot;     // the rig the camera controller moves (its parent)
  std::string MapAssets;                         // the bundle path of the TMX tile map
  std::array<glm::vec3, 4> _interrectcorners{};  // BL, BR, TR, TL of the last visible area
  glm::vec2 _centerVector2{0.0f};                // the last ground point under the centre (x, z)

  static engine::Ref<TileCal45>& Instance();
  // Raised with the tile a viewport pick found (the renderer highlights it).
  static engine::Delegate<void(XY)>& OnTileClicked();

  static float TileWidth() { return _tileWidth; }
  static glm::vec3 GetTilePosition(const XY& xy);
  static glm::vec2 GetTilePosition(int x, int y);  // (x, z) on the ground
  // The tile whose diamond holds the ground point (x, z); (0, 0) without an instance.
  static XY GetXY(const glm::vec2& worldPosition);
  // The same arithmetic without an instance.
  static XY TileAt(const glm::vec2& worldPosition);
  static XY GetCenterXY();  // the tile under the viewport centre; (0, 0) without an instance
  // Where the rig goes so that the tile lies under the viewport centre; zero without an instance.
  static glm::vec2 GetCameraPos(const XY& xy);

  // Ground (x, z) under the viewport centre; kept with the camera's projection version it was
  // worked out at, and worked out again only once that version moved (the camera's pose, lens,
  // viewport or the screen changed, or another camera draws the map).
  glm::vec2 GetCenterV2();
  glm::vec2 GetCameraRootOffset();
  glm::vec2 GetClickTileV2(const glm::vec2& viewportPoint);
  XY GetClickTileXY(const glm::vec2& viewportPoint);  // raises OnTileClicked first
  XY GetClickTileXY();                                // the same at the pointer
  XY GetCenterTileXY();
  // The visible area in tile units: first and last column index, top and bottom row value.
  glm::vec4 GetBorder();
  // The visible tiles inside the map, columns outer, rows from the bottom of the view up. The
  // same list is refilled on every call.
  const std::vector<XY>& FuncGetvisableTileDict();

  TileParams GetSource(const XY& xy) const;
  TileParams GetSurSource(const XY& xy) const;
  TileParams GetAreaSurSource(const XY& xy) const;  // the own decoration or the four-cell one above

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // The ground point under a viewport point; the origin when the ray misses the plane ahead.
  glm::vec3 GroundAt(const glm::vec2& viewportPoint) const;
  void FindCorners();

  std::vector<XY> _list;
  std::optional<std::uint64_t> _centreVersion;  // the projection version of _centerVector2
};

// Screen pixels to viewport fractions of the screen.
struct Helper {
  static glm::vec2 ScreenPointToPercentVector2(const glm::vec2& screenPoint);
};
