/*
 * Turns a fight report, which is written from the attacker's point of view, into what the player
 * should read. IsOwn decides the side, and both OwnSide and OwnResult rest on it, so the side and
 * the result shown agree. The functions keep no state and take their texts and soldier rows from
 * the client's tables.
 */
#include "social/MailReportTexts.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "platform/widgets/UILabel.h"
#include "player/UserInfo.h"
#include "social/MailWidgets.h"

namespace mailreport {

bool IsOwn(const fight::FightMember& member) {
  // Without user data no member counts as the player, and the report is then read from the
  // defender's side.
  const auto& user = GlobalData::m_userInfo();
  return user && member.uid() == user->userID();
}

const fight::FightMember* OwnSide(const fight::FightReport& report) {
  if (report.has_attacker() && IsOwn(report.attacker())) return &report.attacker();
  return report.has_defender() ? &report.defender() : nullptr;
}

fight::FightResult OwnResult(const fight::FightReport& report) {
  if (report.has_attacker() && IsOwn(report.attacker())) return report.result();
  // The player did not attack, so the result is mirrored with its degree kept: an attacker's
  // MASSIVE_DEFEAT becomes the player's GLORIOUS_VICTORY. A draw and any value not listed give
  // DRAW.
  switch (report.result()) {
    case fight::DEFEAT: return fight::VICTORY;
    case fight::VICTORY: return fight::DEFEAT;
    case fight::MASSIVE_DEFEAT: return fight::GLORIOUS_VICTORY;
    case fight::GLORIOUS_VICTORY: return fight::MASSIVE_DEFEAT;
    default: return fight::DRAW;
  }
}

std::string ResultTitle(fight::FightResult ownResult) {
  switch (ownResult) {
    case fight::DEFEAT:
    case fight::MASSIVE_DEFEAT: return LanguageString::GetLang("YJzb_003");
    case fight::VICTORY:
    case fight::GLORIOUS_VICTORY: return LanguageString::GetLang("YJzb_002");
    default: return {};
  }
}

int64_t LostMight(const fight::FightReport& report, const fight::FightMember& member, bool firstEntry) {
  const fight::UserArmyUnit* entry = nullptr;
  for (const auto& army : report.battlereport()) {
    if (army.uid() != member.uid()) continue;
    // Without firstEntry the loop runs on and a later entry of the same uid replaces this one.
    entry = &army;
    if (firstEntry) break;
  }
  if (!entry) return 0;
  int64_t loss = 0;
  // A unit with power 10, 3 killed and 2 wounded adds 10 x 5 = 50. The power is widened to 64 bits
  // before the product so that large armies do not overflow an int; a unit without a soldier row
  // adds nothing.
  for (const auto& unit : entry->army())
    if (const auto row = mailui::SoldierRow(unit.armyid()))
      loss += static_cast<int64_t>(row->power) * (unit.killed() + unit.wounded());
  return loss;
}

std::string LostMightText(int64_t loss) {
  return StringUtils::Format(LanguageString::GetLang("alliance_info_004"), StringUtils::Format("-{0}", loss));
}

std::string Plain(const std::string& text) {
  // Escaping keeps symbols in a player's name from being taken as label markup.
  return widgets::UILabel::EscapeSymbols(text);
}

}  // namespace mailreport
