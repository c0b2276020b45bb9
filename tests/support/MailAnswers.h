// The fake game server's side of mail: a mailbox that answers the list (131), drop (132),
// favourite (133), read (134) and send (135) as the server does. A drop is answered with an empty
// body, a favourite and a read with the changed record. A sent mail is judged by its receiver:
// an unknown name is refused with an error status; a mail to the mailbox's owner, and every
// alliance mail, lands in the mailbox and arrives at once as the push 10005. Safe from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class FakeMailbox {
 public:
  static constexpr int kNoSuchPlayer = 1301;  // the receiver of a personal mail does not exist

  // The owner's name and the other players a personal mail may go to.
  FakeMailbox(std::string ownerName, std::set<std::string> otherPlayers,
              std::vector<response::UserMail> mails);

  // Makes the server answer 131 to 135 through the mailbox, which it keeps alive.
  static void Serve(const std::shared_ptr<FakeMailbox>& mailbox, FakeGameServer& server);
  std::vector<ServerPacket> Answer(const ClientPacket& request);

  // Puts a mail into the mailbox (replacing the mail of its id) and returns the push 10005 that
  // announces it.
  ServerPacket Deliver(response::UserMail mail);
  std::vector<response::UserMail> Mails() const;  // newest id last
  int NextId() const;

 private:
  response::UserMail* Find(int id);

  mutable std::mutex m_mutex;
  std::string m_ownerName;
  std::set<std::string> m_otherPlayers;
  std::vector<response::UserMail> m_mails;
  int m_lastSendTime = 0;
};

// A mail record with the fields the store reads.
response::UserMail MakeMail(int id, int category, int type, int sendTime, std::string content = "{}",
                            int xmlId = 0);

// The report id of the demo mailbox's battle report.
constexpr int64_t kDemoReportId = 7001;

// The demo's mailbox: a notice, three resource-collection reports, a being-scouted report, a
// scout report, a battle report and a player's letter, for the player of that name (who may also
// write to "Mira").
void AddMailAnswers(FakeGameServer& server, const std::string& ownerName);

}  // namespace support
