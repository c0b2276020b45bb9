/*
 * Holds a monster-kill mail and its battle report between Init and the opening of the window.
 */
#include "social/ViewMailKillMonster.h"

#include "core/ClientContext.h"

namespace {
struct KillMonsterState {
  std::optional<fight::FightReport> report;
};
}  // namespace

std::optional<fight::FightReport>& ViewMailKillMonster::m_fightReport() {
  return ClientState<KillMonsterState>().report;
}

// Must run before ShowViewMailKillMonster, which takes no arguments and opens the window on the
// stored mail.
void ViewMailKillMonster::Init(const MailCell& mail, const fight::FightReport& report) {
  m_mailCell() = CopyOf(mail);
  m_fightReport() = report;
}

void ViewMailKillMonster::ShowViewMailKillMonster() {
  ShowWindow<ViewMailKillMonster>(UIMANAGE_MUTEX::UIMANAGE_ViewMailKillMonster);
}

void ViewMailKillMonster::CloseViewMailKillMonster() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_ViewMailKillMonster);
}
