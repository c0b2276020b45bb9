// The chat plug-in bridge and the receiver of the Android side's chat and purchase callbacks:
// the world and alliance lines the plug-in delivers, the chat session from the game server, the
// black list, the calls to the plug-in, the offline time; and the store purchases not yet
// relayed to the game server with the store's product details and their display prices.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/android/NativeMessages.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Task.h"
#include "player/DataModel.h"

namespace response {
class LoginResponse;
}

class QyrChatController : public android::NativeMessageReceiver {
 public:
  QyrChatController();
  ~QyrChatController() override;

  // The live controller, or absent.
  static engine::Ref<QyrChatController> Instance();

  // The tag that begins every system line of the alliance channel.
  static constexpr std::string_view Key_Sys = "@234586129_";
  // The settings key of the server time (seconds) the app went to the background at; "0" after
  // it came back.
  static constexpr std::string_view kOfflineTimeKey = "Off_Line_Time_Key";
  // The settings key of the most lines each list keeps (the newest); kDefaultMaxLines without it.
  static constexpr std::string_view kMaxLinesKey = "Chat_Max_Lines";
  static constexpr int kDefaultMaxLines = 200;

  // ---- calls to the chat plug-in ----
  // After login: the player's identity to the plug-in; nothing without the commander record and
  // its hero row.
  void InitChatSDK();
  // Unless a session is kept: asks the game server for one (one request at a time) and for the
  // black list; the session reply passes the session to the plug-in (OnCreateScession).
  void createChatSession();
  // The session to the plug-in, then the lines are fetched 2 s later.
  void OnCreateScession(const std::string& session, const std::string& expire);
  // A player's world line; the plug-in's result. A leading system tag is not sent.
  std::string QyrSendChatMessage(const std::string& text);
  // A player's alliance line (only in an alliance). A leading system tag is not sent.
  void SendAliacneMessage(const std::string& text);
  std::string QyrSendSystemMessage(const std::string& text);
  // A system line: the tag and the payload, to the world (isWorld) or to the alliance.
  void SendSysTemString(const std::string& message, bool isWorld);
  // Asks the plug-in for the alliance lines (in an alliance) and the world lines.
  std::string GetChatData();
  void GetAlicneMessageDate();
  void GetChatDataDaily() { GetChatData(); }
  // Kept for the unread and offline buttons: gives nothing.
  std::string GetChatDataByTime(int64_t /*timeSecond*/) { return {}; }
  void UpdataPlayerInfo(const std::string& key, const std::string& value);
  void StopSDK();

  // ---- the session and the black list from the game server ----
  // Command 504 unless a session is kept or one is awaited.
  void GetSessionFromServer();
  // Command 802: the whole black list.
  void GetBlackList();
  void UpdateBlackList(const std::vector<int64_t>& uids);
  bool CheckUserInBlackList(int64_t userId) const { return m_ChatBlackList.contains(userId); }
  void GetCEData(std::string& session, int32_t& expire) const {
    session = Chat_seesion;
    expire = Chat_expric;
  }

  // ---- translation of lines ----
  // The translation service's host (an https address; loopback may be plain http, for tests and
  // the local demo) and its six-digit app id: client settings. The environment variable names a
  // host in place of the setting (the demo's local service).
  static constexpr const char* kTranslateHostSetting = "ChatTranslateHost";
  static constexpr const char* kTranslateAppIdSetting = "ChatTranslateAppId";
  static constexpr const char* kTranslateHostEnvironment = "VARNHOLD_TRANSLATE_HOST";
  static constexpr const char* kTranslatePath = "/api/v3";
  static constexpr std::size_t kMaxTranslateReplyBytes = 64 * 1024;  // a longer reply fails
  using TranslateCallBack = std::function<void(const std::string&)>;
  // One line waiting for its translation.
  struct TranslateOrder {
    std::string orderId;  // the line's MessageId
    std::string text;
    TranslateCallBack callBack;
    bool renewed = false;  // posted once more after the service asked for a new token
  };
  // Queues a line for translation (an empty text: nothing); a second request of an order still
  // waiting takes the callback in place of the first. Without a token one is fetched first.
  void TranslateMessage(const std::string& orderId, const std::string& msg, TranslateCallBack callBack);
  // Posts the first waiting order unless one is being posted or no token is held.
  void TranslateStart();
  // Command 801: the service's token; a reply of code 2000 keeps it and posts.
  void GetTranslateToken();
  // The language to translate into: "en" in English, else "zh_CN".
  static std::string getUserLanguage();
  // The form's sign: the lower-case hex MD5 of t, token, tf and the text joined.
  static std::string TranslateSign(const std::string& t, const std::string& token, const std::string& tf,
                                   const std::string& text);

