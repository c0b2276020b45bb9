// The triggered guides that point a player at features after the tutorial: short guides started
// when a window first opens, while a citadel upgrade is queued, when the citadel reaches level 6,
// on the campaign's stage choice and after idle time. Most fire once per device: a one-shot key
// in the settings store remembers that they fired.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClientContext.h"
#include "ui/UIMANAGE_MUTEX.h"

class GuideManageTrigger {
 public:
  static constexpr int kTriggerGuideId = 1000;
  static constexpr int kActivityCitadelLevel = 6;  // the citadel level that starts ActivityGuide
  static constexpr int kCastleUpLevelIndex = 2;    // level index of the citadel upgrade CastleUp follows
  static constexpr const char* kStagePreviewKey = "StagePreview";
  static constexpr const char* kCastleToLevel5Key = "CastleToLevel5";
  static constexpr const char* kPVE2Key = "PVE2";
  static constexpr const char* kEnterKindomSceneKey = "EnterKindomScene";

  // Start-up step: the class set-up (once per client), then guideID becomes kTriggerGuideId.
  static void InitGuideID();

  // The class's one object, made by the set-up; nothing reads it.
  static const std::shared_ptr<GuideManageTrigger>& Instance();
  // Windows whose first opening triggers a guide (filled by the set-up).
  static std::map<UIMANAGE_MUTEX, bool>& PanelDic();
  // The one-shot keys written since start-up, each once.
  static std::vector<std::string>& keyList();
  // Group id of every step built here and the reference guide id used.
  static int& guideID() { return State().guideID; }

  // The handlers of the four events.
  static void OpenPanelCallBack(UIMANAGE_MUTEX id);
  static void QueueChangeCallBack();
  static void BuildChangeCallBack(int position);
  static void EnterCastle();

  // One-shot mechanics. A key is valid while the store has no such key or its integer is not 1.
  static void OnceOpenPanel(UIMANAGE_MUTEX id);
  static bool IsValidKey(std::string_view key);
  static void SaveKey(std::string_view key, int value);
  // Whether a guide started now would run: the overlay exists and the main tutorial has ended.
  // A one-shot key is saved only then, so a trigger met during the tutorial fires later.
  static bool GuideCanStart();

  // The stage choice window's guide, once (key "PVE2").
  static void PVE2();
  // The kingdom map's entry: nothing.
  static void FirstEnterKindomScene() {}
  // The idle guides.
  static void CastleNoOperation();
  static void KindomNoOperation();

  // The guides the triggers start.
  static void ChangeName();
  static void Forging();
  // Starts when the stage preview exists and its stage has 3 stars; else re-arms "StagePreview".
  static void Sweeping();
  static void CityBattleResult();
  static void ActivityGuide();
  // Two steps without alliance, three with one.
  static void CastleUp();

  // Guides nothing starts yet.
  static void EnterKindomScene();
  static void PVE1();
  static void HideArmy();
  static void SearchScience(int scienceID, int level);
  // Deletes the keys of the PanelDic windows, of keyList (emptied), "CastleToLevel5" and
  // "EnterKindomScene" from the settings store.
  static void Clear();

 private:
  GuideManageTrigger() = default;

  struct TriggerState {
    std::shared_ptr<GuideManageTrigger> instance;
    std::map<UIMANAGE_MUTEX, bool> panelDic;
    std::vector<std::string> keyList;
    int guideID = 0;
  };
  static TriggerState& State() { return ClientState<TriggerState>(); }
  static void SetUp(TriggerState& state);
};
