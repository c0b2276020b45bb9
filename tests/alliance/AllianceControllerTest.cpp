// The alliance controller through the loopback fake server: the entry into the alliance
// screens, being accepted, the rank and gift pushes, the renames, and two application-list
// requests in flight at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceScreens.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/ViewLeague.h"
#include "net/proto/alliance.pb.h"
#include "platform/android/JavaBridge.h"
#include "player/CItemManage.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/AllianceAnswers.h"
#include "ui/UIComponentTypes.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;
using M = UIMANAGE_MUTEX;
using support::Alliance;
using support::AllianceAnswers;

// What stands in for the join windows, built on their own.
class JoinWindow : public PopupPanel {};

// The id is repeated in the name, so entries made with different ids differ in both.
alliance::AllianceSimpleInfo Applied(int id) {
  alliance::AllianceSimpleInfo info;
  info.set_allianceid(id);
  info.mutable_basic()->set_name("Applied " + std::to_string(id));
  return info;
}

// A logged-in player whose alliance screens are replaced by openers that note their name in
// "opened". A test drives the controller or pushes a packet, then reads that list, the refresh
// count, the HUD texts, the window registry and the packets the server got.
class AllianceControllerTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    // The template names the component JoinWindow, so the type is registered along with it before
    // the first Open builds one.
    RegisterWindowType<JoinWindow>("JoinWindow");
    AddTemplate("Prefabs/UI/JoinWindow.prefab",
                "<Template><GameObject name=\"JoinWindow\"><Component type=\"UIPanel\" depth=\"20\"/>"
                "<Component type=\"JoinWindow\"/></GameObject></Template>");
    // The Java bridge and the chat controller are in place before the login, so that calls made
    // from then on are recorded.
    android::JavaBridge::SetCurrent(java);
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    AllianceScreens& screens = AllianceScreens::Current();
    screens.ShowWelcome = [this] { return Open(M::UIMANAGE_Welcome_AliancejoinView, "welcome"); };
    screens.ShowJoinOrCreateApplications = [this] {
      return Open(M::UIMANAGE_AlianceJoiinCreatView, "join-or-create applications");
    };
    screens.RefreshGifts = [this] { opened.push_back("gifts again"); };
    // The counter is declared before the subscription, so it still exists when the subscription is
    // destroyed.
    refreshSub = QyrAlianceController::OnRefreshMainViewCallBack().Add([this] { ++refreshes; });
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    // A failed login is fatal here, and GoogleTest then skips the test body.
    ASSERT_TRUE(LogIn());
  }
  // The bridge is set through a static call, so it is taken out for the next test.
  void TearDown() override { android::JavaBridge::SetCurrent(nullptr); }

  // The name is noted before the window is shown. One window class serves every id passed in, so
  // windows differ only by the id they are registered under.
  engine::Ref<PopupPanel> Open(M id, const std::string& name) {
    opened.push_back(name);
    return registry->ShowUINodes<JoinWindow>(id, Center(), 5);
  }
  // A window that was never built counts as closed, and so does one whose parent is switched off.
  bool Active(M id) const {
    const auto window = registry->GetUINode<PopupPanel>(id);
    return window && window->gameObject().activeInHierarchy();
  }
  // Membership is kept in two places, the alliance record and the profile's alliance id, and both
  // must name the same alliance, here 12.
  static void Member(int rank) {
    GlobalData::RoleData()->my_AllianceUserInfo =
        std::make_shared<alliance::AllianceInfo>(Alliance(12, rank));
    CUserProfile::m_userProfile().set_allianceid(12);
  }
  // Pushes and waits until the client applied it.
  bool Pushed(const ServerPacket& packet, const std::function<bool()>& applied) {
    // The condition has to be false before the push; if it already holds, the wait proves nothing
    // about the packet.
    server.Push(packet);
    return StepUntil(applied);
  }

  // Takes the server from the LoginFixture base, which is constructed before the members of this
  // class.
  AllianceAnswers alliances{server};
  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
  engine::Ref<QyrChatController> chat;
  std::vector<std::string> opened;
  int refreshes = 0;
  engine::Subscription refreshSub;
};

