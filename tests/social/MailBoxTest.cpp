// The mail box and the write-mail window over the loopback fake server's mailbox: the collapse
// of the collecting and being-scouted reports, the caps, selection, badges, the detail windows'
// seam, and writing mail.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/LanguageString.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "social/CMailManage.h"
#include "social/MailWindows.h"
#include "social/ViewMail.h"
#include "social/ViewWriteMail.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MailAnswers.h"
#include "ui/NotifyFeeds.h"
#include "ui/OptionMenuActions.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

using namespace logintest;
using support::FakeMailbox;
using support::MakeMail;

// Command numbers that Packets and MailIds filter the sent requests by. The tests read the body of
// each of the three as a SendMailReq.
constexpr int kDrop = 132, kRead = 134, kSend = 135;

// Only the flag changes and the category stays, so a test can hold a mail of category 2 that
// counts in the favourites tab. Taking the mail by value lets a MakeMail result be wrapped inside
// a list.
response::UserMail Favourite(response::UserMail mail) {
  mail.set_isfavorites(1);
  return mail;
}

// A test calls Serve first and then Open, which logs in. The MailWindows callbacks write into the
// fields below, so a test sees which detail window a click would open without building one.
class MailBoxTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    // Caps far above the largest list used here, 52 mails, so nothing is trimmed unless a test
    // sets a lower cap itself.
    for (const char* key : {"mail_system_max", "mail_report_max", "mail_personal_max", "mail_favourite_max"})
      Global::DicConstantConfig()[key] = "1000";
    // Messages reads the panel's rows, so the panel is up before a toast can be raised.
    ViewMessagePanel::Show();
    auto& windows = MailWindows::Current();
    windows.SetIndex = [this](int index) { pagedFrom = index; };
    windows.CloseDetail = [this] { ++detailsClosed; };
    // Types 102, 203 and 206 get no entry here; a later test clicks mails of those kinds to see
    // that nothing opens.
    for (const int type : {101, 201, 202, 204, 205, 301, 302})
      windows.ShowDetail[type] = [this](MailCell& cell) { opened.push_back(cell.m_id); };
  }

  void Serve(std::vector<response::UserMail> mails) {
    // Bo is the receiver the write-mail tests name.
    mailbox = std::make_shared<FakeMailbox>("Ada", std::set<std::string>{"Bo"}, std::move(mails));
    FakeMailbox::Serve(mailbox, server);
  }
  // Logs in and opens the box through the HUD's action, on the tab.
  void Open(MailCategory tab = MailCategory::System) {
    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failure here ends Open, not the test that called it.
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(OptionMenuActions::Current().ShowMailView);
    OptionMenuActions::Current().ShowMailView();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Box()); }));
    // The box opens on the system tab, so only another tab has to be selected.
    if (tab != MailCategory::System) Box()->SelectTab(tab);
    Frame();
  }
  // A hidden box gives an empty reference just like a missing one, so StepUntil can poll this and
  // a false result means the box is not open.
  static engine::Ref<ViewMail> Box() {
    auto box = UINodeManager::Instance()->GetUINode<ViewMail>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMail);
    return box && box->gameObject().activeSelf() ? box : engine::Ref<ViewMail>();
  }
  // The ids of the entries after the collapse, in list order. The box must be open, since the
  // reference is used unchecked.
  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (const MailCell* cell : Box()->mailCellList) ids.push_back(cell->m_id);
    return ids;
  }
  // The shown row of the entry at index.
  static engine::Ref<ViewMailItem> Row(int index) {
    // A row without a mail is passed over even when its index matches. An index with no row gives
    // an empty reference, so check it before use.
    for (const auto& item : Box()->gameObject().GetComponentsInChildren<ViewMailItem>())
      if (item->m_index == index && item->m_mailCell) return item;
    return {};
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    auto panel = ViewMessagePanel::Instance();
    // Without a panel the loop does not run and the list is empty, so Toasts then counts 0.
    for (int i = 0; panel && i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(
          panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_messageLabel->text());
    return texts;
  }
  static long Toasts(const std::string& text) {
    const auto texts = Messages();
    return std::count(texts.begin(), texts.end(), text);
  }
  // Waits until the replies to every request sent so far were handled: the server answers in
  // order, so the reply to one more list request comes after them.
  bool Answered() {
    // The request sent here serves as a fence: once its callback runs, the replies queued before
    // it are done. A wait that runs out returns false, so callers assert the result.
    bool done = false;
    CMailManage::SendMailInfo([&] { done = true; });
    return StepUntil([&] { return done; });
  }
  // The ids come in the order of sending and repeats are kept, so the size is the number of
  // requests. Tests that don't care about the order turn the result into a set.
  std::vector<int> MailIds(int cmd) const {
    std::vector<int> ids;
    for (const auto& packet : Packets(cmd)) ids.push_back(packet.Request<request::SendMailReq>().mailid());
    return ids;
  }

  std::shared_ptr<FakeMailbox> mailbox;
  // Ids in the order their windows were asked for; a mail opened twice would stand here twice.
  std::vector<int> opened;
  // Entries count from 0, so -1 means that no entry has been opened yet.
  int pagedFrom = -1;
  int detailsClosed = 0;
};

