/*
 * Keeps one marker in step with its city area: the caller gives the area, state, tap handler and
 * anchor through SetTarget, Start puts them on the widgets, and each later enabling shows the
 * stored state again.
 */
#include "city/ViewCityArea.h"

#include "core/GlobalData.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIFollowTarget.h"

void ViewCityArea::ShowCityArea(const std::function<void(const engine::Ref<ViewCityArea>&)>& loadFinish) {
  GlobalData::NEWUI<ViewCityArea>(loadFinish);
}

void ViewCityArea::Awake() {
  _follow = GetComponent<UIFollowTarget>();
  _btn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn");
  if (auto lock = transform().Find("Btn/Lock")) _lock = engine::Ref<engine::GameObject>(&lock->gameObject());
  if (auto battle = transform().Find("Btn/Battle"))
    _battle = engine::Ref<engine::GameObject>(&battle->gameObject());
}

void ViewCityArea::SetTarget(const std::shared_ptr<CityAreaData>& areaId, EmCityAreaState state,
                             std::function<void()> onClick, engine::Transform* ts) {
  // Apart from the follow target, the values are only stored here; the lock and battle sign change
  // when UpdateSate next runs.
  _state = state;
  _tar = engine::Ref<engine::Transform>(ts);
  _onClick = std::move(onClick);
  if (_follow) _follow->SetTarget(_tar);
  _cityAreaData = areaId;
}

void ViewCityArea::Start() {
  // Repeats the hand-over for the case that SetTarget ran before Awake had found _follow.
  if (_follow) _follow->SetTarget(_tar);
  if (_battle)
    if (auto sprite = _battle->GetComponent<widgets::UISprite>()) sprite->SetEnabled(false);
  if (_btn)
    _btn->onClick
        .Add([this] {
          if (_onClick) _onClick();
        })
        .Release();
  UpdateSate(_state);
  if (_cityAreaData) gameObject().SetName(std::to_string(_cityAreaData->id));
  m_started = true;
}

void ViewCityArea::OnEnable() {
  // The first enabling comes before Start, which draws the state itself; only later ones redraw
  // here.
  if (m_started) UpdateSate(_state);
}

void ViewCityArea::UpdateSate(EmCityAreaState state) {
  if (_lock) _lock->SetActive(state == EmCityAreaState::Lock);
  if (_battle) _battle->SetActive(state == EmCityAreaState::CanUnLock);
  if (state == EmCityAreaState::Battle && _btn) _btn->SetIsEnabled(false);
}
