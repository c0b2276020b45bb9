// The tutorial overlay: a dimming mask with a hole over one control, a pointer and a text frame,
// guide dialogues and camera moves in the home city. It runs the main tutorial (the guide table's
// rows, resumed from the server's record and reported step by step) and, once that has ended,
// the reference guides other code registers and starts. It is made from its template below the
// UI root at start-up, kept inactive until the home city activates it; the main tutorial's state
// is class-level, so it is read without an overlay.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "quest/Tutorial.h"

namespace common {
class TutorialInfo;
}
namespace response {
class LoginResponse;
}
namespace engine {
class BoxCollider;
}
namespace widgets {
class UISprite;
}
class LeadFrameContent;

enum class TutorialState {
  TutorialState_WaitStart = 0,  // waiting to start the next group
  TutorialState_None = 1,       // waiting to start the next step of the running group
  TutorialState_ING = 2,        // a step is shown
  TutorialState_Wait = 3,       // a wait step runs
  TutorialState_Done = 4,       // ended for good
};

enum class RefTutorialState {
  RefTutorialState_None = 0,  // waiting to start the next step
  RefTutorialState_Wait = 1,  // a wait step runs
  RefTutorialState_ING = 2,   // a step is shown
  RefTutorialState_Done = 3,  // no guide running
};

class TutorialManage : public engine::Behaviour {
 public:
  static constexpr int kEndMarker = 2147483647;  // the group record of the finished tutorial
  static constexpr int DialogFilmOpen = 100001;
  static constexpr int DialogEnterCityBattle = 100003;
  static constexpr int DialogFinishCityBattle = 100005;
  static constexpr int DialogEnterRpg = -1;
  static constexpr int DialogFinishRpg = 100007;
  static constexpr int MapIdCityBattleId = 999999;
  static constexpr int kTSPanelsDialog = 100052;  // waits until the HUD panels are shown
  static constexpr int kAttributionRow = 1041;    // the row whose start sends the attribution event
  static constexpr float kBlockerGrace = 1.5f;    // seconds before a missing target frees the screen
  static constexpr float kRefDropTime = 3.0f;     // summed frame time of failed reference tries
  static constexpr float kCameraTime = 0.8f;

  TutorialManage() = default;
  TutorialManage(const TutorialManage& other) : engine::Behaviour(other) {}

  // True while the main tutorial's state is None, ING or Wait.
  static bool InTutorialPhase();
  // Login reply: chooses CurTutorialInfo from the records and tells whether main steps remain:
  // the chosen group id is below 0, or some guide row has a higher tutorial id. A record's group
  // and step are its `type` and `details` read as integers (empty or not a number: -1); records
  // are taken in order, each replacing the choice unless both its group and its step are below
  // those of the current choice (which starts at 0 and 0 with an empty record).
  static bool InitCurTutorialInfo(const std::vector<common::TutorialInfo>& records);
  // Login step: InitCurTutorialInfo with the reply's tutorial records, then the player's purchase
  // offers with whether main steps remain (QyrPayCon::UpdateExchangeInfo); both lists are moved
  // out of the reply.
  static void LoginReceive(response::LoginResponse& reply);
  // The group id of a record (its `type`; -1 when empty or not a number).
  static int GroupOf(const common::TutorialInfo& record);
  // Reports a main step: the record takes the group and order and goes to the server (701),
  // then the analytics record TUTORIAL.
  static void UpdateTutorialInfoId(int groupId, int order);
  // The shipped city battle: "city_battle.bytes" played with the player as attacker.
  static void EnterTestCityBatte();
  // The first hero battle with heroes 2007, 2005 and 2008.
  static void EnterRpgTestBattle();
  // Loads the home city.
  static void EnterFirstEnterCastle();

  static TutorialState& m_tutorialState();               // WaitStart until the tutorial starts
  static common::TutorialInfo& CurTutorialInfo();        // the record the tutorial resumes from
  static int& m_tutorialIndex();                         // index of the main step shown last
  static engine::Ref<TutorialManage>& Instance();        // the overlay, once activated
  static engine::Delegate<void()>& OnSetNextTutorial();  // raised after every end of a main step

  // Hides the background, the hole button and the pointer; the arrow is the pointer again.
  void CloseTutorial();
  void ShowTutorial();
  void SetNextTutorial();
  // Starts the next main step; true when one was started.
  bool NextTutorial();
  void BuildingMoveToCenterFinish();
  // The hole tap: the selected building is tapped, else the step's button clicked; the step ends.
  void OnHoleTap();

  // Reference guides.
  void SetGuide(int tutorialID, std::vector<Tutorial> steps);
  void StartRefTutorial(int p_tutorialID, int p_targetID);
  void SetNextRefTutorial();
  bool NextRefTutorial();
  void ShowRefTutorial();
  void RefBuildingMoveToCenterFinish();
  void BuildMoveFinis(engine::Transform* building, const Tutorial* step);

  // Template widgets.
  engine::Ref<widgets::UISprite> BKGroundSprite;
  engine::Ref<engine::GameObject> BKColliderSprite;
  engine::Ref<widgets::UISprite> MaskSprite;
  engine::Ref<widgets::UISprite> maskWidget;
  engine::Ref<engine::GameObject> MaskSpriteBtn;
  engine::Ref<engine::BoxCollider> MaskCollider;
  engine::Ref<engine::Transform> ArrorTemp;
  engine::Ref<engine::Transform> GuidHand;
  engine::Ref<engine::Transform> JianTouTrans;
  engine::Ref<engine::Transform> SceneJiantouTran;
  engine::Ref<LeadFrameContent> m_LeadFrameContent;

  std::vector<Tutorial> m_tutorialList;
  std::map<int, std::vector<Tutorial>> m_refTutorialDic;
  int m_currentRefGuide = -1;  // key of m_currentTutorialList in m_refTutorialDic; -1 none
  int m_currentRefTutorialIndex = 0;
  RefTutorialState m_refTutorialState = RefTutorialState::RefTutorialState_Done;
  engine::Ref<engine::GameObject> m_buildingSelected;
  float m_waitTutorialTime = 0.0f;
  float m_refWaitTutorialTime = 0.0f;
  int m_lastTutorialID = -2;
  int m_waitFrame = 1;
  float waitOverTime = 0.0f;
  bool isBuildMoveCamera = false;

  std::vector<Tutorial>* m_currentTutorialList();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The parts shared by the two machines.
  enum class TargetResult { Found, Missing, HeldBack };
  engine::Transform* TargetRoot(const Tutorial& step) const;
  TargetResult FindTarget(Tutorial& step, glm::vec3& position);
  bool WaitsForExclusiveWindow(const Tutorial& step) const;
  bool SelectBuilding(const Tutorial& step, glm::vec3& target);
  void PlaceHole(const Tutorial& step, const glm::vec3& target, bool sizeMask);
  void PlacePointer(engine::Transform& pointer, const Tutorial& step, bool resetOnHide);
  void SetBlocker(bool on);
  void StoreGroup(int groupId);
  void EndMain();
  void Resume();
  void DriveRef();
  Tutorial* CurrentRefStep();
  bool m_started = false;
};