// Which window opens depends on the application list that the server returns: an empty one leads
// to the welcome window, one with entries to the applications page. The window therefore opens
// only after the reply, and the test waits for it.
TEST_F(AllianceControllerTest, APlayerWithoutAllianceSeesTheWelcomeOrTheApplicationsPage) {
  QyrAlianceController& controller = QyrAlianceController::Player();
  controller.OpenAlianceView();
  ASSERT_TRUE(StepUntil([&] { return opened.size() == 1; }));
  EXPECT_EQ(opened.back(), "welcome");
  EXPECT_TRUE(controller.m_Apply_list.empty());

  alliances.SetApplications({Applied(31)});
  controller.OpenAlianceView();
  ASSERT_TRUE(StepUntil([&] { return opened.size() == 2; }));
  EXPECT_EQ(opened.back(), "join-or-create applications");
  ASSERT_EQ(controller.m_Apply_list.size(), 1u);
  // The look-up hands out the very entry held in the list, and null for an id that is not in it.
  EXPECT_EQ(controller.GetApplyById(31), controller.m_Apply_list.front());
  EXPECT_EQ(controller.GetApplyById(32), nullptr);
}

// Two 315 requests in flight (the alliance button and the applications page) each take their
// own reply.
TEST_F(AllianceControllerTest, TwoApplicationListRequestsInFlightAreBothAnswered) {
  alliances.SetApplications({Applied(31), Applied(33)});
  QyrAlianceController::Player().OpenAlianceView();
  QyrAlianceController::Player().OpenAlianceView();
  ASSERT_TRUE(StepUntil([&] { return opened.size() == 2; }));
  EXPECT_EQ(opened, (std::vector<std::string>(2, "join-or-create applications")));
  EXPECT_EQ(Packets(315).size(), 2u);
  // Both replies carry the same two applications, and the list ends with 2 and not 4: a reply
  // replaces the list instead of adding to it.
  EXPECT_EQ(QyrAlianceController::Player().m_Apply_list.size(), 2u);
}

TEST_F(AllianceControllerTest, AMemberEntersTheMainWindowOnItsInformationTab) {
  Member(3);
  QyrAlianceController::Player().OpenAlianceView();
  // No frame is stepped in between, because a member's window opens within the call, without
  // asking the server for applications first.
  const auto league = registry->GetUINode<ViewLeague>(M::UIMANAGE_ViewLeague);
  ASSERT_TRUE(league);
  EXPECT_TRUE(Active(M::UIMANAGE_ViewLeague));
  EXPECT_EQ(league->currentPanelType, LeaguePanelType::Type_Information);
  EXPECT_TRUE(Packets(315).empty());
}

TEST_F(AllianceControllerTest, AcceptedOnAJoinWindowTheMainWindowOpensElseAToast) {
  struct Case {
    const char* name;
    bool loadingFinish;
    bool welcomeOpen;
    bool mainWindow;
    std::vector<std::string> toasts;
  };
  // The main window needs both a finished first load and an open join window. Before the load is
  // finished neither window nor toast appears, even with the welcome window open; afterwards,
  // without a join window, there is only the toast.
  const Case cases[] = {
      {"before the first scene load", false, true, false, {}},
      {"on the welcome window", true, true, true, {}},
      {"on another screen", true, false, false, {"mail_subtitle_4002"}},
  };
  int accepted = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts without an alliance. The reset also makes the wait below meaningful, since
    // it looks for the record to appear again.
    GlobalData::RoleData()->my_AllianceUserInfo.reset();
    CUserProfile::m_userProfile().set_allianceid(0);
    QyrAlianceController::IsLoadingFinish() = c.loadingFinish;
    if (c.welcomeOpen) Open(M::UIMANAGE_Welcome_AliancejoinView, "welcome");
    refreshes = 0;
    // HUD texts pile up over the cases, so only those added after this count are compared.
    const auto toastsBefore = static_cast<std::ptrdiff_t>(HudTexts().size());
    ++accepted;
    ASSERT_TRUE(Pushed(ServerPacket::Of(10028, Alliance(12, 1)),
                       [] { return GlobalData::RoleData()->my_AllianceUserInfo != nullptr; }));
    // The refresh is announced in all three cases, whichever window or toast follows.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Active(M::UIMANAGE_ViewLeague), c.mainWindow);
    if (c.mainWindow) {
      EXPECT_FALSE(Active(M::UIMANAGE_Welcome_AliancejoinView));
    }
    const std::vector<std::string> toasts = HudTexts();
    EXPECT_EQ(std::vector<std::string>(toasts.begin() + toastsBefore, toasts.end()), c.toasts);
    // Both windows are closed so that the next case does not find one left open; the last case
    // depends on having no join window.
    registry->HideUINode(M::UIMANAGE_ViewLeague, 5);
    registry->HideUINode(M::UIMANAGE_Welcome_AliancejoinView, 5);
  }
}

