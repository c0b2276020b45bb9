#include <gtest/gtest.h>

#include "core/DontDestory.h"
#include "core/FirstScene.h"
#include "core/Game.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Ref;

// A scene that brings its own holder object, as every scene made from the first one does.
void RegisterSceneWithHolder(const char* name) {
  engine::SceneManager::RegisterScene(name, [](engine::Scene&) {
    auto holder = engine::GameObject::Create(kHolderObjectName);
    holder->AddComponent<CDONTDESTORY>();
    holder->AddComponent<DontDestory>();
  });
}

size_t Holders() {
  return engine::Object::FindObjectsOfType<CDONTDESTORY>().size();
}

TEST(DontDestory, OneHolderStaysWhateverTheScenesBringAlong) {
  engine::Engine eng;
  engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());  // the scene data
  const testsupport::TempFolder writable;
  engine::Paths::SetWritableFolder(writable.String());
  const support::ReleaseServer server("0", false);  // the boot's server list
  RegisterFirstScene();
  RegisterSceneWithHolder("Castle");
  RegisterSceneWithHolder("Kindom");
  engine::SceneManager::LoadScene(kFirstSceneName);
  eng.Advance(0.02);
  const Ref<CDONTDESTORY> first = CDONTDESTORY::Instance();
  ASSERT_TRUE(first);
  const Ref<Game> game = Game::Instance();
  ASSERT_TRUE(game);

  // Each load brings a second holder, which goes; the first one and its objects stay. (Loading
  // several times checks that a holder going away leaves the registration alone.)
  for (const char* scene : {"Castle", "Kindom", "Castle"}) {
    SCOPED_TRACE(scene);
    engine::SceneManager::LoadScene(scene);
    eng.Advance(0.02);
    eng.Advance(0.02);
    EXPECT_EQ(Holders(), 1u);
    EXPECT_EQ(CDONTDESTORY::Instance(), first);
    EXPECT_EQ(Game::Instance(), game);
  }
}

TEST(DontDestory, TheRegistrationGoesWithTheRegisteredHolder) {
  engine::Engine eng;
  auto holder = engine::GameObject::Create("Main");
  holder->AddComponent<CDONTDESTORY>();
  EXPECT_TRUE(CDONTDESTORY::Instance());
  engine::Object::Destroy(Ref<engine::Object>(holder.Get()));
  eng.Advance(0.02);
  EXPECT_FALSE(CDONTDESTORY::Instance());
  // A later holder registers itself.
  auto next = engine::GameObject::Create("Main");
  auto component = next->AddComponent<CDONTDESTORY>();
  EXPECT_EQ(CDONTDESTORY::Instance(), component);
}

}  // namespace
