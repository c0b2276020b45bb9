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

void ChatAnswers::Release(FakeGameServer& server) {
  std::vector<ServerPacket> held;
  {
    const std::lock_guard lock(m_mutex);
    held.swap(m_held);
    m_hold = false;
  }
  for (const ServerPacket& packet : held) server.Push(packet);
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
  return {reply};
}

}  // namespace support
