// The fake game server's alliances that a player without alliance finds: it keeps several
// alliances (anyone joins, or an officer approves) with their applicants, and answers the
// search (322), a join (305), an application and its withdrawal (312, 313), the create request
// with its name checks (300, 302, 303), the request list of an officer and its answers (314,
// 316, 317) and leaving (306). The player's own alliance and applications live in the
// AllianceAnswers it is given. A reply carries the status code scripted for its command when
// one is set. Safe from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "tests/support/AllianceAnswers.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class AllianceDirectoryAnswers {
 public:
  // Answers through the server while this object lives; `own` keeps the player's alliance
  // and outlives this.
  AllianceDirectoryAnswers(FakeGameServer& server, AllianceAnswers& own);
  ~AllianceDirectoryAnswers();
  AllianceDirectoryAnswers(const AllianceDirectoryAnswers&) = delete;
  AllianceDirectoryAnswers& operator=(const AllianceDirectoryAnswers&) = delete;

  // The alliances, in the order the search lists them.
  void SetAlliances(std::vector<alliance::AllianceSimpleInfo> alliances);
  std::vector<alliance::AllianceSimpleInfo> Alliances() const;
  // The applicants of an alliance.
  void SetApplicants(int allianceId, std::vector<alliance::AllianceMemberInfo> applicants);
  std::vector<alliance::AllianceMemberInfo> Applicants(int allianceId) const;
  // The statusCode of the replies to cmd (300, 306, 312, 313, 316, 317); none: the rules.
  void SetStatus(int cmd, int32_t statusCode);
  // An officer of the alliance accepts the player's application: the player becomes a member
  // (push 10028 to the player) and the application goes. False without such an application.
  bool Approve(int allianceId);

  struct State;

 private:
  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
};

// An alliance as the search lists it: "[tag] name" with that id, members and join type; badge
// base 2 in colour 3 with totem 15, language row 1.
alliance::AllianceSimpleInfo ListedAlliance(int id, const std::string& tag, const std::string& name,
                                            int members, int joinType);
// Four alliances of both join types: open "[OPN]Open Gate" (10 members, id 21), "[WLF]Wolves"
// (30, id 22, approval), "[IRN]Iron Hand" (30, id 23, open), "[BIG]Big Camp" (50, id 24,
// approval), in that order.
std::vector<alliance::AllianceSimpleInfo> SampleDirectory();
// An applicant of that uid and name: might 5,000, 120 kills, commander 1001.
alliance::AllianceMemberInfo Applicant(int64_t uid, const std::string& name);

}  // namespace support
