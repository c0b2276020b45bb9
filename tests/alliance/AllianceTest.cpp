/*
 * Hands alliance pushes straight to PlayerNetwork's receive handlers and checks what they change:
 * the own record, the profile's alliance id, the chat bridge, the open windows and the toasts. The
 * role data, profile and controller are global, so each case first sets the state it starts from.
 * Toasts and bridge calls pile up during a test, and tests that compare them case by case remember
 * the count before the push. The last test needs no windows and feeds help requests directly to
 * the controller.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alliance/QyrAlianceController.h"
#include "core/GlobalData.h"
#include "net/PlayerNetwork.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "platform/widgets/UILabel.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "tests/data/TableFixture.h"
#include "tests/support/AllianceAnswers.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIComponentTypes.h"
#include "ui/ViewSureOption.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;
using Network::PlayerNetwork;
using Call = android::RecordingJavaBridge::Call;

// An empty panel that stands in for whichever window id a test opens, as the handlers under test
// find windows by id. Its name has to match the component type in the template below.
class AllianceWindow : public PopupPanel {};

using support::Alliance;

// The UI root with an alliance window template, the chat bridge on a recording Java side, and a
// counter of the alliance main view's refreshes.
class AllianceTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  // The window type and its template are in place before the UI root starts, and Show depends on
  // both. The chat controller is created by hand because the handlers report alliance changes
  // through it.
  void SetUp() override {
    tabletest::LoadSampleTables();
    RegisterWindowType<AllianceWindow>("AllianceWindow");
    AddTemplate("Prefabs/UI/AllianceWindow.prefab",
                "<Template><GameObject name=\"AllianceWindow\"><Component type=\"UIPanel\" depth=\"20\"/>"
                "<Component type=\"AllianceWindow\"/></GameObject></Template>");
    StartUIRoot();
    chat = engine::GameObject::Create("Chat")->AddComponent<QyrChatController>();
    android::JavaBridge::SetCurrent(java);
    refreshSub = QyrAlianceController::OnRefreshMainViewCallBack().Add([this] { ++refreshes; });
  }
  // The current bridge is global, so it is reset to keep this test's recorder from receiving later
  // calls.
  void TearDown() override { android::JavaBridge::SetCurrent(nullptr); }

  Ref<AllianceWindow> Show(M id) { return registry->ShowUINodes<AllianceWindow>(id, Center(), 5); }
  static bool Active(const Ref<AllianceWindow>& window) {
    return window && window->gameObject().activeInHierarchy();
  }
  // Keeps the two alliance calls in the order they were made; other traffic on the bridge does not
  // disturb the comparisons.
  std::vector<Call> ChatCalls() const {
    std::vector<Call> out;
    for (const Call& call : java->calls())
      if (call.method == "UpDataAllianceInfo" || call.method == "QuiteAlliance") out.push_back(call);
    return out;
  }
  // Builds an expected call on the activity, for comparison with a recorded one.
  static Call Activity(std::string method, std::vector<android::JavaValue> args = {}) {
    return {std::string(android::RecordingJavaBridge::kActivity), std::move(method), std::move(args)};
  }

  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
  Ref<QyrChatController> chat;
  int refreshes = 0;
  engine::Subscription refreshSub;  // the refresh counter, unsubscribed with the test
};

TEST_F(AllianceTest, AnAcceptedPlayerTakesTheRecordAndIsToldOnceTheScreensAreUp) {
  struct Case {
    const char* name;
    int allianceBefore;  // the profile's alliance id before the push
    bool loadingFinish;
    int refreshes;
    std::vector<std::string> toasts;
  };
  // The refresh depends on the alliance id before the push: 0 means newly accepted, 8 means
  // already a member. The toast also needs loading to be finished, so the first case refreshes
  // without one.
  const Case cases[] = {
      {"accepted while loading", 0, false, 1, {}},
      {"accepted in the game", 0, true, 1, {"mail_subtitle_4002"}},
      {"already a member", 8, true, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUserProfile::m_userProfile().set_allianceid(c.allianceBefore);
    QyrAlianceController::IsLoadingFinish() = c.loadingFinish;
    refreshes = 0;
    // Toasts of earlier cases are still in the list, so only those from this position on belong to
    // the case.
    const auto toastsBefore = static_cast<std::ptrdiff_t>(HudTexts().size());

    PlayerNetwork::OnReceiveAlianceInfor(Alliance(12, 3));

    // The record is replaced in every case, even for the player who was already a member of
    // alliance 8.
    const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->allianceid(), 12);
    EXPECT_EQ(CUserProfile::m_userProfile().allianceid(), 12);
    EXPECT_TRUE(chat->m_sessionSubscribed);  // the chat asked for its session
    // The pushed id 12 and rank 3 reach the Java side as strings, first and third.
    EXPECT_EQ(ChatCalls().back(), Activity("UpDataAllianceInfo", {"12", "NW", "3", "0"}));
    EXPECT_EQ(refreshes, c.refreshes);
    const std::vector<std::string> toasts = HudTexts();
    EXPECT_EQ(std::vector<std::string>(toasts.begin() + toastsBefore, toasts.end()), c.toasts);
  }
}

TEST_F(AllianceTest, AnAcceptedPlayerOnTheJoinWindowsLeavesThemWithoutAToast) {
  for (M id : {M::UIMANAGE_Welcome_AliancejoinView, M::UIMANAGE_AlianceJoiinCreatView}) {
    SCOPED_TRACE(ToIndex(id));
    CUserProfile::m_userProfile().set_allianceid(0);
    // With id 0 and loading finished the push would normally raise the toast, so its absence below
    // comes from the open join window.
    QyrAlianceController::IsLoadingFinish() = true;
    auto joinWindow = Show(id);
    ASSERT_TRUE(Active(joinWindow));
    PlayerNetwork::OnReceiveAlianceInfor(Alliance(12, 1));
    EXPECT_FALSE(Active(joinWindow));
    EXPECT_TRUE(HudTexts().empty());
  }
}

TEST_F(AllianceTest, LeavingTheAllianceClearsItClosesItsWindowsAndNoticesAllButTheLeader) {
  struct Case {
    const char* name;
    int rank;
    bool notice;
  };
  const Case cases[] = {{"member", 3, true}, {"leader", 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalData::RoleData()->my_AllianceUserInfo =
        std::make_shared<alliance::AllianceInfo>(Alliance(12, c.rank));
    CUserProfile::m_userProfile().set_allianceid(12);
    // Starts on the other channel, so that the switch back to world chat can be seen.
    chat->isWorld = false;
    auto main = Show(M::UIMANAGE_ViewLeague);
    auto help = Show(M::UIMANAGE_QyrHelp);
    auto ranking = Show(M::UIMANAGE_QyrRankList);  // not an alliance window: stays open
    const std::size_t callsBefore = ChatCalls().size();

    // The push is empty and names no rank, so whether the notice appears follows from the rank in
    // the own record set above.
    PlayerNetwork::OnReceiveGoOutAliance(alliance::AllianceResp());

    EXPECT_FALSE(GlobalData::RoleData()->my_AllianceUserInfo);
    EXPECT_EQ(CUserProfile::m_userProfile().allianceid(), 0);
    EXPECT_TRUE(chat->isWorld);
    EXPECT_FALSE(Active(main));
    EXPECT_FALSE(Active(help));
    EXPECT_TRUE(Active(ranking));
    const std::vector<Call> all = ChatCalls();
    const std::vector<Call> calls(all.begin() + static_cast<std::ptrdiff_t>(callsBefore), all.end());
    // The quit call comes first, then an update with empty id and tag and the rank back at 1.
    EXPECT_EQ(calls, (std::vector<Call>{Activity("QuiteAlliance"),
                                        Activity("UpDataAllianceInfo", {"", "", "1", "0"})}));
    auto dialog = registry->GetUINode<ViewSureOption>(M::SureOption);
    // The dialog from the member's round may still exist while hidden, so being active is what
    // counts.
    const bool shown = dialog && dialog->gameObject().activeInHierarchy();
    EXPECT_EQ(shown, c.notice);
    if (shown) {
      EXPECT_EQ(dialog->m_contentLabel->text(), "alliance_function_047");
      // Closes the notice; left open, it would be taken for the leader's in the next round.
      dialog->SureOnClick();
    }
    // The ranking window survived the push, so it is hidden by hand, and a frame passes before the
    // next round.
    registry->HideUINode(M::UIMANAGE_QyrRankList, 0);
    Frame();
  }
}

// Help requests are kept one per player and help type, whatever the uid: at the ends of the
// 64-bit range and with help types that a uid x 100 + helpType key would have made collide.
TEST(AllianceHelpTest, HelpRequestsAreKeptOnePerPlayerAndHelpType) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Request {
    int64_t uid;
    int32_t helpType;
    int32_t helpMax;  // 0 with helpCount 0: the request is taken back
  };
  // Ten requests with eight different keys. The last two reuse a key: one replaces the entry of
  // kMax and type 1, the other removes that of uid 5 and type -1, which leaves seven.
  const Request requests[] = {
      {1, 100, 5},  {2, 0, 5},                                           // 1 x 100 + 100 = 2 x 100 + 0
      {5, -1, 5},   {4, 99, 5},                                          // 5 x 100 - 1 = 4 x 100 + 99
      {kMax, 1, 5}, {kMax, 2, 5}, {kMin, 1, 5}, {kMax / 100 + 1, 0, 5},  // past the range x 100
      {kMax, 1, 6},                                                      // replaces its own request
      {5, -1, 0},                                                        // taken back
  };
  // This is the shared controller and its whole help data is compared below, so no request may be
  // kept in it beforehand.
  QyrAlianceController& controller = QyrAlianceController::Player();
  int raised = 0;
  {
    // The subscription ends with this block, so the callback does not outlive the counter it
    // refers to.
    const engine::Subscription counter = controller.OnHelpHappendCallBack.Add([&] { ++raised; });
    for (const Request& r : requests) {
      alliance::AllianceHelp help;
      help.set_uid(r.uid);
      help.set_helptype(r.helpType);
      help.set_helpmax(r.helpMax);
      controller.UpdataHelpDictionary(&help);
    }
  }
  // Every update raises the callback once, replacing and taking back included, hence ten.
  EXPECT_EQ(raised, static_cast<int>(std::size(requests)));
  using Key = QyrAlianceController::HelpKey;
  std::vector<std::pair<Key, int32_t>> kept;
  for (const auto& [key, help] : controller.GetHelpData()) {
    // The key has to be derivable from the stored request itself.
    EXPECT_EQ(key, QyrAlianceController::HelpKeyOf(help));
    kept.emplace_back(key, help.helpmax());
  }
  // Ordered by uid and then by help type, from kMin to kMax, which the comparison checks too. The
  // 6 at kMax and type 1 shows that the later request won.
  const std::vector<std::pair<Key, int32_t>> expected = {
      {{kMin, 1}, 5},           {{1, 100}, 5},  {{2, 0}, 5},    {{4, 99}, 5},
      {{kMax / 100 + 1, 0}, 5}, {{kMax, 1}, 6}, {{kMax, 2}, 5},
  };
  EXPECT_EQ(kept, expected);
}

}  // namespace
