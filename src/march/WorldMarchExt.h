// Client-side members and time properties of the march, watchtower and rally records.
// "Now" is the server-corrected current time; time fields become dates through records::DateOf.
// Durations are signed: a time that has passed gives a negative span.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "net/records/RecordTime.h"

namespace world {

// [SECTION] MarchInfo --------------------------------------------------------------------------

// A march record with the client-side flags that the marches feature sets.
struct ClientMarchInfo {
  MarchInfo record;
  bool IsHasTips = false;
  bool IsShowInMap = false;

  // Takes the times, state, hero, kind, positions and icon of `other` and clears IsHasTips;
  // uid, marchId, tag, name and IsShowInMap stay.
  void Update(const MarchInfo& other);
};

// Zero when home (state 4); to returnArriveTime when returning (3); to marchArrive otherwise.
text::TimeSpan LeftTime(const MarchInfo& march);
// The return leg's length when returning (3), else marchArrive - marchStartTime.
text::TimeSpan TottalTime(const MarchInfo& march);
// Now minus marchStartTime.
text::TimeSpan LastTime(const MarchInfo& march);
text::TimeSpan ReturnTotalTime(const MarchInfo& march);
text::TimeSpan ReturnLastTime(const MarchInfo& march);
text::TimeSpan ReturnLeftTime(const MarchInfo& march);
// "K:{k} X:{x} Y:{y}" of startPoint; throws engine::NullReferenceException without one.
std::string Desc(const MarchInfo& march);
bool IsActive(const MarchInfo& march);
bool IsCanBackHome(const MarchInfo& march);
bool IsCanSpeedUp(const MarchInfo& march);
bool IsNoTimer(const MarchInfo& march);
// Diagnostic text, one line per item; throws engine::NullReferenceException without both positions.
std::string ToString(const MarchInfo& march);

// [SECTION] UserMarchInfo ----------------------------------------------------------------------
// Each of these throws engine::NullReferenceException when the record has no marchInfo.

// target when returning (state 3), else startPoint; nullptr when that position is absent.
const common::Position* StartPosition(const UserMarchInfo& march);
// The other one of the two.
const common::Position* EndPosition(const UserMarchInfo& march);
// Seconds a gathering takes: ceil(armyLoad / gatherSpeed * 3600) in single precision.
int32_t GatherSeconds(const UserMarchInfo& march);
// MaxDate() when gatherSpeed is 0, else the date of gatherStartTime + GatherSeconds.
text::DateTime GrathEndTime(const UserMarchInfo& march);
// To GrathEndTime while gathering (state 5), else the march's LeftTime.
text::TimeSpan LeftTime(const UserMarchInfo& march);
// GatherSeconds while gathering, else the ceiling of the march's TottalTime in seconds.
int32_t TotalTime(const UserMarchInfo& march);
// True when the player's lord (nullptr: the player has none) leads one of the march's heroes.
bool IsGeneryIn(const UserMarchInfo& march, const response::UserGeneral* lord);
std::string ToString(const UserMarchInfo& march);

// [SECTION] WatchtowerInfo ---------------------------------------------------------------------

// "K:{k} X:{x} Y:{y}" of startPoint, or -1 three times without one.
std::string Desc(const WatchtowerInfo& march);
text::TimeSpan TottalTime(const WatchtowerInfo& march);
text::TimeSpan LastTime(const WatchtowerInfo& march);
// To marchArrive, whatever the state.
text::TimeSpan LeftTime(const WatchtowerInfo& march);
bool IsLeaderInMarch(const WatchtowerInfo& march);
// Diagnostic text; throws engine::NullReferenceException without a target.
std::string ToString(const WatchtowerInfo& march);

// [SECTION] Rallies ----------------------------------------------------------------------------

enum class EmRallyState : int32_t { Rallying = 0, Marching = 1, Waiting = 2, Finish = 3 };

// A rally member with the flag that the rally feature sets.
struct ClientRallyMemberInfo {
  RallyMemberInfo record;
  bool IsRemoved = false;
};

text::TimeSpan LeftTime(const RallyMemberInfo& member);
int32_t TotalTime(const RallyMemberInfo& member);

// A rally with its client-side state text and finish flag.
struct ClientRallyTeamInfo {
  RallyTeamInfo record;
  std::optional<std::string> StateDesc;  // set by StateRally
  bool IsFinish = false;                 // set by the rally feature
};

text::TimeSpan MarchTimeLeft(const RallyTeamInfo& team);
int32_t MarchTimeTotal(const RallyTeamInfo& team);
text::TimeSpan RallyLeftTime(const RallyTeamInfo& team);
int32_t RallyTotalTime(const RallyTeamInfo& team);
// True once the rally's start time has passed.
bool IsMarching(const RallyTeamInfo& team);
// Marching when marchState is 1, Rallying or Waiting when 0 (before or after rallyStartTime),
// Finish otherwise; for 1 and 0 it also sets StateDesc to the state's text (LanguageString).
EmRallyState StateRally(ClientRallyTeamInfo& team);
// Seconds left of the current phase by StateRally; 0 when waiting or finished.
int32_t LeftSecond(ClientRallyTeamInfo& team);
// Length of the current phase by StateRally; 0 when finished.
int32_t TotalSecond(ClientRallyTeamInfo& team);

}  // namespace world
