/*
 * Builds the start scene from a packaged bundle in three stages: read the file, find and parse the
 * scene entry, create the objects. A failure in the first two is logged and ends the build before
 * any object exists. The component types have to be registered before the scene is loaded, because
 * the parsed data refers to them by name.
 */
#include "core/FirstScene.h"

#include <string>

#include "assets/BundleTableAssetSource.h"
#include "core/DontDestory.h"
#include "core/EventManager.h"
#include "core/Game.h"
#include "core/SoundManager.h"
#include "data/LoadTableData.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Paths.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TemplateData.h"

namespace {

void BuildFirstScene() {
  const std::string path = engine::Paths::PackagedFolder() + "/" + kFirstSceneBundle;
  std::string error;
  auto file = engine::BundleFile::Read(path, &error);
  const engine::BundleEntry* entry = file ? file->Find(kFirstSceneAsset) : nullptr;
  // One check covers an unreadable file, a missing entry and an entry of another kind; the message
  // adds the read error only when there is one.
  if (entry == nullptr || entry->kind != engine::AssetKind::Scene) {
    engine::Debug::LogError("FirstScene: no scene " + std::string(kFirstSceneAsset) + " in " + path +
                            (error.empty() ? std::string() : ": " + error));
    return;
  }
  engine::TemplateError parseError;
  auto document = engine::ParseTemplateDocument(file->Payload(*entry), &parseError);
  if (!document) {
    engine::Debug::LogError("FirstScene: " + path + " line " + std::to_string(parseError.line) + ": " +
                            parseError.message);
    return;
  }
  engine::BuildSceneObjects(*document);
}

}  // namespace

void RegisterFirstSceneComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CDONTDESTORY>("CDONTDESTORY");
  ComponentRegistry::Register<DontDestory>("DontDestory");
  ComponentRegistry::Register<Game>("Game");
  ComponentRegistry::Register<EventManager>("EventManager");
  ComponentRegistry::Register<SoundManager>("SoundManager");
}

void RegisterFirstScene() {
  // Only stores the builder under the scene's name; the body runs when that scene is loaded.
  engine::SceneManager::RegisterScene(kFirstSceneName, [](engine::Scene&) {
    // The tables are read from the asset bundles, through the table pool, once the start-up
    // check has brought them up to date and started the bundle managers.
    LoadTableData::Instance().SetAssetSource(std::make_shared<BundleTableAssetSource>());
    // Comes after the asset source is set, so the objects created here find the tables' source
    // already in place.
    BuildFirstScene();
  });
}
