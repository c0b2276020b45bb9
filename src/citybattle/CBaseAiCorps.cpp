/*
 * Moves one corps through its states: idle looks for an enemy corps, run closes in on it, attack
 * holds until it is dead, and two after-battle states carry the corps forward or back. InitAICorps
 * starts a chain of two loads, first the formation with its slots, then the soldier model, and the
 * corps takes no part in the fight until the second has finished. The corps passes its action and
 * target on to its figures and hero, which it only points to. The manager supplies the target
 * list, the wall's state and the search for enemies.
 */
#include "citybattle/CBaseAiCorps.h"

#include <glm/geometric.hpp>
#include <limits>

#include "battle/BattleMotion.h"
#include "battle/GlobalRPG.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CSoldierAnimation.h"
#include "citybattle/CorpsHero.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* kDefaultFormation = "Corpzhenxing";
constexpr int kPlainModelFromRow = 50;  // rows from this id have one model for both camps

bool WallStands() {
  return CBaseAiCorpsManage::S().m_hasCityWall;
}

void DestroyObject(const engine::Ref<engine::Transform>& transform) {
  if (transform) engine::Object::Destroy(engine::Ref<engine::Object>(&transform->gameObject()));
}

}  // namespace

// With no scene object, before InitAICorps or after OnRemove, the start position is given instead.
glm::vec3 CBaseAiCorps::Position() const {
  return m_transform ? m_transform->position() : m_initPosition;
}

void CBaseAiCorps::InitAICorps(int corpID, int camp, glm::vec3 position, int figures,
                               const std::shared_ptr<SoldierClientData>& row, int corpMaxNum,
                               const engine::Ref<engine::Transform>& special) {
  // Raised before anything else, so that answers to loads of an earlier setup no longer match.
  ++m_loadGeneration;
  m_corpsHero = nullptr;
  m_remove = false;
  m_soldierAnimations.fill(nullptr);
  m_slotTrans.clear();
  m_targetCorps = nullptr;
  m_corpMaxNum = std::clamp(corpMaxNum, 0, static_cast<int>(CORP_CONST_COUNT));
  m_initPosition = special ? special->position() : position;
  m_transform = engine::Ref<engine::Transform>(&engine::GameObject::Create("Corp")->transform());
  m_transform->SetPosition(m_initPosition);
  m_corpID = corpID;
  m_soldierInfo = row;
  m_campID = camp;
  // Without a row the ranges and speeds keep their present values and nothing is loaded, so
  // m_loaded stays false.
  if (row) {
    m_corpType = row->type;
    m_legionRange = row->legion_range;
    m_unitRange = row->unit_range;
    m_legionSpeed = row->legion_speed;
    m_unitSpeed = row->unit_speed;
    pos_priority = row->posPriority;
  }
  // The clamp keeps every later loop up to m_showSoldierMax inside the fixed figure array.
  m_showSoldierMax = m_showSoldierNum = std::clamp(figures, 0, static_cast<int>(CORP_CONST_COUNT));
  m_corpAction = SOLDIER_ACTION_Idle;
  m_loaded = false;
  TargetSearchIndex = 0;
  // Attackers face +x and defenders -x, the same axis the chase and the flight use.
  m_transform->SetEulerAngles(glm::vec3(0.0f, camp == CORP_ATTACETYPE_ATTACK ? 90.0f : -90.0f, 0.0f));
  m_targetSearchPos = 0;
  m_lastTargetIndex = -1;
  // A rampart that no recorded attack was aimed at falls by itself 1.2 seconds into the show; 0
  // means it waits to be beaten.
  m_wallFallTime = 0;
  if (m_corpType == CORP_TYPE_RAMPART && CBaseAiCorpsManage::S().ifCityWallNeedDisappear)
    m_wallFallTime = 1.2f;
  const auto& load = GlobalRPG::LoadResCallBack();
  if (m_showSoldierMax >= 1 && load && row) {
    // The callback keeps the number of its own load. If it was asked for at 5 and OnRemove has
    // since made it 6, the answer is ignored.
    const int generation = m_loadGeneration;
    load(1, row->corpPrefab.empty() ? kDefaultFormation : row->corpPrefab,
         [this, generation](const engine::Ref<engine::GameObject>& formation) {
           if (generation == m_loadGeneration && !m_remove) LoadZhenxingFinished(formation);
         });
  }
}

