/*
 * Fills in the widgets of the queue bars on top of ProgressBase, which owns the queue, the tick
 * and the action buttons. Awake runs the base's first, then looks up the bar's own children by
 * path. After that, drawing arrives by two routes: RefreshUI from enabling and redraws, and tick
 * values from ProgressBase::OnFrame, either through the OnTick override or through a handler added
 * to the onTick delegate. OnFrame raises the delegate before it calls the override.
 */
#include "ui/ProgressBars.h"

#include <cmath>

#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "platform/engine/Debug.h"
#include "ui/ProgressServices.h"
#include "ui/ViewSureOption.h"

namespace {

// The countdown of the queue's left seconds with the fraction dropped.
std::string TruncatedCountdown(const IQueueItem* queue) {
  // Differs from CountdownText, which rounds up: with 59.4 seconds left this gives 59, while a
  // tick's text gives 60.
  if (!queue) return TimeTransition::GetTime(int64_t{0});
  const auto seconds = static_cast<int64_t>(queue->m_leftTime());
  return TimeTransition::GetTime(seconds < 0 ? int64_t{0} : seconds);
}

// A child missing below the bar leaves its handle empty, and the write is then skipped.
void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* shown = label.Get()) shown->SetText(text);
}

void SetValue(const engine::Ref<widgets::UIProgressBar>& slider, float value) {
  if (slider) slider->SetValue(value);
}

}  // namespace

void ProgressCityItem::Awake() {
  ProgressBase::Awake();
  m_slider = Child<widgets::UIProgressBar>("ProcessSlider");
  m_icon = Child<widgets::UISprite>("Icon");
  m_timeLabel = Child<widgets::UILabel>("Panel_Top/Time_Label");
  m_contentLabel = Child<widgets::UILabel>("Panel_Top/Content_Label");
}

void ProgressCityItem::RefreshUI() {
  // Each handle read once: the bar is drawn again at every queue change. The icon and the
  // countdown are written only where they show otherwise than this bar's last write left them.
  const auto* record = DataUserQueue();
  // Without a record the icon keeps whatever it showed. A record of type 8 asks for
  // "queue_icon_8".
  if (widgets::UISprite* icon = m_icon.Get(); icon && record && !m_iconShown.Holds(*icon, record->type())) {
    icon->SetSpriteName(
        m_iconName.Of(record->type(), [](int kind) { return "queue_icon_" + std::to_string(kind); }));
    m_iconShown.Keep(*icon, record->type());
  }
  if (widgets::UILabel* time = m_timeLabel.Get()) ShowCountdown(*time);
  // A negative value makes SetSlider use the queue's own fraction: 25 seconds left of 100 sets
  // 0.75.
  SetSlider(m_slider.Get(), -1.0f);
}

void ProgressCityItem::OnTick(int64_t, const std::string& text, float fraction) {
  SetText(m_timeLabel, text);
  SetValue(m_slider, fraction);
}

void ProgressCityItem::OnDisable() {
  ProgressBase::OnDisable();
  oldCount = -1;
}

void ProgressCommonItem::Awake() {
  ProgressBase::Awake();
  m_slider = Child<widgets::UIProgressBar>("ProcessSlider");
  m_timeLabel = Child<widgets::UILabel>("Time_Label");
  m_contentLabel = Child<widgets::UILabel>("Content_Label");
  // The name comes from a virtual, so ProgressScienceUpPanel reuses this whole setup with a
  // differently named button.
  m_cancelBtn = BindCancel(CancelButtonName());
}

void ProgressCommonItem::RefreshUI() {
  // The temporary shared_ptr keeps the queue alive until the statement ends, so the raw pointer
  // holds throughout the call.
  SetText(m_timeLabel, TruncatedCountdown(QueueItem().get()));
  SetSlider(m_slider.Get(), -1.0f);
}

void ProgressCommonItem::OnTick(int64_t, const std::string& text, float fraction) {
  SetText(m_timeLabel, text);
  SetValue(m_slider, fraction);
}

