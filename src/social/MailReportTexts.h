// What both battle report windows read from a fight report: whose side the player was on, the
// result from the player's point of view, its title, and a side's lost might.
#pragma once

#include <cstdint>
#include <string>

#include "net/proto/fight.pb.h"

namespace mailreport {

// Whether the member is the player (its uid is the player's user id).
bool IsOwn(const fight::FightMember& member);
// The member of the player's side: the attacker when the attacker is the player, else the
// defender; null when the report lacks that member.
const fight::FightMember* OwnSide(const fight::FightReport& report);
// The result from the player's point of view: the attacker's unchanged, else defeats and
// victories swapped.
fight::FightResult OwnResult(const fight::FightReport& report);
// "YJzb_003" for a defeat, "YJzb_002" for a victory, empty for a draw.
std::string ResultTitle(fight::FightResult ownResult);
// The might the member lost: power x (killed + wounded) over its army entry's units with a
// soldier row; the last entry of its uid, or the first with firstEntry.
int64_t LostMight(const fight::FightReport& report, const fight::FightMember& member, bool firstEntry);
// "alliance_info_004" with "-{loss}".
std::string LostMightText(int64_t loss);
// A name or tag the server sent, shown as written.
std::string Plain(const std::string& text);

}  // namespace mailreport
