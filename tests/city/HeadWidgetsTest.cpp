#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "city/BuildHeadPlatView.h"
#include "city/BuildUpFlagView.h"
#include "data/BuildingTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneTypes.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "tests/support/LateChange.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIFollowTarget.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testsupport::LateChange;

// A main camera at the origin looking along +Z and a UI camera at the origin: a point straight
// ahead is at the middle of the screen, which is the UI camera's origin.
class HeadWidgetsTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    StartUIRoot();
    auto main = GameObject::Create("Main Camera");
    main->AddComponent<engine::Camera>()->isMainCamera = true;
    GameObject::Create("UI Camera")->AddComponent<widgets::UICamera>();
    target = GameObject::Create("Building");
    target->transform().SetPosition(glm::vec3(0.0f, 0.0f, 20.0f));
    Frame();
  }
  Ref<GameObject> target;
};

TEST_F(HeadWidgetsTest, AFollowerSitsOverItsTargetPlusItsOffsetAndHidesWhenTheTargetGoes) {
  auto widget = GameObject::Create("Widget");
  auto follow = widget->AddComponent<UIFollowTarget>();
  widget->SetActive(false);
  follow->SetTarget(Ref<engine::Transform>(&target->transform()));
  EXPECT_TRUE(widget->activeSelf());  // a target shows the widget
  follow->SetOffset(0.0f, 60.0f, 0.0f);
  Frame();
  EXPECT_NEAR(widget->transform().localPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(widget->transform().localPosition().y, 60.0f, 1e-3f);
  EXPECT_FLOAT_EQ(widget->transform().localPosition().z, 0.0f);
  target->transform().SetPosition(glm::vec3(5.0f, 0.0f, 20.0f));
  Frame();
  EXPECT_GT(widget->transform().localPosition().x, 0.0f);  // to the right on screen
  engine::Object::Destroy(target);
  Frame();
  Frame();
  EXPECT_FALSE(widget->activeSelf());
}

// After each change, a follower stands where a new follower of the same target and offset is put,
// bit for bit; frames without a change leave it there.
TEST_F(HeadWidgetsTest, AFollowerStandsAfterEachChangeWhereANewFollowerIsPut) {
  auto heads = GameObject::Create("Heads");
  heads->transform().SetLocalPosition({3.0f, -2.0f, 0.0f});
  heads->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  auto widget = GameObject::Create("Widget");
  widget->transform().SetParent(&heads->transform(), false);
  auto follow = widget->AddComponent<UIFollowTarget>();
  follow->SetTarget(Ref<engine::Transform>(&target->transform()));
  follow->SetOffset(0.0f, 60.0f, 0.0f);
  target->transform().SetPosition({4.0f, 3.0f, 20.0f});  // off the middle: a lens change moves it
  Frame();
  const auto mainCamera = engine::Camera::main();
  const Ref<widgets::UICamera> uiCamera(widgets::UICamera::first());
  ASSERT_TRUE(mainCamera && uiCamera);
  glm::vec3 before = widget->transform().localPosition();
  bool firstMainFollowed = true;
  const auto after = [&](const std::string& step, bool moves, const std::function<void()>& change) {
    change();
    auto fresh = GameObject::Create("Fresh");
    fresh->transform().SetParent(&heads->transform(), false);
    auto freshFollow = fresh->AddComponent<UIFollowTarget>();
    freshFollow->SetTarget(follow->target);
    const glm::vec3 offset = follow->offset();
    freshFollow->SetOffset(offset.x, offset.y, offset.z);
    Frame();
    const glm::vec3 now = widget->transform().localPosition();
    EXPECT_EQ(now, fresh->transform().localPosition()) << step;
    // Both stand where the cameras as they are now put the target, bit for bit: nothing kept
    // from an earlier placing (the follower's or one shared between followers) shows through
    // (unless the followers keep a main camera other than the first one a look-up finds).
    const auto main = engine::Camera::main();
    if (firstMainFollowed && main && widgets::UICamera::first() && follow->target) {
      const glm::vec3 screen = main->WorldToScreenPoint(follow->target->position());
      glm::vec3 world = widgets::UICamera::first()->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
      world.z = 0.0f;
      EXPECT_EQ(now, heads->transform().InverseTransformPoint(world) + offset) << step;
    }
    if (moves) {
      EXPECT_NE(now, before) << step;
    } else {
      EXPECT_EQ(now, before) << step;
    }
    before = now;
    engine::Object::Destroy(fresh);
    // The new follower goes at the end of the next frame; in the frame after it, nothing having
    // changed since, the follower's kept check holds as the next change comes.
    Frame();
    Frame();
  };
  after("nothing", false, [] {});
  after("the target moved", true, [&] { target->transform().SetPosition({6.0f, 3.0f, 20.0f}); });
  after("the target moved and back", false, [&] {
    target->transform().SetPosition({9.0f, 3.0f, 20.0f});
    target->transform().SetPosition({6.0f, 3.0f, 20.0f});
  });
  auto ground = GameObject::Create("Ground");
  after("the target hung below a parent in the same place", false,
        [&] { target->transform().SetParent(&ground->transform(), true); });
  after("the target's parent moved", true, [&] { ground->transform().SetLocalPosition({0.0f, 2.0f, 0.0f}); });
  auto other = GameObject::Create("Other Building");
  after("another target in the same place", false, [&] {
    other->transform().SetPosition(target->transform().position());
    follow->SetTarget(Ref<engine::Transform>(&other->transform()));
  });
  // The target taken over without a placing is the one whose moves count from then on.
  after("that other target moved", true, [&] { other->transform().SetPosition({7.0f, 5.0f, 20.0f}); });
  after("the first target moved", false, [&] { target->transform().SetPosition({6.0f, 4.0f, 20.0f}); });
  after("another target elsewhere", true, [&] {
    follow->SetTarget(Ref<engine::Transform>(&target->transform()));
    target->transform().SetPosition({5.0f, 3.0f, 20.0f});
  });
  after("the main camera moved", true, [&] { mainCamera->transform().SetLocalPosition({1.0f, 0.0f, 0.0f}); });
  after("the main camera turned", true, [&] {
    mainCamera->transform().SetLocalEulerAngles({0.0f, 5.0f, 0.0f});
  });
  // A camera's pose can go stale through a transform above it: hung below a rig (wherever that
  // leaves the widgets), then the rig moved.
  auto mainRig = GameObject::Create("Main Camera Rig");
  mainCamera->transform().SetParent(&mainRig->transform(), true);
  Frame();
  before = widget->transform().localPosition();
  after("the main camera's parent moved", true, [&] {
    mainRig->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  });
  after("its field of view", true, [&] { mainCamera->SetFieldOfView(40.0f); });
  after("its field of view set to what it is", false, [&] { mainCamera->SetFieldOfView(40.0f); });
  after("its field of view changed and back", false, [&] {
    mainCamera->SetFieldOfView(50.0f);
    mainCamera->SetFieldOfView(40.0f);
  });
  // The clip planes change the depth of a screen point, not where on the screen it is.
  after("its clip planes", false, [&] {
    mainCamera->SetNearClipPlane(1.0f);
    mainCamera->SetFarClipPlane(500.0f);
  });
  engine::RegisterSceneTypes();
  after("its field of view from a template", true, [&] {
    EXPECT_TRUE(engine::ComponentRegistry::SetProperty(*mainCamera, "Camera", "fieldOfView", "30"));
  });
  auto bystander = GameObject::Create("Bystander Camera")->AddComponent<engine::Camera>();
  after("another camera's lens", false, [&] { bystander->SetFieldOfView(10.0f); });
  after("its viewport", true, [&] { mainCamera->SetRect({0.0f, 0.0f, 0.5f, 1.0f}); });
  after("the screen", true, [&] { engine::Screen::SetResolution(1024, 768); });
  after("the screen set to the size it has", false, [&] { engine::Screen::SetResolution(1024, 768); });
  after("the display", true, [&] { engine::Screen::SetDisplay(1280, 720); });
  after("the UI camera moved", true, [&] { uiCamera->transform().SetLocalPosition({10.0f, 0.0f, 0.0f}); });
  auto uiRig = GameObject::Create("UI Camera Rig");
  uiCamera->transform().SetParent(&uiRig->transform(), true);
  Frame();
  before = widget->transform().localPosition();
  after("the UI camera's parent moved", true, [&] {
    uiRig->transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
  });
  after("the UI camera's size", true, [&] { uiCamera->SetOrthographicSize(2.0f); });
  after("the offset", true, [&] { follow->SetOffset(0.0f, 30.0f, 0.0f); });
  after("the widgets' parent moved", true, [&] { heads->transform().SetLocalPosition({-7.0f, 1.0f, 0.0f}); });
  after("the widget put elsewhere", false, [&] { widget->transform().SetLocalPosition({0.0f, 0.0f, 0.0f}); });
  const auto whileHidden = [&](const std::function<void()>& change) {
    return [&, change] {
      follow->Show(false);
      Frame();
      change();
      Frame();
      follow->Show(true);
    };
  };
  after("the follower hidden and shown", false, whileHidden([] {}));
  after("the target moved while it was hidden", true, whileHidden([&] {
          target->transform().SetPosition({4.0f, 6.0f, 20.0f});
        }));
  after("the main camera moved while it was hidden", true, whileHidden([&] {
          mainCamera->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
        }));
  after("another main camera", true, [&] {
    mainCamera->SetEnabled(false);
    auto next = GameObject::Create("Next Camera");
    next->transform().SetPosition({0.0f, 2.0f, 0.0f});
    next->AddComponent<engine::Camera>()->isMainCamera = true;
  });
  after("another UI camera", true, [&] {
    uiCamera->gameObject().SetActive(false);
    auto next = GameObject::Create("Next UI Camera");
    next->transform().SetPosition({0.0f, 25.0f, 0.0f});
    next->AddComponent<widgets::UICamera>();
  });
  // A look-up while the main camera was handed over finds the new one, which stays the main
  // camera when the old one is made main again.
  firstMainFollowed = false;  // the followers keep the camera that was main in between
  after("the main camera handed over and back", true, [&] {
    const auto current = engine::Camera::main();
    current->isMainCamera = false;
    auto third = GameObject::Create("Third Camera");
    third->transform().SetPosition({0.0f, -3.0f, 0.0f});
    third->AddComponent<engine::Camera>()->isMainCamera = true;
    UIFollowTarget::UIToWorldPos(glm::vec3(0.0f));
    current->isMainCamera = true;
  });
  // The same through a camera made before: no camera made or switched off and no followed pose
  // moved, only a look-up.
  after("the main camera handed over to the bystander and back", true, [&] {
    std::vector<Ref<engine::Camera>> mains;  // each camera a look-up could still take
    for (auto main = engine::Camera::main(); main; main = engine::Camera::main()) {
      main->isMainCamera = false;
      mains.push_back(main);
    }
    bystander->transform().SetPosition({2.0f, 1.0f, 0.0f});
    bystander->isMainCamera = true;
    UIFollowTarget::UIToWorldPos(glm::vec3(0.0f));
    for (const auto& main : mains) main->isMainCamera = true;
  });
  after("nothing again", false, [] {});
  engine::Screen::SetResolution(1136, 640);
}

// A change made between two followers' late updates.
struct ChangeRow {
  const char* step;
  std::function<void()> change;
};

// Each row's change, made between the early and the late follower's late updates: the late one
// stands where the change puts it in that frame, the early one in the next, both bit for bit where
// a new follower is put; two more frames let both find their placing standing again.
template <class Follower, class MakeFollower, class Frame>
void ExpectEachChangeMovesTheLaterFollowerFirst(std::span<const ChangeRow> rows, Follower& early,
                                                Follower& late, LateChange& changer,
                                                const MakeFollower& follower, const Frame& frame) {
  for (const auto& row : rows) {
    const glm::vec3 earlyBefore = early.transform().localPosition();
    const glm::vec3 lateBefore = late.transform().localPosition();
    changer.change = row.change;
    frame();
    EXPECT_EQ(early.transform().localPosition(), earlyBefore) << row.step;  // placed before the change
    EXPECT_NE(late.transform().localPosition(), lateBefore) << row.step;
    auto fresh = follower("Fresh");
    frame();
    EXPECT_NE(early.transform().localPosition(), earlyBefore) << row.step;
    EXPECT_EQ(early.transform().localPosition(), fresh->transform().localPosition()) << row.step;
    EXPECT_EQ(late.transform().localPosition(), fresh->transform().localPosition()) << row.step;
    engine::Object::Destroy(Ref<GameObject>(&fresh->gameObject()));
    frame();  // the new follower goes at its end
    frame();  // both find their placing standing again
  }
}

// A camera that moves or changes its lens between two followers' late updates: the later one
// stands where the change puts it in that frame, the earlier one in the next, both bit for bit
// where a new follower is put.
TEST_F(HeadWidgetsTest, AChangeBetweenTwoFollowersMovesTheLaterOneThatFrameAndTheEarlierOneTheNext) {
  target->transform().SetPosition({4.0f, 3.0f, 20.0f});
  const auto follower = [&](const char* name) {
    auto follow = GameObject::Create(name)->AddComponent<UIFollowTarget>();
    follow->SetTarget(Ref<engine::Transform>(&target->transform()));
    follow->SetOffset(0.0f, 60.0f, 0.0f);
    return follow;
  };
  auto early = follower("Early");
  auto changer = GameObject::Create("Changer")->AddComponent<LateChange>();
  auto late = follower("Late");
  Frame();
  const auto mainCamera = engine::Camera::main();
  const Ref<widgets::UICamera> uiCamera(widgets::UICamera::first());
  ASSERT_TRUE(mainCamera && uiCamera);
  // Each camera hung below a rig, whose move makes the camera's pose stale from above.
  auto mainRig = GameObject::Create("Main Camera Rig");
  mainCamera->transform().SetParent(&mainRig->transform(), true);
  auto uiRig = GameObject::Create("UI Camera Rig");
  uiCamera->transform().SetParent(&uiRig->transform(), true);
  Frame();
  const ChangeRow rows[] = {
      {"the main camera's field of view", [&] { mainCamera->SetFieldOfView(45.0f); }},
      {"the main camera's viewport",
       [&] {
         mainCamera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
       }},
      {"the main camera moved",
       [&] {
         mainCamera->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
       }},
      {"the screen", [&] { engine::Screen::SetResolution(1024, 768); }},
      {"the UI camera's size", [&] { uiCamera->SetOrthographicSize(1.5f); }},
      {"the UI camera moved",
       [&] {
         uiCamera->transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
       }},
      {"the main camera's parent moved",
       [&] {
         mainRig->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
       }},
      {"the UI camera's parent moved",
       [&] {
         uiRig->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
       }},
      {"the main camera's lens changed twice",
       [&] {
         mainCamera->SetFieldOfView(30.0f);
         mainCamera->SetFieldOfView(35.0f);
       }},
  };
  ExpectEachChangeMovesTheLaterFollowerFirst(rows, *early, *late, *changer, follower, [this] { Frame(); });
  engine::Screen::SetResolution(1136, 640);
}

// The same for a change of the followed target's pose or of the widgets' own between two
// followers' late updates, in frames in which both found their placing standing before.
TEST_F(HeadWidgetsTest, ATargetOrWidgetMovedBetweenTwoFollowersMovesTheLaterOneFirst) {
  auto ground = GameObject::Create("Ground");
  target->transform().SetParent(&ground->transform(), true);
  target->transform().SetPosition({4.0f, 3.0f, 20.0f});
  auto heads = GameObject::Create("Heads");
  const auto follower = [&](const char* name) {
    auto widget = GameObject::Create(name);
    widget->transform().SetParent(&heads->transform(), false);
    auto follow = widget->AddComponent<UIFollowTarget>();
    follow->SetTarget(Ref<engine::Transform>(&target->transform()));
    follow->SetOffset(0.0f, 60.0f, 0.0f);
    return follow;
  };
  auto early = follower("Early");
  auto changer = GameObject::Create("Changer")->AddComponent<LateChange>();
  auto late = follower("Late");
  Frame();
  Frame();
  const ChangeRow rows[] = {
      {"the target moved",
       [&] {
         target->transform().SetPosition({5.0f, 3.0f, 20.0f});
       }},
      {"the target turned and moved",
       [&] {
         target->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
         target->transform().SetLocalPosition({3.0f, 1.0f, 20.0f});
       }},
      {"the target's parent moved",
       [&] {
         ground->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
       }},
      {"the target's parent scaled",
       [&] {
         ground->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
       }},
      {"the widgets' parent moved",
       [&] {
         heads->transform().SetLocalPosition({-7.0f, 1.0f, 0.0f});
       }},
      {"the widgets' parent scaled",
       [&] {
         heads->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
       }},
  };
  ExpectEachChangeMovesTheLaterFollowerFirst(rows, *early, *late, *changer, follower, [this] { Frame(); });
}

TEST_F(HeadWidgetsTest, ThePlateShowsTheLevelOfItsRowAndHidesItsBackgroundWithoutOne) {
  auto plate = GlobalData::NEWUI<BuildHeadPlatView>(nullptr);
  ASSERT_TRUE(plate);
  {
    engine::LogCapture log;
    plate->RefreshUI();  // no record yet
    EXPECT_TRUE(log.Contains("BuildHeadPlatView"));
  }
  auto row = std::make_shared<BuildingData>();
  row->id = 100406;
  response::UserBuilding record;
  record.set_position(2);
  record.set_itemid(100406);
  plate->SetTarget(Ref<engine::Transform>(&target->transform()), row, record);
  plate->RefreshUI();
  EXPECT_EQ(plate->m_buildingLevelLabel->text(), "7");
  EXPECT_TRUE(plate->m_levelBG->activeSelf());
  EXPECT_EQ(plate->uiFollowTatget->target.Get(), &target->transform());
  plate->SetTarget(Ref<engine::Transform>(&target->transform()), nullptr, record);
  plate->RefreshUI();
  EXPECT_FALSE(plate->m_levelBG->activeSelf());
}

TEST_F(HeadWidgetsTest, TheFlagFollowsItsBuildingUntilTheFirstTouchAnywhere) {
  BuildUpFlagView::ShowBuildUpFlagView(Ref<engine::Transform>(&target->transform()));
  auto flag = engine::Object::FindObjectOfType<BuildUpFlagView>();
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->target.Get(), &target->transform());
  Frame();
  Frame();
  EXPECT_TRUE(flag);
  engine::Input::SetMouseButton(0, true);
  Frame();
  engine::Input::SetMouseButton(0, false);
  Frame();
  EXPECT_FALSE(flag);
  EXPECT_FALSE(BuildUpFlagView::buildTr());
}

}  // namespace
