// The account window's binding through the social login, the lord window's restart with a new
// account, and the flag windows.
#include <memory>

#include "ItemsFixture.h"
#include "account/QyrAccountSetView.h"
#include "account/ViewFlag.h"
#include "account/ViewLingzhu.h"
#include "platform/android/SocialLogin.h"
#include "platform/engine/SettingsStore.h"
#include "player/CFlagManager.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace itemstest;
using engine::Ref;

// Drives the account, lord and flag windows by clicking child paths, then checks what they send,
// store and show. SetUp installs a recording social login, so a click on the check button only
// records a request and the test decides the outcome by calling Complete. Binding goes on from
// there to packet 505 and the stored pfname and pfId, while noting stores the same two values
// without a packet. The flag test loads its own table and follows a choice through the sure window
// to packet 506.
class AccountTest : public ItemsFixture {
 protected:
  // GoogleTest builds a new fixture object for each test, so sdk starts without recorded logins.
  // The current login is set through a static call and would outlast the test, which is why it is
  // set here and cleared in TearDown.
  void SetUp() override {
    ItemsFixture::SetUp();
    android::SocialLogin::SetCurrent(sdk);
  }
  void TearDown() override { android::SocialLogin::SetCurrent(nullptr); }

  // Opens the account window and walks to its last page for Facebook: bind or note.
  Ref<QyrAccountSetView> ToCheckPage(const char* how) {
    auto window = QyrAccountSetView::ShowView();
    Frame();
    // ASSERT_ macros need a function returning void, so a missing window is recorded as a failure
    // here and an empty Ref goes back for the caller to test.
    EXPECT_TRUE(window);
    if (!window) return {};
    Click(window->transform(), "0/OverPF_Set");
    Click(window->transform(), "1/FaceBook");
    // The path chooses the branch: "2/bing" leads to binding at the server, "2/login" to noting
    // the account locally. Both end on page 3, where the check button starts the login.
    Click(window->transform(), how);
    EXPECT_EQ(window->now_Page, 3);
    return window;
  }
  // Builds the success case: a token carrying the user id, with cancelled and error left at their
  // defaults.
  static android::SocialLoginResult LoggedIn(const std::string& user) {
    android::SocialLoginResult result;
    result.rawResult = "{}";
    result.accessToken = android::AccessToken{user, "secret-token"};
    return result;
  }
  std::shared_ptr<android::RecordingSocialLogin> sdk = std::make_shared<android::RecordingSocialLogin>();
};

TEST_F(AccountTest, ASuccessfulPlatformLoginBindsTheAccountAtTheServer) {
  auto window = ToCheckPage("2/bing");
  ASSERT_TRUE(window);
  response::PlatformBindInfo bound;
  bound.set_status(0);
  // The answer has to be queued before the login completes, because completing it is what makes
  // the window send 505.
  server.ReplyTo(505, ServerPacket::Of(505, bound));
  Click(window->transform(), "3/check");
  ASSERT_EQ(sdk->logIns.size(), 1u);
  // Complete runs inside the action given to Sent, so the packet is tied to the login's outcome
  // and not to the earlier click, which only added one entry to logIns.
  ASSERT_TRUE(Sent(505, [&] { sdk->Complete(LoggedIn("fb-42")); }));
  const auto sent = Decode<request::LoginReq>(Packets(505).back());
  EXPECT_EQ(sent.pf(), "facebook");
  EXPECT_EQ(sent.pfid(), "fb-42");
  // The stored id is waited for by stepping, as binding involves an exchange with the server. The
  // name is read once the id is there.
  ASSERT_TRUE(StepUntil([] { return engine::SettingsStore::GetString("pfId") == "fb-42"; }));
  EXPECT_EQ(engine::SettingsStore::GetString("pfname"), "facebook");
}

