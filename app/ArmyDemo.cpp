#include "ArmyDemo.h"

#include <cstdio>
#include <functional>
#include <string>

#include "DemoSteps.h"
#include "FoundryDemo.h"
#include "army/UserArmyManager.h"
#include "army/ViewHospital.h"
#include "army/ViewSoldierCamp.h"
#include "army/ViewTrainSoldier.h"
#include "city/BuildTile.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "core/GlobalData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TouchDriver.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

constexpr int kBarracks = 2;  // the barracks' position in the demo's login
constexpr int kInfantry = 11;
constexpr float kPatience = 5.0f;  // seconds a step waits for the server before it gives up

void Print(const std::string& line) {
  std::printf("varnhold: %s\n", line.c_str());
  std::fflush(stdout);
}

template <class T>
engine::Ref<T> ShownWindow(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  auto window = registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
  return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<T>();
}

std::string Army(int id) {
  for (const auto& stack : GlobalData::LstArmy())
    if (stack.armyid() == id)
      return "free " + std::to_string(stack.freecount()) + ", training " + std::to_string(stack.training()) +
             ", wounded " + std::to_string(stack.wounded()) + ", healing " + std::to_string(stack.healing());
  return "none";
}

// Presses the confirm dialog's sure button once it is shown.
engine::Task Confirm() {
  engine::Ref<ViewSureOption> dialog;
  co_await engine::WaitUntil{
      [&] { return static_cast<bool>(dialog = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption)); }};
  widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
}

// Until done, or kPatience seconds after now.
engine::WaitUntil Within(std::function<bool()> done) {
  return engine::WaitUntil{[done = std::move(done), until = engine::Time::time() + kPatience] {
    return done() || engine::Time::time() > until;
  }};
}

class ArmyDemo : public engine::Behaviour {
 protected:
  void Start() override { StartCoroutine(Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Army);
    const CBuilding* building = CBuildingManage::SearchBuilding(kBarracks);
    CSLGObject* barracks = building ? building->GetCSLGObject() : nullptr;
    if (!barracks) {
      Print("barracks: not in the city");
      co_return;
    }
    BuildingShow::OnClickedBuilding(barracks->gameObject());
    co_await engine::WaitUntil{[] { return static_cast<bool>(BuildTile::Instance()); }};
    widgets::TouchDriver::Click(BuildTile::Instance()->transform(), "BtnNormal/BtnInfo");
    engine::Ref<ViewSoldierCamp> camp;
    co_await engine::WaitUntil{
        [&] { return static_cast<bool>(camp = ShownWindow<ViewSoldierCamp>(UIMANAGE_MUTEX::SoliderCamp)); }};
    std::string rows;
    for (int i = 0; camp->m_grid && i < camp->m_grid->childCount(); ++i)
      if (auto item = camp->m_grid->GetChild(i)->gameObject().GetComponent<ViewTrainSoldierItem>())
        rows += (rows.empty() ? "" : ", ") + std::to_string(item->SoliderData->id) +
                (item->unLock ? " open" : " locked");
    Print("barracks window: " + std::to_string(camp->_lstFreeSolider.size()) + " rows: " + rows);
    Print("barracks window: at home " + camp->m_soldierNum->text() + ", capacity " +
          std::to_string(camp->maxSoliderCount) + ", infantry " + Army(kInfantry));

    // Ten at once: the price of the time, paid in diamonds.
    int replies = 0;
    auto counted = UserArmyManager::OnTrainArmy().Add([&] { ++replies; });
    camp->m_multiSelect->InputCallBack(10);
    Print("training 10 infantry at once for " + camp->m_moneyLabel->text() + " diamonds (command 162)");
    widgets::TouchDriver::Click(camp->transform(), "Container/Btn_TrainImmediately");
    co_await StartCoroutine(Confirm());
    co_await Within([&] { return replies == 1; });
    Print(replies == 1 ? "trained at once: infantry " + Army(kInfantry) : "training at once: no reply");

    // Ten normally: a training queue.
    camp->m_multiSelect->InputCallBack(10);
    Print("training 10 infantry normally in " + camp->m_useTimeLabel->text() + " (command 162)");
    widgets::TouchDriver::Click(camp->transform(), "Container/Btn_TrainNormal");
    co_await Within([&] { return replies == 2; });
    Print(replies == 2 ? "training: infantry " + Army(kInfantry) : "training normally: no reply");

    // Two dismissed from the detail window.
    widgets::TouchDriver::Click(camp->m_detailBtn->gameObject());
    engine::Ref<ViewTrainSoldier> detail;
    co_await engine::WaitUntil{[&] {
      return static_cast<bool>(detail =
                                   ShownWindow<ViewTrainSoldier>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier));
    }};
    Print("soldier detail: " + detail->m_name->text() + ", " + detail->m_ownNum->text() + ", " +
          detail->m_fight->text() + "; dismissing 2 (command 161)");
    detail->m_multiSelect->InputCallBack(2);
    const std::string before = Army(kInfantry);
    widgets::TouchDriver::Click(detail->m_dismissBtn->gameObject());
    co_await StartCoroutine(Confirm());
    co_await Within([&] { return Army(kInfantry) != before; });
    Print(Army(kInfantry) != before ? "dismissed: infantry " + Army(kInfantry) : "dismissal: no reply");
    widgets::TouchDriver::Click(camp->transform(), "Btn_Close");

    // The hospital (the demo city has none on its map: its window opens without a building).
    ViewBuildBase::m_cBuilding() = nullptr;
    ViewHospital::ShowHosptital(nullptr);
    engine::Ref<ViewHospital> hospital;
    co_await engine::WaitUntil{
        [&] { return static_cast<bool>(hospital = ShownWindow<ViewHospital>(UIMANAGE_MUTEX::Hospital)); }};
    co_await engine::WaitForNextFrame{};
    std::string chosen;
    for (const auto& [id, row] : hospital->_dicSoliderSelect)
      chosen += (chosen.empty() ? "" : ", ") + std::to_string(id) + ": " + std::to_string(row->UseNum) +
                " of " + std::to_string(row->OwnNum);
    Print("hospital window: wounded/capacity " + hospital->m_labTreatInfo->text() + "; preselected " +
          chosen + "; time " + hospital->m_labTime->text() + "; healing them (command 163)");
    widgets::TouchDriver::Click(hospital->transform(), "Btn_TreatNormal");
    co_await Within([&] { return !hospital || hospital->_dicSoliderSelect.empty(); });
    Print(hospital && hospital->_dicSoliderSelect.empty()
              ? "healing: infantry " + Army(kInfantry) + "; hospital rows left 0"
              : "healing: no reply");
    PlayFoundryDemo();
  }
};

}  // namespace

void PlayArmyDemo() {
  auto demo = engine::GameObject::Create("ArmyDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<ArmyDemo>();
}

}  // namespace app