TEST_F(AllianceControllerTest, ARankPushChangesTheRecordTellsTheChatAndShowsItsToast) {
  alliance::AllianceRankInfo rank;
  rank.set_rank(4);
  rank.set_prevrank(2);
  rank.set_membername("Ann");
  const auto toastsBefore = HudTexts().size();
  // Nothing observable should follow, so there is no condition to wait for and Settle gives the
  // client time to handle the push.
  server.Push(ServerPacket::Of(10032, rank));  // without an alliance: nothing
  Settle();
  EXPECT_EQ(HudTexts().size(), toastsBefore);

  Member(2);
  ASSERT_TRUE(Pushed(ServerPacket::Of(10032, rank),
                     [] { return GlobalData::RoleData()->my_AllianceUserInfo->rank() == 4; }));
  // The chat side learns the new rank through the Java bridge, as the text "4" and not as a
  // number.
  EXPECT_EQ(java->calls().back(),
            (android::RecordingJavaBridge::Call{std::string(android::RecordingJavaBridge::kActivity),
                                                "QyrUPdateUserINfor",
                                                {std::string("allianceRank"), std::string("4")}}));
  // The toast gives the name from the push and both ranks, 2 before and 4 after.
  EXPECT_EQ(HudTexts().back(), "你被Ann将联盟阶级由阶级2变更为阶级4");
}

TEST_F(AllianceControllerTest, GiftAndFigurePushesChangeOnlyAMembersRecord) {
  alliance::AllianceInfo figures;
  figures.set_power(999);
  figures.set_membercount(30);
  // Without an alliance record there is nothing to update, so neither push may cause a refresh or
  // reopen the gifts.
  server.Push(ServerPacket::Of(10043, figures));
  server.Push(ServerPacket::Text(10041, ""));
  Settle();
  EXPECT_EQ(refreshes, 0);
  EXPECT_TRUE(opened.empty());

  Member(3);
  // The pushed figures are written into the existing record, and the refresh count going from 0 to
  // 1 shows that they were applied.
  ASSERT_TRUE(Pushed(ServerPacket::Of(10043, figures), [&] { return refreshes == 1; }));
  EXPECT_EQ(GlobalData::RoleData()->my_AllianceUserInfo->power(), 999);
  EXPECT_EQ(GlobalData::RoleData()->my_AllianceUserInfo->membercount(), 30);
  ASSERT_TRUE(Pushed(ServerPacket::Text(10041, ""), [&] { return !opened.empty(); }));
  // The push has an empty body, so the count of 1 is the client's own doing and not a figure from
  // the server.
  EXPECT_EQ(GlobalData::RoleData()->my_AllianceUserInfo->giftcount(), 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"gifts again"}));
}

TEST_F(AllianceControllerTest, ARenameTakesEffectOnSuccessAndEveryReplyLogsTheItemUse) {
  Member(5);
  // Declared before the subscription whose handler writes to it, so the list is destroyed after
  // it.
  std::vector<int> used;
  const auto logged =
      CItemManage::GoodsCostPosted().Add([&](const BiGoodsCost& cost) { used.push_back(cost.id); });
  alliances.SetStatus(348, 7);  // refused
  QyrAlianceController::Player().ChangeAliancename("Wolves", false, 200001);
  // The item post is the sign that the reply was handled. It comes even for a refusal, while the
  // name and the refresh count stay as they were.
  ASSERT_TRUE(StepUntil([&] { return used.size() == 1; }));
  EXPECT_EQ(GlobalData::RoleData()->my_AllianceUserInfo->basic().name(), "Night Watch");
  EXPECT_EQ(refreshes, 0);

  // Status 0 means success: this time the tag changes and one refresh follows.
  alliances.SetStatus(349, 0);
  QyrAlianceController::Player().ChangeAlianceShortName("WLF", true, 200001);
  ASSERT_TRUE(StepUntil([&] { return used.size() == 2; }));
  EXPECT_EQ(GlobalData::RoleData()->my_AllianceUserInfo->basic().tag(), "WLF");
  EXPECT_EQ(refreshes, 1);
  // The three arguments of the call travel in the request: the new tag, the immediate flag and the
  // item id.
  const auto request = Decode<alliance::AllianceReq>(Packets(349).back());
  EXPECT_EQ(request.strparam(), "WLF");
  EXPECT_TRUE(request.isimmediately());
  EXPECT_EQ(request.item1(), 200001);
  // One post for the refused rename and one for the accepted one.
  EXPECT_EQ(used, (std::vector<int>{200001, 200001}));
}

}  // namespace
