// The driver of the kingdom map scene ("Kindom"): it sets up the camera rig, centres the camera
// on the player's city and tells the server that the player watches the map; each frame it follows
// the ground point under the screen centre, and once a camera move has come to rest on a new tile
// it asks the point cache for the blocks around it. It shows one pooled model per point that the
// cache hands it, keyed by coordinate, puts back the models of blocks that fell out of view, and
// sends a tap to the point window or the march tips.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CameraMoveTool.h"
#include "core/CommonList.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "world/LoadBigMapInfo.h"
#include "world/WorldPointType.h"
#include "world/XY.h"

class TileCal45;
class TiledMap;
class WorldBuildingType;

using OnEnteredMap = std::function<void()>;

class WorldMap : public engine::Behaviour {
 public:
  static constexpr int kSweepAbove = 225;  // models registered before a pass sweeps (nine blocks)
  static constexpr float kCameraSpeed = 0.42f;
  static constexpr float kModelScale = 1.05f;

  WorldMap() = default;
  WorldMap(const WorldMap& other) : engine::Behaviour(other), seedsRoot(other.seedsRoot) {}

  static engine::Ref<WorldMap>& Instance();
  static int& numcount();                  // model objects created in the run
  static glm::vec3& m_middleInWorldPos();  // the ground point under the screen centre
  static glm::vec3& JumpWorldPos();        // a tile (X, Y, 0) to show at the next start; zero: none
  static bool& m_startMoveMapFinished();   // a move came to rest: the next frame checks the centre
  static OnEnteredMap& OnEnterMap();       // runs once when the scene next starts
  // The kingdom scene's end: the server learns that the player left, the head labels go.
  static void CloseKindomWindows();
  static world::PointInfo& pointInfo();   // the record of taps on bare ground
  static ::TiledMap* TiledMapInstance();  // the scene's tile renderer, or null

  std::string seedsRoot = "Seeds";  // child whose children are the model templates
  engine::Ref<TileCal45> TileCal;
  engine::Ref<::TiledMap> TiledMap;
  CameraMoveTool m_cameraTool;
  int m_mapLayerMask = 0;
  int m_buildingLayerMask = 0;
  int m_marchArmyMask = 0;
  glm::vec3 screenPosition{0.0f};
  XY _lastSendCenter{0, 0};
  std::vector<std::string> buildingName{"zhucheng", "zhucheng", "yingdi",  "nongchang",
                                        "zhucheng", "zhucheng", "zhucheng"};
  std::vector<std::string> resourceTypeName{"nongchang", "famuchang", "caishichang",
                                            "kuangmai",  "nongchang", "nongchang"};
  std::map<std::string, engine::Ref<engine::GameObject>> seedsDic;
  using FreeList = CommonList<engine::Ref<engine::GameObject>>;
  std::unordered_map<int, std::unique_ptr<FreeList>> m_resourceManage;          // pool key -> free models
  std::unordered_map<int, engine::Ref<WorldBuildingType>> worldingBuildingDic;  // X * 10000 + Y
  glm::quat buildingQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
  bool refreshWorldBuilding = false;
  int worldBuildingCount = 0;
  std::vector<int> listDelDic;

  // Centres the camera on the tile; with select the tile is highlighted first.
  void MoveScreenToPointXY(int pointX, int pointY, bool select);
  void MoveScreenToWorldXZ(float x, float z);
  // Shows, replaces or removes the model of one point.
  void AddWorldBuilding(WorldPointType p_buildingType, int p_subType, int p_pointX, int p_pointY,
                        const PointInfoPtr& pointsInfo, bool refresh);
  void StartRefresh();
  // Ends a pass; a sweeping pass puts back the models it did not see whose block is no longer
  // one of the 3 x 3 around the centre. Returns the swept keys.
  std::vector<int> EndRefresh();
  void CameraHtiCallBack(engine::GameObject& obj, const glm::vec3& point);
  void SendCenterInfo();
  // A model for the point kind, from its pool or new; none without a template.
  engine::Ref<WorldBuildingType> GetBuildingModel(WorldPointType type, int subType,
                                                  const PointInfoPtr& point);
  // The template name of a point kind ("" when the monster's row is missing).
  std::string TemplateName(WorldPointType type, int subType, const PointInfoPtr& point) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Camera> m_camera;  // see MainCamera
  // What the ground point under the screen centre was last worked out from (the main camera's
  // projection version and the screen point) and the point then written: a frame works it out
  // again only when one of them moved or the point was written since.
  struct KeptMiddle {
    std::uint64_t version = 0;
    glm::vec3 screen{0.0f}, written{0.0f};
    bool kept = false;
  } m_keptMiddle;
  static int PoolKey(WorldPointType type, int subType) { return static_cast<int>(type) + subType * 100; }
  // The main camera, kept while it stays the main one and switched on (finding it walks the
  // whole scene, and the frame asks for it every time); looked up again otherwise.
  engine::Ref<engine::Camera> MainCamera();
  void PutBack(WorldBuildingType& model);
  void Place(WorldBuildingType& model, WorldPointType type, int subType, int x, int y,
             const PointInfoPtr& point);
};
