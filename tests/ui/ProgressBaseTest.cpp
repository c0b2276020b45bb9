#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/LoadTableData.h"
#include "data/TableData.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"
#include "tests/data/TableFixture.h"
#include "ui/ProgressBars.h"
#include "ui/ProgressServices.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Queue rows: 1 building (free and help), 2 training (no free, help), 4 healing, 5 and 6 marches, 7 rally
// wait, 8 research (free, no help), 10 shelter. The sample tables give the allowance of 300 s.
constexpr const char* kQueueRows =
    R"(<Data speedup="1" is_cancel="1" id="1" type="1" name="q_build,q_build_desc,q_remove" if_free="1" is_immediately="1" is_help="1"/>)"
    R"(<Data speedup="1" is_cancel="1" id="2" type="2" name="q_train,{0} x{1}" if_free="0" is_immediately="1" is_help="1"/>)"
    R"(<Data speedup="1" is_cancel="1" id="4" type="4" name="q_heal" if_free="0" is_immediately="1" is_help="0"/>)"
    R"(<Data speedup="1" is_cancel="1" id="5" type="5" name="q_go" if_free="1" is_immediately="1" is_help="0"/>)"
    R"(<Data speedup="1" is_cancel="1" id="6" type="6" name="q_back" if_free="1" is_immediately="1" is_help="0"/>)"
    R"(<Data speedup="1" is_cancel="1" id="7" type="7" name="q_rally" if_free="1" is_immediately="0" is_help="0"/>)"
    R"(<Data speedup="1" is_cancel="1" id="8" type="8" name="q_sci,Lv{0} {1}" if_free="1" is_immediately="1" is_help="0"/>)"
    R"(<Data speedup="1" is_cancel="1" id="10" type="10" name="q_shelter,shelter {0}" if_free="0" is_immediately="0" is_help="0"/>)";

class ProgressBaseTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    // The sample tables, with queue rows of this test.
    auto tables = tabletest::UseSampleTablesInMemory();
    tables->SetTable("queue", kQueueRows);
    LoadTableData::Instance().LoadAllTable();
    auto& services = ProgressServices::Current();
    services.SendQueFreeSpeedUp = [this](int qid) { sent.push_back("free " + std::to_string(qid)); };
    services.SendQueueAllianceHelp = [this](const response::UserQueue& q) {
      sent.push_back("help " + std::to_string(q.qid()));
    };
    services.SendQueueCancle = [this](const response::UserQueue* q) {
      sent.push_back(q ? "cancel " + std::to_string(q->qid()) : "cancel none");
    };
    services.ShowSpeedUp = [this](const response::UserQueue& q) {
      sent.push_back("speedup " + std::to_string(q.qid()));
    };
    services.ShowViewHiddenArmyHole = [this] { sent.push_back("shelter"); };
    services.IsInAlliance = [this] { return inAlliance; };
    services.DeletingBuildingItemId = [this] { return removing; };
    services.IsBuildingRemoved = [this](const response::UserQueue&) { return removing.has_value(); };
    services.ArmyTrainingCount = [](int armyId) { return armyId == 1001 ? 40 : 0; };
  }

  // A queue entry, held by the test as the queue store holds them (bars only watch theirs).
  std::shared_ptr<QueueEntry> Queue(int type, float total, float left, int itemId = 0) {
    response::UserQueue record;
    record.set_qid(77);
    record.set_type(type);
    record.set_itemid(itemId);
    return kept.emplace_back(std::make_shared<QueueEntry>(record, total, left));
  }
  // The object at a path below root, made where missing.
  static Ref<GameObject> MakeChild(GameObject& root, const std::string& path) {
    engine::Transform* parent = &root.transform();
    size_t start = 0;
    while (true) {
      size_t slash = path.find('/', start);
      std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      Ref<GameObject> made;
      if (auto existing = parent->Find(name)) {
        made = Ref<GameObject>(&existing->gameObject());
      } else {
        made = GameObject::Create(name);
        made->transform().SetParent(parent, false);
      }
      parent = &made->transform();
      if (slash == std::string::npos) return made;
      start = slash + 1;
    }
  }
  // A bar object with the four action buttons, a slider, time and content labels and a cancel.
  template <class T>
  Ref<T> Bar() {
    Ref<GameObject> go = GameObject::Create("Bar");
    for (const char* b : {"SpeedUp_Btn", "Btn_Free", "Btn_Help", "Btn_GoTo", "Btn_Cancle"})
      MakeChild(*go, b)->AddComponent<widgets::UIButton>();
    MakeChild(*go, "ProcessSlider")->AddComponent<widgets::UISlider>();
    MakeChild(*go, "ProcessSlider/Panel_Middle/Overlay")->AddComponent<widgets::UISprite>();
    MakeChild(*go, "Time_Label")->AddComponent<widgets::UILabel>();
    MakeChild(*go, "Content_Label")->AddComponent<widgets::UILabel>();
    return go->AddComponent<T>();
  }
  // A HUD queue bar: slider, icon, time and content labels, with the four action buttons and the
  // slider's overlay when asked for.
  Ref<ProgressCityItem> HudBar(bool buttons, bool overlay = false) {
    Ref<GameObject> go = GameObject::Create("CityBar");
    if (buttons)
      for (const char* b : {"SpeedUp_Btn", "Btn_Free", "Btn_Help", "Btn_GoTo"})
        MakeChild(*go, b)->AddComponent<widgets::UIButton>();
    MakeChild(*go, "ProcessSlider")->AddComponent<widgets::UISlider>();
    if (overlay) MakeChild(*go, "ProcessSlider/Panel_Middle/Overlay")->AddComponent<widgets::UISprite>();
    MakeChild(*go, "Icon")->AddComponent<widgets::UISprite>();
    MakeChild(*go, "Panel_Top/Time_Label")->AddComponent<widgets::UILabel>();
    MakeChild(*go, "Panel_Top/Content_Label")->AddComponent<widgets::UILabel>();
    return go->AddComponent<ProgressCityItem>();
  }
  static std::vector<bool> Buttons(const ProgressBase& bar) {
    std::vector<bool> out;
    for (const auto* b : {&bar.m_upSpeedBtn, &bar._btnFreeSpeed, &bar.m_HelpBtn, &bar.m_GoToBtn})
      out.push_back((*b)->gameObject().activeSelf());
    return out;
  }

  std::vector<std::string> sent;
  bool inAlliance = false;
  std::optional<int> removing;
  std::vector<std::shared_ptr<QueueEntry>> kept;
  int hides = 0;  // counted by handlers that run until the bar is destroyed with the engine
  int ticks = 0;
};

