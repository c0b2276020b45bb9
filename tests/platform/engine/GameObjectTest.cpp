#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace {

using engine::GameObject;
using engine::ObjectPtr;
using engine::Ref;
using enginetest::Journal;
using enginetest::Lifecycle;
using enginetest::Recorder;
using enginetest::TakeJournal;
using testing::ElementsAre;

class GameObjectTest : public testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  void Frame() { eng.Advance(0.1); }
  engine::Engine eng;
};

TEST_F(GameObjectTest, LifecycleRunsAwakeEnableAtAddStartBeforeFirstUpdateAndDisableDestroyAtEnd) {
  auto go = GameObject::Create("a");
  go->AddComponent<Lifecycle>();
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));
  Frame();
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Start"));  // once
  GameObject::Destroy(go);
  EXPECT_TRUE(go);  // destroyed at the end of the frame, not before
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_FALSE(go);
}

TEST_F(GameObjectTest, OneFrameRunsTheStepsInTheirFixedOrder) {
  auto go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  TakeJournal();
  eng.Advance(0.02);  // exactly one fixed step due
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(GameObjectTest, AComponentOnAnInactiveObjectWakesWhenTheObjectFirstBecomesActive) {
  auto go = GameObject::Create("a");
  go->SetActive(false);
  auto c = go->AddComponent<Lifecycle>();
  EXPECT_TRUE(TakeJournal().empty());
  Frame();
  EXPECT_TRUE(TakeJournal().empty());
  go->SetActive(true);
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
}

TEST_F(GameObjectTest, DisablingAComponentStopsItsStepsAndReEnablingResumesThem) {
  auto go = GameObject::Create("a");
  auto r = go->AddComponent<Recorder>();
  Frame();
  r->SetEnabled(false);
  Frame();
  EXPECT_EQ(r->updates, 1);
  r->SetEnabled(true);
  Frame();
  EXPECT_EQ(r->updates, 2);
}

TEST_F(GameObjectTest, SetActivePropagatesEnableAndDisableDownTheTreeRespectingOwnFlags) {
  auto root = GameObject::Create("root");
  auto mid = GameObject::Create("mid");
  auto leaf = GameObject::Create("leaf");
  auto off = GameObject::Create("off");
  mid->transform().SetParent(&root->transform());
  leaf->transform().SetParent(&mid->transform());
  off->transform().SetParent(&mid->transform());
  off->SetActive(false);
  for (auto& g : {root, mid, leaf, off}) g->AddComponent<Lifecycle>();
  TakeJournal();

  root->SetActive(false);
  EXPECT_THAT(TakeJournal(), ElementsAre("root.OnDisable", "mid.OnDisable", "leaf.OnDisable"));
  EXPECT_TRUE(mid->activeSelf());
  EXPECT_FALSE(mid->activeInHierarchy());
  EXPECT_FALSE(leaf->activeInHierarchy());

  root->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("root.OnEnable", "mid.OnEnable", "leaf.OnEnable"));
  EXPECT_FALSE(off->activeInHierarchy());

  off->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("off.Awake", "off.OnEnable"));
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
  auto parked = GameObject::Create("parked");
  parked->SetActive(false);
  auto a = GameObject::Create("a");
  a->AddComponent<Lifecycle>();
  TakeJournal();
  a->transform().SetParent(&parked->transform());
  a->transform().SetParent(nullptr);
  EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(GameObjectTest, HandlesOfADestroyedObjectAndItsPartsTestAbsentAndThrowOnUse) {
  auto go = GameObject::Create("a");
  auto child = GameObject::Create("child");
  child->transform().SetParent(&go->transform());
  Ref<Recorder> comp = child->AddComponent<Recorder>();
  Ref<engine::Transform> tr = Ref<engine::Transform>(&child->transform());
  Ref<engine::Object> asObject = comp;
  Ref<GameObject> other = go;  // a second holder

  GameObject::Destroy(go);
  Frame();
  for (bool present : {static_cast<bool>(go), static_cast<bool>(child), static_cast<bool>(comp),
                       static_cast<bool>(tr), static_cast<bool>(asObject), static_cast<bool>(other)}) {
    EXPECT_FALSE(present);
  }
  EXPECT_EQ(comp.Get(), nullptr);
  EXPECT_TRUE(comp == nullptr);
  EXPECT_THROW(comp->SetEnabled(false), engine::NullReferenceException);
  EXPECT_THROW((void)other->name(), engine::NullReferenceException);
  Frame();  // nothing left to step
}

TEST_F(GameObjectTest, HandlesOfAFreedObjectTestAbsentWithTheirCopiesCastsAndMovedFromHandles) {
  ObjectPtr<GameObject> owner = GameObject::CreateDetached("held");  // freed without Destroy
  Ref<GameObject> go(owner);
  Ref<engine::Object> asObject = go;
  Ref<engine::Transform> tr(&owner->transform());
  Ref<engine::Component> trAsComponent = tr;
  Ref<GameObject> moved = go;
  Ref<GameObject> target = std::move(moved);
  EXPECT_FALSE(moved);  // NOLINT: a moved-from handle is absent
  EXPECT_EQ(target, go);
  EXPECT_EQ(asObject.As<GameObject>(), go);
  EXPECT_EQ(trAsComponent.As<engine::Transform>(), tr);
  EXPECT_FALSE(asObject.As<engine::Transform>());
  EXPECT_EQ(Ref<GameObject>(ObjectPtr<GameObject>()), nullptr);

  owner.reset();
  for (bool present :
       {static_cast<bool>(go), static_cast<bool>(asObject), static_cast<bool>(tr),
        static_cast<bool>(trAsComponent), static_cast<bool>(target),
        static_cast<bool>(asObject.As<GameObject>()), static_cast<bool>(Ref<engine::Object>(tr))}) {
    EXPECT_FALSE(present);
  }
  EXPECT_EQ(go.Get(), nullptr);
  EXPECT_TRUE(go == Ref<GameObject>());
  EXPECT_TRUE(tr == nullptr);
  EXPECT_THROW((void)go->name(), engine::NullReferenceException);
}

// Reaching through an absent handle (empty, destroyed, freed) throws the engine's null reference
// with its standard message, by `->` and by `*`; a live handle reaches its object.
TEST_F(GameObjectTest, ReachingThroughAnAbsentHandleThrowsTheNullReferenceWithItsMessage) {
  ObjectPtr<GameObject> owner = GameObject::CreateDetached("freed");
  auto destroyed = GameObject::Create("destroyed");
  const Ref<GameObject> live = GameObject::Create("live");
  const struct {
    const char* what;
    Ref<GameObject> handle;
  } cases[] = {{"empty", Ref<GameObject>()}, {"destroyed", destroyed}, {"freed", Ref<GameObject>(owner)}};
  GameObject::Destroy(destroyed);
  Frame();
  owner.reset();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int byStar = 0; byStar < 2; ++byStar) {
      try {
        if (byStar) {
          (void)(*c.handle).name();
        } else {
          (void)c.handle->name();
        }
        ADD_FAILURE() << "no exception";
      } catch (const engine::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Object reference not set to an instance of an object");
      }
    }
  }
  EXPECT_EQ(live->name(), "live");
  EXPECT_EQ(&(*live), live.Get());
}

