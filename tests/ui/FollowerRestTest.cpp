/*
 * Checks that followers allowed to rest do exactly what followers called in every frame do.
 * RunFrames builds a fresh FollowScene, makes a case's steps at their frames and returns a Trace
 * of events and snapshots. The test runs each case twice, with rests and without, compares the
 * events one by one and then requires fewer calls from the resting run. The late behaviour stands
 * between followers 2 and 3, so a change made there finds the first three already done for that
 * frame and the others still to come.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/VectorMath.h"
#include "platform/widgets/UICamera.h"
#include "tests/support/LateChange.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIFollowTarget.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testsupport::LateChange;

// What the followers did, in the order they did it, and how often their late step was called.
struct Trace {
  std::vector<std::string> events;
  // Kept out of the events, because this number is meant to differ between the two runs.
  int calls = 0;
};

// Hexadecimal floats are exact, so two positions give the same text only if every coordinate is
// the same, down to the sign of a zero. A float takes at most 16 characters this way, so three
// with their spaces fit the buffer.
std::string Text(const glm::vec3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "%a %a %a", v.x, v.y, v.z);
  return text;
}

// A follower that notes each late step that moved, showed or hid its widget.
class TracedFollower : public UIFollowTarget {
 public:
  // Declaring the copy constructor removes the implicit default one, which has to be asked for
  // again.
  TracedFollower() = default;
  // A copy writes to the same trace but under its own number: the copy of follower 3 shows up as
  // 103.
  TracedFollower(const TracedFollower& other)
      : UIFollowTarget(other), trace(other.trace), index(other.index + 100) {}
  Trace* trace = nullptr;
  int index = 0;

 protected:
  void LateUpdate() override {
    const glm::vec3 before = transform().localPosition();
    const bool shown = gameObject().activeSelf();
    ++trace->calls;
    UIFollowTarget::LateUpdate();
    const glm::vec3 after = transform().localPosition();
    // A call that changes nothing leaves no event, just like a call that was never made. Without
    // this test the two runs would differ in every frame in which a follower rests.
    if (!engine::SameBits(before, after) || shown != gameObject().activeSelf())
      trace->events.push_back(std::to_string(index) + " at " + Text(after) +
                              (gameObject().activeSelf() ? "" : " hid"));
  }
};

// Two cameras (one the main one), a UI camera, four targets below a ground, six followers (one
// below a moved and scaled parent) and, between the third and the fourth in the late order, a
// behaviour that makes a change in the late walk.
struct FollowScene {
  explicit FollowScene(Trace& trace) {
    ui.StartUIRoot();
    mainCamera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    mainCamera->isMainCamera = true;
    spareCamera = GameObject::Create("Spare Camera")->AddComponent<engine::Camera>();
    spareCamera->transform().SetPosition({2.0f, 1.0f, -3.0f});
    uiCamera = GameObject::Create("UI Camera")->AddComponent<widgets::UICamera>();
    ground = GameObject::Create("Ground");
    for (int i = 0; i < 4; ++i) {
      auto target = GameObject::Create("Target" + std::to_string(i));
      target->transform().SetParent(&ground->transform(), false);
      target->transform().SetLocalPosition(
          {3.0f * static_cast<float>(i) - 4.0f, 1.5f * static_cast<float>(i), 20.0f});
      targets.push_back(target);
    }
    heads = GameObject::Create("Heads");
    heads->transform().SetLocalPosition({3.0f, -2.0f, 0.0f});
    heads->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // Targets 0 and 1 have two followers each. Followers 0 and 3 share target 0 from both sides of
    // the late behaviour, so one late move of that target reaches them at different points of the
    // walk.
    const int followed[6] = {0, 1, 2, 0, 3, 1};
    for (int i = 0; i < 6; ++i) {
      // Created at this point of the loop to take its place in the late order between followers 2
      // and 3.
      if (i == 3) change = GameObject::Create("Late Change")->AddComponent<LateChange>();
      auto widget = GameObject::Create("Widget" + std::to_string(i));
      // Follower 1 has to express its place in the space of a parent that is shifted and half as
      // large, so that parent's movement matters to it alone.
      if (i == 1) widget->transform().SetParent(&heads->transform(), false);
      auto follower = widget->AddComponent<TracedFollower>();
      // Must be set before the first frame, as LateUpdate uses the pointer unchecked.
      follower->trace = &trace;
      follower->index = i;
      follower->SetTarget(Ref<engine::Transform>(&targets[followed[i]]->transform()));
      if (i == 5) follower->SetOffset(0.0f, 40.0f, 0.0f);
      followers.push_back(follower);
    }
  }
  GameObject& WidgetOf(int i) { return followers[i]->gameObject(); }
  engine::Transform& TargetOf(int i) { return targets[i]->transform(); }

  // Declared first and so destroyed last: the refs below are let go while the fixture still
  // stands.
  uitest::UIRootFixture ui;
  Ref<engine::Camera> mainCamera, spareCamera;
  Ref<widgets::UICamera> uiCamera;
  Ref<GameObject> ground, heads;
  std::vector<Ref<GameObject>> targets;
  std::vector<Ref<TracedFollower>> followers;  // copies are added at the end
  Ref<LateChange> change;
};

// Each follower as it stands: where, shown or not, on or not; "gone" once destroyed.
std::string Snapshot(const FollowScene& scene) {
  // Catches what no event tells, such as a follower destroyed or switched off, or a widget moved
  // by something other than its late step.
  std::string out;
  for (const auto& follower : scene.followers) {
    if (!follower) {
      out += "gone; ";
      continue;
    }
    out += Text(follower->transform().localPosition()) +
           (follower->gameObject().activeSelf() ? " shown" : " hidden") +
           (follower->isActiveAndEnabled() ? " on; " : " off; ");
  }
  return out;
}

// One change to the scene. Steps of the same frame are made in the order they are listed.
struct Step {
  int frame;
  bool inLateWalk;  // made by the late behaviour between the followers, else before the frame
  std::function<void(FollowScene&)> change;
};

// Frames run from 0 to 8, and a step set for a later one would never be made. The last steps below
// come at frame 5, which leaves three frames for the followers to settle and rest again.
constexpr int kFrames = 9;

// The scene run for a few frames with the steps made at their frames; each frame's events and
// snapshot appended to the trace's events.
Trace RunFrames(const std::vector<Step>& steps, bool rests) {
  // Declared before the scene, whose followers point into it, so that it outlives them.
  Trace trace;
  FollowScene scene(trace);
  scene.ui.eng.AllowRests(rests);
  // Two frames let the followers find their places before any step. Their events land in the trace
  // too, ahead of the mark for frame 0.
  scene.ui.Frame();
  scene.ui.Frame();
  for (int frame = 0; frame < kFrames; ++frame) {
    for (const Step& step : steps) {
      if (step.frame != frame) continue;
      if (step.inLateWalk) {
        // Only stores the change; the behaviour makes it during the Frame call below. It holds a
        // single change, so of two late steps in one frame the last would replace the first.
        scene.change->change = [&scene, change = step.change] { change(scene); };
      } else {
        step.change(scene);
      }
    }
    trace.events.push_back("frame " + std::to_string(frame));
    scene.ui.Frame();
    trace.events.push_back(Snapshot(scene));
  }
  return trace;
}

void MoveCamera(FollowScene& scene) {
  scene.mainCamera->transform().SetPosition({0.5f, -0.25f, 1.0f});
}

void SwitchMainCamera(FollowScene& scene) {
  scene.mainCamera->isMainCamera = false;
  scene.spareCamera->isMainCamera = true;
}

// The copy goes to the end of the list, where Snapshot includes it and later steps reach it as the
// last follower.
void CopyFollower(FollowScene& scene) {
  auto copy = engine::Object::Instantiate(scene.followers[3]);
  scene.followers.push_back(copy);
}

// Every input of a follower's placing changed, alone and together, before a frame and in the
// late walk between the followers: the followers stand, show and move in the same order, frame by
// frame, as with every follower called each frame; and they were called fewer times.
TEST(FollowerRestTest, RestingFollowersDoWhatFollowersCalledEachFrameDo) {
  // The screen outlives each scene, and one case resizes it, so its size is put back after every
  // run. Otherwise the second run would start from another size than the first.
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"nothing", {}},
      {"a target moved",
       {{1, false,
         [](FollowScene& s) {
           s.TargetOf(0).SetPosition({1.0f, 2.0f, 18.0f});
         }}}},
      {"the targets' parent moved",
       {{2, false,
         [](FollowScene& s) {
           // No target's own local position changes here, only its place in the world.
           s.ground->transform().SetPosition({0.0f, 1.0f, 0.0f});
         }}}},
      {"a target moved and back",
       {{1, false,
         [](FollowScene& s) {
           const glm::vec3 was = s.TargetOf(2).position();
           s.TargetOf(2).SetPosition({9.0f, 9.0f, 9.0f});
           // By the time the followers run, the target is back where it was, so nothing may come
           // of the two moves.
           s.TargetOf(2).SetPosition(was);
         }}}},
      {"the main camera moved", {{1, false, MoveCamera}}},
      {"the main camera's lens", {{1, false, [](FollowScene& s) { s.mainCamera->SetFieldOfView(45.0f); }}}},
      {"the main camera's viewport",
       {{1, false,
         [](FollowScene& s) {
           s.mainCamera->SetRect({0.1f, 0.0f, 0.8f, 1.0f});
         }}}},
      {"the UI camera moved",
       {{1, false,
         [](FollowScene& s) {
           s.uiCamera->transform().SetPosition({1.0f, 2.0f, 0.0f});
         }}}},
      {"the screen resized", {{1, false, [](FollowScene&) { engine::Screen::SetResolution(800, 500); }}}},
      {"an offset set", {{1, false, [](FollowScene& s) { s.followers[1]->SetOffset(0.0f, 25.0f, 0.0f); }}}},
      {"an offset set to the one it had",
       {{1, false, [](FollowScene& s) { s.followers[5]->SetOffset(0.0f, 40.0f, 0.0f); }}}},
      {"a widget moved by another",
       {{1, false,
         [](FollowScene& s) {
           // The target and cameras stay as they are; only the follower's own result is disturbed.
           s.WidgetOf(2).transform().SetLocalPosition({7.0f, 7.0f, 0.0f});
         }}}},
      {"the widgets' parent moved",
       {{1, false,
         [](FollowScene& s) {
           s.heads->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
         }}}},
      {"a target assigned directly",
       {{1, false, [](FollowScene& s) { s.followers[0]->target = Ref<engine::Transform>(&s.TargetOf(3)); }}}},
      {"a target assigned the one it had",
       {{1, false, [](FollowScene& s) { s.followers[0]->target = Ref<engine::Transform>(&s.TargetOf(0)); }}}},
      {"a target cleared", {{1, false, [](FollowScene& s) { s.followers[4]->target = nullptr; }}}},
      {"a target reset", {{1, false, [](FollowScene& s) { s.followers[4]->target.Reset(); }}}},
      {"a target set",
       {{1, false,
         [](FollowScene& s) { s.followers[5]->SetTarget(Ref<engine::Transform>(&s.TargetOf(2))); }}}},
      {"a target destroyed", {{1, false, [](FollowScene& s) { engine::Object::Destroy(s.targets[1]); }}}},
      {"the targets' parent destroyed",
       {{1, false, [](FollowScene& s) { engine::Object::Destroy(s.ground); }}}},
      {"the main camera switched", {{1, false, SwitchMainCamera}, {4, false, MoveCamera}}},
      {"the main camera's flag cleared and set",
       {{1, false, [](FollowScene& s) { s.mainCamera->isMainCamera = false; }},
        {3, false, [](FollowScene& s) { s.mainCamera->isMainCamera = true; }}}},
      {"the main camera switched off and on",
       {{1, false, [](FollowScene& s) { s.mainCamera->SetEnabled(false); }},
        {3, false, [](FollowScene& s) { s.mainCamera->SetEnabled(true); }}}},
      {"the main camera's object deactivated and activated",
       {{1, false, [](FollowScene& s) { s.mainCamera->gameObject().SetActive(false); }},
        {4, false, [](FollowScene& s) { s.mainCamera->gameObject().SetActive(true); }}}},
      {"the UI camera switched off and on",
       {{1, false, [](FollowScene& s) { s.uiCamera->SetEnabled(false); }},
        {3, false, [](FollowScene& s) { s.uiCamera->SetEnabled(true); }}}},
      {"the main camera destroyed",
       {{1, false, [](FollowScene& s) { engine::Object::Destroy(s.mainCamera); }}}},
      {"the main camera's object destroyed",
       {{1, false,
         [](FollowScene& s) { engine::Object::Destroy(Ref<GameObject>(&s.mainCamera->gameObject())); }}}},
      {"the UI camera's object destroyed",
       {{1, false,
         [](FollowScene& s) { engine::Object::Destroy(Ref<GameObject>(&s.uiCamera->gameObject())); }}}},
      {"a follower switched off and on",
       {{1, false, [](FollowScene& s) { s.followers[3]->SetEnabled(false); }},
        {2, false,
         [](FollowScene& s) {
           // Follower 3 is off when its target moves and has to catch up once it is switched on at
           // frame 4. Follower 0 has the same target and stays on throughout.
           s.TargetOf(0).SetPosition({0.0f, 0.0f, 30.0f});
         }},
        {4, false, [](FollowScene& s) { s.followers[3]->SetEnabled(true); }}}},
      {"a follower destroyed",
       {{1, false, [](FollowScene& s) { engine::Object::Destroy(Ref<GameObject>(&s.WidgetOf(2))); }}}},
      {"a follower copied and given a target",
       {{1, false, CopyFollower},
        {3, false,
         [](FollowScene& s) { s.followers.back()->SetTarget(Ref<engine::Transform>(&s.TargetOf(2))); }},
        {5, false,
         [](FollowScene& s) {
           // By now the copy and follower 2 share this target, so both have to notice the move.
           s.TargetOf(2).SetPosition({-1.0f, -1.0f, 25.0f});
         }}}},
      {"several at once",
       {{2, false,
         [](FollowScene& s) {
           s.TargetOf(0).SetPosition({1.0f, 1.0f, 21.0f});
           MoveCamera(s);
           s.followers[1]->SetOffset(5.0f, 5.0f, 0.0f);
           s.followers[5]->target = Ref<engine::Transform>(&s.TargetOf(3));
           // Both cameras carry the main flag until the next step, a frame later, clears the first
           // one's.
           s.spareCamera->isMainCamera = true;
         }},
        {3, false, SwitchMainCamera},
        {5, false, [](FollowScene& s) { engine::Object::Destroy(s.targets[3]); }}}},
      {"in the late walk: a target moved",
       {{1, true,
         [](FollowScene& s) {
           // Follower 0 has already run in this walk and follower 3 has not, so the two take up
           // the move in different frames.
           s.TargetOf(0).SetPosition({2.0f, 2.0f, 22.0f});
         }},
        {3, true,
         [](FollowScene& s) {
           // Only follower 4 has this target, and its turn is still to come in the same walk.
           s.TargetOf(3).SetPosition({-2.0f, 2.0f, 22.0f});
         }}}},
      {"in the late walk: the main camera moved", {{2, true, MoveCamera}}},
      {"in the late walk: the main camera switched", {{2, true, SwitchMainCamera}}},
      {"in the late walk: an offset set and a target assigned",
       {{2, true,
         [](FollowScene& s) {
           s.followers[4]->SetOffset(0.0f, -10.0f, 0.0f);
           // Written straight to the field, not through SetTarget, so a resting follower has to
           // notice a plain assignment too.
           s.followers[3]->target = Ref<engine::Transform>(&s.TargetOf(2));
         }}}},
      {"in the late walk: the UI camera switched off",
       {{2, true, [](FollowScene& s) { s.uiCamera->SetEnabled(false); }}}},
  };
  for (const auto& c : cases) {
    const Trace resting = RunFrames(c.steps, true);
    engine::Screen::SetDisplay(width, height);
    const Trace called = RunFrames(c.steps, false);
    engine::Screen::SetDisplay(width, height);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(resting.events.size(), called.events.size()) << c.name;
    for (size_t i = 0; i < called.events.size(); ++i)
      EXPECT_EQ(resting.events[i], called.events[i]) << c.name;
    // Equal events alone would also come from followers that never rest; this shows that some
    // calls really were spared, in every case.
    EXPECT_LT(resting.calls, called.calls) << c.name;
  }
}

}  // namespace