// The HUD description's blink as its four keys give it, worked out apart from the code under
// test: between two keys 3s^2 - 2s^3 of the way.
constexpr float kBlinkKeys[4][2] = {{0.0f, 1.0f}, {3.0f, 1.0f}, {4.0f, 0.0f}, {4.6f, 1.0f}};
float BlinkCurve(float t) {
  const auto& keys = kBlinkKeys;
  if (t <= keys[0][0]) return keys[0][1];
  for (int i = 1; i < 4; ++i) {
    if (t <= keys[i][0]) {
      const float s = (t - keys[i - 1][0]) / (keys[i][0] - keys[i - 1][0]);
      return keys[i - 1][1] + (keys[i][1] - keys[i - 1][1]) * (s * s * (3.0f - 2.0f * s));
    }
  }
  return keys[3][1];
}

// The blink stepped as a bar steps it: the alpha of each step, and which of the two lines shows
// (each dip to 0.1 or below switches it).
struct BlinkModel {
  float t = 0.0f;
  int parity = 0;
  bool dipped = false;
  float Step(float seconds) {
    t += seconds;
    if (t >= kBlinkKeys[3][0]) {
      t = 0.0f;
      return 1.0f;
    }
    const float alpha = BlinkCurve(t);
    if (alpha <= 0.1f && !dipped) {
      parity ^= 1;
      dipped = true;
    }
    if (alpha >= 0.1f) dipped = false;
    return alpha;
  }
};

const std::vector<bool> kDiamond{true, false, false, false};
const std::vector<bool> kFree{false, true, false, false};
const std::vector<bool> kHelp{false, false, true, false};
const std::vector<bool> kGoTo{false, false, false, true};
const std::vector<bool> kNone{false, false, false, false};

TEST_F(ProgressBaseTest, TheSingleButtonFollowsTheThresholds) {
  struct Case {
    int type;
    float left;
    bool alliance;
    EmQueSpeedState state;
  };
  const Case cases[] = {
      {1, 299.2f, false, EmQueSpeedState::Free},     // ceiling 300 = the allowance: still free
      {1, 300.2f, false, EmQueSpeedState::Diamond},  // ceiling 301
      {1, 300.2f, true, EmQueSpeedState::Help},      // free and help rows offer help in an alliance
      {1, 10.0f, true, EmQueSpeedState::Free},
      {2, 10.0f, true, EmQueSpeedState::Diamond},   // no free speed-up: never help
      {8, 900.0f, true, EmQueSpeedState::Diamond},  // no help in the row
      {7, 900.0f, false, EmQueSpeedState::None},    // rally wait
      {10, 900.0f, false, EmQueSpeedState::GoTo},   // shelter
      {3, 900.0f, false, EmQueSpeedState::None},    // no queue row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type * 10000 + static_cast<int>(c.left));
    inAlliance = c.alliance;
    auto bar = Bar<ProgressCommonItem>();
    bar->SetProcessQueueItem(Queue(c.type, 1000, c.left));
    EXPECT_EQ(bar->StateSpeed(), c.state);
    const std::vector<bool>* expected[] = {&kNone, &kDiamond, &kFree, &kHelp, &kGoTo};
    EXPECT_EQ(Buttons(*bar), *expected[static_cast<int>(c.state)]);
    EXPECT_EQ(bar->m_freeBG->spriteName(), "bar_new_1_fg");
  }
}

