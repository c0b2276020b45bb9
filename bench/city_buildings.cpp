// The home city's buildings under a resource change every frame: 60 buildings with their
// models, level models, arrows, status icons and level plates, 10,000 frames each with one
// resource change (as production and the server's resource pushes bring them). Three runs of the
// same frames in the same iterations:
//   project:   the building root as built: the arrows are worked out once a frame, only for
//              the buildings whose next cost the change crossed;
//   per change: the root's own refresh off, and every change re-running the upgrade check of
//              every building at once, as the change callback would if each change redrew all;
//   no heads:  the project's run with the icons and plates switched off (what following the
//              buildings on screen costs);
//   reference: the same frames and changes with the buildings, icons and plates switched off.
// Printed: the mean time per 10,000 frames and the ratios to the reference (lower is better),
// noted in docs/PERFORMANCE.md with the cost per building.
#include <benchmark/benchmark.h>

#include <vector>

#include "CityBuildings.h"
#include "SameRunRatio.h"
#include "city/BuildInfoViewManage.h"
#include "city/CBaseBuildingManager.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CheckBuildingUp.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kBuildings = 60;
constexpr int kFrames = 10000;
constexpr double kFrame = 1.0 / 30.0;

struct City : uitest::UIRootFixture {
  City() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    bench::AddCityCameras();
    bench::SetCityBuildingTables();
    common::UserResource resource;
    resource.set_wood(50000);
    resource.set_food(50000);
    GlobalData::ResourceChange(resource);
    response::LoginResponse reply;
    bench::AddCityBuildings(reply, kBuildings);
    CBuildingManage::LoginReceive(reply);
    positions.Place(kBuildings);
    for (int i = 0; i < 3; ++i) Frame(kFrame);  // the models, level models, arrows and icons
    positions.AddPlates(*ui);
    Frame(kFrame);
  }

  // One resource change, as a production step or a resource push brings it.
  void ChangeResources(int frame) {
    common::UserResource resource = *GlobalData::Resource();
    resource.set_wood(50000 + frame * 7);
    resource.set_food(50000 + frame);
    GlobalData::ResourceChange(resource);
  }
  // The icons and plates over the buildings (each follows its building on screen).
  void ShowHeads(bool value) {
    if (ui->m_buildHead) ui->m_buildHead->gameObject().SetActive(value);
    for (auto& plate : positions.plates) plate->gameObject().SetActive(value);
  }
  void ShowBuildings(bool value) {
    positions.root->SetActive(value);
    ShowHeads(value);
  }
  // The arrows shown, once the frame after the last change is over; -1 when one of them does
  // not match its building's conditions.
  int ArrowsShown() {
    Frame(kFrame);
    int shown = 0;
    for (CBuilding* building : CBuildingManage::GetAllBuilding()) {
      const bool arrow = building->arrowModel && building->arrowModel->activeSelf();
      if (arrow != CheckBuildingUp::BuildEnableUp(building->m_buildID + 1)) return -1;
      shown += arrow ? 1 : 0;
    }
    return shown;
  }

  bench::CityPositions positions;
};

double Run(City& city, int& frame) {
  const auto start = bench::Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    city.ChangeResources(++frame);
    city.Frame(kFrame);
  }
  return bench::SecondsSince(start);
}

void BM_CityBuildingsUnderResourceChanges(benchmark::State& state) {
  ClientContext context;
  City city;
  if (CBuildingManage::GetAllBuilding().size() != kBuildings ||
      BuildInfoViewManage::objectDic().size() != kBuildings) {
    state.SkipWithError("the city did not build its 60 buildings and their views");
    return;
  }
  // The per-change refresh: every building's upgrade check at each change.
  bool perChange = false;
  auto everyChange = GlobalData::ResourceChangeCallBack().Add([&] {
    if (!perChange) return;
    for (const auto& [position, node] : city.positions.manager->cSLGObjectDic)
      if (node && node->Building()) node->Building()->CreateBuildUpArrow();
  });
  int frame = 0;
  double projectSeconds = 0, perChangeSeconds = 0, noHeadsSeconds = 0, referenceSeconds = 0;
  int arrowsProject = 0, arrowsPerChange = 0;  // arrows shown after each run
  for (auto _ : state) {
    projectSeconds += Run(city, frame);
    arrowsProject = city.ArrowsShown();

    city.positions.manager->SetEnabled(false);
    perChange = true;
    perChangeSeconds += Run(city, frame);
    perChange = false;
    city.positions.manager->SetEnabled(true);
    arrowsPerChange = city.ArrowsShown();

    city.ShowHeads(false);
    noHeadsSeconds += Run(city, frame);
    city.ShowHeads(true);

    city.ShowBuildings(false);
    referenceSeconds += Run(city, frame);
    city.ShowBuildings(true);
  }
  if (arrowsProject <= 0 || arrowsPerChange <= 0) {
    state.SkipWithError("an arrow does not match its building's conditions");
    return;
  }
  bench::SetRatio(state, projectSeconds, referenceSeconds);
  const double n = static_cast<double>(state.iterations());
  state.counters["per_change_us"] = 1e6 * perChangeSeconds / n;
  state.counters["per_change_ratio"] = perChangeSeconds / referenceSeconds;
  state.counters["project_per_building_frame_ns"] =
      1e9 * (projectSeconds - referenceSeconds) / n / kFrames / kBuildings;
  state.counters["per_change_per_building_frame_ns"] =
      1e9 * (perChangeSeconds - referenceSeconds) / n / kFrames / kBuildings;
  state.counters["no_heads_us"] = 1e6 * noHeadsSeconds / n;
  state.counters["arrows"] = arrowsPerChange;
}
BENCHMARK(BM_CityBuildingsUnderResourceChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
