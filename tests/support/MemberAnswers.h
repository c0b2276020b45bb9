// The fake game server's side of an alliance's members: it keeps the members of the alliance
// (every rank, the player among them) and answers the member list (323), the kick (309), the
// hand-over (311), the take-over (325), the rank change (326), the helps (308, one or all), the
// gift opening (336: the chest opened, of kind 1 holding two of item 250001) and the gift
// clears (337). A request that
// the player's rank forbids is refused with statusCode 1, as is one about a member it does not keep; an
// accepted one changes the kept members. A status scripted for a command replaces the answer's.
// Safe from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class MemberAnswers {
 public:
  // Answers through the server while this object lives; the player is the member playerUid.
  MemberAnswers(FakeGameServer& server, int64_t playerUid);
  ~MemberAnswers();
  MemberAnswers(const MemberAnswers&) = delete;
  MemberAnswers& operator=(const MemberAnswers&) = delete;

  void SetMembers(std::vector<alliance::AllianceMemberInfo> members);
  std::vector<alliance::AllianceMemberInfo> Members() const;
  // The statusCode of every reply to cmd, whatever the ranks.
  void SetStatus(int cmd, int32_t statusCode);
  // Help all (308 with isImmediately) is refused while set; help one is still accepted.
  void RefuseHelpAll(bool refuse);
  // The next member list reply (323) is followed by these help pushes (10029). Once.
  void PushHelpsWithTheNextMemberList(std::vector<alliance::AllianceHelp> helps);
  // Back to the rank rules for cmd.
  void ClearStatus(int cmd);

  // The alliance pushes: a help request (10029), a new gift (10041), the alliance coin (10042).
  static ServerPacket HelpPush(const alliance::AllianceHelp& help);
  static ServerPacket NewGiftPush();
  static ServerPacket CoinPush(int64_t coin);

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

// A member record.
alliance::AllianceMemberInfo Member(int64_t uid, const std::string& name, int rank, int64_t power = 1000);

// A help request of that member.
alliance::AllianceHelp Help(int64_t uid, const std::string& name, int helpType, int itemId, int count,
                            int max);

// The demo's members: the leader, the player at rank 4, and one or two members of every lower rank.
std::vector<alliance::AllianceMemberInfo> DemoMembers(int64_t playerUid, const std::string& playerName,
                                                      int64_t leaderUid, const std::string& leaderName);
// The demo's help requests: two members' and the player's own building request.
std::vector<alliance::AllianceHelp> DemoHelps(int64_t playerUid, const std::string& playerName);
// The demo's gift list: level 2, two closed chests and an opened one.
alliance::AllianceGiftList DemoGifts(int32_t now);

}  // namespace support
