// Store purchases end to end: the store stand-in runs each purchase and hands it to the chat
// controller, the client relays it to the loopback fake server, whose verifier checks and
// credits it, and the client consumes it at the store only once the server accepted it.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ClientContext.h"
#include "core/EventManager.h"
#include "net/AwaitedReplies.h"
#include "net/proto/request.pb.h"
#include "platform/android/Attribution.h"
#include "platform/android/StoreStandIn.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SystemInfo.h"
#include "player/QyrPayCon.h"
#include "player/QyrPayView.h"
#include "social/QyrChatController.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/FakePayVerifier.h"
#include "tests/support/TempFolder.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

using namespace logintest;
using support::FakePayVerifier;

constexpr const char* kKey = "store-test-key";
constexpr int kPay = 601;

// One start of the app: a client context of its own, the login world, the chat controller that
// takes the store's callbacks, the toast panel, and the store stand-in on the device's file.
class AppRun : public LoginFixture {
 public:
  AppRun(const std::string& ownedFile, const std::shared_ptr<FakePayVerifier>& verifier,
         const std::string& storeKey = kKey) {
    FakePayVerifier::Serve(verifier, server);
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    java = std::make_shared<android::RecordingJavaBridge>();
    store =
        std::make_shared<android::StoreStandIn>(android::StoreStandIn::Settings{ownedFile, storeKey}, java);
    android::JavaBridge::SetCurrent(store);
    attribution = std::make_shared<android::RecordingAttribution>();
    android::Attribution::SetCurrent(attribution);
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    panel = ViewMessagePanel::Show();
  }
  ~AppRun() { android::JavaBridge::SetCurrent(nullptr); }

  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (int i = 0; panel && i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(
          panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_messageLabel->text());
    return texts;
  }
  // The product ids of the relayed purchases, in the order the server got them.
  std::vector<std::string> Relayed() const {
    std::vector<std::string> products;
    for (const auto& packet : Packets(kPay))
      products.push_back(
          nlohmann::json::parse(Decode<request::PayAndroidReq>(packet).signdata()).at("productId"));
    return products;
  }
  std::shared_ptr<android::RecordingJavaBridge> java;
  std::shared_ptr<android::StoreStandIn> store;
  std::shared_ptr<android::RecordingAttribution> attribution;
  engine::Ref<QyrChatController> chat;
  engine::Ref<ViewMessagePanel> panel;
};

// A start of the app inside a client context of its own, so that two starts share nothing but
// the device's files and the server.
struct Start {
  Start(const std::string& ownedFile, const std::shared_ptr<FakePayVerifier>& verifier,
        const std::string& storeKey = kKey)
      : app(ownedFile, verifier, storeKey) {}
  ClientContext context;
  AppRun app;
};

class PurchaseRelayTest : public testing::Test {
 protected:
  std::string OwnedFile() const { return (device.Path() / "owned.json").string(); }
  std::unique_ptr<Start> NewStart(const std::string& storeKey = kKey) {
    return std::make_unique<Start>(OwnedFile(), verifier, storeKey);
  }

  testsupport::TempFolder device;  // the phone's storage, kept across starts
  std::shared_ptr<FakePayVerifier> verifier = std::make_shared<FakePayVerifier>(kKey);
};

