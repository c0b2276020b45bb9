/*
 * Plays the warnings step as a single coroutine: it sends an encampment from the kingdom map,
 * waits for the warnings that follow and prints what the badge, the watchtower and a row's detail
 * show. PlayWarningDemo creates the object, whose Start passes Run to RunStep; the helpers before
 * the class turn widgets and records into text or look up a window. The step must begin on the
 * kingdom map with the warning HUD present, and a run that reaches its end goes back to the home
 * city.
 */
#include "WarningDemo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/GlobalData.h"
#include "core/MainGame.h"
#include "march/CMarchManage.h"
#include "march/EmCropsType.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/ViewWaringMarch.h"
#include "march/ViewWatchMarchItem.h"
#include "march/ViewWatchTower.h"
#include "march/ViewWatchTowerDetail.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/RoleInfo.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "world/LoadBigMapInfo.h"
#include "world/WorldMap.h"

namespace app {
namespace {

// Only the button's own active flag counts, so a button below an inactive parent still reads
// "shown"; an empty reference reads "hidden".
std::string Shown(const engine::Ref<widgets::UIButton>& button) {
  return button && button->gameObject().activeSelf() ? "shown" : "hidden";
}

// The badge: its count, whether it shows and its icon.
std::string Badge(const ViewWaringMarch& hud) {
  const bool shown = hud._tsWarning && hud._tsWarning->gameObject().activeSelf();
  return "\"" + LabelText(hud.LabWarningNum) + "\", " + (shown ? "shown" : "hidden") + ", icon " +
         (hud.SprType ? hud.SprType->spriteName() : std::string("?"));
}

std::string Warning(const world::WatchtowerInfo& info) {
  // The time left is measured on the server's clock: an arrival at 1060 seen at 1000 gives 60, and
  // the value turns negative once the arrival has passed.
  const int left = info.marcharrive() - static_cast<int>(GlobalData::GetServerTimeSecond());
  return "march " + std::to_string(info.marchid()) + " kind " + std::to_string(info.marchtype()) + " of [" +
         info.tag() + "] to X:" + std::to_string(info.target().x()) +
         ",Y:" + std::to_string(info.target().y()) + " in " + std::to_string(left) + " s";
}

// Returns the window only while its object is active; a missing registry, an unregistered window
// and an inactive one come back as the same empty reference, so callers need a single test.
template <typename T>
engine::Ref<T> Window(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  auto window = registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
  return window && window->gameObject().activeSelf() ? window : engine::Ref<T>();
}

class WarningDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Warnings, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Warnings);
    auto hud = ViewWaringMarch::Instance();
    const auto& role = GlobalData::RoleData();
    if (!hud || !role || !WorldMap::Instance()) {
      PrintLine("warnings: no warning HUD or no kingdom map");
      co_return;
    }
    PrintLine("warning badge: " + Badge(*hud));

    // An encampment of one soldier on empty ground a little away from the city: its point is
    // where the rival attacks.
    std::vector<common::ArmyInfo> army;
    // Takes the first stack with a free soldier and sends one soldier of it; the empty() test
    // keeps later stacks out, so the army has one entry at most.
    for (const auto& stack : GlobalData::LstArmy())
      if (stack.freecount() > 0 && army.empty()) {
        army.emplace_back();
        army.back().set_armyid(stack.armyid());
        army.back().set_armynum(1);
      }
    common::Position camp;
    camp.set_x(role->X + 6);
    camp.set_y(role->Y + 8);
    // Walks diagonally from the starting tile until one has no cached map data, for at most 40
    // steps. With the city at 120,342 the search starts at 126,350 and, if that tile and the next
    // are taken, settles on 128,352.
    for (int step = 0; step < 40 && LoadBigMapInfo::HasCacheData(camp.x(), camp.y()); ++step) {
      camp.set_x(camp.x() + 1);
      camp.set_y(camp.y() + 1);
    }
    if (army.empty()) {
      PrintLine("warnings: no soldier at home");
      co_return;
    }
    // Counted before the troops go out, so that warnings already in the store do not satisfy the
    // wait below: with 2 present it waits for 5.
    const std::size_t before = ViewWaringMarch::DicWarningMarch().size();
    MapManager::DispatchTroops(EmCropsType::ENCAMP, &camp, army, {}, 0, 0, nullptr);
    co_await Within(5.0f, [&] { return ViewWaringMarch::DicWarningMarch().size() >= before + 3; });
    // The wait can span many frames in which the HUD may be destroyed, so the reference is tested
    // again before it is used.
    if (!hud) co_return;
    co_await engine::WaitForNextFrame{};
    const auto camps = CMarchManage::GetMarchInfoByType(EmMarchType::Encampment);
    PrintLine(
        "encampment sent (command 143) to X:" + std::to_string(camp.x()) + ",Y:" + std::to_string(camp.y()) +
        (camps.empty() ? std::string(": no reply")
                       : ": march " + std::to_string(camps.back().marchinfo().marchid()) + " arrives in " +
                             std::to_string(camps.back().marchinfo().marcharrive() -
                                            static_cast<int>(GlobalData::GetServerTimeSecond())) +
                             " s"));
    for (const auto& [id, info] : ViewWaringMarch::DicWarningMarch())
      PrintLine("warning (command 10021): " + Warning(info) +
                (info.marchtype() == static_cast<int>(EmMarchType::BattleConflic)
                     ? " (a conflict with the own march there)"
                     : ""));
    PrintLine("warning badge: " + Badge(*hud));

