// Base of the queue progress bars: follows its queue's tick, computes the remaining seconds,
// the countdown text and the fraction done, raises them to its owner, decides which single
// action button the bar offers, sends the matching request on a click, confirms before
// cancelling, and composes the two alternating description lines of the queue.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/KeptText.h"
#include "data/BuildingTables.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/ChangeContentAlpha.h"
#include "ui/CountedQueueAnswer.h"
#include "ui/IQueueItem.h"
#include "ui/KeptWidgetWrite.h"
#include "ui/ProcessTypes.h"

class ProgressBase : public engine::Behaviour {
 public:
  using ProgressHandler = engine::Delegate<void()>;
  using OnTickHandler = engine::Delegate<void(int64_t, const std::string&, float)>;

  ProgressBase() = default;
  ProgressBase(const ProgressBase& other) : engine::Behaviour(other) {}  // a copy binds afresh

  // Binds the bar to a queue: moves the tick subscription, shows the bar and its button.
  void SetProcessQueueItem(const std::shared_ptr<IQueueItem>& p_queueItem);
  // Draws the bar for the queue it is bound to as binding it draws it: its own parts (as its
  // enabling does), its state and that state's button; for a bar whose queue's record is the
  // one it was bound to, so that binding again would only hide and show it.
  void Redraw();
  // Redraw for the moment at which the queue has `left` seconds left (for bars drawn together).
  void RedrawAt(float left);
  // The same for `queue`, the queue the bar is bound to (IsBoundTo), which the caller holds: the
  // draw uses it as it is, without taking it from the bar's weak handle.
  void RedrawAt(const IQueueItem& queue, float left);
  // Whether QueueItem() is `queue` (null: none, or gone), told from the address it was bound
  // with and whether that queue still lives, without taking the weak handle (an owner count
  // taken and given back).
  bool IsBoundTo(const IQueueItem* queue) const { return queue == BoundQueue(); }
  // Binds the bar again to the queue it is bound to, whose record changed within the kind it
  // was bound at, leaving what SetProcessQueueItem leaves: the bar's own hide and show steps
  // (its parts drawn as its enabling draws them), the kind's row looked up, the state and its
  // button, without taking its widgets off the frame and putting them back. It does nothing and
  // answers false when hiding and showing would do more than that: the bar hidden, another
  // kind, hide handlers to raise, or a shown button whose enabling would change its state.
  bool RebindInPlace();
  // The bound queue's record, or null.
  const response::UserQueue* DataUserQueue() const {
    // Within a draw, the queue the draw holds, inline (each draw reads it).
    return m_drawQueue ? m_drawQueue->UserQueue() : HeldUserQueue();
  }
  std::shared_ptr<IQueueItem> QueueItem() const { return m_queueItem.lock(); }

  // Recomputes the button state; a changed state is applied.
  void SetState();
  EmQueSpeedState StateSpeed() const { return _emStateSpeed; }
  // A changed state is applied; the same answers at once, inline (each draw sets it).
  void SetStateSpeed(EmQueSpeedState value) {
    if (value != _emStateSpeed) ChangeStateSpeed(value);
  }
  // Shows exactly the button of the state.
  void onChangeState(EmQueSpeedState state);
  // Sets the slider (nothing without a queue); a negative value means the queue's fraction.
  void SetSlider(widgets::UIProgressBar* slider, float value) const {
    // Within a draw the queue it holds is the bound one, alive. Inline: each draw sets it.
    if (!slider || (!m_drawQueue && m_queueItem.expired())) return;
    slider->SetValue(value < 0.0f ? Fraction() : value);
  }
  // Description line 0 or 1 of the queue; empty without its QueueData row.
  std::string GetProgressContent(int p_index) const;
  // The title and content of the cancel confirmation.
  void GetCancelTips(std::string& title, std::string& content) const;
  // The alpha of this fixed step and the description line (0 or 1) to show.
  float ClaculateKeyValue(int& count);
  // The queue's fraction done, in [0, 1]: 1 for a queue without length.
  float Fraction() const;

