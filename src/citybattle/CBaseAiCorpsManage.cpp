/*
 * Turns the recorded rounds of a city battle into a show: how many figures of each camp and type
 * must fall, whom each type goes for, and when the show ends. initStart clears the shared state in
 * S(); soldiers and heroes are registered next, then the rounds, which need the registered counts
 * and the wall flag. InitAllCorpsTypes then builds the corps, and OnFrame drives them and the
 * camera. As figures are hit, GetWhetherDie draws down the deaths still owed; when a camp has none
 * left the battle is over, and the finish is reported three seconds later.
 */
#include "citybattle/CBaseAiCorpsManage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "battle/BattleRandom.h"
#include "battle/GlobalRPG.h"
#include "citybattle/CBaseAiCorps.h"
#include "citybattle/CSoldierAnimation.h"
#include "citybattle/CorpsBullet.h"
#include "citybattle/CorpsHero.h"
#include "data/TableTool.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"

namespace {

CorpsBattleState& S() {
  return CBaseAiCorpsManage::S();
}

bool ValidCamp(int camp) {
  return camp == CORP_ATTACETYPE_ATTACK || camp == CORP_ATTACETYPE_DEFEND;
}
bool ValidType(int type) {
  return type >= 0 && type < kCorpsTypeCount;
}
// A negative value would become a huge index, so camps and types are checked before they come
// here.
size_t U(int i) {
  return static_cast<size_t>(i);
}

// A list is made on first use and then kept; initStart empties it by setting its last index to -1.
AttackTarget& Target(int camp, int type) {
  auto& slot = S().m_armAttackTargets[U(camp)][U(type)];
  if (!slot) slot = std::make_unique<AttackTarget>();
  return *slot;
}

// Every busy corps in list order.
template <class F>
void ForEachCorps(F&& visit) {
  auto seek = S().m_baseAiCorpsPool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) visit(element->baseElement);
}

int64_t SumOverCounts(int camp, int64_t CorpsCount::*field) {
  int64_t sum = 0;
  // Types that were never registered have no count and add nothing.
  for (const auto& count : S().m_corpsCounts[U(camp)])
    if (count) sum += (*count).*field;
  return sum;
}

// The formation row's slots: "slot|type" entries joined by ",". A type keeps its first four
// slots; malformed entries are skipped.
void ReadFormation(int camp, int formationId) {
  auto& slots = S().m_formationSlots[U(camp)];
  auto& counts = S().m_formationSlotCounts[U(camp)];
  // Cleared before the row is looked up, so an unknown formation leaves every type without slots.
  // Old slot numbers may remain in the array but lie beyond the count.
  counts.fill(0);
  const auto row = TableTool<FormationClient>::GetTableDataRow(TableType::FormationClient, formationId);
  if (!row) return;
  // For example, "4|1,7|1,x|2" gives type 1 the slots 4 and 7; the last entry has no readable slot
  // and is passed over.
  std::string_view rest = row->position_info;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    const auto bar = entry.find('|');
    if (bar == std::string_view::npos) continue;
    int slot = 0;
    int type = 0;
    const auto a = std::from_chars(entry.data(), entry.data() + bar, slot);
    const auto b = std::from_chars(entry.data() + bar + 1, entry.data() + entry.size(), type);
    if (a.ec != std::errc() || b.ec != std::errc() || !ValidType(type)) continue;
    if (counts[U(type)] >= CORP_CONST_CORPS) continue;
    slots[U(type)][U(counts[U(type)]++)] = slot;
  }
}

// A slot number is a zero-based index into the scene's objects; one out of range or without an
// object gives the origin.
glm::vec3 PositionOf(const std::vector<engine::Ref<engine::Transform>>& objects, int index) {
  if (index < 0 || U(index) >= objects.size() || !objects[U(index)]) return glm::vec3(0.0f);
  return objects[U(index)]->position();
}

