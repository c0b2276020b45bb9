// One city area in the home-city scene: shows its cloud, marker, castle model and effect by the
// area's state, opens the area's campaign from its marker, and changes the effect when the
// area's battle begins or is lost.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "city/CityAreaManager.h"
#include "city/ViewCityArea.h"
#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

class CityAreaItem : public engine::Behaviour {
 public:
  CityAreaItem() = default;
  CityAreaItem(const CityAreaItem& other) : engine::Behaviour(other) {}

  // The started area components by area id; an entry of a destroyed one stays and tests absent.
  static std::map<int, engine::Ref<CityAreaItem>>& DicCityAreaItem();
  // The effect names of an area: "block_" + the third digit of the id + "_1" (normal) or "_2"
  // (battle); an id of fewer digits uses its last one.
  static std::string EffectName(int areaId, bool battle);

  // Shows the state: marker, cloud, castle and effect.
  void UpdateState(EmCityAreaState state, bool isNullRoot);
  // The marker's tap.
  void OnClickItem();
  // Opens the area's campaign (at the end of the frame).
  void ShowCampaign() { StartCoroutine(LoadCampaign()); }
  // 2: the battle begins (backdrop, battle effect, sound); 1: lost (normal effect); else nothing more.
  void ChangeEffect(int type);

  int CityAreaId = 0;
  engine::Ref<ViewCityArea> m_viewCityArea;  // the marker, or absent
  EmCityAreaState _state = EmCityAreaState::Lock;
  std::shared_ptr<CityAreaData> _cityAreaData;
  engine::Ref<engine::Transform> _root, _heroRoot, _castleRoot, _cloud, _camLookPos;
  engine::Ref<engine::GameObject> _hero, _castle, _effect1;
  bool IsStart = false;

 protected:
  void Start() override { StartCoroutine(StartNew()); }
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Task StartNew();
  engine::Task LoadCampaign();
  void LoadMarker();
  std::function<void()> ClickAction();
  void EnsureCastleAndEffect(bool isNullRoot);
  // Loads an effect of the area held as _effect1 under the castle anchor.
  void LoadEffect(bool battle);
  void DestroyMarker();
};

// The areas of the home-city scene: its direct children are the area anchors, named by area id.
class CBaseCityAreaManager : public engine::Behaviour {
 public:
  CBaseCityAreaManager() = default;
  CBaseCityAreaManager(const CBaseCityAreaManager& other) : engine::Behaviour(other) {}

  static engine::Ref<CBaseCityAreaManager>& Instance();

  // Builds one area component per anchor, one per frame, once the main panel is shown; the list
  // is not used.
  engine::Task Init(std::vector<int> lstBuilding);
  // Starts the build again (after a battle result).
  void Rebuild() { StartCoroutine(Init({})); }
  // The world position of the area's anchor; zero without a live component.
  glm::vec3 GetCityAreaById(int id) const;
  // What the build does with an area's template when it arrives, which may be after the build
  // has moved on to the next area: names it, hangs it below that area's anchor, tints its cloud
  // by day or night and keeps it under the area's id (not when the manager is gone by then).
  static std::function<void(const engine::Ref<CityAreaItem>&)> AreaArrival(
      engine::Ref<CBaseCityAreaManager> manager, engine::Ref<engine::Transform> anchor, int areaId);

  std::map<int, engine::Ref<CityAreaItem>> DicCityAreas;

 protected:
  void Awake() override;
  void Start() override { Rebuild(); }
  void OnDestroy() override;
};