TEST_F(ProgressBaseTest, TheTickMovesTheButtonAndTheCountdown) {
  inAlliance = true;
  auto queue = Queue(1, 1000, 302.5f);
  auto bar = Bar<ProgressCommonItem>();
  std::vector<std::string> texts;
  bar->onTick.Add([&](int64_t, const std::string& text, float) { texts.push_back(text); }).Release();
  bar->SetProcessQueueItem(queue);
  EXPECT_EQ(bar->StateSpeed(), EmQueSpeedState::Help);
  EXPECT_EQ(bar->m_timeLabel->text(), "05:02");  // the fraction dropped when enabled
  queue->Tick(1.0f);
  EXPECT_EQ(bar->m_timeLabel->text(), "05:02");  // ceiling of 301.5
  queue->MutableRecord().set_helpflag(1);
  queue->Tick(1.0f);
  EXPECT_EQ(bar->StateSpeed(), EmQueSpeedState::Diamond);  // help asked: back to diamonds
  queue->Tick(1.0f);
  EXPECT_EQ(bar->StateSpeed(), EmQueSpeedState::Free);  // ceiling 300
  EXPECT_EQ(Buttons(*bar), kFree);
  EXPECT_EQ(texts, std::vector<std::string>({"05:02", "05:01", "05:00"}));
  EXPECT_NEAR(bar->m_slider->value(), (1000.0f - 299.5f) / 1000.0f, 1e-6);

  queue->SetTimes(1000, 0.4f);
  queue->Tick(0.0f);
  EXPECT_EQ(texts.back(), "00:01");
  queue->Tick(0.4f);
  EXPECT_EQ(texts.back(), "00:00");
  queue->Tick(5.0f);
  EXPECT_EQ(texts.back(), "00:00");
}

TEST_F(ProgressBaseTest, ABuildingBeingRemovedNeverShowsFree) {
  removing = 100101;
  auto bar = Bar<ProgressCommonItem>();
  bar->SetProcessQueueItem(Queue(1, 100, 5, 100101));
  EXPECT_EQ(bar->StateSpeed(), EmQueSpeedState::Diamond);
  EXPECT_EQ(bar->GetProgressContent(0), "q_remove");
}

TEST_F(ProgressBaseTest, ButtonsSendTheirRequests) {
  inAlliance = true;
  auto bar = Bar<ProgressCommonItem>();
  bar->SetProcessQueueItem(Queue(1, 1000, 900));  // help
  bar->m_HelpBtn->onClick();
  bar->SetProcessQueueItem(Queue(1, 1000, 10));  // free
  bar->_btnFreeSpeed->onClick();
  inAlliance = false;
  bar->SetProcessQueueItem(Queue(1, 1000, 900));  // diamonds
  bar->m_upSpeedBtn->onClick();
  bar->SetProcessQueueItem(Queue(10, 1000, 900));  // shelter
  bar->m_GoToBtn->onClick();
  EXPECT_EQ(sent, std::vector<std::string>({"help 77", "free 77", "speedup 77", "shelter"}));
}

TEST_F(ProgressBaseTest, RebindingMovesTheTickAndABarWithoutRecordStaysHidden) {
  auto first = Queue(1, 1000, 900);
  auto second = Queue(2, 1000, 900);
  auto bar = Bar<ProgressCommonItem>();
  bar->hideCallBack.Add([this] { ++hides; }).Release();
  bar->onTick.Add([this](int64_t, const std::string&, float) { ++ticks; }).Release();
  bar->SetProcessQueueItem(first);
  bar->SetProcessQueueItem(second);
  EXPECT_EQ(hides, 2);  // deactivated at each binding
  first->Tick(1);
  EXPECT_EQ(ticks, 0);
  second->Tick(1);
  EXPECT_EQ(ticks, 1);

  engine::LogCapture log;
  auto empty = std::make_shared<QueueEntry>();
  bar->SetProcessQueueItem(empty);
  EXPECT_FALSE(bar->gameObject().activeSelf());
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().back().message, "m_queueItem is null ");

  // A queue that is gone: the tick step logs and the slider is left alone.
  auto gone = std::make_shared<QueueEntry>(response::UserQueue(), 1000.0f, 900.0f);
  gone->MutableRecord().set_type(1);
  bar->SetProcessQueueItem(gone);
  gone.reset();
  bar->OnFrame();
  EXPECT_EQ(log.Entries().back().message, "baseProcess is nil");
}

