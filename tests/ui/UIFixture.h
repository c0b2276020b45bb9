// The UI root of the window tests: the engine on a virtual clock, the bundles of the sample
// content (packed by the build) with test-only window templates beside them, and the UI root
// object with its registry, its login view and the HUD "Panels" loaded below it.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "account/ViewLogin.h"
#include "assets/BundleManager.h"
#include "core/GlobalData.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/HudText.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace uitest {

inline std::filesystem::path PackagedContent() {
  const char* build = std::getenv("VARNHOLD_BINARY_DIR");
  return (build ? std::filesystem::path(build) : testsupport::BinaryDir()) / "packaged";
}

class UIRootFixture {
 public:
  UIRootFixture() {
    engine::Paths::SetPackagedFolder(PackagedContent().string());
    engine::Paths::SetWritableFolder(writable.String());
    engine::SettingsStore::Reload();  // the settings of this test's writable folder
  }
  ~UIRootFixture() { engine::AssetBundle::UnloadAllAssetBundles(true); }

  // A template for the UI pool (or another folder) written beside the packed content; the
  // bundles of the writable folder are looked up first.
  void AddTemplate(const std::string& assetPath, const std::string& xml) const {
    std::string bundle = assetPath;
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    engine::BundleWriter writer;
    writer.Add(std::filesystem::path(assetPath).filename().string(), engine::AssetKind::Template, xml);
    writer.Write(writable.Path() / "BundleAssets" / (bundle + ".data"));
  }

  // The root object with the bundle manager, the registry and the UI root; "Panels" from the
  // template "DefaultUI", then the start-up finds of the UI root.
  void StartUIRoot() {
    root = engine::GameObject::Create("UIRoot");
    root->AddComponent<BundleManager>();
    registry = root->AddComponent<UINodeManager>();
    ui = root->AddComponent<UIManager>();
    auto login = engine::GameObject::Create("ViewLogin");
    login->transform().SetParent(&root->transform(), false);
    login->AddComponent<ViewLogin>();
    auto panels = GlobalData::NewGameObject("DefaultUI");
    panels->SetName("Panels");
    panels->transform().SetParent(&root->transform(), false);
    ui->InitCom();
    ui->LoadRoleBaseInfo();
  }

  engine::Transform* Center() const { return ui->CenterAnchor(); }
  void Frame(double seconds = 0.02) { eng.Advance(seconds); }

  // The texts of the floating HUD texts shown so far.
  std::vector<std::string> HudTexts() const {
    std::vector<std::string> out;
    for (int i = 0; ui->m_hudTextPanel && i < ui->m_hudTextPanel->childCount(); ++i) {
      auto text = ui->m_hudTextPanel->GetChild(i)->gameObject().GetComponent<HudText>();
      if (text && text->LabText()) out.push_back(text->LabText()->text());
    }
    return out;
  }

  engine::Engine eng;
  testsupport::TempFolder writable;
  engine::Ref<engine::GameObject> root;
  engine::Ref<UINodeManager> registry;
  engine::Ref<UIManager> ui;
};

}  // namespace uitest