// Narrows without wrapping: 3000000000 becomes 2147483647, not a negative number.
int Saturated(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The nearest living corps of the other camp (of a type, when given); the earlier in the busy
// list on equal distance.
CBaseAiCorps* NearestEnemy(const CBaseAiCorps& asking, std::optional<int> type) {
  CBaseAiCorps* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  const glm::vec3 from = asking.Position();
  ForEachCorps([&](CBaseAiCorps& corps) {
    if (corps.m_campID == asking.m_campID || corps.Dead() || (type && corps.m_corpType != *type)) return;
    // This distance includes height, unlike DistanceOfCorps, which decides whether the target is
    // in range.
    const float d = glm::length(corps.Position() - from);
    if (d < bestDistance) {
      bestDistance = d;
      best = &corps;
    }
  });
  return best;
}

void ReportFinish() {
  if (!GlobalRPG::cityBattleFinished()) return;
  const auto& dead = S().m_dieSoldierNums;
  GlobalRPG::cityBattleFinished()(CBaseAiCorpsManage::GetSelfRoleType(),
                                  {Saturated(dead[0]), Saturated(dead[1])});
}

}  // namespace

// Null for an invalid camp or type as well as for a type nobody registered, so callers have to
// test the result.
CorpsCount* CBaseAiCorpsManage::Count(int camp, int corpsType) {
  if (!ValidCamp(camp) || !ValidType(corpsType)) return nullptr;
  return S().m_corpsCounts[U(camp)][U(corpsType)].get();
}

int CBaseAiCorpsManage::Draw() {
  // The counter rises with each draw and initStart sets it back to 0, so the first draw of a
  // battle always uses number 0, the second number 1.
  return BattleRandom::Draw(BattleRoll::CityFigure, S().drawCounter++);
}

// Empties the state for a new battle but keeps the objects already made. It has to run before any
// registration, since it wipes counts, heroes, targets and results alike.
void CBaseAiCorpsManage::initStart() {
  auto& s = S();
  for (int camp = 0; camp < kCampCount; ++camp) {
    s.m_totalDieSoldiers[U(camp)] = s.m_maxDieTotalSoldiers[U(camp)] = 0;
    s.m_dieSoldierNums[U(camp)] = s.m_totalSoldierNum[U(camp)] = s.m_liveSoldierNums[U(camp)] = 0;
    auto& result = s.m_battleResult[U(camp)];
    if (!result) result = std::make_unique<BattleResult>();
    result->m_battleUserID = 0;
    result->m_winner = false;
    for (int type = 0; type < kCorpsTypeCount; ++type) {
      if (auto& heroes = s.m_corpsHeroTypes[U(camp)]; heroes && heroes->m_corpsHero[U(type)]) {
        auto& info = *heroes->m_corpsHero[U(type)];
        info.m_characterInfo.fill(nullptr);
        info.m_currentIndex = info.m_currentNum = 0;
      }
      if (auto& count = s.m_corpsCounts[U(camp)][U(type)]) count->InitCorpsCount();
      if (auto& target = s.m_armAttackTargets[U(camp)][U(type)]) target->m_lastTargetIndex = -1;
    }
  }
  s.m_finishInitCorps = 0;
  s._isBattleOver = false;
  s.m_hasCityWall = false;
  // Holds until a recorded attack is aimed at the wall; if none is, the rampart falls by itself.
  s.ifCityWallNeedDisappear = true;
  // The largest int means not broken yet: every turn is at or before it.
  s.m_wallBrokenRound = 2147483647;
  s.drawCounter = 0;
  SetMoveArmStyle(s.cameraHeight1, s.cameraDistancex1, s.cameraDistancez1, s.cameraSpeed1);
}

// Only stores the values. The first set takes effect at the next initStart, the second at
// BattleOver.
void CBaseAiCorpsManage::SerCameraParam(float height1, float distancex1, float distancez1, float speed1,
                                        float height2, float distancex2, float distancez2, float speed2,
                                        float rangeRadius, float downDis, float downSpeed, float upSpeed) {
  auto& s = S();
  s.cameraHeight1 = height1;
  s.cameraDistancex1 = distancex1;
  s.cameraDistancez1 = distancez1;
  s.cameraSpeed1 = speed1;
  s.cameraHeight2 = height2;
  s.cameraDistancex2 = distancex2;
  s.cameraDistancez2 = distancez2;
  s.cameraSpeed2 = speed2;
  s.cameraRangeRadius = rangeRadius;
  s.downDis = downDis;
  s.downSpeed = downSpeed;
  s.upSpeed = upSpeed;
}