  engine::Ref<engine::Transform> tr;
  std::shared_ptr<QueueData> m_queueData;
  engine::Ref<widgets::UIButton> m_upSpeedBtn, m_HelpBtn, m_GoToBtn, _btnFreeSpeed;
  engine::Ref<widgets::UISprite> m_freeBG;
  float m_ratioProcess = 0.0f;
  ProgressHandler hideCallBack;  // raised whenever the bar is deactivated
  OnTickHandler onTick;          // remaining seconds, countdown text, fraction, on every tick
  ProgressHandler onFinish;      // raised by the queue list before it destroys the bars
  float m_intervalTime = 0.0f;
  int freeTime = -1;  // the free speed-up allowance, -1 until first needed

  virtual void RefreshUI() {}
  virtual void OnClickHelp();
  virtual void OnClickGoTo();
  virtual void OnClickFree();
  virtual void UpSpeedOnClick();
  virtual void CancelOnClick();
  virtual void OnFrame();
  virtual void OnTick(int64_t, const std::string&, float) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The countdown text of the ceiling of the left seconds (00:00 at 0 or below), kept until the
  // bar's next countdown.
  const std::string& CountdownText() const;
  // Writes CountdownText() into `label`, unless within a draw the label still shows what this
  // bar last wrote into it (nothing wrote it since) for a time left of the same whole seconds.
  // A bar is drawn again at every change of any queue, mostly within the second it shows: that
  // answers at once, inline.
  void ShowCountdown(widgets::UILabel& label) {
    if (m_drawQueue && m_countdownShown.Unchanged(label)) {
      const SecondsSpan& span = m_countdownShown.value();
      if (m_drawLeft > span.after && m_drawLeft <= span.upTo) return;
    }
    WriteCountdown(label);
  }
  // The label's alpha follows the blink; its text is rewritten when the line changes, or on
  // every step with `always`. Put in place in each bar's fixed step: a step of a bar without its
  // queue's row whose label already shows the empty line (most of the HUD's steps) has nothing
  // to write but the alpha, which it sets last, after the setter's own first test (the value
  // against the one shown: the blink's values lie in [0, 1], which the setter's clamp leaves as
  // they are, and it holds at 1 for two thirds of its cycle); any other step goes on in
  // ShowContent.
  [[gnu::always_inline]] void FadeContent(widgets::UILabel* content, bool always) {
    if (!content) return;
    int count = 0;
    const float alpha = m_contentAlpha.ClaculateKeyValue(count);
    if (m_queueData || ((always || count != oldCount) && !content->text().empty())) {
      ShowContent(*content, alpha, count, always);
      return;
    }
    oldCount = count;
    if (content->color().a != alpha) content->SetAlpha(alpha);
  }
  // The rest of FadeContent's step: the blink's `alpha` and line `count` shown.
  void ShowContent(widgets::UILabel& content, float alpha, int count, bool always);
  // Binds a cancel button below the bar to CancelOnClick.
  engine::Ref<widgets::UIButton> BindCancel(const char* name);
  // A widget below the bar at `path`, or absent.
  template <class T>
  engine::Ref<T> Child(const char* path) const {
    auto t = transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }

  int oldCount = -1;  // the description line shown last
  // The countdown text of the whole seconds last drawn: a bar is drawn again at every change of
  // any queue, mostly within the same second.
  mutable KeptText<int64_t> m_countdownText;