// A cast answers by the target's own type, to a final type (compared as a type) as to any other
// (cast): a handle of each kind of target, and absent and destroyed targets, against each type.
TEST_F(GameObjectTest, CastsToFinalAndOtherTypesAnswerByTheTargetsOwnType) {
  auto go = GameObject::Create("cast");
  auto text = engine::MakeObject<engine::TextAsset>("t", "bytes");
  auto gone = GameObject::Create("gone");
  engine::Object::Destroy(gone);
  Frame();
  struct Case {
    Ref<engine::Object> target;
    bool gameObject, textAsset, transform, component;
  };
  const Case cases[] = {
      {go, true, false, false, false},
      {Ref<engine::Object>(text), false, true, false, false},
      {Ref<engine::Transform>(&go->transform()), false, false, true, true},
      {gone, false, false, false, false},
      {Ref<engine::Object>(), false, false, false, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(c.target.As<GameObject>().Get(), c.gameObject ? go.Get() : nullptr) << i;
    EXPECT_EQ(c.target.As<engine::TextAsset>().Get(), c.textAsset ? text.get() : nullptr) << i;
    EXPECT_EQ(c.target.As<engine::Transform>().Get(), c.transform ? &go->transform() : nullptr) << i;
    EXPECT_EQ(static_cast<bool>(c.target.As<engine::Component>()), c.component) << i;
    EXPECT_EQ(static_cast<bool>(c.target.As<const GameObject>()), c.gameObject) << i;
  }
}

// A handle counts its target's owners: a transform's those of its object, which owns it; a handle
// to an object no shared pointer owns is refused as an owning pointer to it would be.
TEST_F(GameObjectTest, AHandleLivesWithItsTargetsOwnersAndIsRefusedForAnObjectNoneOwns) {
  engine::MeshFilter loose;  // made outside the engine: nothing owns it
  EXPECT_THROW((void)Ref<engine::MeshFilter>(&loose), std::bad_weak_ptr);
  EXPECT_THROW((void)Ref<engine::Component>(&loose), std::bad_weak_ptr);

  ObjectPtr<GameObject> owner = GameObject::CreateDetached("held");
  ObjectPtr<GameObject> second = owner;
  Ref<engine::Transform> tr(&owner->transform());
  Ref<GameObject> go(owner.get());
  owner.reset();  // one owner left
  EXPECT_EQ(tr.Get(), &second->transform());
  EXPECT_EQ(go.Get(), second.get());
  EXPECT_EQ(Ref<engine::Component>(tr).As<engine::Transform>(), tr);
  second.reset();  // none left: the object and its transform are freed
  EXPECT_FALSE(tr);
  EXPECT_FALSE(go);
}

// A handle made from a transform as a transform reads its object's owners in place; made as its
// base types it asks the transform: every kind lives with the object's owners and names the same
// transform.
TEST_F(GameObjectTest, HandlesToATransformOfEachTypeLiveWithItsObjectsOwners) {
  ObjectPtr<GameObject> owner = GameObject::CreateDetached("held");
  engine::Transform* t = &owner->transform();
  const Ref<const engine::Object> handles[] = {
      Ref<engine::Transform>(t),
      Ref<const engine::Transform>(t),
      Ref<engine::Component>(t),
      Ref<engine::Object>(t),
  };
  for (std::size_t i = 0; i < std::size(handles); ++i) {
    EXPECT_EQ(handles[i].Get(), static_cast<const engine::Object*>(t)) << i;
    EXPECT_EQ(handles[i].As<const engine::Transform>().Get(), t) << i;
  }
  EXPECT_EQ(Ref<engine::Transform>(static_cast<engine::Transform*>(nullptr)), nullptr);
  owner.reset();  // the object and its transform are freed
  for (std::size_t i = 0; i < std::size(handles); ++i) EXPECT_FALSE(handles[i]) << i;
}

TEST_F(GameObjectTest, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
  auto go = GameObject::Create("a");
  auto first = go->AddComponent<Recorder>();
  auto second = go->AddComponent<Lifecycle>();
  GameObject::Destroy(second);
  GameObject::Destroy(Ref<engine::Object>(&go->transform()));  // refused: logged
  engine::LogCapture log;
  Frame();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_TRUE(go->GetComponent<engine::Transform>());
  EXPECT_FALSE(go->GetComponent<Lifecycle>());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "transform"));
}

// A look-up of a type the transform is (or derives from) finds it first; one of any other type
// finds the components added, in order, as if the transform were not listed.
TEST_F(GameObjectTest, ALookUpFindsTheTransformExactlyForTheTypesItIs) {
  auto go = GameObject::Create("a");
  auto first = go->AddComponent<Recorder>();
  auto second = go->AddComponent<Lifecycle>();
  engine::Component* transform = &go->transform();
  EXPECT_EQ(go->GetComponent<engine::Transform>().Get(), transform);
  EXPECT_EQ(go->GetComponent<engine::Component>().Get(), transform);
  EXPECT_EQ(go->GetComponent<engine::Object>().Get(), transform);
  EXPECT_EQ(go->GetComponent<engine::Behaviour>().Get(), first.Get());
  EXPECT_EQ(go->GetComponent<Lifecycle>().Get(), second.Get());
  EXPECT_FALSE(go->GetComponent<engine::MeshRenderer>());

  const auto all = go->GetComponents<engine::Component>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].Get(), transform);
  const auto behaviours = go->GetComponents<engine::Behaviour>();
  ASSERT_EQ(behaviours.size(), 2u);
  EXPECT_EQ(behaviours[0].Get(), first.Get());
  EXPECT_EQ(behaviours[1].Get(), second.Get());

  std::vector<const engine::Component*> visited;
  go->ForEachComponent<engine::Component>([&](const engine::Component& c) { visited.push_back(&c); });
  EXPECT_EQ(visited, (std::vector<const engine::Component*>{transform, first.Get(), second.Get()}));
  visited.clear();
  go->ForEachComponent<engine::Behaviour>([&](const engine::Behaviour& c) { visited.push_back(&c); });
  EXPECT_EQ(visited, (std::vector<const engine::Component*>{first.Get(), second.Get()}));
  // A bare object: only its transform.
  auto bare = GameObject::Create("b");
  EXPECT_FALSE(bare->GetComponent<engine::Behaviour>());
  EXPECT_TRUE(bare->GetComponents<Lifecycle>().empty());
  EXPECT_EQ(bare->GetComponents<engine::Component>().size(), 1u);
}