void CBaseAiCorpsManage::RegisterAttackCorpsTypeInfo(CORP_ATTACETYPE camp, int soldierId, int64_t count) {
  // Set even when the soldier row turns out to be unknown.
  S().m_finishInitCorps = 1;
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, soldierId);
  if (!row || !ValidCamp(camp) || !ValidType(row->type)) return;
  // Soldier ids of the same type share one count, whose numbers add up.
  auto& slot = S().m_corpsCounts[U(camp)][U(row->type)];
  if (!slot) slot = std::make_unique<CorpsCount>();
  slot->ADDCorpsCount(count, row);
  // Must be known before the rounds are added, because SetAttackAllTarget reads it.
  if (camp == CORP_ATTACETYPE_DEFEND && row->type == CORP_TYPE_RAMPART) S().m_hasCityWall = true;
}

// Heroes are collected by the corps type they lead; InitAllCorpsTypes hands them out one per
// corps.
void CBaseAiCorpsManage::RegisterCorpsHeroTypeInfo(CORP_ATTACETYPE camp, int heroId) {
  if (heroId < 1 || !ValidCamp(camp)) return;
  const auto row = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, heroId);
  if (!row || !ValidType(row->corpsType)) return;
  auto& heroes = S().m_corpsHeroTypes[U(camp)];
  if (!heroes) heroes = std::make_unique<CorpsHeroType>();
  auto& info = heroes->m_corpsHero[U(row->corpsType)];
  if (!info) info = std::make_unique<CorpsHeroInfo>();
  info->AddNewCharacterInfo(row);
}

void CBaseAiCorpsManage::SetBattleResult(CORP_ATTACETYPE camp, int64_t userId, bool winner) {
  if (!ValidCamp(camp)) return;
  auto& result = S().m_battleResult[U(camp)];
  if (!result) result = std::make_unique<BattleResult>();
  result->m_battleUserID = userId;
  result->m_winner = winner;
}

// Books one recorded action: the losses go to the other camp's count, the target to the acting
// camp's lists.
void CBaseAiCorpsManage::AddAttackRoundList(int turn, int /*step*/, CORP_ATTACETYPE camp, int actingType,
                                            int targetType, int64_t killed) {
  if (!ValidCamp(camp) || !ValidType(actingType) || !ValidType(targetType)) return;
  const int targetCamp = camp == CORP_ATTACETYPE_DEFEND ? CORP_ATTACETYPE_ATTACK : CORP_ATTACETYPE_DEFEND;
  if (auto* count = Count(targetCamp, targetType)) count->ADDieCount(killed);
  // Set before the target is stored, so the turn that breaks the wall still counts as fought
  // behind it. With losses in turn 3, the defender's targets of turn 3 are stored as behind the
  // wall and those of turn 4 as plain types.
  if (targetType == CORP_TYPE_RAMPART && killed > 0) S().m_wallBrokenRound = turn;
  SetAttackAllTarget(camp, actingType, targetType, turn);
  if (camp == CORP_ATTACETYPE_ATTACK && targetType == CORP_TYPE_RAMPART) S().ifCityWallNeedDisappear = false;
}

void CBaseAiCorpsManage::SetAttackAllTarget(CORP_ATTACETYPE camp, int actingType, int targetType, int turn) {
  const auto& s = S();
  const bool behindWall = camp == CORP_ATTACETYPE_DEFEND && s.m_wallBrokenRound >= turn && s.m_hasCityWall;
  // The raised id carries two facts in one number, the type and that the wall stood.
  // SearchSpecialIDTargetAICorps takes them apart again.
  const int id = behindWall ? targetType + kBehindWallTarget : targetType;
  // Acting type 0 stands for the whole camp, so every type gets the target.
  if (actingType == 0) {
    for (int type = 0; type < kCorpsTypeCount; ++type) Target(camp, type).AddTargetType(id);
    return;
  }
  // For a single acting type, targets in this range are not listed; the losses have already been
  // booked by the caller.
  if (targetType >= CORP_TYPE_ANTI_INFTRY && targetType <= CORP_TYPE_RAMPART) return;
  Target(camp, actingType).AddTargetType(id);
}

