// The mail detail windows over the fake server: the notice with title and subtitle swapped; a
// player mail's reply, addressed to the sender with the same subject, both locked; the scouted
// reports listed from the whole store and deleted by the box's tab only (a favourite stays);
// favourite sends its request each press; paging through the box's entries.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/CharacterTables.h"
#include "data/TableDefine.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/CMailManage.h"
#include "social/MailCell.h"
#include "social/ViewMail.h"
#include "social/ViewMailBeScout.h"
#include "social/ViewMailCustom.h"
#include "social/ViewMailNotice.h"
#include "social/ViewWriteMail.h"
#include "tests/net/LoginFixture.h"
#include "tests/social/MailWidgets.h"
#include "tests/support/MailAnswers.h"
#include "tests/support/TableRows.h"

namespace {

using namespace logintest;
using namespace mailtest;

// The tests count these requests from a starting size, so packets sent earlier don't matter.
constexpr int kDropCmd = 132;
constexpr int kFavoriteCmd = 133;

// A mail sent at a time that follows its id, so a later id is newer.
response::UserMail Mail(int id, int category, int type, std::string content, int favourite = 0) {
  response::UserMail mail = support::MakeMail(id, category, type, 1700000000 + id, std::move(content));
  mail.set_isfavorites(favourite);
  return mail;
}

// The cell stands alone and is not in the CMailManage store. Tests about deleting or favourites
// put the mail in with UpdateAddMail or serve it instead.
std::shared_ptr<MailCell> Cell(const response::UserMail& mail) {
  auto cell = std::make_shared<MailCell>();
  cell->InitMail(mail);
  return cell;
}

class MailDetailTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    // Gives the id 11112 an icon, which both the letter's sender and the scout's portrait are
    // checked against.
    auto hero = std::make_shared<RpgHeroClientData>();
    hero->id = 11112;
    hero->icon = "head_11112";
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on being
    // logged in.
    ASSERT_TRUE(LogIn());
  }
  // Returns the window also while it is hidden, so a test asks Shown whether it is open.
  template <class T>
  engine::Ref<T> Window(UIMANAGE_MUTEX id) const {
    return registry->GetUINode<T>(id);
  }
};

TEST_F(MailDetailTest, ANoticeShowsItsSubtitleAsTitleAndItsBody) {
  const auto notice = Cell(Mail(1, 1, 101, R"({"p1":"Ann"})"));
  ViewMailNotice::ShowViewNoticeMail(*notice);
  Frame();
  auto window = Window<ViewMailNotice>(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail);
  ASSERT_TRUE(Shown(window));
  // The labels are crossed here: the large title takes the mail's subtitle, and the line below it
  // takes the main title.
  EXPECT_EQ(Text(window->m_TitleLabel), notice->SubTitle());
  EXPECT_EQ(Text(window->m_subLabel), notice->MainTitle());
  EXPECT_EQ(Text(window->m_contentLabel), notice->MailContent());
  EXPECT_EQ(Text(window->m_timeHMS), notice->Time());
}

TEST_F(MailDetailTest, AReplyOpensTheWriteWindowForTheSenderWithTheSubjectBothLockedAndCloses) {
  response::UserMail mail = Mail(2, 3, 301, "hello [ff0000]there");
  mail.set_fromusername("Ann");
  mail.set_title("Supplies");
  // The sender's portrait is found through this id, in the hero row set up above.
  mail.set_fromgeneralid(11112);
  ViewMailCustom::ShowViewCustomMail(*Cell(mail));
  Frame();
  auto window = Window<ViewMailCustom>(UIMANAGE_MUTEX::UIMANAGE_ViewCustomMail);
  ASSERT_TRUE(Shown(window));
  EXPECT_EQ(Text(window->m_TitleLabel), Cell(mail)->SubTitle());
  EXPECT_EQ(Text(window->m_subLabel), Cell(mail)->MainTitle());
  ASSERT_TRUE(window->m_lordIcon);
  EXPECT_EQ(window->m_lordIcon->spriteName(), "head_11112");
  ASSERT_TRUE(window->m_writeBack);
  // One press does two things: it closes the letter and opens the write window with the sender and
  // the subject filled in.
  widgets::TouchDriver::Click(window->m_writeBack->gameObject());
  Frame();
  EXPECT_FALSE(Shown(window));
  auto write = Window<ViewWriteMail>(UIMANAGE_MUTEX::UIMANAGE_ViewWriteMail);
  ASSERT_TRUE(Shown(write));
  EXPECT_FALSE(ViewWriteMail::m_isAllianceMail());
  EXPECT_FALSE(ViewWriteMail::m_enableChangeUserName()) << "receiver and subject locked";
  ASSERT_TRUE(write->m_inputName && write->m_inputTitle);
  EXPECT_EQ(write->m_inputName->value(), "Ann");
  EXPECT_EQ(write->m_inputTitle->value(), "Supplies");
}

