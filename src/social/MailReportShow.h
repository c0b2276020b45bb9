// The glue between the mail box and the battle report windows: opening a battle-report mail
// fetches its report from the server, and the reply opens the full or the heavy-loss report.
#pragma once

#include <cstdint>
#include <memory>

#include "net/SocketConnectEventArgs.h"
#include "social/MailCell.h"

namespace fight {
class FightReport;
}

class MailReportShow {
 public:
  static std::shared_ptr<const MailCell>& m_mailCell();  // the battle-report mail opened last

  // Stores the mail and asks for its report.
  static void Show(const MailCell& mail);
  // Asks the server for the report (200) on behalf of the mail opened last: its reply opens
  // with that mail, whatever was opened meanwhile.
  static void SendFightReport(int64_t reportId);
  // A reply to 200: the report of `asked` in the heavy-loss window when the mail's summary says
  // a heavy loss that was no win, else in the full report window. Nothing without a mail.
  static void OnReceiveReport(Network::SocketConnectEventArgs* e,
                              const std::shared_ptr<const MailCell>& asked);
  // Opens the report window the mail's summary chooses.
  static void Open(const MailCell& mail, const fight::FightReport& report);
};