TEST_F(MailBoxTest, CollectingReportsShowAsOneEntryThatReadsAndDeletesThemAll) {
  // Mails 1, 2 and 3 collapse into one entry, shown by the newest, 2 at time 300. It stands before
  // mail 4 at 250. Mail 5 is newer still, but as a favourite it belongs to another tab and does
  // not become the entry's face.
  Serve({MakeMail(1, 2, 201, 100), MakeMail(2, 2, 201, 300), MakeMail(3, 2, 201, 200),
         MakeMail(4, 2, 202, 250), Favourite(MakeMail(5, 2, 201, 400))});
  Open(MailCategory::Report);
  EXPECT_EQ(Listed(), (std::vector{2, 4}));
  // Two entries are unread, though the tab holds four unread mails.
  EXPECT_EQ(ViewMail::UnReadCount(MailCategory::Report), 2);

  ASSERT_TRUE(Row(0));
  widgets::TouchDriver::Click(Row(0)->gameObject());
  // Reading reaches further than the entry: three mails of this tab and favourite 5 make four
  // requests.
  ASSERT_TRUE(StepUntil([&] { return MailIds(kRead).size() == 4; }));
  ASSERT_TRUE(Answered());
  const auto read = MailIds(kRead);
  EXPECT_EQ(std::set<int>(read.begin(), read.end()), (std::set<int>{1, 2, 3, 5}))
      << "every tab's 201 is read";
  // Four mails are read, but one window opens, for the mail the row shows.
  EXPECT_EQ(opened, std::vector{2});
  EXPECT_EQ(pagedFrom, 0);
  EXPECT_EQ(detailsClosed, 1);

  Row(0)->m_selectToggle->Set(true, true);
  EXPECT_TRUE(Box()->SelectionShown());
  Box()->DeleteOnClick();
  // One ticked row stands for all three mails behind it. Unlike reading, deleting stays within the
  // tab, so three requests go and not four.
  ASSERT_TRUE(StepUntil([&] { return MailIds(kDrop).size() == 3; }));
  const auto dropped = MailIds(kDrop);
  EXPECT_EQ(std::set<int>(dropped.begin(), dropped.end()), (std::set<int>{1, 2, 3}));
  Frame();
  EXPECT_EQ(Listed(), std::vector{4});
  EXPECT_NE(CMailManage::FindMailCell(5), nullptr) << "the favourite is spared";
}

TEST_F(MailBoxTest, TheCapDropsTheOldestSurplusOnceAndToastsOnce) {
  std::vector<response::UserMail> mails;
  // Reports of type 202 don't collapse, so 52 mails make 52 entries. The send time grows with the
  // id, which makes 1 and 2 the oldest.
  for (int id = 1; id <= 52; ++id) mails.push_back(MakeMail(id, 2, 202, 1000 + id));
  Serve(mails);
  // The cap has to be lowered before Open, because listing the report tab is what trims it: 52
  // entries less 50 leaves 2 to drop.
  Global::DicConstantConfig()["mail_report_max"] = "50";
  const std::string toast = LanguageString::GetLang("YJ_title_005");
  Open(MailCategory::Report);
  ASSERT_TRUE(StepUntil([&] { return MailIds(kDrop).size() == 2; }));
  EXPECT_EQ(MailIds(kDrop), (std::vector{1, 2}));
  EXPECT_EQ(Box()->GetMailCount(), 50);
  // The wait above ends as soon as two drops are logged. Settling gives a third one, or a second
  // toast, time to show up before the counts are checked again.
  Settle();
  EXPECT_EQ(MailIds(kDrop).size(), 2u);
  EXPECT_EQ(Toasts(toast), 1);
  // At the cap nothing more goes.
  Box()->Refresh();
  Settle();
  EXPECT_EQ(MailIds(kDrop).size(), 2u);
  EXPECT_EQ(Toasts(toast), 1);
}

