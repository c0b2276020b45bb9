#include "ui/ProgressBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/Global.h"
#include "core/TimeUtil.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "ui/ProgressServices.h"
#include "ui/ViewSureOption.h"

namespace {

// The remaining seconds taken up to the next whole number.
int64_t CeilSeconds(float left) {
  return static_cast<int64_t>(std::ceil(left));
}

// The countdown text of whole seconds (the 64-bit one of the overloads).
std::string CountdownOf(int64_t seconds) {
  return TimeTransition::GetTime(seconds);
}

// The texts of a comma-separated list, each localised.
std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> out;
  if (names.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t comma = names.find(',', start);
    out.push_back(names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// A format of the text table filled with its arguments; a format that does not take them is
// shown as it is.
template <class... Args>
std::string FormatText(const std::string& format, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(format), args...);
  } catch (const fmt::format_error&) {
    return format;
  }
}

}  // namespace

// The seconds left read once for the draw it spans (a draw within it reads its own queue's).
class ProgressBase::DrawMoment {
 public:
  DrawMoment(ProgressBase& bar, const IQueueItem* queue)
      : DrawMoment(bar, queue, queue ? queue->m_leftTime() : 0.0f) {}
  DrawMoment(ProgressBase& bar, const IQueueItem* queue, float left)
      : m_bar(bar), m_outerQueue(bar.m_drawQueue), m_outerLeft(bar.m_drawLeft) {
    if (!queue) return;
    m_bar.m_drawLeft = left;
    m_bar.m_drawQueue = queue;
  }
  ~DrawMoment() {
    m_bar.m_drawQueue = m_outerQueue;
    m_bar.m_drawLeft = m_outerLeft;
  }
  DrawMoment(const DrawMoment&) = delete;
  DrawMoment& operator=(const DrawMoment&) = delete;

 private:
  ProgressBase& m_bar;
  const IQueueItem* m_outerQueue;
  float m_outerLeft;
};

void ProgressBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  auto bind = [this](const char* name, void (ProgressBase::*handler)()) {
    auto button = Child<widgets::UIButton>(name);
    if (button) button->onClick.Add([this, handler] { (this->*handler)(); }).Release();
    return button;
  };
  m_upSpeedBtn = bind("SpeedUp_Btn", &ProgressBase::UpSpeedOnClick);
  _btnFreeSpeed = bind("Btn_Free", &ProgressBase::OnClickFree);
  m_HelpBtn = bind("Btn_Help", &ProgressBase::OnClickHelp);
  m_GoToBtn = bind("Btn_GoTo", &ProgressBase::OnClickGoTo);
  m_freeBG = Child<widgets::UISprite>("ProcessSlider/Panel_Middle/Overlay");
}

engine::Ref<widgets::UIButton> ProgressBase::BindCancel(const char* name) {
  auto button = Child<widgets::UIButton>(name);
  if (button) button->onClick.Add([this] { CancelOnClick(); }).Release();
  return button;
}

void ProgressBase::OnEnable() {
  m_intervalTime = 0.0f;
  RefreshUI();
}

void ProgressBase::OnDisable() {
  hideCallBack();
}

void ProgressBase::OnDestroy() {
  m_tickSubscription.Reset();
}

void ProgressBase::SetProcessQueueItem(const std::shared_ptr<IQueueItem>& p_queueItem) {
  m_tickSubscription.Reset();
  m_drawQueue = nullptr;  // a draw under way holds the queue bound before
  gameObject().SetActive(false);
  m_queueItem = p_queueItem;
  m_boundQueue = p_queueItem.get();
  if (p_queueItem) m_tickSubscription = p_queueItem->onTick.Add([this] { OnFrame(); });
  const response::UserQueue* record = DataUserQueue();
  if (!record) {
    engine::Debug::LogError("m_queueItem is null ");
    return;
  }
  m_queueData = TableTool<QueueData>::GetTableDataRow(TableType::QueueData, record->type());
  m_boundKind = record->type();
  gameObject().SetActive(true);  // its enabling draws its parts
  DrawState();
}

