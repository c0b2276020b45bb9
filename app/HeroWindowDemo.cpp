/*
 * Walks through the hero windows as a player would, from the main menu to the bag, a recruiting,
 * the detail window, a rank rise and a quality rise. Run is one coroutine and hands windows and
 * heroes on from part to part, so the order of the parts matters. Before an action that the server
 * answers, it notes the old value or names the window to come, and then waits for that change.
 * Cells and Shown turn the bag and the detail window into text. A part whose window or hero is
 * missing mostly ends the step.
 */
#include "HeroWindowDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroBag.h"
#include "hero/ViewHeroDetail.h"
#include "hero/ViewHeroDetailEquipInfo.h"
#include "hero/ViewHeroEquips.h"
#include "hero/ViewHeroMedals.h"
#include "hero/ViewRpgHero.h"
#include "hero/ViewSelectDiamonOrFree.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/RoleInfo.h"
#include "ui/OptionMenuActions.h"
#include "ui/ProgressBars.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

// The bag's cells in grid order: recruit cells with their frame, owned ones with rank and level.
std::string Cells(const engine::Ref<ViewHeroBag>& bag) {
  std::string out;
  if (!bag || !bag->_grid) return out;
  for (engine::Transform* child : bag->_grid->GetChildList()) {
    auto cell = child->gameObject().GetComponent<ViewHeroBagItemBase>();
    // A grid child that is no hero cell, or has no hero yet, is passed over.
    if (!cell || !cell->UserHeroData) continue;
    const auto& hero = cell->UserHeroData->record;
    // The cell's class tells the two kinds apart: the cast gives an empty reference for an owned
    // hero's cell.
    const bool recruit = static_cast<bool>(cell.As<ViewNewHeroBagItem>());
    // An owned hero reads like "hero 1011 (rank 2, level 5, frame ...)", one to recruit like "hero
    // 1012 (to recruit, frame ...)".
    out += (out.empty() ? "" : ", ") + std::string("hero ") + std::to_string(hero.heroid()) +
           (recruit ? " (to recruit"
                    : " (rank " + std::to_string(hero.rank()) + ", level " + std::to_string(hero.level())) +
           ", frame " + (cell->_sprQuality ? cell->_sprQuality->spriteName() : std::string("?")) + ")";
  }
  return out;
}

// The two arrow buttons tell where the hero stands in the list: previous hidden at the start, next
// hidden at the end, both hidden for a single hero.
std::string Shown(const engine::Ref<ViewHeroDetail>& detail) {
  if (!detail || !detail->userHeroData) return "nothing";
  const auto& header = detail->_viewBaseInfo;
  return "hero " + std::to_string(detail->userHeroData->record.heroid()) + " \"" +
         (header ? LabelText(header->_labName) : std::string()) + "\", level " +
         (header ? LabelText(header->_labLev) : std::string()) + ", " +
         (header ? LabelText(header->_labMight) : std::string()) + "; previous " +
         (detail->_btnPre && detail->_btnPre->gameObject().activeSelf() ? "shown" : "hidden") + ", next " +
         (detail->_btnNext && detail->_btnNext->gameObject().activeSelf() ? "shown" : "hidden");
}

class HeroWindowDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::HeroWindow, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::HeroWindow);
    auto registry = UINodeManager::Instance();
    // A reference to the shared instance and not a copy, so that the test after the wait below
    // sees a menu that has gone or been replaced.
    auto& menu = ViewMainOptionMenu::Instance();
    bool pressed = false;
    if (menu && menu->_btnHeros && menu->_btnMenus) {
      // The menu's buttons show once the menu button has opened it.
      if (!menu->_btnHeros->gameObject().activeInHierarchy())
        widgets::TouchDriver::Click(menu->_btnMenus->gameObject());
      // Waits half a second whether or not the menu had to be opened. The result of the click then
      // decides between the two ways in below.
      co_await engine::WaitForSeconds{0.5f};
      pressed = menu && menu->_btnHeros && widgets::TouchDriver::Click(menu->_btnHeros->gameObject());
    }
    if (pressed) {
      PrintLine("main menu: opened, the heroes button pressed");
    } else if (const auto& open = OptionMenuActions::Current().ShowRpgHeroBag) {
      // If the button could not be pressed, the menu's own action for this entry opens the window,
      // provided that one is set.
      PrintLine("main menu: its heroes entry");
      open();
    }
    auto window =
        registry ? registry->GetUINode<ViewRpgHero>(UIMANAGE_MUTEX::RpgHeroBag) : engine::Ref<ViewRpgHero>();
    auto bag =
        window ? window->_dicPanels[EmTabType::Rpg_Hero_Bag].As<ViewHeroBag>() : engine::Ref<ViewHeroBag>();
    if (!bag) {
      PrintLine("hero window: it did not open");
      co_return;
    }
    // The bag adds its cells bit by bit and counts them in _loadIndex; a list printed earlier
    // could lack heroes.
    co_await engine::WaitUntil{[&] { return !bag || bag->_loadIndex >= bag->TotalCount(); }};
    co_await engine::WaitForNextFrame{};
    PrintLine("hero bag: " + Cells(bag));

    // The recruit cell: confirmed in the dialog, then the new-hero window.
    engine::Ref<ViewHeroBagItemBase> recruit;
    // Keeps the first recruit cell in grid order; the test of `recruit` stops later ones from
    // replacing it.
    for (engine::Transform* child : bag->_grid->GetChildList())
      if (auto cell = child->gameObject().GetComponent<ViewNewHeroBagItem>(); cell && !recruit)
        recruit = cell;
    if (recruit) {
      // Copied before the cell is pressed, so the text below does not depend on the cell.
      const int heroId = recruit->UserHeroData->record.heroid();
      recruit->OnSelectItem();
      auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
      PrintLine("recruiting hero " + std::to_string(heroId) + ": \"" +
                (dialog ? LabelText(dialog->m_contentLabel) : std::string()) + "\", confirmed (command 224)");
      if (dialog) widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
      // The new-hero window appears once the recruiting has gone through, so waiting for it also
      // waits for the server.
      co_await engine::WaitUntil{[&] {
        return static_cast<bool>(
            registry->GetUINode<ViewGotNewHero>(UIMANAGE_MUTEX::UIMANAGE_ViewGotNewHero));
      }};
      auto got = registry->GetUINode<ViewGotNewHero>(UIMANAGE_MUTEX::UIMANAGE_ViewGotNewHero);
      co_await engine::WaitForNextFrame{};
      PrintLine("new-hero window: \"" + LabelText(got->_labName) + "\", \"" + LabelText(got->_labNickName) +
                "\"");
      got->Close();
      co_await engine::WaitForNextFrame{};
      // Printed a second time so that it can be compared with the list from before the recruiting.
      PrintLine("hero bag: " + Cells(bag));
    }

    // The detail window from the first owned cell, then next until the last owned hero.
    if (bag->AllItems.empty()) co_return;
    bag->AllItems.front()->OnSelectItem();
    co_await engine::WaitForNextFrame{};
    co_await engine::WaitForNextFrame{};
    auto detail = ViewHeroDetail::Instance();
    PrintLine("detail window: " + Shown(detail));
    // The next button is hidden at the last hero, which ends the loop: with three owned heroes it
    // is pressed twice. The window is tested again in each round, since it may close during the
    // wait.
    while (detail && detail->_btnNext && detail->_btnNext->gameObject().activeSelf()) {
      widgets::TouchDriver::Click(detail->_btnNext->gameObject());
      co_await engine::WaitForNextFrame{};
      PrintLine("next: " + Shown(detail));
    }

    // A free rank-up of the hero wearing its six trophies, its bar following the queue.
    HeroPtr ready;
    // Only the sixth slot is looked at, and the first hero in the store's order with something in
    // it is taken.
    for (const HeroPtr& hero : GlobalData::GetAllUserHero())
      if (hero->record.equipslot6() >= 1 && !ready) ready = hero;
    if (!ready) co_return;
    // Opens the detail window anew for this hero, because the loop above left it at the last one.
    ViewHeroDetail::ShowHeroDetailInfo(ready, false);
    co_await engine::WaitForNextFrame{};
    auto page = ViewHeroDetailEquipInfo::Instance();
    auto rank = page ? page->_viewEquipBase : engine::Ref<ViewHeroDetailEquipBaseInfo>();
    if (!rank || !rank->_viewHeroEquip) co_return;
    PrintLine("rank panel: hero " + std::to_string(ready->record.heroid()) + " rank " +
              rank->_btnRankCur->normalSprite + ", " + std::to_string(rank->_viewHeroEquip->EquipCount()) +
              " of 6 trophies worn, the rank " + (rank->_viewHeroEquip->IsFull() ? "pulses" : "is still"));
    // Opens the choice between diamonds and waiting; if it does not appear, the step ends here.
    rank->OnClickRankCur();
    auto rankChoice = registry->GetUINode<ViewSelectDiamonOrFreeUpRank>(
        UIMANAGE_MUTEX::UIMANAGE_ViewSelectDiamonOrFree_UpRank);
    if (!rankChoice) co_return;
    co_await engine::WaitForNextFrame{};
    PrintLine("rank rise: " + LabelText(rankChoice->_labDiamonNum) + " diamonds at once, or free in " +
              LabelText(rankChoice->_labFreeNum) + "; free (command 220)");
    // Kept as a number before the request goes out, because the record behind `ready` may change
    // with the server's answer.
    const int rankBefore = ready->record.rank();
    rankChoice->OnDoFree();
    // The bar appears only after the request, and the loop below reads its label.
    co_await engine::WaitUntil{[&] { return !rank || rank->_barTrainSolider; }};
    std::string last;
    while (rank && rank->IsUpRanking) {
      if (auto bar = rank->_barTrainSolider) {
        const std::string left = LabelText(bar->m_timeLabel);
        // The label is read in each frame but printed only when its text is new, so a countdown in
        // seconds gives one line a second. An empty label is skipped.
        if (left != last && !left.empty()) PrintLine("rank rise bar: " + (last = left) + " left");
      }
      co_await engine::WaitForNextFrame{};
    }
    // The risen hero comes from the server as the queue ends, which the client's own clock may
    // see first.
    co_await Within(10.0f, [&] {
      // A window or hero that has gone ends the wait too. Otherwise the rank must be above the old
      // one, as 4 is after 3.
      return !rank || !rank->UserHeroData || rank->UserHeroData->record.rank() > rankBefore;
    });
    co_await engine::WaitForNextFrame{};  // the ended queue's bar goes at the end of its frame
    if (rank)
      PrintLine("rank rise ended: hero " + std::to_string(rank->UserHeroData->record.heroid()) + " rank " +
                std::to_string(rank->UserHeroData->record.rank()) + ", the bar is " +
                (rank->_barTrainSolider ? "shown" : "gone"));

    // The quality at once for diamonds, with the medals the bag holds.
    auto medals = page ? page->_viewMedalInfo : engine::Ref<ViewHeroDetailEquipMetalInfo>();
    if (!medals) co_return;
    // A rise goes up by one, so a hero of quality 2 prints "for quality 3".
    PrintLine(
        "medals: " + (medals->_viewMedalNum ? LabelText(medals->_viewMedalNum->_labNum) : std::string("?")) +
        " for quality " + std::to_string(medals->UserHeroData->record.quality() + 1));
    medals->OnClickUpQuality();
    auto qualityChoice = registry->GetUINode<ViewSelectDiamonOrFreeUpQuality>(
        UIMANAGE_MUTEX::UIMANAGE_ViewSelectDiamonOrFree_UpQuality);
    if (!qualityChoice) co_return;
    co_await engine::WaitForNextFrame{};
    PrintLine("quality rise: " + LabelText(qualityChoice->_labDiamonNum) + " diamonds at once (of " +
              std::to_string(GlobalData::RoleData()->Diamond) + "); at once (command 221)");
    // Read before the request for the same reason as the rank above: the wait below compares the
    // live record with it.
    const int quality = medals->UserHeroData->record.quality();
    qualityChoice->OnDoDiamon();
    // Tests the panel first, since the record is reached through it, and a closed panel ends the
    // wait without a report.
    co_await engine::WaitUntil{[&] { return !medals || medals->UserHeroData->record.quality() > quality; }};
    if (medals)
      PrintLine("quality rise done: hero " + std::to_string(medals->UserHeroData->record.heroid()) +
                " quality " + std::to_string(medals->UserHeroData->record.quality()));
  }
};

}  // namespace

// The object outlives scene loads, and with it the coroutine that Start hands to RunStep.
void PlayHeroWindowDemo() {
  auto demo = engine::GameObject::Create("HeroWindowDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<HeroWindowDemo>();
}

// Enters the starter above under the HeroWindow step.
const ChainedStep kChained{EmDemoStep::HeroWindow, PlayHeroWindowDemo};

}  // namespace app
