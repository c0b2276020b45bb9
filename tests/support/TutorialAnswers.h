// The fake game server's side of the tutorial: it keeps each account's tutorial record, the
// last report (701) sent on a connection the account logged in on, and gives it with each later
// login of the account. An account it has not seen yet starts with the records of the script's
// login reply (the demo's player: the end record), except the new player's, which starts with
// none and so plays the tutorial. Answers run on the socket thread.
#pragma once

#include <memory>
#include <vector>

#include "net/proto/common.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class QueueAnswers;

class TutorialAnswers {
 public:
  // The account (the login's uuid) that starts without tutorial records.
  static constexpr const char* kNewPlayer = "newcomer";

  // Answers the reports through the server and adds the records to the logins `logins` answers,
  // while this object lives; `usual` are the records of an account seen for the first time.
  TutorialAnswers(FakeGameServer& server, QueueAnswers& logins, std::vector<common::TutorialInfo> usual);
  ~TutorialAnswers();
  TutorialAnswers(const TutorialAnswers&) = delete;
  TutorialAnswers& operator=(const TutorialAnswers&) = delete;

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

}  // namespace support
