// The chat button, the chat window, its cells and the line popup: previews, map points in red,
// system sentences only from a sender entitled to them, ages, own lines without block or report,
// block and report through the loopback fake server, translation of a cell, and the go-to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "data/TextTables.h"
#include "platform/android/ChatStandIn.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/QyrChatBtn.h"
#include "social/QyrChatController.h"
#include "social/QyrChatLittleView.h"
#include "social/QyrChatText.h"
#include "social/QyrChatView.h"
#include "social/QyrChatViewCell.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/ChatAnswers.h"
#include "tests/support/FakeTranslationService.h"
#include "tests/support/TableRows.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UINodeManager.h"
#include "world/WorldMap.h"

namespace {

using namespace logintest;
using Line = android::ChatStandIn::Line;
using support::ChatAnswers;
using M = UIMANAGE_MUTEX;

// The wall clock is pinned to this second, so ages and send times do not depend on when the test
// runs.
constexpr int64_t kNow = 1700000000;

std::shared_ptr<TextData> Text(const std::string& id, const std::string& us) {
  auto row = std::make_shared<TextData>();
  row->id = id;
  row->US = us;
  return row;
}

// Builds the record that the text functions take directly, without going through the plug-in's
// JSON. The default rank 1 is too low for the sentences that need a higher rank.
DataModel::QyrWorldChatJson ChatLine(const std::string& sender, const std::string& name,
                                     const std::string& text, int rank = 1) {
  DataModel::QyrWorldChatJson line;
  line.ID = sender;
  line.Name = name;
  line.Message = text;
  line.allianceRank = rank;
  return line;
}

// Builds a line as the plug-in delivers it, for use with Deliver. The sender id is text here,
// while the black list holds numbers: "1002" is blocked as 1002.
Line L(const std::string& sender, const std::string& name, const std::string& text,
       const std::string& tag = "") {
  Line line;
  line.senderId = sender;
  line.name = name;
  line.message = text;
  line.allianceTag = tag;
  return line;
}

// The prefix marks a message as a system line. The payload is a kind number and its values joined
// by underscores, such as "1_Cy" for Cy having left.
std::string Sys(const std::string& payload) {
  return std::string(QyrChatController::Key_Sys) + payload;
}

// Joins a pinned clock, a small text table, the recorded Java bridge and the fake server. Lines
// enter through Deliver as plug-in JSON, the window draws them as cells, and a click on a cell
// opens the popup. Tests call the popup's and cells' handlers directly and read back labels,
// packets or Java calls.
class ChatWindowsTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    engine::WallClock::PinSeconds(kNow);
    // Only the ids whose wording a test checks get a row. Other labels, such as "chat_basic_016",
    // are expected to show the id itself.
    testsupport::SetTableRows(
        TableDefine::text,
        std::vector{Text("chat_basic_001", "{0}s"), Text("chat_basic_002", "{0}min"),
                    Text("chat_basic_003", "{0}h"), Text("chat_basic_004", "{0}d"),
                    Text("alliance_join_032", "{0} joined"), Text("alliance_info_032", "{0} left"),
                    Text("alliance_function_049", "{0} made {1}'s rank {2}"),
                    Text("alliance_info_030", "{0} leads")});
    android::JavaBridge::SetCurrent(java);
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    answers = ChatAnswers::Serve(server);
  }
  void TearDown() override {
    android::JavaBridge::SetCurrent(nullptr);
    // The pin is global state and would otherwise carry over into the next test.
    engine::WallClock::Unpin();
  }

  // The lines as the plug-in's full world list, sent `age` seconds ago on the server's clock;
  // the cells wake at the next frame.
  void Deliver(const std::vector<Line>& lines, int64_t age = 0) {
    // The send time is the server's present time less the age, so an age of 90 makes the cell show
    // "1min".
    chat->ReceiveChatData(android::ChatStandIn::ToJson(lines, 1, GlobalData::GetServerTimeSecond() - age));
    Frame();
  }
  engine::Ref<QyrChatView> OpenWindow() {
    auto view = QyrChatView::ShowView();
    Frame();
    return view;
  }
  // Inactive children are left out, so the count matches the lines drawn. The order is that of the
  // grid's children, so index 0 is the first cell.
  std::vector<engine::Ref<engine::Transform>> Cells(const QyrChatView& view) const {
    std::vector<engine::Ref<engine::Transform>> out;
    for (int i = 0; i < view.m_gridTr->childCount(); ++i) {
      auto child = view.m_gridTr->GetChild(i);
      if (child->gameObject().activeSelf()) out.push_back(child);
    }
    return out;
  }
  // A missing label gives a marker text, so the comparison fails with a readable message and
  // nothing is read through null.
  static std::string LabelText(const engine::Transform& root, const char* name) {
    auto label = TsTools::FindDeepCom<widgets::UILabel>(&root, name);
    return label ? label->text() : "<no label>";
  }
  static void Click(const engine::Transform& root, const char* name) {
    auto button = TsTools::FindDeepCom<widgets::UIButton>(&root, name);
    // A failed assertion here leaves only this helper; the calling test goes on to its next line.
    ASSERT_TRUE(button) << name;
    button->onClick.Invoke();
  }
  engine::Ref<QyrChatLittleView> Popup() const {
    return registry->GetUINode<QyrChatLittleView>(M::UIMANAGE_QyrChatLittleView);
  }

  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
  engine::Ref<QyrChatController> chat;
  std::shared_ptr<ChatAnswers> answers;
};