TEST_F(GameObjectTest, DestroyWithDelayWaitsForScaledTime) {
  auto go = GameObject::Create("a");
  GameObject::Destroy(go, 0.25f);
  Frame();
  Frame();
  EXPECT_TRUE(go);
  Frame();
  EXPECT_FALSE(go);
}

class Holder : public engine::Behaviour {
 public:
  int value = 0;
  Ref<engine::Transform> inside;  // a part of this object's tree
  Ref<GameObject> outside;        // something elsewhere
  void RemapReferences(const engine::InstanceMap& map) override { map.Remap(inside); }
};

TEST_F(GameObjectTest, InstantiateCopiesTheTreeNamesTheRootCloneAndCopiesComponentState) {
  auto elsewhere = GameObject::Create("elsewhere");
  auto tpl = GameObject::Create("Item");
  auto icon = GameObject::Create("Icon");
  icon->transform().SetParent(&tpl->transform());
  icon->SetActive(false);
  icon->SetLayer(5);
  tpl->transform().SetLocalPosition({1, 2, 3});
  auto holder = tpl->AddComponent<Holder>();
  holder->value = 7;
  holder->inside = Ref<engine::Transform>(&icon->transform());
  holder->outside = elsewhere;
  holder->SetEnabled(false);
  icon->AddComponent<Lifecycle>();
  TakeJournal();

  auto copy = GameObject::Instantiate(tpl);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Item(Clone)");
  EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
  auto iconCopy = copy->transform().Find("Icon");
  ASSERT_TRUE(iconCopy);  // children keep their names
  EXPECT_FALSE(iconCopy->gameObject().activeSelf());
  EXPECT_EQ(iconCopy->gameObject().layer(), 5);
  auto h = copy->GetComponent<Holder>();
  ASSERT_TRUE(h);
  EXPECT_NE(h.Get(), holder.Get());
  EXPECT_EQ(h->value, 7);
  EXPECT_FALSE(h->enabled());
  EXPECT_EQ(h->inside, iconCopy);      // remapped into the copy
  EXPECT_EQ(h->outside, elsewhere);    // left pointing where it pointed
  EXPECT_TRUE(TakeJournal().empty());  // the copied Lifecycle sits on an inactive object

  h->value = 9;
  EXPECT_EQ(holder->value, 7);
  auto viaComponent = GameObject::Instantiate(holder);
  ASSERT_TRUE(viaComponent);
  EXPECT_EQ(viaComponent->gameObject().name(), "Item(Clone)");
  EXPECT_NE(viaComponent->gameObject().GetInstanceID(), copy->GetInstanceID());
  EXPECT_THROW(GameObject::Instantiate(Ref<GameObject>()), engine::NullReferenceException);
}

// A Holder's references pointed anew through the class it derives from, and a class that does it
// in a handler it keeps private.
class DerivedHolder final : public Holder {};
class PrivateRemapper final : public engine::Behaviour {
 public:
  Ref<engine::Transform> inside;

 private:
  void RemapReferences(const engine::InstanceMap& map) override { map.Remap(inside); }
};

// Whichever class declares it, every copied component's RemapReferences runs, in the order the
// components were copied, and each points into its own copy; components of classes without one
// are copied as before.
TEST_F(GameObjectTest, ACopysComponentsPointIntoItWhicheverOfTheirClassesRemapsThem) {
  auto tpl = GameObject::Create("Tpl");
  auto part = GameObject::Create("Part");
  part->transform().SetParent(&tpl->transform(), false);
  auto derived = tpl->AddComponent<DerivedHolder>();
  derived->inside = Ref<engine::Transform>(&part->transform());
  tpl->AddComponent<engine::MeshRenderer>();
  auto hidden = part->AddComponent<PrivateRemapper>();
  hidden->inside = Ref<engine::Transform>(&tpl->transform());
  auto plain = part->AddComponent<Holder>();
  plain->inside = Ref<engine::Transform>(&part->transform());

  auto copy = GameObject::Instantiate(tpl);
  ASSERT_TRUE(copy);
  const auto partCopy = copy->transform().Find("Part");
  ASSERT_TRUE(partCopy);
  EXPECT_EQ(copy->GetComponent<DerivedHolder>()->inside, partCopy);
  EXPECT_EQ(partCopy->gameObject().GetComponent<PrivateRemapper>()->inside.Get(), &copy->transform());
  EXPECT_EQ(partCopy->gameObject().GetComponent<Holder>()->inside, partCopy);
  EXPECT_TRUE(copy->GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(derived->inside.Get(), &part->transform());  // the originals keep theirs
}

// A Lifecycle with every frame step of its own, derived from a class that has none.
class SteppingLifecycle final : public Lifecycle {
 protected:
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }

 public:
  int fixedSteps = 0;
};

// Once a frame has shown that a class has none of the steps, its later behaviours (made anew or
// copied) are not stepped either, while a class derived from it with steps of its own, and its
// copies, are stepped in every frame from their first, in the order they were enabled.
TEST_F(GameObjectTest, AClassFoundWithoutFrameStepsLeavesTheStepsOfItsDerivedClassesAndCopiesRunning) {
  auto plain = GameObject::Create("plain");
  plain->AddComponent<Lifecycle>();
  Frame();
  Frame();  // plain's first frame found Lifecycle without steps
  TakeJournal();

  auto stepping = GameObject::Create("stepping");
  auto steps = stepping->AddComponent<SteppingLifecycle>();
  auto later = GameObject::Create("later");
  later->AddComponent<Lifecycle>();
  auto plainCopy = GameObject::Instantiate(plain);
  auto steppingCopy = GameObject::Instantiate(stepping);
  const auto copySteps = steppingCopy->GetComponent<SteppingLifecycle>();
  ASSERT_TRUE(copySteps);
  TakeJournal();
  for (int frame = 0; frame < 2; ++frame) {
    Frame();
    auto journal = TakeJournal();
    std::erase_if(journal, [](const std::string& line) { return line.ends_with(".Start"); });
    EXPECT_THAT(journal, ElementsAre("stepping.Update", "stepping(Clone).Update", "stepping.LateUpdate",
                                     "stepping(Clone).LateUpdate"));
  }
  EXPECT_GT(steps->fixedSteps, 0);
  EXPECT_EQ(copySteps->fixedSteps, steps->fixedSteps);
  EXPECT_TRUE(later->GetComponent<Lifecycle>()->isActiveAndEnabled());
  EXPECT_TRUE(plainCopy->GetComponent<Lifecycle>()->isActiveAndEnabled());

  // Disabled and enabled again, a stepping behaviour steps again; a later one of a class without
  // steps still wakes and starts as before.
  steps->SetEnabled(false);
  steps->SetEnabled(true);
  auto third = GameObject::Create("third");
  third->AddComponent<Lifecycle>();
  TakeJournal();
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("third.Start", "stepping(Clone).Update", "stepping.Update",
                                         "stepping(Clone).LateUpdate", "stepping.LateUpdate"));
}

