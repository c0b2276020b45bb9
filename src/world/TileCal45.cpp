/*
 * Converts between map coordinates, ground positions and viewport points. Picks and the view's
 * centre go through GroundAt, which casts a camera ray onto the plane y = 0, and then through
 * TileAt, which turns the ground point into a tile. Map x runs along ground x and map y along
 * negative z, half a tile width per step, and tile centres sit where x and y are both even or both
 * odd. The instance and the click delegate live in the client's state, so the static calls reach
 * the component that Awake registered.
 */
#include "world/TileCal45.h"

#include <cmath>

#include "assets/AssetPool.h"
#include "core/ClientContext.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace {

struct TileCalState {
  engine::Ref<TileCal45> instance;
  engine::Delegate<void(XY)> onTileClicked;
};

TileCalState& State() {
  return ClientState<TileCalState>();
}

constexpr float kHalf = TileCal45::_tileWidth / 2.0f;

// Ground plane y = 0 with normal (0, -1, 0): the distance along the ray, or nothing when the ray
// runs parallel or meets it behind its origin.
bool GroundDistance(const engine::Ray& ray, float& enter) {
  const float along = -ray.direction.y;
  if (std::abs(along) < 1e-6f) return false;
  // Solves origin.y + t * direction.y = 0: an origin at height 10 with direction.y = -0.5 gives t
  // = 20. An upward ray from above the plane gives a negative t, which the return value turns
  // down.
  enter = ray.origin.y / along;
  return enter > 0.0f;
}

int Trunc(float value) {
  return static_cast<int>(value);
}

}  // namespace

engine::Ref<TileCal45>& TileCal45::Instance() {
  return State().instance;
}

engine::Delegate<void(XY)>& TileCal45::OnTileClicked() {
  return State().onTileClicked;
}

glm::vec3 TileCal45::GetTilePosition(const XY& xy) {
  const glm::vec2 ground = GetTilePosition(xy.X, xy.Y);
  return {ground.x, _yOffset, ground.y};
}

glm::vec2 TileCal45::GetTilePosition(int x, int y) {
  return {static_cast<float>(x) * _tileWidth / 2.0f, -static_cast<float>(y) * _tileWidth / 2.0f};
}

XY TileCal45::TileAt(const glm::vec2& worldPosition) {
  const float x = worldPosition.x;
  const float z = worldPosition.y;
  // The ground is split into squares half a tile wide. Truncation goes towards zero, so on the
  // map, where z is at most 0, b is zero or negative and fz tells how far the point lies below its
  // square's upper edge.
  const int b = Trunc(z / kHalf);
  const int c = Trunc(x / kHalf);
  const float fx = x - static_cast<float>(c) * kHalf;
  const float fz = std::abs(z - static_cast<float>(b) * kHalf);
  // Two opposite corners of a square are tile centres, and the other diagonal is the border
  // between their diamonds. In half widths, x = 2.3 and z = -4.9 give c = 2, b = -4 and fractions
  // 0.3 and 0.9: the sum exceeds 1, so the tile is (3, 5) and not (2, 4).
  if ((b - c) % 2 == 0) return fx + fz < kHalf ? XY(c, -b) : XY(c + 1, 1 - b);
  // With b - c odd the centres are the other two corners: x = 2.8 and z = -3.1 give c = 2, b = -3,
  // and 0.8 > 0.1 picks (3, 3).
  return fx > fz ? XY(c + 1, -b) : XY(c, 1 - b);
}

XY TileCal45::GetXY(const glm::vec2& worldPosition) {
  return Instance() ? TileAt(worldPosition) : XY(0, 0);
}

XY TileCal45::GetCenterXY() {
  auto self = Instance();
  return self ? TileAt(self->GetCenterV2()) : XY(0, 0);
}

glm::vec2 TileCal45::GetCameraPos(const XY& xy) {
  auto self = Instance();
  if (!self) return glm::vec2(0.0f);
  return GetTilePosition(xy.X, xy.Y) + self->GetCameraRootOffset();
}

void TileCal45::Awake() {
  // The first component to wake stays registered; a later one leaves it in place.
  if (!Instance()) Instance() = engine::Ref<TileCal45>(this);
  if (!Camera) Camera = engine::Camera::main();
  if (!CameraRoot && Camera && Camera->transform().parent())
    CameraRoot = engine::Ref<engine::Transform>(Camera->transform().parent());
}

void TileCal45::OnEnable() {
  if (MapAssets.empty()) return;
  auto asset = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>(MapAssets);
  if (asset) TileData::GetInstance().Init(asset->bytes());
}

void TileCal45::OnDestroy() {
  // Destroying a component that was not the registered one must not unregister the other.
  if (Instance().Get() == this) Instance().Reset();
}

glm::vec3 TileCal45::GroundAt(const glm::vec2& viewportPoint) const {
  if (!Camera) return glm::vec3(0.0f);
  const glm::vec4 pixels = Camera->pixelRect();
  const glm::vec3 screen(pixels.x + viewportPoint.x * pixels.z, pixels.y + viewportPoint.y * pixels.w, 1.0f);
  const engine::Ray ray = Camera->ScreenPointToRay(screen);
  float enter = 0.0f;
  if (!GroundDistance(ray, enter)) return glm::vec3(0.0f);
  return ray.origin + ray.direction * enter;
}

