// Translation of chat lines: the service's token from the game server (command 801) and the
// form posts to the translation service, one order at a time in the order asked.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "core/ClientConfig.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Md5.h"
#include "platform/engine/WallClock.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/WWWForm.h"
#include "social/QyrChatController.h"

namespace {

// The reply's code is compared as text because CodeOf turns both spellings into text; the game
// server's code below is already a number.
constexpr const char* kCodeTranslated = "2000";
constexpr const char* kCodeNewToken = "4011";
constexpr int kTokenIssued = 2000;

// Only https, or plain http to this machine: the form carries the service's token.
bool SafeEndpoint(const std::string& url) {
  // An empty URL, which ReadTranslateSettings leaves when no host is set, matches no prefix and
  // gives false.
  if (url.starts_with("https://")) return true;
  for (const char* loopback :
       {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://[::1]:"})
    if (url.starts_with(loopback)) return true;
  return false;
}

// "code" as text, whether the service wrote it as a text or a number; empty when absent.
std::string CodeOf(const nlohmann::json& reply) {
  const auto it = reply.find("code");
  if (it == reply.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  // The number 2000 and the text "2000" thus compare equal in HttpPost.
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return {};
}

// The translation in a reply of code 2000: "result" is itself JSON text whose "content" array's
// first element holds "translateMsg".
std::optional<std::string> TranslationOf(const nlohmann::json& reply) {
  const auto result = reply.find("result");
  if (result == reply.end() || !result->is_string()) return std::nullopt;
  // With exceptions switched off, bad JSON comes back as a discarded value, which is no object and
  // ends in the next line.
  const auto inner = nlohmann::json::parse(result->get<std::string>(), nullptr, false);
  if (!inner.is_object()) return std::nullopt;
  const auto content = inner.find("content");
  // The order of the tests matters: front() may be called only on an array that is not empty.
  if (content == inner.end() || !content->is_array() || content->empty() || !content->front().is_object())
    return std::nullopt;
  const auto text = content->front().find("translateMsg");
  if (text == content->front().end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

}  // namespace

void QyrChatController::ReadTranslateSettings() {
  const char* environment = std::getenv(kTranslateHostEnvironment);
  // The environment variable wins over the client setting; one that is set but empty counts as not
  // set.
  std::string host = environment && *environment ? environment : ClientConfig::Get(kTranslateHostSetting);
  while (host.ends_with('/')) host.pop_back();
  // The URL stays empty without a host, so that a lone path is never taken for an address.
  m_TranslateUrl = host.empty() ? std::string() : host + kTranslatePath;
  APPID = ClientConfig::Get(kTranslateAppIdSetting);
}

std::string QyrChatController::getUserLanguage() {
  // Every language other than EN is sent as "zh_CN".
  return LanguageString::languageType() == LANGUAGE_TYPE::EN ? "en" : "zh_CN";
}

std::string QyrChatController::TranslateSign(const std::string& t, const std::string& token,
                                             const std::string& tf, const std::string& text) {
  // The four parts are joined without separators, so their order is part of the signature.
  // HttpPost passes the same values it puts into the form; changing one in only one place would
  // make the two disagree.
  return engine::Md5::Of(t + token + tf + text);
}

void QyrChatController::TranslateMessage(const std::string& orderId, const std::string& msg,
                                         TranslateCallBack callBack) {
  // An empty line is not ordered at all, and its callback is never called.
  if (msg.empty()) return;
  bool waiting = false;
  // An order stays in the queue while it is being posted, so a repeated request finds it there
  // too. Only the callback is replaced: the text is posted once and the latest caller gets the
  // answer.
  for (TranslateOrder& order : m_translateOrders) {
    if (order.orderId != orderId) continue;
    order.callBack = std::move(callBack);
    waiting = true;
    break;
  }
  if (!waiting) m_translateOrders.push_back(TranslateOrder{orderId, msg, std::move(callBack)});
  // The order is already queued here, so the token's arrival can start it through TranslateStart.
  if (m_TranslateToken.empty()) {
    GetTranslateToken();
  } else {
    TranslateStart();
  }
}

void QyrChatController::TranslateStart() {
  // These three conditions make it harmless to call this at any time: it does nothing while a post
  // is running, with nothing to post, or before a token is there.
  if (m_translatePosting || m_translateOrders.empty() || m_TranslateToken.empty()) return;
  // Set before the coroutine starts, so that a further call cannot start a second post beside it.
  m_translatePosting = true;
  StartCoroutine(HttpPost());
}

void QyrChatController::GetTranslateToken() {
  const engine::Ref<QyrChatController> self(this);
  Global::SendData(
      response::ChatTranslateTokenResp(), Network::TCPGameServerCmds::GET_TRANSLATE_TOKEN,
      Network::MessageHandlers::Typed<response::ChatTranslateTokenResp>(
          "OnReceiveTranslateToken", [self](const response::ChatTranslateTokenResp& reply) {
            // The reply may arrive after the controller is gone, so the pointer is fetched anew
            // and tested.
            QyrChatController* chat = self.Get();
            if (!chat) return;
            // The orders stay queued without a token. The next TranslateMessage finds the token
            // still empty and asks again.
            if (reply.code() != kTokenIssued) {
              engine::Debug::LogWarning("GetTranslateToken: no token, code " + std::to_string(reply.code()));
              return;
            }
            chat->m_TranslateToken = reply.token();
            chat->TranslateStart();
          }));
}

engine::Task QyrChatController::HttpPost() {
  const TranslateOrder& order = m_translateOrders.front();
  // Text and id are copied out of the order, and the form and signature are made from the copy.
  m_LastMsg = order.text;
  m_LastMsgId = order.orderId;
  if (!SafeEndpoint(m_TranslateUrl)) {
    engine::Debug::LogError("TranslateMessage: no https translation service is set (" +
                            std::string(kTranslateHostSetting) + ")");
    // EndTranslateOrder starts the next order, which meets the same URL, so the whole queue drains
    // without a post.
    EndTranslateOrder(std::nullopt);
    co_return;
  }
  const std::string t = std::to_string(engine::WallClock::NowMilliseconds());
  const std::string tf = getUserLanguage();
  http::WWWForm form;
  form.AddField("appid", APPID);
  form.AddField("sc", m_LastMsg);
  form.AddField("tf", tf);
  form.AddField("t", t);
  form.AddField("token", m_TranslateToken);
  form.AddField("pf", "40");
  // Signed with the same t, token, tf and text as the fields above.
  form.AddField("sign", TranslateSign(t, m_TranslateToken, tf, m_LastMsg));
  http::Options options;
  // Caps how much of a reply is accepted.
  options.maxBodyBytes = kMaxTranslateReplyBytes;
  const auto request =
      http::HttpRequest::Post(m_TranslateUrl, form.Encode(), http::WWWForm::kContentType, options);
  co_await request;

  const http::Response& response = request->response();
  if (!response.ok()) {
    engine::Debug::LogWarning(
        "TranslateMessage: the service did not answer (" +
        (response.error.empty() ? "status " + std::to_string(response.status) : response.error) + ")");
    EndTranslateOrder(std::nullopt);
    co_return;
  }
  const auto reply = nlohmann::json::parse(response.body, nullptr, false);
  // A body that is not a JSON object counts as a reply without a code and ends the order without a
  // translation.
  const std::string code = reply.is_object() ? CodeOf(reply) : std::string();
  // The reply holds the player's line: only its size and code are logged.
  engine::Debug::Log("TranslateMessage: reply of " + std::to_string(response.body.size()) + " bytes, code " +
                     (code.empty() ? "none" : code));
  // renewed allows one retry for each order. A second "4011" falls through to EndTranslateOrder,
  // so a service that keeps refusing cannot hold up the queue for ever.
  if (code == kCodeNewToken && !m_translateOrders.front().renewed) {
    // The same order is posted again with a new token; the ones behind it keep waiting.
    m_translateOrders.front().renewed = true;
    // With the token empty, TranslateStart holds back until the new one arrives. The posting flag
    // must be down by then, or the retry would never start.
    m_TranslateToken.clear();
    m_translatePosting = false;
    GetTranslateToken();
    co_return;
  }
  // Any other code ends the order with no translation.
  EndTranslateOrder(code == kCodeTranslated ? TranslationOf(reply) : std::nullopt);
}

void QyrChatController::EndTranslateOrder(const std::optional<std::string>& translation) {
  // The order is moved out and the flag cleared before the callback runs, because the callback may
  // call TranslateMessage, which must find a consistent queue.
  TranslateOrder order = std::move(m_translateOrders.front());
  m_translateOrders.pop_front();
  m_translatePosting = false;
  m_LastMsg.clear();
  m_LastMsgId.clear();
  // A failure is not reported to the caller: the callback runs only with a translation.
  if (translation && order.callBack) order.callBack(*translation);
  // If the callback has already started a post, the flag makes this call do nothing.
  TranslateStart();
}