// Takes the sums from the counts. It also sets the deaths still owed to 0, so it has to run before
// CountTotalSoldierCount, which fills them.
void CBaseAiCorpsManage::CountAllCorpsDieResult() {
  auto& s = S();
  for (int camp = 0; camp < kCampCount; ++camp) {
    s.m_totalDieSoldiers[U(camp)] = 0;
    s.m_dieSoldierNums[U(camp)] = SumOverCounts(camp, &CorpsCount::m_dieSoilderNum);
    s.m_totalSoldierNum[U(camp)] = SumOverCounts(camp, &CorpsCount::m_soliderMaxNum);
    s.m_liveSoldierNums[U(camp)] = SumOverCounts(camp, &CorpsCount::m_soliderNum);
  }
}

// Clears the last show, then sets up every registered type of both camps as corps with figures,
// places, targets and heroes. Registration and rounds must be complete by now: the wall flag, the
// counts and the target lists are all read here.
void CBaseAiCorpsManage::InitAllCorpsTypes(const std::vector<engine::Ref<engine::Transform>>& formation1,
                                           const std::vector<engine::Ref<engine::Transform>>& formation2,
                                           const std::vector<engine::Ref<engine::Transform>>& cityWalls,
                                           int formationId1, int formationId2,
                                           const std::vector<engine::Ref<engine::Transform>>& idleHero1,
                                           const std::vector<engine::Ref<engine::Transform>>& idleHero2) {
  CorpsBulletManage::ClearAllBullets();
  CSoldierAnimationManage::ClearAllSoldierAnimation();
  ClearAllAiCorps();
  CorpsHeroManage::ClearAllCorpHeros();
  auto& s = S();
  for (const auto& wall : cityWalls)
    if (wall) wall->gameObject().SetActive(s.m_hasCityWall);
  ReadFormation(CORP_ATTACETYPE_ATTACK, formationId1);
  ReadFormation(CORP_ATTACETYPE_DEFEND, formationId2);

  for (int camp = 0; camp < kCampCount; ++camp) {
    const auto& formation = camp == 0 ? formation1 : formation2;
    const auto& idleSpots = camp == 0 ? idleHero1 : idleHero2;
    int idleHeroes = 0;
    int wallBowmen = 0;
    CorpsHeroInfo* heroes = nullptr;
    for (int type = 0; type < kCorpsTypeCount; ++type) {
      const auto& heroTypes = s.m_corpsHeroTypes[U(camp)];
      heroes = heroTypes ? heroTypes->m_corpsHero[U(type)].get() : nullptr;
      if (CorpsCount* count = Count(camp, type); count && count->m_soliderInfo) {
        int corps = 0;
        int figures = 0;
        count->GetCorpsNumCount(corps, figures);
        // A type without slots of its own borrows the infantry's. If those are missing too,
        // slotCount is 0 and the corps stands at the origin.
        int slotType = s.m_formationSlotCounts[U(camp)][U(type)] > 0 ? type : CORP_TYPE_INFANTRY;
        const int slotCount = s.m_formationSlotCounts[U(camp)][U(slotType)];
        for (int j = 0; j < corps; ++j) {
          auto* element = s.m_baseAiCorpsPool.Pop();
          CBaseAiCorps& shown = element->baseElement;
          // A pooled corps still carries its last life, so it is reset before use.
          shown.Reset();
          glm::vec3 at(0.0f);
          engine::Ref<engine::Transform> special;
          // The defender's first bowman corps take the wall objects 0 to PosType_SoliderIndex;
          // later ones use formation slots like the rest. The counter runs per camp, not per type.
          if (camp == CORP_ATTACETYPE_DEFEND && type == CORP_TYPE_BOWMAN && s.m_hasCityWall &&
              wallBowmen <= PosType_SoliderIndex) {
            if (U(wallBowmen) < cityWalls.size()) special = cityWalls[U(wallBowmen)];
            ++wallBowmen;
          } else if (type == CORP_TYPE_RAMPART) {
            if (U(PosType_CityWallIndex) < cityWalls.size()) special = cityWalls[U(PosType_CityWallIndex)];
          } else if (slotCount > 0) {
            // A type with fewer slots than corps stands its extra corps at its last slot.
            at = PositionOf(formation,
                            s.m_formationSlots[U(camp)][U(slotType)][U(std::min(j, slotCount - 1))]);
          }
          shown.InitAICorps(count->m_armyTypeID, camp, at, figures, count->m_soliderInfo,
                            count->m_maxZhenxingNum, special);
          // Has to follow InitAICorps, which sets the last target index back to -1. The corps
          // reads the list in place.
          if (const auto& target = s.m_armAttackTargets[U(camp)][U(count->m_armyType)])
            shown.SetTargetCorpTypeIDS(target->m_targetTypeIDs.data(), target->m_lastTargetIndex);
          shown.StartAIAttack();
          if (heroes && heroes->HaveCorpsHero()) {
            CorpsHero* hero = CorpsHeroManage::GetNewCorpHero();
            hero->InitCorpsHero(shown.m_transform, camp, heroes->PopCharacterInfo());
            hero->SetSelfCorp(&shown);
            shown.m_corpsHero = hero;
          }
        }
      }
      // Heroes left without a corps stand at the idle spots: with 2 corps and 3 heroes, one is
      // left over. The number of idle heroes is shared by all types of the camp, and those beyond
      // the limit or the spots are not shown.
      while (heroes && heroes->HaveCorpsHero() && idleHeroes < CORP_CONST_HERONUM &&
             U(idleHeroes) < idleSpots.size()) {
        CorpsHero* hero = CorpsHeroManage::GetNewCorpHero();
        hero->InitCorpsHero(idleSpots[U(idleHeroes++)], camp, heroes->PopCharacterInfo());
        hero->SetSelfCorp(nullptr);
      }
    }
  }
}

