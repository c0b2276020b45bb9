/*
 * Checks the queue store through a logged-in client and a scripted server: how records from a
 * login, a push or a free speed-up reply become queue items, and how the items are found, listed,
 * timed and ended. The fixture logs in with two known queues, and later pushes are waited for
 * through the store's change event. Whether a queue runs depends on the clock as well as on its
 * record, so tests that need exact times pin the clock and move it by hand. The store, the clock
 * and the progress bars are shared static state, so what a test pins or registers there it has to
 * put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalData.h"
#include "core/PushSdkUtil.h"
#include "data/SoldierTables.h"
#include "data/TextTables.h"
#include "net/proto/alliance.pb.h"
#include "net/records/RecordTime.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "player/QueueListManage.h"
#include "player/UpgradeProcessManageView.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "ui/ProgressBase.h"

namespace {

using namespace logintest;

constexpr int kQueuePush = 10001;
constexpr int kFreeSpeedUp = 116;

int64_t Now() {
  return GlobalData::GetServerTimeSecond();
}

// A running queue: started 100 s ago, ending `left` seconds from now.
response::UserQueue Running(int qid, int type, int left) {
  response::UserQueue queue;
  queue.set_qid(qid);
  queue.set_type(type);
  // The item id differs from the queue id, so a lookup that mixed the two up would fail. It also
  // shows in the notification keys: queue 7 is cached under "507".
  queue.set_itemid(500 + qid);
  queue.set_starttime(static_cast<int>(Now() - 100));
  queue.set_finishtime(static_cast<int>(Now() + left));
  queue.set_endtime(static_cast<int>(Now() + left));
  return queue;
}

class QueueListManageTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto soldier = std::make_shared<SoldierClientData>();
    soldier->id = 101;
    soldier->name = "Rifleman";
    auto train = std::make_shared<MessageData>();
    train->id = 2;
    // The placeholders stand in reverse order, so the text comes out right only if they are filled
    // by number: {0} the soldier's name, {1} the amount.
    train->text = "{1} {0} trained";
    testsupport::SetTableRows(TableDefine::soldier_client, std::vector{soldier});
    testsupport::SetTableRows(TableDefine::message, std::vector{train});
    reply = SampleReply();
    // The sample's own queues are dropped so that the tests can count on exactly queues 1 and 2.
    reply.clear_queues();
    *reply.add_queues() = Running(1, 1, 600);
    *reply.add_queues() = Running(2, 8, 300);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
  }
  // Pushes a queue record and waits until the store holds it as pushed.
  bool Pushed(const response::UserQueue& queue) {
    // The counter is never reset, so the wait is for a rise above its present value and several
    // pushes can follow each other in one test.
    const int before = changes;
    server.Push(ServerPacket::Of(kQueuePush, queue));
    return StepUntil([&] { return changes > before; });
  }

  response::LoginResponse reply;
  int changes = 0;
  // Subscribed when the fixture is built, before SetUp logs in. It is declared after changes, so
  // it is destroyed first and the callback cannot outlive the counter it writes to.
  engine::Subscription changed = QueueListManage::QueueChangeCallBack().Add([this] { ++changes; });
};

TEST_F(QueueListManageTest, TheLoginFillsTheStoreNewestFirstWithoutNotifications) {
  const auto all = QueueListManage::GetAllQueueList();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->m_qID, 2);
  EXPECT_EQ(all[1]->m_qID, 1);
  EXPECT_EQ(QueueListManage::GetUniQueueList(PROCESS_TYPE::PROCESS_TYPE_Science)->m_qID, 2);
  // A kind without queues gives an empty list, not a null.
  EXPECT_EQ(QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Hospital).size(), 0u);
  // Queues that arrive with the login schedule no local notification; only a later push does.
  EXPECT_TRUE(PushSdkUtil::m_LocalPushCache().empty());

  // A second login empties the store first: a queue missing from it is gone.
  reply.clear_queues();
  *reply.add_queues() = Running(3, 2, 50);
  server.ReplyTo(1, ServerPacket::Of(1, reply));
  // The connection is dropped first so that LogIn goes through a whole new login and fetches the
  // changed reply.
  Global::GetTcpClient().Disconnect();
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(QueueListManage::SearchQueueByID(1), nullptr);
  EXPECT_NE(QueueListManage::SearchQueueByID(3), nullptr);
}

// Each login's store finds exactly its own queue ids, each the item bound to the id's last
// record, whatever the logins before held; a march's mirrored record is not found by its qid.
TEST_F(QueueListManageTest, EachLoginFindsExactlyItsOwnQueueIdsWhateverTheLoginsBeforeHeld) {
  // The loop ends only when it meets last + step exactly, which lets it count down too, as in 40
  // to 1 by -1. The distance from first to last must be a multiple of step, or the end is stepped
  // over.
  const auto upTo = [](int first, int last, int step) {
    std::vector<int> ids;
    for (int id = first; id != last + step; id += step) ids.push_back(id);
    return ids;
  };
  // The order matters, since each login meets what the one before left: the same ids again, none
  // at all, negative, zero and very large ids, a repeated id, then few after many. The last set
  // holds only multiples of 8, which agree in their low three bits.
  const std::vector<std::pair<const char*, std::vector<int>>> logins = {
      {"twenty", upTo(1, 20, 1)},
      {"the same twenty", upTo(1, 20, 1)},
      {"none", {}},
      {"ids far apart", {1000, -5, 7, 1 << 30, 0}},
      {"an id twice", {3, 4, 3}},
      {"forty reversed", upTo(40, 1, -1)},
      {"one of them", {40}},
      {"a hundred, every eighth", upTo(8, 800, 8)},
  };
  std::set<int> seen;
  for (const auto& [name, ids] : logins) {
    SCOPED_TRACE(name);
    response::LoginResponse login;
    std::map<int, int> lastAmount;  // the id's last record, told by its amount
    for (std::size_t i = 0; i < ids.size(); ++i) {
      response::UserQueue queue = Running(ids[i], 1, 600);
      // The amount is the record's place in the login, counted from 1. For ids 3, 4, 3 the amounts
      // are 1, 2, 3, so the item of id 3 must end with amount 3.
      queue.set_amount(static_cast<int>(i) + 1);
      *login.add_queues() = queue;
      lastAmount[ids[i]] = static_cast<int>(i) + 1;
    }
    QueueListManage::LoginReceive(login);
    // An empty login has to reset this to null, or it would still point at a queue of the login
    // before.
    EXPECT_EQ(QueueListManage::LastUpdatedQueue(),
              ids.empty() ? nullptr : QueueListManage::SearchQueueByID(ids.back()));
    // Compared as a std::string, because comparing two const char* would compare addresses.
    if (name == std::string("an id twice")) {
      QueueListManage::UpdateAddQueue(Running(3, 1, 60), 77);  // a march mirroring queue id 3
      ASSERT_NE(QueueListManage::SearchQueueByMarchId(77), nullptr);
      EXPECT_NE(QueueListManage::SearchQueueByMarchId(77), QueueListManage::SearchQueueByID(3));
    }
    // Ids of all logins so far are collected, so each round also proves that the ids it did not
    // bring are gone.
    seen.insert(ids.begin(), ids.end());
    for (const int id : seen) {
      const auto item = QueueListManage::SearchQueueByID(id);
      const auto last = lastAmount.find(id);
      if (last == lastAmount.end()) {
        EXPECT_EQ(item, nullptr) << "id " << id;
        continue;
      }
      ASSERT_NE(item, nullptr) << "id " << id;
      EXPECT_EQ(item->m_qID, id);
      EXPECT_EQ(item->UserQueue()->amount(), last->second) << "id " << id;
    }
    const auto all = QueueListManage::GetAllQueueList();
    // A repeated id counts once, and the march's record adds an item of its own: ids 3, 4, 3 give
    // 2 + 1 = 3.
    EXPECT_EQ(all.size(), lastAmount.size() + (name == std::string("an id twice") ? 1u : 0u));
    for (const auto& item : all) {
      // The march's item also carries queue id 3, but the search by id gives the other item, so it
      // is left out here.
      if (item->MarchId == 0) {
        EXPECT_EQ(QueueListManage::SearchQueueByID(item->m_qID), item);
      }
    }
  }
}

TEST_F(QueueListManageTest, AnyRunningTellsWhatTheListOfAKindsRunningItemsWould) {
  // Besides the login's two: a running queue of kind 8 that ends sooner, an ended one of kind 3,
  // and one of kind 4 that has not started.
  QueueListManage::UpdateAddQueue(Running(3, 8, 20));
  response::UserQueue ended = Running(4, 3, 0);
  ended.set_finishtime(static_cast<int>(Now() - 10));
  ended.set_endtime(static_cast<int>(Now() - 10));
  QueueListManage::UpdateAddQueue(ended);
  response::UserQueue idle = Running(5, 4, 100);
  // Start time 0 marks a held queue, whose time left is its lasttime. That is unset and so 0, and
  // the queue does not run although its end lies 100 s ahead.
  idle.set_starttime(0);
  QueueListManage::UpdateAddQueue(idle);
  // For kind 8 the queue with 20 s left fails this test and the login's with 300 s passes, so the
  // search must not stop at the first running item. The hour below is beyond every queue here, the
  // longest being 600 s.
  const auto longerThan = [](const QueueItem& item) { return item.m_leftTime() > 250.0f; };
  const auto beyondAnHour = [](const QueueItem& item) { return item.m_leftTime() > 3600.0f; };
  for (const int type : {1, 2, 3, 4, 8, 16}) {
    const auto kind = static_cast<PROCESS_TYPE>(type);
    const auto running = QueueListManage::GetQueueList(kind);
    EXPECT_EQ(QueueListManage::AnyRunning(kind), !running.empty()) << type;
    const auto any = [&running](bool (*holds)(const QueueItem&)) {
      return std::any_of(running.begin(), running.end(), [holds](const auto& item) { return holds(*item); });
    };
    // The unary plus turns the captureless lambda into a plain function pointer, the type the
    // helper any takes.
    EXPECT_EQ(QueueListManage::AnyRunning(kind, +longerThan), any(+longerThan)) << type;
    EXPECT_EQ(QueueListManage::AnyRunning(kind, +beyondAnHour), any(+beyondAnHour)) << type;
  }
  EXPECT_TRUE(QueueListManage::AnyRunning(static_cast<PROCESS_TYPE>(8), +longerThan));  // the login's 300 s
  EXPECT_FALSE(QueueListManage::AnyRunning(static_cast<PROCESS_TYPE>(3)));              // ended
  // The list at a moment: now it is the running list; 30 s on, the queue ending in 20 s is gone.
  const text::DateTime now = records::ServerNow();
  EXPECT_EQ(QueueListManage::GetAllQueueList(now), QueueListManage::GetAllQueueList());
  const auto later = QueueListManage::GetAllQueueList(now + records::Seconds(30));
  std::vector<int> ids;
  for (const auto& item : later) ids.push_back(item->m_qID);
  std::vector<int> expected;
  for (const auto& item : QueueListManage::GetAllQueueList())
    if (item->m_qID != 3) expected.push_back(item->m_qID);
  EXPECT_EQ(ids, expected);
  // Exactly one item has gone, which also rules out that the lists agree only because both are
  // empty.
  EXPECT_EQ(later.size() + 1, QueueListManage::GetAllQueueList().size());
}

// What AnyRunning tells is kept between asks; after each change of the clock, a record (bound in
// place, without the store hearing of it), the store's list or the zone it is what a fresh walk
// of the store tells at that moment.
TEST_F(QueueListManageTest, AnyRunningFollowsEveryChangeOfTheClockTheRecordsAndTheList) {
  const int32_t zone = engine::WallClock::LocalOffsetSeconds();
  const double delta = GlobalData::ServerDeltaTime();
  // From here time moves only through Advance, so the steps can stand one millisecond before an
  // end and then exactly on it.
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'000)));
  GlobalData::ServerDeltaTime() = 0;  // the server's now on whole milliseconds: an end is reached exactly
  // The login's queues took their ends from the unpinned clock, so they are cleared and new ones
  // are made against the pinned one.
  QueueListManage::Clear();
  QueueListManage::UpdateAddQueue(Running(1, 1, 600));
  QueueListManage::UpdateAddQueue(Running(2, 8, 300));
  QueueListManage::UpdateAddQueue(Running(3, 4, 20));
  response::UserQueue stopped = Running(1, 1, 600);
  stopped.set_pushstate(2);
  // Both held records have start time 0. This one has no time left and does not run; the one below
  // has 50 s that do not count down, so it still runs after every other queue has ended.
  response::UserQueue heldDone = Running(4, 7, 100);
  heldDone.set_starttime(0);
  heldDone.set_lasttime(0);
  response::UserQueue held = Running(5, 6, 100);
  held.set_starttime(0);
  held.set_lasttime(50);
  using std::chrono::milliseconds;
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<int> running;  // the kinds of 1 to 9 and 40 that run after it
  };
  // Each step works on the state the one before left. Queue 3 ends 20 s after the start: at 19,999
  // ms it runs, at 20,000 ms it does not, and with the clock back at 10 s it runs again, so a kept
  // answer must also give way when time goes backwards.
  const Step steps[] = {
      {"the queues", [] {}, {1, 4, 8}},
      {"asked again", [] {}, {1, 4, 8}},
      {"a millisecond before an end", [] { engine::WallClock::Advance(milliseconds(19'999)); }, {1, 4, 8}},
      {"at the end", [] { engine::WallClock::Advance(milliseconds(1)); }, {1, 8}},
      {"the clock back before it", [] { engine::WallClock::Advance(milliseconds(-10'000)); }, {1, 4, 8}},
      {"a record ended in place", [&] { QueueListManage::SearchQueueByID(1)->InitQueue(stopped); }, {4, 8}},
      {"a record's kind changed in place",
       [] { QueueListManage::SearchQueueByID(2)->InitQueue(Running(2, 5, 300)); },
       {4, 5}},
      {"a kind the game does not name",
       [] { QueueListManage::UpdateAddQueue(Running(6, 40, 30)); },
       {4, 5, 40}},
      {"a held queue without time left", [&] { QueueListManage::UpdateAddQueue(heldDone); }, {4, 5, 40}},
      {"a held queue with time left", [&] { QueueListManage::UpdateAddQueue(held); }, {4, 5, 6, 40}},
      {"another zone", [] { engine::WallClock::SetLocalOffsetSeconds(5 * 3600); }, {4, 5, 6, 40}},
      {"the clock past every end", [] { engine::WallClock::Advance(milliseconds(3'600'000)); }, {6}},
      {"the held queue's element given back under the store",
       [] {
         // Returning the element straight to the pool takes queue 5 out without a call to the
         // store's own methods, and the kept answer still has to notice.
         auto& pool = QueueListManage::m_queueListPool();
         pool.Push(pool.GetBusyListSeek().GetNextElement());  // the busy head: the element taken last
       },
       {}},
      {"every queue gone, then one",
       [] {
         QueueListManage::Clear();
         QueueListManage::UpdateAddQueue(Running(9, 3, 60));
       },
       {3}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    std::vector<int> running;
    // Twice: the first asks after a change walk the store, the later ones read what it keeps.
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 40}) {
      const auto kind = static_cast<PROCESS_TYPE>(type);
      // Asked before GetQueueList, so the answer cannot profit from a walk of the store made by
      // the comparison.
      const bool any = QueueListManage::AnyRunning(kind);
      EXPECT_EQ(any, !QueueListManage::GetQueueList(kind).empty()) << type;
      EXPECT_EQ(any, QueueListManage::AnyRunning(
                         kind, +[](const QueueItem&) { return true; }))
          << type;
      if (any) running.push_back(type);
    }
    // The kinds are asked twice in a row, so the expected list is doubled as well.
    std::vector<int> twice = step.running;
    twice.insert(twice.end(), step.running.begin(), step.running.end());
    EXPECT_EQ(running, twice);
  }
  // The checks above are EXPECT and not ASSERT, so a failed one still reaches these lines and
  // later tests do not inherit the pinned clock, the zone or the changed delta.
  GlobalData::ServerDeltaTime() = delta;
  engine::WallClock::SetLocalOffsetSeconds(zone);
  engine::WallClock::Unpin();
}

// The running list written over the last one after each change of the store or the moment: the
// list a fresh collection gives, with each item's seconds left at that moment beside it.
TEST_F(QueueListManageTest, TheRunningListWrittenOverTheLastIsTheFreshList) {
  response::UserQueue stopped = Running(9, 4, 50);
  stopped.set_pushstate(2);
  text::DateTime moment = records::ServerNow();
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // At 400 s on, the queue of 300 s has left the list while those of 500 and 900 s remain; with
  // the moment back it must return. So a list that only ever drops ended items would fail.
  const Step steps[] = {
      {"the login's queues", [] {}},
      {"the same again", [] {}},
      {"a time change", [] { QueueListManage::UpdateAddQueue(Running(1, 1, 500)); }},
      {"a new queue", [] { QueueListManage::UpdateAddQueue(Running(9, 4, 50)); }},
      {"another new queue", [] { QueueListManage::UpdateAddQueue(Running(10, 2, 900)); }},
      {"a kind change", [] { QueueListManage::UpdateAddQueue(Running(2, 5, 300)); }},
      {"a queue removed", [&] { QueueListManage::UpdateAddQueue(stopped); }},
      {"a queue's end passed", [&] { moment = moment + records::Seconds(400); }},
      {"the moment back", [&] { moment = records::ServerNow(); }},
      {"every queue gone", [] { QueueListManage::Clear(); }},
      {"a queue after", [] { QueueListManage::UpdateAddQueue(Running(3, 1, 60)); }},
  };
  // Both are declared outside the loop on purpose: each call meets the contents of the last one
  // and must drop what is stale, for instance when the store is cleared.
  QueueListManage::QueueList list;
  std::vector<float> left;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    QueueListManage::RunningAt(moment, list, left);
    EXPECT_EQ(list, QueueListManage::GetAllQueueList(moment));
    ASSERT_EQ(left.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(left[i], list[i]->LeftAt(moment)) << i;
  }
}

TEST_F(QueueListManageTest, ARecordIsBoundAsTheServerSentIt) {
  struct Case {
    const char* what;
    int startTime, lastTime, pushState;
    float left, total;  // seconds; left within a second of the clock
  };
  const int64_t now = Now();
  // Total is endTime less startTime, 40 in both live cases, while the time left comes from
  // lastTime (90) or finishTime (200) and may exceed it. Push states 2 and 3 set both to 0
  // whatever the times say.
  const Case cases[] = {
      {"held: lastTime, not counting down", 0, 90, 0, 90, 40},
      {"running: toward finishTime, total from endTime", static_cast<int>(now - 10), 0, 0, 200, 40},
      {"ended silently", static_cast<int>(now - 10), 0, 2, 0, 0},
      {"ended with its message", static_cast<int>(now - 10), 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    response::UserQueue queue;
    queue.set_qid(40);
    queue.set_type(9);
    queue.set_starttime(c.startTime);
    queue.set_lasttime(c.lastTime);
    queue.set_pushstate(c.pushState);
    queue.set_finishtime(static_cast<int>(now + 200));
    queue.set_endtime(c.startTime + 40);  // differs from finishTime
    QueueItem item;
    item.InitQueue(queue);
    // The clock is not pinned here and the record holds whole seconds, so the reading may be off
    // by more than a second.
    EXPECT_NEAR(item.m_leftTime(), c.left, 1.5f);
    EXPECT_FLOAT_EQ(item.m_totalTime(), c.total);
    EXPECT_EQ(item.Running(), c.left > 0);
  }
}

// The time left is the record's end as a local date less the server's now, whatever moved since
// the last reading: the clock, the time zone, or the record bound.
TEST_F(QueueListManageTest, TheTimeLeftFollowsTheClockTheZoneAndEachRecord) {
  const int32_t zone = engine::WallClock::LocalOffsetSeconds();
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'250)));
  QueueItem item;
  item.InitQueue(Running(41, 3, 600));
  struct Step {
    const char* what;
    std::function<void()> act;
    float left;
  };
  // The clock is pinned 250 ms into a second and Now() drops the fraction, so an end 600 s on is
  // 599.75 s away. The new end is set 1.5 s later, at a fraction of 0.75, which gives 99.25. Past
  // the end the value goes negative and is not held at 0.
  const Step steps[] = {
      {"bound", [] {}, 599.75f},
      {"read again", [] {}, 599.75f},
      {"the clock on", [] { engine::WallClock::Advance(std::chrono::milliseconds(1500)); }, 598.25f},
      {"another zone", [] { engine::WallClock::SetLocalOffsetSeconds(5 * 3600); }, 598.25f},
      {"a zone behind", [] { engine::WallClock::SetLocalOffsetSeconds(-8 * 3600); }, 598.25f},
      {"a new end", [&] { item.InitQueue(Running(41, 3, 100)); }, 99.25f},
      {"the clock on again", [] { engine::WallClock::Advance(std::chrono::seconds(200)); }, -100.75f},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Worked out again from the record and the clock, so a value kept from an earlier reading
    // shows up as a difference. A new zone moves the end and the present alike and leaves the
    // result as it was.
    const auto fresh = static_cast<float>(
        (records::DateOf(item.UserQueue()->endtime()) - records::ServerNow()).TotalSeconds());
    EXPECT_FLOAT_EQ(item.m_leftTime(), fresh);
    EXPECT_FLOAT_EQ(item.m_leftTime(), step.left);
    // At a given moment: this one, and one a minute on.
    const text::DateTime now = records::ServerNow();
    EXPECT_FLOAT_EQ(item.LeftAt(now), step.left);
    EXPECT_FLOAT_EQ(item.LeftAt(now + records::Seconds(60)), step.left - 60.0f);
  }
  engine::WallClock::SetLocalOffsetSeconds(zone);
  engine::WallClock::Unpin();
}

TEST_F(QueueListManageTest, APushAddsThenRebindsTheSameItemAndSchedulesItsNotification) {
  ASSERT_TRUE(Pushed(Running(7, 2, 120)));
  const auto item = QueueListManage::SearchQueueByID(7);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(PushSdkUtil::m_LocalPushCache().count("507"), 1u);

  response::UserQueue later = Running(7, 2, 60);
  later.set_amount(12);
  ASSERT_TRUE(Pushed(later));
  // The same item, not an equal one: whoever holds it, or listens to its ticks, goes on seeing the
  // queue after a new record.
  EXPECT_EQ(QueueListManage::SearchQueueByID(7), item);
  EXPECT_EQ(item->UserQueue()->amount(), 12);
  EXPECT_EQ(QueueListManage::GetAllQueueList().size(), 3u);
}

TEST_F(QueueListManageTest, AnEndingPushStopsTheQueueRemovesItsBarsAndCancelsItsNotification) {
  for (int state : {2, 3}) {
    SCOPED_TRACE(state);
    // In the second round this push revives queue 8, which the first round ended, so the item also
    // has to return from ended to running.
    ASSERT_TRUE(Pushed(Running(8, 2, 120)));
    auto holder = engine::GameObject::Create("Bar");
    auto bar = holder->AddComponent<ProgressBase>();
    int finished = 0;
    auto sub = bar->onFinish.Add([&] { ++finished; });
    UpgradeProcessManageView::allProgressBaseDic()[8].push_back(bar);

    response::UserQueue ended = Running(8, 2, 120);
    ended.set_pushstate(state);
    ASSERT_TRUE(Pushed(ended));
    const auto item = QueueListManage::SearchQueueByID(8);
    ASSERT_NE(item, nullptr);  // ended, still found by id
    EXPECT_FALSE(item->Running());
    EXPECT_TRUE(QueueListManage::CanUseQueueList(2));
    EXPECT_EQ(finished, 1);
    // The whole key is gone, not just the bars in its list.
    EXPECT_EQ(UpgradeProcessManageView::allProgressBaseDic().count(8), 0u);
    EXPECT_EQ(PushSdkUtil::m_LocalPushCache().count("508"), 0u);
  }
}

// A queue's tick drops its bars once it has ended, whether registered or the list's own (the
// registered ones finished), keeps them while it runs, and finds nothing to drop for a queue
// without bars, running or ended.
TEST_F(QueueListManageTest, ATickDropsTheBarsOfAnEndedQueueWhereverTheyAreKept) {
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'250)));
  enum Kept { kNone, kRegistered, kListed };
  const struct {
    const char* what;
    Kept kept;
    bool ends;
  } rows[] = {
      {"running, no bars", kNone, false},
      {"ended, no bars", kNone, true},
      {"running, a registered bar", kRegistered, false},
      {"ended, a registered bar", kRegistered, true},
      {"running, the list's bar", kListed, false},
      {"ended, the list's bar", kListed, true},
  };
  constexpr int kQid = 61;
  // Bars of the logged-in queues, if the login made any, stay as they are throughout.
  const bool heldBefore = UpgradeProcessManageView::HoldsAnyBars();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The item is not in the store, so only the OnFrame calls below tick it. Each row binds a new
    // end from the present time, so the advances of earlier rows do not matter.
    QueueItem item;
    item.InitQueue(Running(kQid, 3, 30));
    auto holder = engine::GameObject::Create("Bar");
    auto bar = holder->AddComponent<ProgressBase>();
    int finished = 0;
    auto sub = bar->onFinish.Add([&] { ++finished; });
    if (row.kept == kRegistered) UpgradeProcessManageView::allProgressBaseDic()[kQid].push_back(bar);
    if (row.kept == kListed) UpgradeProcessManageView::progressBaseDic()[kQid] = bar;
    EXPECT_EQ(UpgradeProcessManageView::HoldsAnyBars(), row.kept != kNone || heldBefore);
    item.OnFrame(1.0f);  // it runs
    EXPECT_EQ(UpgradeProcessManageView::allProgressBaseDic().count(kQid), row.kept == kRegistered);
    EXPECT_EQ(UpgradeProcessManageView::progressBaseDic().count(kQid), row.kept == kListed);
    // One second more than the 30 s the queue was given.
    if (row.ends) engine::WallClock::Advance(std::chrono::seconds(31));
    item.OnFrame(1.0f);
    EXPECT_EQ(UpgradeProcessManageView::allProgressBaseDic().count(kQid),
              row.kept == kRegistered && !row.ends);
    EXPECT_EQ(UpgradeProcessManageView::progressBaseDic().count(kQid), row.kept == kListed && !row.ends);
    // Only registered bars are finished; the list's own bar is dropped without raising onFinish.
    EXPECT_EQ(finished, row.kept == kRegistered && row.ends ? 1 : 0);
    // The rows that keep running leave their bar in the shared dictionaries, where the next row
    // would find it.
    UpgradeProcessManageView::RemoveUpgradeProcess(kQid);
    EXPECT_EQ(UpgradeProcessManageView::HoldsAnyBars(), heldBefore);
  }
  engine::WallClock::Unpin();
}

TEST_F(QueueListManageTest, TheTrainingMessageNamesTheSoldiersOfTheStoredRecord) {
  response::UserQueue training = Running(9, 2, 30);
  training.set_itemid(101);
  training.set_amount(25);
  ASSERT_TRUE(Pushed(training));
  EXPECT_EQ(QueueListManage::AnalysicTrain(*QueueListManage::SearchQueueByID(9)), "25 Rifleman trained");
  training.set_itemid(999);  // no table row
  // Bound directly and not pushed, since the text needs only the item's record. An unknown soldier
  // gives an empty text, not a template with a gap.
  QueueItem unknown;
  unknown.InitQueue(training);
  EXPECT_EQ(QueueListManage::AnalysicTrain(unknown), "");
}

TEST_F(QueueListManageTest, AStallGivesOneTickAndTheNextComesAFullSecondLater) {
  // Raises the limit on a frame's length so that the 3.7 s frame below arrives whole.
  engine::Time::SetMaximumDeltaTime(10.0f);
  const auto item = QueueListManage::SearchQueueByID(1);
  int ticks = 0;
  auto sub = item->onTick.Add([&] { ++ticks; });
  // Drops whatever the frames of the login had added up, so the second is counted from here.
  QueueListManage::m_interval() = 0;
  // The long frame gives one tick, not three, and its remainder is dropped. Had 2.7 s been carried
  // over, the 0.5 s frame would tick at once; instead 0.5 + 0.4 stays short and the last 0.1
  // completes the second.
  Frame(3.7);
  EXPECT_EQ(ticks, 1);
  Frame(0.5);
  Frame(0.4);
  EXPECT_EQ(ticks, 1);
  Frame(0.1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(QueueListManageTest, OneFreeSpeedUpAtATimeAndAnUnansweredOneNeverBlocks) {
  response::UserQueue done = Running(1, 1, 600);
  done.set_pushstate(2);
  auto press = [] { QueueListManage::SendQueFreeSpeedUp(1); };

  // A refusal releases the guard at once.
  server.ReplyTo(kFreeSpeedUp, ServerPacket::Of(kFreeSpeedUp, done, 5));
  ASSERT_TRUE(Sent(kFreeSpeedUp, press));
  Settle();
  EXPECT_TRUE(QueueListManage::SearchQueueByID(1)->Running());
  EXPECT_EQ(Decode<request::BuildingReq>(Packets(kFreeSpeedUp).back()).item1().itemid(), 1);

  // Unanswered: a second press sends nothing, until a new login.
  server.AnswerWith(kFreeSpeedUp, [](const ClientPacket&) { return std::vector<ServerPacket>{}; });
  ASSERT_TRUE(Sent(kFreeSpeedUp, press));
  press();
  Settle();
  // The refused request and the unanswered one; the second press has added none.
  EXPECT_EQ(Packets(kFreeSpeedUp).size(), 2u);
  Global::GetTcpClient().Disconnect();
  ASSERT_TRUE(LogIn());

  // A reply is applied like the queue push, then goes to the caller.
  server.ReplyTo(kFreeSpeedUp, ServerPacket::Of(kFreeSpeedUp, done));
  int answered = 0;
  ASSERT_TRUE(
      Sent(kFreeSpeedUp, [&] { QueueListManage::SendQueFreeSpeedUp(1, [&](auto*) { ++answered; }); }));
  EXPECT_TRUE(StepUntil([&] { return answered == 1; }));
  EXPECT_FALSE(QueueListManage::SearchQueueByID(1)->Running());
  EXPECT_EQ(QueueListManage::freeCount(), 0);
}

TEST_F(QueueListManageTest, TheRequestsCarryTheQueueId) {
  const response::UserQueue queue = Running(1, 1, 600);
  // All three requests carry the queue id, not the item id 501, but each in a different field:
  // item, item1 and intparam.
  ASSERT_TRUE(Sent(111, [&] { QueueListManage::SendQueueCancle(&queue); }));
  EXPECT_EQ(Decode<request::ItemReq>(Packets(111).back()).item().itemid(), 1);
  ASSERT_TRUE(Sent(113, [&] { QueueListManage::SendQueueHelp(queue); }));
  EXPECT_EQ(Decode<request::BuildingReq>(Packets(113).back()).item1().itemid(), 1);
  ASSERT_TRUE(Sent(307, [&] { QueueListManage::SendQueueAllianceHelp(queue); }));
  EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(307).back()).intparam(), 1);
  // A null queue must send nothing, so after the frames of Settle the count is still the one from
  // above.
  QueueListManage::SendQueueCancle(nullptr);
  Settle();
  EXPECT_EQ(Packets(111).size(), 1u);
}

}  // namespace

namespace {

TEST(QueueDataExtent, NamePartsAndTheFreeAllowanceComeFromTheRow) {
  QueueData row;
  row.name = "qn_a,qn_b";
  struct Case {
    int index;
    const char* text;  // no text rows: the key itself
  };
  // The name is split at its commas and the index picks a part. An index past the end or below
  // zero gives an empty text, as does an empty name.
  for (const Case& c : {Case{0, "qn_a"}, Case{1, "qn_b"}, Case{2, ""}, Case{-1, ""}})
    EXPECT_EQ(QueueDataExtent::AnalysisName(row, c.index), c.text) << c.index;
  row.name.clear();
  EXPECT_EQ(QueueDataExtent::AnalysisName(row, 0), "");

  // The allowance is kept as text in the constants and read as a number. It counts only for a row
  // with if_free set; a null row is accepted and gives 0.
  Global::DicConstantConfig()["queue_free_speedup"] = "300";
  row.if_free = 1;
  EXPECT_EQ(QueueDataExtent::FreeTime(&row), 300);
  row.if_free = 0;
  EXPECT_EQ(QueueDataExtent::FreeTime(&row), 0);
  EXPECT_EQ(QueueDataExtent::FreeTime(nullptr), 0);
}

}  // namespace