// Every copied object takes its source's own state as it stands (name, active flag, layer,
// static mark, tag, local pose bit for bit, its components in order); only the root's name gets
// the suffix, whatever the name's length (in the string's own room, at its edge, or past it).
TEST_F(GameObjectTest, EachCopiedObjectTakesItsSourcesOwnStateAndOnlyTheRootItsNamesSuffix) {
  const std::vector<std::string> names = {"", "T", "Building", "Building1",
                                          "A much longer template name here"};
  for (const std::string& name : names) {
    auto tpl = GameObject::Create(name);
    auto child = GameObject::Create(name + "/kid");
    child->transform().SetParent(&tpl->transform(), false);
    auto grandchild = GameObject::Create(name);
    grandchild->transform().SetParent(&child->transform(), false);
    tpl->tag = "Player";
    tpl->isStatic = true;
    tpl->SetLayer(GameObject::kMaxLayer);
    child->SetActive(false);
    child->tag = "A tag longer than a string's own room";
    child->SetLayer(3);
    tpl->transform().SetLocalPosition({0.1f, -2.5f, 1e-7f});
    tpl->transform().SetLocalRotation(glm::normalize(glm::quat(0.3f, -0.1f, 0.7f, 0.2f)));
    tpl->transform().SetLocalScale({3.0f, 0.5f, -1.0f});
    grandchild->transform().SetLocalPosition({-0.3f, 1.0f / 3.0f, 7.0f});
    grandchild->transform().SetLocalRotation(glm::normalize(glm::quat(1.0f, 0.2f, 0.0f, -0.4f)));
    grandchild->transform().SetLocalScale({1.5f, 1.5f, 2.0f});
    for (int i = 0; i < 3; ++i) grandchild->AddComponent<engine::MeshRenderer>();  // past the object's room

    auto copy = GameObject::Instantiate(tpl);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), name + "(Clone)");
    ASSERT_EQ(copy->transform().childCount(), 1);
    const GameObject& childCopy = copy->transform().GetChild(0)->gameObject();
    ASSERT_EQ(childCopy.transform().childCount(), 1);
    const GameObject& grandchildCopy = childCopy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(childCopy.name(), name + "/kid");
    EXPECT_EQ(grandchildCopy.name(), name);
    const std::vector<std::pair<const GameObject*, const GameObject*>> pairs = {
        {tpl.Get(), copy.Get()}, {child.Get(), &childCopy}, {grandchild.Get(), &grandchildCopy}};
    for (const auto& [source, made] : pairs) {
      EXPECT_NE(source, made);
      EXPECT_EQ(made->activeSelf(), source->activeSelf());
      EXPECT_EQ(made->layer(), source->layer());
      EXPECT_EQ(made->isStatic, source->isStatic);
      EXPECT_EQ(made->tag, source->tag);
      const engine::Transform& st = source->transform();
      const engine::Transform& t = made->transform();
      EXPECT_EQ(std::memcmp(&t.localPosition(), &st.localPosition(), sizeof(glm::vec3)), 0);
      EXPECT_EQ(std::memcmp(&t.localRotation(), &st.localRotation(), sizeof(glm::quat)), 0);
      EXPECT_EQ(std::memcmp(&t.localScale(), &st.localScale(), sizeof(glm::vec3)), 0);
      EXPECT_EQ(&t.gameObject(), made);
      EXPECT_EQ(made->GetAllComponents().size(), source->GetAllComponents().size());
      EXPECT_EQ(made->GetAllComponents().front().Get(), &t);
    }
    EXPECT_EQ(&copy->transform().GetChild(0)->parent()->gameObject(), copy.Get());
    EXPECT_EQ(grandchildCopy.GetComponents<engine::MeshRenderer>().size(), 3u);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(grandchildCopy.activeInHierarchy());  // below the inactive child
    EXPECT_EQ(tpl->name(), name);                      // the source keeps its own name
  }
}

// The copies of one template bear its names, which stay their own: renaming a copy's root or child
// leaves the source and the other copies as they were, renaming the source leaves the copies made
// before it and names the ones made after, and the names outlive the source. A copy of a copy gets
// the suffix again; a component reports its object's name.
TEST_F(GameObjectTest, CopiesBearTheirSourcesNamesAndRenamingAnyLeavesTheOthers) {
  const std::vector<std::string> names = {"", "T", std::string(8, 'e'), std::string(9, 'p'),
                                          "A much longer template name here"};
  for (const std::string& name : names) {
    auto tpl = GameObject::Create(name);
    auto child = GameObject::Create(name + "/kid");
    child->transform().SetParent(&tpl->transform(), false);
    auto mesh = child->AddComponent<engine::MeshRenderer>();

    auto first = GameObject::Instantiate(tpl);
    auto second = GameObject::Instantiate(tpl);
    ASSERT_TRUE(first && second);
    GameObject& firstChild = first->transform().GetChild(0)->gameObject();
    GameObject& secondChild = second->transform().GetChild(0)->gameObject();
    EXPECT_EQ(first->name(), name + "(Clone)");
    EXPECT_EQ(second->name(), name + "(Clone)");
    EXPECT_EQ(firstChild.name(), name + "/kid");
    EXPECT_EQ(firstChild.GetComponent<engine::MeshRenderer>()->name(), name + "/kid");

    first->SetName("renamed");
    firstChild.SetName("");
    EXPECT_EQ(first->name(), "renamed");
    EXPECT_EQ(firstChild.name(), "");
    EXPECT_EQ(second->name(), name + "(Clone)");
    EXPECT_EQ(secondChild.name(), name + "/kid");
    EXPECT_EQ(tpl->name(), name);
    EXPECT_EQ(child->name(), name + "/kid");
    EXPECT_EQ(mesh->name(), name + "/kid");

    auto ofCopy = GameObject::Instantiate(second);
    ASSERT_TRUE(ofCopy);
    EXPECT_EQ(ofCopy->name(), name + "(Clone)(Clone)");
    EXPECT_EQ(ofCopy->transform().GetChild(0)->gameObject().name(), name + "/kid");

    tpl->SetName(name + "2");
    mesh->SetName("kid2");  // renames the child
    auto third = GameObject::Instantiate(tpl);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->name(), name + "2(Clone)");
    EXPECT_EQ(third->transform().GetChild(0)->gameObject().name(), "kid2");
    EXPECT_EQ(second->name(), name + "(Clone)");
    EXPECT_EQ(secondChild.name(), name + "/kid");

    engine::Object::Destroy(tpl);
    Frame();
    EXPECT_FALSE(tpl);
    EXPECT_EQ(second->name(), name + "(Clone)");
    EXPECT_EQ(secondChild.name(), name + "/kid");
    EXPECT_EQ(third->name(), name + "2(Clone)");
    for (auto* made : {first.Get(), second.Get(), third.Get(), ofCopy.Get()})
      engine::Object::Destroy(Ref<GameObject>(made));
    Frame();
  }
}