void CBaseAiCorpsManage::CountTotalSoldierCount() {
  auto& s = S();
  for (int camp = 0; camp < kCampCount; ++camp) {
    int total = 0;
    for (auto& count : s.m_corpsCounts[U(camp)])
      if (count) total += count->CountCorpsResult();
    // Both start equal; the first counts down while the second stays, and GetWhetherDie divides
    // them to see how far each camp has got.
    s.m_totalDieSoldiers[U(camp)] = s.m_maxDieTotalSoldiers[U(camp)] = total;
  }
  // With no deaths owed on either side no hit could end the battle, so it ends here.
  if (s.m_totalDieSoldiers[0] == 0 && s.m_totalDieSoldiers[1] == 0) BattleOver();
}

void CBaseAiCorpsManage::StartAIAttack() {
  S().m_corpStartAttack = true;
  SetAIAttack();
}

void CBaseAiCorpsManage::CloseAIAttack() {
  S().m_corpStartAttack = false;
  SetAIAttack();
}

void CBaseAiCorpsManage::SetAIAttack() {
  const bool on = S().m_corpStartAttack;
  // Starting also gives each corps its 0.5 second delay again. A dead corps may be enabled too,
  // but its action has no step in its OnFrame.
  ForEachCorps([on](CBaseAiCorps& corps) { on ? corps.StartAIAttack() : corps.CloseAIAttack(); });
}

void CBaseAiCorpsManage::OnFrame() {
  // A stopped clock holds everything here: corps, camera and the countdown to the finish.
  if (GlobalRPG::m_allTimeStop()) return;
  auto& s = S();
  glm::vec3 sum(0.0f);
  int weight = 0;
  glm::vec3 catapultSum(0.0f);
  int catapultWeight = 0;
  ForEachCorps([&](CBaseAiCorps& corps) {
    corps.OnFrame();
    if (corps.m_corpAction == SOLDIER_ACTION_BattleFail || corps.Dead()) return;
    // The camera looks at a weighted centre: priority 1 at x = 0 and priority 3 at x = 4 give x =
    // 3. Dead and fleeing corps do not pull on it.
    const glm::vec3 weighted = corps.Position() * static_cast<float>(corps.pos_priority);
    if (corps.m_corpType >= CORP_TYPE_INFANTRY && corps.m_corpType <= CORP_TYPE_BOWMAN) {
      sum += weighted;
      weight += corps.pos_priority;
    } else if (corps.m_corpType == CORP_TYPE_CATAPULT) {
      catapultSum += weighted;
      catapultWeight += corps.pos_priority;
    }
  });
  s.cameraPosCount = weight;
  // Catapults count only when no infantry, cavalry or bowmen are left. With nobody left the point
  // is the origin, which the camera does not move to.
  s.cameraPosArmNew = weight != 0           ? sum / static_cast<float>(weight)
                      : catapultWeight != 0 ? catapultSum / static_cast<float>(catapultWeight)
                                            : glm::vec3(0.0f);
  SetCameraLookAtArmPosition();
  if (s._isBattleOver && s.f_battleOverTime > 0) {
    s.f_battleOverTime -= engine::Time::deltaTime();
    // The timer passes below zero once, and the test above then fails, so the finish is reported a
    // single time.
    if (s.f_battleOverTime < 0) ReportFinish();
  }
}

