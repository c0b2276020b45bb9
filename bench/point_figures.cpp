// The kingdom map's point figures in its frame: 450 point models with their head labels following
// them on screen (50 monsters whose labels take turns at HP and time left, 20 cities under a
// shield with their bubble and flag, and other cities, NPC cities and resource tiles), and the
// warning HUD holding 50 warnings, over 10,000 frames of 1/30 s. The reference steps as many
// empty components as the project's run steps (the models' figures, the labels with their
// followers, the monsters' time-outs and the HUD) over the same frames, in the same iterations.
// A third run hides the labels (what following the models on screen costs). Printed: the mean
// time per 10,000 frames and the ratios to the reference (lower is better), noted in
// docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "march/ViewWaringMarch.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UICamera.h"
#include "player/Flag.h"
#include "tests/ui/UIFixture.h"
#include "world/BuildUnit.h"
#include "world/BuildingHeadManage.h"
#include "world/MonsterTimeOut.h"
#include "world/WorldPointType.h"

namespace {

constexpr int kModels = 450;
constexpr int kMonsters = 50;
constexpr int kShielded = 20;
constexpr int kWarnings = 50;
constexpr int kFrames = 10000;
constexpr double kFrame = 1.0 / 30.0;

class Empty : public engine::Behaviour {
 protected:
  void Update() override {}
};

// Point i: the monsters first, then the shielded cities, then the others by turns.
PointInfoPtr PointOf(int i, int now) {
  auto point = std::make_shared<world::PointInfo>();
  point->set_x(100 + 2 * (i % 30));
  point->set_y(300 + 2 * (i / 30));
  point->set_gridtype(1);
  point->set_level(1 + i % 20);
  if (i < kMonsters) {
    point->set_pointtype(static_cast<int>(WorldPointType::MONSTER));
    point->set_itemid(5001);
    point->set_amount(20 + i);
    point->set_deadtime(now + 3600 + i);  // none ends in the run
  } else if (i < kMonsters + kShielded) {
    point->set_pointtype(static_cast<int>(WorldPointType::PLAYER_CITY));
    point->set_owneruid(100000 + i);
    point->set_name("City" + std::to_string(i));
    point->set_shieldtime(now + 3600);
    point->set_nationalflag(1);
  } else {
    const WorldPointType kinds[] = {WorldPointType::PLAYER_CITY, WorldPointType::NPC_CITY,
                                    WorldPointType::RESOURCE};
    const WorldPointType kind = kinds[i % 3];
    point->set_pointtype(static_cast<int>(kind));
    if (kind != WorldPointType::RESOURCE) point->set_name("Point" + std::to_string(i));
    point->set_owneruid(kind == WorldPointType::NPC_CITY ? 0 : 100000 + i);
    point->set_nationalflag(-1);
  }
  return point;
}

struct KingdomMap : uitest::UIRootFixture {
  KingdomMap() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    auto camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetPosition(glm::vec3(60.0f, 40.0f, -60.0f));
    camera->transform().SetEulerAngles(glm::vec3(35.0f, 0.0f, 0.0f));
    camera->AddComponent<engine::Camera>()->isMainCamera = true;
    engine::GameObject::Create("UI Camera")->AddComponent<widgets::UICamera>();
    const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
    models = engine::GameObject::Create("Models");
    for (int i = 0; i < kModels; ++i) {
      auto model = engine::GameObject::Create("Model" + std::to_string(i));
      model->transform().SetParent(&models->transform(), false);
      model->transform().SetLocalPosition(
          glm::vec3(static_cast<float>(i % 30) * 4.0f, 0.0f, static_cast<float>(i / 30) * 4.0f));
      if (i < kMonsters) model->AddComponent<MonsterTimeOut>();
      auto flag = engine::GameObject::Create("Flag");
      flag->transform().SetParent(&model->transform(), false);
      flag->AddComponent<Flag>();
      auto unit = model->AddComponent<BuildUnit>();
      unit->pointInfo = PointOf(i, now);
      unit->Refresh();
      units.push_back(unit);
    }
    ViewWaringMarch::ShowViewWaringMarch();
    Frame(kFrame);
    if (auto hud = ViewWaringMarch::Instance()) {
      for (int i = 0; i < kWarnings; ++i) {
        world::WatchtowerInfo report;
        report.set_marchid(9000 + i);
        report.set_tag(i % 2 ? "ZED" : "");
        report.set_state(1);
        report.set_marchtype(1 + i % 2);
        report.set_marchstarttime(now);
        report.set_marcharrive(now + 3600 + i);  // none arrives in the run
        report.mutable_target()->set_x(500);
        report.mutable_target()->set_y(900);
        hud->UpdateWaringQue(report);
      }
    }
    Frame(kFrame);
  }

  // Whether every model has its label, the monsters their time-outs and the shielded cities
  // their bubble, and the HUD its warnings.
  bool Ready() const {
    if (BuildingHeadManage::objectDic().size() != static_cast<std::size_t>(kModels)) return false;
    if (ViewWaringMarch::DicWarningMarch().size() != static_cast<std::size_t>(kWarnings)) return false;
    int shields = 0;
    for (const auto& unit : units) shields += unit->shieldEffectTr && unit->shieldEffectTr->activeSelf();
    return shields == kShielded;
  }

  // The behaviours a frame steps on the map: the figures, the labels and their followers, the
  // monsters' time-outs and the HUD.
  static int Stepped() { return kModels + 2 * kModels + kMonsters + 1; }

  // The labels over the models (each follows its model on screen).
  void ShowLabels(bool value) {
    if (ui->m_buildHead) ui->m_buildHead->gameObject().SetActive(value);
  }
  void ShowMap(bool value) {
    models->SetActive(value);
    ShowLabels(value);
    if (auto hud = ViewWaringMarch::Instance()) hud->gameObject().SetActive(value);
  }

  engine::Ref<engine::GameObject> models;
  std::vector<engine::Ref<BuildUnit>> units;
};

double Run(KingdomMap& map) {
  const auto start = bench::Clock::now();
  for (int i = 0; i < kFrames; ++i) map.Frame(kFrame);
  return bench::SecondsSince(start);
}

void BM_PointFiguresFrame(benchmark::State& state) {
  ClientContext context;
  KingdomMap map;
  if (!map.Ready()) {
    state.SkipWithError("the map did not make its labels, bubbles and warnings");
    return;
  }
  auto empties = engine::GameObject::Create("Empties");
  for (int i = 0; i < KingdomMap::Stepped(); ++i) {
    auto empty = engine::GameObject::Create("Empty");
    empty->transform().SetParent(&empties->transform(), false);
    empty->AddComponent<Empty>();
  }
  double project = 0, noLabels = 0, reference = 0;
  for (auto _ : state) {
    empties->SetActive(false);
    project += Run(map);
    map.ShowLabels(false);
    noLabels += Run(map);
    map.ShowMap(false);
    empties->SetActive(true);
    reference += Run(map);
    map.ShowMap(true);
  }
  bench::SetRatio(state, project, reference);
  const double n = static_cast<double>(state.iterations());
  state.counters["project_per_model_frame_ns"] = 1e9 * (project - reference) / n / kFrames / kModels;
  state.counters["no_labels_us"] = 1e6 * noLabels / n;
  state.counters["no_labels_ratio"] = noLabels / reference;
}
BENCHMARK(BM_PointFiguresFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
