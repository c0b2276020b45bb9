/*
 * Keeps a pool of health bar sliders and lends them to units. Awake gathers the sliders under the
 * window and queues them all; PopBar takes one from the queue, or clones the template, and records
 * it with its target in _dicFollowTar. Update walks that map each frame to move the bars, and
 * PushBar takes a bar out of the map and back into the queue. _bloodBar lists the gathered bars
 * and the clones, which is what lets Reset rebuild the queue.
 */
#include "battle/ViewBattleMonsterBlood.h"

#include <algorithm>

#include "battle/BloodBarManage.h"
#include "platform/widgets/UIWidget.h"
#include "ui/UIFollowTarget.h"

namespace {
const widgets::Color kHeroBar{0, 1, 0, 1};
const widgets::Color kMonsterBar{1, 0, 0, 1};
}  // namespace

void ViewBattleMonsterBlood::Awake() {
  // A second run would gather the bars again and queue those still lent to units.
  if (m_found) return;
  m_found = true;
  _queBar.clear();
  _dicFollowTar.clear();
  _disPos = kParked;
  _bloodBar = gameObject().GetComponentsInChildren<widgets::UISlider>(true);
  if (auto child = transform().Find("AIBloodBar"))
    _aiBloodBar = child->gameObject().GetComponent<widgets::UISlider>();
  for (const auto& bar : _bloodBar) PushBar(bar);
}

bool ViewBattleMonsterBlood::Queued(const widgets::UISlider* bar) const {
  return std::any_of(_queBar.begin(), _queBar.end(),
                     [bar](const auto& queued) { return queued.Get() == bar; });
}

void ViewBattleMonsterBlood::PushBar(const engine::Ref<widgets::UISlider>& bar) {
  if (!bar) return;
  bar->transform().SetLocalPosition(_disPos);
  // Erased from the map first, or Update would move the parked bar back over its old target.
  _dicFollowTar.erase(bar.Get());
  // A bar is queued once.
  if (!Queued(bar.Get())) _queBar.push_back(bar);
}

engine::Ref<widgets::UISlider> ViewBattleMonsterBlood::PopBar(const engine::Ref<engine::Transform>& target,
                                                              bool isHero) {
  engine::Ref<widgets::UISlider> bar;
  // Loops because a queued reference can be empty by now; such entries are dropped until a usable
  // bar turns up.
  while (!bar && !_queBar.empty()) {
    bar = _queBar.front();
    _queBar.pop_front();
  }
  if (!bar && _aiBloodBar) {
    auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&_aiBloodBar->gameObject()),
                                            &transform());
    if (copy) bar = copy->GetComponent<widgets::UISlider>();
    // Listed with the others so that Reset can take the clone back too.
    if (bar) _bloodBar.push_back(bar);
  }
  if (!bar) return bar;
  if (bar->foregroundWidget) bar->foregroundWidget->SetColor(isHero ? kHeroBar : kMonsterBar);
  bar->gameObject().SetActive(false);
  if (target) FollowHead(target->position(), *bar);
  // A bar without a target is recorded too, but Update leaves it where it is.
  _dicFollowTar[bar.Get()] = {bar, target};
  return bar;
}

void ViewBattleMonsterBlood::FollowHead(glm::vec3 world, widgets::UISlider& bar) {
  bar.transform().SetPosition(UIFollowTarget::UIToWorldPos(world));
}

void ViewBattleMonsterBlood::Update() {
  BloodBarManage::OnFrameMove();  // the links of destroyed units are free again
  for (auto& [key, entry] : _dicFollowTar) {
    auto& [bar, target] = entry;
    if (bar && target) FollowHead(target->position(), *bar);
  }
}

void ViewBattleMonsterBlood::Reset() {
  _dicFollowTar.clear();
  _queBar.clear();
  for (const auto& bar : _bloodBar) PushBar(bar);
}
