/*
 * Checks the client's mail store against a fake server mailbox: lists, pushes, and the requests
 * that read, favourite, drop and send mails. Each test logs in first, and most then load the three
 * seeded mails through Listed. Requests leave through CMailManage, the mailbox answers, and
 * StepUntil runs frames until the effect is visible. Tests that need a special answer replace the
 * handler of that one command. A shared counter records the store's change events, so tests set it
 * to zero before the step they measure.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/proto/request.pb.h"
#include "social/CMailManage.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MailAnswers.h"
#include "ui/NotifyFeeds.h"

namespace {

using namespace logintest;
using support::FakeMailbox;
using support::MakeMail;

// A reply carries the number of its request. Only kPush comes from the server without being asked
// for.
constexpr int kInfo = 131, kDrop = 132, kFavorite = 133, kRead = 134, kSend = 135, kPush = 10005;

// Keeps the order of the cells, so comparing ids checks the listing order as well as the contents.
std::vector<int> Ids(const std::vector<MailCell*>& cells) {
  std::vector<int> out;
  for (const MailCell* cell : cells) out.push_back(cell->m_id);
  return out;
}

// The mailbox plays the server's side for the player "Ada" and stays reachable through the fixture
// for the whole test.
class MailStoreTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    mailbox = std::make_shared<FakeMailbox>(
        "Ada", std::set<std::string>{"Bo"},
        std::vector{MakeMail(1, 1, 101, 100), MakeMail(2, 2, 202, 200), MakeMail(3, 3, 301, 300, "hello")});
    FakeMailbox::Serve(mailbox, server);
    ASSERT_TRUE(LogIn());
    // The counter is attached after the login, so events raised while logging in are not counted.
    changes = CMailManage::MailChangeCallBack().Add([this] { ++changeCount; });
  }

  // Asks for the list and waits until it was stored.
  bool Listed() {
    bool done = false;
    CMailManage::SendMailInfo([&] { done = true; });
    return StepUntil([&] { return done; });
  }

  std::shared_ptr<FakeMailbox> mailbox;
  engine::Subscription changes;
  int changeCount = 0;
};

TEST_F(MailStoreTest, PushesChangeKnownMailsInPlaceAndPutNewOnesFirst) {
  ASSERT_TRUE(Listed());
  EXPECT_EQ(Ids(CMailManage::GetAllMail()), (std::vector{3, 2, 1}));
  // One event for each stored mail, not one for the list.
  EXPECT_EQ(changeCount, 3);

  // A push with a known id replaces the record where it stands: mail 2 stays between 3 and 1 and a
  // single event is raised.
  auto changed = MakeMail(2, 2, 202, 200);
  changed.set_title("changed");
  changeCount = 0;
  server.Push(ServerPacket::Of(kPush, changed));
  ASSERT_TRUE(StepUntil([] { return CMailManage::GetMail(2)->title() == "changed"; }));
  EXPECT_EQ(Ids(CMailManage::GetAllMail()), (std::vector{3, 2, 1}));
  EXPECT_EQ(changeCount, 1);

  // Its last argument, 50, is lower than that of any stored mail, yet it goes to the front:
  // arrival decides the position.
  server.Push(ServerPacket::Of(kPush, MakeMail(9, 1, 101, 50)));
  ASSERT_TRUE(StepUntil([] { return CMailManage::GetMail(9) != nullptr; }));
  EXPECT_EQ(Ids(CMailManage::GetAllMail()).front(), 9);
  EXPECT_EQ(Ids(CMailManage::GetAllMailType(101)), (std::vector{9, 1}));
  EXPECT_EQ(CMailManage::MailCount(), 4);
}

// The same request switches the mark on and off. While it is on, the mail leaves its own
// category's list, so it never appears in two tabs.
TEST_F(MailStoreTest, AFavouriteIsListedInTheFavouritesTabOnly) {
  ASSERT_TRUE(Listed());
  EXPECT_EQ(Ids(CMailManage::GetAllMailCategory(MailCategory::Report)), (std::vector{2}));
  CMailManage::SendMailFavorite(2);
  ASSERT_TRUE(StepUntil([] { return CMailManage::GetMail(2)->isfavorites() == 1; }));
  EXPECT_EQ(Ids(CMailManage::GetAllMailCategory(MailCategory::Favorites)), (std::vector{2}));
  EXPECT_TRUE(CMailManage::GetAllMailCategory(MailCategory::Report).empty());
  CMailManage::SendMailFavorite(2);
  ASSERT_TRUE(StepUntil([] { return CMailManage::GetMail(2)->isfavorites() == 0; }));
  EXPECT_EQ(Ids(CMailManage::GetAllMailCategory(MailCategory::Report)), (std::vector{2}));
  EXPECT_TRUE(CMailManage::GetAllMailCategory(MailCategory::Favorites).empty());
  EXPECT_EQ(Decode<request::SendMailReq>(Packets(kFavorite).back()).mailid(), 2);
}

TEST_F(MailStoreTest, DroppingSeveralMailsSendsOneRequestEachAndRaisesOneMoreEvent) {
  ASSERT_TRUE(Listed());
  changeCount = 0;
  CMailManage::SendMailDrop(std::vector{1, 2, 77});
  // Three ids give three events, the unknown 77 included, plus one for the whole call. This is
  // checked before any frame runs, so the removal does not wait for the server.
  EXPECT_EQ(changeCount, 4);
  EXPECT_EQ(Ids(CMailManage::GetAllMail()), (std::vector{3}));
  ASSERT_TRUE(StepUntil([&] { return Packets(kDrop).size() == 3; }));
  std::vector<int> dropped;
  for (const auto& packet : Packets(kDrop)) dropped.push_back(Decode<request::SendMailReq>(packet).mailid());
  EXPECT_EQ(dropped, (std::vector{1, 2, 77}));
  // The empty replies change nothing; the next list no longer has them.
  Settle();
  EXPECT_EQ(CMailManage::MailCount(), 1);
  // The mailbox has dropped the mails too, so a fresh list does not bring them back.
  ASSERT_TRUE(Listed());
  EXPECT_EQ(Ids(CMailManage::GetAllMail()), (std::vector{3}));
}

TEST_F(MailStoreTest, ReadingMarksTheMailAtOnceAndEveryTimeItIsAsked) {
  ASSERT_TRUE(Listed());
  changeCount = 0;
  CMailManage::SendMailRead(*CMailManage::GetMail(1));
  // The status changes within the call, before any reply can arrive.
  EXPECT_EQ(CMailManage::GetMail(1)->status(), 1);
  EXPECT_EQ(changeCount, 1);
  // A mail that is already read is not filtered out: the second call raises another event and
  // sends another packet.
  CMailManage::SendMailRead(*CMailManage::GetMail(1));
  EXPECT_EQ(changeCount, 2);
  ASSERT_TRUE(StepUntil([&] { return Packets(kRead).size() == 2; }));
  EXPECT_EQ(Decode<request::SendMailReq>(Packets(kRead).back()).mailid(), 1);
}

TEST_F(MailStoreTest, AReplyArrivingAfterItsMailWasDroppedDoesNotBringItBack) {
  ASSERT_TRUE(Listed());
  struct Case {
    int cmd;
    int id;
    std::function<void(int)> send;
  };
  // Each case uses a different mail, because the mail of a finished case is gone from the store.
  const Case cases[] = {
      {kRead, 1, [](int id) { CMailManage::SendMailRead(*CMailManage::GetMail(id)); }},
      {kFavorite, 2, [](int id) { CMailManage::SendMailFavorite(id); }},
      {kDrop, 3, [](int id) { CMailManage::SendMailDrop(id); }},
  };
  int marker = 90;
  for (const Case& c : cases) {
    const int cmd = c.cmd;
    const int id = c.id;
    SCOPED_TRACE(cmd);
    // The server holds the reply back until the mail was dropped.
    server.AnswerWith(cmd, [](const ClientPacket&) { return std::vector<ServerPacket>{}; });
    // The copy is taken while the mail still exists. It is marked as a favourite, so a reply that
    // was wrongly stored would also show in the favourites tab.
    response::UserMail late = *CMailManage::GetMail(id);
    late.set_status(1);
    late.set_isfavorites(1);
    ASSERT_TRUE(Sent(cmd, [&] { c.send(id); }));
    // The drop case has already removed its mail by sending its own request; the others need a
    // drop of their own.
    if (cmd != kDrop) {
      ASSERT_TRUE(Sent(kDrop, [&] { CMailManage::SendMailDrop(id); }));
    }
    ASSERT_EQ(CMailManage::GetMail(id), nullptr);
    // The late reply, then a push: once the push is stored, the reply was handled before it.
    server.Push(ServerPacket::Of(cmd, late));
    // Markers run from 91 upwards, clear of mails 1 to 3, so each pass waits for a push that
    // cannot be in the store yet.
    ++marker;
    server.Push(ServerPacket::Of(kPush, MakeMail(marker, 1, 101, marker)));
    ASSERT_TRUE(StepUntil([&] { return CMailManage::GetMail(marker) != nullptr; }));
    EXPECT_EQ(CMailManage::GetMail(id), nullptr);
    EXPECT_TRUE(CMailManage::GetAllMailCategory(MailCategory::Favorites).empty());
  }
}

// "{x" is not valid JSON. Its mail is still stored and only marked as broken, and the mail after
// it shows that the rest of the list is still read.
TEST_F(MailStoreTest, AListWithUnreadableContentStoresEveryMail) {
  response::UserMailList list;
  *list.add_maillist() = MakeMail(11, 1, 101, 10, R"({"p1":"a"})");
  *list.add_maillist() = MakeMail(12, 1, 101, 11, "{x");
  *list.add_maillist() = MakeMail(13, 1, 101, 12, R"({"p1":"c"})");
  server.ReplyTo(kInfo, ServerPacket::Of(kInfo, list));
  ASSERT_TRUE(Listed());
  EXPECT_EQ(Ids(CMailManage::GetAllMail()), (std::vector{13, 12, 11}));
  EXPECT_TRUE(CMailManage::FindMailCell(12)->IsBroken());
  EXPECT_FALSE(CMailManage::FindMailCell(13)->IsBroken());
}

TEST_F(MailStoreTest, AFailedOrEmptyListReply) {
  // A reply with the non-zero code 5 must not run the continuation. The same empty body with code
  // 0 counts as a successful list of no mails and does run it.
  server.ReplyTo(kInfo, ServerPacket{kInfo, 5, {}});
  bool opened = false;
  CMailManage::SendMailInfo([&] { opened = true; });
  ASSERT_TRUE(StepUntil([&] { return Packets(kInfo).size() == 1; }));
  Settle();
  EXPECT_FALSE(opened);
  EXPECT_EQ(CMailManage::MailCount(), 0);

  server.ReplyTo(kInfo, ServerPacket{kInfo, 0, {}});
  ASSERT_TRUE(Listed());
  EXPECT_EQ(CMailManage::MailCount(), 0);
}

TEST_F(MailStoreTest, TwoListRequestsInFlightEachReachTheirOwnHandler) {
  // The first answer lists one mail, the second two: the box's continuation sees both.
  auto answered = std::make_shared<std::atomic<int>>(0);
  server.AnswerWith(kInfo, [answered](const ClientPacket&) {
    response::UserMailList list;
    *list.add_maillist() = MakeMail(1, 1, 101, 100);
    if (++*answered == 2) *list.add_maillist() = MakeMail(2, 1, 101, 200);
    return std::vector{ServerPacket::Of(kInfo, list)};
  });
  int continued = 0;
  int storedWhenContinued = 0;
  // The first request has no continuation. If the second one's were run by the first reply, it
  // would see one stored mail and not two.
  CMailManage::SendMailInfo();
  CMailManage::SendMailInfo([&] {
    ++continued;
    storedWhenContinued = CMailManage::MailCount();
  });
  ASSERT_TRUE(StepUntil([&] { return continued == 1; }));
  // Gives a second, unwanted run of the continuation time to show up.
  Settle();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(storedWhenContinued, 2);
}

TEST_F(MailStoreTest, SentMailsGoOutAsWrittenAndArriveAsAPush) {
  ASSERT_TRUE(Listed());
  // For an alliance mail the recipient is left out of the request even though "Bo" was passed, and
  // the mail comes back to the sender as type 302.
  CMailManage::SendMailSend("Bo", "Hi", "text", true);
  ASSERT_TRUE(StepUntil([] { return CMailManage::GetAllMailType(302).size() == 1; }));
  const auto alliance = Decode<request::SendMailReq>(Packets(kSend).back());
  EXPECT_EQ(alliance.username(), "");
  EXPECT_TRUE(alliance.isalliancemail());
  const MailCell& arrived = *CMailManage::GetAllMail().front();
  EXPECT_EQ(arrived.MainTitle(), "Ada");
  EXPECT_EQ(arrived.SubTitle(), "Hi");
  EXPECT_EQ(arrived.MailContent(), "text");

  CMailManage::SendMailSend("Ada", "Self", "note", false);
  // Two mails of type 301: the seeded mail 3 and the one Ada has just sent to herself.
  ASSERT_TRUE(StepUntil([] { return CMailManage::GetAllMailType(301).size() == 2; }));
  EXPECT_EQ(Decode<request::SendMailReq>(Packets(kSend).back()).username(), "Ada");
}

TEST_F(MailStoreTest, TheHudHearsOneChangeAFrameForAListOfManyMails) {
  response::UserMailList list;
  // The categories cycle through 1 to 3, so the forty mails are spread over several tabs.
  for (int id = 1; id <= 40; ++id) *list.add_maillist() = MakeMail(id, 1 + id % 3, 101, id);
  server.ReplyTo(kInfo, ServerPacket::Of(kInfo, list));
  int hud = 0;
  auto hudChanges = NotifyFeeds::Current().MailChangeCallBack.Add([&] { ++hud; });
  ASSERT_TRUE(Listed());
  Frame();
  // The store raises 40 events, one per mail, while the feed gathers them into a single call.
  // After settling the count must still be 1, so none of them arrives late.
  EXPECT_EQ(changeCount, 40);
  EXPECT_EQ(hud, 1);
  Settle();
  EXPECT_EQ(hud, 1);
}

}  // namespace
