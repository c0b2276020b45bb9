#include "tests/support/TutorialAnswers.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "tests/support/QueueAnswers.h"

namespace support {

struct TutorialAnswers::State {
  std::mutex lock;
  std::vector<common::TutorialInfo> usual;                           // a new account's records
  std::map<int, std::string> accounts;                               // by connection: who logged in
  std::map<std::string, std::vector<common::TutorialInfo>> records;  // by account
};

namespace {

constexpr int kReport = Network::ToInt(Network::TCPGameServerCmds::Set_TutorialInfo_GroupId);

// The account a login names: its uuid, else its device id.
std::string AccountOf(const request::LoginReq& login) {
  return login.uuid().empty() ? login.deviceid() : login.uuid();
}

}  // namespace

TutorialAnswers::TutorialAnswers(FakeGameServer& server, QueueAnswers& logins,
                                 std::vector<common::TutorialInfo> usual)
    : m_state(std::make_shared<State>()) {
  m_state->usual = std::move(usual);
  m_state->records[kNewPlayer] = {};
  logins.SetLoginPart([state = m_state](const ClientPacket& packet, response::LoginResponse& reply) {
    const std::string account = AccountOf(packet.Request<request::LoginReq>());
    std::lock_guard guard(state->lock);
    state->accounts[packet.session] = account;
    const auto found = state->records.try_emplace(account, state->usual).first;
    reply.clear_tutorialinfo();
    for (const auto& record : found->second) *reply.add_tutorialinfo() = record;
  });
  server.AnswerWith(kReport, [state = m_state](const ClientPacket& packet) {
    const auto record = packet.Request<common::TutorialInfo>();
    std::lock_guard guard(state->lock);
    // A report before any login names no account: it is answered and kept for none.
    if (const auto account = state->accounts.find(packet.session); account != state->accounts.end())
      state->records[account->second] = {record};
    return std::vector{ServerPacket::Of(kReport, record)};
  });
}

TutorialAnswers::~TutorialAnswers() = default;

}  // namespace support