// Each part a draw of a HUD bar shows, drawn again after a change to its queue or to what its
// button depends on: the change shows, whether the draw reads the queue's time left itself or is
// handed it for the moment of a list drawn together.
TEST_F(ProgressBaseTest, ADrawAfterAChangeShowsTheChange) {
  struct Case {
    const char* change;
    float left;
    bool alliance;
    int helpflag;
    const char* countdown;
    const std::vector<bool>* buttons;
  };
  const Case cases[] = {
      {"the same", 900.0f, false, 0, "15:00", &kDiamond},
      {"time left within the allowance", 200.0f, false, 0, "03:20", &kFree},
      {"time left in part of a second", 399.5f, false, 0, "06:40", &kDiamond},
      {"alliance joined", 400.0f, true, 0, "06:40", &kHelp},
      {"help asked", 400.0f, true, 1, "06:40", &kDiamond},
      {"time passed", -3.0f, false, 0, "00:00", &kFree},
  };
  // Read by the draw itself, handed the time left, handed the queue and its time left.
  for (const int handed : {0, 1, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.change) + (handed == 1   ? ", handed its time left"
                                            : handed == 2 ? ", handed its queue and time left"
                                                          : ""));
      inAlliance = false;
      auto queue = Queue(1, 1000, 900);
      auto bar = HudBar(true);
      bar->SetProcessQueueItem(queue);
      ASSERT_EQ(bar->m_timeLabel->text(), "15:00");

      inAlliance = c.alliance;
      queue->MutableRecord().set_helpflag(c.helpflag);
      queue->SetTimes(1000, c.left);
      if (handed == 2) {
        ASSERT_TRUE(bar->IsBoundTo(queue.get()));
        bar->RedrawAt(*queue, queue->m_leftTime());
      } else if (handed == 1) {
        bar->RedrawAt(queue->m_leftTime());
      } else {
        bar->Redraw();
      }
      EXPECT_EQ(bar->m_timeLabel->text(), c.countdown);
      EXPECT_NEAR(bar->m_slider->value(), std::min(1.0f, (1000.0f - c.left) / 1000.0f), 1e-6);
      EXPECT_EQ(Buttons(*bar), *c.buttons);
      EXPECT_EQ(bar->m_icon->spriteName(), "queue_icon_1");
    }
  }
}

// A HUD bar drawn again puts back each of its parts written over meanwhile: its icon, countdown,
// slider, the state's buttons (one shown, another hidden) and the slider's overlay.
TEST_F(ProgressBaseTest, ADrawPutsBackItsPartsWrittenOver) {
  auto queue = Queue(1, 1000, 900);
  auto bar = HudBar(true, true);
  bar->SetProcessQueueItem(queue);
  ASSERT_EQ(Buttons(*bar), kDiamond);
  for (int round = 0; round < 2; ++round) {  // written over once, then drawn twice as it stands
    SCOPED_TRACE(round);
    if (round == 0) {
      bar->m_icon->SetSpriteName("written");
      bar->m_timeLabel->SetText("written");
      bar->m_slider->SetValue(0.75f);
      bar->m_upSpeedBtn->gameObject().SetActive(false);
      bar->m_HelpBtn->gameObject().SetActive(true);
      bar->m_freeBG->SetSpriteName("written");
    }
    bar->RedrawAt(*queue, queue->m_leftTime());
    EXPECT_EQ(bar->m_icon->spriteName(), "queue_icon_1");
    EXPECT_EQ(bar->m_timeLabel->text(), "15:00");
    EXPECT_NEAR(bar->m_slider->value(), 0.1f, 1e-6);
    EXPECT_EQ(Buttons(*bar), kDiamond);
    EXPECT_EQ(bar->m_freeBG->spriteName(), "bar_new_1_fg");
  }
}