    // The badge's tower button: the watchtower window and its rows as its level shows them.
    if (hud->BtnTower) widgets::TouchDriver::Click(hud->BtnTower->gameObject());
    co_await engine::WaitForNextFrame{};
    co_await engine::WaitForNextFrame{};
    auto tower = Window<ViewWatchTower>(UIMANAGE_MUTEX::ViewWatchTower);
    if (!tower) {
      PrintLine("watchtower: the window did not open");
      co_return;
    }
    PrintLine("watchtower window (32): level " + std::to_string(tower->WatchTowerLevel()) + ", " +
              std::to_string(tower->marchDataList.size()) + " rows");
    engine::Ref<ViewWatchMarchItem> detailRow;
    // The outer loop keeps the order of the window's data and the inner one finds the row by march
    // id. Rows inactive in themselves or through a parent are passed over, so a march without a
    // visible row prints nothing.
    for (const auto& record : tower->marchDataList)
      for (const auto& [rowId, row] : tower->ItemBaseDic) {
        if (!row || !row->gameObject().activeInHierarchy() || row->marchInfo.marchid() != record.marchid())
          continue;
        PrintLine("row: march " + std::to_string(record.marchid()) + " kind \"" + LabelText(row->_labType) +
                  "\", icon " + (row->_sprType ? row->_sprType->spriteName() : std::string("?")) +
                  ", timer \"" + LabelText(row->_labTimer) + "\", detail button " + Shown(row->_btnInfo) +
                  ", locate button " + Shown(row->_btnInfoSelf));
        // Keeps the first row whose detail button shows. If the button is hidden on every row,
        // detailRow stays empty and the detail part is skipped.
        if (!detailRow && row->_btnInfo && row->_btnInfo->gameObject().activeSelf()) detailRow = row;
      }

    // A row's detail: what the level hides shows "?".
    if (detailRow) {
      widgets::TouchDriver::Click(detailRow->_btnInfo->gameObject());
      co_await engine::WaitForNextFrame{};
      co_await engine::WaitForNextFrame{};
      if (auto detail = Window<ViewWatchTowerDetail>(UIMANAGE_MUTEX::ViewWatchTowerDetail)) {
        PrintLine("watchtower detail (34): march " + std::to_string(detail->march.marchid()) + " kind \"" +
                  LabelText(detail->Lab_MarchType) + "\", \"" + LabelText(detail->Lab_TargetTips) +
                  "\", from \"" + LabelText(detail->Lab_TargetName) + "\" at \"" + LabelText(detail->Lab_XY) +
                  "\", timer \"" + LabelText(detail->Lab_Timer) + "\", \"" +
                  LabelText(detail->Lab_MatchTips) + "\"");
        ViewWatchTowerDetail::CloseMarchDetailInfo();
      } else {
        PrintLine("watchtower detail: it did not open");
      }
    }
    ViewWatchTower::CloseViewWatchTower();

    // Home: the kingdom scene ends.
    UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
    // Both conditions are needed: between the two scenes the kingdom map can be gone while the
    // home city's MainGame does not exist yet.
    co_await Within(10.0f, [] { return !WorldMap::Instance() && MainGame::Instance(); });
    PrintLine("back in the home city; warning badge: " + Badge(*hud));
  }
};

}  // namespace

void PlayWarningDemo() {
  auto demo = engine::GameObject::Create("WarningDemo");
  // Run itself switches scenes near its end; an object that went with the old scene would take the
  // coroutine with it before the last line is printed.
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<WarningDemo>();
}

const ChainedStep kChained{EmDemoStep::Warnings, PlayWarningDemo};

}  // namespace app
