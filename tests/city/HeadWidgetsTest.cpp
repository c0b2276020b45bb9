#include <gtest/gtest.h>

#include "city/BuildHeadPlatView.h"
#include "city/BuildUpFlagView.h"
#include "data/BuildingTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIFollowTarget.h"

namespace {

using engine::GameObject;
using engine::Ref;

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