TEST_F(ChatWindowsTest, ABlockedMiddleLineLeavesTheNewerPreviewAsItWas) {
  auto holder = engine::GameObject::Create("QyrChatBtn");
  // The two labels are in place under the holder, named like the button's two fields, before the
  // button component is added.
  for (const char* name : {"World_LAb", "Aliance_Lab"}) {
    auto label = engine::GameObject::Create(name);
    label->transform().SetParent(&holder->transform(), false);
    label->AddComponent<widgets::UILabel>();
  }
  auto button = holder->AddComponent<QyrChatBtn>();
  Deliver({L("1001", "Ann", "first"), L("1002", "Bob", "middle"), L("1003", "Cy", "newest", "GM")});
  // Only the last two of the three lines are previewed: the newest in World_LAb and the one before
  // it in Aliance_Lab.
  EXPECT_EQ(button->Aliance_Lab->text(), "Bob:middle");
  EXPECT_EQ(button->World_LAb->text(), "[[]GM]Cy:newest");

  // A marker text tells a label left alone from one rewritten with the same preview.
  button->World_LAb->SetText("earlier");
  chat->UpdateBlackList({1002});
  chat->RefreshiChat();
  // Of the last two lines, Bob's is now blocked and gives no preview, so Cy's takes Aliance_Lab.
  // Nothing remains for World_LAb, which keeps its marker.
  EXPECT_EQ(button->Aliance_Lab->text(), "[[]GM]Cy:newest");
  EXPECT_EQ(button->World_LAb->text(), "earlier");

  // An empty list clears both labels, unlike a blocked line, which leaves one as it was.
  chat->ReceiveChatData("[]");
  EXPECT_EQ(button->Aliance_Lab->text(), "");
  EXPECT_EQ(button->World_LAb->text(), "");
}