void CBaseAiCorps::LoadZhenxingFinished(const engine::Ref<engine::GameObject>& formation) {
  if (!formation || !m_transform) return;
  engine::Transform& root = formation->transform();
  root.SetParent(m_transform.Get(), false);
  root.SetLocalPosition(glm::vec3(0.0f));
  root.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  m_slotTrans.clear();
  for (const auto& slot : formation->GetComponentsInChildren<engine::Transform>(true)) {
    // The search returns the formation's own transform too, which is not a slot.
    if (slot.Get() == &root) continue;
    if (static_cast<int>(m_slotTrans.size()) == m_showSoldierMax) break;
    m_slotTrans.push_back(slot);
  }
  // A formation with fewer slots than figures stands the rest at its last slot.
  if (m_slotTrans.empty()) m_slotTrans.push_back(engine::Ref<engine::Transform>(&root));
  while (static_cast<int>(m_slotTrans.size()) < m_showSoldierMax) m_slotTrans.push_back(m_slotTrans.back());
  const auto& load = GlobalRPG::LoadResCallBack();
  if (!load || !m_soldierInfo) return;
  std::string model = m_soldierInfo->model;
  // The colour follows the viewer, not the camp: row 12 on the player's side gets "_blue" and on
  // the other side "_red", while row 50 keeps its plain model name.
  if (m_soldierInfo->id < kPlainModelFromRow)
    model += m_campID == CBaseAiCorpsManage::GetSelfRoleType() ? "_blue" : "_red";
  const int generation = m_loadGeneration;
  load(0, model, [this, generation](const engine::Ref<engine::GameObject>& loaded) {
    if (generation == m_loadGeneration && !m_remove) LoadSoldierFinished(loaded);
  });
}

// Builds the figures once the model is there. Figure 0 takes the loaded object itself and the
// others take clones of it, each tied to the slot of its own index; LoadZhenxingFinished has
// already padded the slots to m_showSoldierMax.
void CBaseAiCorps::LoadSoldierFinished(const engine::Ref<engine::GameObject>& model) {
  if (!model || !m_transform) return;
  // A rampart keeps the rotation it was loaded with instead of the camp's facing.
  if (m_corpType != CORP_TYPE_RAMPART) model->transform().SetRotation(m_transform->rotation());
  m_model = model;
  for (int i = 0; i < m_showSoldierMax; ++i) {
    const engine::Ref<engine::GameObject> object = i == 0 ? model : engine::Object::Instantiate(model);
    CSoldierAnimation* figure = CSoldierAnimationManage::GetNewSildierAnimation();
    figure->InitSoldierAnimation(i, m_unitRange, m_unitSpeed, m_campID, m_corpType, m_soldierInfo);
    figure->SetTransform(m_slotTrans[static_cast<size_t>(i)],
                         engine::Ref<engine::Transform>(&object->transform()));
    figure->m_selfCorps = this;
    m_soldierAnimations[static_cast<size_t>(i)] = figure;
  }
  for (int i = 0; i < m_showSoldierMax; ++i)
    m_soldierAnimations[static_cast<size_t>(i)]->ChangeAction(SOLDIER_ACTION_Idle);
  // Set last: OnFrame and SearchEnemySoldier take this flag to mean that the figure array is
  // filled.
  m_loaded = true;
}

void CBaseAiCorps::StartAIAttack() {
  m_attackEnabled = true;
  // Replaces the 0.8 second default. The delay only runs down once the corps is loaded, so slow
  // loading does not use it up.
  m_startDelay = 0.5f;
}

// Only the pointer is kept, so the array must outlive its use here. lastIndex is inclusive: 2
// means that entries 0, 1 and 2 are tried. A null list sends the idle corps straight to the
// nearest-enemy search.
void CBaseAiCorps::SetTargetCorpTypeIDS(const int* ids, int lastIndex) {
  m_targetTypeIDs = ids;
  m_lastTargetIndex = ids ? lastIndex : -1;
}

