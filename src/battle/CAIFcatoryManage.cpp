/*
 * Keeps the battle's unit registry and answers questions about it. Pooled units enter the list
 * through GetNewAIPlayer, are counted per side by RegisterFriends and RemoveFriends, and go back
 * to the pool when a camp is removed or the battle is cleared. OnFrame advances the shared timers,
 * runs the listed units and reports the centre of the living self-camp units. The area searches
 * share one result list, so a caller must use its hits before the next search. Nearest-unit
 * searches return squared ground distances and hand the unit back through a reference.
 */
#include "battle/CAIFcatoryManage.h"

#include <cmath>
#include <exception>
#include <glm/geometric.hpp>
#include <string>

#include "battle/BattleRandom.h"
#include "battle/BattleTargets.h"
#include "battle/CAnimationManage.h"
#include "battle/GlobalRPG.h"
#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace {

// The state behind the static accessors below; they return references into it, so a write through
// one is seen by every method here.
struct RegistryState {
  // Non-owning: a unit lives inside its pool element, and an entry may be null, so loops test for
  // that.
  std::vector<CAIBasePlayer*> allAIPlayers;
  SSList::SList<CAIHeroPlayer> heroPlayerPool;
  std::vector<CAIBasePlayer*> searchResultPlayers;
  std::vector<DieConditionSkill> dieConditionSkills;
  CAIBasePlayer* lastDiePlayer = nullptr;
  // Slot 0 counts units of the self camp, slot 1 those of any other camp.
  std::array<int, 2> campPlayerCount{0, 0};
  int selfCampID = 0;
  // Holds the camp that first ran out of units, which is the losing side; -1 while the battle is
  // undecided.
  int winCampID = -1;
  bool stopState = false;
  float stopTime = 0;
  float waitSceneChange = 0;
  bool autoHeroSkillState = false;
};

RegistryState& R() {
  return ClientState<RegistryState>();
}

// While the scene-change timer runs, searches find nobody.
bool Waiting() {
  return R().waitSceneChange > 0;
}

glm::vec3 RootPosition(const CAIBasePlayer& player) {
  const engine::Transform* root = player.m_rootTrans.Get();  // one look-up: searches run it per candidate
  return root ? root->position() : glm::vec3(0.0f);
}

