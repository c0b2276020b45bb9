/*
 * Builds the marker, finds its child parts and keeps its hand and countdown current on each
 * physics step from the static queries of ViewComingZ. A tap goes from the plate's button through
 * OnBtnClick to whatever Onclick holds.
 */
#include "quest/ViewComingZInfo.h"

#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "quest/ViewComingZ.h"
#include "ui/UIFollowTarget.h"

void ViewComingZInfo::ShowComingZUI(
    const std::function<void(const engine::Ref<ViewComingZInfo>&)>& callback) {
  GlobalData::NEWUI<ViewComingZInfo>([callback](const engine::Ref<ViewComingZInfo>& marker) {
    engine::Debug::Log("ViewComingZInfo.ShowComingZUI");
    if (marker && callback) callback(marker);
  });
}

// Looks the parts up first, so the target can be set even if _follow has not been found yet.
void ViewComingZInfo::SetTarget(const engine::Ref<engine::Transform>& node) {
  FindParts();
  if (_follow) _follow->SetTarget(node);
}

void ViewComingZInfo::OnBtnClick() {
  if (Onclick) Onclick();
}

void ViewComingZInfo::Awake() {
  if (auto plate = transform().Find("MonsterInfo"))
    _button = plate->gameObject().GetComponent<widgets::UIButton>();
  if (_button) _button->onClick.Add([this] { OnBtnClick(); }).Release();
}

// Looks a part up only while its reference is empty, so repeated calls are cheap and a later one
// can still find what was missing.
void ViewComingZInfo::FindParts() {
  if (!_follow) _follow = gameObject().GetComponent<UIFollowTarget>();
  if (!_GuideHand)
    if (auto hand = transform().Find("GuideHand"))
      _GuideHand = engine::Ref<engine::GameObject>(&hand->gameObject());
  if (!_Timer)
    if (auto timer = transform().Find("MonsterInfo/Timer"))
      _Timer = timer->gameObject().GetComponent<widgets::UILabel>();
}

void ViewComingZInfo::OnEnable() {
  gameObject().SetName("ViewComingZInfo");
  FindParts();
  if (_GuideHand) _GuideHand->SetActive(ViewComingZ::TowerLevel() >= ViewComingZ::TargetLevel);
}

void ViewComingZInfo::FixedUpdate() {
  // Checked again on each step, so the hand appears once the tower reaches level 3 while the
  // marker is up.
  if (_GuideHand) _GuideHand->SetActive(ViewComingZ::TowerLevel() >= 3);
  const int64_t left = ViewComingZ::LeftSeconds();
  // With 0 seconds or fewer left the label keeps its last text instead of counting below zero.
  if (left > 0 && _Timer)
    _Timer->SetText(TimeUtil::GetDDHHMMSS(text::TimeSpan::FromSeconds(static_cast<double>(left)), ':'));
}