void ProgressBase::Redraw() {
  const auto queue = m_queueItem.lock();
  DrawMoment moment(*this, queue.get());
  RefreshUI();
  DrawState();
}

void ProgressBase::RedrawAt(float left) {
  const auto queue = m_queueItem.lock();
  DrawMoment moment(*this, queue.get(), left);
  RefreshUI();
  DrawState();
}

void ProgressBase::RedrawAt(const IQueueItem& queue, float left) {
  DrawMoment moment(*this, &queue, left);
  RefreshUI();
  DrawState();
}

bool ProgressBase::ButtonsKeepTheirState() const {
  for (const auto* button : {&m_upSpeedBtn, &_btnFreeSpeed, &m_HelpBtn, &m_GoToBtn}) {
    const widgets::UIButton* shown = button->Get();
    if (!shown || !shown->isActiveAndEnabled()) continue;  // hiding and showing pass it by
    // Its hiding sets Normal unless Disabled, its showing the state its touches give.
    const auto enabled =
        shown->acceptsTouches() ? widgets::UIButton::State::Normal : widgets::UIButton::State::Disabled;
    if (shown->state() != enabled) return false;
  }
  return true;
}

bool ProgressBase::RebindInPlace() {
  const auto queue = m_queueItem.lock();
  const response::UserQueue* record = queue ? queue->UserQueue() : nullptr;
  if (!record || !m_boundKind || *m_boundKind != record->type() || !gameObject().activeSelf() ||
      !hideCallBack.IsEmpty() || !ButtonsKeepTheirState())
    return false;
  DrawMoment moment(*this, queue.get());
  // The bar's own steps of its hiding and showing, as the engine would run them; its widgets'
  // have nothing to do and its buttons keep their states.
  const bool shown = isActiveAndEnabled();
  if (shown) OnDisable();
  m_queueData = TableTool<QueueData>::GetTableDataRow(TableType::QueueData, record->type());
  if (shown) OnEnable();
  DrawState();
  return true;
}

const response::UserQueue* ProgressBase::HeldUserQueue() const {
  const auto queue = m_queueItem.lock();
  return queue ? queue->UserQueue() : nullptr;
}

float ProgressBase::Fraction() const {
  return WithQueue([this](const IQueueItem* queue) {
    if (!queue) return 0.0f;
    const float total = queue->m_totalTime();
    // A queue without length (a finished record) counts as done rather than dividing by 0.
    if (!(total > 0.0f)) return 1.0f;
    return std::min(1.0f, (total - LeftOf(*queue)) / total);
  });
}

const std::string& ProgressBase::CountdownText() const {
  const int64_t seconds =
      WithQueue([this](const IQueueItem* queue) { return queue ? CeilSeconds(LeftOf(*queue)) : int64_t{0}; });
  return m_countdownText.Of(seconds < 1 ? int64_t{0} : seconds, CountdownOf);
}

void ProgressBase::WriteCountdown(widgets::UILabel& label) {
  label.SetText(CountdownText());
  // The span of the seconds drawn: the countdown shows the ceiling of the time left, 00:00 for
  // none; empty outside a draw and where a float cannot tell whole seconds apart.
  SecondsSpan span;
  if (m_drawQueue) {
    constexpr float kWholeFloats = 16777216.0f;  // 2^24: up to it every whole number is a float
    const float left = m_drawLeft;
    if (left <= 0.0f) {
      span = {-std::numeric_limits<float>::infinity(), 0.0f};
    } else if (left <= kWholeFloats) {
      const float seconds = std::ceil(left);
      span = {seconds - 1.0f, seconds};
    }
  }
  m_countdownShown.Keep(label, span);
}

void ProgressBase::OnFrame() {
  auto queue = m_queueItem.lock();
  if (!queue) {
    engine::Debug::LogError("baseProcess is nil");
    return;
  }
  DrawMoment moment(*this, queue.get());
  m_ratioProcess = Fraction();
  int64_t seconds = CeilSeconds(LeftOf(*queue));
  if (seconds < 1) seconds = 0;
  const std::string text = m_countdownText.Of(seconds, CountdownOf);
  onTick(seconds, text, m_ratioProcess);
  OnTick(seconds, text, m_ratioProcess);
  SetState();
}

