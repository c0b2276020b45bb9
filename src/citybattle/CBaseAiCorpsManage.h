// The city-area battle's hub: both camps' corps counts, target lists, heroes and winners (filled
// from a replay), the shown corps built in their formations, the death pacing that makes both
// camps lose exactly the shown soldiers the server's result demands at about the same time, the
// battle camera, and the end of the fight. One fight at a time.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "citybattle/CBaseAiCorps.h"
#include "citybattle/CityBattleEnums.h"
#include "citybattle/CorpsCount.h"
#include "citybattle/CorpsHeroInfo.h"
#include "citybattle/ReplayRecords.h"
#include "core/ClientContext.h"
#include "core/SList.h"
#include "platform/engine/GameObject.h"

class CSoldierAnimation;

// The state of the corps battle (initial values as at start-up).
struct CorpsBattleState {
  engine::Ref<engine::Transform> s_cameraTrans;
  bool m_hasCityWall = false;
  bool ifCityWallNeedDisappear = true;
  bool m_corpStartAttack = true;
  int m_finishInitCorps = 0;
  bool m_waitPlayerLoading = false;
  float cameraHeight1 = 22.2f, cameraDistancex1 = 0, cameraDistancez1 = 0, cameraSpeed1 = 2;
  float cameraHeight2 = 18.5f, cameraDistancex2 = 0, cameraDistancez2 = 0, cameraSpeed2 = 4.5f;
  float cameraRangeRadius = 1;
  float downDis = 0, downSpeed = 0, upSpeed = 0;
  int m_wallBrokenRound = 2147483647;
  bool _isBattleOver = false;
  float f_battleOverTime = 0;
  glm::vec3 cameraPosArm{0.0f};
  glm::vec3 cameraPosArmNew{0.0f};
  int cameraPosCount = 0;
  float m_viewRangeHeight = 22, m_distancex = 0, m_distancez = 0;
  float cameraMoveSpeed = 5;
  glm::vec3 dxDistance{0.0f};
  bool closeCameraLookAt = false;
  float interval = 0;  // how long the fight's centre has been out of the camera's range
  // Per camp: budgeted shown deaths left and their start, and real soldiers killed, at the start
  // and alive (64-bit: armies may exceed 32 bits).
  std::array<int, 2> m_totalDieSoldiers{}, m_maxDieTotalSoldiers{};
  std::array<int64_t, 2> m_dieSoldierNums{}, m_totalSoldierNum{}, m_liveSoldierNums{};
  std::array<std::array<std::unique_ptr<CorpsCount>, 9>, 2> m_corpsCounts{};
  std::array<std::array<std::unique_ptr<AttackTarget>, 9>, 2> m_armAttackTargets{};
  // Formation slots per camp and corps type: up to four slot indexes and their count.
  std::array<std::array<std::array<int, CORP_CONST_CORPS>, 9>, 2> m_formationSlots{};
  std::array<std::array<int, 9>, 2> m_formationSlotCounts{};
  std::array<std::unique_ptr<BattleResult>, 2> m_battleResult{};
  std::array<std::unique_ptr<CorpsHeroType>, 2> m_corpsHeroTypes{};
  std::array<int, 2> m_speedUPDie{};
  MoveState cameraMoveState = MoveState::None;
  std::deque<MoveState> CameraMoveQueue;
  glm::vec3 oldPos{0.0f};
  SSList::SList<CBaseAiCorps> m_baseAiCorpsPool;
  int drawCounter = 0;  // the figures' rolls of this battle so far
};

class CBaseAiCorpsManage {
 public:
  CBaseAiCorpsManage() = delete;

  static CorpsBattleState& S() { return ClientState<CorpsBattleState>(); }
  // A requested replay has not arrived yet.
  static bool& m_waitPlayerLoading() { return S().m_waitPlayerLoading; }

  // ---- set-up ----
  static void initStart();
  static void SerCameraParam(float height1, float distancex1, float distancez1, float speed1, float height2,
                             float distancex2, float distancez2, float speed2, float rangeRadius,
                             float downDis, float downSpeed, float upSpeed);
  static void RegisterAttackCorpsTypeInfo(CORP_ATTACETYPE camp, int soldierId, int64_t count);
  static void RegisterCorpsHeroTypeInfo(CORP_ATTACETYPE camp, int heroId);
  static void SetBattleResult(CORP_ATTACETYPE camp, int64_t userId, bool winner);
  static void AddAttackRoundList(int turn, int step, CORP_ATTACETYPE camp, int actingType, int targetType,
                                 int64_t killed);
  static void SetAttackAllTarget(CORP_ATTACETYPE camp, int actingType, int targetType, int turn);
  static void CountAllCorpsDieResult();
  // Builds the shown corps: the formation objects of both camps, the wall objects (four bowmen
  // places, then the wall), the formation rows and the idle-hero spots of both camps.
  static void InitAllCorpsTypes(const std::vector<engine::Ref<engine::Transform>>& formation1,
                                const std::vector<engine::Ref<engine::Transform>>& formation2,
                                const std::vector<engine::Ref<engine::Transform>>& cityWalls,
                                int formationId1, int formationId2,
                                const std::vector<engine::Ref<engine::Transform>>& idleHero1,
                                const std::vector<engine::Ref<engine::Transform>>& idleHero2);
  static void CountTotalSoldierCount();

  // ---- fight ----
  static void StartAIAttack();
  static void CloseAIAttack();
  static void SetAIAttack();
  static void OnFrame();
  static void BattleOver();
  static bool GetWhetherDie(int camp, int corpsType, bool check, int hit);
  static int CanDie(int camp);
  static void FinishAllDeaths();
  static void KillTheAntiCorpsType(int camp);
  static void BrokenCityWall();
  static void SetMoveArmStyle(float height, float distancex, float distancez, float moveSpeed);
  static void SetCameraLookAtArmPosition();

  // ---- queries ----
  static CORP_ATTACETYPE GetSelfRoleType();
  static bool GetSelfWinner();
  static CBaseAiCorps* SearchSpecialIDTargetAICorps(const CBaseAiCorps& asking, int targetId);
  static CBaseAiCorps* TempSearchNearestTargetAICorps(const CBaseAiCorps& asking);
  static CSoldierAnimation* SearchTheSoldierAnimationByType(int camp, int corpsType);
  static void HitTheAICorpsByType(int camp, int corpsType, int hit, bool check, CSoldierAnimation* figure);
  static CBaseAiCorps* GetNewCorpsBullet();
  static void ClearAllAiCorps();
  static void ClearCorps() {}
  static void CityBattlePlayer() {}

  // The count of a camp and corps type, or none.
  static CorpsCount* Count(int camp, int corpsType);
  // A roll of this battle's figures: 0 to 9999 from the battle's seed, one after the other.
  static int Draw();
};
