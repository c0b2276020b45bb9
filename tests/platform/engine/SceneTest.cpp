/*
 * Registers scenes by name with a function that builds their objects, then loads and unloads them
 * and checks what is destroyed, what stays and in which order the handlers run. The first
 * fixture's scenes each create one root whose lifecycle calls go to the shared journal, which the
 * tests empty before the step they check. Outside a frame a load or unload takes effect within the
 * call; one asked for during a frame waits for its end. The second fixture covers held-back
 * activation and the load and unload events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using enginetest::Journal;
using enginetest::Lifecycle;
using enginetest::TakeJournal;
using testing::ElementsAre;

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    // The journal is shared by the whole process, so entries of an earlier test have to go first.
    Journal().clear();
    for (const char* name : {"Login", "Main", "Overlay"}) {
      // The name is captured as a pointer, which stays valid after the loop because it points at a
      // string literal.
      SceneManager::RegisterScene(name, [name](engine::Scene&) {
        GameObject::Create(std::string(name) + "Root")->AddComponent<Lifecycle>();
      });
    }
  }
  engine::Engine eng;
};

TEST_F(SceneTest, LoadingASceneDestroysTheOldScenesObjectsButNotKeptOnes) {
  SceneManager::LoadScene("Login");
  auto loginRoot = GameObject::Find("LoginRoot");
  auto kept = GameObject::Create("Holder");
  kept->AddComponent<Lifecycle>();
  // Has no recorder of its own; it is there to show that a child follows its root into the kept
  // scene.
  auto keptChild = GameObject::Create("HolderChild");
  keptChild->transform().SetParent(&kept->transform());
  GameObject::DontDestroyOnLoad(kept);
  engine::LogCapture log;
  GameObject::DontDestroyOnLoad(keptChild);  // not a root: refused
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "root"));
  // Lets the pending Start calls run, so that after the journal is emptied the load's own calls
  // stand alone.
  eng.Advance(0.1);
  TakeJournal();

  SceneManager::LoadScene("Main");
  // The holder records its calls too, so its absence here shows it was neither disabled nor
  // destroyed.
  EXPECT_THAT(TakeJournal(), ElementsAre("LoginRoot.OnDisable", "LoginRoot.OnDestroy", "MainRoot.Awake",
                                         "MainRoot.OnEnable"));
  // A reference to a destroyed object tests as false, so no pointer to the old root is followed.
  EXPECT_FALSE(loginRoot);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->scene(), &SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(keptChild->scene(), &SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  // The scene of kept objects is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_TRUE(GameObject::Find("Holder/HolderChild"));  // kept objects are found too
  eng.Advance(0.1);
  // Awake and OnEnable ran inside the load, but Start waits for the next frame.
  EXPECT_THAT(TakeJournal(), ElementsAre("MainRoot.Start"));
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameRunsAtItsEndAndCompletesItsOperation) {
  struct Switcher : engine::Behaviour {
    std::shared_ptr<engine::AsyncOperation> op;
    void Update() override {
      // Asked for once; later updates would only report on the same operation.
      if (!op) op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Single);
      Journal().push_back(op->isDone() ? "done in Update" : "pending in Update");
    }
    void LateUpdate() override {
      // Reads the operation without a null check, which holds because Update has run earlier in
      // the frame and set it.
      Journal().push_back(op->isDone() ? "done in LateUpdate" : "pending in LateUpdate");
    }
  };
  SceneManager::LoadScene("Login");
  auto holder = GameObject::Create("switcher");
  auto sw = holder->AddComponent<Switcher>();
  // Without this the switcher would be destroyed along with Login, and its operation could not be
  // read at the end.
  GameObject::DontDestroyOnLoad(holder);
  TakeJournal();
  eng.Advance(0.1);
  // The load waits until after LateUpdate, then the old scene is torn down before the new one is
  // built.
  EXPECT_THAT(TakeJournal(), ElementsAre("LoginRoot.Start", "pending in Update", "pending in LateUpdate",
                                         "LoginRoot.OnDisable", "LoginRoot.OnDestroy", "MainRoot.Awake",
                                         "MainRoot.OnEnable"));
  EXPECT_TRUE(sw->op->isDone());
}

TEST_F(SceneTest, AdditiveLoadsKeepOtherScenesAndUnloadDropsOnlyTheNamedOne) {
  SceneManager::LoadScene("Main");
  SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");  // an additive load does not take over
  EXPECT_TRUE(GameObject::Find("MainRoot"));
  EXPECT_EQ(GameObject::Find("OverlayRoot")->scene(), SceneManager::GetSceneByName("Overlay"));
  TakeJournal();
  auto op = SceneManager::UnloadSceneAsync("Overlay");
  EXPECT_TRUE(op->isDone());
  EXPECT_THAT(TakeJournal(), ElementsAre("OverlayRoot.OnDisable", "OverlayRoot.OnDestroy"));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetSceneByName("Overlay"), nullptr);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedAndChangesNothing) {
  SceneManager::LoadScene("Main");
  engine::LogCapture log;
  auto op = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Single);
  // Done does not mean loaded: a refused load also hands back a finished operation, so callers
  // need not check for null or wait forever.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(GameObject::Find("MainRoot"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
  SceneManager::UnloadSceneAsync("Main");  // the last loaded scene stays
  EXPECT_TRUE(GameObject::Find("MainRoot"));
}

}  // namespace

namespace {

class HeldSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("City",
                                        [](engine::Scene&) { engine::GameObject::Create("CityRoot"); });
  }
  engine::Engine eng;
};

// The last argument holds activation back, so the scene is neither built nor announced however
// many frames pass.
TEST_F(HeldSceneTest, ALoadWithActivationHeldBackWaitsAtNinetyPercentUntilAllowed) {
  std::vector<std::string> loaded;
  auto subscription =
      engine::SceneManager::sceneLoaded().Add([&](engine::Scene& scene) { loaded.push_back(scene.name()); });
  auto load = engine::SceneManager::LoadSceneAsync("City", engine::LoadSceneMode::Additive, false);
  for (int i = 0; i < 3; ++i) eng.Step();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(engine::SceneManager::GetSceneByName("City"), nullptr);
  EXPECT_TRUE(loaded.empty());

  load->SetAllowSceneActivation(true);
  // Allowing activation only lifts the hold; the next step does the building and completes the
  // operation.
  EXPECT_EQ(engine::SceneManager::GetSceneByName("City"), nullptr);  // built at the end of the frame
  eng.Step();
  EXPECT_TRUE(load->isDone());
  ASSERT_NE(engine::SceneManager::GetSceneByName("City"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"City"}));
}

TEST_F(HeldSceneTest, AnUnloadIsAnnouncedWithTheSceneName) {
  std::vector<std::string> unloaded;
  // The handler gets the name alone, where the one for loads gets the scene itself.
  auto subscription =
      engine::SceneManager::sceneUnloaded().Add([&](const std::string& name) { unloaded.push_back(name); });
  engine::SceneManager::LoadScene("City", engine::LoadSceneMode::Additive);
  engine::SceneManager::UnloadSceneAsync("City");
  EXPECT_EQ(unloaded, (std::vector<std::string>{"City"}));
}

}  // namespace
