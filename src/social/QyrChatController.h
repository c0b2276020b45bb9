// The chat plug-in bridge and the receiver of the Android side's chat and purchase callbacks.
// It holds the login time, the start of the plug-in and of its session, the store purchases not
// yet relayed to the game server, and the store's product details with their display prices.
// The chat itself grows with the chat feature.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/NativeMessages.h"

namespace response {
class LoginResponse;
}

class QyrChatController : public android::NativeMessageReceiver {
 public:
  QyrChatController();
  ~QyrChatController() override;

  // The live controller, or absent.
  static engine::Ref<QyrChatController> Instance();

  // After login: starts the chat plug-in.
  void InitChatSDK() { m_sdkStarted = true; }
  // Asks for a chat session unless one is kept.
  void createChatSession() {
    if (!m_hasSession) m_sessionRequested = true;
  }
  // Relays the oldest cached purchase and removes it from the cache; nothing without one. A
  // purchase that cannot be sent now (no connection) stays first in the cache.
  void SendAllPayToServer();
  // A finished purchase from the Android side (empty: it failed): cached, and relayed at once
  // once logged in. A purchase already cached or awaiting its reply is not taken twice.
  void ReceivePayDataAll(const std::string& purchaseJson);
  void ReceiveSkuDetails(const std::string& details) { skuDetails = details; }
  void ConsumeFinished(const std::string& text);
  // The display price of a product id ("gold_0" to "gold_8"), or the empty text. The price table
  // is read from the product details held at the first call and kept for the run.
  std::string GetPriceById(const std::string& id);
  const std::string& getSkuDetails() const { return skuDetails; }
  // The Android side's callbacks by method name.
  void OnNativeMessage(std::string_view method, const std::string& text) override;
  // Tells the chat plug-in the player's alliance: its id, name (tag), the player's job (rank) and
  // the first-join flag, as the plug-in's four texts.
  void UpDataAllianceInfo(const std::string& allianceId, const std::string& allianceName,
                          const std::string& job, const std::string& isFirstJoinAlliance);
  // Tells the chat plug-in that the player left the alliance, then clears its alliance details.
  void QuiteAlliance();

  // The Android side's word that push registration succeeded: a toast of "loading_007" (the
  // text it passes is not used).
  void onPushRegistSuccess(const std::string& text);

  // Login steps: the login time (when the reply carries a server time, after its offset is set);
  // the plug-in and its session, once the managers are filled; at the reply's very end, the
  // cached purchases.
  static void LoginReceiveTime(const response::LoginResponse& reply);
  static void LoginStartChat(const response::LoginResponse& reply);
  static void LoginSendPays(const response::LoginResponse& reply);

  static int64_t& UserLoginTime();             // server time of the last login, seconds
  bool m_sdkStarted = false;                   // InitChatSDK ran
  bool m_sessionRequested = false;             // a session was asked for
  bool m_hasSession = false;                   // a session is kept
  bool isWorld = true;                         // the chat shows the world channel
  std::vector<std::string> cachePurchaseList;  // purchase texts not yet relayed, oldest first
  std::string skuDetails;                      // the store's product details (JSON)
  std::optional<std::map<std::string, std::string>> SkuPriceDict;  // display price by product id

 protected:
  // What relaying one cached purchase came to.
  enum class Relay { Sent, Unreadable, NotSent };
  Relay SendPayToServer(const std::string& purchaseJson);
  void Awake() override;
  void OnDestroy() override;
};