TEST_F(MailDetailTest, TheScoutedWindowListsEveryScoutedReportAndDeletesOnlyThoseOfTheBoxsTab) {
  // UpdateAddMail puts the mail straight into the store, without a server reply. This one has
  // every member the row shows, with p2 as a string of digits and p1 and p3 as numbers.
  CMailManage::UpdateAddMail(
      Mail(11, 2, 205, R"({"p1":1,"p2":"120","p3":7,"p5":"[ff0000]Eve","p17":40,"p18":11112})"));
  // Neither member is a number here, so the row has to cope with a target and a portrait it can't
  // look up.
  CMailManage::UpdateAddMail(Mail(12, 2, 205, R"({"p17":"x","p18":"y"})"));
  CMailManage::UpdateAddMail(Mail(13, 2, 205, R"({"p5":"Kept"})", 1));  // a favourite
  // Opened from the report tab's entry (without the box, the window takes the clicked mail's tab).
  ViewMailBeScout::ShowViewBeScout(*CMailManage::FindMailCell(12));
  Frame();
  auto window = Window<ViewMailBeScout>(UIMANAGE_MUTEX::UIMANAGE_ViewBeScout);
  ASSERT_TRUE(Shown(window));
  // The list is wider than the tab: the favourite 13 is shown here although the delete below must
  // leave it alone.
  ASSERT_EQ(window->itemTrList.size(), 3u) << "all tabs";
  // Newest inserted first: 13, 12, 11.
  const engine::Transform& first = *window->itemTrList[2];
  EXPECT_EQ(TextAt(first, "Target"), MailCell::GetTargetName(40));
  // A coordinate may be a number or a string of digits: 1, "120" and 7 print alike.
  EXPECT_EQ(TextAt(first, "CoordinateLabel"), "K:1X:120 Y:7");
  EXPECT_EQ(TextAt(first, "Player/Lab_Name"), "[[]ff0000]Eve") << "the name as written";
  EXPECT_EQ(first.Find("Player/Spr_Head")->gameObject().GetComponent<widgets::UISprite>()->spriteName(),
            "head_11112");
  const engine::Transform& odd = *window->itemTrList[1];
  EXPECT_EQ(TextAt(odd, "Target"), "") << "a kind that is not a number";
  // With no usable hero id the sprite name is empty, not left over from another row.
  EXPECT_EQ(odd.Find("Player/Spr_Head")->gameObject().GetComponent<widgets::UISprite>()->spriteName(), "");
  // Taken before the click, so only drops caused by this button are collected below.
  const std::size_t before = Packets(kDropCmd).size();
  ASSERT_TRUE(window->m_delBtn);
  widgets::TouchDriver::Click(window->m_delBtn->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Packets(kDropCmd).size() >= before + 2; }));
  // The wait ends at two drops. Settling lets a wrong third one, for the favourite, reach the log
  // before the ids are compared.
  Settle();
  std::vector<int64_t> dropped;
  for (std::size_t i = before; i < Packets(kDropCmd).size(); ++i)
    dropped.push_back(Packets(kDropCmd)[i].Request<request::SendMailReq>().mailid());
  // The requests go out in the order of the list, newest first.
  EXPECT_EQ(dropped, (std::vector<int64_t>{12, 11})) << "the report tab's, never the favourite";
  // What is left is mail 13.
  EXPECT_EQ(CMailManage::GetAllMailType(205).size(), 1u);
  EXPECT_FALSE(Shown(window));
}

TEST_F(MailDetailTest, FavouriteSendsItsRequestOnEveryPressAndKeepsTheWindow) {
  CMailManage::UpdateAddMail(Mail(21, 1, 101, "{}"));
  ViewMailNotice::ShowViewNoticeMail(*CMailManage::GetAllMailType(101).front());
  Frame();
  auto window = Window<ViewMailNotice>(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail);
  ASSERT_TRUE(Shown(window) && window->m_favoritesBtn);
  // The presses are counted from here. Two clicks follow each other with no step between them, so
  // the second must send its request without waiting for the first reply.
  const std::size_t before = Packets(kFavoriteCmd).size();
  widgets::TouchDriver::Click(window->m_favoritesBtn->gameObject());
  widgets::TouchDriver::Click(window->m_favoritesBtn->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Packets(kFavoriteCmd).size() >= before + 2; }));
  // Unlike delete, favourite does not close the window.
  EXPECT_TRUE(Shown(window));
}

