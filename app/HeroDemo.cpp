/*
 * Uses one experience item on the first hero in the experience bag and prints what the windows
 * show on the way. Run is a coroutine in which each touch is followed by a wait for its effect:
 * the bag's cells, the bar's movement, then the level-up window. Heroes is printed at the start
 * and at the end, so that the two lines show what the item changed.
 */
#include "HeroDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "core/GlobalData.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "hero/ViewHeroExpBag.h"
#include "hero/ViewHeroLevelUp.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineException.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/RoleInfo.h"
#include "player/ViewMultipleSelectExpItem.h"
#include "ui/UINodeManager.h"

namespace app {
namespace {

constexpr int kExpItem = 240101;  // 120 experience each

std::string Heroes() {
  std::string out;
  for (const auto& hero : GlobalData::GetAllUserHero()) {
    std::string might;
    // Working out the might can throw. Caught for each hero on its own, a failure costs only that
    // hero's number, and the reason is printed in its place.
    try {
      might = std::to_string(GlobalData::GetHeroMight(*hero));
    } catch (const engine::EngineException& e) {
      might = "unknown (" + std::string(e.what()) + ")";
    }
    out += (out.empty() ? "" : "; ") + std::string("hero ") + std::to_string(hero->record.heroid()) +
           " rank " + std::to_string(hero->record.rank()) + ", quality " +
           std::to_string(hero->record.quality()) + ", level " + std::to_string(hero->record.level()) +
           ", might " + might;
  }
  return out.empty() ? std::string("none") : out;
}

class HeroDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Heroes, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Heroes);
    PrintLine("heroes: " + Heroes());
    auto bag = ViewHeroExpBag::ShowHeroExpBag(kExpItem);
    const std::size_t heroes = GlobalData::GetAllUserHero().size();
    // The cells may appear over several frames, and the bag is complete when it has one for each
    // hero. Without heroes the wait ends at once, as 0 equals 0, and the test below returns before
    // front() is called on an empty list.
    co_await engine::WaitUntil{[&] { return !bag || bag->m_cells.size() == heroes; }};
    if (!bag || heroes == 0) {
      PrintLine("experience bag: no heroes to show");
      co_return;
    }
    auto cell = bag->m_cells.front()->gameObject().GetComponent<ViewHeroExpBagItem>();
    const int heroId = cell->UserHeroData->record.heroid();
    PrintLine("experience bag open: " + std::to_string(heroes) + " heroes; touching hero " +
              std::to_string(heroId));
    cell->OnClickSelect();
    auto registry = UINodeManager::Instance();
    auto picker =
        registry ? registry->GetUINode<ViewMultipleSelectExpItem>(UIMANAGE_MUTEX::ViewMultipleSelectExpItem)
                 : engine::Ref<ViewMultipleSelectExpItem>();
    if (!picker) {
      PrintLine("experience bag: the count picker did not open");
      co_return;
    }
    PrintLine("count picker: at most " + std::to_string(picker->m_maxCount) + " of item " +
              std::to_string(kExpItem) + "; using 1 (command 225)");
    // Answers the picker directly with a count of 1, without going through its buttons.
    picker->SureCallBack(1);
    // calculateExp is empty until the bar starts to move, so the loop below would be skipped if it
    // were reached earlier.
    co_await engine::WaitUntil{[&] { return !cell || cell->calculateExp; }};
    std::string last;
    while (cell && cell->calculateExp) {
      const std::string step =
          "level " + cell->_labLev->text() + ", fill " + text::ToString(cell->_barExp->value(), "0.00");
      // Prints only a changed text. The fill is rounded to two decimals, so 0.501 and 0.504 give
      // the same "0.50" and one line.
      if (step != last) PrintLine("experience bar: " + (last = step));
      // Asked after the print, so that the bar's final state is printed too before the loop ends.
      if (!cell->calculateExp->IsRunning()) break;
      co_await engine::WaitForNextFrame{};
    }
    // The window is opened by a message from the server, which can come well after the bar has
    // stopped.
    co_await engine::WaitUntil{[&] {
      return registry && registry->GetUINode<ViewHeroLevelUp>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroLevelUp);
    }};
    auto levelUp = registry->GetUINode<ViewHeroLevelUp>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroLevelUp);
    // Gives the window a frame before its rows are read.
    co_await engine::WaitForNextFrame{};
    std::string rows;
    for (const auto& row : levelUp->m_rows)
      if (auto item = row ? row->gameObject().GetComponent<HeroLevelUpItem>() : nullptr)
        rows += (rows.empty() ? "" : ", ") + std::string("hero ") +
                std::to_string(item->_heroData->record.heroid()) + " level " +
                (item->_labLev ? item->_labLev->text() : std::string("?")) + " (" +
                (item->_quality ? item->_quality->spriteName() : std::string()) + ")";
    PrintLine("level-up window: " + rows);
    PrintLine("heroes: " + Heroes());
  }
};

}  // namespace

// Keeps the step's object across scene loads, so that the coroutine on it is not cut off.
void PlayHeroDemo() {
  auto demo = engine::GameObject::Create("HeroDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<HeroDemo>();
}

// Enters the starter above under the Heroes step.
const ChainedStep kChained{EmDemoStep::Heroes, PlayHeroDemo};

}  // namespace app