// The button's preview of a line: the tag in brackets, the name, ":" and the text, every "[" of
// them escaped; nothing for a blocked sender.
TEST_F(ChatWindowsTest, APreviewEscapesTheTagTheNameAndTheText) {
  struct Case {
    const char* tag;
    const char* name;
    const char* text;
    const char* prefix;
    const char* preview;
  };
  // In the third case the tag "[x" becomes "[[][[]x]": the bracket put round the tag is escaped as
  // "[[]", then the tag's own "[" in the same way. A "]" is never changed.
  const Case cases[] = {
      {"", "Ann", "hello", "", "Ann:hello"},
      {"GM", "Cy", "newest", "[[]GM]", "[[]GM]Cy:newest"},
      {"[x", "[b]Bo", "see [ff0000]this[-]", "[[][[]x]", "[[][[]x][[]b]Bo:see [[]ff0000]this[[]-]"},
      {"", "", "", "", ":"},
      {"T", "Dee", "a line long enough to be kept outside the text itself, K:1 X:2 Y:3", "[[]T]",
       "[[]T]Dee:a line long enough to be kept outside the text itself, K:1 X:2 Y:3"},
  };
  // This string is reused from case to case and starts longer than any preview, so appending to it
  // or leaving an old tail would show.
  std::string kept = "a kept text that an earlier preview left, longer than any case's";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preview);
    auto line = ChatLine("1001", c.name, c.text);
    line.asn = c.tag;
    EXPECT_EQ(chattext::GettMessageByDaate(line), c.preview);
    EXPECT_EQ(chattext::TagPrefix(c.tag), c.prefix);
    chattext::WriteMessageByDate(line, kept);  // into the previous case's text
    EXPECT_EQ(kept, c.preview);
  }
  // The number 1001 matches the sender id "1001" of the lines built above, so the same line now
  // previews as nothing.
  chat->UpdateBlackList({1001});
  EXPECT_EQ(chattext::GettMessageByDaate(ChatLine("1001", "Ann", "hello")), "");
  chattext::WriteMessageByDate(ChatLine("1001", "Ann", "hello"), kept);
  EXPECT_EQ(kept, "") << "a blocked sender's preview empties the kept text";
}