TEST_F(PurchaseRelayTest, AnAcceptedPurchaseIsCreditedConsumedAndReported) {
  auto start = NewStart();
  AppRun& app = start->app;
  ASSERT_TRUE(app.LogIn());
  QyrPayCon::Player().Pay("gold_1", "7");
  ASSERT_TRUE(app.StepUntil([&] { return app.store->ConsumedProducts().size() == 1; }));

  EXPECT_EQ(app.store->ConsumedProducts(), std::vector<std::string>{"gold_1"});
  EXPECT_TRUE(app.store->OwnedOrders().empty());
  EXPECT_EQ(verifier->CreditedDiamonds(), 800);
  EXPECT_TRUE(QyrPayCon::Player().m_pending.empty());
  EXPECT_EQ(app.Toasts(), std::vector<std::string>{"Purchase complete"});

  // What went to the server: the store's data and signature, and the record once more as param.
  const auto req = Decode<request::PayAndroidReq>(app.Packets(kPay).at(0));
  EXPECT_EQ(req.op(), "google_play");
  EXPECT_EQ(req.pf(), "google_play");
  const auto param = nlohmann::ordered_json::parse(req.param());
  std::vector<std::string> keys;
  for (const auto& item : param.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"orderId", "packageName", "productId", "purchaseTime",
                                            "purchaseState", "developerPayload", "purchaseToken", "signature",
                                            "purchaseId", "signData", "op", "pf", "deviceId", "ipAddress"}));
  EXPECT_EQ(param["purchaseId"], "7");
  EXPECT_EQ(param["ipAddress"], "");
  EXPECT_EQ(param["deviceId"], GlobalData::DeviceID());
  EXPECT_EQ(param["signData"], req.signdata());
  EXPECT_EQ(param["signature"], req.signature());
  const auto payload = nlohmann::json::parse(param["developerPayload"].get<std::string>());
  EXPECT_EQ(payload, (nlohmann::json{{"purchaseId", "7"}, {"deviceId", GlobalData::DeviceID()}}));

  // Revenue from the sample product details: 48 CNY to both bridges.
  ASSERT_EQ(app.attribution->events.size(), 2u);  // the login's event, then the purchase's
  const auto& event = app.attribution->events[1];
  EXPECT_EQ(event.revenue, 48.0);
  EXPECT_EQ(event.currency, "CNY");
  EXPECT_EQ(event.transactionId, param["orderId"]);
  const android::RecordingJavaBridge::Call report{
      "com.adwords.AdwordsUtil",
      "report3",
      {std::string("pQwmRTez7hXAcuVnoDS"), std::string("48"), std::string("CNY")}};
  EXPECT_NE(std::find(app.java->calls().begin(), app.java->calls().end(), report), app.java->calls().end());
}

TEST_F(PurchaseRelayTest, ARefusedPurchaseIsNeitherConsumedNorCredited) {
  auto start = NewStart("a-key-the-server-does-not-know");
  AppRun& app = start->app;
  ASSERT_TRUE(app.LogIn());
  QyrPayCon::Player().Pay("gold_0", "5");
  ASSERT_TRUE(app.StepUntil([&] { return app.Toasts().size() == 1; }));

  EXPECT_EQ(app.Toasts(), std::vector<std::string>{"Purchase failed error code:2"});
  EXPECT_TRUE(app.store->ConsumedProducts().empty());
  EXPECT_EQ(app.store->OwnedOrders().size(), 1u);
  EXPECT_EQ(verifier->CreditedDiamonds(), 0);
  EXPECT_EQ(app.attribution->events.size(), 1u);  // the login's only
  app.Settle();
  EXPECT_EQ(app.Packets(kPay).size(), 1u);  // no retry
}

TEST_F(PurchaseRelayTest, ARefusedPurchaseNeverSaysTheDiamondsArrivedNorDoesClosingTheShop) {
  auto start = NewStart("a-key-the-server-does-not-know");
  AppRun& app = start->app;
  engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  ASSERT_TRUE(app.LogIn());
  QyrPayCon::OpenExchangeInforView();
  auto shop = UINodeManager::Instance()->GetUINode<QyrPayView>(UIMANAGE_MUTEX::UIMANAGE_PayView);
  ASSERT_TRUE(shop);
  QyrPayCon::Player().Pay("gold_0", "5");
  ASSERT_TRUE(app.StepUntil([&] { return app.Toasts().size() == 1; }));
  shop->Close();
  app.Settle();

  EXPECT_FALSE(shop->gameObject().activeSelf());
  EXPECT_EQ(app.Toasts(), std::vector<std::string>{"Purchase failed error code:2"});
}

TEST_F(PurchaseRelayTest, AReplyThatComesTwiceConsumesOnce) {
  auto start = NewStart();
  AppRun& app = start->app;
  app.server.AnswerWith(kPay, [this](const ClientPacket& request) {
    auto answer = verifier->Answer(request);
    auto twice = answer;
    twice.insert(twice.end(), answer.begin(), answer.end());
    return twice;
  });
  ASSERT_TRUE(app.LogIn());
  engine::LogCapture log;
  QyrPayCon::Player().Pay("gold_2", "9");
  ASSERT_TRUE(app.StepUntil([&] { return log.Contains("a purchase reply for no pending purchase"); }));

  EXPECT_EQ(app.store->ConsumedProducts(), std::vector<std::string>{"gold_2"});
  EXPECT_EQ(verifier->CreditedDiamonds(), 1700);
  EXPECT_EQ(app.Toasts(), std::vector<std::string>{"Purchase complete"});
}