TEST_F(AccountTest, AFailedOrCancelledLoginChangesNothingEvenWithAnOlderToken) {
  // The old token is a trap: a window that looked at the login's current token instead of the
  // result passed to Complete would bind or store "fb-old" here.
  sdk->token = android::AccessToken{"fb-old", "old-token"};
  for (int cancelled = 0; cancelled < 2; ++cancelled) {
    for (const char* how : {"2/bing", "2/login"}) {
      auto window = ToCheckPage(how);
      ASSERT_TRUE(window);
      Click(window->transform(), "3/check");
      android::SocialLoginResult failed;
      // The two outcomes are kept apart: the first round carries an error without the cancelled
      // mark, the second the mark without an error. With two paths each, that makes four cases.
      failed.cancelled = cancelled == 1;
      if (!failed.cancelled) failed.error = "network";
      sdk->Complete(failed);
      // Time is allowed to pass before the checks for nothing, or a packet sent a little later
      // would go unnoticed.
      Settle();
      EXPECT_TRUE(Packets(505).empty()) << how;
      EXPECT_EQ(engine::SettingsStore::GetString("pfId"), "") << how;
      // From page 3, three closes lead through 2 and 1 to 0 and the fourth shuts the window. The
      // next round needs this, since ToCheckPage starts by clicking on page 0.
      for (int i = 0; i < 4; ++i) window->Close();  // back to page 0, then closed
    }
  }
}

TEST_F(AccountTest, NotingThePlatformAccountStoresItForTheNextLogin) {
  auto window = ToCheckPage("2/login");
  Click(window->transform(), "3/check");
  sdk->Complete(LoggedIn("fb-7"));
  // Both values are read straight after Complete with no frame between, so this branch has to
  // store them within the login callback.
  EXPECT_EQ(engine::SettingsStore::GetString("pfname"), "facebook");
  EXPECT_EQ(engine::SettingsStore::GetString("pfId"), "fb-7");
  EXPECT_TRUE(Packets(505).empty());
}

TEST_F(AccountTest, WeixinDoesNothingAndTheWindowsShareTheirId) {
  auto window = QyrAccountSetView::ShowView();
  Frame();
  Click(window->transform(), "0/OverPF_Set");
  Click(window->transform(), "1/Weixin");
  Click(window->transform(), "2/bing");
  Click(window->transform(), "3/check");
  // These are the clicks of the Facebook path with another platform picked on page 1; the check
  // button must not reach the login at all.
  EXPECT_TRUE(sdk->logIns.empty());
  // The lord window takes the same slot.
  auto lord = ViewLingzhu::ShowView();
  ASSERT_TRUE(lord);
  EXPECT_FALSE(
      UINodeManager::Instance()->GetUINode<QyrAccountSetView>(UIMANAGE_MUTEX::UIMANAGE_QyrAccountSetView));
}

TEST_F(AccountTest, TheFifthPressOnTheVipLabelOffersANewAccount) {
  CUserGeneralManage::UserGeneral() = response::UserGeneral();
  CUserProfile::m_userProfile().set_name("[ff0000]Ada[-]");
  engine::SettingsStore::SetString("pfId", "fb-1");
  auto lord = ViewLingzhu::ShowView();
  ASSERT_TRUE(lord);
  EXPECT_EQ(lord->_labName->printedText(), "[ff0000]Ada[-]");  // a player's text, shown as typed
  // Four presses must leave the sure window closed. The fifth opens it and puts pressCount back to
  // 0, so another offer takes five more presses.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Click(lord->transform(), "Lab_Vip"));
  EXPECT_FALSE(ViewSureOption::isShow());
  ASSERT_TRUE(Click(lord->transform(), "Lab_Vip"));
  Frame();
  auto ask = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(ask && ask->gameObject().activeSelf());
  EXPECT_EQ(lord->pressCount, 0);
  EXPECT_EQ(Text(ask->m_titleLabel), "Danger!");
  ASSERT_TRUE(Click(ask->transform(), "BG/Type1/Btn_Sure"));
  // Confirming clears the "fb-1" stored above and leaves a NewAccount value in the settings.
  EXPECT_EQ(engine::SettingsStore::GetString("pfId"), "");
  EXPECT_EQ(engine::SettingsStore::GetInt("NewAccount"), 100);
}

