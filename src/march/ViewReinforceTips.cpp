/*
 * Shows how full a member's reinforcement room is and leads on to the send window. ShowView stores
 * the numbers and calls Refresh, which draws them and publishes the room left through ReinforceNum
 * for code outside the window. SureOnClick then opens the send window at the stored position and
 * gives it the stored callback.
 */
#include "march/ViewReinforceTips.h"

#include <algorithm>
#include <string>

#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "march/EmCropsType.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr float kRemoveTime = 5.0f;

// Kept in the client state and not in the window, so the number can be read without a window at
// hand.
struct ReinforceRoom {
  int64_t left = 0;
};

}  // namespace

int64_t& ViewReinforceTips::ReinforceNum() {
  return ClientState<ReinforceRoom>().left;
}

engine::Ref<ViewReinforceTips> ViewReinforceTips::ShowView(int64_t uid, const world::ReinforceInfo& info,
                                                           ViewMarchTroops::OnClickMarch callBack) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewReinforceTips>(UIMANAGE_MUTEX::UIMANAGE_ViewReinforceTips,
                                                         ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
  if (!window) return {};
  window->_partnerUid = uid;
  window->_curNum = info.currentsize();
  window->_totalNum = info.capacity();
  window->_position = info.target();
  window->MarchCallBack = std::move(callBack);
  window->Refresh();  // shown before the numbers were given
  return window;
}

void ViewReinforceTips::CloseView() {
  // The same removal time is given here as in ShowView.
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewReinforceTips, kRemoveTime);
}

void ViewReinforceTips::Awake() {
  const engine::Transform* root = &transform();
  m_btnSure = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Sure");
  m_bar = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Bar_Capacity");
  m_labCapacity = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Capacity");
  m_labTips = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Tips");
  if (m_labTips) m_labTips->SetText(LanguageString::GetLang("alliance_reinforce_012"));
  if (m_btnSure) m_btnSure->onClick.Add(this, &ViewReinforceTips::SureOnClick);
}

void ViewReinforceTips::Refresh() {
  if (m_labCapacity) m_labCapacity->SetText(std::to_string(_curNum) + "/" + std::to_string(_totalNum));
  // A room of 0 shows an empty bar instead of dividing by it.
  if (m_bar)
    m_bar->SetValue(_totalNum > 0 ? static_cast<float>(_curNum) / static_cast<float>(_totalNum) : 0.0f);
  // With 80 of 100 taken this publishes 20 and the button works; with 120 of 100 it publishes 0
  // and the button is disabled. Each call overwrites the value of the previous showing.
  ReinforceNum() = std::max<int64_t>(0, _totalNum - _curNum);
  if (m_btnSure) m_btnSure->SetIsEnabled(_curNum < _totalNum);
}

void ViewReinforceTips::SureOnClick() {
  Close();
  // For a reinforcement the send window takes the target's coordinates; the callback is set on it
  // afterwards, if it opened.
  auto window = ViewMarchTroops::ShowMarchTroops(EmCropsType::REINFORCE, _position.x(), _position.y());
  if (window) window->onClickMarch = MarchCallBack;
}