TEST_F(ChatWindowsTest, AMapPointIsTheLastCoordinateOfThreeDigitsAtMost) {
  struct Case {
    std::string text;
    bool found;
    int k, x, y, z;
  };
  // All four parts are needed, each with one to three digits, in either letter case. "Y:1000" has
  // four digits and spoils its point, "K:" without digits does too, and of two full points the
  // later one, 5 6 7 8, is taken.
  const std::vector<Case> cases = {
      {"meet at K:12 X:300 Y:500 Z:1 now", true, 12, 300, 500, 1},
      {"K:12 X:300 Y:1000 Z:1", false, 0, 0, 0, 0},
      {"k:1 x:2 y:3 z:4", true, 1, 2, 3, 4},
      {"K:1 X:2 Y:3 Z:4 or K:5 X:6 Y:7 Z:8", true, 5, 6, 7, 8},
      {"K:1 X:2 Y:3", false, 0, 0, 0, 0},
      {"K: X:2 Y:3 Z:4", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto point = chattext::FindMapPoint(c.text);
    // Asserted and not just expected, because the values are read from the point further down.
    ASSERT_EQ(point.has_value(), c.found) << c.text;
    if (!point) continue;
    EXPECT_EQ((std::vector<int>{point->K, point->X, point->Y, point->Z}),
              (std::vector<int>{c.k, c.x, c.y, c.z}))
        << c.text;
  }
  // Every occurrence of the point is wrapped in red. The "[" of the player's text is escaped, but
  // the colour tags put in around the point are not, or they would show as text.
  EXPECT_EQ(chattext::ColouredText("[b] K:12 X:300 Y:500 Z:1 K:12 X:300 Y:500 Z:1", "K:12 X:300 Y:500 Z:1"),
            "[[]b] [ff0000]K:12 X:300 Y:500 Z:1[-] [ff0000]K:12 X:300 Y:500 Z:1[-]");
  // A long text is read in one pass.
  const std::string lengthy = std::string(200000, 'K') + " K:1 X:2 Y:3 Z:4";
  ASSERT_TRUE(chattext::FindMapPoint(lengthy));
}

TEST_F(ChatWindowsTest, ASystemLineReadsAsItsSentenceOnlyFromASenderEntitledToIt) {
  struct Case {
    std::string message, sender;
    int rank;
    std::string expected;
  };
  // Kinds 0 and 1 must name the sender, and the name may hold an underscore, as in "1_Eve_X". Kind
  // 2 is read from its end: in "2_Bob_x_Eve_3" the rank is 3, the name before it must be the
  // sender Eve, and the rest is Bob_x. For kinds 3 and 4 the sender's rank decides: 5 passes and 2
  // fails for kind 3, 3 passes and 1 fails for kind 4. A refused line gives a fixed text for its
  // kind, an unknown kind an empty one.
  const std::vector<Case> cases = {
      {Sys("1_Eve"), "Eve", 1, "Eve left"},
      {Sys("0_Eve"), "Eve", 1, "Eve joined"},
      {Sys("0_Bob"), "Eve", 1, "  加入本联盟 参数不够 "},
      {Sys("1_Eve_X"), "Eve_X", 1, "Eve_X left"},
      {Sys("1_"), "Eve", 1, "  离开了联盟 参数不够 "},
      {Sys("2_Bob_Eve_3"), "Eve", 4, "Bob made Eve's rank 3"},
      {Sys("2_Bob_x_Eve_3"), "Eve", 4, "Bob_x made Eve's rank 3"},
      {Sys("2_Bob"), "Eve", 4, "改变 阶级的时候 参数不够 "},
      {Sys("2_Bob_Ann_3"), "Eve", 4, "改变 阶级的时候 参数不够 "},
      {Sys("3_Bob"), "Eve", 5, "Bob leads"},
      {Sys("3_Bob"), "Eve", 2, "成为新的盟主 的时候 参数不够 "},
      {Sys("4_Bob"), "Eve", 3, "Bob left"},
      {Sys("4_Bob"), "Eve", 1, "踢出联盟的时候参数不够 "},
      {Sys("4_[ff0000]Bob"), "Eve", 4, "[[]ff0000]Bob left"},
      {Sys("9_Bob"), "Eve", 5, ""},
      {Sys("x_Bob"), "Eve", 5, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QyrChatViewCellSys::getSysStr(ChatLine("1", c.sender, c.message, c.rank)), c.expected)
        << c.message;
}

TEST_F(ChatWindowsTest, TheAgeOfALineIsInSecondsMinutesHoursOrDays) {
  // Units are cut down, not rounded: 90 s is one whole minute, and 90000 s is 25 hours, so one
  // day. A negative age, from a line stamped ahead of the clock, counts as 0.
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {30, "30s"}, {90, "1min"}, {7200, "2h"}, {90000, "1d"}, {-5, "0s"}};
  for (const auto& [age, text] : cases) EXPECT_EQ(chattext::AgeText(age), text) << age;
  // The send time is the number after the underscore. Without an underscore, or with anything but
  // digits after it, the result is 0.
  EXPECT_EQ(chattext::SendSeconds("5_1700000000"), 1700000000);
  EXPECT_EQ(chattext::SendSeconds("5_17x"), 0);
  EXPECT_EQ(chattext::SendSeconds("5"), 0);
}

TEST_F(ChatWindowsTest, TheWindowDrawsNewestFirstAndOwnLinesOfferNoBlock) {
  ASSERT_TRUE(LogIn());
  auto view = OpenWindow();
  ASSERT_TRUE(view);
  // The sender 880001 is the account that logged in, which makes the second line an own line.
  Deliver({L("1002", "Bob", "see K:12 X:300 Y:500 Z:1"), L("880001", "Ada", "mine"),
           L("1003", "Cy", Sys("1_Cy"))},
          90);
  auto cells = Cells(*view);
  ASSERT_EQ(cells.size(), 3u);
  // Lines are delivered oldest first and drawn newest first, so Cy's system line, the last one
  // delivered, is cell 0 and Bob's is cell 2.
  EXPECT_TRUE(cells[0]->gameObject().GetComponent<QyrChatViewCellSys>());
  EXPECT_EQ(LabelText(*cells[0], "main_lab"), "Cy left");
  EXPECT_EQ(cells[1]->gameObject().name(), "ChatItemMe(Clone)");
  EXPECT_EQ(cells[2]->gameObject().name(), "AlianceItem(Clone)");
  EXPECT_EQ(LabelText(*cells[2], "Lab_MainChat"), "see [ff0000]K:12 X:300 Y:500 Z:1[-]");
  EXPECT_EQ(LabelText(*cells[2], "Lab_Time"), "1min");

  Click(*cells[2], "BG");
  auto popup = Popup();
  ASSERT_TRUE(popup);
  Frame();
  EXPECT_TRUE(popup->Chat_Go->gameObject().activeSelf());
  // The button shows the point found in the line, rebuilt from its four numbers and without the
  // spaces of the original text.
  EXPECT_EQ(TsTools::FindChildCom<widgets::UILabel>(&popup->Chat_Go->transform(), "Label")->text(),
            "ZJMdl_011 K:12X:300Y:500Z:1");
  EXPECT_TRUE(popup->Chat_FengSuo->gameObject().activeSelf());
  EXPECT_TRUE(popup->Chat_GiveUp->gameObject().activeSelf());

  // The popup already open is filled again for the new line. "mine" holds no map point, so the
  // go-to button must vanish, and an own line hides block and report, which Bob's line had just
  // shown.
  Click(*cells[1], "Head");
  EXPECT_FALSE(popup->Chat_Go->gameObject().activeSelf());
  EXPECT_FALSE(popup->Chat_FengSuo->gameObject().activeSelf());
  EXPECT_FALSE(popup->Chat_GiveUp->gameObject().activeSelf());
}

TEST_F(ChatWindowsTest, BlockSendsAddThenRemoveAndReportSendsTheLine) {
  ASSERT_TRUE(LogIn());
  // The list request sent at the start has to be out and answered first, or it could be taken for
  // the block request below.
  ASSERT_TRUE(StepUntil([&] { return Packets(ChatAnswers::kBlackList).size() == 1; }));
  Settle();
  auto view = OpenWindow();
  Deliver({L("1002", "Bob", "spam")});
  Click(*Cells(*view)[0], "BG");
  auto popup = Popup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Sent(ChatAnswers::kBlackList, [&] { popup->OnBlock(); }));
  ASSERT_TRUE(StepUntil([&] { return chat->CheckUserInBlackList(1002); }));
  // The label follows the black list: "chat_basic_016" while the sender is blocked,
  // "chat_basic_015" once the block is lifted. The same handler therefore sends op 1 the first
  // time and op 2 the second.
  EXPECT_EQ(popup->m_blockLabel->text(), "chat_basic_016");
  ASSERT_TRUE(Sent(ChatAnswers::kBlackList, [&] { popup->OnBlock(); }));
  ASSERT_TRUE(StepUntil([&] { return !chat->CheckUserInBlackList(1002); }));
  EXPECT_EQ(popup->m_blockLabel->text(), "chat_basic_015");
  // The other 802s ask for the list (op 0) as the chat session starts.
  std::vector<request::ChatBlacklistReq> blocks;
  for (const auto& packet : Packets(ChatAnswers::kBlackList))
    if (auto req = packet.Request<request::ChatBlacklistReq>(); req.op() != 0) blocks.push_back(req);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].op(), 1);
  EXPECT_EQ(blocks[0].uid(), 1002);
  EXPECT_EQ(blocks[1].op(), 2);
  EXPECT_EQ(blocks[1].uid(), 1002);

  ASSERT_TRUE(Sent(ChatAnswers::kReport, [&] { popup->OnReport(); }));
  const auto report = Packets(ChatAnswers::kReport).front().Request<request::ChatReportReq>();
  EXPECT_EQ(report.sid(), 1);
  EXPECT_EQ(report.uid(), 1002);
  EXPECT_EQ(report.name(), "Bob");
  EXPECT_EQ(report.content(), "spam");
}