int ProgressBase::FreeAllowance() const {
  return m_queueData && m_queueData->if_free == 1 ? Global::getIntConstantConfigParam("queue_free_speedup")
                                                  : 0;
}

void ProgressBase::SetState() {
  SetStateSpeed(WithQueue([this](const IQueueItem* queue) { return StateOf(queue); }));
}

EmQueSpeedState ProgressBase::StateOf(const IQueueItem* queue) {
  // Without the queue's row the state is none whatever the record (most of the HUD's bars).
  if (!m_queueData) return EmQueSpeedState::None;
  const response::UserQueue* record = queue ? queue->UserQueue() : nullptr;
  EmQueSpeedState state = EmQueSpeedState::None;
  if (!record) {
    state = EmQueSpeedState::None;
  } else if (record->type() == static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Rally_Wait)) {
    state = EmQueSpeedState::None;
  } else if (record->type() == static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Shelter)) {
    state = EmQueSpeedState::GoTo;
  } else if (m_queueData->if_free == 0) {
    state = EmQueSpeedState::Diamond;
  } else {
    if (freeTime == -1) freeTime = FreeAllowance();
    const auto& services = ProgressServices::Current();
    const int64_t left = CeilSeconds(LeftOf(*queue));
    auto building = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, record->itemid());
    std::optional<int> removed =
        services.DeletingBuildingItemId ? services.DeletingBuildingItemId() : std::nullopt;
    if (building && removed && building->id == *removed) {
      state = EmQueSpeedState::Diamond;
    } else {
      state = left > freeTime ? EmQueSpeedState::Diamond : EmQueSpeedState::Free;
    }
    const bool inAlliance = services.IsInAlliance && services.IsInAlliance();
    if (state == EmQueSpeedState::Diamond && inAlliance && m_queueData->is_help != 0 &&
        record->helpflag() == 0)
      state = EmQueSpeedState::Help;
  }
  return state;
}

void ProgressBase::ChangeStateSpeed(EmQueSpeedState value) {
  _emStateSpeed = value;
  onChangeState(value);
}

void ProgressBase::onChangeState(EmQueSpeedState state) {
  // A bar is drawn again at every queue change, nearly always in the state it shows: the setters
  // answer a part already so inline.
  auto show = [](const engine::Ref<widgets::UIButton>& button, bool on) {
    if (widgets::UIButton* shown = button.Get()) shown->gameObject().SetActive(on);
  };
  show(m_upSpeedBtn, state == EmQueSpeedState::Diamond);
  show(_btnFreeSpeed, state == EmQueSpeedState::Free);
  show(m_HelpBtn, state == EmQueSpeedState::Help);
  show(m_GoToBtn, state == EmQueSpeedState::GoTo);
  if (widgets::UISprite* overlay = m_freeBG.Get()) overlay->SetSpriteName("bar_new_1_fg");
}

std::string ProgressBase::NameItem(int index) const {
  if (!m_queueData) return {};
  auto names = SplitNames(m_queueData->name);
  if (index < 0 || index >= static_cast<int>(names.size())) return {};
  return LanguageString::GetLang(names[static_cast<size_t>(index)]);
}

