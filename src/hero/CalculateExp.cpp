/*
 * Turns a gain of experience into a timed series of bar reports. StartCalculateEx works out the
 * start and end level and fill, copies them into a Run and hands Step to the game as a coroutine.
 * Step and the object share that Run, so Stop can mark it and drop its own pointer while the
 * coroutine still reads valid memory. Level stands apart: it only searches the cumulative list.
 */
#include "hero/CalculateExp.h"

#include <utility>

#include "core/Game.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/Task.h"

struct CalculateExp::Run {
  bool stopped = false;
  int lev = 0;
  int tarLev = 0;
  float percent = 0.0f;
  float tarPercent = 0.0f;
  ChangeBar report;
  engine::Coroutine task;
  engine::Ref<Game> owner;

  void Report(int level, float fill) const {
    if (!stopped && report) report(level, fill);
  }
};

namespace {

float Fill(int64_t exp, int64_t need) {
  return static_cast<float>(exp) / static_cast<float>(need);
}

// The stepping; it reads only its shared state, which Stop marks.
engine::Task Step(std::shared_ptr<CalculateExp::Run> run) {
  float speed = 0.1f;
  float fill = run->percent;
  // Each step is 0.05 longer than the last: from 0.5 the fill goes 0.6, 0.75, 0.95, and the next
  // sum, 1.2, counts as a full level and resets the speed.
  while (run->lev < run->tarLev) {
    const float next = fill + speed;
    if (next < 1.0f) {
      speed += 0.05f;
      fill = next;
    } else {
      speed = 0.1f;
      run->lev += 1;
      run->Report(run->lev, 1.0f);
      fill = 0.0f;
    }
    co_await engine::WaitForSeconds{CalculateExp::_delay};
    if (run->stopped) co_return;
    run->Report(run->lev, fill);
  }
  speed = 0.01f;
  fill = 0.0f;
  for (;;) {
    const float next = fill + speed;
    if (!(next < run->tarPercent)) break;
    fill = next;
    speed += 0.05f;
    run->Report(run->lev, next);
    co_await engine::WaitForSeconds{CalculateExp::_delay};
    if (run->stopped) co_return;
  }
  // The steps stop short of the target (0.01, 0.07, 0.18, 0.34 for 0.5), so this last report lands
  // on it exactly.
  run->Report(run->lev, run->tarPercent);
}

}  // namespace

CalculateExp::CalculateExp(std::vector<int64_t> expLevelList) : m_expLevelList(std::move(expLevelList)) {}

CalculateExp::~CalculateExp() {
  Stop();
}

void CalculateExp::StartCalculateEx(int lev, int64_t currentExp_, int64_t addExp_, ChangeBar CallBack) {
  Stop();
  currentExp = currentExp_;
  addExp = addExp_;
  // Taken before GetCanUpMaxLev, because currentExp afterwards counts inside the target level.
  _percent = Fill(currentExp, UserHeroManager::GetUpLevNeedExp(lev));
  _lev = lev;
  _tarLev = UserHeroManager::GetCanUpMaxLev(lev, UserHeroManager::GetMaxLevLimit(), currentExp, addExp);
  _tarPercent = Fill(currentExp, UserHeroManager::GetUpLevNeedExp(_tarLev));
  auto game = Game::Instance();
  if (!game) return;
  m_run = std::make_shared<Run>();
  m_run->lev = _lev;
  m_run->tarLev = _tarLev;
  m_run->percent = _percent;
  m_run->tarPercent = _tarPercent;
  m_run->report = std::move(CallBack);
  m_run->owner = game;
  m_run->task = game->StartCoroutine(Step(m_run));
}

void CalculateExp::Stop() {
  if (!m_run) return;
  m_run->stopped = true;
  if (m_run->owner && m_run->task.IsRunning()) m_run->owner->StopCoroutine(m_run->task);
  m_run.reset();
}

bool CalculateExp::IsRunning() const {
  return m_run && !m_run->stopped && m_run->task.IsRunning();
}

int CalculateExp::Level(float exp, float& value) const {
  value = 0.0f;
  const std::size_t count = m_expLevelList.size();
  if (count == 0 || exp < static_cast<float>(m_expLevelList.front())) return 1;
  std::size_t index = 0;
  while (index + 1 < count && static_cast<float>(m_expLevelList[index + 1]) <= exp) ++index;
  if (index + 1 >= count) {
    value = 1.0f;
    return static_cast<int>(count - 1);
  }
  const float from = static_cast<float>(m_expLevelList[index]);
  // For entries 0, 100, 300 an exp of 150 stops at index 1 and gives 50 / 200 = 0.25; the next
  // entry is above exp, so the divisor is above 0.
  value = (exp - from) / (static_cast<float>(m_expLevelList[index + 1]) - from);
  return static_cast<int>(index);
}