TEST_F(ChatWindowsTest, TheBlackListAskedAtTheStartAndABlockInFlightAreBothAnswered) {
  // Held before the login, so that the opening list request is still unanswered when the block is
  // sent and two requests of one kind wait together.
  answers->Hold(true);
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(StepUntil([&] { return Packets(ChatAnswers::kBlackList).size() == 1; }));
  auto view = OpenWindow();
  Deliver({L("1002", "Bob", "spam")});
  Click(*Cells(*view)[0], "BG");
  ASSERT_TRUE(Sent(ChatAnswers::kBlackList, [&] { Popup()->OnBlock(); }));
  answers->Release(server);
  ASSERT_TRUE(StepUntil([&] { return chat->CheckUserInBlackList(1002); }));
  Settle();
  // Checked again after settling, because the answer to the opening list request must not wipe out
  // the block just made.
  EXPECT_TRUE(chat->CheckUserInBlackList(1002));
  EXPECT_EQ(Popup()->m_blockLabel->text(), "chat_basic_016");
  // No handler may be left waiting, or it would take the answer to some later request.
  EXPECT_EQ(network->WaitingReplyHandlers(ChatAnswers::kBlackList), 0u);
}

TEST_F(ChatWindowsTest, ACellShowsItsTranslationAndTheTextAgain) {
  support::FakeTranslationService service;
  // Set before the login and before any line is translated, so the posts go to the local service.
  chat->m_TranslateUrl = service.Host() + QyrChatController::kTranslatePath;
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(StepUntil([&] { return !chat->m_TranslateToken.empty(); }));
  auto view = OpenWindow();
  Deliver({L("1002", "Bob", "hallo")});
  auto cell = Cells(*view)[0]->gameObject().GetComponent<QyrChatViewCell>();
  cell->OnClickTranslate();
  ASSERT_TRUE(StepUntil([&] { return cell->m_Translated; }));
  // The service's answer is "[en] hallo"; the label gets it with the "[" escaped, like any other
  // chat text.
  EXPECT_EQ(cell->Lab_MainChat->text(), "[[]en] hallo");
  EXPECT_EQ(cell->Lab_Lanage->text(), "language_003");
  cell->OnClickTranslate();
  EXPECT_EQ(cell->Lab_MainChat->text(), "hallo");
  // Clicking again brings back the original text and the first button label, without asking the
  // service.
  EXPECT_EQ(cell->Lab_Lanage->text(), "chat_basic_005");
  cell->OnClickTranslate();  // the translation is kept: no second post
  EXPECT_EQ(cell->Lab_MainChat->text(), "[[]en] hallo");
  EXPECT_EQ(service.Posts().size(), 1u);
}

