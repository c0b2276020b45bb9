/*
 * Walks a figure along pathList with coroutines that hand over to each other. ControllerMove runs
 * to the front point, MoveFinish drops that point, ControllerRotation turns to the new front, and
 * RotationFinish starts the next move. Init has to fill pathList before Refresh runs, since a path
 * of fewer than two points starts nothing.
 */
#include "battle/HeroLevelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/CAnimationManage.h"
#include "battle/PVEChapter.h"
#include "data/CampaignTables.h"
#include "data/ListText.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"

namespace {
glm::vec3 Flat(glm::vec3 point) {
  point.y = 0.0f;
  return point;
}

// Angle in degrees between two rotations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  // The absolute value treats q and -q as the same rotation. The cap at 1 keeps rounding from
  // pushing acos out of its domain, where a NaN would never pass the 5 degree test and the turn
  // would not end.
  const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return glm::degrees(2.0f * std::acos(dot));
}
}  // namespace

void HeroLevelController::Init(const PveLevelClientData* last, const PveLevelClientData* next) {
  if (!last || !next) return;
  if (next->pre_lv == last->lv_id) {
    m_lastPos = Flat(PVEChapter::LevelPos(last));
    pathList.clear();
    pathList.push_back(m_lastPos);
  }
  for (const auto point : SplitListText(next->pos, ','))
    pathList.push_back(Flat(PVEChapter::LevelPos(std::string(point))));
}

void HeroLevelController::Start() {
  cAnimationManage = GetComponent<CAnimationManage>();
  Refresh();
}

void HeroLevelController::Refresh() {
  if (pathList.size() < 2) return;
  SetRotation(pathList[0], pathList[1]);
  // Drops the starting point, so the front of the list is the point being run to.
  pathList.erase(pathList.begin());
  StartCoroutine(ControllerMove(pathList.front()));
}

void HeroLevelController::SetRotation(const glm::vec3& from, const glm::vec3& to) {
  transform().SetRotation(engine::LookRotation(to - from));
}

engine::Task HeroLevelController::ControllerMove(glm::vec3 target) {
  if (cAnimationManage) cAnimationManage->ChangeAnimation("run", engine::WrapMode::Loop, 1.0f, false);
  // The tolerance grows with speed, so a long frame is less likely to carry the figure past its
  // target: at speed 3 it is 0.3 + 0.5 = 0.8 units.
  const float arrival = speed * 0.1f + 0.5f;
  for (;;) {
    auto& tr = transform();
    // Moves along the figure's own forward axis without steering, so the heading must be right
    // before the run starts.
    tr.SetPosition(tr.position() + tr.rotation() * glm::vec3(0.0f, 0.0f, speed * engine::Time::deltaTime()));
    co_await engine::WaitForEndOfFrame{};
    trPos = Flat(transform().position());
    if (glm::distance(trPos, target) <= arrival) break;
  }
  MoveFinish();
}

void HeroLevelController::MoveFinish() {
  if (!pathList.empty()) pathList.erase(pathList.begin());
  if (!pathList.empty()) {
    StartCoroutine(ControllerRotation());
  } else if (cAnimationManage) {
    cAnimationManage->ChangeAnimation("stand", engine::WrapMode::Loop, 1.0f, false);
  }
}

engine::Task HeroLevelController::ControllerRotation() {
  for (;;) {
    auto& tr = transform();
    const glm::quat to = engine::LookRotation(pathList.front() - tr.position());
    // Each frame closes a tenth of the remaining angle, so 90 degrees becomes 81, then 72.9. The
    // steps keep shrinking, which is why the last 5 degrees are snapped.
    tr.SetRotation(glm::slerp(tr.rotation(), to, 0.1f));
    co_await engine::WaitForEndOfFrame{};
    if (AngleBetween(transform().rotation(), to) <= 5.0f) {
      transform().SetRotation(to);
      break;
    }
  }
  RotationFinish();
}

void HeroLevelController::RotationFinish() {
  StartCoroutine(ControllerMove(pathList.front()));
}
