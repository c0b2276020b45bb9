/*
 * Turns the stored activities into list entries whose phase is worked out from the server's clock.
 * The list clones an inactive template, gives each clone its activity and then activates it, which
 * draws it. From there an entry runs by itself: Update counts down by frame time, and when the
 * countdown ends Refresh asks the server's clock again and picks the phase anew. A tap on an
 * opening or finished activity leads on to ViewActivitySolo.
 */
#include "quest/ViewActivityPreview.h"

#include <utility>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "net/proto/activity.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "quest/ActivityWidgets.h"
#include "quest/CActivityManage.h"
#include "quest/ViewActivitySolo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

void SetShown(const engine::Ref<widgets::UILabel>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void ViewActivityPreview::Show() {
  activitywidgets::ShowCentred<ViewActivityPreview>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityPreview);
}

void ViewActivityPreview::CloseView() {
  activitywidgets::Hide(UIMANAGE_MUTEX::UIMANAGE_ViewActivityPreview);
}

ActivityEnum ViewActivityPreview::GetOpenType(const activity::ActivityInfo& info) {
  return ActivityPhaseAt(info, GlobalData::GetServerTimeSecond());
}

void ViewActivityPreview::Awake() {
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/Grid");
  m_itemTemplate = transform().Find("ScrollView/Grid/Item");
  // The template sits inside the grid itself; switched off, it does not show up as an entry of its
  // own.
  if (m_itemTemplate) m_itemTemplate->gameObject().SetActive(false);
}

void ViewActivityPreview::OnEnable() {
  // The entries of the last show go first, even when a missing grid or template ends the method
  // below.
  GlobalData::DestroyItemList(m_itemList);
  if (!m_grid || !m_itemTemplate) return;
  for (auto& info : CActivityManage::GetAllActivityInfo()) {
    if (!info || GetOpenType(*info) == ActivityEnum::None) continue;
    auto entry = GlobalData::CloneItem(&m_grid->transform(), m_itemTemplate.Get());
    if (!entry) continue;
    m_itemList.push_back(entry);
    // Init has to come before SetActive(true): the entry's OnEnable draws from m_info at once and
    // draws nothing without it.
    if (auto item = entry->gameObject().GetComponent<ActivityItem>()) item->Init(std::move(info));
    entry->gameObject().SetActive(true);
  }
  m_grid->Reposition();
}

void ActivityItem::Awake() {
  m_tips = activitywidgets::Child(&transform(), "Tips");
  m_name = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Name");
  m_des = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Des");
  m_nextStage = TsTools::FindChildCom<widgets::UILabel>(&transform(), "NextStage");
  m_slider = TsTools::FindChildCom<widgets::UISlider>(&transform(), "Slider");
  m_sliderStage = TsTools::FindChildCom<widgets::UISlider>(&transform(), "SliderStage");
  m_time = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Time");
  m_timeTitle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "TimeTitle");
  widgets::UIEventListener::Get(gameObject())->onClick.Add(this, &ActivityItem::OnItemClick);
}

void ActivityItem::Init(std::shared_ptr<activity::ActivityInfo> info) {
  // A null activity is only logged and still stored; Refresh, Update and OnItemClick each return
  // early on it.
  if (!info) engine::Debug::LogError("ActivityInfo is null !");
  m_info = std::move(info);
}

void ActivityItem::OnEnable() {
  Refresh();
}

void ActivityItem::Refresh() {
  if (!m_info) return;
  m_openType = ViewActivityPreview::GetOpenType(*m_info);
  if (m_tips) m_tips->SetActive(false);
  if (m_name) m_name->SetText(LanguageString::String(m_info->name()));
  if (m_des) m_des->SetText(LanguageString::String(m_info->desc()));
  // A finished activity has nothing left to count down to, so both time labels are hidden.
  const bool timed = m_openType != ActivityEnum::Result;
  SetShown(m_time, timed);
  SetShown(m_timeTitle, timed);
  const bool opening = m_openType == ActivityEnum::Opening;
  SetShown(m_nextStage, opening);
  if (m_slider) m_slider->gameObject().SetActive(opening);
  if (m_sliderStage) m_sliderStage->gameObject().SetActive(opening);
  const int64_t now = GlobalData::GetServerTimeSecond();
  if (opening) {
    float value = 0.0f;
    int nextStageScore = 0;
    // The one value feeds both sliders: m_slider takes it as it is, m_sliderStage takes it
    // converted by StageValue.
    ActivitySlider::GetSliderValue(*m_info, value, nextStageScore);
    if (m_slider) m_slider->SetValue(value);
    if (m_sliderStage) m_sliderStage->SetValue(ActivitySlider::StageValue(value));
    if (m_nextStage)
      m_nextStage->SetText(
          StringUtils::Format(LanguageString::String("event_solo_hell_014"), nextStageScore));
    // Seconds left until the end: endtime 1000 at server time 940 sets 60.
    m_countdown.Set(int64_t{m_info->endtime()} - now);
    if (m_timeTitle) m_timeTitle->SetText("剩余时间");
  } else if (m_openType == ActivityEnum::Notice) {
    // Before the opening the count runs to starttime instead of endtime.
    m_countdown.Set(int64_t{m_info->starttime()} - now);
    if (m_timeTitle) m_timeTitle->SetText("倒数时间");
  }
  if (timed) DrawTime();
}

void ActivityItem::Update() {
  if (!m_info) return;
  // The phase is tested again on the next line, so a Notice whose countdown ends here can go on as
  // Opening within the same frame.
  if (m_openType == ActivityEnum::Notice) Notice();
  if (m_openType == ActivityEnum::Opening) Opening();
  // Result has no countdown to end it, so the server's clock is compared on each frame. The entry
  // only hides itself; the next OnEnable of the list removes it.
  if (m_openType == ActivityEnum::Result && GlobalData::GetServerTimeSecond() >= ActivityResultEnd(*m_info))
    gameObject().SetActive(false);
}

void ActivityItem::Notice() {
  StepCountdown();
}

void ActivityItem::Opening() {
  StepCountdown();
}

void ActivityItem::StepCountdown() {
  // Frame time drives the displayed seconds, while the phase comes from Refresh. Refresh also sets
  // the countdown from the server's clock again, so drift is not carried into the next phase, and
  // it draws the time itself, hence the return.
  if (m_countdown.Step(engine::Time::deltaTime())) {
    Refresh();
    return;
  }
  DrawTime();
}

void ActivityItem::DrawTime() {
  // This is reached on each frame of a running phase; the label is rewritten only when the
  // countdown reports a change.
  if (m_time && m_countdown.Changed())
    m_time->SetText(TimeTransition::GetTime(int64_t{m_countdown.shownSecond}));
}

void ActivityItem::OnItemClick(engine::GameObject&) {
  if (!m_info) return;
  if (m_openType == ActivityEnum::Opening || m_openType == ActivityEnum::Result) {
    ViewActivitySolo::Show(*m_info);
  } else if (m_openType == ActivityEnum::Notice) {
    engine::Debug::LogError("活动预告");
  }
}