// A HUD bar drawn again and again for moments of its queue: its countdown and icon show, after
// each step, what they show for that moment whatever was written into them in between (the same
// text again, another text, another property, another widget handed to the bar), while the time
// left moves within a second, across whole seconds, to none and past the floats' whole numbers,
// and while the record's kind changes in place. A kind without a row shows no button.
TEST_F(ProgressBaseTest, ADrawShowsItsMomentWhateverWasWrittenSince) {
  struct Step {
    const char* what;
    float left;
    std::function<void(ProgressCityItem&)> write;  // between the last draw and this one
    int64_t seconds;                               // the countdown's whole seconds
    int kind;
  };
  const auto nothing = [](ProgressCityItem&) {};
  Ref<widgets::UILabel> otherLabel;
  Ref<widgets::UISprite> otherIcon;
  auto queue = Queue(3, 2.0e7f, 900.0f);
  const Step steps[] = {
      {"as bound", 900.0f, nothing, 900, 3},
      {"the same moment", 900.0f, nothing, 900, 3},
      {"within the second", 899.25f, nothing, 900, 3},
      {"at the second's edge", 899.0f, nothing, 899, 3},
      {"just above it", 899.0001f, nothing, 900, 3},
      {"countdown written over", 899.5f, [](ProgressCityItem& bar) { bar.m_timeLabel->SetText("written"); },
       900, 3},
      {"written over and back", 898.25f,
       [](ProgressCityItem& bar) {
         bar.m_timeLabel->SetText("written");
         bar.m_timeLabel->SetText("14:59");
       },
       899, 3},
      {"the same text written", 898.1f, [](ProgressCityItem& bar) { bar.m_timeLabel->SetText("14:59"); }, 899,
       3},
      {"another property changed", 898.0f, [](ProgressCityItem& bar) { bar.m_timeLabel->SetAlpha(0.5f); },
       898, 3},
      {"another label handed over", 897.5f,
       [&](ProgressCityItem& bar) {
         otherLabel = GameObject::Create("Other")->AddComponent<widgets::UILabel>();
         otherLabel->SetText("14:58");
         bar.m_timeLabel = otherLabel;
       },
       898, 3},
      {"another label showing another text", 897.4f,
       [&](ProgressCityItem& bar) {
         bar.m_timeLabel = GameObject::Create("Third")->AddComponent<widgets::UILabel>();
       },
       898, 3},
      {"in the last second", 0.5f, nothing, 1, 3},
      {"none left", 0.0f, nothing, 0, 3},
      {"past the end", -4.0f, nothing, 0, 3},
      {"a second again", 0.25f, nothing, 1, 3},
      {"beyond the floats' whole numbers", 1.6777218e7f, nothing, 16777218, 3},
      {"the next float", 1.677722e7f, nothing, 16777220, 3},
      {"back below", 100.0f, nothing, 100, 3},
      {"icon written over", 99.5f, [](ProgressCityItem& bar) { bar.m_icon->SetSpriteName("written"); }, 100,
       3},
      {"another icon handed over", 99.0f,
       [&](ProgressCityItem& bar) {
         otherIcon = GameObject::Create("OtherIcon")->AddComponent<widgets::UISprite>();
         bar.m_icon = otherIcon;
       },
       99, 3},
      {"the kind changed in place", 98.5f, [&](ProgressCityItem&) { queue->MutableRecord().set_type(9); }, 99,
       9},
      {"and back", 98.5f, [&](ProgressCityItem&) { queue->MutableRecord().set_type(3); }, 99, 3},
  };
  auto bar = HudBar(true, true);
  bar->SetProcessQueueItem(queue);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.write(*bar);
    queue->SetTimes(2.0e7f, step.left);
    bar->RedrawAt(*queue, step.left);
    EXPECT_EQ(bar->m_timeLabel->text(), TimeTransition::GetTime(step.seconds));
    EXPECT_EQ(bar->m_icon->spriteName(), "queue_icon_" + std::to_string(step.kind));
    EXPECT_EQ(Buttons(*bar), kNone);
    EXPECT_NEAR(bar->m_slider->value(), (2.0e7f - step.left) / 2.0e7f, 1e-6);
    EXPECT_EQ(bar->m_freeBG->spriteName(), "bar_new_1_fg");
  }
}

// Whether a bar is bound to a queue, told without its weak handle, as its handle tells it.
TEST_F(ProgressBaseTest, ABarTellsTheQueueItIsBoundTo) {
  auto first = Queue(1, 1000, 900);
  auto second = Queue(8, 1000, 900);
  auto bar = Bar<ProgressCommonItem>();
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"unbound", [] {}},
      {"bound to the first", [&] { bar->SetProcessQueueItem(first); }},
      {"bound to the second", [&] { bar->SetProcessQueueItem(second); }},
      {"bound to none", [&] { bar->SetProcessQueueItem(nullptr); }},
      {"bound to the first again", [&] { bar->SetProcessQueueItem(first); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const auto held = bar->QueueItem();
    for (const auto* queue : {first.get(), second.get()})
      EXPECT_EQ(bar->IsBoundTo(queue), held.get() == queue);
    EXPECT_EQ(bar->IsBoundTo(nullptr), held == nullptr);
  }
  // A queue gone: the bar is bound to none, not to another queue, nor to one made in its place.
  bar->SetProcessQueueItem(second);
  const IQueueItem* gone = second.get();
  kept.pop_back();
  second.reset();
  EXPECT_TRUE(bar->IsBoundTo(nullptr));
  EXPECT_FALSE(bar->IsBoundTo(first.get()));
  EXPECT_FALSE(bar->IsBoundTo(gone));
  auto third = Queue(8, 1000, 900);
  EXPECT_FALSE(bar->IsBoundTo(third.get()));
}

// The HUD bar's description at each fixed step, over a cycle and a half of its blink: the alpha
// of the curve through its keys (in the hold, easing down, hidden, easing up, wrapped), the line
// of the parity (empty without the queue's row), and a write over either put back at the next
// step, while the blink is held and while it moves.
TEST_F(ProgressBaseTest, TheHudDescriptionFollowsItsBlinkAtEveryStep) {
  for (const int type : {8, 3}) {  // a research queue's lines, and a kind without a row
    SCOPED_TRACE(type);
    auto queue = Queue(type, 100, 50, 10100);
    queue->MutableRecord().set_level(2);
    auto bar = HudBar(false);
    bar->SetProcessQueueItem(queue);
    const std::string lines[2] = {type == 8 ? "q_sci" : "",
                                  type == 8 ? "Lv2 " + LanguageString::GetLang("science_name_farming") : ""};
    BlinkModel blink;
    int held = 0;
    int moving = 0;
    for (int step = 1; step <= 350; ++step) {
      const float alpha = blink.Step(0.02f);
      const int parity = blink.parity;
      eng.Advance(0.02);
      ASSERT_EQ(bar->m_contentLabel->alpha(), alpha) << step;
      ASSERT_EQ(bar->m_contentLabel->text(), lines[parity]) << step;
      if (step % 37 == 0) {  // written over; the next step puts both back
        (alpha == 1.0f ? held : moving) += 1;
        bar->m_contentLabel->SetAlpha(0.5f);
        bar->m_contentLabel->SetText("written elsewhere");
      }
    }
    EXPECT_GT(held, 0);
    EXPECT_GT(moving, 0);
  }
}

