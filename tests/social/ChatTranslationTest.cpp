// Translation of chat lines through the loopback fake server (the token, 801) and the fake
// translation service: the signed form, the token fetched first, lines in the order asked across
// a token renewal, and the orders a bad answer or an unsafe endpoint ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaBridge.h"
#include "platform/engine/Md5.h"
#include "social/QyrChatController.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/ChatAnswers.h"
#include "tests/support/FakeTranslationService.h"

namespace {

using namespace logintest;
using support::ChatAnswers;
using support::FakeTranslationService;

// Each test drives a controller whose translation posts go to the local fake service, while the
// fake game server answers the login and the token requests. Ask queues a line, and its callback
// adds "id=translation" to results, so results holds only the orders that ended with a
// translation, in the order they ended. An order that ends without one shows only in Idle, and
// what was posted shows in PostedTexts. Token behaviour is set on answers before the step that
// makes the controller ask for a token.
class ChatTranslationTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    android::JavaBridge::SetCurrent(java);
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    chat->m_TranslateUrl = service.Host() + QyrChatController::kTranslatePath;
    chat->APPID = "123456";
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    answers = ChatAnswers::Serve(server);
  }
  void TearDown() override { android::JavaBridge::SetCurrent(nullptr); }

  // Logs in and waits for the token of the login's 801 (or its answer without one).
  bool LogInWithToken(bool token = true) {
    // When no token is expected there is no field to wait on, since m_TranslateToken stays empty.
    // The wait is then for the request to go out, and Settle gives its answer time to arrive; the
    // comma expression makes the result true.
    if (!LogIn()) return false;
    if (token) return StepUntil([&] { return !chat->m_TranslateToken.empty(); });
    return StepUntil([&] { return !Packets(ChatAnswers::kToken).empty(); }) && (Settle(), true);
  }
  void Ask(const std::string& id, const std::string& text) {
    chat->TranslateMessage(
        id, text, [this, id](const std::string& translation) { results.push_back(id + "=" + translation); });
  }
  // Reads back the "sc" field, which carries the text to translate, one entry per post, so a line
  // posted twice appears twice.
  std::vector<std::string> PostedTexts() const {
    std::vector<std::string> out;
    for (const auto& form : service.Posts()) out.push_back(FakeTranslationService::Field(form, "sc"));
    return out;
  }
  bool Idle() const { return chat->m_translateOrders.empty(); }

  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
  engine::Ref<QyrChatController> chat;
  FakeTranslationService service;
  std::shared_ptr<ChatAnswers> answers;
  std::vector<std::string> results;
};

TEST_F(ChatTranslationTest, WithATokenALinePostsAtOnceAsASignedForm) {
  ASSERT_TRUE(LogInWithToken());
  EXPECT_EQ(chat->m_TranslateToken, "tok-1");
  Ask("7_1700000000", "hallo [welt]");
  ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
  EXPECT_EQ(results[0], "7_1700000000=[en] hallo [welt]");
  const auto posts = service.Posts();
  ASSERT_EQ(posts.size(), 1u);
  std::vector<std::string> names;
  for (const auto& [name, value] : posts[0]) names.push_back(name);
  // The vectors are compared whole, so the order of the form's fields counts as well as their
  // names.
  EXPECT_EQ(names, (std::vector<std::string>{"appid", "sc", "tf", "t", "token", "pf", "sign"}));
  const auto field = [&](const char* name) { return FakeTranslationService::Field(posts[0], name); };
  EXPECT_EQ(field("appid"), "123456");
  EXPECT_EQ(field("tf"), "en");
  EXPECT_EQ(field("token"), "tok-1");
  EXPECT_EQ(field("pf"), "40");
  // The signature is the MD5 of t, token, target language and text joined without separators: here
  // the value of t followed by "tok-1enhallo [welt]". The text goes in raw, brackets included.
  EXPECT_EQ(field("sign"), engine::Md5::Of(field("t") + "tok-1" + "en" + "hallo [welt]"));
  EXPECT_TRUE(Idle());

  // An empty text is no order and posts nothing.
  Ask("8_1", "");
  // Checked before another frame runs, so an empty text must be turned away inside the call
  // itself.
  EXPECT_TRUE(Idle());
  Settle();
  EXPECT_EQ(service.Posts().size(), 1u);
}