// Follows the fighting in stages. The new centre must lie outside the range for 1.5 seconds in
// total before the camera sets off, so short shifts do not make it jump about. Then the queued
// moves run one after another until None stops it.
void CBaseAiCorpsManage::SetCameraLookAtArmPosition() {
  auto& s = S();
  if (s.closeCameraLookAt && s.m_hasCityWall) return;
  const float dt = engine::Time::deltaTime();
  if (glm::length(s.cameraPosArm - s.cameraPosArmNew) > s.cameraRangeRadius) {
    s.interval += dt;
    if (s.interval > 1.5f) {
      s.interval = 0;
      s.cameraPosArm = s.cameraPosArmNew;
      s.CameraMoveQueue.clear();
      const glm::vec3 goal = s.cameraPosArm - s.dxDistance;
      // A camera more than 0.5 below its goal was lowered by an earlier trip, so it first rises
      // again.
      if (s.s_cameraTrans && s.s_cameraTrans->position().y < goal.y - 0.5f)
        s.CameraMoveQueue = {MoveState::Rise, MoveState::Move, MoveState::Lower, MoveState::None};
      else
        s.CameraMoveQueue = {MoveState::Move, MoveState::Lower, MoveState::None};
      // The first stage becomes the current one at once; the queue holds only those still to come.
      s.cameraMoveState = s.CameraMoveQueue.front();
      s.CameraMoveQueue.pop_front();
    }
  }
  if (!s.s_cameraTrans || s.cameraPosArm == glm::vec3(0.0f) || s.cameraMoveState == MoveState::None) return;
  glm::vec3 goal(0.0f);
  float speed = 0;
  switch (s.cameraMoveState) {
    case MoveState::Lower: {
      const glm::vec3 n = engine::Normalized(s.dxDistance);
      // Moves in along the line of sight until the camera is downDis lower. With dxDistance (5,
      // -10, 0) and downDis 2 the offset shrinks to (4, -8, 0). A flat line of sight has no such
      // point and would divide by zero, so the plain goal is kept.
      goal = n.y != 0 ? s.cameraPosArm - (s.dxDistance + n * s.downDis / n.y) : s.cameraPosArm - s.dxDistance;
      speed = s.downSpeed;
      break;
    }
    case MoveState::Rise:
      // The place where the last Move ended, before the camera was lowered.
      goal = s.oldPos;
      speed = s.upSpeed;
      break;
    default:
      goal = s.cameraPosArm - s.dxDistance;
      speed = s.cameraMoveSpeed;
      break;
  }
  engine::Transform& camera = *s.s_cameraTrans;
  const glm::vec3 to = goal - camera.position();
  // Within 0.3 counts as arrived, because a step of speed * dt seldom lands exactly on the goal.
  if (glm::length(to) > 0.3f) {
    camera.SetPosition(camera.position() + engine::Normalized(to) * speed * dt);
    return;
  }
  // Remembered before Lower begins, so that the next Rise can go back up to it.
  if (s.cameraMoveState == MoveState::Move) s.oldPos = camera.position();
  if (!s.CameraMoveQueue.empty()) {
    s.cameraMoveState = s.CameraMoveQueue.front();
    s.CameraMoveQueue.pop_front();
  }
}

// Starts the ending: winners chase, and a camp without a winning result flees. Dead corps ignore
// the order. Each call sets the three seconds again, so GetWhetherDie tests _isBattleOver first.
void CBaseAiCorpsManage::BattleOver() {
  auto& s = S();
  s._isBattleOver = true;
  s.f_battleOverTime = 3;
  ForEachCorps([&](CBaseAiCorps& corps) {
    const auto& result = s.m_battleResult[U(corps.m_campID)];
    corps.SetAllSoliderAction(result && result->m_winner ? SOLDIER_ACTION_WinChase
                                                         : SOLDIER_ACTION_BattleFail);
  });
  SetMoveArmStyle(s.cameraHeight2, s.cameraDistancex2, s.cameraDistancez2, s.cameraSpeed2);
}