// Put in place in the fixed step, which reads it at every step of a bar with its row and
// compares it with the kept line's field by field.
[[gnu::always_inline]] inline ProgressBase::ContentInputs ProgressBase::ContentInputsOf(int line) const {
  ContentInputs inputs;
  inputs.line = line;
  inputs.row = m_queueData.get();
  if (!m_queueData) return inputs;
  // The bound queue as IsBoundTo tells it, without an owner count taken: read at every step.
  const IQueueItem* queue = m_drawQueue ? m_drawQueue : BoundQueue();
  const response::UserQueue* record = queue ? queue->UserQueue() : nullptr;
  inputs.hasRecord = record ? 1 : 0;
  inputs.type = record ? record->type() : m_queueData->id;
  if (record) {
    inputs.itemId = record->itemid();
    inputs.level = record->level();
    inputs.amount = record->amount();
    // The services are asked as the lines ask them: the building line whether the building is
    // being removed, the training line how many soldiers are in training.
    const auto type = static_cast<PROCESS_TYPE>(inputs.type);
    if (line == 0 && type == PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding) {
      const auto& services = ProgressServices::Current();
      inputs.asked = BuildingRemoved(services.IsBuildingRemoved, *record) ? 1 : 0;
    } else if (line != 0 && type == PROCESS_TYPE::PROCESS_TYPE_Army_Training) {
      const auto& services = ProgressServices::Current();
      inputs.asked = services.ArmyTrainingCount ? services.ArmyTrainingCount(inputs.itemId) : 0;
    }
  }
  // A table added, replaced or removed raises the store's count of changes: one count read for
  // the text, building description, soldier and research tables the lines look up.
  const TableDataManager& store = TableDataManager::Instance();
  inputs.store = &store;
  inputs.storeChanges = store.ChangeCount();
  inputs.language = static_cast<int>(LanguageString::languageType());
  return inputs;
}

bool ProgressBase::BuildingRemoved(const CountedQueueAnswer& service,
                                   const response::UserQueue& record) const {
  if (!service) return false;
  const CountedQueueAnswer::Changes counter = service.changes();
  if (!counter) return service(record);
  const std::uint64_t changes = counter();
  const KeptRemoval* kept = m_keptRemoval ? &*m_keptRemoval : nullptr;
  if (kept && kept->record == &record && kept->finishTime == record.finishtime() &&
      kept->counter == counter && kept->changes == changes)
    return kept->removed;
  const bool removed = service(record);
  m_keptRemoval = KeptRemoval{&record, record.finishtime(), counter, changes, removed};
  return removed;
}

std::string ProgressBase::GetProgressContent(int p_index) const {
  return ContentOf(ContentInputsOf(p_index));
}

std::string ProgressBase::ContentOf(const ContentInputs& inputs) const {
  if (!m_queueData) return {};
  const int type = inputs.type;
  if (inputs.line == 0) {
    switch (static_cast<PROCESS_TYPE>(type)) {
      case PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding: return NameItem(inputs.asked != 0 ? 2 : 0);
      case PROCESS_TYPE::PROCESS_TYPE_World_Go: return LanguageString::GetLang("ZJMdl_006");
      case PROCESS_TYPE::PROCESS_TYPE_World_Back: return LanguageString::GetLang("ZJMdl_012");
      default: return NameItem(0);
    }
  }
  const std::string format = NameItem(1);
  if (!inputs.hasRecord) return {};
  const int itemId = inputs.itemId;
  switch (static_cast<PROCESS_TYPE>(type)) {
    case PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding: {
      auto des = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData,
                                                             BuildingId::DesIdOf(itemId));
      return FormatText(format, BuildingId::LevelOf(itemId),
                        des ? LanguageString::GetLang(des->name) : std::string());
    }
    case PROCESS_TYPE::PROCESS_TYPE_Army_Training: {
      auto soldier = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, itemId);
      return FormatText(format, soldier ? LanguageString::GetLang(soldier->name) : std::string(),
                        inputs.asked);
    }
    case PROCESS_TYPE::PROCESS_TYPE_Trap_Building: {
      auto soldier = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, itemId);
      return soldier ? FormatText(format, LanguageString::GetLang(soldier->name), itemId % 10) : format;
    }
    case PROCESS_TYPE::PROCESS_TYPE_Hospital:
    case PROCESS_TYPE::PROCESS_TYPE_Equip:
    case PROCESS_TYPE::PROCESS_TYPE_Shelter:
    case PROCESS_TYPE::PROCESS_TYPE_Wall_Repair: return format;
    case PROCESS_TYPE::PROCESS_TYPE_World_Go:
      return FormatText(LanguageString::GetLang("ZJMdl_011") + " X:{0} Y:{1}", inputs.level, inputs.amount);
    case PROCESS_TYPE::PROCESS_TYPE_World_Back:
      return FormatText(LanguageString::GetLang("ZJMdl_011") + " X{0} Y:{1}", inputs.level, inputs.amount);
    case PROCESS_TYPE::PROCESS_TYPE_Rally_Wait: return LanguageString::GetLang("集结时间剩余");
    case PROCESS_TYPE::PROCESS_TYPE_Science: {
      auto science =
          TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, itemId + inputs.level);
      return science ? FormatText(format, science->lv_science, LanguageString::GetLang(science->name))
                     : format;
    }
    default: return {};
  }
}