// Ids are unique however many objects each thread makes (more than one thread's block of ids
// here) and rise in the order one thread makes its objects.
TEST_F(GameObjectTest, InstanceIdsAreUniqueAcrossThreadsAndRiseOnEachThread) {
  constexpr int kThreads = 4, kEach = 3000;
  std::vector<std::vector<int>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&ids, t] {
      for (int i = 0; i < kEach; ++i) ids[t].push_back(engine::TextAsset("t", "").GetInstanceID());
    });
  for (auto& thread : threads) thread.join();
  std::set<int> all;
  for (const auto& made : ids) {
    EXPECT_TRUE(std::is_sorted(made.begin(), made.end()));
    all.insert(made.begin(), made.end());
  }
  for (int i = 0; i < kEach; ++i) all.insert(GameObject::Create("Main")->GetInstanceID());
  EXPECT_EQ(all.size(), static_cast<std::size_t>((kThreads + 1) * kEach));
}

// Points at an object and follows it into a copy when it was copied along; its Awake can copy
// another template, as views that build their parts do.
class Pointer : public engine::Behaviour {
 public:
  Ref<GameObject> target;
  Ref<GameObject> spawnOnAwake;
  Ref<GameObject> spawned;
  void Awake() override {
    if (spawnOnAwake) spawned = GameObject::Instantiate(spawnOnAwake);
  }
  void RemapReferences(const engine::InstanceMap& map) override { map.Remap(target); }
};

TEST_F(GameObjectTest, EachCopyMapsOnlyWhatItCopiedEvenWhenAnotherCopyRunsInsideIt) {
  auto shared = GameObject::Create("Shared");
  auto first = GameObject::Create("First");
  shared->transform().SetParent(&first->transform());
  auto firstCopy = GameObject::Instantiate(first);  // copies Shared along

  // A later copy of a tree that points at Shared from outside keeps pointing at Shared itself.
  auto part = GameObject::Create("Part");
  auto inner = GameObject::Create("Inner");
  inner->transform().SetParent(&part->transform());
  auto outer = GameObject::Create("Outer");
  auto pointer = outer->AddComponent<Pointer>();
  pointer->target = shared;
  auto partPointer = part->AddComponent<Pointer>();
  partPointer->target = inner;
  auto tpl = GameObject::Create("Tpl");
  auto holder = tpl->AddComponent<Pointer>();
  holder->target = tpl;
  holder->spawnOnAwake = part;  // copies Part from within the copy of Tpl
  outer->transform().SetParent(&tpl->transform());

  auto copy = GameObject::Instantiate(holder);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->gameObject().name(), "Tpl(Clone)");
  EXPECT_EQ(copy->target.Get(), &copy->gameObject());
  auto outerCopy = copy->transform().Find("Outer");
  ASSERT_TRUE(outerCopy);
  EXPECT_EQ(outerCopy->gameObject().GetComponent<Pointer>()->target, shared);
  ASSERT_TRUE(copy->spawned);
  EXPECT_EQ(copy->spawned->name(), "Part(Clone)");
  auto innerCopy = copy->spawned->transform().Find("Inner");
  ASSERT_TRUE(innerCopy);
  EXPECT_EQ(copy->spawned->GetComponent<Pointer>()->target.Get(), &innerCopy->gameObject());
  EXPECT_TRUE(firstCopy->transform().Find("Shared"));
}

TEST_F(GameObjectTest, InstantiateUnderAParentKeepsLocalValuesAndRunsAwakeOfActiveCopies) {
  auto parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  auto tpl = GameObject::Create("T");
  tpl->transform().SetLocalPosition({1, 0, 0});
  tpl->AddComponent<Lifecycle>();
  TakeJournal();
  auto copy = GameObject::Instantiate(tpl, &parent->transform());
  EXPECT_THAT(TakeJournal(), ElementsAre("T(Clone).Awake", "T(Clone).OnEnable"));
  EXPECT_EQ(copy->transform().parent(), &parent->transform());
  EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 0, 0));
  EXPECT_EQ(copy->transform().position(), glm::vec3(11, 0, 0));
}

TEST_F(GameObjectTest, ACopiedRendererHasCopiesOfItsOriginalsMaterialsAndNoneWhenItHadNone) {
  auto tpl = GameObject::Create("Model");
  auto renderer = tpl->AddComponent<engine::MeshRenderer>();
  renderer->material()->SetFloat("_Glow", 0.5f);
  renderer->materials().push_back(std::make_shared<engine::Material>("Second"));
  auto bare = GameObject::Create("Bare")->AddComponent<engine::MeshRenderer>();
  bare->materials().clear();

  auto copy = GameObject::Instantiate(tpl)->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->materials().size(), 2u);
  EXPECT_NE(copy->materials()[0], renderer->materials()[0]);  // its own, not shared
  EXPECT_EQ(copy->materials()[0]->GetFloat("_Glow"), 0.5f);
  EXPECT_EQ(copy->materials()[1]->name(), "Second");
  EXPECT_TRUE(GameObject::Instantiate(bare)->materials().empty());
}

TEST_F(GameObjectTest, AMaterialsTextureOffsetPlaceReadsAndWritesTheOffsetOfItsName) {
  engine::Material material;
  material.SetTextureOffset("_Set", glm::vec2(0.25f, 0.5f));
  glm::vec2& set = material.TextureOffsetSlot("_Set");
  glm::vec2& fresh = material.TextureOffsetSlot("_MainTex");
  EXPECT_EQ(set, glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(fresh, glm::vec2(0.0f));  // as an offset never set reads
  EXPECT_EQ(&material.TextureOffsetSlot("_MainTex"), &fresh);
  // Written through the place, or by name with the place kept: either reads as the other.
  for (int i = 1; i <= 3; ++i) {
    fresh = glm::vec2(-0.1f * static_cast<float>(i), 1.0f);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), fresh);
    material.SetTextureOffset("_MainTex", glm::vec2(static_cast<float>(i), 2.0f));
    EXPECT_EQ(fresh, glm::vec2(static_cast<float>(i), 2.0f));
  }
  EXPECT_EQ(material.GetTextureOffset("_Set"), glm::vec2(0.25f, 0.5f));
  // A copy has its own places, with the values of the original's.
  engine::Material copy(material);
  copy.TextureOffsetSlot("_MainTex") = glm::vec2(9.0f);
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), glm::vec2(3.0f, 2.0f));
  EXPECT_EQ(copy.GetTextureOffset("_Set"), glm::vec2(0.25f, 0.5f));
}

