// One building position of the player's home city as the client knows it: the server's last
// record, the table rows that follow from it, and the objects that show it in the city scene
// (model, level model, upgrade arrow, effects). The building store owns every CBuilding.
#pragma once

#include <memory>
#include <string>

#include "city/CObjectType.h"
#include "data/ClientDataExt.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

class BuildingData;
class BuildingDesData;
class CityDefaultData;
class CSLGObject;
class HandlerParam;
class UIManager;

class CBuilding {
 public:
  CBuilding();
  virtual ~CBuilding();
  CBuilding(const CBuilding&) = delete;
  CBuilding& operator=(const CBuilding&) = delete;

  // Takes the record as the position's state and reads its rows; nothing is drawn.
  void InitBuilding(const response::UserBuilding& p_userBuilding);
  // The same with the position's row found already (the position table's handle of it, null
  // when the table has none or is not loaded), as the store's fill finds it to tell whether it
  // keeps the record: each row is looked up once. A row handle the building holds already is
  // kept as it is.
  void InitBuilding(const response::UserBuilding& p_userBuilding, const RowPtr* positionRow);
  // The linked node's kind: the empty-position kind for an id below 1, else the id's type.
  void ResetOjbectType();

  CSLGObject* GetCSLGObject() const { return m_slgObject; }
  void SetCSLGObject(CSLGObject* node);
  const engine::Ref<engine::GameObject>& BuildingGObject() const { return m_buildingObj; }
  const std::shared_ptr<CityDefaultData>& CityDefault() const { return m_cityDefaultData; }
  const std::shared_ptr<BuildingData>& GetBuildingData() const { return m_buildingData; }
  const std::shared_ptr<BuildingDesData>& GetBuildingDesData() const { return m_buildDesData; }
  // The record's state, 0 without a record.
  int GetBuildingState() const { return m_hasRecord ? m_userBuilding.state() : 0; }
  bool HasRecord() const { return m_hasRecord; }

  // Redraws the position at the end of the frame (through the UI root); nothing without it.
  void ShowBuilding();
  // Shows, hides or creates the upgrade arrow after the next level's conditions.
  void CreateBuildUpArrow();
  void OnFrame() {}
  // Empties the linked node (but its collider and placement children) and marks it empty.
  void Clear();
  // Destroys the model object and forgets it.
  void OnDestory();

  int m_positionID = 0;
  int m_buildID = 0;                      // 0 for an empty position
  response::UserBuilding m_userBuilding;  // given by InitBuilding, which counts the change
  std::shared_ptr<BuildingData> m_buildingData;
  std::shared_ptr<BuildingDesData> m_buildDesData;
  std::shared_ptr<CityDefaultData> m_cityDefaultData;
  engine::Ref<engine::GameObject> m_buildingObj;    // the model
  engine::Ref<engine::GameObject> m_buildingModel;  // construction effect, or finish effect after a build
  engine::Ref<engine::GameObject> m_buildingFire;   // shown while the wall burns
  engine::Ref<engine::GameObject> lvModel;
  engine::Ref<engine::GameObject> arrowModel;
  CSLGObject* m_slgObject = nullptr;  // the position node while a city scene is linked
  BuildingState currentBuildState = BuildingState::NONE;
  const std::string buildFinishEffect = "BuildFinish";
  const std::string buildingModelName = "BuildIngEffect";
  const std::string buildFireEffect = "BuildIngFire";
  const std::string lvModelPrefix = "BuildingLv_";  // followed by the level: the level model's name
  const std::string lvPos = "LvPos";
  const std::string arrowPos = "ArrowPos";
  const std::string arrowModelName = "BuildingArrow";
  engine::Ref<engine::Transform> lvTarget;
  engine::Ref<engine::Transform> arrowTarget;

 private:
  void UserWallChange();
  // The redraws of the buildings shown while it waits, at the frame's end, in the order shown.
  static engine::Task RedrawAtFrameEnd(engine::Ref<UIManager> owner);
  // Draws the position after its record: model, level model, arrow, work effect and fire.
  void Redraw();
  void LoadBuildingCallBack(const std::shared_ptr<HandlerParam>& param);
  void CreateBuildHeadView();
  engine::Task ShowArrowAtFrameEnd();
  void CreateFireEffect();
  // A copy of the loaded effect under the position node, or absent.
  engine::Ref<engine::GameObject> LoadObj(const std::shared_ptr<HandlerParam>& param);
  engine::Transform* PositionNode() const;

  bool m_hasRecord = false;            // a record was given (InitBuilding ran)
  bool m_arrowPending = false;         // an arrow is on its way (the end-of-frame wait)
  engine::Subscription m_wallChanged;  // UserWallChange on the wall's change callback
};
