/*
 * Walks the activity windows by pressing their buttons and prints what the widgets hold. One
 * coroutine on a scene object goes from the events button to the list, then to a running
 * activity's solo window and its ranking rewards. Each stage needs the window opened by the one
 * before, so a missing window or a hidden button ends the run early. Texts are read from labels
 * through Shown and Value, while ids and counts come from the windows' own fields.
 */
#include "ActivityDemo.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "net/proto/activity.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "quest/ViewActivity.h"
#include "quest/ViewActivityPreview.h"
#include "quest/ViewActivityRankingAward.h"
#include "quest/ViewActivitySolo.h"
#include "ui/TsTools.h"

namespace app {
namespace {

constexpr float kPatience = 5.0f;  // seconds the step waits for the server before it gives up

// The text of a shown label below a root, "-" for a hidden or missing one.
std::string Shown(const engine::Transform& root, std::string_view path) {
  // The hierarchy test makes a label under a hidden parent count as hidden too, even when the
  // label itself is switched on.
  auto label = TsTools::FindChildCom<widgets::UILabel>(&root, path);
  return label && label->gameObject().activeInHierarchy() ? label->text() : std::string("-");
}

// Gives the slider's value with two decimals, so 0.5 becomes "0.50", and "-" when there is no
// slider at the path. Unlike Shown it does not look at visibility, so a hidden slider still gives
// its number.
std::string Value(const engine::Transform& root, std::string_view path) {
  auto slider = TsTools::FindChildCom<widgets::UISlider>(&root, path);
  if (!slider) return "-";
  char text[16];
  // The size limit cuts an unexpectedly long number at 15 characters plus the terminator, so it
  // cannot run past the buffer.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(slider->value()));
  return text;
}

const char* PhaseName(ActivityEnum phase) {
  switch (phase) {
    case ActivityEnum::None: return "none";
    case ActivityEnum::Notice: return "notice";
    case ActivityEnum::Opening: return "opening";
    case ActivityEnum::Result: return "result";
  }
  // Reached for a value outside the four phases. Without a default case, a compiler that checks
  // enum switches can point out a newly added phase.
  return "";
}

// Has no fields: the window references are locals of Run, whose coroutine frame lives on across
// each co_await, so the wait conditions may capture them by reference.
class ActivityDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Activities, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Activities);
    // The home city shows the button as it opens, which the step before may still be waiting for.
    engine::Ref<ViewActivity> button;
    // The condition stores the lookup's result as it tests it, so after the wait button holds the
    // last result, and an empty one means that the time ran out.
    co_await Within(kPatience, [&] {
      return static_cast<bool>(button = ShownWindow<ViewActivity>(UIMANAGE_MUTEX::UIMANAGE_ViewActivity));
    });
    if (!button || !button->m_activityBtn) {
      PrintLine("events button: not on the home city's screen");
      co_return;
    }
    CBuilding* citadel = nullptr;
    const int level = CheckBuildingUp::MaxLevelBuildType(CObjectType::CObjectType_Citadel, citadel);
    // Going on depends on the button's own active flag alone. The citadel level and m_castleMin
    // are just printed beside it.
    const bool shown = button->m_activityBtn->activeSelf();
    PrintLine("events button: citadel level " + std::to_string(level) + ", shown from level " +
              std::to_string(button->m_castleMin) + ": " + (shown ? "shown" : "hidden"));
    if (!shown) co_return;

    widgets::TouchDriver::Click(*button->m_activityBtn);
    engine::Ref<ViewActivityPreview> list;
    co_await Within(kPatience, [&] {
      return static_cast<bool>(
          list = ShownWindow<ViewActivityPreview>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityPreview));
    });
    if (!list) {
      PrintLine("activity list: no reply in time");
      co_return;
    }
    // The rows are read a frame after the window is found, so that whatever it fills in on its
    // first frame is already there.
    co_await engine::WaitForNextFrame{};
    std::string entries;
    engine::Ref<ActivityItem> opening;
    for (const auto& entry : list->m_itemList) {
      auto item = entry ? entry->gameObject().GetComponent<ActivityItem>() : engine::Ref<ActivityItem>();
      // Entries without an item or its info are left out of the text but still count in the
      // printed total, which is the size of the whole list.
      if (!item || !item->m_info) continue;
      // The first open activity is kept and later ones do not replace it: with the phases notice,
      // opening, opening the second entry is tapped.
      if (item->m_openType == ActivityEnum::Opening && !opening) opening = item;
      entries += (entries.empty() ? "" : "; ") + std::to_string(item->m_info->activityid()) + " \"" +
                 Shown(*entry, "Name") + "\" " + PhaseName(item->m_openType) + " " +
                 Shown(*entry, "TimeTitle") + " " + Shown(*entry, "Time");
    }
    PrintLine("activity list (command 901): " + std::to_string(list->m_itemList.size()) +
              " entries: " + entries);
    // The list line is already out, so with nothing running the step just ends here.
    if (!opening) co_return;

    widgets::TouchDriver::Click(opening->gameObject());
    co_await engine::WaitForNextFrame{};
    // Looked up once, a frame after the tap, with no longer wait: the window has to open from what
    // the list already holds.
    auto solo = ShownWindow<ViewActivitySolo>(UIMANAGE_MUTEX::UIMANAGE_ViewActivitySolo);
    if (!solo) {
      PrintLine("solo window: it did not open");
      co_return;
    }
    const engine::Transform& view = solo->transform();
    PrintLine("solo window: \"" + Shown(view, "Top/TitleLabel") + "\", " +
              Shown(view, "Top/TimeBG/TimeTitleLabel") + " " + Shown(view, "Top/TimeBG/TimeLabel") +
              ", score " + Shown(view, "Score/CurrentScore/Score") + ", next stage " +
              Shown(view, "Score/NextStageScore/Score") + " more, slider " + Value(view, "Score/Slider") +
              ", stage slider " + Value(view, "Score/SliderStage") + ", stages " +
              Shown(view, "Score/SliderStage/Split1/Score") + "/" +
              Shown(view, "Score/SliderStage/Split2/Score") + "/" +
              Shown(view, "Score/SliderStage/Split3/Score") + ", " +
              std::to_string(solo->m_typeItems.size()) + " category tiles, " +
              std::to_string(solo->m_awardRows.m_rows.size()) + " reward rows");

    widgets::TouchDriver::Click(solo->transform(), "Title/AwardBtn");
    co_await engine::WaitForNextFrame{};
    auto ranking = ShownWindow<ViewActivityRankingAward>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityRankingAward);
    if (!ranking) {
      PrintLine("ranking rewards: the window did not open");
      co_return;
    }
    std::string ranks;
    // Rows without a title label are skipped. The text is taken whether or not the label is
    // visible, unlike with Shown.
    for (const auto& row : ranking->m_awardRows.m_rows)
      if (auto title = TsTools::FindChildCom<widgets::UILabel>(row.Get(), "Title"))
        ranks += (ranks.empty() ? "" : ", ") + title->text();
    PrintLine("ranking rewards: \"" + Shown(ranking->transform(), "Top/DescriptLabel") + "\"; " + ranks);
  }
};

}  // namespace

void PlayActivityDemo() {
  auto demo = engine::GameObject::Create("ActivityDemo");
  // Marked before the behaviour is added, so the object is already kept across scene loads by the
  // time the step runs.
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<ActivityDemo>();
}

// Ties the step's id to the function that starts it. A const at namespace scope is local to its
// file, so the other steps can use the same name.
const ChainedStep kChained{EmDemoStep::Activities, PlayActivityDemo};

}  // namespace app
