/*
 * Builds a trophy in two stages by taps and puts it on the hero, with one coroutine, Run(),
 * waiting after each tap. The compose panel works on one node at a time: tapping a material makes
 * it the current node, composing it brings the panel back to the root, and composing the root
 * hands over to the tips, whose button then wears the trophy. Each stage builds on the one before,
 * so a missing window or a late compose reply ends the run early. Progress is read from the
 * panel's current id, the tips' state, the bag counts and the hero's record.
 */
#include "TrophyDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/GlobalData.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroDetail.h"
#include "hero/ViewHeroDetailEquipInfo.h"
#include "hero/ViewHeroEquips.h"
#include "hero/ViewTrophieGoodTips.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/CItemManage.h"

namespace app {
namespace {

// The hero without trophies and the slot (from 0) of the trophy it composes: 3002, made of two
// 3001, of which the bag holds one; 3001 is made of two 3007.
constexpr int kHero = 1002, kSlot = 1;

// 0 stands for no current item. Run() polls this id to see which node the panel is on.
int CurrentId(const ViewTrophieComposeTips& panel) {
  return panel.CurrComposeItem && panel.CurrComposeItem->GoodData ? panel.CurrComposeItem->GoodData->id : 0;
}

// The current node and its material cells with owned and needed counts.
std::string Node(const ViewTrophieComposeTips& panel) {
  std::string cells;
  // The list can hold inactive cells, which are skipped; an active cell without data is printed as
  // item 0.
  for (const auto& cell : panel.ComposeDropMaterial)
    if (cell && cell->gameObject().activeSelf())
      cells += (cells.empty() ? "" : ", ") + std::to_string(cell->GoodData ? cell->GoodData->id : 0) + " " +
               LabelText(cell->Lab_Consume);
  return "item " + std::to_string(CurrentId(panel)) + " from " + (cells.empty() ? "nothing" : cells) + ", " +
         LabelText(panel._labComposePrice) + " silver, button \"" + LabelText(panel._labCompose) + "\"";
}

// The hero as the store holds it now (a reply replaces its record).
HeroPtr Hero() {
  for (const HeroPtr& owned : GlobalData::GetAllUserHero())
    if (owned->record.heroid() == kHero) return owned;
  return nullptr;
}

class TrophyDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Trophies, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Trophies);
    const HeroPtr hero = Hero();
    if (!hero) {
      PrintLine("trophies: hero " + std::to_string(kHero) + " not owned");
      co_return;
    }
    ViewHeroDetail::ShowHeroDetailInfo(hero, false);
    co_await engine::WaitForNextFrame{};
    auto page = ViewHeroDetailEquipInfo::Instance();
    auto rank = page ? page->_viewEquipBase : engine::Ref<ViewHeroDetailEquipBaseInfo>();
    if (!rank || !rank->_viewHeroEquip) {
      PrintLine("trophies: no rank page");
      co_return;
    }
    // The slot objects are named from 0, so kSlot 1 gives the path "1/ViewRpgEquipItem", while the
    // printed lines count from 1 and call it slot 2.
    widgets::TouchDriver::Click(rank->_viewHeroEquip->transform(),
                                std::to_string(kSlot) + "/ViewRpgEquipItem");
    co_await engine::WaitForNextFrame{};
    auto tips = ViewTrophieGoodTips::Instance();
    if (!tips || !tips->_viewComposeTips || !tips->_btnState) {
      PrintLine("trophy tips: they did not open");
      co_return;
    }
    PrintLine("trophy tips: hero " + std::to_string(kHero) + " slot " + std::to_string(kSlot + 1) +
              ", item " + std::to_string(tips->_itemId) + ", " + std::to_string(tips->_ownCount) +
              " owned, \"" + LabelText(tips->_labLevelDesc) + "\", button \"" +
              LabelText(tips->_labEquipDesc) + "\"");
    widgets::TouchDriver::Click(tips->_btnState->gameObject());
    co_await engine::WaitForNextFrame{};
    auto panel = tips->_viewComposeTips;
    PrintLine("compose: " + Node(*panel));
    if (panel->ComposeDropMaterial.empty()) co_return;

    // The short material first: the chain goes back to the trophy with the new counts.
    widgets::TouchDriver::Click(panel->ComposeDropMaterial.front()->gameObject());
    co_await engine::WaitForNextFrame{};
    PrintLine("compose the short material: " + Node(*panel) + " (command 223)");
    // Both ids and the count are read before the tap, because composing changes the panel's
    // current item and the bag. Here material is 3001 and root is 3002.
    const int material = CurrentId(*panel), root = tips->_itemId;
    const int had = CItemManage::GetItemCount(material);
    widgets::TouchDriver::Click(panel->BtnCompose->gameObject());
    // The return to the root id is the sign that the reply was handled. A destroyed panel ends the
    // wait too, so the checks below tell a timeout from a panel that is gone.
    co_await Within(5.0f, [&] { return !panel || CurrentId(*panel) == root; });
    if (panel && CurrentId(*panel) != root) {
      PrintLine("compose: no reply in time");
      co_return;
    }
    if (!panel) co_return;
    co_await engine::WaitForNextFrame{};
    PrintLine("composed: " + std::to_string(had) + " of item " + std::to_string(material) + " became " +
              std::to_string(CItemManage::GetItemCount(material)) + "; back at " + Node(*panel) +
              " (command 223)");

    // The trophy: the panel closes and the tips offer to wear it.
    widgets::TouchDriver::Click(panel->BtnCompose->gameObject());
    co_await Within(5.0f, [&] { return !tips || tips->State == EmEquipState::LevelEnoughAndOwn; });
    if (!tips || tips->State != EmEquipState::LevelEnoughAndOwn) {
      PrintLine("compose: the trophy did not come in time");
      co_return;
    }
    PrintLine("composed the trophy: " + std::to_string(CItemManage::GetItemCount(root)) + " owned, \"" +
              LabelText(tips->_labLevelDesc) + "\", button \"" + LabelText(tips->_labEquipDesc) +
              "\" (command 222)");
    // This is the button that opened the compose panel earlier; it wears the trophy only now that
    // the state is LevelEnoughAndOwn, so the wait above has to come first.
    widgets::TouchDriver::Click(tips->_btnState->gameObject());
    // Hero() is called anew on each poll, since the pointer taken at the start can hold the old
    // record. equipslot2 is the record's field for kSlot 1, so the two must change together.
    co_await Within(8.0f, [&] {
      return Hero() && Hero()->record.equipslot2() == root && !ViewTrophieGoodTips::Instance();
    });
    const HeroPtr worn = Hero();
    // Printed after a timeout as well: the slot's item, or 0 without a hero, and the tips' state
    // then show how far the wearing got.
    PrintLine(std::string("worn: hero ") + std::to_string(kHero) + " slot " + std::to_string(kSlot + 1) +
              " holds item " + std::to_string(worn ? worn->record.equipslot2() : 0) + ", " +
              std::to_string(CItemManage::GetItemCount(root)) + " left in the bag, the tips " +
              (ViewTrophieGoodTips::Instance() ? "open" : "closed"));
  }
};

}  // namespace

void PlayTrophyDemo() {
  auto demo = engine::GameObject::Create("TrophyDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<TrophyDemo>();
}

const ChainedStep kChained{EmDemoStep::Trophies, PlayTrophyDemo};

}  // namespace app