void ProgressBase::GetCancelTips(std::string& title, std::string& content) const {
  title.clear();
  content.clear();
  const response::UserQueue* record = DataUserQueue();
  if (!record) return;
  switch (static_cast<PROCESS_TYPE>(record->type())) {
    case PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding:
    case PROCESS_TYPE::PROCESS_TYPE_Trap_Building:
      content = LanguageString::GetLang("queue_cancel_001");
      break;
    case PROCESS_TYPE::PROCESS_TYPE_Science: content = LanguageString::GetLang("queue_cancel_002"); break;
    case PROCESS_TYPE::PROCESS_TYPE_Army_Training:
      content = LanguageString::GetLang("queue_cancel_003");
      break;
    case PROCESS_TYPE::PROCESS_TYPE_Equip: content = LanguageString::GetLang("queue_cancel_004"); break;
    default: break;
  }
}

float ProgressBase::ClaculateKeyValue(int& count) {
  return m_contentAlpha.ClaculateKeyValue(count);
}

void ProgressBase::ShowContent(widgets::UILabel& content, float alpha, int count, bool always) {
  // The label's setter's own first test, in place (the blink's values lie in [0, 1], which the
  // setter's clamp leaves as they are): the blink holds at 1 for two thirds of its cycle.
  if (content.color().a != alpha) content.SetAlpha(alpha);
  if (!always && count == oldCount) return;
  // Without the queue's row both lines are empty (the label mostly is already). A line is made
  // again only when what it is made from changed: the HUD's bars write theirs at every step,
  // nearly always the text of the last.
  if (m_queueData) {
    const ContentInputs inputs = ContentInputsOf(count);
    content.SetText(m_contentLines[count == 0 ? 0 : 1].Of(
        inputs, [this](const ContentInputs& made) { return ContentOf(made); }));
  } else {
    content.SetText({});
  }
  oldCount = count;
}

void ProgressBase::UpSpeedOnClick() {
  const auto& services = ProgressServices::Current();
  if (const auto* record = DataUserQueue(); record && services.ShowSpeedUp) services.ShowSpeedUp(*record);
}

void ProgressBase::OnClickFree() {
  const auto& services = ProgressServices::Current();
  if (const auto* record = DataUserQueue(); record && services.SendQueFreeSpeedUp)
    services.SendQueFreeSpeedUp(record->qid());
}

void ProgressBase::OnClickHelp() {
  const auto& services = ProgressServices::Current();
  if (const auto* record = DataUserQueue(); record && services.SendQueueAllianceHelp)
    services.SendQueueAllianceHelp(*record);
}

void ProgressBase::OnClickGoTo() {
  const auto* record = DataUserQueue();
  const auto& services = ProgressServices::Current();
  if (record && record->type() == static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Shelter) &&
      services.ShowViewHiddenArmyHole)
    services.ShowViewHiddenArmyHole();
}

void ProgressBase::CancelOnClick() {
  std::string title;
  std::string content;
  GetCancelTips(title, content);
  engine::Ref<ProgressBase> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        const auto& services = ProgressServices::Current();
        if (services.SendQueueCancle) services.SendQueueCancle(self ? self->DataUserQueue() : nullptr);
      },
      [] {}, content, title, LanguageString::GetLang("sci_ui_cancel_003"),
      LanguageString::GetLang("sci_ui_cancel_004"));
}
