// The chat side of QyrChatController: the calls to the chat plug-in, the session and the black
// list from the game server, the plug-in's deliveries of lines and the offline time.
#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/JsonParser.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Invoke.h"
#include "platform/engine/SettingsStore.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "social/QyrChatController.h"

namespace {

// The plug-in's answer as text (none: empty).
std::string CallPlugIn(std::string_view method, const std::vector<android::JavaValue>& args = {}) {
  // The answer is a variant. get_if gives null for every alternative but a string, so a call that
  // returns nothing, or a value of another type, ends as the empty text instead of throwing.
  const android::JavaValue result = android::JavaBridge::Current().CallActivity(method, args);
  const auto* text = std::get_if<std::string>(&result);
  return text ? *text : std::string();
}

// The player's alliance id, or none without an alliance.
std::optional<int32_t> OwnAllianceId() {
  // Both the role record and its alliance part can be absent, and callers treat the missing id as
  // "do nothing" rather than sending an id of 0.
  const auto& role = GlobalData::RoleData();
  if (!role || !role->my_AllianceUserInfo) return std::nullopt;
  return role->my_AllianceUserInfo->allianceid();
}

// The text without the system tags it begins with: a player cannot post a system line.
std::string WithoutSystemTag(std::string text) {
  const std::string_view tag = QyrChatController::Key_Sys;
  // The tag is 11 characters long, so "@234586129_@234586129_hi" moves start from 0 to 11 to 22
  // and leaves "hi". A single pass would leave the second tag at the front, and the line would
  // pass for a system line. A tag further inside the text stays. start grows only after a full
  // match, so it never passes the end of the text.
  std::size_t start = 0;
  while (std::string_view(text).substr(start, tag.size()) == tag) start += tag.size();
  return start == 0 ? text : text.substr(start);
}

// The whole text must be one decimal number: "42" gives 42, while "", " 42", "42a" and a value
// beyond 64 bits give none.
std::optional<int64_t> ReadInt64(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// ---- calls to the plug-in ------------------------------------------------------------------

void QyrChatController::InitChatSDK() {
  const auto& general = CUserGeneralManage::UserGeneral();
  const auto hero =
      general ? TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, general->heroid())
              : nullptr;
  // hero is null both without a commander record and without its table row, so this one check
  // covers the two cases before hero->icon is read.
  if (!hero) {
    engine::Debug::LogWarning("InitChatSDK: no commander hero row, the chat plug-in is not started");
    return;
  }
  const auto& user = GlobalData::m_userInfo();
  // The plug-in gets these by position, so their order and count must stay as they are. Without a
  // user record the id goes out as "0".
  CallPlugIn("QyrInitSdk", {std::to_string(user ? user->userID() : 0), "en", "0", "0", "0",
                            CUserProfile::UserName(), hero->icon, "1", "0", "true", "", "", "2", "false"});
}

void QyrChatController::createChatSession() {
  // A kept session ends the call here, so the black list and the translation token are not asked
  // for again either.
  if (!Chat_seesion.empty()) return;
  // This method can run again before a session has arrived. The flag keeps a second Add from
  // making OnCreateScession run twice for one reply. Subscribing comes before the request so that
  // the reply finds its listener.
  if (!m_sessionSubscribed) {
    OnGetSessionSusseful.Add(this, &QyrChatController::OnCreateScession);
    m_sessionSubscribed = true;
  }
  GetSessionFromServer();
  GetBlackList();
  if (m_TranslateToken.empty()) GetTranslateToken();
}

void QyrChatController::OnCreateScession(const std::string& session, const std::string& expire) {
  CallPlugIn("QyrCreatScession", {session, expire});
  // The fetch is delayed without waiting for any word from the plug-in. It ends in GetChatData,
  // which asks for the alliance lines and then for the world lines.
  engine::Invoke<QyrChatController>(engine::Ref<QyrChatController>(this), 2.0f,
                                    [](QyrChatController& chat) { chat.GetChatDataDaily(); });
}

// Sends the text untouched. Player text has to come through QyrSendChatMessage, which strips the
// tag first.
std::string QyrChatController::SendWorldLine(const std::string& text) {
  return CallPlugIn("QyrSendMessage", {text});
}

void QyrChatController::SendAllianceLine(const std::string& text) {
  // The alliance id is looked up at each send, so a line goes to the alliance the player is in
  // now. Without one the line is dropped silently.
  if (const auto alliance = OwnAllianceId())
    CallPlugIn("QyrSendAllianceMessage", {std::to_string(*alliance), text});
}

std::string QyrChatController::QyrSendChatMessage(const std::string& text) {
  return SendWorldLine(WithoutSystemTag(text));
}

void QyrChatController::SendAliacneMessage(const std::string& text) {
  SendAllianceLine(WithoutSystemTag(text));
}

std::string QyrChatController::QyrSendSystemMessage(const std::string& text) {
  return CallPlugIn("QyrSendSystemMessage", {text});
}

void QyrChatController::SendSysTemString(const std::string& message, bool world) {
  // The tagged line goes straight to the raw senders. QyrSendChatMessage or SendAliacneMessage
  // would strip the tag again, and the line would arrive as ordinary player text.
  const std::string line = std::string(Key_Sys) + message;
  if (world) {
    SendWorldLine(line);
  } else {
    SendAllianceLine(line);
  }
}

std::string QyrChatController::GetChatData() {
  // Only the world call's answer is returned. The lines themselves come in later through the
  // Receive methods.
  GetAlicneMessageDate();
  return CallPlugIn("QyrGetChatMessage");
}

void QyrChatController::GetAlicneMessageDate() {
  if (const auto alliance = OwnAllianceId()) CallPlugIn("QyrGetAllianceMeesage", {std::to_string(*alliance)});
}

void QyrChatController::UpDataAllianceInfo(const std::string& allianceId, const std::string& allianceName,
                                           const std::string& job, const std::string& isFirstJoinAlliance) {
  CallPlugIn("UpDataAllianceInfo", {allianceId, allianceName, job, isFirstJoinAlliance});
}

void QyrChatController::QuiteAlliance() {
  All_Aliance_ChatData.clear();
  CallPlugIn("QuiteAlliance");
  // Sent after the quit call, so the plug-in's alliance id and name end up empty.
  UpDataAllianceInfo("", "", "1", "0");
}

void QyrChatController::UpdataPlayerInfo(const std::string& key, const std::string& value) {
  CallPlugIn("QyrUPdateUserINfor", {key, value});
}

void QyrChatController::StopSDK() {
  CallPlugIn("QyrStopSDK");
}

// ---- the session and the black list ---------------------------------------------------------

void QyrChatController::GetSessionFromServer() {
  // A nonzero expiry also counts as a session already received, even when its id is empty.
  if (!Chat_seesion.empty() || Chat_expric != 0 || m_sessionAwaited) return;
  const engine::Ref<QyrChatController> self(this);
  // The flag takes the result of the send, so a request that could not go out leaves it false and
  // a later call may try again. The reply handler goes through the reference because the
  // controller may be gone by then.
  m_sessionAwaited =
      Global::SendData(alliance::AllianceReq(), Network::TCPGameServerCmds::GET_CHAT_SESSION,
                       Network::MessageHandlers::Typed<response::ChatSessionResp>(
                           "OnReceiveChatSession", [self](const response::ChatSessionResp& reply) {
                             if (QyrChatController* chat = self.Get())
                               chat->OnSessionReply(reply.sessionid(), reply.expiretime());
                           }));
}

void QyrChatController::OnSessionReply(const std::string& session, int32_t expire) {
  // The flag and both fields are set before the listeners run, so a listener that calls GetCEData
  // or asks for a session sees the finished state.
  m_sessionAwaited = false;
  Chat_seesion = session;
  Chat_expric = expire;
  OnGetSessionSusseful.Invoke(session, std::to_string(expire));
}

void QyrChatController::GetBlackList() {
  request::ChatBlacklistReq req;
  // Op 0 only reads the list. The line popup sends the same command with 1 or 2 to change it.
  req.set_op(0);
  const engine::Ref<QyrChatController> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::CHAT_BLACK_LIST,
                   Network::MessageHandlers::Typed<response::ChatBlacklistResp>(
                       "OnReceiveChatBlackList", [self](const response::ChatBlacklistResp& reply) {
                         if (QyrChatController* chat = self.Get())
                           chat->UpdateBlackList({reply.uids().begin(), reply.uids().end()});
                       }));
}