// Each bar's fixed step as the blink and the bar's kind give it, with its queue's row and without:
// the alpha of the blink's curve put back after any other was written, and the line of the
// blink's parity, which the HUD bar writes at every step (putting back any text written over,
// the empty line included) and the other bars only when the parity changes. Written over in the
// hold and while the alpha moves: the alpha alone, the text alone (another text, or the empty
// one), both.
TEST_F(ProgressBaseTest, EveryBarsStepShowsItsBlinkAndLineWhateverWasWrittenOver) {
  struct Writing {
    int step;
    std::optional<float> alpha;
    std::optional<std::string> text;
  };
  const std::vector<Writing> writings = {
      {20, 0.5f, std::nullopt},  {31, std::nullopt, "elsewhere"},
      {44, 0.25f, ""},           {61, std::nullopt, ""},
      {158, 0.5f, std::nullopt}, {163, std::nullopt, "elsewhere"},
      {171, 0.0f, "both"},       {179, std::nullopt, ""},
      {196, 1.0f, std::nullopt}, {201, std::nullopt, "written"},
      {226, 0.75f, "q_sci"},     {300, std::nullopt, ""},
  };
  for (const bool hud : {true, false}) {
    for (const int type : {8, 3}) {  // a research queue's lines, and a kind without a row
      SCOPED_TRACE(testing::Message() << (hud ? "HUD bar" : "common bar") << ", kind " << type);
      auto queue = Queue(type, 100, 50, 10100);
      queue->MutableRecord().set_level(2);
      Ref<ProgressBase> bar;
      widgets::UILabel* label = nullptr;
      if (hud) {
        auto made = HudBar(false);
        label = made->m_contentLabel.Get();
        bar = made;
      } else {
        auto made = Bar<ProgressCommonItem>();
        label = made->m_contentLabel.Get();
        bar = made;
      }
      ASSERT_NE(label, nullptr);
      bar->SetProcessQueueItem(queue);
      const std::string lines[2] = {
          type == 8 ? "q_sci" : "",
          type == 8 ? "Lv2 " + LanguageString::GetLang("science_name_farming") : ""};
      BlinkModel blink;
      int lastParity = -1;
      std::string text = label->text();
      size_t next = 0;
      for (int step = 1; step <= 350; ++step) {
        const float alpha = blink.Step(0.02f);
        const int parity = blink.parity;
        if (hud || parity != lastParity) text = lines[parity];
        lastParity = parity;
        eng.Advance(0.02);
        ASSERT_EQ(label->alpha(), alpha) << step;
        ASSERT_EQ(label->text(), text) << step;
        if (next < writings.size() && writings[next].step == step) {
          if (writings[next].alpha) label->SetAlpha(*writings[next].alpha);
          if (writings[next].text) label->SetText(text = *writings[next].text);
          ++next;
        }
      }
      EXPECT_EQ(next, writings.size());
    }
  }
}

// The HUD bar's description lines are made again only when what they are made from changed: at
// every step over a whole blink cycle after each change below (the services' answers, the text
// table replaced, the language, the record's fields changed in place, every table removed), the
// label shows the line its blink shows made anew then, and each change changes a line.
TEST_F(ProgressBaseTest, TheHudDescriptionFollowsEveryChangeOfWhatItIsMadeFrom) {
  auto source =
      std::dynamic_pointer_cast<tabletest::MemoryTableSource>(LoadTableData::Instance().AssetSource());
  ASSERT_TRUE(source);
  int training = 40;
  auto& services = ProgressServices::Current();
  services.ArmyTrainingCount = [&training](int) { return training; };
  auto queue = Queue(2, 100000, 90000, 1001);
  response::UserQueue& record = queue->MutableRecord();
  auto bar = HudBar(false);
  bar->SetProcessQueueItem(queue);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"as bound", [] {}},
      {"soldiers in training", [&] { training = 41; }},
      {"text table replaced",
       [&] {
         source->SetTable(
             "text",
             R"(<Data id="q_train" CN="训练" US="Train"/><Data id="ZJMdl_006" CN="出征" US="March"/>)");
         LoadTableData::Instance().LoadAllTable();
       }},
      {"language", [] { LanguageString::languageType() = LANGUAGE_TYPE::EN; }},
      {"soldier in place", [&] { record.set_itemid(1002); }},
      {"kind in place", [&] { record.set_type(1); }},
      {"building removed", [&] { removing = 1002; }},
      {"march in place",
       [&] {
         record.set_type(5);
         record.set_level(12);
         record.set_amount(34);
       }},
      {"amount in place", [&] { record.set_amount(35); }},
      {"tables removed", [] { TableDataManager::Instance().RemoveAllTableData(); }},
  };
  BlinkModel blink;
  std::string before[2];
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    const std::string lines[2] = {bar->GetProgressContent(0), bar->GetProgressContent(1)};
    if (change.what != changes[0].what) {
      EXPECT_TRUE(lines[0] != before[0] || lines[1] != before[1]);
    }
    std::vector<bool> shown(2, false);
    for (int step = 1; step <= 240; ++step) {
      blink.Step(0.02f);
      eng.Advance(0.02);
      ASSERT_EQ(bar->m_contentLabel->text(), lines[blink.parity]) << step;
      shown[static_cast<size_t>(blink.parity)] = true;
      if (step % 41 == 0) bar->m_contentLabel->SetText("written elsewhere");  // put back next step
    }
    EXPECT_EQ(shown, std::vector<bool>(2, true));
    before[0] = lines[0];
    before[1] = lines[1];
  }
  LanguageString::languageType() = LANGUAGE_TYPE::CN;
}

