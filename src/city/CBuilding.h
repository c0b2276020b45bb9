// One building position of the home city as the client knows it: the server's last record of
// the position, the table rows that follow from it, and its scene node while the city is shown.
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"

class CSLGObject;

class CBuilding {
 public:
  CBuilding() = default;
  virtual ~CBuilding() = default;

  // Takes the record: position, id and the rows of the id and the position; then the node's kind.
  virtual void InitBuilding(const response::UserBuilding& p_userBuilding);
  // The node's kind from the record: CObjectType_Tile for an empty position, else the id's type.
  void ResetOjbectType();

  CSLGObject* GetCSLGObject() const { return m_slgObject; }
  void SetCSLGObject(CSLGObject* node);

  const std::shared_ptr<BuildingData>& GetBuildingData() const { return m_buildingData; }
  const std::shared_ptr<BuildingDesData>& GetBuildingDesData() const { return m_buildDesData; }
  const std::shared_ptr<CityDefaultData>& CityDefault() const { return m_cityDefaultData; }
  // The record's state (a BuildingState); 0 without a record.
  int GetBuildingState() const { return m_hasRecord ? m_userBuilding.state() : 0; }

  int m_positionID = 0;
  int m_buildID = 0;
  response::UserBuilding m_userBuilding;
  std::shared_ptr<BuildingData> m_buildingData;
  std::shared_ptr<BuildingDesData> m_buildDesData;
  std::shared_ptr<CityDefaultData> m_cityDefaultData;
  CSLGObject* m_slgObject = nullptr;  // the position node while a city scene is linked

 private:
  bool m_hasRecord = false;
};