// Answers whether a hit figure of this camp and type is to fall, and books the death when check is
// set. The outcome comes from the recorded losses held in the count, not from the strength of the
// hit.
bool CBaseAiCorpsManage::GetWhetherDie(int camp, int corpsType, bool check, int /*hit*/) {
  CorpsCount* count = Count(camp, corpsType);
  if (!count) return false;
  auto& s = S();
  const int state = count->GetDieState();
  if (state == CorpsCount::kNothingToKill) {
    // The hit passes on to the camp's next type; the wall (8) is the last of the grid.
    if (corpsType + 1 < kCorpsTypeCount) {
      if (CorpsCount* next = Count(camp, corpsType + 1); next && next->CanBeAttacked())
        HitTheAICorpsByType(camp, corpsType + 1, 1, check, nullptr);
    }
    s.m_speedUPDie = {0, 0};
    return false;
  }
  // Without check the answer is given but the totals stay untouched.
  if (!check) return true;
  s.m_totalDieSoldiers[U(camp)] -= 1;
  // One figure stands for several soldiers, so the soldier total drops by that many.
  s.m_totalSoldierNum[U(camp)] -= static_cast<int64_t>(count->m_singleSoliderCounts);
  if (s.m_totalDieSoldiers[U(camp)] <= 0) {
    FinishAllDeaths();
  } else {
    const int r0 = s.m_totalDieSoldiers[0];
    const int r1 = s.m_totalDieSoldiers[1];
    const float s0 = static_cast<float>(r0) / static_cast<float>(s.m_maxDieTotalSoldiers[0]);
    const float s1 = static_cast<float>(r1) / static_cast<float>(s.m_maxDieTotalSoldiers[1]);
    // Compares the deaths still owed. With 2 and 5 left the result is {1, 0}. With 8 and 5 left of
    // 10 each, 0.85 is above 0.5 and gives {2, 0}; with 5 and 8 left, 0.55 is not above 0.8 and
    // gives {0, 2}. Equal shares give {2, 0}. CanDie passes the camp's value to whoever asks.
    if (r0 <= 2 && r1 >= 3)
      s.m_speedUPDie = {1, 0};
    else if (r0 >= 3 && r1 <= 2)
      s.m_speedUPDie = {0, 1};
    else if (s0 + 0.05f > s1)
      s.m_speedUPDie = {2, 0};
    else if (s1 > s0 - 0.05f)
      s.m_speedUPDie = {0, 2};
    else
      s.m_speedUPDie = {0, 0};
  }
  // FinishAllDeaths has just set both totals to 0, so the first camp to run out ends the battle
  // for both.
  if (!s._isBattleOver && s.m_totalDieSoldiers[U(camp)] == 0) {
    BattleOver();
    s.m_totalSoldierNum = s.m_liveSoldierNums;
  }
  return true;
}

int CBaseAiCorpsManage::CanDie(int camp) {
  return ValidCamp(camp) ? S().m_speedUPDie[U(camp)] : 0;
}

// Settles what is still owed on both sides at once. The outstanding hits are applied first; then
// the totals are set to their final values, whatever those hits left in them.
void CBaseAiCorpsManage::FinishAllDeaths() {
  auto& s = S();
  s.m_speedUPDie = {0, 0};
  CSoldierAnimationManage::SubHPAllCampsByHits();
  s.m_totalDieSoldiers = {0, 0};
  s.m_totalSoldierNum = s.m_liveSoldierNums;
}

void CBaseAiCorpsManage::KillTheAntiCorpsType(int camp) {
  ForEachCorps([camp](CBaseAiCorps& corps) {
    if (corps.m_campID != camp || corps.Dead()) return;
    if (corps.m_corpType < CORP_TYPE_ANTI_INFTRY || corps.m_corpType > CORP_TYPE_ANTI_RANGED) return;
    // These corps fall with the wall and not by hits, so their remaining figures are taken off the
    // owed deaths here.
    S().m_totalDieSoldiers[U(camp)] -= corps.m_showSoldierNum;
    corps.RemoveShowSoldierNum(corps.m_showSoldierNum, true);
  });
}