void QyrChatController::UpdateBlackList(const std::vector<int64_t>& uids) {
  // The set is replaced, not merged, so a sender missing from the new list is unblocked. It
  // filters lines as they are delivered; lines already held are left alone.
  m_ChatBlackList = {uids.begin(), uids.end()};
}

// ---- deliveries -----------------------------------------------------------------------------

bool QyrChatController::OnChatMessage(std::string_view method, const std::string& text) {
  // The result tells whether the method name belongs to the chat, not whether the delivery could
  // be read.
  if (method == "ReceiveChatData") {
    ReceiveChatData(text);
  } else if (method == "ReceiveNewData") {
    ReceiveNewData(text);
  } else if (method == "ReceiveSystemData") {
    ReceiveSystemData(text);
  } else if (method == "ReceiveClanChatData") {
    ReceiveClanChatData(text);
  } else if (method == "ReceiveNewAllianceData") {
    ReceiveNewAllianceData(text);
  } else if (method == "RefreshiChat") {
    RefreshiChat();
  } else {
    return false;
  }
  return true;
}

bool QyrChatController::ReadLines(const std::string& json, ChatLines& into, Delivery how) {
  // The text is parsed before the target list is touched, so an unreadable full list leaves the
  // old lines in place.
  auto lines = JsonParser::Convert2ListType<DataModel::QyrWorldChatJson>(json);
  if (!lines) {
    // Only the size: a line's text is the players' own.
    engine::Debug::LogWarning("QyrChatController: a delivery that is no list of lines is dropped (" +
                              std::to_string(json.size()) + " characters)");
    return false;
  }
  if (how == Delivery::Replace) into.clear();
  for (DataModel::QyrWorldChatJson& line : *lines) {
    // A bad sender id costs only its own line, and the rest of the delivery is still read. The id
    // has to be a number because the black list is keyed by number.
    const auto sender = ReadInt64(line.ID);
    if (!sender) {
      engine::Debug::LogWarning("QyrChatController: a line whose sender id is no number is dropped");
      continue;
    }
    if (CheckUserInBlackList(*sender)) continue;
    into.push_back(std::move(line));
  }
  // A negative bound is taken as 0, since casting it directly would give a huge size and switch
  // the trimming off. Trimming from the front drops the oldest: with 190 lines held, 20 added and
  // a bound of 200, the first 10 go.
  const auto bound = static_cast<std::size_t>(MaxLines > 0 ? MaxLines : 0);
  while (into.size() > bound) into.pop_front();
  return true;
}

