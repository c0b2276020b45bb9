// The building upgrade window (43): creates a building on an empty position or upgrades one to
// its next level, in the building queue or at once for diamonds. It adds to the upgrade window
// base the building rows, the construction speed buff, the prerequisite items, the effect rows
// of the next level and the create and upgrade requests.
#pragma once

#include <memory>
#include <optional>

#include "city/BuildTempData.h"
#include "city/UpdatesBase.h"
#include "data/BuildingTables.h"

class UpdateBuilding : public UpdatesBase {
 public:
  UpdateBuilding() = default;
  UpdateBuilding(const UpdateBuilding& other) : UpdatesBase(other) {}

  // The subject of the window.
  static std::optional<BuildTempData>& m_buidlTempData();

  // Stores the record, sets the building queue, shows window 43, then stores the callbacks.
  // isCreate changes nothing: a creation is told by the record.
  static engine::Ref<UpdateBuilding> ShowUpdateBuilding(const BuildTempData& p_buildTempData,
                                                        UpdateCallBack p_updateBuildingCallBack,
                                                        CloseCallBack p_closeCallBack, bool isCreate);
  // Hides window 43; the update callback, when set, is raised once and cleared.
  static void ClosePanel();

  void InitData() override;
  void RefreshUI() override;
  void CreateProgress() override;
  void GoToUpBuildCallBack() override;
  void ImmediatelyOnClick() override;
  void ImmediateAffirm() override;
  void UpBuildOnClick() override;
  // The prerequisite buildings and items; otherwise the red HUD text of "XX_018".
  bool PreConditionIsReach() override;
  void BuildInfoOnClick() override;
  void Close() override;

  // One prerequisite item row per "," entry of the row's item text.
  void CreatePreItem();
  // The level information window closed: this window opens again for the same record.
  void CloseBuildLevelInfoCallBack();

  std::shared_ptr<BuildingData> m_buildData;
  std::shared_ptr<BuildingDesData> m_buildDesData;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(bool isImmediately, int64_t gold) const;
};