void CBaseAiCorpsManage::BrokenCityWall() {
  // Lowered before the rest: from here on the held defenders may march, and targets stored as
  // behind the wall are no longer found.
  S().m_hasCityWall = false;
  ForEachCorps([](CBaseAiCorps& corps) {
    if (corps.m_campID == CORP_ATTACETYPE_DEFEND && corps.m_corpType == CORP_TYPE_BOWMAN)
      corps.ResetCorpsPosition();
  });
  // Dead corps are passed over, so a repeated call takes nothing off twice.
  KillTheAntiCorpsType(CORP_ATTACETYPE_DEFEND);
}

void CBaseAiCorpsManage::SetMoveArmStyle(float height, float distancex, float distancez, float moveSpeed) {
  auto& s = S();
  s.m_viewRangeHeight = height;
  s.m_distancex = distancex;
  s.m_distancez = distancez;
  s.cameraMoveSpeed = moveSpeed;
  s.closeCameraLookAt = false;
  // Points from the camera to the spot it watches, hence the negative height. With height 10 and
  // distancex 5, a centre at (20, 0, 0) puts the camera at (15, 10, 0).
  s.dxDistance = glm::vec3(distancex, -height, distancez);
}

CORP_ATTACETYPE CBaseAiCorpsManage::GetSelfRoleType() {
  const auto& attacker = S().m_battleResult[CORP_ATTACETYPE_ATTACK];
  const int64_t attackerId = attacker ? attacker->m_battleUserID : 0;
  // Anyone who is not the attacker sees the battle as the defender. The attacker's id comes from
  // SetBattleResult, which must run before the corps load, as the model colours depend on this.
  return GlobalRPG::m_userInfo().userID != attackerId ? CORP_ATTACETYPE_DEFEND : CORP_ATTACETYPE_ATTACK;
}

bool CBaseAiCorpsManage::GetSelfWinner() {
  const auto& result = S().m_battleResult[U(GetSelfRoleType())];
  return result && result->m_winner;
}

CBaseAiCorps* CBaseAiCorpsManage::SearchSpecialIDTargetAICorps(const CBaseAiCorps& asking, int targetId) {
  if (targetId > kBehindWallTarget) {
    // Once the wall is gone such a target counts as a miss, and the asking corps goes on to its
    // next list entry.
    if (!S().m_hasCityWall) return nullptr;
    targetId %= kBehindWallTarget;
  }
  return NearestEnemy(asking, targetId);
}

CBaseAiCorps* CBaseAiCorpsManage::TempSearchNearestTargetAICorps(const CBaseAiCorps& asking) {
  return NearestEnemy(asking, std::nullopt);
}

// Takes the first living corps of the type in the busy list. If that corps has no living figure
// left, the search marks it dead and the result is null.
CSoldierAnimation* CBaseAiCorpsManage::SearchTheSoldierAnimationByType(int camp, int corpsType) {
  CBaseAiCorps* found = nullptr;
  ForEachCorps([&](CBaseAiCorps& corps) {
    if (!found && corps.m_campID == camp && corps.m_corpType == corpsType && !corps.Dead()) found = &corps;
  });
  return found ? found->SearchEnemySoldier(0, nullptr) : nullptr;
}

void CBaseAiCorpsManage::HitTheAICorpsByType(int camp, int corpsType, int hit, bool check,
                                             CSoldierAnimation* figure) {
  // Without a given figure one is chosen by camp and type; if there is none, the hit is dropped.
  if (!figure) figure = SearchTheSoldierAnimationByType(camp, corpsType);
  if (figure) figure->GetHurt(hit, check);
}

CBaseAiCorps* CBaseAiCorpsManage::GetNewCorpsBullet() {
  auto* element = S().m_baseAiCorpsPool.Pop();
  return element ? &element->baseElement : nullptr;
}

void CBaseAiCorpsManage::ClearAllAiCorps() {
  // OnRemove has to come first, as the walk covers only corps still in the busy list.
  ForEachCorps([](CBaseAiCorps& corps) { corps.OnRemove(); });
  S().m_baseAiCorpsPool.ClearAllBusy();
}