TEST_F(PurchaseRelayTest, RepliesOutOfOrderReachTheirOwnPurchases) {
  auto start = NewStart();
  AppRun& app = start->app;
  ASSERT_TRUE(app.LogIn());
  verifier->Hold(true);
  QyrPayCon::Player().Pay("gold_7", "5");  // a product the server does not sell: refused
  ASSERT_TRUE(app.StepUntil([&] { return verifier->Requests() == 1; }));
  QyrPayCon::Player().Pay("gold_2", "6");
  ASSERT_TRUE(app.StepUntil([&] { return verifier->Requests() == 2; }));
  auto held = verifier->TakeHeld();
  ASSERT_EQ(held.size(), 2u);
  for (const auto& packet : held[1]) app.server.Push(packet);  // the second purchase's answer first
  for (const auto& packet : held[0]) app.server.Push(packet);
  ASSERT_TRUE(app.StepUntil([&] { return app.Toasts().size() == 2; }));

  EXPECT_EQ(app.Toasts(), (std::vector<std::string>{"Purchase complete", "Purchase failed error code:4"}));
  EXPECT_EQ(app.store->ConsumedProducts(), std::vector<std::string>{"gold_2"});
  EXPECT_EQ(app.store->OwnedOrders().size(), 1u);  // the refused one stays unconsumed
  EXPECT_EQ(verifier->CreditedDiamonds(), 1700);
}

TEST_F(PurchaseRelayTest, APurchaseInterruptedByARestartIsCreditedAndConsumedOnce) {
  {
    auto first = NewStart();
    ASSERT_TRUE(first->app.LogIn());
    verifier->Hold(true);  // credited, but the answer never reaches this start
    QyrPayCon::Player().Pay("gold_3", "2");
    ASSERT_TRUE(first->app.StepUntil([&] { return verifier->Requests() == 1; }));
    EXPECT_TRUE(first->app.store->ConsumedProducts().empty());
  }
  verifier->TakeHeld();
  verifier->Hold(false);

  auto second = NewStart();
  AppRun& app = second->app;
  ASSERT_EQ(app.store->OwnedOrders().size(), 1u);
  app.store->DeliverOwned();  // the store hands unconsumed purchases over at start
  app.Frame();
  EXPECT_EQ(app.chat->cachePurchaseList.size(), 1u);  // before login it waits
  ASSERT_TRUE(app.LogIn());
  ASSERT_TRUE(app.StepUntil([&] { return app.store->ConsumedProducts().size() == 1; }));

  EXPECT_EQ(app.store->ConsumedProducts(), std::vector<std::string>{"gold_3"});
  EXPECT_TRUE(app.store->OwnedOrders().empty());
  EXPECT_EQ(verifier->CreditedDiamonds(), 3600);
  EXPECT_EQ(verifier->CreditedOrders().size(), 1u);
}

TEST_F(PurchaseRelayTest, ARelayWhoseReplyTimesOutConsumesNothing) {
  auto start = NewStart();
  AppRun& app = start->app;
  Network::AwaitedReplies::ReplyTimeoutMs() = 2000;  // this start's
  ASSERT_TRUE(app.LogIn());
  verifier->Hold(true);
  engine::LogCapture log;
  QyrPayCon::Player().Pay("gold_4", "3");
  ASSERT_TRUE(app.StepUntil([&] { return verifier->Requests() == 1; }));
  app.Frame(3.0);
  ASSERT_TRUE(app.StepUntil([&] { return log.Contains("No reply to"); }));
  app.Settle();
  EXPECT_TRUE(app.store->ConsumedProducts().empty());
  ASSERT_EQ(app.store->OwnedOrders().size(), 1u);
  EXPECT_TRUE(QyrPayCon::Player().IsPending(app.store->OwnedOrders()[0]));  // a late reply still finds it
}

TEST_F(PurchaseRelayTest, PurchasesBeforeLoginAreRelayedOldestFirstOnePerCall) {
  auto start = NewStart();
  AppRun& app = start->app;
  QyrPayCon::Player().Pay("gold_0", "1");
  QyrPayCon::Player().Pay("gold_1", "2");
  ASSERT_TRUE(app.StepUntil([&] { return app.chat->cachePurchaseList.size() == 2; }));
  ASSERT_TRUE(app.LogIn());
  ASSERT_TRUE(app.StepUntil([&] { return app.store->ConsumedProducts().size() == 1; }));
  EXPECT_EQ(app.Relayed(), std::vector<std::string>{"gold_0"});

  QyrPayCon::Player().Pay("gold_2", "3");  // this callback relays the older one
  ASSERT_TRUE(app.StepUntil([&] { return app.store->ConsumedProducts().size() == 2; }));
  EXPECT_EQ(app.Relayed(), (std::vector<std::string>{"gold_0", "gold_1"}));
  EXPECT_EQ(app.chat->cachePurchaseList.size(), 1u);
  EXPECT_EQ(verifier->CreditedDiamonds(), 280 + 800);
}

