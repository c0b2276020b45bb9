/*
 * Opens a battle-report mail in two steps, because the mail itself holds just a summary and the id
 * of the full report. Show stores a copy of the mail and sends the request, and the request's
 * callback carries that copy until the reply arrives. The reply is decoded and Open then picks the
 * window from the summary.
 */
#include "social/MailReportShow.h"

#include <string>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/fight.pb.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "social/ViewMailDetailBase.h"
#include "social/ViewMailReport.h"
#include "social/ViewMailReportBigLoss.h"

namespace {
struct ReportShowState {
  std::shared_ptr<const MailCell> mail;
};
}  // namespace

std::shared_ptr<const MailCell>& MailReportShow::m_mailCell() {
  return ClientState<ReportShowState>().mail;
}

void MailReportShow::Show(const MailCell& mail) {
  // A copy is kept because the cell belongs to a pool and may be refilled before the reply comes.
  // It must be stored before the send, which captures whatever mail is stored at that moment.
  m_mailCell() = ViewMailDetailBase::CopyOf(mail);
  SendFightReport(mail.GetMail().reportid());
}

void MailReportShow::SendFightReport(int64_t reportId) {
  engine::Debug::Log("SendFightReport " + std::to_string(reportId));
  request::LongIdReq req;
  req.set_id(reportId);
  // Each request waits for its own reply: two reports in flight open each with its own mail.
  Global::SendData(req, Network::TCPGameServerCmds::CMD_GET_FIGHT_ROPORT,
                   [asked = m_mailCell()](Network::SocketConnectEventArgs* e) { OnReceiveReport(e, asked); });
}

void MailReportShow::OnReceiveReport(Network::SocketConnectEventArgs* e,
                                     const std::shared_ptr<const MailCell>& asked) {
  engine::Debug::Log("OnReceiveReport");
  const auto report =
      Network::MessageHandlers::Decode<fight::FightReport>(*e, "MailReportShow::OnReceiveReport");
  // MailType gives -1 for a cell that never got a record, so there is nothing to show.
  if (!asked || asked->MailType() == -1) return;
  Open(*asked, report);
}

void MailReportShow::Open(const MailCell& mail, const fight::FightReport& report) {
  const BattleResultData summary = mail.GetBattleResult();
  // A summary of isWin 0 and isBigLoss 1 takes the heavy-loss window; isWin 1 with isBigLoss 1
  // takes the full one. Content that does not fit gives 0 and 0, and so the full window too.
  if (summary.isWin != 1 && summary.isBigLoss == 1) {
    ViewMailReportBigLoss::Init(mail, report);
    ViewMailReportBigLoss::ShowViewBattleReport();
  } else {
    ViewMailReport::Init(mail, report);
    ViewMailReport::ShowViewBattleReport();
  }
}
