/*
 * Lets the player pick how long a rally waits and passes that wait on to the send window.
 * ShowRallTimeChose supplies the target and the callback, the toggles wired in Awake write the
 * chosen wait into _timeRall, and SureOnClick reads it, closes this window and hands the callback
 * over. A _timeRall of 0 means that no wait is stored yet.
 */
#include "march/ViewRallOrigin.h"

#include <charconv>
#include <string>

#include "march/EmCropsType.h"
#include "march/RallyWindowHooks.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIToggle.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

engine::Ref<ViewRallOrigin> ViewRallOrigin::ShowRallTimeChose(const world::PointInfo& target,
                                                              ViewMarchTroops::OnClickMarch callBack) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewRallOrigin>(UIMANAGE_MUTEX::UIMANAGE_ViewRallOrigin,
                                                      ui ? ui->CenterAnchor() : nullptr, 0.0f);
  if (!window) return {};
  window->PointTarget = target;
  window->MarchCallBack = std::move(callBack);
  // ShowUINodes has already run when PointTarget is assigned, so the label is written here as well
  // as in Start.
  if (window->m_labTarget)
    window->m_labTarget->SetText("K:" + std::to_string(target.k()) + " X:" + std::to_string(target.x()) +
                                 " Y:" + std::to_string(target.y()));
  return window;
}

std::optional<int> ViewRallOrigin::WaitOf(const std::string& name) {
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole name must be a number: "300" gives 300, while "300s" stops early, and "0", "-5" or a
  // value too large for int give none.
  if (error != std::errc() || end != name.data() + name.size() || value <= 0) return std::nullopt;
  return value;
}

void ViewRallOrigin::Awake() {
  const engine::Transform* root = &transform();
  m_labTarget = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Target");
  if (auto sure = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Sure"))
    sure->onClick.Add(this, &ViewRallOrigin::SureOnClick);
  const auto btns = transform().Find("Btns");
  if (!btns) return;
  for (int i = 0; i < btns->childCount(); ++i) {
    auto child = btns->GetChild(i);
    if (!child || !child->gameObject().activeSelf()) continue;
    auto toggle = child->gameObject().GetComponent<widgets::UIToggle>();
    if (!toggle) continue;
    engine::Ref<ViewRallOrigin> self(this);
    engine::Ref<widgets::UIToggle> weak = toggle;
    const std::string name = child->gameObject().name();
    toggle->onChange
        .Add([self, weak, name] {
          // Only a toggle that is now on writes its wait, so one being switched off can't
          // overwrite it; an unreadable name stores 0, the same as no choice.
          if (self && weak && weak->value()) self->_timeRall = WaitOf(name).value_or(0);
        })
        .Release();
  }
}

void ViewRallOrigin::Start() {
  if (m_labTarget)
    m_labTarget->SetText("K:" + std::to_string(PointTarget.k()) + " X:" + std::to_string(PointTarget.x()) +
                         " Y:" + std::to_string(PointTarget.y()));
}

void ViewRallOrigin::SureOnClick() {
  // With nothing stored, the name of the current toggle is the last source for the wait.
  if (_timeRall == 0) {
    const auto toggle = widgets::UIToggle::current();
    const auto wait = toggle ? WaitOf(toggle->gameObject().name()) : std::nullopt;
    if (!wait) {
      // A rally without a wait would leave at once: nothing is sent.
      engine::Debug::Log("获取集结行军时间错误！");
      return;
    }
    _timeRall = *wait;
  }
  // Callback and wait are copied first, so neither is read from this window once Close has run.
  const auto callBack = MarchCallBack;
  const int wait = _timeRall;
  Close();
  if (const auto& close = RallyWindowHooks::Current().CloseViewKindomInfo) close();
  if (auto window = ViewMarchTroops::ShowMarchTroops(EmCropsType::RALLY, wait))
    window->onClickMarch = callBack;
}
