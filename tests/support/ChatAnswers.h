// The fake game server's side of chat: the translation token (801: "tok-1", "tok-2", ... with
// code 2000, or a scripted code), the black list (802: op 0 asks for it, 1 adds the uid, 2
// removes it; each answer is the whole list) and reports (803, recorded, result 1). Replies can
// be held back and sent later (two requests of one command in flight). Thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace support {

class ChatAnswers {
 public:
  static constexpr int kToken = 801, kBlackList = 802, kReport = 803;

  // Makes the server answer 801, 802 and 803 through the answers, which it keeps alive.
  static std::shared_ptr<ChatAnswers> Serve(FakeGameServer& server);

  void SetTokenCode(int code);
  void SetBlocked(std::set<int64_t> uids);
  std::set<int64_t> Blocked() const;
  int TokensIssued() const;
  // While held, answers wait; Release sends them in order on every connection.
  void Hold(bool hold);
  void Release(FakeGameServer& server);

 private:
  std::vector<ServerPacket> Answer(const ClientPacket& request);

  mutable std::mutex m_mutex;
  int m_tokenCode = 2000;
  int m_issued = 0;
  std::set<int64_t> m_blocked;
  bool m_hold = false;
  std::vector<ServerPacket> m_held;
  FakeGameServer* m_releasedTo = nullptr;  // after a release, answers follow the held replies
};

}  // namespace support