TEST_F(AccountTest, TheLordWindowShowsTheModelWindowWhileItIsOpen) {
  auto lord = ViewLingzhu::ShowView();
  ASSERT_TRUE(lord);
  auto model = UINodeManager::Instance()->GetUINode<ViewShowHeroModel>(UIMANAGE_MUTEX::ShowHeroModel);
  ASSERT_TRUE(model && model->gameObject().activeSelf());
  // The lord window must hold the very object registered with the node manager, not a second model
  // window.
  EXPECT_EQ(lord->_viewModel.Get(), model.Get());
  ViewLingzhu::CloseView();
  Frame();
  // The lord window's Ref must be empty one frame after closing, so the object is really gone. For
  // the model window, being destroyed or merely hidden will do.
  EXPECT_FALSE(lord);
  EXPECT_FALSE(model && model->gameObject().activeSelf());
}

TEST_F(AccountTest, TheFlagChoiceMakesTwentyCellsAtOnceAndTheRestOverTheNextFrames) {
  EXPECT_FLOAT_EQ(ViewFlag::CellDelay(20), 0.011f);
  std::string rows;
  // Twenty-one rows are one more than the first batch holds, so exactly one cell is left for a
  // later frame.
  for (int i = 1; i <= 21; ++i)
    rows += "<Data id=\"" + std::to_string(i) + "\" index=\"" + std::to_string(i) + "\" country=\"C" +
            std::to_string(i) + "\" sprite=\"s\" texture=\"t\" text=\"flag_" + std::to_string(i) + "\"/>";
  auto tables = tabletest::UseSampleTablesInMemory();
  tables->SetTable("flag", rows);
  LoadTableData::Instance().LoadAllTable();
  // Dropping the manager after the tables are loaded makes its next use build the list from the 21
  // rows; otherwise the flags from the login would still be shown.
  CFlagManager::DestroyInstance();  // the login built the flag list from the sample table
  auto flags = ViewFlag::ShowView();
  ASSERT_TRUE(flags);
  // A frame of zero seconds shows the first batch alone. The last cell has index 20 and a delay of
  // 0.011 s, so the 0.012 s frame below is just long enough for it.
  Frame(0.0);
  EXPECT_EQ(flags->_grid->transform().childCount(), 20);
  Frame(0.012);
  Frame(0.0);
  EXPECT_EQ(flags->_grid->transform().childCount(), 21);

  // Cancelling the choice changes nothing; confirming sends the flag and closes on success.
  auto cell = flags->_grid->transform().GetChild(1)->gameObject().GetComponent<ViewFlagItem>();
  ASSERT_TRUE(cell);
  EXPECT_EQ(Text(cell->LabName), "flag_2");
  ASSERT_TRUE(widgets::TouchDriver::Click(cell->gameObject()));
  auto ask = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(ask && Click(ask->transform(), "BG/Type0/Btn_Cancle"));
  Settle();
  EXPECT_TRUE(Packets(506).empty());
  response::UserProfile profile;
  profile.set_name("Ada");
  profile.set_nationalflag(2);
  server.ReplyTo(506, ServerPacket::Of(506, profile));
  ASSERT_TRUE(widgets::TouchDriver::Click(cell->gameObject()));
  // The sure window is looked up again for the second question, as the Ref from the cancelled one
  // need not still be the window on screen.
  ask = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(Sent(506, [&] { Click(ask->transform(), "BG/Type0/Btn_Sure"); }));
  ASSERT_TRUE(StepUntil([] { return CUserProfile::UserNationFlag() == 2; }));
  Frame();
  EXPECT_FALSE(flags && flags->gameObject().activeSelf());
}

}  // namespace
