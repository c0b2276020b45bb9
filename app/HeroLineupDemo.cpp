/*
 * Shows a hero's two skill tabs, then fills and confirms the wall's hero lineup, and prints what
 * the windows show. Run works through both parts as one coroutine, with a frame between a press
 * and the reading of its result where the window needs it. The skill part is skipped without
 * heroes, and the lineup part follows in either case. The defenders are printed before and after
 * the confirmation, so that the server's answer can be seen.
 */
#include "HeroLineupDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "city/CUserWallManage.h"
#include "core/GlobalData.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroArraySelect.h"
#include "hero/ViewHeroDetail.h"
#include "hero/ViewHeroDetailSkillInfo.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace app {
namespace {

std::string Ids(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
  return out.empty() ? "none" : out;
}

// The text on one line: each line break as "\n".
std::string OneLine(std::string text) {
  // The replacement is two characters long, so the search goes on behind it: a break at index 1 is
  // replaced and the next search starts at index 3.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\\n");
  return text;
}

std::string Defenders() {
  const auto wall = CUserWallManage::UserWall();
  if (!wall) return "no wall record";
  // All five places are printed in order, empty ones too: hero 1011 alone in the first place reads
  // "1011, 0, 0, 0, 0".
  return Ids({wall->hero1(), wall->hero2(), wall->hero3(), wall->hero4(), wall->hero5()});
}

class HeroLineupDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::HeroLineup, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::HeroLineup);
    const auto& heroes = GlobalData::GetAllUserHero();
    if (!heroes.empty()) {
      auto detail = ViewHeroDetail::ShowHeroDetailInfo(heroes.front(), false);
      co_await engine::WaitForNextFrame{};
      // The tab is changed a frame after the window opened, and its page is looked up a frame
      // after that. The window is tested again after each wait, as it may have closed.
      if (detail) detail->ChangePanel(EmTabType::Rpg_Hero_Detail_Skill, true);
      co_await engine::WaitForNextFrame{};
      auto page = detail ? detail->_dicPanels[EmTabType::Rpg_Hero_Detail_Skill].As<ViewHeroDetailSkillInfo>()
                         : engine::Ref<ViewHeroDetailSkillInfo>();
      if (page) {
        std::string rows;
        for (const auto& row : page->_lstMarchInfoItems)
          rows += "; " + row->Name() + " \"" + row->Desc() + "\"" + (row->IsLock ? " (locked)" : "");
        PrintLine("legion skills of hero " + std::to_string(heroes.front()->record.heroid()) + ": leads " +
                  (page->_labCtrlNum ? page->_labCtrlNum->text() : std::string("?")) + " " +
                  (page->_labCtrlType ? page->_labCtrlType->text() : std::string("?")) + rows);
        // Switches the page to the battle skills; their cells are read one frame later.
        if (page->_btnRpgSkill) widgets::TouchDriver::Click(page->_btnRpgSkill->gameObject());
        co_await engine::WaitForNextFrame{};
        std::string cells;
        // A lock level above zero adds the level that unlocks the skill: 20 gives "(unlocks at
        // level 20)", and 0 adds nothing.
        for (const auto& cell : page->_lstRpgSkillInfoItems)
          cells +=
              (cells.empty() ? "" : ", ") + (cell->_labName ? cell->_labName->text() : std::string("?")) +
              " " + (cell->_labLev ? cell->_labLev->text() : std::string()) +
              (cell->_skillLock > 0 ? " (unlocks at level " + std::to_string(cell->_skillLock) + ")" : "");
        PrintLine("battle skills: " + (cells.empty() ? std::string("none") : cells));
      }
      if (detail) detail->Close();
      co_await engine::WaitForNextFrame{};
    }

    // The wall's lineup, opened as the wall's hero window opens it.
    SelectHeroClass::selectHeroType() = SelectHeroType::CityWallDefend;
    const int cap = static_cast<int>(CUserWallManage::MaxDefendHero());
    // Opens with an empty selection and at most `cap` heroes. The last callback gets the chosen
    // heroes and sends them to the server; the one before it does nothing.
    auto lineup = ViewHeroArraySelect::ShowViewHeroArraySelect(
        {}, cap, [] {}, [](const UserHeroList& chosen) { CUserWallManage::SendDefendHeroMessage(chosen); });
    co_await engine::WaitForNextFrame{};
    if (!lineup || !lineup->m_viewSelectHero) {
      PrintLine("hero lineup: it did not open");
      co_return;
    }
    PrintLine("hero lineup: " + std::to_string(lineup->m_viewSelectHero->itemTrList.size()) + " heroes, " +
              std::to_string(cap) + " allowed on the wall; defenders now " + Defenders());
    // Despite the member's name, this is the quick button that fills the lineup.
    if (lineup->m_clearBtn) widgets::TouchDriver::Click(lineup->m_clearBtn->gameObject());
    PrintLine("quick button: lineup " + Ids(lineup->m_viewSelectHero->GetSelectHero()) + "; effects \"" +
              OneLine(lineup->m_Lab_LeadEffect ? lineup->m_Lab_LeadEffect->text() : std::string()) + "\"");
    // Taken before the press, because the wait below looks for a different record and not for
    // changed heroes in the same one.
    const auto before = CUserWallManage::UserWall();
    if (lineup->m_sureBtn) widgets::TouchDriver::Click(lineup->m_sureBtn->gameObject());
    PrintLine("lineup confirmed (command 243)");
    float waited = 0.0f;
    co_await engine::WaitUntil{[&] {
      // Counts checks and not measured time: at 0.02 for each, the limit of 3.0 is passed after
      // about 150 checks. The step therefore also ends when the record stays the same.
      waited += 0.02f;
      return CUserWallManage::UserWall() != before || waited > 3.0f;
    }};
    PrintLine("wall defenders: " + Defenders());
  }
};

}  // namespace

// Called when the chain reaches this step; the coroutine starts with the new object's Start.
void PlayHeroLineupDemo() {
  auto demo = engine::GameObject::Create("HeroLineupDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<HeroLineupDemo>();
}

// Enters the starter above under the HeroLineup step.
const ChainedStep kChained{EmDemoStep::HeroLineup, PlayHeroLineupDemo};

}  // namespace app