void CBaseAiCorps::SetTargetCorps(CBaseAiCorps* target) {
  m_targetCorps = target;
  // Finding no target leaves the corps in its present action, so an idle one simply searches again
  // later.
  if (!target) return;
  m_moveDir = engine::Normalized(target->Position() - Position());
  for (int i = 0; i < m_showSoldierMax; ++i)
    if (auto* figure = m_soldierAnimations[static_cast<size_t>(i)]) figure->SetAttackCorps(target, this);
  if (m_corpsHero) m_corpsHero->SetAttackCorps(target);
  SetAllSoliderAction(SOLDIER_ACTION_Run);
}

void CBaseAiCorps::SetAllSoliderAction(SOLDIER_ACTION action) {
  // Death is final here: no order, not even the one at the battle's end, brings a dead corps back.
  if (Dead()) return;
  m_corpAction = action;
  if (action == SOLDIER_ACTION_WinChase) m_chaseTime = 0;
  for (int i = 0; i < m_showSoldierMax; ++i)
    if (auto* figure = m_soldierAnimations[static_cast<size_t>(i)]) figure->ChangeAction(action);
  if (m_corpsHero) m_corpsHero->ChangeAction(action);
}

// Reaches the figures alone; the corps' own action is left as it is.
void CBaseAiCorps::SetAllSoliderActionIdle(bool wait) {
  for (int i = 0; i < m_showSoldierMax; ++i)
    if (auto* figure = m_soldierAnimations[static_cast<size_t>(i)]) figure->SetAttackWaitState(wait);
}

void CBaseAiCorps::ResetCorpsPosition() {
  for (int i = 0; i < m_showSoldierMax; ++i)
    if (auto* figure = m_soldierAnimations[static_cast<size_t>(i)]) figure->ChangeAction(SOLDIER_ACTION_Idle);
  if (m_transform) m_transform->SetPosition(m_initPosition);
}

// Turns part of the way to the yaw. With factor 3 * dt, a frame of 0.02 seconds covers 0.06 of the
// remaining turn, so the corps swings round smoothly.
void CBaseAiCorps::Turn(float yawDegrees, float factor) {
  m_transform->SetRotation(battle::Nlerp(m_transform->rotation(),
                                         engine::EulerRotation(glm::vec3(0.0f, yawDegrees, 0.0f)), factor));
}