TEST_F(MailBoxTest, ACapThatIsNoWholeNumberAboveZeroTrimsNothing) {
  std::vector<response::UserMail> mails;
  for (int id = 1; id <= 3; ++id) mails.push_back(MakeMail(id, 1, 101, 1000));
  Serve(mails);
  Open();
  // Equal send times: the higher id first.
  EXPECT_EQ(Listed(), (std::vector{3, 2, 1}));
  // A loose number parse would show here: "2x" read as 2 would drop one of the three mails, "1.5"
  // read as 1 would drop two, and "0" would empty the tab.
  for (const char* cap : {"", "2x", "0", "-1", "1.5"}) {
    Global::DicConstantConfig()["mail_system_max"] = cap;
    Box()->Refresh();
    EXPECT_EQ(Box()->GetMailCount(), 3) << "cap \"" << cap << "\"";
  }
  // Without settling, a drop that is still on its way would not be in the log yet and the check
  // would pass too early.
  Settle();
  EXPECT_TRUE(MailIds(kDrop).empty());
}

TEST_F(MailBoxTest, BadgesCountAFavouriteInItsTabAndTheHudSumsThem) {
  Serve({MakeMail(1, 1, 101, 10), Favourite(MakeMail(2, 2, 202, 20)), MakeMail(3, 3, 301, 30, "hi"),
         MakeMail(4, 2, 205, 40), MakeMail(5, 2, 205, 50)});
  Open();
  EXPECT_EQ(ViewMail::UnReadCount(MailCategory::Report), 1) << "the two 205 count once";
  EXPECT_EQ(ViewMail::UnReadCount(MailCategory::Favorites), 1);
  // Five mails give 4: mail 1, favourite 2, mail 3, and one for the pair 4 and 5.
  EXPECT_EQ(NotifyFeeds::Current().UnreadMailTotal(), 4);
  const auto& tabs = Box()->mailTypeBtnList;
  ASSERT_EQ(tabs.size(), 4u);
  for (const auto& tab : tabs) EXPECT_TRUE(tab.m_tips->activeSelf());
  EXPECT_EQ(tabs[3].m_mailCountLabel->text(), "1");
  EXPECT_TRUE(tabs[0].m_select->activeSelf());
  EXPECT_FALSE(tabs[1].m_select->activeSelf());
  EXPECT_EQ(Box()->m_title->text(), LanguageString::GetLang("YJ_title_000"));
}

TEST_F(MailBoxTest, SelectAllTwiceClearsTheSelectionAndKindsWithoutAWindowOpenNothing) {
  // Newest first the list is 4, 3, 2, 1, so index 0 is the 101 and indexes 1 to 3 are the kinds
  // without a window.
  Serve({MakeMail(1, 1, 102, 10), MakeMail(2, 1, 203, 20), MakeMail(3, 1, 206, 30), MakeMail(4, 1, 101, 40)});
  Open();
  Box()->SelectAllOnClick();
  EXPECT_TRUE(Box()->SelectionShown());
  EXPECT_TRUE(Row(1)->m_selectToggle->value());
  // With everything selected already, the same button clears the selection.
  Box()->SelectAllOnClick();
  EXPECT_FALSE(Box()->SelectionShown());
  EXPECT_FALSE(Row(1)->m_selectToggle->value());

  for (int index = 1; index <= 3; ++index) widgets::TouchDriver::Click(Row(index)->gameObject());
  ASSERT_TRUE(StepUntil([&] { return MailIds(kRead).size() == 3; }));
  EXPECT_TRUE(opened.empty());
  Frame();
  // Mail 4 at index 0 was not clicked and is the one left unread. Kinds without a window are still
  // marked as read.
  EXPECT_EQ(ViewMail::UnReadCount(MailCategory::System), 1);
  EXPECT_FALSE(Row(1)->m_unRead->activeSelf());

  // A detail window opens at an index of the list; outside the list nothing happens.
  EXPECT_EQ(pagedFrom, 3) << "the index is kept also for a kind without a window";
  // The list has four entries, so 7 lies outside and the index stays at 3.
  Box()->ShowMailDetail(7);
  EXPECT_EQ(pagedFrom, 3);
  Box()->ShowMailDetail(1);
  EXPECT_EQ(pagedFrom, 1);
  EXPECT_TRUE(opened.empty()) << "type 206 has no window";
  // Index 0 is mail 4 of type 101, which has a window, so its id is recorded.
  Box()->ShowMailDetail(0);
  EXPECT_EQ(pagedFrom, 0);
  EXPECT_EQ(opened, std::vector{4});
}

