/*
 * Walks through a chain of windows as a player would, each reached from the one before: trophy
 * tips, compose panel, drop sources, stage preview, sweep result. One coroutine, Run(), drives it
 * from a scene object; after a tap or a command it waits for a frame or a condition, then checks
 * what it needs next and ends early when that is missing. Energy and the sweep offer are printed
 * before and after the sweep, so the two lines can be compared. The helpers above the coroutine
 * read state and turn it into numbers or text.
 */
#include "SweepDemo.h"

#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "battle/ViewGetPathInLevel.h"
#include "battle/ViewGetPathInLevelItem.h"
#include "battle/ViewMissionSweep.h"
#include "battle/ViewStagePreview.h"
#include "core/GlobalData.h"
#include "core/MainGame.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "hero/EquipManager.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewTrophieComposeTips.h"
#include "hero/ViewTrophieGoodTips.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "player/ViewRpgGood.h"
#include "ui/UIManager.h"

namespace app {
namespace {

constexpr int kHero = 1002, kSlot = 0, kTrophy = 3001;  // the first slot's trophy, made of material 3007

// Gives 0 when there is no role data, so a printed 0 can mean no energy or no role.
int Energy() {
  const auto& role = GlobalData::RoleData();
  return role ? static_cast<int>(role->Energy.actionenergy()) : 0;
}

// Null when the hero is not owned; Run() needs the hero just for its level, read before the first
// window opens.
HeroPtr Hero() {
  for (const HeroPtr& owned : GlobalData::GetAllUserHero())
    if (owned->record.heroid() == kHero) return owned;
  return nullptr;
}

// The links of a tab, as "number (level, reached or not)".
std::string Links(const engine::Ref<widgets::UIGrid>& grid) {
  std::string text;
  // An unset grid gives an empty text, while a grid without link items gives "none", so the report
  // tells the two apart.
  if (!grid) return text;
  for (int i = 0; i < grid->transform().childCount(); ++i) {
    auto link = grid->transform().GetChild(i)->gameObject().GetComponent<ViewGetPathInLevelItem>();
    if (!link) continue;
    // A first link labelled 3-2 for level 45 gives "3-2 (stage 45, reached)", and later ones
    // follow after a comma. A link counts as reached when its button is enabled.
    text += (text.empty() ? "" : ", ") + LabelText(link->LabLvelNo) + " (stage " +
            std::to_string(link->LevelId()) +
            (link->BtnLink && link->BtnLink->isEnabled() ? ", reached)" : ", not reached)");
  }
  return text.empty() ? "none" : text;
}

class SweepDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Sweep, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Sweep);
    // The step starts in the home city, whichever scene the last step ended in.
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      co_await Within(10.0f, [] { return static_cast<bool>(MainGame::Instance()); });
    }
    const HeroPtr hero = Hero();
    if (!hero) {
      PrintLine("drop sources: hero " + std::to_string(kHero) + " not owned");
      co_return;
    }
    // The trophy tips of the hero's first slot, its compose panel, and the material it is made of.
    const auto item = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, kTrophy);
    // The same id keys both tables, and the tips take both rows, so the step ends if either is
    // absent.
    const auto trophy = TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, kTrophy);
    if (!item || !trophy) {
      PrintLine("drop sources: no rows of trophy " + std::to_string(kTrophy));
      co_return;
    }
    auto tips = ViewTrophieGoodTips::ShowTrophieTips(
        kHero, hero->record.level(), item, trophy, kSlot, CItemManage::GetItemCount(kTrophy),
        EmRpgGood::Trophie, EquipManager::GetEquipState(*trophy, hero->record.level()),
        EmEquipStyle::HeroDetail);
    co_await engine::WaitForNextFrame{};
    if (!tips || !tips->_viewComposeTips || !tips->_btnState) {
      PrintLine("drop sources: the trophy tips did not open");
      co_return;
    }
    widgets::TouchDriver::Click(tips->_btnState->gameObject());
    co_await engine::WaitForNextFrame{};
    auto compose = tips->_viewComposeTips;
    if (compose->ComposeDropMaterial.empty() || !compose->ComposeDropMaterial.front()) {
      PrintLine("drop sources: trophy " + std::to_string(tips->_itemId) + " has no material");
      co_return;
    }
    widgets::TouchDriver::Click(compose->ComposeDropMaterial.front()->gameObject());
    co_await engine::WaitForNextFrame{};
    auto panel = compose->_viewPathLinks;
    // The panel is a field of the compose window and can be set while hidden, so its visibility is
    // checked as well as the pointer. GoodData is read for the report below.
    if (!panel || !panel->gameObject().activeInHierarchy() || !panel->GoodData) {
      PrintLine("drop sources: the material's drop sources did not open");
      co_return;
    }
    const bool normalTab = panel->_btnNormal && panel->_btnNormal->gameObject().activeSelf();
    const bool eliteTab = panel->_btnBoss && panel->_btnBoss->gameObject().activeSelf();
    PrintLine("drop sources of item " + std::to_string(panel->GoodData->id) + " (\"" +
              panel->GoodData->drop_level + "\"): normal tab " + (normalTab ? "shown" : "hidden") +
              ", links " + Links(panel->_tabNormal) + "; elite tab " + (eliteTab ? "shown" : "hidden") +
              ", links " + Links(panel->_tabBoss));
    // Stays empty when the elite tab has no children or its first child carries no link item; only
    // that first link is tried.
    engine::Ref<ViewGetPathInLevelItem> link;
    if (panel->_tabBoss && panel->_tabBoss->transform().childCount() > 0)
      link = panel->_tabBoss->transform().GetChild(0)->gameObject().GetComponent<ViewGetPathInLevelItem>();
    if (!link || !link->BtnLink || !link->BtnLink->isEnabled()) {
      PrintLine("drop sources: no reached elite link to tap");
      co_return;
    }
    // The link asks for its stage's chapter (command 124); the reply opens the stage's preview.
    widgets::TouchDriver::Click(link->gameObject());
    // If the link is destroyed meanwhile, the condition stays false and the wait runs its full
    // time; the preview check below decides the outcome either way.
    co_await Within(5.0f, [&] { return link && !link->IsLoading(); });
    auto preview = ViewStagePreview::Instance();
    if (!preview || !preview->UserPve()) {
      PrintLine("stage preview: it did not open with a record");
      co_return;
    }
    // A hidden preview does not end the step: this line tells whether the window itself or its
    // parent is switched off, and the sweep goes on.
    if (!preview->gameObject().activeInHierarchy()) {
      const auto* parent = preview->transform().parent();
      PrintLine(std::string("stage preview: made but not shown (window ") +
                (preview->gameObject().activeSelf() ? "active" : "inactive") + ", parent " +
                (parent ? (parent->gameObject().activeInHierarchy() ? "shown" : "hidden") : "none") + ")");
    }
    PrintLine("stage preview from the link (command 124): " + LabelText(preview->m_stageLabel) + ", " +
              std::to_string(preview->UserPve()->star()) + " stars, sweep offers " +
              LabelText(preview->m_MoreNum) + ", energy " + std::to_string(Energy()));
    // One sweep run (command 125); the result window reveals a cell a second, the extra one last.
    preview->OnOnceBtnClick();
    co_await Within(5.0f, [] {
      return static_cast<bool>(ShownWindow<ViewMissionSweep>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionSweep));
    });
    // Looked up again because the wait's condition yields just a bool.
    auto sweep = ShownWindow<ViewMissionSweep>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionSweep);
    if (!sweep || !sweep->m_gridTr) {
      PrintLine("sweep: no result window");
      co_return;
    }
    PrintLine("sweep of stage " + std::to_string(sweep->m_nlevelId) +
              " (command 125): " + std::to_string(sweep->m_nSaodang) + " run(s), " +
              std::to_string(sweep->m_gridTr->childCount()) + " cells");
    // The count is taken once, before the wait. With 4 cells the wait allows 5 seconds and ends
    // sooner when m_number reaches 5 or the window is destroyed.
    const int cells = sweep->m_gridTr->childCount();
    co_await Within(static_cast<float>(cells) + 1.0f, [&] { return !sweep || sweep->m_number >= cells + 1; });
    if (!sweep) co_return;
    for (int i = 0; i < sweep->m_gridTr->childCount(); ++i) {
      auto tr = sweep->m_gridTr->GetChild(i);
      auto cell = tr->gameObject().GetComponent<ViewMissionSweepCell>();
      if (!cell) continue;
      const int items = cell->_grid ? cell->_grid->transform().childCount() : 0;
      // A cell with m_other set prints its label in quotes, without exp or silver; the others
      // print their run label with both.
      PrintLine("sweep cell " + tr->gameObject().name() + ": " +
                (cell->m_other ? "\"" + LabelText(cell->Lab_Number) + "\""
                               : "run " + LabelText(cell->Lab_Number) + ", exp " + LabelText(cell->Lab_Exp) +
                                     ", silver " + LabelText(cell->Lab_Gold)) +
                ", " + std::to_string(items) + " item(s)");
    }
    // The windows close in the reverse of their opening order. The preview has to outlive the
    // result window, because its offer label is read again a frame later.
    sweep->Close();
    co_await engine::WaitForNextFrame{};
    PrintLine("sweep closed: energy " + std::to_string(Energy()) + ", the preview offers " +
              LabelText(preview->m_MoreNum));
    preview->ClickClose();
    preview->Close();
    co_await engine::WaitForNextFrame{};
    tips->Close();
  }
};

}  // namespace

void PlaySweepDemo() {
  auto demo = engine::GameObject::Create("SweepDemo");
  // Run() may switch to the Main scene, which would otherwise destroy this object and the
  // coroutine with it.
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<SweepDemo>();
}

// A const at namespace scope has internal linkage, so another step's source file can use the same
// name.
const ChainedStep kChained{EmDemoStep::Sweep, PlaySweepDemo};

}  // namespace app
