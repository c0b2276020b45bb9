/*
 * Plays a new player's whole tutorial over a login to the fake game server and checks which steps
 * reach it as reports. The guide rows are put straight into the loaded tables, the overlay walks
 * them, and the reports are read back by decoding the packets of type 701 that the server
 * received. The scene state and the overlay are set only after the login, whose reply decides
 * where the tutorial begins. From then on the test waits for the hole to show, waits for its
 * report, and taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ManagerScene.h"
#include "data/QuestTables.h"
#include "net/proto/common.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "quest/TutorialManage.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"

namespace {

using namespace logintest;

std::shared_ptr<GuideConfigData> Row(int id, int group, int type, std::string arm, int uiIndex) {
  auto row = std::make_shared<GuideConfigData>();
  row->id = id;
  row->tutorialID = group;
  row->m_type = type;
  row->m_armName = std::move(arm);
  row->m_uiIndex = uiIndex;
  row->m_width = 100;
  row->m_height = 60;
  row->buttonIndex = -1;
  return row;
}

class TutorialNetworkTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    // A new player: the login reply carries no tutorial record.
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    // Answers the reports, which are sent as packet 701, with an empty record.
    server.ReplyTo(701, ServerPacket::Of(701, common::TutorialInfo()));
    // A target step and a wait in group 1; a dialogue without a row and a target in group 2.
    testsupport::SetTableRows(
        TableDefine::guide_config,
        std::vector<std::shared_ptr<GuideConfigData>>{Row(1, 1, 1, "Target", -1), Row(2, 1, 4, "", 0),
                                                      Row(3, 2, 2, "", 999999), Row(4, 2, 1, "Target", -1)});
    auto button = engine::GameObject::Create("Target");
    button->transform().SetParent(Center(), false);
    button->AddComponent<widgets::UIButton>()->onClick.Add([this] { ++clicks; }).Release();
  }
  void TearDown() override { ManagerScene::currentSceneState() = EmSceneState::NONE; }

  // The group and step of every report the server received.
  std::vector<std::pair<std::string, std::string>> Reports() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& packet : Packets(701)) {
      const auto record = Decode<common::TutorialInfo>(packet);
      out.emplace_back(record.type(), record.details());
    }
    return out;
  }
  // Polled by StepUntil, so a missing overlay or button counts as not shown instead of being
  // followed.
  bool Shown() const {
    auto overlay = TutorialManage::Instance();
    return overlay && overlay->MaskSpriteBtn && overlay->MaskSpriteBtn->activeSelf();
  }
  void TapHole() { widgets::TouchDriver::Click(*TutorialManage::Instance()->MaskSpriteBtn); }

  int clicks = 0;
};

TEST_F(TutorialNetworkTest, ANewPlayerReportsTargetStepsAndTheEnd) {
  ASSERT_TRUE(LogIn());
  ManagerScene::currentSceneState() = EmSceneState::Castle;
  ui->LoadTutorialManage();
  ui->_tutorialManage->gameObject().SetActive(true);

  ASSERT_TRUE(StepUntil([&] { return Shown(); }));
  // The hole showing and the report reaching the server are separate events, so each gets its own
  // wait.
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 1; }));
  EXPECT_EQ(Reports().back(), std::make_pair(std::string("1"), std::string("0")));
  TapHole();
  EXPECT_EQ(clicks, 1);

  // The wait and the dialogue pass without a report; the second target is reported with its index.
  ASSERT_TRUE(StepUntil([&] { return Shown(); }));
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 2; }));
  EXPECT_EQ(Reports().back(), std::make_pair(std::string("2"), std::string("3")));
  TapHole();
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 3; }));
  EXPECT_EQ(Reports().back(), std::make_pair(std::string("2"), std::string("2147483647")));
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
  // Lets anything still under way arrive, so that a late or repeated report would raise the count
  // above three.
  Settle();
  EXPECT_EQ(Reports().size(), 3u);
}

}  // namespace
