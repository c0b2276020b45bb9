// The chapter map: the component of a chapter scene that places a level marker per stage of the
// chapter and the player's hero at the current stage, lets the hero walk there after a won
// stage and turns a touch on a marker into a stage choice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TouchComponents.h"
#include "platform/engine/GameObject.h"

class HandlerParam;
class PveLevelClientData;
namespace response {
class UserPveList;
}

class PVEChapter : public engine::Behaviour {
 public:
  PVEChapter() = default;
  PVEChapter(const PVEChapter& other) : engine::Behaviour(other) {}

  static engine::Ref<PVEChapter>& Instance();  // the map while it exists
  // The progress the map shows; none before the first chapter reply.
  static std::shared_ptr<const response::UserPveList>& UserPveList();
  static int& LastLevelShowModel();                  // the stage the hero comes from (won last); -1 none
  static int& NextLevelShowModel();                  // the stage the hero stands at; -1 not yet known
  static int& CurrentBattleLevelID();                // the stage whose battle was started last; -1 none
  static engine::Ref<engine::GameObject>& HeroGo();  // the hero figure

  // A stage battle starts: remembered, for the walk after a won stage.
  static void SetCurrentBattleLevel(int levelID);
  // The stage was won: the hero walks from it when the map opens next.
  static void SetLastLevel();
  // Takes the held progress and its current stage.
  static void GetUserPveList();
  // The first record without stars, else the last record; -1 for an empty or missing list.
  static int GetCurrentLevelID();
  // The marker's position: the last point of the row's "pos" (origin without a row).
  static glm::vec3 LevelPos(const PveLevelClientData* row);
  // One point "x|y|z"; the origin with fewer than three numbers.
  static glm::vec3 LevelPos(const std::string& point);

  void RefreshUI();
  void ShowHeroModel();
  void ClearLevel();

  static constexpr const char* levelBossModel = "LevelItem_Boss";
  static constexpr const char* levelNormalModel = "LevelItem_Monster";

  std::vector<std::shared_ptr<PveLevelClientData>> m_pveLevelList;  // in the order requested
  std::vector<engine::Ref<engine::Transform>> itemTrList;           // the markers and the hero figure
  RayHitObj rayHitObj;
  int index = 0;  // markers placed
  std::string heroName = "Hero_Level";
  int buildLayer = 0;  // mask of the layer "Building"
  engine::Ref<engine::GameObject> target;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Each load carries the row it was asked for, so a failed load moves no other marker.
  void LoadLevelCallBack(const std::shared_ptr<HandlerParam>& loaded,
                         const std::shared_ptr<PveLevelClientData>& row);
  void LoadHeroCallBack(const std::shared_ptr<HandlerParam>& loaded);
};