TEST_F(MailDetailTest, DeletingRightAfterAFavouriteKeepsTheMailDeletedWhenTheFavouriteReplyComes) {
  // The same mail goes into the server's mailbox and into the store, so the server can answer both
  // presses for it.
  const auto mail = Mail(21, 1, 101, "{}");
  support::FakeMailbox::Serve(
      std::make_shared<support::FakeMailbox>("Ada", std::set<std::string>{}, std::vector{mail}), server);
  CMailManage::UpdateAddMail(mail);
  ViewMailNotice::ShowViewNoticeMail(*CMailManage::FindMailCell(21));
  Frame();
  auto window = Window<ViewMailNotice>(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail);
  ASSERT_TRUE(Shown(window) && window->m_favoritesBtn && window->m_delBtn);
  // Both presses go before any reply is read: the favourite's reply carries the mail after the
  // drop took it out of the store.
  widgets::TouchDriver::Click(window->m_favoritesBtn->gameObject());
  widgets::TouchDriver::Click(window->m_delBtn->gameObject());
  // The drop takes effect in the store at the click itself, before the server has answered.
  EXPECT_EQ(CMailManage::FindMailCell(21), nullptr);
  // The list is answered after both replies.
  bool listed = false;
  // This third request works as a fence: when its callback runs, the favourite's reply has been
  // handled and has had its chance to bring the mail back.
  CMailManage::SendMailInfo([&] { listed = true; });
  ASSERT_TRUE(StepUntil([&] { return listed; }));
  // Still gone, so neither the late favourite reply nor the fresh list put it back.
  EXPECT_EQ(CMailManage::FindMailCell(21), nullptr);
  EXPECT_FALSE(Shown(window));
}

TEST_F(MailDetailTest, PagingWalksTheBoxsEntriesEachInTheWindowOfItsType) {
  // Five entries of the system tab, newest first: notices 35 to 32, then a player mail 31 (kept in
  // the system tab to page into another window type).
  std::vector<response::UserMail> mails;
  // The send time follows the id, so the list runs 35, 34, 33, 32, 31 and the player mail stands
  // at index 4.
  for (int id = 31; id <= 35; ++id) mails.push_back(Mail(id, 1, id == 31 ? 301 : 101, "{}"));
  support::FakeMailbox::Serve(std::make_shared<support::FakeMailbox>("Ada", std::set<std::string>{}, mails),
                              server);
  // High caps keep all five mails, so the page count below stays at 5.
  for (const char* key : {"mail_system_max", "mail_report_max", "mail_personal_max", "mail_favourite_max"})
    Global::DicConstantConfig()[key] = "1000";
  ViewMail::ShowMailView();
  // The list arrives with a reply, so opening an entry has to wait until all five are there.
  ASSERT_TRUE(StepUntil(
      [] { return static_cast<bool>(ViewMail::Instance()) && ViewMail::Instance()->GetMailCount() == 5; }));
  ViewMail::Instance()->ShowMailDetail(0);
  Frame();
  auto notice = Window<ViewMailNotice>(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail);
  ASSERT_TRUE(Shown(notice));
  // The page shown is the index plus one, over the number of entries: index 0 of 5 gives "1/5".
  EXPECT_EQ(Text(notice->m_pageCount), "1/5");
  // The "last" button leads to the entry before this one, so it is hidden on the first page and
  // shown on the fifth.
  EXPECT_FALSE(Shown(notice->m_lastMailBtn));
  EXPECT_TRUE(Shown(notice->m_nextMailBtn));
  EXPECT_EQ(notice->m_mailCell()->GetMail().id(), 35);
  widgets::TouchDriver::Click(notice->m_nextMailBtn->gameObject());
  Frame();
  // The next entry has the same type, so the same window stays and is filled anew.
  ASSERT_TRUE(Shown(notice)) << "the second entry is a notice too";
  EXPECT_EQ(Text(notice->m_pageCount), "2/5");
  EXPECT_EQ(notice->m_mailCell()->GetMail().id(), 34);
  EXPECT_EQ(ViewMailDetailBase::m_index(), 1);
  // The last entry opens the player mail window and closes the notice.
  ViewMailDetailBase::SetIndex(3);
  widgets::TouchDriver::Click(notice->m_nextMailBtn->gameObject());
  Frame();
  // Index 4 is a type 301 mail, so paging has to change windows and close the old one.
  auto custom = Window<ViewMailCustom>(UIMANAGE_MUTEX::UIMANAGE_ViewCustomMail);
  ASSERT_TRUE(Shown(custom));
  EXPECT_FALSE(Shown(notice));
  EXPECT_EQ(Text(custom->m_pageCount), "5/5");
  EXPECT_TRUE(Shown(custom->m_lastMailBtn));
  EXPECT_FALSE(Shown(custom->m_nextMailBtn));
  // Next on the last entry stays there.
  custom->NextMailOnClick();
  Frame();
  EXPECT_EQ(ViewMailDetailBase::m_index(), 4);
}

}  // namespace