 private:
  // The queue the bar is bound to, told from the address it was bound with (null: none, or
  // gone), without taking the weak handle.
  const IQueueItem* BoundQueue() const { return m_queueItem.expired() ? nullptr : m_boundQueue; }
  // The tail of binding and of Redraw: the state worked out again and its button shown.
  void DrawState() {
    // Without the queue's row the state is none, StateOf's first answer, inline: most of the
    // HUD's bars have none.
    if (m_queueData) {
      SetState();
    } else {
      SetStateSpeed(EmQueSpeedState::None);
    }
    onChangeState(_emStateSpeed);
  }
  // DataUserQueue outside a draw: the record of the queue taken from its handle.
  const response::UserQueue* HeldUserQueue() const;
  // SetStateSpeed's change: the state kept and its button shown.
  void ChangeStateSpeed(EmQueSpeedState value);
  // The queue's seconds left: read once for a whole draw of the queue (its countdown, slider and
  // state are of one moment), else read now.
  float LeftOf(const IQueueItem& queue) const {
    return m_drawQueue == &queue ? m_drawLeft : queue.m_leftTime();
  }
  // `use` called with the bound queue, or null: within a draw the queue the draw holds (its
  // handle is not taken again for each part), else the queue taken from its handle for the call.
  template <class Use>
  decltype(auto) WithQueue(Use&& use) const {
    if (m_drawQueue) return use(m_drawQueue);
    const auto queue = m_queueItem.lock();
    return use(static_cast<const IQueueItem*>(queue.get()));
  }
  // The button state for the queue (null: none).
  EmQueSpeedState StateOf(const IQueueItem* queue);
  // Whether the buttons' hiding and showing would leave each in its state.
  bool ButtonsKeepTheirState() const;
  class DrawMoment;
  std::string NameItem(int index) const;
  // What a description line is made from, read at each step of the blink: the line, the queue's
  // row, the record's fields the lines show, the answer of the service a line asks (a building
  // being removed, the soldiers in training), the tables the texts are looked up in (the store
  // and its count of changes, which every table added, replaced or removed raises) and the
  // language. Equal inputs make the same text. Laid out without padding, so that equal inputs
  // are equal bytes: the HUD bars compare theirs with the kept line's at every step, in a few
  // wide compares rather than a test for each field.
  struct ContentInputs {
    const QueueData* row = nullptr;
    const void* store = nullptr;
    std::uint64_t storeChanges = 0;
    int line = 0;
    int hasRecord = 0;  // 1 when the bound queue has its record
    int type = 0, itemId = 0, level = 0, amount = 0;
    int asked = 0;
    int language = 0;
    bool operator==(const ContentInputs& other) const {
      return std::memcmp(this, &other, sizeof(ContentInputs)) == 0;
    }
  };
  static_assert(std::has_unique_object_representations_v<ContentInputs>,
                "the inputs compare as bytes: no padding, no floating values");
  ContentInputs ContentInputsOf(int line) const;
  // The building-removal service's answer for the record: kept with the record, its finish time
  // and the service's count of changes, and asked again once any of them moved (at every step
  // for a service without a count).
  bool BuildingRemoved(const CountedQueueAnswer& service, const response::UserQueue& record) const;
  // The line's text for its inputs; GetProgressContent is this of the inputs now.
  std::string ContentOf(const ContentInputs& inputs) const;
  int FreeAllowance() const;

  std::weak_ptr<IQueueItem> m_queueItem;
  const IQueueItem* m_boundQueue = nullptr;  // the address m_queueItem was bound with
  engine::Subscription m_tickSubscription;
  EmQueSpeedState _emStateSpeed = EmQueSpeedState::None;
  ChangeContentAlpha m_contentAlpha;          // the description's blink, from the bar's first fixed step
  KeptText<ContentInputs> m_contentLines[2];  // each description line, kept with its inputs
  struct KeptRemoval {
    const response::UserQueue* record = nullptr;
    std::int64_t finishTime = 0;
    CountedQueueAnswer::Changes counter = nullptr;
    std::uint64_t changes = 0;
    bool removed = false;
  };
  mutable std::optional<KeptRemoval> m_keptRemoval;  // see BuildingRemoved
  std::optional<int> m_boundKind;                    // the record's kind when the bar was last bound
  const IQueueItem* m_drawQueue = nullptr;           // the queue being drawn, and its seconds left
  float m_drawLeft = 0.0f;
  // The times left whose countdown is the one a label shows: (after, upTo].
  struct SecondsSpan {
    float after = 0.0f, upTo = 0.0f;
    bool operator==(const SecondsSpan&) const = default;
  };
  KeptWidgetWrite<SecondsSpan> m_countdownShown;  // see ShowCountdown
  // ShowCountdown's write: the text written and the span of its seconds kept with the label.
  void WriteCountdown(widgets::UILabel& label);
};