void QyrChatController::ReceiveChatData(const std::string& json) {
  if (json.empty()) return;
  if (ReadLines(json, All_World_ChatData, Delivery::Replace)) GetChatStringCallBack.Invoke();
}

void QyrChatController::ReceiveNewData(const std::string& json) {
  if (json.empty()) return;
  // Listeners are told after every readable list, even when all its lines were from blocked
  // senders.
  if (ReadLines(json, All_World_ChatData, Delivery::Append)) GetChatStringCallBack.Invoke();
}

void QyrChatController::ReceiveClanChatData(const std::string& json) {
  // Unlike the world list, an empty text here is a real state, so listeners are told as well and
  // can redraw an empty list.
  if (json.empty()) {
    All_Aliance_ChatData.clear();
    GetChatStringCallBack.Invoke();
    return;
  }
  if (ReadLines(json, All_Aliance_ChatData, Delivery::Replace)) GetChatStringCallBack.Invoke();
}

void QyrChatController::ReceiveNewAllianceData(const std::string& json) {
  if (json.empty()) return;
  if (ReadLines(json, All_Aliance_ChatData, Delivery::Append)) GetChatStringCallBack.Invoke();
}

// ---- settings and the offline time ----------------------------------------------------------

void QyrChatController::ReadChatSettings() {
  MaxLines = engine::SettingsStore::GetInt(kMaxLinesKey, kDefaultMaxLines);
  const std::string offline = engine::SettingsStore::GetString(kOfflineTimeKey);
  // A missing setting leaves UserOfflineTime as it was, while the "0" written on return, or a text
  // that is no number, gives 0.
  if (!offline.empty()) UserOfflineTime = ReadInt64(offline).value_or(0);
}

void QyrChatController::OnApplicationPause(bool paused) {
  if (!paused) {
    engine::SettingsStore::SetString(kOfflineTimeKey, "0");
  } else {
    const int64_t now = GlobalData::GetServerTimeSecond();
    // A negative server time is not stored, and the earlier setting stays.
    if (now < 0) return;
    engine::SettingsStore::SetString(kOfflineTimeKey, std::to_string(now));
  }
  // Saved at once, because the system may end the app in the background without another call. The
  // stored time then survives to the next ReadChatSettings.
  engine::SettingsStore::Save();
}