class NotCopyable : public engine::Behaviour {
 public:
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
};

TEST_F(GameObjectTest, AComponentThatCannotBeCopiedIsLeftOutOfTheCopyWithAnError) {
  auto tpl = GameObject::Create("T");
  tpl->AddComponent<NotCopyable>();
  engine::LogCapture log;
  auto copy = GameObject::Instantiate(tpl);
  EXPECT_TRUE(copy);
  EXPECT_FALSE(copy->GetComponent<NotCopyable>());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be copied"));
}

// A component copied along that points at nothing anew, with a value to tell it by.
class Plain : public engine::Behaviour {
 public:
  int value = 0;
};
// Points at a component and an object of its tree and follows them into the copy.
class PartPointer : public engine::Behaviour {
 public:
  Ref<engine::Component> part;
  Ref<GameObject> object;
  void RemapReferences(const engine::InstanceMap& map) override {
    map.Remap(part);
    map.Remap(object);
  }
};

// Components left out of a copy, before, between and after copied ones at each depth, change
// nothing of what the copy's parts are matched with, whether or not one of the tree's components
// points anew: a copy asked for through a component (a copy of that component's object and what
// hangs below it) answers that component's own copy, and the references into the copied tree
// point at the copies, those out of it where they pointed.
TEST_F(GameObjectTest, EachCopiedPartIsMatchedPastComponentsLeftOutWhetherOrNotTheTreeRemaps) {
  for (const bool remaps : {false, true}) {
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform(), false);
    auto grand = GameObject::Create("Grand");
    grand->transform().SetParent(&child->transform(), false);
    std::vector<Ref<Plain>> plains;
    const auto addPlain = [&](const Ref<GameObject>& to) {
      plains.push_back(to->AddComponent<Plain>());
      plains.back()->value = static_cast<int>(plains.size());
    };
    root->AddComponent<NotCopyable>();
    addPlain(root);
    addPlain(root);
    addPlain(child);
    child->AddComponent<NotCopyable>();
    addPlain(child);
    grand->AddComponent<NotCopyable>();
    grand->AddComponent<NotCopyable>();
    addPlain(grand);
    if (remaps) {
      auto pointer = grand->AddComponent<PartPointer>();
      pointer->part = plains[1];
      pointer->object = child;
    }
    engine::LogCapture log;
    for (std::size_t i = 0; i < plains.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "remaps " << remaps << ", component " << i);
      GameObject& source = plains[i]->gameObject();
      const auto sourcePlains = source.GetComponentsInChildren<Plain>(true);
      const auto at = std::find(sourcePlains.begin(), sourcePlains.end(), plains[i]) - sourcePlains.begin();
      auto made = GameObject::Instantiate(plains[i]);
      ASSERT_TRUE(made);
      EXPECT_NE(made.Get(), plains[i].Get());
      EXPECT_EQ(made->value, plains[i]->value);
      GameObject& copy = made->gameObject();
      EXPECT_EQ(copy.name(), source.name() + "(Clone)");
      const auto copiedPlains = copy.GetComponentsInChildren<Plain>(true);
      ASSERT_EQ(copiedPlains.size(), sourcePlains.size());
      EXPECT_EQ(copiedPlains[at], made);
      for (std::size_t k = 0; k < copiedPlains.size(); ++k) {
        EXPECT_NE(copiedPlains[k], sourcePlains[k]);
        EXPECT_EQ(copiedPlains[k]->value, sourcePlains[k]->value);
      }
      EXPECT_FALSE(copy.GetComponentInChildren<NotCopyable>(true));
      if (remaps) {
        auto pointer = copy.GetComponentInChildren<PartPointer>(true);
        ASSERT_TRUE(pointer);
        const bool rootCopied = &source == root.Get();
        const bool childCopied = rootCopied || &source == child.Get();
        EXPECT_EQ(pointer->part.Get(), rootCopied ? copiedPlains[1].Get() : plains[1].Get());
        const GameObject* childCopy =
            rootCopied ? &copy.transform().Find("Child")->gameObject() : (childCopied ? &copy : child.Get());
        EXPECT_EQ(pointer->object.Get(), childCopy);
      }
    }
  }
}

// A copy takes its source's tag whatever it is: the default one, others of its length or one
// character off it, none, or one past the string's own room.
TEST_F(GameObjectTest, ACopyTakesItsSourcesTagWhateverItIs) {
  const std::vector<std::string> tags = {"Untagged",
                                         "",
                                         "Untagge",
                                         "UntaggedX",
                                         "untagged",
                                         "Untaggex",
                                         "Player",
                                         std::string("Untagged\0", 9),
                                         "A tag longer than a string's own room"};
  for (const std::string& tag : tags) {
    SCOPED_TRACE(tag);
    auto tpl = GameObject::Create("T");
    tpl->tag = tag;
    auto copy = GameObject::Instantiate(tpl);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->tag, tag);
    EXPECT_TRUE(copy->CompareTag(tag));
    EXPECT_EQ(tpl->tag, tag);
  }
}

TEST_F(GameObjectTest, FindByPathAndGlobalFindSeeOnlyWhatTheyShould) {
  auto ui = GameObject::Create("UI");
  auto panel = GameObject::Create("Panel");
  auto label = GameObject::Create("Label");
  panel->transform().SetParent(&ui->transform());
  label->transform().SetParent(&panel->transform());

  EXPECT_EQ(ui->transform().Find("Panel/Label"), Ref<engine::Transform>(&label->transform()));
  EXPECT_FALSE(ui->transform().Find("Panel/Missing"));
  EXPECT_FALSE(ui->transform().Find("Label"));  // children only, not any depth

  struct Case {
    const char* query;
    Ref<GameObject> expected;
  };
  for (const Case& c : {Case{"Label", label}, Case{"Panel/Label", label}, Case{"/UI/Panel", panel},
                        Case{"/Panel", {}}, Case{"Nope", {}}, Case{"", {}}}) {
    EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;
  }
  panel->SetActive(false);
  EXPECT_FALSE(GameObject::Find("Label"));           // inactive in the hierarchy
  EXPECT_TRUE(ui->transform().Find("Panel/Label"));  // path lookup sees inactive ones
}

