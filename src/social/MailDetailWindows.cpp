/*
 * Ties the mail detail windows to the mail box with one function. It first registers the component
 * types under their names, then fills the function table of the current client context, from which
 * the mail box opens, closes and pages these windows without including their headers. A repeated
 * call assigns the same table entries again, so it adds no duplicates.
 */
#include "social/MailDetailWindows.h"

#include "social/MailReportShow.h"
#include "social/MailWindows.h"
#include "social/ViewMailBeScout.h"
#include "social/ViewMailCustom.h"
#include "social/ViewMailEquip.h"
#include "social/ViewMailKillMonster.h"
#include "social/ViewMailNotice.h"
#include "social/ViewMailReport.h"
#include "social/ViewMailReportBigLoss.h"
#include "social/ViewMailReportDetail.h"
#include "social/ViewMailResCollection.h"
#include "social/ViewMailScout.h"
#include "ui/UIComponentTypes.h"

void RegisterMailDetailWindows() {
  RegisterWindowType<ViewMailNotice>("ViewMailNotice");
  RegisterWindowType<ViewMailCustom>("ViewMailCustom");
  RegisterWindowType<ViewMailBeScout>("ViewMailBeScout");
  RegisterWindowType<ViewMailEquip>("ViewMailEquip");
  RegisterWindowType<ViewMailKillMonster>("ViewMailKillMonster");
  RegisterWindowType<ViewMailReport>("ViewMailReport");
  RegisterWindowType<ViewMailReportBigLoss>("ViewMailReportBigLoss");
  RegisterWindowType<ViewMailReportDetail>("ViewMailReportDetail");
  RegisterWindowType<ViewMailScout>("ViewMailScout");
  RegisterWindowType<ViewMailResCollection>("ViewMailResCollection");
  // The windows the mail box opens by mail type.
  auto& windows = MailWindows::Current();
  windows.ShowDetail[static_cast<int>(MailTypeEnum::NOTICE)] = &ViewMailNotice::ShowViewNoticeMail;
  // A battle report does not open a window directly: Show asks the server for the report first,
  // and the reply decides which of two windows opens.
  windows.ShowDetail[static_cast<int>(MailTypeEnum::CITY_BATTLE_REPORT)] = &MailReportShow::Show;
  windows.ShowDetail[static_cast<int>(MailTypeEnum::RESOURCE)] =
      &ViewMailResCollection::ShowViewResCollectionReport;
  windows.ShowDetail[static_cast<int>(MailTypeEnum::SCOUT)] = &ViewMailScout::ShowViewMailScout;
  windows.ShowDetail[static_cast<int>(MailTypeEnum::BE_SCOUT)] = &ViewMailBeScout::ShowViewBeScout;
  // Player and alliance mails (301 and 302) share one window.
  windows.ShowDetail[static_cast<int>(MailTypeEnum::MAIL)] = &ViewMailCustom::ShowViewCustomMail;
  windows.ShowDetail[static_cast<int>(MailTypeEnum::ALLIANCE_MAIL)] = &ViewMailCustom::ShowViewCustomMail;
  // The open window is looked up when the call comes, so the table holds no window and the call
  // does nothing when none is open.
  windows.CloseDetail = [] {
    if (auto open = ViewMailDetailBase::Instance()) open->Close();
  };
  windows.SetIndex = &ViewMailDetailBase::SetIndex;
}