TEST_F(MailBoxTest, AManyMailReplyRebuildsTheOpenListOnce) {
  Serve({MakeMail(1, 1, 101, 10)});
  Open();
  response::UserMailList list;
  // Fifty mails with ids 10 to 59, each sent at a time equal to its id.
  for (int id = 10; id < 60; ++id) *list.add_maillist() = MakeMail(id, 1, 101, id);
  // Set after Open, so the next list request gets this reply.
  server.ReplyTo(131, ServerPacket::Of(131, list));
  bool done = false;
  CMailManage::SendMailInfo([&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  Frame();
  // The reply adds to the store and does not replace it: mail 1 plus the 50 new ones makes 51.
  EXPECT_EQ(Box()->GetMailCount(), 51);
  EXPECT_EQ(Listed().front(), 59);
}

class WriteMailTest : public MailBoxTest {
 protected:
  // Follows the same rule as Box: a hidden window gives an empty reference, so a false Writer()
  // means it is closed.
  static engine::Ref<ViewWriteMail> Writer() {
    auto writer = UINodeManager::Instance()->GetUINode<ViewWriteMail>(UIMANAGE_MUTEX::UIMANAGE_ViewWriteMail);
    return writer && writer->gameObject().activeSelf() ? writer : engine::Ref<ViewWriteMail>();
  }
};

TEST_F(WriteMailTest, AReplyIsLockedAndKeepsItsSubject) {
  Serve({});
  ASSERT_TRUE(LogIn());
  // The last argument locks the receiver and the subject, which is why both Type calls below are
  // refused.
  ViewWriteMail::ShowViewWriteMail(false, "Bo", "Plans", false);
  Frame();
  ASSERT_TRUE(Writer());
  EXPECT_EQ(Writer()->m_inputName->value(), "Bo");
  EXPECT_EQ(Writer()->m_inputTitle->value(), "Plans");
  EXPECT_EQ(Writer()->m_inputContent->value(), "");
  EXPECT_FALSE(widgets::TouchDriver::Type(*Writer()->m_inputTitle, "x"));
  EXPECT_FALSE(widgets::TouchDriver::Type(*Writer()->m_inputName, "x"));
  // Without content nothing goes.
  Writer()->SendOnClick();
  // A press that sends nothing leaves the window open, so the player can go on writing.
  ASSERT_TRUE(Writer());
  ASSERT_TRUE(widgets::TouchDriver::Type(*Writer()->m_inputContent, "See you"));
  Writer()->SendOnClick();
  // Exactly one packet also shows that the earlier press without content sent none.
  ASSERT_TRUE(StepUntil([&] { return Packets(kSend).size() == 1; }));
  const auto sent = Decode<request::SendMailReq>(Packets(kSend)[0]);
  EXPECT_EQ(sent.username(), "Bo");
  EXPECT_EQ(sent.title(), "Plans");
  EXPECT_EQ(sent.content(), "See you");
  EXPECT_FALSE(Writer());
}

TEST_F(WriteMailTest, AnAllianceMailShowsItsLabelSendsNoNameAndArrives) {
  Serve({});
  ASSERT_TRUE(LogIn());
  ViewWriteMail::ShowViewWriteMail(true, "", "", true);
  Frame();
  ASSERT_TRUE(Writer());
  // The name field shows a label for the player only. The request below carries an empty name and
  // is marked by its alliance flag.
  EXPECT_EQ(Writer()->m_inputName->value(), LanguageString::GetLang("alliance_function_048"));
  ASSERT_TRUE(widgets::TouchDriver::Type(*Writer()->m_inputTitle, "Rally"));
  ASSERT_TRUE(widgets::TouchDriver::Type(*Writer()->m_inputContent, "At dawn"));
  Writer()->SendOnClick();
  // The wait ends when the mail has come back and is in the store as a 302, so it covers both
  // sending and arrival.
  ASSERT_TRUE(StepUntil([] { return CMailManage::GetAllMailType(302).size() == 1; }));
  const auto sent = Decode<request::SendMailReq>(Packets(kSend)[0]);
  EXPECT_EQ(sent.username(), "");
  EXPECT_TRUE(sent.isalliancemail());
  EXPECT_EQ(CMailManage::GetAllMailType(302)[0]->SubTitle(), "Rally");
}

TEST_F(WriteMailTest, TheBoxWriteButtonStartsEmptyAfterAReply) {
  Serve({MakeMail(1, 3, 301, 10, "hi")});
  Open();
  // Leaves a locked name and subject behind, and with the draft typed below all three fields hold
  // something that must not carry over.
  ViewWriteMail::ShowViewWriteMail(false, "Bo", "Plans", false);
  Frame();
  ASSERT_TRUE(widgets::TouchDriver::Type(*Writer()->m_inputContent, "draft"));
  ViewWriteMail::CloseView();
  Frame();
  ASSERT_TRUE(Box());
  Box()->WriteMailOnClick();
  Frame();
  ASSERT_TRUE(Writer());
  EXPECT_EQ(Writer()->m_inputName->value(), "");
  EXPECT_EQ(Writer()->m_inputTitle->value(), "");
  EXPECT_EQ(Writer()->m_inputContent->value(), "");
  // Typing a name works again, so the lock of the reply is gone as well as its texts.
  EXPECT_TRUE(widgets::TouchDriver::Type(*Writer()->m_inputName, "Bo"));
}

}  // namespace