TEST_F(GameObjectTest, ComponentLookupsFollowTheTreeAndSkipInactiveUnlessAsked) {
  auto root = GameObject::Create("root");
  auto a = GameObject::Create("a");
  auto b = GameObject::Create("b");
  a->transform().SetParent(&root->transform());
  b->transform().SetParent(&a->transform());
  auto rb = b->AddComponent<Recorder>();
  auto rb2 = b->AddComponent<Recorder>();
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
  EXPECT_EQ(b->GetComponents<Recorder>().size(), 2u);
  EXPECT_EQ(rb->GetComponentInParent<engine::Transform>(), Ref<engine::Transform>(&b->transform()));
  a->SetActive(false);
  EXPECT_FALSE(root->GetComponentInChildren<Recorder>());
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rb);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_FALSE(engine::Object::FindObjectOfType<Recorder>());
  EXPECT_EQ(engine::Object::FindObjectOfType<Recorder>(true), rb);
}

// A behaviour whose first base is not a component: its component part lies away from the start
// of the object, so a look-up of the whole type must move the pointer back.
struct Counted {
  virtual ~Counted() = default;
  int count = 7;
};
class CountedBehaviour : public Counted, public engine::Behaviour {};
class DerivedRecorder : public Recorder {};

TEST_F(GameObjectTest, LookupsByTypeAnswerTheSameEveryTimeForBasesInterfacesAndOtherTypes) {
  auto plain = GameObject::Create("plain");
  auto both = GameObject::Create("both");
  auto derived = GameObject::Create("derived");
  auto counted = both->AddComponent<CountedBehaviour>();
  auto recorder = both->AddComponent<Recorder>();
  auto derivedRecorder = derived->AddComponent<DerivedRecorder>();
  for (int round = 0; round < 3; ++round) {  // the later rounds answer from what the first saw
    SCOPED_TRACE(round);
    EXPECT_FALSE(plain->GetComponent<Recorder>());
    EXPECT_FALSE(plain->GetComponent<CountedBehaviour>());
    EXPECT_EQ(both->GetComponent<Recorder>(), recorder);
    EXPECT_EQ(both->GetComponent<CountedBehaviour>(), counted);
    EXPECT_EQ(both->GetComponent<engine::Behaviour>(), Ref<engine::Behaviour>(counted));
    ASSERT_TRUE(both->GetComponent<CountedBehaviour>());
    EXPECT_EQ(both->GetComponent<CountedBehaviour>()->count, 7);
    EXPECT_FALSE(derived->GetComponent<CountedBehaviour>());
    EXPECT_EQ(derived->GetComponent<Recorder>(), Ref<Recorder>(derivedRecorder));
    EXPECT_EQ(derived->GetComponent<DerivedRecorder>(), derivedRecorder);
    EXPECT_FALSE(both->GetComponent<DerivedRecorder>());
    EXPECT_EQ(both->GetComponents<engine::Behaviour>().size(), 2u);
    int seen = 0;
    both->ForEachComponent<CountedBehaviour>([&](CountedBehaviour& c) { seen += c.count; });
    EXPECT_EQ(seen, 7);
  }
}

TEST_F(GameObjectTest, SiblingIndexOrdersChildrenAndRejectsCycles) {
  auto p = GameObject::Create("p");
  std::vector<Ref<GameObject>> kids;
  for (const char* n : {"x", "y", "z"}) {
    kids.push_back(GameObject::Create(n));
    kids.back()->transform().SetParent(&p->transform());
  }
  kids[2]->transform().SetAsFirstSibling();
  kids[0]->transform().SetSiblingIndex(99);  // clamped: last
  std::vector<std::string> order;
  for (int i = 0; i < p->transform().childCount(); ++i) order.push_back(p->transform().GetChild(i)->name());
  EXPECT_THAT(order, ElementsAre("z", "y", "x"));
  EXPECT_EQ(kids[1]->transform().GetSiblingIndex(), 1);
  EXPECT_THROW(p->transform().GetChild(3), engine::IndexOutOfRangeException);

  engine::LogCapture log;
  p->transform().SetParent(&kids[0]->transform());
  EXPECT_EQ(p->transform().parent(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetParent"));
}

TEST_F(GameObjectTest, WorldPoseComposesDownTheTreeAndSetParentKeepsItWhenAsked) {
  auto p = GameObject::Create("p");
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalEulerAngles({0, 90, 0});
  p->transform().SetLocalScale({2, 2, 2});
  auto c = GameObject::Create("c");
  c->transform().SetLocalPosition({0, 0, 1});
  c->transform().SetParent(&p->transform(), false);  // local values kept
  const glm::vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 12, 1e-5);  // +Z turned by 90 degrees about Y is +X, doubled
  EXPECT_NEAR(w.y, 0, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  EXPECT_NEAR(c->transform().lossyScale().x, 2, 1e-6);

  c->transform().SetParent(nullptr);  // world pose kept
  EXPECT_NEAR(c->transform().localPosition().x, 12, 1e-5);
  EXPECT_NEAR(c->transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(c->transform().localScale().x, 2, 1e-5);

  c->transform().SetParent(&p->transform());  // world pose kept again
  EXPECT_NEAR(c->transform().localPosition().z, 1, 1e-5);
  EXPECT_NEAR(c->transform().localScale().x, 1, 1e-5);
}

TEST(EulerAngles, RoundTripsAndTurnsAxesTheWayTheEngineDoes) {
  for (glm::vec3 e : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(350, 10, 200),
                      glm::vec3(0, 270, 0), glm::vec3(80, 0, 15)}) {
    glm::vec3 back = engine::EulerAngles(engine::EulerRotation(e));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], e[i], 1e-3) << e.x << "," << e.y << "," << e.z;
  }
  const glm::vec3 f = engine::EulerRotation({0, 90, 0}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1, 1e-6);
  const glm::vec3 down = engine::EulerRotation({90, 0, 0}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(down.y, -1, 1e-6);
  // Z applies first, then X, then Y.
  const glm::quat q = engine::EulerRotation({90, 90, 0});
  const glm::quat manual = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  EXPECT_NEAR(glm::dot(q, manual), 1, 1e-6);
}

TEST_F(GameObjectTest, LayerOutsideTheRangeIsRefused) {
  auto go = GameObject::Create("a");
  engine::LogCapture log;
  go->SetLayer(32);
  go->SetLayer(-1);
  EXPECT_EQ(go->layer(), 0);
  go->SetLayer(31);
  EXPECT_EQ(go->layer(), 31);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layer"));
}

TEST_F(GameObjectTest, TheTransformLivesWithItsObjectAndItsHandlesFollowTheObject) {
  auto go = GameObject::Create("a");
  const auto all = go->GetAllComponents();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().Get(), &go->transform());  // the transform first, as a live handle
  Ref<engine::Transform> found = go->GetComponent<engine::Transform>();
  EXPECT_EQ(found.Get(), &go->transform());
  EXPECT_EQ(found->gameObject().name(), "a");
  EXPECT_EQ(all.front().As<engine::Transform>(), found);

  auto copy = GameObject::Instantiate(go);
  EXPECT_NE(Ref<engine::Transform>(&copy->transform()), found);
  GameObject::Destroy(go);
  Frame();
  EXPECT_FALSE(found);
  EXPECT_FALSE(all.front());
  EXPECT_TRUE(Ref<engine::Transform>(&copy->transform()));
}

