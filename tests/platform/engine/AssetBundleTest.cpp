/*
 * Writes small bundle files into a temporary folder, opens them and checks what comes out: typed
 * assets, object templates, scenes and errors. Templates become objects through the component
 * registry, which the fixture fills with two small components before each test. These components
 * record when they wake and start, so the tests can tell an inert template from a live copy.
 * Opening works both at once and through an asynchronous request, which needs engine frames to
 * finish. The list of open bundles is shared across the process, so the fixture empties it after
 * each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LittleEndian.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AssetBundle;
using engine::AssetKind;
using engine::BundleWriter;
using engine::GameObject;
using engine::Ref;

// A component as windows have them: properties set from data, read when it wakes.
class Label : public engine::Behaviour {
 public:
  std::string text;
  int size = 0;
  glm::vec3 tint{0.0f};
  // The starting text tells "never woken" apart from "woken with an empty text".
  std::string textAtAwake = "<not awake>";

 protected:
  // Copies the text as it is at this moment, which shows whether properties were set before or
  // after waking.
  void Awake() override { textAtAwake = text; }
};

class Counter : public engine::Behaviour {
 public:
  int starts = 0;

 protected:
  // `Start` comes with a frame and not with `Instantiate`, so the count stays 0 until the engine
  // advances.
  void Start() override { ++starts; }
};

// The tree holds one case of each kind: properties on the root, a rotated child, a grandchild
// reached by path, and an inactive object whose `Counter` must not start.
const char* kWindow = R"(<Template>
  <GameObject name="ViewLogin" layer="5">
    <Transform position="10 20 0" scale="2 2 2"/>
    <Component type="Label" text="Welcome" size="24" tint="1 0.5 0"/>
    <GameObject name="Panel">
      <Transform position="0 -5 0" rotation="0 0 90"/>
      <GameObject name="BtnLogin">
        <Component type="Label" text="Log in"/>
        <Component type="Counter"/>
      </GameObject>
      <GameObject name="Hidden" active="false">
        <Component type="Counter"/>
      </GameObject>
    </GameObject>
  </GameObject>
</Template>)";

// A texture entry is its width and height, four little-endian bytes each, followed by the image
// bytes. The loader takes off these eight bytes, so `bytes()` later gives only "PNGDATA".
std::string TextureBytes(std::uint32_t width, std::uint32_t height) {
  std::string payload;
  engine::PutLittleEndian(payload, width, 4);
  engine::PutLittleEndian(payload, height, 4);
  return payload + "PNGDATA";
}

class AssetBundleTest : public testing::Test {
 protected:
  void SetUp() override {
    // A template names its components and properties by these strings, so registration must come
    // before any template is loaded. It is repeated for each test and so has to accept a name that
    // is already known.
    engine::ComponentRegistry::Register<Label>("Label")
        .Field("text", &Label::text)
        .Field("size", &Label::size)
        .Field("tint", &Label::tint);
    engine::ComponentRegistry::Register<Counter>("Counter");
  }
  // Runs while the engine member still exists. Passing true destroys the loaded objects as well,
  // so nothing stays behind for the next test.
  void TearDown() override { AssetBundle::UnloadAllAssetBundles(true); }

  std::string WriteBundle(const std::string& name, const BundleWriter& writer) {
    const auto path = (folder.Path() / name).string();
    EXPECT_TRUE(writer.Write(path));
    return path;
  }
  // One entry of each kind except a scene, which has its own test.
  std::string SampleBundle() {
    BundleWriter writer;
    writer.Add("Hero.xml", AssetKind::Bytes, "<Root/>");
    writer.Add("ViewLogin.prefab", AssetKind::Template, kWindow);
    writer.Add("flag_1.png", AssetKind::Texture, TextureBytes(64, 32));
    writer.Add("Click.ogg", AssetKind::AudioClip, "OggS");
    writer.Add("form_open.anim", AssetKind::AnimationClip, "<AnimationClip length=\"0.25\" wrap=\"Loop\"/>");
    writer.Add("Patrol.asset", AssetKind::Config, "<Config><Value key=\"speed\" value=\"3\"/></Config>");
    return WriteBundle("sample.data", writer);
  }

  engine::Engine eng;
  testsupport::TempFolder folder;
};

TEST_F(AssetBundleTest, EachKindLoadsAsItsTypeAndNoneForAnotherType) {
  auto bundle = AssetBundle::LoadFromFile(SampleBundle());
  ASSERT_TRUE(bundle);
  // The entry was added as "Hero.xml": lookup ignores case, while the object's name keeps the
  // stored spelling and drops the extension.
  auto text = bundle->LoadAsset<engine::TextAsset>("hero.xml");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "<Root/>");
  EXPECT_EQ(text->name(), "Hero");
  auto texture = bundle->LoadAsset<engine::Texture2D>("flag_1.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 32);
  EXPECT_EQ(texture->bytes(), "PNGDATA");
  EXPECT_EQ(bundle->LoadAsset<engine::AudioClip>("Click.ogg")->bytes(), "OggS");
  auto clip = bundle->LoadAsset<engine::AnimationClip>("form_open.anim");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  EXPECT_EQ(clip->wrapMode(), "Loop");
  EXPECT_EQ(bundle->LoadAsset<engine::ConfigAsset>("Patrol.asset")->Get("speed"), "3");
  EXPECT_TRUE(bundle->LoadAsset<GameObject>("ViewLogin.prefab"));

  // Asking for an existing entry as the wrong type gives an empty handle, just as a missing name
  // does.
  EXPECT_FALSE(bundle->LoadAsset<GameObject>("Hero.xml"));
  EXPECT_FALSE(bundle->LoadAsset<engine::TextAsset>("ViewLogin.prefab"));
  EXPECT_FALSE(bundle->LoadAsset<engine::Texture2D>("Click.ogg"));
  EXPECT_FALSE(bundle->LoadAsset("missing.xml"));
  // The same object every time.
  EXPECT_EQ(bundle->LoadAsset("Hero.xml").Get(), text.Get());
}

TEST_F(AssetBundleTest, UnloadDestroysOrKeepsTheLoadedObjects) {
  const auto path = SampleBundle();
  // Both rounds open the same path, so the second also shows that a file can be opened again after
  // its bundle was unloaded.
  for (const bool destroy : {true, false}) {
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    auto text = bundle->LoadAsset<engine::TextAsset>("Hero.xml");
    auto view = bundle->LoadAsset<GameObject>("ViewLogin.prefab");
    // The component is held by its own handle to show that it shares the fate of the object it
    // belongs to.
    auto label = view->GetComponent<Label>();
    ASSERT_TRUE(text && view && label);
    bundle->Unload(destroy);
    // The bundle's own handle becomes empty in both rounds; the flag decides only about the
    // objects loaded from it.
    EXPECT_FALSE(bundle);
    EXPECT_EQ(static_cast<bool>(text), !destroy);
    EXPECT_EQ(static_cast<bool>(view), !destroy);
    EXPECT_EQ(static_cast<bool>(label), !destroy);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  }
}

TEST_F(AssetBundleTest, TemplateInstantiatesWithChildrenComponentsAndProperties) {
  auto bundle = AssetBundle::LoadFromFile(SampleBundle());
  auto view = bundle->LoadAsset<GameObject>("ViewLogin.prefab");
  ASSERT_TRUE(view);
  // The template itself is outside every scene and never wakes.
  EXPECT_FALSE(view->activeInHierarchy());
  EXPECT_EQ(view->GetComponent<Label>()->textAtAwake, "<not awake>");
  // Lookup by name covers the objects in scenes, so a loaded template cannot be mistaken for a
  // live window.
  EXPECT_FALSE(GameObject::Find("ViewLogin"));

  auto parent = GameObject::Create("UIRoot");
  // The copy wakes inside this call, since `textAtAwake` is checked below before any frame has
  // run.
  auto copy = engine::Object::Instantiate(view, &parent->transform());
  EXPECT_EQ(copy->name(), "ViewLogin(Clone)");
  EXPECT_EQ(copy->transform().parent(), &parent->transform());
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->transform().localPosition(), glm::vec3(10, 20, 0));
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(2));
  auto label = copy->GetComponent<Label>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->textAtAwake, "Welcome");  // properties are in place when it wakes
  EXPECT_EQ(label->size, 24);
  EXPECT_EQ(label->tint, glm::vec3(1, 0.5f, 0));

  auto panel = copy->transform().Find("Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->localPosition(), glm::vec3(0, -5, 0));
  EXPECT_NEAR(panel->localEulerAngles().z, 90.0f, 1e-3f);
  auto button = copy->transform().Find("Panel/BtnLogin");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->gameObject().GetComponent<Label>()->textAtAwake, "Log in");
  // A path lookup from a transform also finds inactive children.
  auto hidden = copy->transform().Find("Panel/Hidden");
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->gameObject().activeSelf());

  // The first frame starts the components of active objects only: the button's counter goes to 1
  // and the hidden one stays at 0.
  eng.Advance(0.1);
  EXPECT_EQ(button->gameObject().GetComponent<Counter>()->starts, 1);
  EXPECT_EQ(hidden->gameObject().GetComponent<Counter>()->starts, 0);
  // A second copy is independent of the first.
  auto second = engine::Object::Instantiate(view);
  second->GetComponent<Label>()->text = "changed";
  EXPECT_EQ(label->text, "Welcome");
}

// One bad part does not spoil the rest: the unknown component is left out, and the `Label` beside
// it is still made with its valid property.
TEST_F(AssetBundleTest, UnknownTypesAndBadPropertiesAreLoggedAndSkipped) {
  BundleWriter writer;
  writer.Add("Odd.prefab", AssetKind::Template, R"(<Template><GameObject name="Odd">
      <Component type="Widget" colour="red"/>
      <Component type="Label" text="kept" size="big" font="Arial"/>
    </GameObject></Template>)");
  auto bundle = AssetBundle::LoadFromFile(WriteBundle("odd.data", writer));
  // The template's faults are reported by `LoadAsset`, not when the bundle is opened, so a capture
  // started here sees them.
  engine::LogCapture log;
  auto odd = bundle->LoadAsset<GameObject>("Odd.prefab");
  ASSERT_TRUE(odd);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown component type \"Widget\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid value \"big\" for Label.size"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown property \"font\" of Label"));
  auto label = odd->GetComponent<Label>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, "kept");
  // A value that cannot be read leaves the field as the class initialised it.
  EXPECT_EQ(label->size, 0);
}

TEST_F(AssetBundleTest, DamagedOrMissingFilesDoNotOpen) {
  auto bytes = BundleWriter().Bytes();
  // Even a bundle without entries has bytes of its own, and losing just the last one must be
  // noticed.
  bytes.resize(bytes.size() - 1);
  testsupport::TempFolder other;
  other.Write("cut.data", bytes);
  engine::LogCapture log;
  EXPECT_FALSE(AssetBundle::LoadFromFile((other.Path() / "cut.data").string()));
  EXPECT_FALSE(AssetBundle::LoadFromFile((other.Path() / "none.data").string()));
  // The warning has to name the file, so that a damaged bundle can be found from the log.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cut.data"));
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Steps frames until the operation is done (the read runs on a worker thread).
void StepUntilDone(engine::Engine& eng, const engine::AsyncOperation& operation) {
  // Both halves of the loop are needed: the sleep gives the worker real time, and the frame lets
  // the engine take over the result. After 2000 rounds, at least two seconds, it gives up without
  // an error, so the caller has to check the outcome.
  for (int i = 0; i < 2000 && !operation.isDone(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    eng.Advance(0.01);
  }
}

TEST_F(AssetBundleTest, AsynchronousOpenCompletesWithTheBundleOrAnError) {
  const auto path = SampleBundle();
  auto request = AssetBundle::LoadFromFileAsync(path);
  StepUntilDone(eng, *request);
  ASSERT_TRUE(request->isDone());
  auto bundle = request->assetBundle();
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("Hero.xml"));
  // Asking the request again gives the same bundle and does not open the file a second time.
  EXPECT_EQ(request->assetBundle().Get(), bundle.Get());

  // Failures arrive as a finished request with an error text and no bundle. The "http" address is
  // turned down for its scheme, so the case needs no network.
  struct Case {
    std::string address;
    const char* error;
  };
  const Case cases[] = {
      {"file://" + (folder.Path() / "absent.data").string(), "cannot read"},
      {"http://example.invalid/x.data", "unsupported address"},
      {"", "empty address"},
  };
  for (const auto& c : cases) {
    auto failed = AssetBundle::DownloadAsync(c.address, 0);
    StepUntilDone(eng, *failed);
    EXPECT_FALSE(failed->assetBundle()) << c.address;
    // Only a part of the message is compared, which leaves its remaining wording free to change.
    EXPECT_NE(failed->error().find(c.error), std::string::npos) << c.address << ": " << failed->error();
  }
  auto viaFile = AssetBundle::DownloadAsync("file://" + path, 0);
  // The same file is opened by address while `bundle` from above is still open.
  StepUntilDone(eng, *viaFile);
  EXPECT_TRUE(viaFile->assetBundle());
}

TEST_F(AssetBundleTest, OpenSceneBundleMakesItsSceneLoadableByName) {
  BundleWriter writer;
  writer.Add("Main.scene", AssetKind::Scene, R"(<Scene>
      <GameObject name="City"><Component type="Label" text="home"/></GameObject>
      <GameObject name="Camera"/>
    </Scene>)");
  auto bundle = AssetBundle::LoadFromFile(WriteBundle("main.scene.data", writer));
  ASSERT_TRUE(bundle);
  // The scene is listed without its ".scene" ending, and that short name is what `LoadScene`
  // takes.
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Main"});
  EXPECT_FALSE(bundle->LoadAsset("Main.scene"));  // scenes are not assets
  // The scene's objects exist and are awake when this returns; no frame is stepped before they are
  // looked up.
  engine::SceneManager::LoadScene("Main");
  auto city = GameObject::Find("City");
  ASSERT_TRUE(city);
  EXPECT_EQ(city->GetComponent<Label>()->textAtAwake, "home");
  EXPECT_TRUE(GameObject::Find("Camera"));
}

}  // namespace