void CBaseAiCorps::OnFrame() {
  const float dt = engine::Time::deltaTime();
  // Handled before the attack and load checks, so the wall falls on time even if its model is late
  // or attacking is switched off.
  if (m_corpType == CORP_TYPE_RAMPART && m_wallFallTime > 0) {
    m_wallFallTime -= dt;
    if (m_wallFallTime <= 0) {
      m_corpAction = SOLDIER_ACTION_CROPS_Die;
      m_attackEnabled = false;
      CBaseAiCorpsManage::BrokenCityWall();
      if (auto* figure = m_soldierAnimations[0]) figure->SetAnimationDie();
    }
    return;
  }
  if (!m_attackEnabled || !m_loaded || !m_transform) return;
  // While the wall stands, the defender's infantry, cavalry and catapults do nothing at all. Its
  // bowmen go on to search and shoot, but marches is false for them, so they keep their place. The
  // held types return before the start delay is counted, and so still wait it out after the wall
  // has fallen.
  const bool heldByWall = m_campID == CORP_ATTACETYPE_DEFEND && WallStands();
  if (heldByWall && (m_corpType == CORP_TYPE_INFANTRY || m_corpType == CORP_TYPE_CAVALRY ||
                     m_corpType == CORP_TYPE_CATAPULT))
    return;
  if (m_startDelay > 0) {
    m_startDelay -= dt;
    return;
  }
  const bool marches = m_corpType >= CORP_TYPE_INFANTRY && m_corpType <= CORP_TYPE_CATAPULT && !heldByWall;
  const float forward = m_campID == CORP_ATTACETYPE_ATTACK ? 1.0f : -1.0f;
  switch (m_corpAction) {
    case SOLDIER_ACTION_Idle:
      // One list entry is tried per frame. Only a miss moves on to the next, so after a kill the
      // same entry is searched again before the list advances.
      if (m_targetTypeIDs && m_targetSearchPos <= m_lastTargetIndex) {
        CBaseAiCorps* found = CBaseAiCorpsManage::SearchSpecialIDTargetAICorps(
            *this, m_targetTypeIDs[static_cast<size_t>(m_targetSearchPos)]);
        if (found)
          SetTargetCorps(found);
        else
          ++m_targetSearchPos;
      } else {
        // With the list used up, the nearest enemy of any type is looked for, at once the first
        // time and then about once a second.
        m_searchDelay -= dt;
        if (m_searchDelay < 0) {
          SetTargetCorps(CBaseAiCorpsManage::TempSearchNearestTargetAICorps(*this));
          m_searchDelay = 1;
        }
      }
      break;
    case SOLDIER_ACTION_Run:
      // The target is checked before it is used, as it may have died since the last frame.
      if (!m_targetCorps || m_targetCorps->Dead()) {
        m_targetCorps = nullptr;
        SetAllSoliderAction(SOLDIER_ACTION_Idle);
        break;
      }
      if (marches) {
        // The direction is taken anew each frame because the target may be moving too.
        m_moveDir = engine::Normalized(m_targetCorps->Position() - Position());
        m_transform->SetRotation(
            battle::Nlerp(m_transform->rotation(), engine::LookRotation(m_moveDir), 3 * dt));
        m_transform->SetPosition(m_transform->position() + m_moveDir * m_legionSpeed * dt);
      }
      // A rampart never enters the attack state, however near its target is.
      if (m_corpType != CORP_TYPE_RAMPART && DistanceOfCorps(*m_targetCorps, *this) < m_legionRange)
        SetAllSoliderAction(SOLDIER_ACTION_Attack);
      break;
    case SOLDIER_ACTION_Attack:
      if (!m_targetCorps || m_targetCorps->Dead()) {
        m_targetCorps = nullptr;
        SetAllSoliderAction(SOLDIER_ACTION_Idle);
      }
      break;
    case SOLDIER_ACTION_BattleFail:
      // Losers turn about and run at twice their speed, winners at one and a half times: at speed
      // 1 that is 2 against 1.5 units a second. The flight has no time limit here, and types that
      // do not march flee as well.
      Turn(-90.0f * forward, 3 * dt);
      m_transform->SetPosition(m_transform->position() +
                               glm::vec3(-forward, 0, 0) * 2.0f * m_legionSpeed * dt);
      break;
    case SOLDIER_ACTION_WinChase:
      // Corps that do not march keep their place, and their chase time does not run.
      if (!marches) break;
      Turn(90.0f * forward, 3 * dt);
      m_transform->SetPosition(m_transform->position() +
                               glm::vec3(forward, 0, 0) * 1.5f * m_legionSpeed * dt);
      m_chaseTime += dt;
      // At speed 1 the chase covers about 2.25 units before the corps changes to its victory
      // action.
      if (m_chaseTime > 1.5f) SetAllSoliderAction(SOLDIER_ACTION_BattleWin);
      break;
    default: break;
  }
}