TEST_F(ChatTranslationTest, WithoutATokenItIsFetchedAndThreeLinesComeBackInOrder) {
  answers->SetTokenCode(5001);  // the login's 801 gives no token
  ASSERT_TRUE(LogInWithToken(false));
  EXPECT_TRUE(chat->m_TranslateToken.empty());
  // Switched back before the first Ask, so that the token request which that order starts is
  // answered with a token.
  answers->SetTokenCode(2000);
  Ask("a", "one");
  Ask("b", "two");
  Ask("c", "three");
  ASSERT_TRUE(StepUntil([&] { return results.size() == 3; }));
  EXPECT_EQ(results, (std::vector<std::string>{"a=[en] one", "b=[en] two", "c=[en] three"}));
  EXPECT_EQ(PostedTexts(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(Idle());
}

TEST_F(ChatTranslationTest, AfterANewTokenIsAskedForTheSameLineIsPostedAgainAndTranslated) {
  ASSERT_TRUE(LogInWithToken());
  // The one scripted code meets the first post; later posts get a normal answer. Line "one" goes
  // out with tok-1, is answered 4011, waits for tok-2 and is posted again before "two".
  service.ScriptCodes({"4011"});
  Ask("a", "one");
  Ask("b", "two");
  ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
  EXPECT_EQ(results, (std::vector<std::string>{"a=[en] one", "b=[en] two"}));
  EXPECT_EQ(PostedTexts(), (std::vector<std::string>{"one", "one", "two"}));
  const auto posts = service.Posts();
  EXPECT_EQ(FakeTranslationService::Field(posts[1], "token"), "tok-2");
  // One request came from the login and one from the renewal.
  EXPECT_EQ(Packets(ChatAnswers::kToken).size(), 2u);
}

TEST_F(ChatTranslationTest, ABadAnswerEndsItsOrderAndTheNextGoesOn) {
  ASSERT_TRUE(LogInWithToken());
  // Not JSON; a code of its own; a second renewal of one line; then a reply without a result.
  service.ScriptCodes({"junk", "5000", "4011", "4011"});
  Ask("a", "one");
  Ask("b", "two");
  Ask("c", "three");
  Ask("d", "four");
  ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
  EXPECT_EQ(results, (std::vector<std::string>{"d=[en] four"}));
  // The four codes are used up in turn: "one" gets junk, "two" gets 5000, "three" gets 4011,
  // renews the token and gets 4011 again, which ends it. "four" meets no scripted code and is
  // translated.
  EXPECT_EQ(PostedTexts(), (std::vector<std::string>{"one", "two", "three", "three", "four"}));
  EXPECT_TRUE(Idle());
}

TEST_F(ChatTranslationTest, AnOverlongReplyEndsItsOrderUnread) {
  ASSERT_TRUE(LogInWithToken());
  // The translation alone already fills the byte limit, so the reply that carries it goes over.
  service.PutTranslation("long", std::string(QyrChatController::kMaxTranslateReplyBytes, 'x'));
  Ask("a", "long");
  Ask("b", "short");
  ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
  EXPECT_EQ(results, (std::vector<std::string>{"b=[en] short"}));
  EXPECT_TRUE(Idle());
}

TEST_F(ChatTranslationTest, AskingAgainForAWaitingLineTakesTheNewCallbackAndPostsOnce) {
  answers->SetTokenCode(5001);
  ASSERT_TRUE(LogInWithToken(false));
  answers->SetTokenCode(2000);
  // Without a token the first order is still waiting when the second arrives under the same id, so
  // the callback is replaced and no second order is queued.
  chat->TranslateMessage("a", "one", [this](const std::string&) { results.push_back("first"); });
  chat->TranslateMessage("a", "one",
                         [this](const std::string& text) { results.push_back("second " + text); });
  // Waits for the empty queue and not for a result, then settles, so that a late call of the first
  // callback or a second post would still be seen.
  ASSERT_TRUE(StepUntil([&] { return Idle(); }));
  Settle();
  EXPECT_EQ(results, (std::vector<std::string>{"second [en] one"}));
  EXPECT_EQ(PostedTexts(), (std::vector<std::string>{"one"}));
}

TEST_F(ChatTranslationTest, APlainHttpServiceElsewhereIsNotPosted) {
  ASSERT_TRUE(LogInWithToken());
  chat->m_TranslateUrl = "http://translate.example.com/api/v3";
  Ask("a", "one");
  Settle();
  // An empty queue with no result shows that the order was dropped and is not left waiting to
  // block later ones.
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(service.Posts().empty());
}

TEST_F(ChatTranslationTest, TwoTokenRequestsInFlightAreBothAnswered) {
  // Must come before the login, or the login's token request would be answered at once and Ask
  // would need no second one.
  answers->Hold(true);
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(StepUntil([&] { return Packets(ChatAnswers::kToken).size() == 1; }));
  Ask("a", "one");  // no token yet: a second 801
  ASSERT_TRUE(StepUntil([&] { return Packets(ChatAnswers::kToken).size() == 2; }));
  answers->Release(server);
  ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
  Settle();
  EXPECT_EQ(results, (std::vector<std::string>{"a=[en] one"}));
  // The later answer's token is the one kept, and no handler is left over, so each answer was
  // matched to one request.
  EXPECT_EQ(chat->m_TranslateToken, "tok-2");
  EXPECT_EQ(network->WaitingReplyHandlers(ChatAnswers::kToken), 0u);
}

}  // namespace
