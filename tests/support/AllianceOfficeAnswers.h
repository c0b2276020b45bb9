// The fake game server's public side of alliances and the leader's edits: it answers the public
// page (344) from the alliances set here or the player's own, the message boards (351) and a
// post (352), the public description (319), the slogan (320), the recruit setting (324), the
// language (346), the badge (347) and disbanding (301). A reply carries the status code scripted
// for its command (0 unless set); with 0 the player's kept alliance takes the change. Safe from
// any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "tests/support/AllianceAnswers.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class AllianceOfficeAnswers {
 public:
  // Answers through the server while this object lives; `own` keeps the player's alliance,
  // outlives this, and `poster` is the name a post is signed with.
  AllianceOfficeAnswers(FakeGameServer& server, AllianceAnswers& own, std::string poster);
  ~AllianceOfficeAnswers();
  AllianceOfficeAnswers(const AllianceOfficeAnswers&) = delete;
  AllianceOfficeAnswers& operator=(const AllianceOfficeAnswers&) = delete;

  // The public record of an alliance other than the player's own.
  void SetPublic(alliance::AllianceInfo info);
  void SetComments(int allianceId, std::vector<alliance::AllianceComment> comments);
  std::vector<alliance::AllianceComment> Comments(int allianceId) const;
  void SetStatus(int cmd, int32_t statusCode);

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

// A message on a board: from that poster of the alliance "[tag]name" of that id (0: none).
alliance::AllianceComment Comment(const std::string& userName, const std::string& text, int32_t time,
                                  int allianceId = 0, const std::string& tag = "",
                                  const std::string& name = "");

}  // namespace support
