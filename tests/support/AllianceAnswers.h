// The fake game server's side of the alliance and the chat session: it keeps the player's
// alliance (or none), the alliances the player applied to, the gift list and the black list,
// and answers the application list (315), the notice (318), the gift list (335), the renames
// (348, 349), the chat session (504) and the black list (802). A notice or rename reply carries
// the status code scripted for its command (0 unless set); with 0 the kept alliance takes the
// new text. The alliance pushes (10028 to 10044) go out on the server's script (PushAt, Push)
// with the records built here. Safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class AllianceAnswers {
 public:
  static constexpr const char* kSession = "chat-session-1";
  static constexpr int32_t kSessionExpiry = 86400;

  // Answers through the server while this object lives.
  explicit AllianceAnswers(FakeGameServer& server);
  ~AllianceAnswers();
  AllianceAnswers(const AllianceAnswers&) = delete;
  AllianceAnswers& operator=(const AllianceAnswers&) = delete;

  void SetAlliance(std::optional<alliance::AllianceInfo> alliance);
  std::optional<alliance::AllianceInfo> Alliance() const;
  void SetApplications(std::vector<alliance::AllianceSimpleInfo> applied);
  std::vector<alliance::AllianceSimpleInfo> Applications() const;
  void SetGifts(alliance::AllianceGiftList gifts);
  void SetBlackList(std::vector<int64_t> uids);
  // The statusCode of the replies to cmd (318, 348, 349).
  void SetStatus(int cmd, int32_t statusCode);

  // The next application list (315) also accepts the player into the kept alliance: its push
  // (10028), already at rank promotedTo, follows the reply, then a rank push (10032) from the
  // alliance's rank to promotedTo by promotedBy. Once. (The record comes promoted, so that the
  // main window which the acceptance opens is created for an officer.)
  void AcceptWithTheNextApplicationList(int32_t promotedTo, std::string promotedBy);

  // The push of the kept alliance (10028); none without one.
  std::optional<ServerPacket> AllianceInfoPush() const;
  // A rank push (10032) for the player.
  static ServerPacket RankPush(int32_t prevRank, int32_t rank, const std::string& changedBy);

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

// An alliance record of the player: "[NW]Night Watch" with that id and the player's rank.
alliance::AllianceInfo Alliance(int id, int rank);

// The demo's alliance: the player leads "[NW]Night Watch" (rank 5, 23 of 50 members, power
// 123,456,789, two applications and one comment, no rallies) and has applied nowhere.
alliance::AllianceInfo DemoAlliance(int64_t leaderUid, const std::string& leaderName);

}  // namespace support
