#include "tests/support/ChatAnswers.h"

#include <string>

#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

std::shared_ptr<ChatAnswers> ChatAnswers::Serve(FakeGameServer& server) {
  auto answers = std::make_shared<ChatAnswers>();
  for (int cmd : {kToken, kBlackList, kReport})
    server.AnswerWith(cmd, [answers](const ClientPacket& request) { return answers->Answer(request); });
  return answers;
}

void ChatAnswers::SetTokenCode(int code) {
  const std::lock_guard lock(m_mutex);
  m_tokenCode = code;
}

void ChatAnswers::SetBlocked(std::set<int64_t> uids) {
  const std::lock_guard lock(m_mutex);
  m_blocked = std::move(uids);
}

std::set<int64_t> ChatAnswers::Blocked() const {
  const std::lock_guard lock(m_mutex);
  return m_blocked;
}

int ChatAnswers::TokensIssued() const {
  const std::lock_guard lock(m_mutex);
  return m_issued;
}

void ChatAnswers::Hold(bool hold) {
  const std::lock_guard lock(m_mutex);
  m_hold = hold;
}

// A request recorded by the server may still be answered after the release, on the socket thread;
// its reply must not overtake the held ones, which the release posts to that thread. So the held
// replies are posted under the lock, and every answer after a release is posted behind them.
void ChatAnswers::Release(FakeGameServer& server) {
  const std::lock_guard lock(m_mutex);
  for (const ServerPacket& packet : m_held) server.Push(packet);
  m_held.clear();
  m_hold = false;
  m_releasedTo = &server;
}

std::vector<ServerPacket> ChatAnswers::Answer(const ClientPacket& request) {
  const std::lock_guard lock(m_mutex);
  ServerPacket reply;
  if (request.cmd == kToken) {
    response::ChatTranslateTokenResp token;
    token.set_code(m_tokenCode);
    if (m_tokenCode == 2000) token.set_token("tok-" + std::to_string(++m_issued));
    reply = ServerPacket::Of(kToken, token);
  } else if (request.cmd == kBlackList) {
    const auto ask = request.Request<request::ChatBlacklistReq>();
    if (ask.op() == 1) m_blocked.insert(ask.uid());
    if (ask.op() == 2) m_blocked.erase(ask.uid());
    response::ChatBlacklistResp list;
    for (int64_t uid : m_blocked) list.add_uids(uid);
    reply = ServerPacket::Of(kBlackList, list);
  } else {
    response::ChatReportResp result;
    result.set_result(1);
    reply = ServerPacket::Of(kReport, result);
  }
  if (m_hold) {
    m_held.push_back(reply);
    return {};
  }
  if (m_releasedTo) {
    m_releasedTo->Push(reply);
    return {};
  }
  return {reply};
}

}  // namespace support
