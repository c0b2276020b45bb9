// One level marker of the chapter map: whether its stage is open, the boss standing on an
// unbeaten boss stage, the path from the previous stage, the mark of the current stage, and the
// stage preview a touch opens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

class PveLevelClientData;
namespace response {
class UserPve;
class UserPveList;
}  // namespace response

class LevelItem : public engine::Behaviour {
 public:
  LevelItem() = default;
  LevelItem(const LevelItem& other) : engine::Behaviour(other) {}
  ~LevelItem() override;

  // The progress every marker reads, also by level id (a later record of an id wins).
  static void PveList(std::shared_ptr<const response::UserPveList> list);
  static const std::map<int, response::UserPve>& UserPveDic();
  // The record of the list's current stage; none without one.
  static const response::UserPve* GetCurrentUserPve();

  // The marker's stage and its record (the map id is not used).
  void Init(int mapId, std::shared_ptr<PveLevelClientData> row);
  const PveLevelClientData* Row() const { return m_pveLevelData.get(); }
  // A touch on the marker: the stage preview of its stage, or of the current stage when it has
  // no record; a won ordinary stage ignores it.
  void Click();
  // Opens the stage preview (window 16) of the stage with its record.
  static void PopStagePreview(int levelID, const response::UserPve* record);

  std::shared_ptr<PveLevelClientData> m_pveLevelData;
  std::shared_ptr<response::UserPve> m_userPve;
  std::vector<engine::Ref<engine::Transform>> pathTrList;
  engine::Ref<engine::GameObject> m_bossModel;
  bool isShow = false;     // the stage is open to the player
  bool isVictory = false;  // the stage has stars
  static constexpr const char* currentLevelEffect = "chapter";
  static constexpr const char* pathName = "Path";

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RefreshUI();
  // Puts the label of the won boss stage on the chapter window, trying every 0.5 s until the
  // window exists.
  engine::Task ShowBossLabel();
  void ShowBossModel();
  void ShowCurrentEffect();
  void CreatePath();
};