glm::vec2 TileCal45::GetCenterV2() {
  // The point depends on the camera alone, and its projection version moves with everything of
  // it the ray depends on; a point kept from another camera is never taken, as no two cameras
  // share a version.
  std::optional<std::uint64_t> version;
  if (Camera) version = Camera->projectionVersion();
  // Without a camera the version is empty and never matches, so the origin is stored and a camera
  // set later is noticed at once.
  if (version && version == _centreVersion) return _centerVector2;
  const glm::vec3 centre = GroundAt({0.5f, 0.5f});
  _centerVector2 = {centre.x, centre.z};
  _centreVersion = version;
  return _centerVector2;
}

glm::vec2 TileCal45::GetCameraRootOffset() {
  const glm::vec2 centre = GetCenterV2();
  if (!CameraRoot) return -centre;
  const glm::vec3 root = CameraRoot->position();
  return {root.x - centre.x, root.z - centre.y};
}

glm::vec2 TileCal45::GetClickTileV2(const glm::vec2& viewportPoint) {
  const glm::vec3 ground = GroundAt(viewportPoint);
  return {ground.x, ground.z};
}

XY TileCal45::GetClickTileXY(const glm::vec2& viewportPoint) {
  const XY xy = TileAt(GetClickTileV2(viewportPoint));
  OnTileClicked().Invoke(xy);
  return xy;
}

XY TileCal45::GetClickTileXY() {
  const glm::vec3 pointer = engine::Input::mousePosition();
  return GetClickTileXY(Helper::ScreenPointToPercentVector2({pointer.x, pointer.y}));
}

XY TileCal45::GetCenterTileXY() {
  return TileAt(GetClickTileV2({0.5f, 0.5f}));
}

void TileCal45::FindCorners() {
  // The bottom corners have side margins of their own, RateBL and RateBR, while the top ones use
  // RateL and RateR. The order here is the one the callers unpack.
  _interrectcorners = {GroundAt({-RateBL, -RateB}), GroundAt({RateBR + 1.0f, -RateB}),
                       GroundAt({RateR + 1.0f, RateT + 1.0f}), GroundAt({-RateL, RateT + 1.0f})};
}

glm::vec4 TileCal45::GetBorder() {
  FindCorners();
  const auto& [bl, br, tr, tl] = _interrectcorners;
  return {static_cast<float>(Trunc(bl.x / _tileWidth)), static_cast<float>(Trunc(br.x / _tileWidth)),
          static_cast<float>(Trunc(tr.z / kHalf)), static_cast<float>(Trunc(bl.z / kHalf))};
}

const std::vector<XY>& TileCal45::FuncGetvisableTileDict() {
  FindCorners();
  const auto& [bl, br, tr, tl] = _interrectcorners;
  _list.clear();
  const int firstColumn = Trunc(bl.x / _tileWidth);
  const int endColumn = Trunc(br.x / _tileWidth);
  const int firstRow = Trunc(bl.z / kHalf);
  const int endRow = Trunc(tr.z / kHalf);
  for (int i = firstColumn; i < endColumn; ++i) {
    for (int j = firstRow; j < endRow; ++j) {
      // One column step is a whole tile width, two in map x, and odd rows sit one further right.
      // Column 3 and row -5 give (7, 5); j & 1 is 1 for negative odd rows too, where j % 2 would
      // give -1.
      const int x = 2 * i + (j & 1);
      const int y = -j;
      if (x < MapW && y < MapH && 2 * i >= 0 && y >= 0) _list.emplace_back(x, y);
    }
  }
  return _list;
}

TileParams TileCal45::GetSource(const XY& xy) const {
  // Division rounds towards zero, so without this test x = -1 would read tile column 0.
  if (xy.X < 0 || xy.Y < 0) return {};
  return TileData::GetInstance().GetSource(xy.X / 2, xy.Y, TileData::ELayer::Tile);
}

TileParams TileCal45::GetSurSource(const XY& xy) const {
  if (xy.X < 0 || xy.Y < 0) return {};
  return TileData::GetInstance().GetSource(xy.X / 2, xy.Y, TileData::ELayer::Sur);
}

TileParams TileCal45::GetAreaSurSource(const XY& xy) const {
  TileParams own = GetSurSource(xy);
  if (!own.Image.empty()) return own;
  // A "Sur4" decoration also covers the cells diagonally below its own and the one two rows down.
  // Seen from (7, 5), its own cell can therefore be (6, 4), (8, 4) or (7, 3).
  for (const XY& anchor : {XY(xy.X - 1, xy.Y - 1), XY(xy.X + 1, xy.Y - 1), XY(xy.X, xy.Y - 2)}) {
    TileParams above = GetSurSource(anchor);
    if (above.Type == "Sur4") return above;
  }
  return {};
}

glm::vec2 Helper::ScreenPointToPercentVector2(const glm::vec2& screenPoint) {
  return {screenPoint.x / static_cast<float>(engine::Screen::width()),
          screenPoint.y / static_cast<float>(engine::Screen::height())};
}