  // ---- the plug-in's deliveries (each a JSON list of lines) ----
  // A full world list: replaces the world lines. Empty text: ignored.
  void ReceiveChatData(const std::string& json);
  // New world lines, appended. Empty text: ignored.
  void ReceiveNewData(const std::string& json);
  void ReceiveSystemData(const std::string& json) { ReceiveNewData(json); }
  // A full alliance list: replaces the alliance lines. Empty text: empties them.
  void ReceiveClanChatData(const std::string& json);
  // New alliance lines, appended.
  void ReceiveNewAllianceData(const std::string& json);
  void RefreshiChat() { GetChatStringCallBack.Invoke(); }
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

  static int64_t& UserLoginTime();  // server time of the last login, seconds

  using ChatLines = std::deque<DataModel::QyrWorldChatJson>;
  engine::Delegate<void()> GetChatStringCallBack;  // after every delivery of lines
  engine::Delegate<void(const std::string&, const std::string&)> OnGetSessionSusseful;  // session, expiry
  std::string Chat_seesion;                     // the chat session id; empty until the server gives one
  int32_t Chat_expric = 0;                      // the session's expiry as the server gives it
  bool isWorld = true;                          // the chat button previews the world lines (else alliance)
  ChatLines All_World_ChatData;                 // oldest first, the newest MaxLines kept
  ChatLines All_Aliance_ChatData;               // oldest first, the newest MaxLines kept
  std::unordered_set<int64_t> m_ChatBlackList;  // senders whose lines are dropped
  int64_t UserOfflineTime = 0;                  // server time the app last went to the background, 0: not set
  int MaxLines = kDefaultMaxLines;              // the most lines each list keeps
  bool m_sessionAwaited = false;                // a 504 is in flight
  bool m_sessionSubscribed = false;             // OnCreateScession takes the session replies
  std::string m_TranslateToken;                 // the translation service's token; never logged
  std::deque<TranslateOrder> m_translateOrders;  // waiting, in the order asked; the first is posted
  std::string m_LastMsg, m_LastMsgId;            // text and order id of the post under way
  bool m_translatePosting = false;               // a post is under way
  std::string APPID;                             // the translation service's app id
  std::string m_TranslateUrl;                    // its endpoint: the host and kTranslatePath
  std::vector<std::string> cachePurchaseList;    // purchase texts not yet relayed, oldest first
  std::string skuDetails;                        // the store's product details (JSON)
  std::optional<std::map<std::string, std::string>> SkuPriceDict;  // display price by product id

 protected:
  // What relaying one cached purchase came to.
  enum class Relay { Sent, Unreadable, NotSent };
  Relay SendPayToServer(const std::string& purchaseJson);
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  enum class Delivery { Append, Replace };
  // The chat's callbacks of the Android side; false for a method that is none of them.
  bool OnChatMessage(std::string_view method, const std::string& text);
  // The offline time and the line bound from the settings.
  void ReadChatSettings();
  // Reads a delivery into lines (unblocked senders, in order); false when the text is no list.
  bool ReadLines(const std::string& json, ChatLines& into, Delivery how);
  // The plug-in calls that carry lines as given (a system line keeps its tag).
  std::string SendWorldLine(const std::string& text);
  void SendAllianceLine(const std::string& text);
  void OnSessionReply(const std::string& session, int32_t expire);
  void ReadTranslateSettings();
  // Posts the first order and reads the service's answer: its callback, a new token and the
  // same order again, or the order's end.
  engine::Task HttpPost();
  // The first order ends (with the translation, or none); the next one is posted.
  void EndTranslateOrder(const std::optional<std::string>& translation);
};
