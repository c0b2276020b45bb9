/*
 * Derives remaining times, durations, phases and diagnostic texts from march, watchtower and rally
 * records. The record supplies the times and ServerNow the present, so a countdown holds only for
 * the moment of the call. The functions on a player's march look into its inner MarchInfo and
 * reuse the functions on that record, except while gathering, when load and speed decide. For
 * rallies, StateRally picks the phase and LeftSecond and TotalSecond build on it, so calling
 * either may also rewrite StateDesc.
 */
#include "march/WorldMarchExt.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/LanguageString.h"
#include "march/EmMarch.h"
#include "net/records/CommonExt.h"
#include "platform/engine/EngineException.h"
#include "platform/text/NumberFormat.h"

namespace world {
namespace {

using records::CeilToInt;
using records::DateOf;
using records::Seconds;
using records::ServerNow;
using records::WrappingSub;

// The state and kind of a march or watchtower record.
template <class Record>
EmMarchState StateOf(const Record& march) {
  // The cast checks nothing: a number without an enumerator matches none of the comparisons below
  // and takes their fallback path.
  return static_cast<EmMarchState>(march.state());
}

template <class Record>
EmMarchType TypeOf(const Record& march) {
  return static_cast<EmMarchType>(march.marchtype());
}

// A protobuf getter returns a default instance for an unset message field, so without this check a
// missing position would pass as 0, 0. For the same reason callers may evaluate the getter before
// the flag is tested.
const common::Position& Required(bool has, const common::Position& position) {
  if (!has) throw engine::NullReferenceException();
  return position;
}

const MarchInfo& MarchOf(const UserMarchInfo& march) {
  if (!march.has_marchinfo()) throw engine::NullReferenceException();
  return march.marchinfo();
}

std::string PointText(const common::Position& position) {
  return fmt::format("{}_{}", position.x(), position.y());
}

}  // namespace

// [SECTION] MarchInfo --------------------------------------------------------------------------

void ClientMarchInfo::Update(const MarchInfo& other) {
  // Copied field by field, since assigning the whole record would also replace the identity fields
  // that must stay. A field that should follow the server's updates has to be listed here.
  record.set_marcharrive(other.marcharrive());
  record.set_marchstarttime(other.marchstarttime());
  record.set_state(other.state());
  record.set_heroid(other.heroid());
  record.set_returnstarttime(other.returnstarttime());
  record.set_returnarrivetime(other.returnarrivetime());
  record.set_marchtype(other.marchtype());
  // An absent position is cleared rather than skipped; otherwise the old one would stay and
  // has_startpoint would still answer true.
  if (other.has_startpoint()) {
    *record.mutable_startpoint() = other.startpoint();
  } else {
    record.clear_startpoint();
  }
  if (other.has_target()) {
    *record.mutable_target() = other.target();
  } else {
    record.clear_target();
  }
  record.set_marchicon(other.marchicon());
  IsHasTips = false;
}

text::TimeSpan LeftTime(const MarchInfo& march) {
  // Home is tested first so that it reads as exactly zero and not as the negative span since a
  // past arrival. Other states may go below zero: arrival at 1000 with the server at 1010 gives
  // -10 seconds.
  if (StateOf(march) == EmMarchState::ARRIVED_HOME) return text::TimeSpan();
  if (StateOf(march) == EmMarchState::RETURNING) return DateOf(march.returnarrivetime()) - ServerNow();
  return DateOf(march.marcharrive()) - ServerNow();
}

text::TimeSpan TottalTime(const MarchInfo& march) {
  if (StateOf(march) == EmMarchState::RETURNING) return ReturnTotalTime(march);
  // Widened to 64 bits before subtracting, so the difference cannot overflow 32-bit arithmetic. A
  // start of 1000 and an arrival of 1300 give 300 seconds.
  return Seconds(int64_t{march.marcharrive()} - march.marchstarttime());
}

text::TimeSpan LastTime(const MarchInfo& march) {
  // Counts from the outbound start even when the march is returning; ReturnLastTime measures the
  // return leg.
  return ServerNow() - DateOf(march.marchstarttime());
}

text::TimeSpan ReturnTotalTime(const MarchInfo& march) {
  return Seconds(int64_t{march.returnarrivetime()} - march.returnstarttime());
}

text::TimeSpan ReturnLastTime(const MarchInfo& march) {
  return ServerNow() - DateOf(march.returnstarttime());
}

text::TimeSpan ReturnLeftTime(const MarchInfo& march) {
  // Ignores the state, unlike LeftTime, so it means something only once the return times are set.
  return DateOf(march.returnarrivetime()) - ServerNow();
}

std::string Desc(const MarchInfo& march) {
  return common::Desc(Required(march.has_startpoint(), march.startpoint()));
}

bool IsActive(const MarchInfo& march) {
  // A running countdown is enough. At zero or below, only stays count: gathering, encamping, an
  // arrived garrison, or an arrived reinforcement as long as no return arrival is set. A march
  // that is home has zero left and matches none of these, so it is inactive.
  if (LeftTime(march).TotalSeconds() > 0) return true;
  const EmMarchState state = StateOf(march);
  const EmMarchType type = TypeOf(march);
  return state == EmMarchState::GATHERING || state == EmMarchState::ENCAMPING ||
         (state == EmMarchState::ARRIVED && type == EmMarchType::Alliance_Garrison) ||
         (state == EmMarchState::ARRIVED && type == EmMarchType::Alliance_Reinforce &&
          march.returnarrivetime() == 0);
}

bool IsCanBackHome(const MarchInfo& march) {
  const EmMarchState state = StateOf(march);
  if (state == EmMarchState::MARCHING || state == EmMarchState::GATHERING ||
      state == EmMarchState::ENCAMPING ||
      (state == EmMarchState::ARRIVED && TypeOf(march) == EmMarchType::Alliance_Reinforce)) {
    return true;
  }
  // Reached only by states not accepted above; for these two kinds the state does not matter.
  return TypeOf(march) == EmMarchType::Alliance_Garrison || TypeOf(march) == EmMarchType::Scout;
}

bool IsCanSpeedUp(const MarchInfo& march) {
  return StateOf(march) == EmMarchState::MARCHING || StateOf(march) == EmMarchState::RETURNING;
}

bool IsNoTimer(const MarchInfo& march) {
  // These stays have no end to count to: LeftTime would still measure to the arrival and, once
  // that is past, fall ever further below zero.
  if (StateOf(march) == EmMarchState::ENCAMPING) return true;
  if (StateOf(march) == EmMarchState::ARRIVED) {
    return TypeOf(march) == EmMarchType::Alliance_Reinforce ||
           TypeOf(march) == EmMarchType::Alliance_Garrison;
  }
  return false;
}

std::string ToString(const MarchInfo& march) {
  // Both positions are fetched before any text is built, so a record lacking one throws at once.
  const auto& start = Required(march.has_startpoint(), march.startpoint());
  const auto& target = Required(march.has_target(), march.target());
  std::string out;
  out += "出发点：" + PointText(start) + "\n";
  out += "目的地：" + PointText(target) + "\n";
  out += fmt::format("Id：{}\n", march.marchid());
  out += "state" + EnumName(StateOf(march)) + "\n";
  out += "开始时间：" + DateOf(march.marchstarttime()).ToString() + "\n";
  out += "结束时间：" + DateOf(march.marcharrive()).ToString() + "\n";
  out += "返回开始：" + DateOf(march.returnstarttime()).ToString() + "\n";
  out += "返回结束：" + DateOf(march.returnarrivetime()).ToString() + "\n";
  out += "当前服务器时间" + ServerNow().ToString() + "\n";
  out += "军团剩余时间：" + text::ToString(LeftTime(march).TotalSeconds()) + "\n";
  out += fmt::format("Uid:{}\n", march.uid());
  return out;
}

// [SECTION] UserMarchInfo ----------------------------------------------------------------------

const common::Position* StartPosition(const UserMarchInfo& march) {
  const MarchInfo& info = MarchOf(march);
  // On the way back the ends swap: a march from (1, 2) to (5, 6) starts at (5, 6) when returning.
  // The pointer leads into the caller's record, so it must not outlive that record or a change to
  // its positions.
  if (StateOf(info) == EmMarchState::RETURNING) return info.has_target() ? &info.target() : nullptr;
  return info.has_startpoint() ? &info.startpoint() : nullptr;
}

const common::Position* EndPosition(const UserMarchInfo& march) {
  const MarchInfo& info = MarchOf(march);
  if (StateOf(info) == EmMarchState::RETURNING) return info.has_startpoint() ? &info.startpoint() : nullptr;
  return info.has_target() ? &info.target() : nullptr;
}

int32_t GatherSeconds(const UserMarchInfo& march) {
  // Single precision throughout, as the client computes it; a speed of 0 gives an infinity or
  // NaN, which CeilToInt saturates (or maps to 0).
  const float hours = static_cast<float>(march.armyload()) / static_cast<float>(march.gatherspeed());
  // The speed is per hour. A load of 500 at 1000 gives 0.5 hours, or 1800 seconds; a load of 1 at
  // 7 gives about 514.3 seconds, rounded up to 515.
  return CeilToInt(hours * 3600.0f);
}

text::DateTime GrathEndTime(const UserMarchInfo& march) {
  // Must come before GatherSeconds: with a load above 0 its saturated result would give an
  // ordinary date about 68 years after the start instead of the "no end" value.
  if (march.gatherspeed() == 0) return records::MaxDate();
  return DateOf(int64_t{march.gatherstarttime()} + GatherSeconds(march));
}

text::TimeSpan LeftTime(const UserMarchInfo& march) {
  const MarchInfo& info = MarchOf(march);
  if (StateOf(info) == EmMarchState::GATHERING) return GrathEndTime(march) - ServerNow();
  return LeftTime(info);
}

int32_t TotalTime(const UserMarchInfo& march) {
  const MarchInfo& info = MarchOf(march);
  // Branches on the same state as LeftTime above, so remaining and total time describe the same
  // phase and can be divided into a progress value.
  if (StateOf(info) == EmMarchState::GATHERING) return GatherSeconds(march);
  return CeilToInt(static_cast<float>(TottalTime(info).TotalSeconds()));
}

bool IsGeneryIn(const UserMarchInfo& march, const response::UserGeneral* lord) {
  // Without a lord there is no hero id to look for, so the answer is false before the list is
  // searched.
  if (lord == nullptr) return false;
  return std::find(march.hero().begin(), march.hero().end(), lord->heroid()) != march.hero().end();
}

std::string ToString(const UserMarchInfo& march) {
  const common::Position* start = StartPosition(march);
  // StartPosition has already thrown for a missing marchInfo; this catches a march whose position
  // is absent.
  if (start == nullptr) throw engine::NullReferenceException();
  return fmt::format("\nstart:{}\nend:{}\ntime:{}\nteamId:{}\n", start->x(), start->y(),
                     ServerNow().ToString(), march.teamid());
}

// [SECTION] WatchtowerInfo ---------------------------------------------------------------------

std::string Desc(const WatchtowerInfo& march) {
  // A missing origin gives a placeholder here, whereas the MarchInfo overload throws.
  if (!march.has_startpoint()) return "K:-1 X:-1 Y:-1";
  return common::Desc(march.startpoint());
}

text::TimeSpan TottalTime(const WatchtowerInfo& march) {
  return Seconds(int64_t{march.marcharrive()} - march.marchstarttime());
}

text::TimeSpan LastTime(const WatchtowerInfo& march) {
  return ServerNow() - DateOf(march.marchstarttime());
}

text::TimeSpan LeftTime(const WatchtowerInfo& march) {
  return DateOf(march.marcharrive()) - ServerNow();
}

bool IsLeaderInMarch(const WatchtowerInfo& march) {
  // Only the value 1 counts; any other number reads as no leader.
  return march.isgentogether() == 1;
}

std::string ToString(const WatchtowerInfo& march) {
  // Only the target is required: the origin is not printed, so a record without one still gives
  // its text.
  const auto& target = Required(march.has_target(), march.target());
  std::string out;
  out += "目的地：" + PointText(target) + "\n";
  out += fmt::format("Id：{}\n", march.marchid());
  out += "state" + EnumName(StateOf(march)) + "\n";
  out += "开始时间：" + DateOf(march.marchstarttime()).ToString() + "\n";
  out += "结束时间：" + DateOf(march.marcharrive()).ToString() + "\n";
  out += "当前服务器时间" + ServerNow().ToString() + "\n";
  out += "军团持续时间：" + text::ToString(LastTime(march).TotalSeconds()) + "\n";
  out += "军团剩余时间：" + text::ToString(LeftTime(march).TotalSeconds()) + "\n";
  return out;
}

// [SECTION] Rallies ----------------------------------------------------------------------------

text::TimeSpan LeftTime(const RallyMemberInfo& member) {
  return DateOf(member.arrivetime()) - ServerNow();
}

int32_t TotalTime(const RallyMemberInfo& member) {
  // The result stays a 32-bit count of seconds, unlike the spans computed for marches above.
  return WrappingSub(member.arrivetime(), member.marchstarttime());
}

text::TimeSpan MarchTimeLeft(const RallyTeamInfo& team) {
  return DateOf(team.marcharrivetime()) - ServerNow();
}

int32_t MarchTimeTotal(const RallyTeamInfo& team) {
  return WrappingSub(team.marcharrivetime(), team.marchstarttime());
}

text::TimeSpan RallyLeftTime(const RallyTeamInfo& team) {
  // Counts to the rally's departure; MarchTimeLeft counts on to the arrival.
  return DateOf(team.rallystarttime()) - ServerNow();
}

int32_t RallyTotalTime(const RallyTeamInfo& team) {
  return WrappingSub(team.rallystarttime(), team.rallycreatetime());
}

bool IsMarching(const RallyTeamInfo& team) {
  // Goes by the clock alone, whereas StateRally goes by marchState first. Five seconds after the
  // start time with marchState still 0, this is true while StateRally answers Waiting. At exactly
  // zero it is still false.
  return RallyLeftTime(team).TotalSeconds() < 0;
}

EmRallyState StateRally(ClientRallyTeamInfo& team) {
  const RallyTeamInfo& info = team.record;
  if (info.marchstate() == 1) {
    team.StateDesc = LanguageString::String("ZJMdl_006");
    return EmRallyState::Marching;
  }
  if (info.marchstate() == 0) {
    team.StateDesc = LanguageString::String("combat_rally_046");
    return RallyLeftTime(info).TotalSeconds() > 0 ? EmRallyState::Rallying : EmRallyState::Waiting;
  }
  // StateDesc is not touched here, so it keeps the text of an earlier phase or stays unset.
  return EmRallyState::Finish;
}

int32_t LeftSecond(ClientRallyTeamInfo& team) {
  switch (StateRally(team)) {
    case EmRallyState::Marching:
      // Rounded up, so 0.2 seconds left still counts as 1. An overdue arrival is not clamped: -2.5
      // gives -2.
      return CeilToInt(static_cast<float>(MarchTimeLeft(team.record).TotalSeconds()));
    case EmRallyState::Rallying:
      return CeilToInt(static_cast<float>(RallyLeftTime(team.record).TotalSeconds()));
    case EmRallyState::Waiting:
    case EmRallyState::Finish: break;
  }
  return 0;
}

int32_t TotalSecond(ClientRallyTeamInfo& team) {
  switch (StateRally(team)) {
    case EmRallyState::Rallying:
    // While waiting, the full rally length is returned although LeftSecond gives 0, so the phase
    // reads as completed.
    case EmRallyState::Waiting: return RallyTotalTime(team.record);
    case EmRallyState::Marching: return MarchTimeTotal(team.record);
    case EmRallyState::Finish: break;
  }
  return 0;
}

}  // namespace world