TEST_F(PurchaseRelayTest, FailedUnreadableAndRepeatedCallbacksRelayNothing) {
  auto start = NewStart();
  AppRun& app = start->app;
  ASSERT_TRUE(app.LogIn());
  app.store->FailNextPurchase();
  QyrPayCon::Player().Pay("gold_0", "1");
  ASSERT_TRUE(app.StepUntil([&] { return app.Toasts().size() == 1; }));
  EXPECT_EQ(app.Toasts(), std::vector<std::string>{"Purchase failed"});
  EXPECT_TRUE(app.chat->cachePurchaseList.empty());

  for (const char* text : {"not json", R"({"originalJson":"{","developerPayload":"{}"})",
                           R"({"originalJson":"{}","developerPayload":"7"})"}) {
    SCOPED_TRACE(text);
    app.chat->ReceivePayDataAll(text);
    EXPECT_TRUE(app.chat->cachePurchaseList.empty());
  }

  verifier->Hold(true);
  QyrPayCon::Player().Pay("gold_1", "2");
  ASSERT_TRUE(app.StepUntil([&] { return verifier->Requests() == 1; }));
  app.store->DeliverOwned();  // delivered again while its answer is awaited
  app.Settle();
  EXPECT_EQ(app.Packets(kPay).size(), 1u);
  EXPECT_TRUE(app.chat->cachePurchaseList.empty());
}

// The order id that counts is the store's signed one in originalJson: a purchase delivered again
// while its answer is awaited is known by it, whatever the record's own top-level orderId says.
TEST_F(PurchaseRelayTest, ARepeatedPurchaseIsKnownByItsSignedOrderId) {
  auto start = NewStart();
  AppRun& app = start->app;
  QyrPayCon::Player().Pay("gold_1", "2");  // before the login: it waits in the cache
  ASSERT_TRUE(app.StepUntil([&] { return app.chat->cachePurchaseList.size() == 1; }));
  const std::string delivered = app.chat->cachePurchaseList.front();
  verifier->Hold(true);
  ASSERT_TRUE(app.LogIn());
  ASSERT_TRUE(app.StepUntil([&] { return verifier->Requests() == 1; }));
  for (const char* topLevel : {"", "GPA.0000-other", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(topLevel ? topLevel : "(none)");
    auto record = nlohmann::json::parse(delivered);
    if (topLevel) {
      record["orderId"] = topLevel;
    } else {
      record.erase("orderId");
    }
    app.chat->ReceivePayDataAll(record.dump());
    app.Settle();
    EXPECT_TRUE(app.chat->cachePurchaseList.empty());
    EXPECT_EQ(app.Packets(kPay).size(), 1u);
  }
}

TEST(PriceTable, PricesAreReadOnceInProductOrder) {
  auto holder = engine::GameObject::Create("QyrChatController");
  auto chat = holder->AddComponent<QyrChatController>();
  EXPECT_EQ(chat->GetPriceById("gold_1"), "¥48.00");  // the sample, before the store's details
  chat->ReceiveSkuDetails(R"({"gold_1":{"price":"$9.99"}})");
  EXPECT_EQ(chat->GetPriceById("gold_1"), "¥48.00");  // fixed by the first lookup
  EXPECT_EQ(chat->GetPriceById("gold_6"), "");
  EXPECT_EQ(chat->GetPriceById("silver"), "");

  auto other = engine::GameObject::Create("Other")->AddComponent<QyrChatController>();
  other->ReceiveSkuDetails(R"({"gold_1":{"price":"A"},"gold_0":{"price":"B"},"gold_2":{"price":"C"}})");
  EXPECT_EQ(other->GetPriceById("gold_0"), "B");
  EXPECT_EQ(other->GetPriceById("gold_1"), "");  // it stands before the position gold_0 reached
  EXPECT_EQ(other->GetPriceById("gold_2"), "C");
}

TEST(ShopPacks, PacksAreSortedByOrderKeepingTheServersSequence) {
  ClientContext context;
  std::vector<response::ExchangeInfo> packs;
  for (auto [id, order] : {std::pair{1, 3}, {2, 1}, {3, 3}, {4, 1}}) {
    packs.emplace_back();
    packs.back().set_id(id);
    packs.back().set_order(order);
  }
  QyrPayCon pay;
  pay.UpdateExchangeInfo(packs, true);
  std::vector<int> ids;
  for (const auto& pack : pay.m_ExchangeInforList) ids.push_back(pack.id());
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3}));
}

}  // namespace