// Picks by position in the formation when index is 0 or more, otherwise by nearness to nearFigure.
// The search has a side effect: if no living figure is found, the corps itself is marked dead, and
// a rampart also brings the wall down.
CSoldierAnimation* CBaseAiCorps::SearchEnemySoldier(int index, CSoldierAnimation* nearFigure) {
  // A corps still loading has no figures yet; returning here keeps it from being taken for a dead
  // one.
  if (Dead() || !m_loaded) return nullptr;
  if (index < 0 && !nearFigure) index = 0;
  CSoldierAnimation* found = nullptr;
  if (index >= 0 && m_showSoldierMax > 0) {
    const int column = index % 3;
    // Starts at the mirrored column in a row of three: 3 gives 5, 4 gives 4, 5 gives 3. The
    // remainder keeps it in range: with 4 figures 5 becomes 1. From there the figures are tried in
    // turn, wrapping round, until a living one is found.
    int start = column == 0 ? index + 2 : column == 1 ? index : index - 2;
    start %= m_showSoldierMax;
    for (int k = 0; k < m_showSoldierMax && !found; ++k) {
      auto* figure = m_soldierAnimations[static_cast<size_t>((start + k) % m_showSoldierMax)];
      if (figure && !figure->Dying()) found = figure;
    }
  } else if (index < 0 && nearFigure && nearFigure->m_soldierTrans) {
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < m_showSoldierMax; ++i) {
      auto* figure = m_soldierAnimations[static_cast<size_t>(i)];
      if (!figure || figure->Dying() || !figure->m_soldierTrans) continue;
      const float d = PowerDistanceOfTrans(*figure->m_soldierTrans, *nearFigure->m_soldierTrans);
      if (d < best) {
        best = d;
        found = figure;
      }
    }
  }
  if (found) return found;
  if (m_corpType == CORP_TYPE_RAMPART) CBaseAiCorpsManage::BrokenCityWall();
  m_corpAction = SOLDIER_ACTION_CROPS_Die;
  if (m_corpsHero) m_corpsHero->ChangeAction(SOLDIER_ACTION_Die);
  return nullptr;
}

void CBaseAiCorps::RemoveShowSoldierNum(int count, bool force) {
  m_showSoldierNum -= count;
  if (m_showSoldierNum <= 0) {
    m_showSoldierNum = 0;
    // The death steps run once, so further removals do not break the wall again.
    if (!Dead()) {
      const bool wall = m_corpType == CORP_TYPE_RAMPART;
      // With force, the figures of these types are also marked for removal; other types keep
      // theirs.
      if (force && m_corpType >= CORP_TYPE_ANTI_INFTRY && m_corpType <= CORP_TYPE_ANTI_RANGED)
        for (int i = 0; i < m_showSoldierMax; ++i)
          if (auto* figure = m_soldierAnimations[static_cast<size_t>(i)]) figure->m_remove = true;
      m_corpAction = SOLDIER_ACTION_CROPS_Die;
      m_attackEnabled = false;
      if (wall) CBaseAiCorpsManage::BrokenCityWall();
    }
  }
  if (m_corpsHero) m_corpsHero->ChangeAction(SOLDIER_ACTION_Die);
}

// Height is left out, so a corps up on the wall is not out of range just because it stands higher.
float CBaseAiCorps::DistanceOfCorps(const CBaseAiCorps& a, const CBaseAiCorps& b) {
  const glm::vec3 d = a.Position() - b.Position();
  return std::sqrt(d.x * d.x + d.z * d.z);
}

// A squared distance for comparing only, in which z counts for a hundredth. A figure 1 away in x
// and 5 in z scores 1.25 and is preferred to one 2 away in x, which scores 4.
float CBaseAiCorps::PowerDistanceOfTrans(const engine::Transform& t1, const engine::Transform& t2) {
  const glm::vec3 d = t1.position() - t2.position();
  return d.x * d.x + 0.01f * d.z * d.z;
}

void CBaseAiCorps::Reset() {
  // The assignment below would set the number back to 0, where an old load could match again; it
  // is saved and raised instead. The scene object is not destroyed here, so OnRemove has to run
  // first.
  const int generation = m_loadGeneration;
  *this = CBaseAiCorps();
  m_loadGeneration = generation + 1;
}

void CBaseAiCorps::OnRemove() {
  ++m_loadGeneration;
  for (size_t i = 0; i < m_soldierAnimations.size(); ++i) {
    // Figures are marked and let go, not deleted, as they come from CSoldierAnimationManage.
    if (auto* figure = m_soldierAnimations[i]) figure->m_remove = true;
    m_soldierAnimations[i] = nullptr;
  }
  DestroyObject(m_transform);
  m_transform = nullptr;
  m_remove = true;
}
