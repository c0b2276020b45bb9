// The timed queues against the fake game server's queue answers: a healing queue started by its
// command, sped up with an item, with diamonds and free, finished by the server's clock, each
// ending raised once, and the queues still running given back by the next login.
#include <gtest/gtest.h>

#include <ctime>

#include "core/GlobalData.h"
#include "net/proto/request.pb.h"
#include "player/CItemManage.h"
#include "player/QueueListManage.h"
#include "player/UpgradeProcessManageView.h"
#include "player/ViewSpeedUp.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/QueueAnswers.h"
#include "ui/ProgressBase.h"

namespace {

using namespace logintest;
using support::QueueAnswers;

constexpr int kTimeItem = 200010;  // 300 s

class QueueServerTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    login = SampleReply();
    login.clear_queues();
    login.mutable_resource()->set_gold(500);
    auto* item = login.mutable_items()->add_items();
    item->set_itemid(kTimeItem);
    item->set_itemcount(2);
    // A building upgrade that the server's clock finishes a moment after the login.
    const int now = static_cast<int>(std::time(nullptr));
    login.set_servertime(now);
    auto* building = login.add_queues();
    building->set_qid(1);
    building->set_type(1);
    building->set_starttime(now - 60);
    building->set_finishtime(now + 3);
    building->set_endtime(now + 3);
    answers.emplace(server, login);
    ASSERT_TRUE(LogIn());
  }
  // Sends the healing of `soldiers` wounded and waits for its queue.
  std::shared_ptr<QueueItem> Heal(int soldiers) {
    request::ArmyListReq req;
    auto* wounded = req.add_armylist()->mutable_item();
    wounded->set_itemid(101);
    wounded->set_itemcount(soldiers);
    QueueListManage::SendTreatSolider(req, [](Network::SocketConnectEventArgs*) {});
    std::shared_ptr<QueueItem> healing;
    StepUntil([&] {
      return (healing = QueueListManage::GetUniQueueList(PROCESS_TYPE::PROCESS_TYPE_Hospital)) != nullptr;
    });
    return healing;
  }
  // Runs until the queue no longer runs.
  bool Ends(const std::shared_ptr<QueueItem>& queue) {
    return StepUntil([&] { return !queue->Running(); });
  }

  response::LoginResponse login;
  std::optional<QueueAnswers> answers;
};

TEST_F(QueueServerTest, AHealingQueueIsSpedUpWithAnItemThenFinishedFree) {
  auto healing = Heal(20);
  ASSERT_TRUE(healing);
  EXPECT_EQ(healing->m_qID, 1001);
  EXPECT_NEAR(healing->m_leftTime(), 20 * QueueAnswers::kHealSecondsPerSoldier, 2.0);
  EXPECT_FALSE(UpgradeProcessManageView::CanUseTheProcess(PROCESS_TYPE::PROCESS_TYPE_Hospital));

  auto window = ViewSpeedUp::ShowSpeedUp(*healing->UserQueue());
  ASSERT_TRUE(window);
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(1001);
  req.mutable_item2()->set_itemid(kTimeItem);
  req.mutable_item2()->set_itemcount(1);
  QueueListManage::SendQueueSpeedUp(req, [](Network::SocketConnectEventArgs*) {});
  ASSERT_TRUE(StepUntil([&] { return healing->m_leftTime() < 150; }));
  EXPECT_NEAR(healing->m_leftTime(), 100, 2.0);
  EXPECT_EQ(answers->Queue(1001)->finishtime(), healing->UserQueue()->finishtime());
  for (int i = 0; i < 4; ++i) Frame(0.3);  // the next tick: the window's bar shows the new time
  EXPECT_NEAR(static_cast<double>(window->LeftTime), 100, 2.0);

  QueueListManage::SendQueFreeSpeedUp(1001);  // 100 s is within the free allowance
  ASSERT_TRUE(Ends(healing));
  Frame();
  EXPECT_FALSE(window);  // its bar finished with the queue
  EXPECT_EQ(QueueListManage::freeCount(), 0);
  EXPECT_EQ(healing->UserQueue()->pushstate(), 3);
}

TEST_F(QueueServerTest, DiamondsFinishAQueueAndAFreeSpeedUpBeyondTheAllowanceIsRefused) {
  auto healing = Heal(30);  // 600 s
  ASSERT_TRUE(healing);
  QueueListManage::SendQueFreeSpeedUp(1001);
  Settle();
  EXPECT_TRUE(healing->Running());  // refused: the guard is released by the error status
  ASSERT_TRUE(Sent(116, [] { QueueListManage::SendQueFreeSpeedUp(1001); }));
  Settle();
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(1001);
  req.mutable_item2()->set_itemid(0);
  req.mutable_costres()->set_gold(40);
  QueueListManage::SendQueueSpeedUp(req, [](Network::SocketConnectEventArgs*) {});
  ASSERT_TRUE(Ends(healing));
  EXPECT_TRUE(StepUntil([] { return GlobalData::Resource()->gold() == 460; }));
}

TEST_F(QueueServerTest, HelpMarksTheQueueAndACancelEndsItSilently) {
  auto healing = Heal(10);
  ASSERT_TRUE(healing);
  QueueListManage::SendQueueHelp(*healing->UserQueue());
  ASSERT_TRUE(StepUntil([&] { return healing->UserQueue()->helpflag() == 1; }));
  QueueListManage::SendQueueAllianceHelp(*healing->UserQueue());  // answered the same way
  Settle();
  EXPECT_EQ(healing->UserQueue()->helpflag(), 1);
  QueueListManage::SendQueueCancle(healing->UserQueue());
  ASSERT_TRUE(Ends(healing));
  EXPECT_EQ(healing->UserQueue()->pushstate(), 2);
  EXPECT_EQ(answers->Queue(1001)->pushstate(), 2);
  EXPECT_TRUE(UpgradeProcessManageView::CanUseTheProcess(PROCESS_TYPE::PROCESS_TYPE_Hospital));
}

TEST_F(QueueServerTest, TheServerClockEndsAQueueOnceAndTheNextLoginKeepsTheRunningOnes) {
  auto building = QueueListManage::SearchQueueByID(1);
  ASSERT_TRUE(building);
  int endings = 0;
  bool made = false;
  building->CreateProcess(PROCESS_TYPE_UI::PROCESS_Type_Common, [&](const engine::Ref<ProgressBase>& bar) {
    made = true;
    bar->onFinish.Add([&] { ++endings; }).Release();
  });
  ASSERT_TRUE(made);  // still running
  ASSERT_TRUE(StepUntil([&] { return building->UserQueue()->pushstate() == 3; }));
  auto healing = Heal(5);
  ASSERT_TRUE(healing);
  for (int i = 0; i < 8; ++i) Frame(0.3);  // ticks after the end
  Settle();
  EXPECT_EQ(endings, 1);

  Global::GetTcpClient().Disconnect();
  ASSERT_TRUE(LogIn());  // a new login: the store is filled again from the server's queues
  EXPECT_FALSE(QueueListManage::SearchQueueByID(1));
  auto again = QueueListManage::SearchQueueByID(1001);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->Running());
  EXPECT_EQ(again->UserQueue()->amount(), 5);
}

}  // namespace
