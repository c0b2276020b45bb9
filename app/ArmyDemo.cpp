/*
 * Drives the army windows by simulated taps and prints the soldier counts around each command. Run
 * goes through the barracks and the hospital itself, then awaits Shelter, TrapFactory and
 * Statistics one after another, so their windows do not compete. The stages share the army list in
 * GlobalData, which Army and Hidden read afresh at each call. Two kinds of wait are used:
 * WaitUntil for a window that must appear before anything else can be done, and the local Within
 * for server answers, which gives up after kPatience seconds.
 */
#include "ArmyDemo.h"

#include <cstdio>
#include <functional>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "army/UserArmyManager.h"
#include "army/ViewArmySheltering.h"
#include "army/ViewCityWallTrapFactory.h"
#include "army/ViewHiddenArmyHole.h"
#include "army/ViewHospital.h"
#include "army/ViewMilitaryStatistics.h"
#include "army/ViewSelectArmyHidden.h"
#include "army/ViewSoldierCamp.h"
#include "army/ViewSoliderBase.h"
#include "army/ViewTrainSoldier.h"
#include "army/ViewTrainSoldierOld.h"
#include "city/BuildTile.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/CityWallItemBase.h"
#include "city/ViewCityWall.h"
#include "city/ViewSupremeHeadquarters.h"
#include "core/GlobalData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TouchDriver.h"
#include "player/QueueListManage.h"
#include "ui/ProgressBase.h"
#include "ui/ProgressServices.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

constexpr int kBarracks = 2;  // the barracks' position in the demo's login
// The soldier kind followed through the whole step: Army matches it against armyid, and its counts
// are printed after each command.
constexpr int kInfantry = 11;
constexpr float kPatience = 5.0f;  // seconds a step waits for the server before it gives up

// The text of a label below a root, or empty.
// Soldiers in the shelter, over every kind.
int64_t Hidden() {
  // Summed in 64 bits so that large stacks cannot overflow the total. Shelter takes a result of 0
  // as the sign that all the soldiers are back.
  int64_t hidden = 0;
  for (const auto& stack : GlobalData::LstArmy()) hidden += stack.hiding();
  return hidden;
}

// Describes the first stack with this id, or gives "none" when there is none. The text holds five
// counts, so Run also uses it as a snapshot and compares two of them to detect a change.
std::string Army(int id) {
  for (const auto& stack : GlobalData::LstArmy())
    if (stack.armyid() == id)
      return "free " + std::to_string(stack.freecount()) + ", training " + std::to_string(stack.training()) +
             ", wounded " + std::to_string(stack.wounded()) + ", healing " + std::to_string(stack.healing()) +
             ", hiding " + std::to_string(stack.hiding());
  return "none";
}

// Presses the confirm dialog's sure button once it is shown.
engine::Task Confirm() {
  engine::Ref<ViewSureOption> dialog;
  // This wait has no time limit, so call Confirm only after a click that raises the question. The
  // dialog is kept in the coroutine's frame, so the button can be pressed on the very window that
  // was found.
  co_await engine::WaitUntil{
      [&] { return static_cast<bool>(dialog = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption)); }};
  widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
}

// Until done, or kPatience seconds after now.
engine::WaitUntil Within(std::function<bool()> done) {
  // The deadline is fixed when the wait is created: made at 12.0, it gives up once the time is
  // past 17.0. The condition is moved into the closure because the closure outlives this call.
  // Success and timeout end the wait alike, so callers test their condition again afterwards.
  return engine::WaitUntil{[done = std::move(done), until = engine::Time::time() + kPatience] {
    return done() || engine::Time::time() > until;
  }};
}

class ArmyDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Army, Run()); }

 private:
  // The barracks part needs the building in the city and stops the whole step without it. The
  // hospital and shelter are opened through their own entries and need no building on the map.
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Army);
    const CBuilding* building = CBuildingManage::SearchBuilding(kBarracks);
    CSLGObject* barracks = building ? building->GetCSLGObject() : nullptr;
    // Covers both a building that is not in the city and one that has no scene object to tap.
    if (!barracks) {
      PrintLine("barracks: not in the city");
      co_return;
    }
    BuildingShow::OnClickedBuilding(barracks->gameObject());
    // The tap brings up the building's tile menu, and its info button leads to the camp window.
    // The menu has to exist before the button below it can be pressed.
    co_await engine::WaitUntil{[] { return static_cast<bool>(BuildTile::Instance()); }};
    widgets::TouchDriver::Click(BuildTile::Instance()->transform(), "BtnNormal/BtnInfo");
    engine::Ref<ViewSoldierCamp> camp;
    co_await engine::WaitUntil{
        [&] { return static_cast<bool>(camp = ShownWindow<ViewSoldierCamp>(UIMANAGE_MUTEX::SoliderCamp)); }};
    std::string rows;
    // A missing grid ends the loop at once, and children without the item component are passed
    // over.
    for (int i = 0; camp->m_grid && i < camp->m_grid->childCount(); ++i)
      if (auto item = camp->m_grid->GetChild(i)->gameObject().GetComponent<ViewTrainSoldierItem>())
        rows += (rows.empty() ? "" : ", ") + std::to_string(item->SoliderData->id) +
                (item->unLock ? " open" : " locked");
    // The number comes from _lstFreeSolider while the list of ids comes from the grid, so the two
    // are separate readings of the same window.
    PrintLine("barracks window: " + std::to_string(camp->_lstFreeSolider.size()) + " rows: " + rows);
    PrintLine("barracks window: at home " + camp->m_soldierNum->text() + ", capacity " +
              std::to_string(camp->maxSoliderCount) + ", infantry " + Army(kInfantry));

    // Ten at once: the price of the time, paid in diamonds.
    int replies = 0;
    // Added before the click so that the reply cannot be missed. The handler writes to replies by
    // reference, and replies is declared first so that it is destroyed after counted.
    auto counted = UserArmyManager::OnTrainArmy().Add([&] { ++replies; });
    // Sets the amount the way the number input would. It comes before the price is read, so the
    // printed diamonds are those for ten soldiers.
    camp->m_multiSelect->InputCallBack(10);
    PrintLine("training 10 infantry at once for " + camp->m_moneyLabel->text() + " diamonds (command 162)");
    widgets::TouchDriver::Click(camp->transform(), "Container/Btn_TrainImmediately");
    // Awaiting the nested coroutine holds Run until the sure button has been pressed. Only then
    // does the time limit for the reply start.
    co_await StartCoroutine(Confirm());
    co_await Within([&] { return replies == 1; });
    PrintLine(replies == 1 ? "trained at once: infantry " + Army(kInfantry) : "training at once: no reply");

    // Ten normally: a training queue.
    camp->m_multiSelect->InputCallBack(10);
    PrintLine("training 10 infantry normally in " + camp->m_useTimeLabel->text() + " (command 162)");
    // Unlike the paid training, this click is not followed by Confirm.
    widgets::TouchDriver::Click(camp->transform(), "Container/Btn_TrainNormal");
    // The counter is not reset between the two trainings, so the second reply is the one that
    // brings it to 2. This check therefore builds on the first reply having arrived.
    co_await Within([&] { return replies == 2; });
    PrintLine(replies == 2 ? "training: infantry " + Army(kInfantry) : "training normally: no reply");

    // Two dismissed from the detail window.
    widgets::TouchDriver::Click(camp->m_detailBtn->gameObject());
    engine::Ref<ViewTrainSoldier> detail;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(detail =
                                   ShownWindow<ViewTrainSoldier>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier));
    }};
    PrintLine("soldier detail: " + detail->m_name->text() + ", " + detail->m_ownNum->text() + ", " +
              detail->m_fight->text() + "; dismissing 2 (command 161)");
    detail->m_multiSelect->InputCallBack(2);
    // The snapshot must be taken before the click. If the free count goes from 30 to 28, the two
    // texts differ and the wait ends.
    const std::string before = Army(kInfantry);
    widgets::TouchDriver::Click(detail->m_dismissBtn->gameObject());
    co_await StartCoroutine(Confirm());
    co_await Within([&] { return Army(kInfantry) != before; });
    PrintLine(Army(kInfantry) != before ? "dismissed: infantry " + Army(kInfantry) : "dismissal: no reply");
    widgets::TouchDriver::Click(camp->transform(), "Btn_Close");

    // The hospital (the demo city has none on its map: its window opens without a building).
    ViewBuildBase::m_cBuilding() = nullptr;
    // The null building matches the slot cleared just above, so the window opens with no building
    // behind it.
    ViewHospital::ShowHosptital(nullptr);
    engine::Ref<ViewHospital> hospital;
    co_await engine::WaitUntil{
        [&] { return static_cast<bool>(hospital = ShownWindow<ViewHospital>(UIMANAGE_MUTEX::Hospital)); }};
    co_await engine::WaitForNextFrame{};
    std::string chosen;
    // Each row is written as id: chosen of wounded, so a row with all four of its soldiers chosen
    // reads "11: 4 of 4".
    for (const auto& [id, row] : hospital->_dicSoliderSelect)
      chosen += (chosen.empty() ? "" : ", ") + std::to_string(id) + ": " + std::to_string(row->UseNum) +
                " of " + std::to_string(row->OwnNum);
    PrintLine("hospital window: wounded/capacity " + hospital->m_labTreatInfo->text() + "; preselected " +
              chosen + "; time " + hospital->m_labTime->text() + "; healing them (command 163)");
    widgets::TouchDriver::Click(hospital->transform(), "Btn_TreatNormal");
    // The window may be gone before the reply arrives. That ends the wait too, and it has to be
    // tested first because the dictionary is read through it. The line below then treats a
    // vanished window as no reply.
    co_await Within([&] { return !hospital || hospital->_dicSoliderSelect.empty(); });
    PrintLine(hospital && hospital->_dicSoliderSelect.empty()
                  ? "healing: infantry " + Army(kInfantry) + "; hospital rows left 0"
                  : "healing: no reply");
    if (hospital) widgets::TouchDriver::Click(hospital->transform(), "Btn_Close");

    co_await StartCoroutine(Shelter());
    co_await StartCoroutine(TrapFactory());
    co_await StartCoroutine(Statistics());
  }

  // The shelter (the demo city has none on its map: the entry its tap calls): the third
  // duration, every soldier the march size allows and the lord hidden, then recalled.
  engine::Task Shelter() {
    ProgressServices::Current().ShowViewHiddenArmyHole();
    engine::Ref<ViewHiddenArmyHole> hole;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(
          hole = ShownWindow<ViewHiddenArmyHole>(UIMANAGE_MUTEX::UIMANAGE_ViewHiddenArmyHole));
    }};
    co_await engine::WaitForNextFrame{};
    // Indices start at zero, so this is the third duration. The code printed further down is
    // SelectIndex() plus one, which makes 3 for index 2.
    hole->selectToggleList[2]->Set(true);
    widgets::TouchDriver::Click(hole->transform(), "Btn_Sure");
    engine::Ref<ViewSelectArmyHidden> select;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(
          select = ShownWindow<ViewSelectArmyHidden>(UIMANAGE_MUTEX::UIMANAGE_ViewSelectArmyHiddden));
    }};
    co_await engine::WaitForNextFrame{};
    std::string chosen;
    // The selection is printed as the window prepared it; this step changes no soldier count
    // itself.
    for (const auto& [id, count] : select->m_selectSoliderDic)
      chosen += (chosen.empty() ? "" : ", ") + std::to_string(id) + ": " + std::to_string(count);
    // Switched on before the sure button is pressed, so that the lord is part of the order being
    // sent.
    select->m_lordToggle->Set(true);
    PrintLine("shelter: duration " + select->m_hiddenTimeLabel->text() + " (code " +
              std::to_string(ViewHiddenArmyHole::SelectIndex() + 1) + "), at most " +
              select->m_totalLabel->text() + "; hiding " + chosen + " and the lord (command 164)");
    widgets::TouchDriver::Click(select->transform(), "SureBtn");
    // The outcome is not tested here. If no queue came into being, the sheltering window does not
    // show up below, and that case is reported there.
    co_await Within(
        [] { return !QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Shelter).empty(); });
    // The same entry as at the start, but with a shelter queue running it is expected to show the
    // sheltering window instead of the choice of duration.
    ProgressServices::Current().ShowViewHiddenArmyHole();
    engine::Ref<ViewArmySheltering> sheltering;
    co_await Within([&] {
      return static_cast<bool>(
          sheltering = ShownWindow<ViewArmySheltering>(UIMANAGE_MUTEX::UIMANAGE_ViewArmySheltering));
    });
    if (!sheltering) {
      PrintLine("shelter: no shelter queue");
      co_return;
    }
    // The count and the infantry line are read before the recall click, while the soldiers are
    // still hidden.
    PrintLine("sheltering window: " + sheltering->m_armyCountLabel->text() + "; infantry " + Army(kInfantry) +
              "; recalling (command 111)");
    widgets::TouchDriver::Click(sheltering->transform(), "RecallBtn");
    // The queue and the soldier counts are separate data, so each gets its own wait of up to five
    // seconds. The printed result depends on the counts alone.
    co_await Within([] { return QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Shelter).empty(); });
    co_await Within([] { return Hidden() == 0; });
    PrintLine(Hidden() == 0 ? "recalled: infantry " + Army(kInfantry) : "recall: no reply");
  }

  // The trap factory from the wall window: the traps against the capacity, two traps of the
  // first kind built (command 241) and the bar of the build.
  engine::Task TrapFactory() {
    ViewCityWall::ShowViewCityWall();
    engine::Ref<ViewCityWall> wall;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(wall = ShownWindow<ViewCityWall>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWall));
    }};
    co_await engine::WaitForNextFrame{};
    // The trap factory is found by its component among the wall window's children, not by a path,
    // so moving it within the window does not matter here.
    widgets::TouchDriver::Click(wall->GetComponentInChildren<CityWallTrapFactory>()->gameObject());
    engine::Ref<ViewCityWallTrapFactory> factory;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(
          factory = ShownWindow<ViewCityWallTrapFactory>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory));
    }};
    co_await engine::WaitForNextFrame{};
    const auto grid = factory->transform().Find("Middle/ViewSoliderType/ScrollView/Grid");
    std::string rows;
    // Child 0 of the grid is left out and the trap rows are read from index 1. A row is open
    // unless its lock object exists and is active.
    for (int i = 1; grid && i < grid->childCount(); ++i)
      if (auto row = grid->GetChild(i)->gameObject().GetComponent<ViewSoliderTrainTrap>())
        rows += (rows.empty() ? "" : ", ") + std::to_string(row->m_soliderClientData->id) +
                (row->m_Lock && row->m_Lock->activeSelf() ? " locked" : " open");
    PrintLine("trap factory: " + factory->m_trapCapacity->text() + "; traps " + rows);
    // The first trap is child 1, so at least two children are needed before it can be tapped.
    if (!grid || grid->childCount() < 2) co_return;
    widgets::TouchDriver::Click(grid->GetChild(1)->gameObject());
    engine::Ref<ViewTrainSoldierOld> training;
    // The trap window is looked up under the same key as the soldier detail window, but as
    // ViewTrainSoldierOld. The type has to match the window that the trap row opens.
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(
          training = ShownWindow<ViewTrainSoldierOld>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier));
    }};
    // Two traps are set before the time label is read, so the printed time belongs to this build.
    training->m_MultipleSelectBase->InputCallBack(2);
    PrintLine("trap training: at most " + training->m_maxCountLabel->text() + "; building 2 in " +
              training->m_useTimeLabel->text() + " (command 241)");
    widgets::TouchDriver::Click(training->transform(), "UnLock/Btn_TrainNormal");
    // An empty factory reference ends up as no queue: the wait runs its full time and the check
    // below catches it together with an empty list.
    co_await Within([&] { return factory && !factory->progressTrList.empty(); });
    co_await engine::WaitForNextFrame{};
    if (!factory || factory->progressTrList.empty()) {
      PrintLine("trap build: no queue");
      co_return;
    }
    // A reference to the first entry, so with several builds only that one's time is printed. It
    // has to be read before the factory is closed below.
    const auto& bar = factory->progressTrList.begin()->second;
    PrintLine("trap factory: " + std::to_string(factory->progressTrList.size()) + " bar, " +
              LabelTextAt(bar->transform(), "Time_Label") + " left");
    widgets::TouchDriver::Click(factory->transform(), "Btn_Close");
    // The wall window is closed only if it is on screen once the factory has been closed.
    if (auto reopened = ShownWindow<ViewCityWall>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWall))
      widgets::TouchDriver::Click(reopened->transform(), "Btn_Close");
  }

  // The army statistics from the headquarters window's army item.
  engine::Task Statistics() {
    ViewSupremeHeadquarters::ShowViewSupremeHeadquarters();
    engine::Ref<ViewSupremeHeadquarters> headquarters;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(headquarters = ShownWindow<ViewSupremeHeadquarters>(
                                   UIMANAGE_MUTEX::UIMANAGE_ViewSupremeHeadquarters));
    }};
    co_await engine::WaitForNextFrame{};
    // The path leads to the army item's button inside the headquarters window, so that window must
    // be shown first.
    widgets::TouchDriver::Click(headquarters->transform(), "Panels/Army/IVBtn");
    engine::Ref<ViewMilitaryStatistics> statistics;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(statistics =
                                   ShownWindow<ViewMilitaryStatistics>(UIMANAGE_MUTEX::MilitaryStatistics));
    }};
    co_await engine::WaitForNextFrame{};
    std::string rows;
    // Walks the grid's children in order and needs no component on them, as the texts are found by
    // label name.
    for (int i = 0; statistics->_grid && i < statistics->_grid->childCount(); ++i) {
      const auto& row = *statistics->_grid->GetChild(i);
      // A row without a value, such as a heading, is printed as its key alone. With a value of
      // 1200, the key "Power" becomes "Power 1200".
      const std::string value = LabelTextAt(row, "Lab_Value");
      rows += (rows.empty() ? "" : "; ") + LabelTextAt(row, "Lab_Key") + (value.empty() ? "" : " " + value);
    }
    PrintLine("military statistics: " + rows);
  }
};

}  // namespace

void PlayArmyDemo() {
  auto demo = engine::GameObject::Create("ArmyDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<ArmyDemo>();
}

// Lets the chain start this step by its id, with no call to PlayArmyDemo in this file.
const ChainedStep kChained{EmDemoStep::Army, PlayArmyDemo};

}  // namespace app