// Squared distance on the x-z plane; height is ignored and the root is saved. Callers compare it
// with squared limits: offsets 3 and 4 give 25, which matches a reach of 5.
float GroundDistance2(glm::vec3 a, glm::vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// The unit vector (zero for a vector too short to have a direction).
glm::vec3 Normalized(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// Living units of the list that are candidates for a searcher of the camp.
template <class F>
void ForEachCandidate(int camp, bool p_friend, bool p_hunluan, F&& visit) {
  // The searcher itself is not filtered out here; only death and the camp test decide. The visitor
  // must not add or remove registry units, since that would invalidate this loop.
  for (CAIBasePlayer* unit : R().allAIPlayers) {
    if (!unit || unit->m_aiState == CAIState_Die) continue;
    if (!CAIFcatoryManage::InSameCamp(camp, unit->m_AIBaseCamp, p_friend, p_hunluan)) continue;
    visit(*unit);
  }
}

// Monsters count too, because heroes and monsters are both built on pool elements.
bool IsPooledKind(const CAIBasePlayer& unit) {
  return unit.m_aiType == CAIType_Hero || unit.m_aiType == CAIType_Monster;
}

}  // namespace

std::vector<CAIBasePlayer*>& CAIFcatoryManage::m_allAIPlayers() {
  return R().allAIPlayers;
}
SSList::SList<CAIHeroPlayer>& CAIFcatoryManage::m_heroPlayerPool() {
  return R().heroPlayerPool;
}
std::vector<CAIBasePlayer*>& CAIFcatoryManage::m_searchResultPlayers() {
  return R().searchResultPlayers;
}
std::vector<DieConditionSkill>& CAIFcatoryManage::m_dieConditionSkills() {
  return R().dieConditionSkills;
}
CAIBasePlayer*& CAIFcatoryManage::m_lastDiePlayer() {
  return R().lastDiePlayer;
}
std::array<int, 2>& CAIFcatoryManage::m_campPlayerCount() {
  return R().campPlayerCount;
}
int& CAIFcatoryManage::m_selfCampID() {
  return R().selfCampID;
}
int& CAIFcatoryManage::m_winCampID() {
  return R().winCampID;
}
bool& CAIFcatoryManage::m_stopState() {
  return R().stopState;
}
float& CAIFcatoryManage::m_stopTime() {
  return R().stopTime;
}
float& CAIFcatoryManage::m_waitSceneChange() {
  return R().waitSceneChange;
}
bool& CAIFcatoryManage::m_autoHeroSkillState() {
  return R().autoHeroSkillState;
}

// Returns null for any type other than hero and when the pool gives no element. The unit is listed
// at once but neither initialised nor counted; InitAIPlayer and RegisterFriends do that.
CAIBasePlayer* CAIFcatoryManage::GetNewAIPlayer(CAIType p_aiType) {
  if (p_aiType != CAIType_Hero) return nullptr;
  auto* element = R().heroPlayerPool.Pop();
  if (!element) return nullptr;
  CAIHeroPlayer* unit = &element->baseElement;
  // Remembered so that the unit can later be pushed back as the same element.
  unit->m_poolResult = element;
  R().allAIPlayers.push_back(unit);
  return unit;
}

void CAIFcatoryManage::RegisterFriends(int p_campID) {
  ++R().campPlayerCount[p_campID == R().selfCampID ? 0 : 1];
}

// The first side to drop below one unit settles the battle, and later calls change nothing until
// the result is reset. With self camp 0 and two units in camp 1, the first death returns -1 and
// the second returns 1.
int CAIFcatoryManage::RemoveFriends(int p_campID) {
  RegistryState& r = R();
  if (r.winCampID == -1) {
    int& count = r.campPlayerCount[p_campID == r.selfCampID ? 0 : 1];
    --count;
    if (count < 1) r.winCampID = p_campID;
  }
  return r.winCampID;
}

// Won when the emptied camp is not our own. The answer means something only after RemoveFriends
// has returned a camp, since the undecided -1 also differs from the self camp.
bool CAIFcatoryManage::WinTheBattle() {
  return R().selfCampID != R().winCampID;
}

void CAIFcatoryManage::SetCampPlayerState(int p_campID, CAIState p_aiState) {
  for (CAIBasePlayer* unit : R().allAIPlayers) {
    if (unit && unit->m_AIBaseCamp == p_campID && unit->m_aiState != CAIState_Die)
      unit->SetAIBasePlayerState(p_aiState);
  }
}

void CAIFcatoryManage::RemoveAllCampPlayers(int p_campID) {
  RegistryState& r = R();
  // Walks backwards so that erasing an entry does not shift the ones still to be visited.
  for (std::size_t i = r.allAIPlayers.size(); i-- > 0;) {
    CAIBasePlayer* unit = r.allAIPlayers[i];
    if (!unit || unit->m_AIBaseCamp != p_campID) continue;
    r.allAIPlayers.erase(r.allAIPlayers.begin() + static_cast<std::ptrdiff_t>(i));
    if (IsPooledKind(*unit)) {
      unit->OnDestory();
      r.heroPlayerPool.Push(unit->m_poolResult);
    }
  }
  r.campPlayerCount[1] = 0;
  // Back to undecided; otherwise RemoveFriends would ignore the deaths of the next wave.
  r.winCampID = -1;
}

void CAIFcatoryManage::ResetAllCampPlayers(int p_campID, const std::vector<engine::Transform*>& p_trans) {
  RegistryState& r = R();
  // The self side is counted afresh from the survivors.
  r.campPlayerCount[0] = 0;
  for (std::size_t i = 0; i < r.allAIPlayers.size() && i < p_trans.size(); ++i) {
    CAIBasePlayer* unit = r.allAIPlayers[i];
    if (!unit || unit->m_AIBaseCamp != p_campID) continue;
    // Monsters and the dead are only hidden; they stay in the registry.
    if (unit->m_aiType == CAIType_Monster || unit->m_aiState == CAIState_Die) {
      if (unit->m_rootTrans) unit->m_rootTrans->gameObject().SetActive(false);
    } else {
      // A null place leaves the survivor where it stands.
      unit->ResetNewSector(p_trans[i] ? p_trans[i]->position() : RootPosition(*unit));
      ++r.campPlayerCount[0];
    }
  }
  r.winCampID = -1;
}

void CAIFcatoryManage::ClearFcatoryManage() {
  RegistryState& r = R();
  // Must come before the list is cleared, because it looks through the units for a running aim.
  EndTimeStop();
  for (CAIBasePlayer* unit : r.allAIPlayers) {
    if (!unit) continue;
    // Pushed before the teardown, so a unit whose OnDestory throws has already been given back.
    if (unit->m_aiType == CAIType_Hero) r.heroPlayerPool.Push(unit->m_poolResult);
    // One failing unit is logged and the rest are still torn down.
    try {
      unit->OnDestory();
    } catch (const std::exception& error) {
      engine::Debug::LogException(std::string("clearing the battle: unit ") +
                                  std::to_string(unit->m_aiPlayerID) + ": " + error.what());
    }
  }
  r.allAIPlayers.clear();
  r.searchResultPlayers.clear();
  r.heroPlayerPool.ClearAllBusy();
  r.dieConditionSkills.clear();
  r.selfCampID = 0;
  r.winCampID = -1;
  r.campPlayerCount = {0, 0};
  BattleRandom::ResetFrames();
}

void CAIFcatoryManage::EndTimeStop() {
  // Either sign of aiming is enough: the global time stop or a unit whose animation ignores the
  // time scale. With neither, the time scale is left as it is.
  bool aiming = GlobalRPG::m_allTimeStop();
  for (CAIBasePlayer* unit : R().allAIPlayers) {
    if (!unit || !unit->m_animationManage || !unit->m_animationManage->m_noScaleAnimation) continue;
    unit->m_animationManage->SetNoScaleAnimation(false);
    aiming = true;
  }
  // A battle cleared while a hero aims would leave every later battle frozen.
  if (!aiming) return;
  GlobalRPG::m_allTimeStop() = false;
  engine::Time::SetTimeScale(1);
}

void CAIFcatoryManage::SetAutoSkill(bool p_autoSkill) {
  R().autoHeroSkillState = p_autoSkill;
  // Reaches only units already listed; a unit initialised later takes the setting as an argument
  // of InitAIPlayer.
  for (CAIBasePlayer* unit : R().allAIPlayers) {
    if (unit && unit->m_AIBaseCamp == R().selfCampID) unit->SetAutoSkill(p_autoSkill);
  }
}

void CAIFcatoryManage::ClearHeroSkillSelectedState() {
  const auto& stopPrompt = BattleTargets::Current().StopSkillPrompt;
  if (!stopPrompt) return;
  for (CAIBasePlayer* unit : R().allAIPlayers) {
    if (unit && unit->m_AIBaseCamp == 0 && unit->m_aiState != CAIState_Die) stopPrompt(unit->m_aiPosId);
  }
}

// With null as the exception, every unit is dimmed and loses its HP display.
void CAIFcatoryManage::SetBrightTexture(CAIBasePlayer* p_exceptPlayer) {
  for (CAIBasePlayer* unit : R().allAIPlayers) {
    if (!unit) continue;
    if (unit == p_exceptPlayer) {
      unit->SetTextureColorBright(1.3f);
    } else {
      unit->SetTextureColorBright(0.6f);
      unit->ShowHPProcess(false);
    }
  }
}

// Restores brightness only; HP displays hidden by SetBrightTexture are not shown again here.
void CAIFcatoryManage::RevertBrightTexture() {
  for (CAIBasePlayer* unit : R().allAIPlayers) {
    if (unit) unit->SetTextureColorBright(1.0f);
  }
}

void CAIFcatoryManage::RegisterDieConditionSkill(CAIBasePlayer* p_conditionPlayer, int p_skillIndex,
                                                 SKILL_CAUSE_CONDITION p_causeFromType) {
  R().dieConditionSkills.push_back({p_conditionPlayer, p_skillIndex, p_causeFromType});
}

void CAIFcatoryManage::ClearRegisterConditionSkill() {
  R().dieConditionSkills.clear();
}

void CAIFcatoryManage::GetDieConditionSkill(CAIBasePlayer* p_diePlayer) {
  if (!p_diePlayer) return;
  // A copy: a fired skill may register more.
  const std::vector<DieConditionSkill> skills = R().dieConditionSkills;
  for (const DieConditionSkill& skill : skills) {
    CAIBasePlayer* owner = skill.m_conditionPlayer;
    if (!owner) continue;
    bool fires = false;
    switch (skill.m_causeFromType) {
      // Compared by player id, not by pointer.
      case SKILL_CAUSE_CONDITION_SelfDie: fires = p_diePlayer->m_aiPlayerID == owner->m_aiPlayerID; break;
      case SKILL_CAUSE_CONDITION_AnyoneDie: fires = true; break;
      case SKILL_CAUSE_CONDITION_EnemyDie: fires = p_diePlayer->m_AIBaseCamp != owner->m_AIBaseCamp; break;
      // The owner's own death counts as well, since it shares its own camp.
      case SKILL_CAUSE_CONDITION_FriendDie: fires = p_diePlayer->m_AIBaseCamp == owner->m_AIBaseCamp; break;
      default: break;
    }
    if (fires) owner->CauseTheConditionSkill(skill.m_skillIndex);
  }
}

float CAIFcatoryManage::PowerDistanceOfTwoPlayer(const CAIBasePlayer& p_player1,
                                                 const CAIBasePlayer& p_player2) {
  return GroundDistance2(RootPosition(p_player1), RootPosition(p_player2));
}

float CAIFcatoryManage::PowerDistanceOfTwoPlayer(const CAIBasePlayer& p_player, glm::vec3 p_position) {
  return GroundDistance2(RootPosition(p_player), p_position);
}

float CAIFcatoryManage::SearchNearestEnemy(const CAIBasePlayer& p_player, CAIBasePlayer*& p_selectedPlayer,
                                           bool p_friend, bool p_hunluan) {
  p_selectedPlayer = nullptr;
  // Starts at the "nothing found" value, which is also what the caller gets when no candidate
  // qualifies.
  float result = kNothingFound;
  if (Waiting()) return result;
  const glm::vec3 from = RootPosition(p_player);
  ForEachCandidate(p_player.m_AIBaseCamp, p_friend, p_hunluan, [&](CAIBasePlayer& unit) {
    const float d = GroundDistance2(from, RootPosition(unit));
    if (d < result) {
      result = d;
      p_selectedPlayer = &unit;
    }
  });
  return result;
}

// Uses two centres: the range is measured from p_thisPlayer, the ranking from p_findPos. With a
// maximum of 5, a unit 6 away from the player is rejected (36 > 25) even if it stands right on
// p_findPos.
float CAIFcatoryManage::SearchNearestPosEnemy(glm::vec3 p_findPos, int p_camp,
                                              const CAIBasePlayer& p_thisPlayer,
                                              CAIBasePlayer*& p_selectedPlayer, float p_maxDistance,
                                              bool p_friend, bool p_hunluan) {
  p_selectedPlayer = nullptr;
  float result = kNothingFound;
  if (Waiting()) return result;
  // A negative maximum is kept negative and means no limit; squaring it would turn it into a real
  // one.
  const float limit = p_maxDistance > 0 ? p_maxDistance * p_maxDistance : p_maxDistance;
  const glm::vec3 self = RootPosition(p_thisPlayer);
  ForEachCandidate(p_camp, p_friend, p_hunluan, [&](CAIBasePlayer& unit) {
    const glm::vec3 at = RootPosition(unit);
    if (limit >= 0 && GroundDistance2(self, at) > limit) return;
    const float d = GroundDistance2(p_findPos, at);
    if (d < result) {
      result = d;
      p_selectedPlayer = &unit;
    }
  });
  return result;
}

void CAIFcatoryManage::SearchPostionAroundEnemys(int p_baseCamp, glm::vec3 p_position, float p_distance,
                                                 bool p_friend, bool p_hunluan) {
  if (Waiting()) return;
  auto& found = R().searchResultPlayers;
  found.clear();
  const float limit = p_distance > 0 ? p_distance * p_distance : p_distance;
  ForEachCandidate(p_baseCamp, p_friend, p_hunluan, [&](CAIBasePlayer& unit) {
    // A negative distance takes every candidate. The edge itself is outside, so a distance of 0
    // finds nobody.
    if (limit < 0 || GroundDistance2(p_position, RootPosition(unit)) < limit) found.push_back(&unit);
  });
}

void CAIFcatoryManage::SearchPostionSectorEnemys(int p_baseCamp, glm::vec3 p_position,
                                                 glm::vec3 p_armPosition, float p_distance, float p_maxAngle,
                                                 bool p_friend, bool p_hunluan) {
  if (Waiting()) return;
  auto& found = R().searchResultPlayers;
  found.clear();
  const glm::vec3 dir = Normalized(p_armPosition - p_position);
  const float reach = p_distance * p_distance;
  // p_maxAngle is the full opening in radians, half to each side: for π/2 the cosine must be at
  // least about 0.707.
  const float minCos = std::cos(p_maxAngle * 0.5f);
  ForEachCandidate(p_baseCamp, p_friend, p_hunluan, [&](CAIBasePlayer& unit) {
    const glm::vec3 at = RootPosition(unit);
    if (!(GroundDistance2(p_position, at) < reach)) return;
    // A unit standing on the centre has no direction and scores 0, so it is found only by sectors
    // of about a half circle or more.
    if (glm::dot(dir, Normalized(at - p_position)) >= minCos) found.push_back(&unit);
  });
}

// The strip starts at p_position, runs p_distance towards p_armPosition and reaches half of
// p_maxWidth to each side.
void CAIFcatoryManage::SearchPositionRectEnemys(int p_baseCamp, glm::vec3 p_position, glm::vec3 p_armPosition,
                                                float p_distance, float p_maxWidth, bool p_friend,
                                                bool p_hunluan) {
  auto& found = R().searchResultPlayers;
  found.clear();
  if (Waiting()) return;
  const glm::vec3 dir = Normalized(p_armPosition - p_position);
  ForEachCandidate(p_baseCamp, p_friend, p_hunluan, [&](CAIBasePlayer& unit) {
    const glm::vec3 at = RootPosition(unit);
    const float c = glm::dot(dir, Normalized(at - p_position));
    // Behind the start.
    if (c < 0) return;
    const float r2 = GroundDistance2(p_position, at);
    const float r = std::sqrt(r2);
    // Splits the distance into a forward and a sideways part: r = 5 with c = 0.6 gives 3 along and
    // 4 across, which fits a length of 4 and a width of 10.
    const float along = c * r;
    if (!(along < p_distance)) return;
    // Rounding can push the difference slightly below zero, and the root of that would be NaN.
    const float across = std::sqrt(std::max(0.0f, r2 - along * along));
    if (across < p_maxWidth * 0.5f) found.push_back(&unit);
  });
}

void CAIFcatoryManage::OnFrame() {
  RegistryState& r = R();
  BattleRandom::NextFrame();
  const float delta = engine::Time::deltaTime();
  if (r.stopTime > 0) r.stopTime -= delta;
  if (r.waitSceneChange > 0) r.waitSceneChange -= delta;
  // By index: a unit's frame may hand out more units.
  for (std::size_t i = 0; i < r.allAIPlayers.size(); ++i) {
    if (CAIBasePlayer* unit = r.allAIPlayers[i]) unit->OnFrame();
  }
  // Summed after the units have run, so the centre uses this frame's positions. Living units at x
  // = 2 and x = 6 give x = 4.
  glm::vec3 sum(0.0f);
  int count = 0;
  for (CAIBasePlayer* unit : r.allAIPlayers) {
    if (!unit || unit->m_AIBaseCamp != r.selfCampID || unit->m_aiState == CAIState_Die || !unit->m_rootTrans)
      continue;
    sum += unit->m_rootTrans->position();
    ++count;
  }
  // Without a living hero there is no centre to follow.
  const auto& centre = GlobalRPG::averageHeroCenterCallBack();
  if (count > 0 && centre) centre(sum / static_cast<float>(count));
}