// The building line's removal answer from a service with a count of changes: asked once while
// the count, the record and its finish time stand, and again after any of them moved; a plain
// hook put in its place is asked at every line.
std::uint64_t g_removalChanges = 0;
std::uint64_t RemovalChanges() {
  return g_removalChanges;
}

TEST_F(ProgressBaseTest, TheBuildingLineAsksACountedRemovalServiceAgainOnlyAfterAChange) {
  bool removed = false;
  int asked = 0;
  auto& services = ProgressServices::Current();
  services.IsBuildingRemoved.SetCounted(
      [&](const response::UserQueue&) {
        ++asked;
        return removed;
      },
      &RemovalChanges);
  auto queue = Queue(1, 1000, 900, 100105);
  response::UserQueue& record = queue->MutableRecord();
  record.set_finishtime(800);
  auto bar = HudBar(false);
  bar->SetProcessQueueItem(queue);
  const std::string shownKept = bar->GetProgressContent(0);
  const std::string shownRemoved = [&] {
    removed = true;
    ++g_removalChanges;
    return bar->GetProgressContent(0);
  }();
  ASSERT_NE(shownKept, shownRemoved);
  removed = false;
  ++g_removalChanges;
  ASSERT_EQ(bar->GetProgressContent(0), shownKept);
  const struct {
    const char* what;
    std::function<void()> change;
    bool asksAgain;
  } cases[] = {
      {"nothing moved", [] {}, false},
      {"the answer moved with the count", [&] { removed = true, ++g_removalChanges; }, true},
      {"the count moved alone", [&] { ++g_removalChanges; }, true},
      {"the finish time moved", [&] { removed = false, record.set_finishtime(801); }, true},
      {"the answer moved without the count", [&] { removed = true; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool shownBefore = bar->GetProgressContent(0) == shownRemoved;
    c.change();
    asked = 0;
    for (int step = 0; step < 50; ++step) {
      bar->GetProgressContent(0);
      eng.Advance(0.02);
    }
    EXPECT_EQ(asked, c.asksAgain ? 1 : 0);
    EXPECT_EQ(bar->GetProgressContent(0) == shownRemoved, c.asksAgain ? removed : shownBefore);
  }
  // A plain hook in its place follows no count: asked at every line, its answer shown at once.
  services.IsBuildingRemoved = [&](const response::UserQueue&) {
    ++asked;
    return removed;
  };
  for (const bool answer : {false, true, false}) {
    removed = answer;
    asked = 0;
    EXPECT_EQ(bar->GetProgressContent(0) == shownRemoved, answer);
    EXPECT_EQ(asked, 1);
  }
}

// A handler of the tick that binds the bar to another queue: the rest of that tick's step works
// out the state of the queue now bound, not of the one whose tick it was.
TEST_F(ProgressBaseTest, ABarBoundAgainWithinItsTickShowsTheNewQueue) {
  auto first = Queue(1, 1000, 900);
  auto second = Queue(10, 1000, 900);
  auto bar = Bar<ProgressCommonItem>();
  bar->SetProcessQueueItem(first);
  ASSERT_EQ(bar->StateSpeed(), EmQueSpeedState::Diamond);
  bool rebound = false;
  bar->onTick
      .Add([&](int64_t, const std::string&, float) {
        if (rebound) return;
        rebound = true;
        bar->SetProcessQueueItem(second);
      })
      .Release();
  first->Tick(1);
  EXPECT_TRUE(rebound);
  EXPECT_EQ(bar->StateSpeed(), EmQueSpeedState::GoTo);
  EXPECT_EQ(Buttons(*bar), kGoTo);
}

TEST_F(ProgressBaseTest, AQueueWithoutLengthCountsAsDone) {
  auto bar = Bar<ProgressCommonItem>();
  float fraction = -1;
  bar->onTick.Add([&](int64_t, const std::string&, float f) { fraction = f; }).Release();
  auto queue = Queue(1, 0, 0);
  bar->SetProcessQueueItem(queue);
  queue->Tick(0);
  EXPECT_EQ(fraction, 1.0f);  // never 0 / 0
}

TEST_F(ProgressBaseTest, TheDescriptionLinesByQueueType) {
  struct Case {
    int type, itemId, level, amount;
    std::string line0, line1;
  };
  const Case cases[] = {
      {1, 100101, 0, 0, "q_build", "q_build_desc"},  // the format takes no arguments here
      {2, 1001, 0, 0, "q_train", LanguageString::GetLang("soldier_name_1001") + " x40"},
      {5, 0, 12, 34, "ZJMdl_006", "ZJMdl_011 X:12 Y:34"},
      {6, 0, 12, 34, "ZJMdl_012", "ZJMdl_011 X12 Y:34"},
      {7, 0, 0, 0, "q_rally", "集结时间剩余"},
      {8, 10100, 2, 0, "q_sci", "Lv2 " + LanguageString::GetLang("science_name_farming")},
      {8, 6000, 2, 0, "q_sci", "Lv{0} {1}"},  // no research row: the format alone
      {10, 0, 0, 0, "q_shelter", "shelter {0}"},
      {3, 0, 0, 0, "", ""},  // no queue row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto queue = Queue(c.type, 100, 50, c.itemId);
    queue->MutableRecord().set_level(c.level);
    queue->MutableRecord().set_amount(c.amount);
    auto bar = Bar<ProgressCommonItem>();
    bar->SetProcessQueueItem(queue);
    EXPECT_EQ(bar->GetProgressContent(0), c.line0);
    EXPECT_EQ(bar->GetProgressContent(1), c.line1);
  }
}

TEST_F(ProgressBaseTest, CancelAsksFirstThenSendsTheCancel) {
  StartUIRoot();
  auto bar = Bar<ProgressCommonItem>();
  bar->SetProcessQueueItem(Queue(4, 100, 50));  // hospital: no cancel text
  widgets::TouchDriver::Click(bar->m_cancelBtn->gameObject());
  auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->m_contentLabel->text(), "");
  EXPECT_EQ(dialog->_labSure->text(), "sci_ui_cancel_003");
  EXPECT_TRUE(sent.empty());
  widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
  EXPECT_EQ(sent, std::vector<std::string>({"cancel 77"}));

  std::string title, content;
  for (auto [type, key] : std::vector<std::pair<int, std::string>>{{1, "queue_cancel_001"},
                                                                   {3, "queue_cancel_001"},
                                                                   {8, "queue_cancel_002"},
                                                                   {2, "queue_cancel_003"},
                                                                   {9, "queue_cancel_004"},
                                                                   {4, ""}}) {
    bar->SetProcessQueueItem(Queue(type, 100, 50));
    bar->GetCancelTips(title, content);
    EXPECT_EQ(content, key) << type;
    EXPECT_EQ(title, "");
  }
}

TEST_F(ProgressBaseTest, TheDescriptionBlinksAndSwapsUnseen) {
  auto bar = Bar<ProgressCommonItem>();
  auto queue = Queue(8, 100, 50, 10100);
  queue->MutableRecord().set_level(2);
  bar->SetProcessQueueItem(queue);
  eng.Advance(0.02);
  EXPECT_EQ(bar->m_contentLabel->text(), "q_sci");
  std::vector<std::string> shown{"q_sci"};
  for (int i = 0; i < 250; ++i) {
    eng.Advance(0.02);
    if (bar->m_contentLabel->text() != shown.back()) {
      shown.push_back(bar->m_contentLabel->text());
      EXPECT_LE(bar->m_contentLabel->alpha(), 0.1f);
    }
  }
  EXPECT_EQ(shown,
            std::vector<std::string>({"q_sci", "Lv2 " + LanguageString::GetLang("science_name_farming")}));
}

}  // namespace

namespace {

TEST_F(ProgressBaseTest, TheTemplatesCarryTheirBars) {
  StartUIRoot();
  for (const char* name : {"ProgressCityItem", "ProgressCommonItem"}) {
    SCOPED_TRACE(name);
    Ref<ProgressBase> bar;
    TsTools::SpawUI<ProgressBase>(name, [&](const Ref<ProgressBase>& made) { bar = made; });
    ASSERT_TRUE(bar);
    auto queue = Queue(1, 1000, 125);
    bar->SetProcessQueueItem(queue);
    EXPECT_EQ(bar->StateSpeed(), EmQueSpeedState::Free);
    EXPECT_EQ(Buttons(*bar), kFree);
    queue->Tick(1);
    EXPECT_NE(widgets::TouchDriver::Describe(bar->gameObject()).find("02:04"), std::string::npos);
  }
}

}  // namespace
