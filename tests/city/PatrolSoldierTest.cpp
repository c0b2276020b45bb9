// The patrol soldiers: the figures of the open areas start group by group half a second apart,
// a hero's template is never a patrol figure, a figure turns about at the end of each leg, and
// the figures are made once per run.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "city/PatrolSoldier.h"
#include "data/TableDefine.h"
#include "platform/engine/Debug.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"

namespace {

using namespace logintest;
using engine::Ref;

// Drives the patrol figures in simulated time: the fixture installs three areas and four
// templates, and the tests step frames of 0.02 s and look at which figures exist and where they
// stand. The manager is a singleton that takes its configuration from a public field, so a test
// sets the field before CreatePatrolSoldier and steps frames afterwards to let the waiting groups
// appear. Two tests go round the manager, one walking a single figure and one reading a
// configuration asset.
std::shared_ptr<CityAreaData> Area(int id, int campaign) {
  auto row = std::make_shared<CityAreaData>();
  row->id = id;
  row->campaign_id = campaign;
  return row;
}

// The defaults give a leg of 5 units at 1 unit a second, so a figure reaches its first turn after
// 5 s, or 250 frames.
SoldierItem Figure(std::string name, float distance = 5.0f, float speed = 1.0f) {
  SoldierItem item;
  item.name = std::move(name);
  item.position = glm::vec3(10.0f, 0.0f, 0.0f);
  item.moveSpeed = speed;
  item.distance = distance;
  return item;
}

class PatrolSoldierTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    rows = {Area(301, -1), Area(302, 101), Area(305, -1)};
    testsupport::SetTableRows(TableDefine::city_area, rows);
    // hero_guard gets a template like the others, so its absence from the scene comes from the
    // rule about heroes and not from a missing template.
    for (const char* name : {"soldier_a", "soldier_b", "soldier_c", "hero_guard"})
      AddTemplate(std::string("Prefabs/Zhenxing/") + name + ".prefab",
                  std::string("<Template><GameObject name=\"") + name + "\"/></Template>");
  }
  // Area 301 (open), 302 (locked) and 305 (open), one group each in that order.
  static PatrolSoldierConfig Config() {
    PatrolSoldierConfig config;
    // With the locked area in the middle, the wait of soldier_c tells two ways of counting apart:
    // 2 x 0.5 s = 1 s by place in the list, 0.5 s if locked groups were skipped.
    config.soldierGroupList = {{301, {Figure("soldier_a"), Figure("hero_guard")}},
                               {302, {Figure("soldier_b")}},
                               {305, {Figure("soldier_c")}}};
    return config;
  }
  static std::vector<std::string> Figures() {
    std::vector<std::string> names;
    for (const auto& soldier : engine::Object::FindObjectsOfType<PatrolSoldier>())
      names.push_back(soldier->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::shared_ptr<CityAreaData>> rows;
};

TEST_F(PatrolSoldierTest, GroupsOfOpenAreasStartHalfASecondApartByTheirPlaceInTheList) {
  auto& manage = PatrolSoldierManage::Instance();
  manage.patrolSoldierConfig = std::make_unique<PatrolSoldierConfig>(Config());
  manage.CreatePatrolSoldier(rows);
  Frame();
  EXPECT_EQ(Figures(), std::vector<std::string>{"soldier_a(Clone)"}) << "the hero's template is left out";
  for (int i = 0; i < 45; ++i) Frame();  // 0.92 s
  EXPECT_EQ(Figures().size(), 1u) << "the group at index 2 waits a whole second";
  // 56 frames make 1.12 s, past the 1 s wait of index 2.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Figures(), (std::vector<std::string>{"soldier_a(Clone)", "soldier_c(Clone)"}));

  // Made once per run: a second set-up adds nothing.
  manage.CreatePatrolSoldier(rows);
  // 1.2 s is longer than the longest wait, so a second set of figures would have appeared by now.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Figures().size(), 2u);
}

TEST_F(PatrolSoldierTest, AFigureTurnsAboutAtTheEndOfEachLeg) {
  auto object = engine::GameObject::Create("walker");
  auto soldier = object->AddComponent<PatrolSoldier>();
  soldier->SetData(Figure("walker", 5.0f, 1.0f));
  // Read after SetData, so that a rotation set there is already part of the reference direction.
  const glm::vec3 forward = object->transform().forward();
  for (int i = 0; i < 240; ++i) Frame();  // 4.8 s: still on the first leg
  EXPECT_NEAR(glm::distance(object->transform().position(), glm::vec3(10.0f, 0.0f, 0.0f)), 4.8f, 0.05f);
  EXPECT_GT(glm::dot(object->transform().forward(), forward), 0.99f);
  for (int i = 0; i < 25; ++i) Frame();  // past 5 s: turned about and walking back
  EXPECT_LT(glm::dot(object->transform().forward(), forward), -0.99f);
  // At 265 frames, 5.3 s, a figure that kept going would be 5.3 units away; one that turned at 5
  // is about 4.7 away.
  EXPECT_LT(glm::distance(object->transform().position(), glm::vec3(10.0f, 0.0f, 0.0f)), 5.0f);
}

TEST_F(PatrolSoldierTest, WithoutTheConfigurationNoFigureIsShownAndTheErrorIsLogged) {
  engine::LogCapture log;
  PatrolSoldierManage::Instance().CreatePatrolSoldier(rows);
  Frame();
  EXPECT_TRUE(Figures().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, PatrolSoldierConfig::kAssetName));
}

TEST_F(PatrolSoldierTest, TheConfigurationIsReadFromItsNumberedKeys) {
  const engine::ConfigAsset asset("PatrolSoldierConfig", {{"group0.areaID", "302"},
                                                          {"group0.soldier0.name", "soldier_a"},
                                                          {"group0.soldier0.position", "1 2 3"},
                                                          {"group0.soldier0.rotation", "0 1 0 0"},
                                                          {"group0.soldier0.moveSpeed", "1.5"},
                                                          {"group0.soldier0.distance", "8"},
                                                          {"group1.areaID", "303"}});
  const auto config = PatrolSoldierConfig::Read(asset);
  ASSERT_EQ(config.soldierGroupList.size(), 2u);
  EXPECT_EQ(config.soldierGroupList[0].areaID, 302);
  ASSERT_EQ(config.soldierGroupList[0].soldierItemList.size(), 1u);
  const auto& item = config.soldierGroupList[0].soldierItemList[0];
  EXPECT_EQ(item.name, "soldier_a");
  EXPECT_EQ(item.position, glm::vec3(1.0f, 2.0f, 3.0f));
  // The text lists x y z w while the glm constructor takes w first, so "0 1 0 0" is y = 1, half a
  // turn about the vertical axis.
  EXPECT_EQ(item.rotation, glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(item.moveSpeed, 1.5f);
  EXPECT_FLOAT_EQ(item.distance, 8.0f);
  // A group with an area and no soldiers is kept, with an empty list.
  EXPECT_TRUE(config.soldierGroupList[1].soldierItemList.empty());
}

}  // namespace
