/*
 * Plays one campaign stage through the game's own windows: it opens a chapter, taps a stage
 * marker, picks heroes, fights, reads the result and watches the hero walk on. Run is a single
 * coroutine in which every part relies on the window or scene opened by the part before it.
 * Windows are looked up again after a wait, because a wait can also end by running out of time. A
 * failed check prints a line and ends the coroutine, upon which RunStep moves on to the next step.
 */
#include "CampaignDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "battle/CPVEManage.h"
#include "battle/CopyData.h"
#include "battle/HeroExpSlider.h"
#include "battle/HeroLevelController.h"
#include "battle/LevelItem.h"
#include "battle/PVEChapter.h"
#include "battle/StageResults.h"
#include "battle/ViewExpedHero.h"
#include "battle/ViewRpgBattleResult.h"
#include "battle/ViewRpgCopyMap.h"
#include "battle/ViewStagePreview.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/CampaignTables.h"
#include "hero/ViewSelectHero.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/RoleInfo.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

// The two values go together: Run waits for a marker with this stage id on this chapter's map and
// gives up after 20 seconds if none carries it.
constexpr int kChapter = 3;
constexpr int kFirstStage = 10301;

// Searches the placed map objects for the one whose table row has the id `level`. The result is
// empty while there is no map or no such marker, so the call can serve as a wait's condition.
engine::Ref<LevelItem> Marker(int level) {
  auto map = PVEChapter::Instance();
  if (!map) return {};
  for (const auto& tr : map->itemTrList) {
    if (!tr) continue;
    auto marker = tr->gameObject().GetComponent<LevelItem>();
    if (marker && marker->Row() && marker->Row()->lv_id == level) return marker;
  }
  return {};
}

// Finds a window by id and treats one that exists but is hidden as absent. The victory and defeat
// windows share the id BattleResult, so there the type asked for tells the two outcomes apart.
template <class T>
engine::Ref<T> Window(UIMANAGE_MUTEX id) {
  auto nodes = UINodeManager::Instance();
  auto window = nodes ? nodes->GetUINode<T>(id) : engine::Ref<T>();
  return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<T>();
}

class CampaignDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Campaign, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Campaign);
    CPVEManage::SendPveInfo(kChapter);
    co_await Within(20.0f, [] { return static_cast<bool>(Marker(kFirstStage)); });
    auto marker = Marker(kFirstStage);
    if (!marker) {
      PrintLine("campaign: the chapter map did not open");
      co_return;
    }
    const auto* list = CPVEManage::UserPveList();
    PrintLine("chapter map: chapter " + std::to_string(list ? list->mapid() : 0) + ", " +
              std::to_string(PVEChapter::Instance()->itemTrList.size()) + " objects placed, current stage " +
              std::to_string(PVEChapter::GetCurrentLevelID()) + " (command 124)");
    marker->Click();
    co_await engine::WaitForNextFrame{};
    auto preview = ViewStagePreview::Instance();
    if (!preview || !preview->gameObject().activeInHierarchy()) {
      PrintLine("stage preview: it did not open");
      co_return;
    }
    PrintLine("stage preview: " + LabelText(preview->m_stageLabel) + " \"" +
              LabelText(preview->m_stageNameLabel) + "\", " + LabelText(preview->m_energyCountLabel));
    preview->GoOnClick();
    co_await engine::WaitForNextFrame{};
    auto team = ViewExpedHero::Instance();
    if (!team || !team->m_viewSelectHero) {
      const auto& role = GlobalData::RoleData();
      PrintLine("hero team: the window did not open (energy " +
                std::to_string(role ? role->Energy.actionenergy() : 0) + ")");
      co_return;
    }
    // The selection's size is read anew for every hero because SelectHeroChange alters it. Heroes
    // are taken in list order until kMaxHeroes are chosen or the list runs out.
    for (const auto& hero : team->m_heroDataList) {
      if (team->m_viewSelectHero->GetSelectHero().size() >= ViewExpedHero::kMaxHeroes) break;
      team->m_viewSelectHero->SelectHeroChange(true, hero);
    }
    co_await engine::WaitForNextFrame{};
    std::string ids;
    for (int id : team->m_viewSelectHero->GetSelectHero())
      ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    PrintLine("hero team: " + ids + ", " + LabelText(team->_labMight));
    team->GoBattleOnClick();
    co_await engine::WaitForNextFrame{};
    if (auto dialog = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption)) {
      PrintLine("hero team: the dialog asks to go with fewer heroes: yes");
      dialog->SureOnClick();
    }
    PrintLine("stage start sent (command 121)");
    // The HUD's next button, tapped each time a sector is cleared, until a result window opens.
    co_await Within(60.0f, [] {
      // This condition also does work: it runs again at each check and taps the next button from
      // here, so that the fight can go on to the following sector while the wait lasts.
      auto hud = StageResults::VoRpgCopyMap();
      if (hud && hud->BtnNext && hud->BtnNext->gameObject().activeInHierarchy()) {
        PrintLine("sector " + LabelText(hud->_labProcess) + " cleared at " + LabelText(hud->_labTime) +
                  " left: next");
        widgets::TouchDriver::Click(hud->BtnNext->gameObject());
      }
      return static_cast<bool>(Window<ViewRpgBattleResult>(UIMANAGE_MUTEX::BattleResult)) ||
             static_cast<bool>(Window<ViewRpgBattleDefeated>(UIMANAGE_MUTEX::BattleResult));
    });
    if (auto defeat = Window<ViewRpgBattleDefeated>(UIMANAGE_MUTEX::BattleResult)) {
      PrintLine("stage lost: \"" + LabelText(defeat->m_titleLabel) + "\"");
      defeat->Close();
      co_return;
    }
    auto victory = Window<ViewRpgBattleResult>(UIMANAGE_MUTEX::BattleResult);
    if (!victory) {
      auto hud = StageResults::VoRpgCopyMap();
      PrintLine("stage: no result in time (HUD " +
                std::string(hud ? "at sector " + LabelText(hud->_labProcess) + ", " +
                                      LabelText(hud->_labTime) + " left"
                                : "not shown") +
                ", stage state " + std::to_string(static_cast<int>(Global::CopyMapData().StateCopy)) + ")");
      co_return;
    }
    std::string drops;
    // Without reward data the loop runs over an empty list. The conditional yields a temporary
    // list, which the range-for keeps alive until the loop ends.
    for (const auto& item : victory->rewardData ? victory->rewardData->itemlist()
                                                : google::protobuf::RepeatedPtrField<common::ItemSpec>())
      drops += (drops.empty() ? "" : ", ") + std::to_string(item.itemcount()) + " of item " +
               std::to_string(item.itemid());
    PrintLine("stage won (command 122, 3 stars): drops " + (drops.empty() ? std::string("none") : drops) +
              ", lord level " + LabelText(victory->_labKingLev) + ", experience " +
              LabelText(victory->_labKingExp));
    // The condition never holds, so this is a plain pause of three seconds before the bars are
    // read.
    co_await Within(3.0f, [] { return false; });
    std::string bars;
    // std::to_string writes six decimals and substr keeps five characters, so a bar at 0.453210
    // prints as 0.453.
    for (const auto& bar : victory->BarHeroExp)
      if (bar && bar->m_slider)
        bars += (bars.empty() ? "" : ", ") + LabelText(bar->m_levelLabel) + " " + LabelText(bar->_labCurExp) +
                " " + std::to_string(bar->m_slider->value()).substr(0, 5);
    PrintLine("hero experience bars: " + (bars.empty() ? std::string("none") : bars));
    victory->Close();
    // The wait asks for the map, its hero and the hero's walking component together. After a
    // timeout the hero may be there without that component, hence the null tests on walk below.
    co_await Within(20.0f, [] {
      return PVEChapter::Instance() && PVEChapter::HeroGo() &&
             PVEChapter::HeroGo()->GetComponent<HeroLevelController>();
    });
    auto hero = PVEChapter::HeroGo();
    if (!hero) {
      PrintLine("chapter map: it did not open again");
      co_return;
    }
    auto walk = hero->GetComponent<HeroLevelController>();
    PrintLine("chapter map again (command 124): current stage " +
              std::to_string(PVEChapter::GetCurrentLevelID()) + ", the hero walks from stage " +
              std::to_string(kFirstStage) + " along " + std::to_string(walk ? walk->pathList.size() : 0) +
              " points");
    // An empty pathList means that the walk is over; a missing component ends the wait at its
    // first check.
    co_await Within(10.0f, [&] { return !walk || walk->pathList.empty(); });
    // Four characters of each coordinate are kept: 12.345678 prints as 12.3 and -3.250000 as -3.2.
    const auto at = hero->transform().position();
    PrintLine("the hero stands at " + std::to_string(at.x).substr(0, 4) + ", " +
              std::to_string(at.z).substr(0, 4));
  }
};

}  // namespace

// The object must outlive the switches to the battle and back: RunStep's coroutines run on its
// component, and without it the next step would not be played.
void PlayCampaignDemo() {
  auto demo = engine::GameObject::Create("CampaignDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<CampaignDemo>();
}

const ChainedStep kChained{EmDemoStep::Campaign, PlayCampaignDemo};

}  // namespace app