TEST_F(GameObjectTest, ChildrenMadeBelowAnInactiveTreeWakeOnlyWhenItBecomesActive) {
  auto parent = GameObject::Create("p");
  parent->SetActive(false);
  auto shown = GameObject::CreateChild(parent->transform(), "shown", true);
  auto hidden = GameObject::CreateChild(parent->transform(), "hidden", false);
  shown->AddComponent<Lifecycle>();
  hidden->AddComponent<Lifecycle>();
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_EQ(shown->transform().parent(), &parent->transform());
  EXPECT_EQ(parent->transform().childCount(), 2);
  EXPECT_EQ(hidden->transform().GetSiblingIndex(), 1);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_EQ(shown->scene(), parent->scene());

  parent->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("shown.Awake", "shown.OnEnable"));
  auto late = GameObject::CreateChild(parent->transform(), "late", true);  // below an active parent
  EXPECT_TRUE(late->activeInHierarchy());
  late->AddComponent<Lifecycle>();
  EXPECT_THAT(TakeJournal(), ElementsAre("late.Awake", "late.OnEnable"));
  EXPECT_EQ(parent->transform().childCount(), 3);
}

// Lets the listed objects go as it is enabled: each is hung below a detached holder that is then
// dropped, so that only the running walk may still own it (it is freed without Destroy). Nothing
// of the behaviour is read after that, since its own object may be among them.
class Freer : public engine::Behaviour {
 public:
  std::vector<GameObject*> targets;

 protected:
  void OnEnable() override {
    const auto targetsNow = targets;
    auto holder = GameObject::CreateDetached("holder");
    for (GameObject* g : targetsNow) g->transform().SetParent(&holder->transform(), false);
  }
};

TEST_F(GameObjectTest, ChildrenAHandlerLetsGoDuringTheActivationWalkAreNotWokenAndAreFreedByItsEnd) {
  struct Row {
    const char* name;
    std::vector<int> freed;  // of c0..c3 (-1: their parent p), let go by c1's handler
    std::vector<std::string> journal;
    std::vector<bool> alive;  // c0..c3 after the walk
  };
  const std::vector<Row> rows = {
      {"a later and an earlier sibling",
       {3, 0},
       {"c0.Awake", "c0.OnEnable", "c1.Awake", "c1.OnEnable", "c0.OnDisable", "c2.Awake", "c2.OnEnable",
        "after.Awake", "after.OnEnable"},
       {false, true, true, false}},
      {"the next sibling and itself",
       {2, 1},
       {"c0.Awake", "c0.OnEnable", "c1.Awake", "c1.OnEnable", "c1.OnDisable", "c3.Awake", "c3.OnEnable",
        "after.Awake", "after.OnEnable"},
       {true, false, false, true}},
      {"their parent, with the handler's own object",
       {-1},
       {"c0.Awake", "c0.OnEnable", "c1.Awake", "c1.OnEnable", "c0.OnDisable", "c1.OnDisable", "after.Awake",
        "after.OnEnable"},
       {false, false, false, false}},
  };
  // With four siblings and with twelve (c4 to c11 wake after c3 and stay, unless their parent
  // went).
  for (const int siblings : {4, 12}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + ", siblings " + std::to_string(siblings));
      Journal().clear();
      auto g = GameObject::Create("g");
      g->SetActive(false);
      GameObject* p = GameObject::CreateChild(g->transform(), "p", true).get();
      std::vector<Ref<GameObject>> c;
      for (int i = 0; i < siblings; ++i) {
        c.emplace_back(GameObject::CreateChild(p->transform(), "c" + std::to_string(i), true));
        c.back()->AddComponent<Lifecycle>();
      }
      GameObject::CreateChild(g->transform(), "after", true)->AddComponent<Lifecycle>();
      auto freer = c[1]->AddComponent<Freer>();
      for (int i : row.freed) freer->targets.push_back(i < 0 ? p : c[i].Get());
      freer.Reset();
      const bool parentStays = row.freed[0] >= 0;
      std::vector<std::string> journal = row.journal;
      std::vector<bool> alive = row.alive;
      for (int i = 4; i < siblings; ++i) {
        if (parentStays) {
          const auto at = journal.end() - 2;  // before "after"
          journal.insert(journal.insert(at, "c" + std::to_string(i) + ".OnEnable"),
                         "c" + std::to_string(i) + ".Awake");
        }
        alive.push_back(parentStays);
      }

      g->SetActive(true);
      EXPECT_EQ(TakeJournal(), journal);
      for (int i = 0; i < siblings; ++i) EXPECT_EQ(static_cast<bool>(c[i]), alive[i]) << i;
      EXPECT_EQ(g->transform().childCount(), parentStays ? 2 : 1);
      GameObject::Destroy(g);
      Frame();
    }
  }
}

TEST_F(GameObjectTest, ACopiedBehaviourRunsAsItsOriginalWould) {
  auto go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Lifecycle>();
  auto copy = GameObject::Instantiate(go);
  EXPECT_TRUE(TakeJournal().empty());
  copy->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("a(Clone).Awake", "a(Clone).OnEnable"));
}

TEST_F(GameObjectTest, BehavioursWithAStepAmongManyWithoutOneAllRunIt) {
  // Runs of behaviours without steps of their own, longer and shorter than eight, between and
  // after the ones with steps.
  std::vector<Ref<Recorder>> stepping;
  for (int i = 0; i < 30; ++i) {
    auto go = GameObject::Create("o" + std::to_string(i));
    if (i == 0 || i == 8 || i == 9 || i == 17 || i == 29)
      stepping.push_back(go->AddComponent<Recorder>());
    else
      go->AddComponent<Lifecycle>();
  }
  for (int frame = 0; frame < 3; ++frame) Frame();
  for (const auto& r : stepping) EXPECT_EQ(r->updates, 3) << r->name();
}

}  // namespace
