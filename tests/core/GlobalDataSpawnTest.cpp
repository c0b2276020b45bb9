/*
 * Spawns windows, buildings and battle objects through GlobalData and checks the copies' names,
 * parents and transforms, along with the callbacks and log entries. The spawn fixture writes a few
 * small templates as packaged bundles and starts the real bundle manager over them, so a spawn
 * runs from path to bundle to template to copy. Each window copy also leaves an entry in the
 * manager's release list, which two tests read. The last tests need no bundles and cover the
 * helpers that arrange, clone and destroy children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "core/GlobalData.h"
#include "platform/engine/Debug.h"
#include "tests/assets/BundleFixture.h"

namespace {

using assetstest::BundleFolders;
using engine::GameObject;
using engine::Ref;

// Window component whose name matches both its prefab file and the type attribute in the template.
// Awake copies title into titleAtAwake, which proves that the template's properties are filled in
// before Awake runs and not after it.
class ViewLogin : public engine::Behaviour {
 public:
  std::string title;
  std::string titleAtAwake;

 protected:
  void Awake() override { titleAtAwake = title; }
};

// Needs no behaviour of its own: it gives the typed building overload a component whose type name
// matches a prefab.
class PathArrow : public engine::Behaviour {};

// Template of a bare object with scale 3 and no component, enough for spawns that are checked by
// name or existence.
std::string Model(const std::string& name) {
  return "<Template><GameObject name=\"" + name + "\"><Transform scale=\"3 3 3\"/></GameObject></Template>";
}

class GlobalDataSpawnTest : public testing::Test {
 protected:
  void SetUp() override {
    // Registration maps the type name and the title attribute in the template to this class and
    // its field, so it is done before a template is loaded.
    engine::ComponentRegistry::Register<ViewLogin>("ViewLogin").Field("title", &ViewLogin::title);
    engine::ComponentRegistry::Register<PathArrow>("PathArrow");
    struct Bundle {
      const char* path;
      std::string xml;
    };
    const Bundle bundles[] = {
        {"Prefabs/UI/ViewLogin.prefab", R"(<Template><GameObject name="ViewLogin">
            <Transform position="10 20 0" scale="2 2 2" rotation="0 0 30"/>
            <Component type="ViewLogin" title="Sign in"/>
            <GameObject name="Panel"><GameObject name="BtnLogin"/></GameObject>
          </GameObject></Template>)"},
        {"Prefabs/UI/UI_Default.prefab", Model("UI_Default")},
        {"Building/PathArrow.prefab",
         R"(<Template><GameObject name="PathArrow"><Component type="PathArrow"/></GameObject></Template>)"},
        {"Building/castle_1.prefab", Model("castle_1")},
        {"Prefabs/Hero/hero_1.prefab", Model("hero_1")},
        {"Prefabs/Monster/zombie.prefab", Model("zombie")},
        {"Prefabs/Zhenxing/row.prefab", Model("row")},
        {"Prefabs/Effect/fire.prefab", Model("fire")},
    };
    engine::BundleManifestData manifest;
    for (const auto& b : bundles) {
      // The manifest and the packaged file must use the same normalised bundle name, or the loader
      // would not bring the two together.
      const auto bundle = BundleLoader::NormaliseName(b.path);
      manifest.Set(bundle, {});
      const std::string path = b.path;
      // Inside the bundle the asset is named by the file alone: Prefabs/UI/ViewLogin.prefab gives
      // ViewLogin.prefab. A path without a slash would stay whole, since npos + 1 wraps to 0.
      folders.Packaged(bundle, BundleFolders::Template(path.substr(path.find_last_of('/') + 1), b.xml));
    }
    folders.Manifest(manifest);
    // Started after the manifest and the files are written. The Ref is kept because tests read the
    // manager's release list.
    manager = assetstest::StartBundleManager();
  }

  engine::Engine eng;
  BundleFolders folders;
  Ref<BundleManager> manager;
};

// The cases vary the parent's rotation and scale to separate what the copy takes from the template
// (world rotation, title, children) from what is forced on it (local scale 1, and position 0 when
// a reset is asked for).
TEST_F(GlobalDataSpawnTest, WindowTemplateComesBelowItsParentWithItsPropertiesAsAClone) {
  // The parent's rotation (degrees) and scale; the copy keeps the template's world rotation.
  struct Case {
    bool resetPos;
    glm::vec3 parentDegrees;
    float parentScale;
    glm::vec3 localPosition;
  };
  // Without the reset the copy keeps the template's world position: x 10 below a parent at x 100
  // becomes a local x of -90, while y stays 20. The third case turns and scales the parent, so a
  // local rotation merely copied from the template would show up as a wrong world rotation.
  const Case cases[] = {{true, glm::vec3(0.0f), 1.0f, glm::vec3(0.0f)},
                        {false, glm::vec3(0.0f), 1.0f, glm::vec3(10 - 100, 20, 0)},
                        {true, glm::vec3(0, 90, 45), 4.0f, glm::vec3(0.0f)}};
  const glm::quat templateRotation = engine::EulerRotation(glm::vec3(0, 0, 30));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.resetPos << " " << c.parentDegrees.y);
    auto parent = GameObject::Create("Panels");
    parent->transform().SetLocalPosition(glm::vec3(100, 0, 0));
    parent->transform().SetLocalEulerAngles(c.parentDegrees);
    parent->transform().SetLocalScale(glm::vec3(c.parentScale));
    auto view = GlobalData::NEWUI<ViewLogin>(&parent->transform(), c.resetPos);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->name(), "ViewLogin(Clone)");
    EXPECT_EQ(view->transform().parent(), &parent->transform());
    EXPECT_EQ(view->transform().localScale(), glm::vec3(1.0f));
    const auto position = view->transform().localPosition();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(position[i], c.localPosition[i], 1e-4f);
    const glm::quat rotation = view->transform().rotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(rotation, templateRotation)), 1.0f, 1e-5f);
    // The very local rotation a root at the template's pose gets from a move keeping its world pose.
    auto moved = GameObject::Create("Moved");
    moved->transform().SetLocalRotation(templateRotation);
    moved->transform().SetParent(&parent->transform());
    // This comparison is exact, not within a tolerance, so computing the local rotation along
    // another numeric path can fail here even when the rotation is right.
    EXPECT_EQ(view->transform().localRotation(), moved->transform().localRotation());
    EXPECT_EQ(view->titleAtAwake, "Sign in");
    EXPECT_TRUE(view->transform().Find("Panel/BtnLogin"));
  }
  // Each copy queued the release of its template's asset path.
  ASSERT_EQ(manager->mReleaseLinkedList.size(), std::size(cases));
  for (const auto& entry : manager->mReleaseLinkedList)
    EXPECT_EQ(entry.mResName, "Prefabs/UI/ViewLogin.prefab");
}

// A copy queues the release of the path its load asked for (also when the pool's default stood
// in), one entry a copy, each whole whatever the copies before it queued.
TEST_F(GlobalDataSpawnTest, EachCopyQueuesTheReleaseOfThePathItsLoadAskedFor) {
  const char* names[] = {"ViewLogin", "ViewNowhere", "ViewLogin", "ViewSomewhereElseEntirely"};
  std::size_t queued = manager->mReleaseLinkedList.size();
  for (const char* name : names) {
    ASSERT_TRUE(GlobalData::NewGameObject(name)) << name;
    // The expected size grows by one with each name. The repeated ViewLogin therefore has to add
    // an entry of its own and not share the first one.
    ASSERT_EQ(manager->mReleaseLinkedList.size(), ++queued) << name;
    // ViewNowhere queues Prefabs/UI/ViewNowhere.prefab, although the object made is a copy of
    // UI_Default.
    EXPECT_EQ(manager->mReleaseLinkedList.back().mResName, std::string("Prefabs/UI/") + name + ".prefab");
    EXPECT_TRUE(manager->mReleaseLinkedList.back().mDelRes) << name;
  }
}

TEST_F(GlobalDataSpawnTest, AddByNameResetsPositionAndRotationAndNewGameObjectReturnsWhatItCallsBackWith) {
  auto parent = GameObject::Create("Root");
  parent->transform().SetLocalPosition(glm::vec3(5, 5, 5));
  auto view = GlobalData::AddByName<ViewLogin>("ViewLogin", &parent->transform());
  ASSERT_TRUE(view);
  // The template sits at (10, 20, 0), turned by 30 degrees and scaled by 2. AddByName clears all
  // three, including the rotation that NEWUI keeps.
  EXPECT_EQ(view->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(view->transform().localRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(view->transform().localScale(), glm::vec3(1.0f));

  Ref<GameObject> calledWith;
  int calls = 0;
  auto made = GlobalData::NewGameObject("ViewLogin", [&](const Ref<GameObject>& object) {
    calledWith = object;
    ++calls;
  });
  // The callback has already run once when NewGameObject returns, and both ways hand over the same
  // object.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(made);
  EXPECT_EQ(made, calledWith);
  EXPECT_EQ(made->transform().parent(), nullptr);  // no parent: a root of the scene

  // A window without a template gets the pool's default one.
  EXPECT_EQ(GlobalData::NewGameObject("ViewNowhere")->name(), "UI_Default(Clone)");
  Ref<ViewLogin> component;
  GlobalData::NEWUI<ViewLogin>([&](const Ref<ViewLogin>& v) { component = v; });
  EXPECT_TRUE(component);
}

TEST_F(GlobalDataSpawnTest, BuildingsCallBackWithTheCopyOrNoneAndLogAMissingOne) {
  Ref<GameObject> castle;
  GlobalData::NEWBUILDING("castle_1", [&](const Ref<GameObject>& o) { castle = o; });
  ASSERT_TRUE(castle);
  EXPECT_EQ(castle->name(), "castle_1(Clone)");

  engine::LogCapture log;
  int calls = 0;
  // A missing building still calls back, once and with an empty Ref, so a callback has to test its
  // argument before using it. No default template steps in as it does for windows.
  GlobalData::NEWBUILDING("castle_99", [&](const Ref<GameObject>& o) {
    ++calls;
    EXPECT_FALSE(o);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("[GlobalData] > NEWBUBING > name: castle_99 is not exist."));

  Ref<PathArrow> arrow;
  // Without a name the prefab is found by the component's type name, here
  // Building/PathArrow.prefab.
  GlobalData::NEWBUILDING<PathArrow>([&](const Ref<PathArrow>& a) { arrow = a; });
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->name(), "PathArrow(Clone)");
}

TEST_F(GlobalDataSpawnTest, BattleResourcesLoadByKind) {
  struct Case {
    int type;
    const char* name;
    const char* clone;  // null: no callback
  };
  // The type picks the folder: 0 monsters, 1 Zhenxing, 3 effects, 4 heroes. Types 2 and 5 give no
  // callback even though the names used with them exist as templates for other types.
  const Case cases[] = {
      {0, "zombie", "zombie(Clone)"}, {1, "row", "row(Clone)"}, {3, "fire", "fire(Clone)"},
      {4, "hero_1", "hero_1(Clone)"}, {2, "zombie", nullptr},   {5, "hero_1", nullptr},
      {3, "smoke", nullptr},  // a missing effect is logged and not called back
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    GlobalData::LoadRPGResByType(c.type, c.name,
                                 [&](const Ref<GameObject>& o) { got.push_back(o ? o->name() : ""); });
    // A null clone means the callback must not run at all, which is stricter than being called
    // with an empty object: that would leave an empty string in the list.
    if (c.clone)
      EXPECT_EQ(got, std::vector<std::string>{c.clone}) << c.type;
    else
      EXPECT_TRUE(got.empty()) << c.type << " " << c.name;
  }
  engine::LogCapture log;
  // A null callback is allowed for a missing effect, where the error entry is the only outcome.
  GlobalData::RPGNEWEFFECT("smoke", nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未找到特效资源: smoke"));

  Ref<GameObject> hero;
  GlobalData::NEWHERO("hero_1", [&](const Ref<GameObject>& o) { hero = o; });
  EXPECT_TRUE(hero);
}

// ---------------------------------------------------------------------------------------------

class HierarchyTest : public testing::Test {
 protected:
  // Names of the direct children in sibling order, so a test can compare the whole order at once.
  std::vector<std::string> Children(const GameObject& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.transform().childCount(); ++i)
      names.push_back(parent.transform().GetChild(i)->name());
    return names;
  }
  engine::Engine eng;
};

TEST_F(HierarchyTest, AddChildPlacesTheChildAmongItsSiblings) {
  struct Case {
    bool isFirstChild;
    int index;
    std::vector<std::string> order;
  };
  // Index -1 leaves the choice to isFirstChild; from 0 up the index wins, so {true, 2} puts x
  // third and not first. With x added the last position is 3, and the larger indexes 4 and 9 put
  // it at the end.
  const Case cases[] = {
      {false, -1, {"a", "b", "c", "x"}}, {true, -1, {"x", "a", "b", "c"}}, {false, 0, {"x", "a", "b", "c"}},
      {true, 2, {"a", "b", "x", "c"}},   {false, 4, {"a", "b", "c", "x"}}, {false, 9, {"a", "b", "c", "x"}},
  };
  for (const auto& c : cases) {
    auto parent = GameObject::Create("parent");
    for (const char* name : {"a", "b", "c"})
      GameObject::Create(name)->transform().SetParent(&parent->transform());
    auto child = GameObject::Create("x");
    // Position, scale and rotation all start away from their defaults, so the checks below show
    // that AddChild resets each of them.
    child->transform().SetLocalPosition(glm::vec3(1, 2, 3));
    child->transform().SetLocalScale(glm::vec3(4));
    child->transform().SetLocalEulerAngles(glm::vec3(0, 45, 0));
    GlobalData::AddChild(&parent->transform(), &child->transform(), c.isFirstChild, c.index);
    EXPECT_EQ(Children(*parent), c.order) << c.isFirstChild << " " << c.index;
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(child->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(child->transform().localRotation(), glm::quat(1, 0, 0, 0));
  }
  auto lone = GameObject::Create("lone");
  // A null on either side leaves the hierarchy as it was.
  GlobalData::AddChild(nullptr, &lone->transform());
  GlobalData::AddChild(&lone->transform(), nullptr);
  EXPECT_EQ(lone->transform().parent(), nullptr);
}

TEST_F(HierarchyTest, CloneItemAppendsACopyAndDestroyItemListEmptiesTheList) {
  auto grid = GameObject::Create("grid");
  auto item = GameObject::Create("item");
  auto copy = GlobalData::CloneItem(&grid->transform(), &item->transform());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "item(Clone)");
  EXPECT_EQ(copy->parent(), &grid->transform());
  // With no item to copy, the result is an empty Ref and the grid gets no further child.
  EXPECT_FALSE(GlobalData::CloneItem(&grid->transform(), nullptr));

  auto gone = GameObject::Create("gone");
  // The list mixes the three kinds of entry DestroyItemList has to accept: a live copy, an object
  // destroyed beforehand and an empty Ref.
  std::vector<Ref<engine::Transform>> list{copy, Ref<engine::Transform>(&gone->transform()), {}};
  engine::Object::Destroy(Ref<engine::Object>(gone));
  // The frame lets the destruction of gone take effect first, so its entry is already dead when
  // the list is processed.
  eng.Advance(0.02);
  GlobalData::DestroyItemList(list);
  EXPECT_TRUE(list.empty());
  // The list is empty at once, while the copy and its place below the grid are checked only after
  // a further frame.
  eng.Advance(0.02);
  EXPECT_FALSE(copy);
  EXPECT_EQ(grid->transform().childCount(), 0);
}

}  // namespace