TEST_F(ChatWindowsTest, GoEntersTheKingdomAtThePointAndClosesTheChat) {
  std::vector<std::string> loads;
  // The scene load is replaced by a recorder, so the test sees which map was asked for without
  // loading it.
  UIHooks::Current().LoadScene = [&](const std::string& map, EmSceneState, bool) { loads.push_back(map); };
  ASSERT_TRUE(LogIn());
  auto view = OpenWindow();
  Deliver({L("1002", "Bob", "K:7 X:300 Y:500 Z:1")});
  Click(*Cells(*view)[0], "BG");
  Popup()->OnGo();
  Frame();
  // The jump takes X and Y from the line and leaves the third value 0; K:7 and Z:1 do not appear
  // in it.
  EXPECT_EQ(WorldMap::JumpWorldPos(), glm::vec3(300.0f, 500.0f, 0.0f));
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back(), "Kindom");
  // Both windows must be closed, the popup as well as the chat behind it.
  EXPECT_FALSE(Popup()->gameObject().activeSelf());
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(ChatWindowsTest, CopyPutsTheLineIntoTheInputAndSendPostsIt) {
  ASSERT_TRUE(LogIn());
  auto view = OpenWindow();
  Deliver({L("1002", "Bob", "hello all")});
  Click(*Cells(*view)[0], "BG");
  Popup()->OnCopy();
  // Copying marks the input as changed and sending clears the mark again, so the flag is checked
  // on both sides of the send.
  EXPECT_TRUE(view->m_InputChange);
  view->OnSend();
  bool sent = false;
  for (const auto& call : java->calls())
    if (call.method == "QyrSendMessage" &&
        call.args == std::vector<android::JavaValue>{std::string("hello all")})
      sent = true;
  EXPECT_TRUE(sent);
  EXPECT_FALSE(view->m_InputChange);
}

}  // namespace
