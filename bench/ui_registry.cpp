// Cost of the window registry: showing and hiding a window of 200 widgets through
// UINodeManager (cached, and built afresh from its template each time), with the background,
// the pop-up count and the UI root's menu switch that every show and hide brings.
#include <benchmark/benchmark.h>

#include <string>

#include "assets/BundleManager.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/BundleManifest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Times the window registry from bundle files on disk up to visible widgets. The UIRoot fixture
// writes its bundles to a temporary folder and registers the window type, then creates the
// managers on one root object, so the content is in place before a window is asked for. Each
// benchmark builds its own UIRoot ahead of the timed loop and passes one id to ShowUINodes and
// HideUINode. The remove time, and whether a frame runs in the loop, separate the cached case from
// the rebuilt one.
class BenchWindow : public PopupPanel {};

// Rows of a background sprite, a label and a button with its sprite: 200 widgets in all.
std::string WindowTemplate(int widgets) {
  std::string xml =
      "<Template><GameObject name=\"BenchWindow\"><Component type=\"UIPanel\" depth=\"20\"/>"
      "<Component type=\"BenchWindow\" IsOverrideOpen=\"true\"/><GameObject name=\"Grid\">"
      "<Component type=\"UIGrid\" cellHeight=\"60\"/>";
  // Counts widgets, not rows: a full row adds three, a button and its sprite counting as one. For
  // 200, rows 0 to 65 make 198, and row 66 adds a sprite and a label, so the last row has no
  // button.
  for (int made = 0, row = 0; made < widgets; ++row) {
    xml += "<GameObject name=\"" + std::to_string(row) +
           "\"><Component type=\"UISprite\" spriteName=\"row_bg\"/>";
    if (++made < widgets) {
      xml +=
          "<GameObject name=\"Lab_Name\"><Component type=\"UILabel\" text=\"[ffcc00]Row[-]\"/></GameObject>";
      ++made;
    }
    if (made < widgets) {
      xml +=
          "<GameObject name=\"Btn_Go\"><Component type=\"UISprite\" spriteName=\"btn_go\"/>"
          "<Component type=\"UIButton\"/></GameObject>";
      ++made;
    }
    xml += "</GameObject>";
  }
  return xml + "</GameObject></GameObject></Template>";
}

class UIRoot {
 public:
  UIRoot() {
    engine::Paths::SetPackagedFolder(folder.String());
    engine::Paths::SetWritableFolder(folder.String());
    RegisterWindowType<BenchWindow>("BenchWindow");
    // The manifest is written with no entries, so it names no dependencies for the bundles below.
    Bundle("BundleAssets", "AssetBundleManifest", engine::AssetKind::Manifest,
           engine::BundleManifestData().Serialize());
    Bundle("prefabs/ui/benchwindow.prefab.data", "BenchWindow.prefab", engine::AssetKind::Template,
           WindowTemplate(200));
    Bundle("prefabs/ui/viewbackground.prefab.data", "ViewBackground.prefab", engine::AssetKind::Template,
           "<Template><GameObject name=\"ViewBackground\"><Component type=\"ViewBackground\"/>"
           "<GameObject name=\"Bak\"><Component type=\"UISprite\"/></GameObject></GameObject></Template>");
    Bundle("prefabs/ui/defaultui.prefab.data", "DefaultUI.prefab", engine::AssetKind::Template,
           "<Template><GameObject name=\"DefaultUI\"><GameObject name=\"Anchor_Center\"/><GameObject "
           "name=\"Anchor_TopLeft\"/>"
           "<GameObject name=\"Anchor_BottomRight\"><GameObject name=\"ViewMainOptionMenu\">"
           "<Component type=\"ViewMainOptionMenu\"/></GameObject></GameObject></GameObject></Template>");
    root = engine::GameObject::Create("UIRoot");
    root->AddComponent<BundleManager>();
    registry = root->AddComponent<UINodeManager>();
    ui = root->AddComponent<UIManager>();
    // The panels are put below the root before InitCom runs, and the benchmarks then take their
    // parent from CenterAnchor().
    auto panels = GlobalData::NewGameObject("DefaultUI");
    panels->SetName("Panels");
    panels->transform().SetParent(&root->transform(), false);
    ui->InitCom();
  }
  // A destructor's body runs before the members are destroyed, so the bundles are unloaded while
  // the engine and the folder still exist.
  ~UIRoot() { engine::AssetBundle::UnloadAllAssetBundles(true); }

  void Bundle(const std::string& file, const std::string& asset, engine::AssetKind kind,
              const std::string& bytes) {
    engine::BundleWriter writer;
    writer.Add(asset, kind, bytes);
    writer.Write(folder.Path() / "BundleAssets" / file);
  }

  // Member order matters: the context and the engine are built first and destroyed last, so the
  // references below are released while both are still alive.
  ClientContext context;  // registers the UI framework's components
  engine::Engine eng;
  testsupport::TempFolder folder;
  engine::Ref<engine::GameObject> root;
  engine::Ref<UINodeManager> registry;
  engine::Ref<UIManager> ui;
};

void BM_RegistryShowHideCachedWindow200(benchmark::State& state) {
  UIRoot root;
  const auto id = UIMANAGE_MUTEX::MessageBox;
  root.registry->ShowUINodes<BenchWindow>(id, root.ui->CenterAnchor(), 5.0f);
  root.eng.Advance(0.02);  // first show done
  root.registry->HideUINode(id, 5.0f);
  // The loop never advances the engine, so no engine time passes between a hide and the next show
  // that could use up the remove time of 5.
  for (auto _ : state) {
    root.registry->ShowUINodes<BenchWindow>(id, root.ui->CenterAnchor(), 5.0f);
    root.registry->HideUINode(id, 5.0f);
  }
  state.SetLabel("registry show + hide of a cached window");
}
BENCHMARK(BM_RegistryShowHideCachedWindow200)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_RegistryShowRemoveWindow200(benchmark::State& state) {
  UIRoot root;
  const auto id = UIMANAGE_MUTEX::MessageBox;
  for (auto _ : state) {
    root.registry->ShowUINodes<BenchWindow>(id, root.ui->CenterAnchor(), 0.0f);
    root.registry->HideUINode(id, 0.0f);
    // The frame belongs to the measured time: it completes the removal, so that the next show of
    // the same id has to build the window again.
    root.eng.Advance(0.02);  // removed and destroyed
  }
  state.SetLabel("registry show from the template + hide with remove time 0 + one frame");
}
BENCHMARK(BM_RegistryShowRemoveWindow200)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