void ProgressShelteringItem::Awake() {
  ProgressBase::Awake();
  m_slider = Child<widgets::UIProgressBar>("ProcessSlider");
  m_timeLabel = Child<widgets::UILabel>("Time_Label");
  m_contentLabel = Child<widgets::UILabel>("Content_Label");
  SetText(m_timeLabel, "");
}

void ProgressShelteringItem::RefreshUI() {
  SetText(m_contentLabel, GetProgressContent(1));
  auto queue = QueueItem();
  // The whole term stands here only until the next tick: for a term of 3600 seconds with 600 left,
  // the label goes from 3600 to 600, while the slider shows the real fraction at once.
  const auto total = queue ? static_cast<int64_t>(queue->m_totalTime()) : int64_t{0};
  SetText(m_timeLabel, TimeTransition::GetTime(total < 0 ? int64_t{0} : total));
  SetSlider(m_slider.Get(), -1.0f);
}

void ProgressShelteringItem::OnTick(int64_t, const std::string& text, float fraction) {
  SetText(m_timeLabel, text);
  SetValue(m_slider, fraction);
}

void ProgressUpPanelBuildItem::Awake() {
  ProgressBase::Awake();
  m_icon = Child<widgets::UISprite>("Icon");
  m_timeLabel = Child<widgets::UILabel>("Time_Label");
  // ProgressUpScienceItem has an empty RefreshUI, so its label stays blank until the first tick.
  SetText(m_timeLabel, "");
}

void ProgressUpPanelBuildItem::RefreshUI() {
  SetText(m_timeLabel, CountdownText());
}

void ProgressUpPanelBuildItem::OnTick(int64_t, const std::string& text, float) {
  SetText(m_timeLabel, text);
}

void ViewProgressSpeedUp::Awake() {
  ProgressBase::Awake();
  m_timeLabel = Child<widgets::UILabel>("Time_Label");
  m_slider = Child<widgets::UIProgressBar>("ProcessSlider");
  m_contentLabel = Child<widgets::UILabel>("Content_Label");
  SetText(m_timeLabel, "");
  onTick.Add(this, &ViewProgressSpeedUp::ShowTick);
}

// RefreshUI is not overridden here, so this gives the label its first countdown; the slider waits
// for the first tick.
void ViewProgressSpeedUp::Start() {
  m_ratioProcess = Fraction();
  SetText(m_timeLabel, CountdownText());
}

void ViewProgressSpeedUp::ShowTick(int64_t, const std::string& text, float fraction) {
  SetText(m_timeLabel, text);
  SetValue(m_slider, fraction);
}

void ViewProgressUpTrainSolider::Awake() {
  ProgressBase::Awake();
  m_timeLabel = Child<widgets::UILabel>("Time_Label");
  m_contentLabel = Child<widgets::UILabel>("Content_Label");
  m_slider = Child<widgets::UIProgressBar>("ProcessSlider");
  BindCancel("Btn_Cancle");
  SetText(m_timeLabel, "");
  onTick
      .Add([this](int64_t, const std::string& text, float fraction) {
        SetText(m_timeLabel, text);
        SetValue(m_slider, fraction);
      })
      .Release();
}

// Replaces the base's prompt, which picks its text by queue type, with one fixed text and an empty
// title and button captions.
void ViewProgressUpTrainSolider::CancelOnClick() {
  engine::Ref<ProgressBase> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        const auto& services = ProgressServices::Current();
        // The record is read when the player confirms, not when the prompt opens. If the bar or
        // its queue is gone by then, null is passed on.
        if (services.SendQueueCancle) services.SendQueueCancle(self ? self->DataUserQueue() : nullptr);
      },
      [] {}, LanguageString::GetLang("queue_cancel_003"), "", "", "");
}

void ViewProgressUpTreatSolider::Awake() {
  ProgressBase::Awake();
  m_timeLabel = Child<widgets::UILabel>("Time_Label");
  SetText(m_timeLabel, "");
  if (auto close = Child<widgets::UIButton>("Btn_Close"))
    close->onClick.Add([] { engine::Debug::LogError("取消当前训练"); }).Release();
  // With no RefreshUI override, this handler is what first fills the blank label.
  onTick.Add([this](int64_t, const std::string& text, float) { SetText(m_timeLabel, text); }).Release();
}
