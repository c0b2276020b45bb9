// The chat window open over 1,000 world lines while the chat plug-in delivers 500 new lines one
// at a time: each delivery rebuilds every cell of the window from its templates (newest first,
// with the map point search, the escaping and the age of each line) and lays the table out.
// The reference, in the same iterations, clones the same cell templates as many times and sets
// the same texts straight into their labels. Printed: the mean time per delivery of each and the
// ratio (project / reference, lower is better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "assets/BundleManager.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "platform/android/ChatStandIn.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "platform/widgets/UILabel.h"
#include "social/QyrChatController.h"
#include "social/QyrChatView.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kHeld = 1000, kDeliveries = 500;

android::ChatStandIn::Line LineOf(int i) {
  android::ChatStandIn::Line line;
  line.senderId = std::to_string(990000 + i % 200);
  line.name = "Player " + std::to_string(i % 200);
  line.message = "Line " + std::to_string(i) + ": meet at K:7 X:120 Y:342 Z:1";
  line.allianceTag = i % 3 == 0 ? "NW" : "";
  line.allianceRank = 1 + i % 5;
  return line;
}

// The label texts the reference sets into one cell.
void FillByHand(engine::GameObject& cell, const android::ChatStandIn::Line& line) {
  const engine::Transform* root = &cell.transform();
  for (const auto& [name, text] :
       std::vector<std::pair<const char*, std::string>>{{"Lab_PlayerName", line.name},
                                                        {"Lab_MainChat", line.message},
                                                        {"Lab_VipLeve", "0"},
                                                        {"Lab_Time", "0s"}})
    if (auto label = TsTools::FindDeepCom<widgets::UILabel>(root, name)) label->SetText(text);
}

void BM_ChatWindowDeliveries(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
  testsupport::TempFolder writable;
  const char* build = std::getenv("VARNHOLD_BINARY_DIR");
  engine::Paths::SetPackagedFolder(
      ((build ? std::filesystem::path(build) : testsupport::BinaryDir()) / "packaged").string());
  engine::Paths::SetWritableFolder(writable.String());
  auto root = engine::GameObject::Create("UIRoot");
  root->AddComponent<BundleManager>();
  auto registry = root->AddComponent<UINodeManager>();
  auto ui = root->AddComponent<UIManager>();
  auto panels = GlobalData::NewGameObject("DefaultUI");
  panels->SetName("Panels");
  panels->transform().SetParent(&root->transform(), false);
  ui->InitCom();
  auto chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
  chat->MaxLines = kHeld + kDeliveries;
  auto view = QyrChatView::ShowView();
  if (!view || !view->m_AlianceItemCopy) throw std::runtime_error("the chat window did not open");

  std::vector<android::ChatStandIn::Line> held;
  for (int i = 0; i < kHeld; ++i) held.push_back(LineOf(i));
  const std::string full = android::ChatStandIn::ToJson(held, 1, 1'800'000'000);
  std::vector<std::string> deliveries;
  for (int i = kHeld; i < kHeld + kDeliveries; ++i)
    deliveries.push_back(android::ChatStandIn::ToJson({LineOf(i)}, i + 1, 1'800'000'000));

  double project = 0, reference = 0;
  for (auto _ : state) {
    chat->ReceiveChatData(full);
    eng.Advance(0.02);  // the cells of the full list go at the frame's end
    auto start = bench::Clock::now();
    for (const std::string& text : deliveries) {
      chat->ReceiveNewData(text);
      eng.Advance(0.02);
    }
    project += bench::SecondsSince(start);
    if (view->m_cells.size() != static_cast<std::size_t>(kHeld + kDeliveries))
      throw std::runtime_error("the window does not hold a cell per line");

    // The reference: the same number of cells cloned and filled, destroyed at each round's end.
    std::vector<engine::Ref<engine::GameObject>> cells;
    start = bench::Clock::now();
    for (int round = 0; round < kDeliveries; ++round) {
      const int count = kHeld + round + 1;
      for (auto& cell : cells) {
        cell->SetActive(false);
        engine::Object::Destroy(cell);
      }
      cells.clear();
      for (int i = count - 1; i >= 0; --i) {
        auto cell = engine::Object::Instantiate(view->m_AlianceItemCopy, view->m_gridTr.Get());
        cell->SetActive(true);
        FillByHand(*cell, LineOf(i));
        cells.push_back(cell);
      }
      eng.Advance(0.02);
    }
    for (auto& cell : cells) engine::Object::Destroy(cell);
    eng.Advance(0.02);
    reference += bench::SecondsSince(start);
  }
  const double perDelivery = static_cast<double>(state.iterations()) * kDeliveries;
  state.counters["project_ms_per_delivery"] = 1e3 * project / perDelivery;
  state.counters["reference_ms_per_delivery"] = 1e3 * reference / perDelivery;
  state.counters["ratio"] = project / reference;
  engine::AssetBundle::UnloadAllAssetBundles(true);
}
BENCHMARK(BM_ChatWindowDeliveries)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
