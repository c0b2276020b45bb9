/*
 * Shows the being-scouted reports in one detail window, a row for each mail. RefreshUI drops the
 * old rows, lets the base class refresh, collects the mails of ListedType and fills a copied row
 * from each mail's JSON content, then starts the coroutine that lays out the grid and resets the
 * scroll bar.
 */
#include "social/ViewMailBeScout.h"

#include <charconv>
#include <string>

#include "core/GlobalData.h"
#include "core/JsonRecord.h"
#include "core/StringUtils.h"
#include "platform/widgets/UIGrid.h"
#include "social/CMailManage.h"
#include "social/MailWidgets.h"
#include "social/ViewMail.h"

namespace {

constexpr int kBeScout = 205;

// A content member as text: a string unchanged, a number in decimal, empty when missing or null.
std::string MemberText(const JsonValue& content, const char* name) {
  // Content that is not an object is answered with empty text, so FillRow needs no checks of its
  // own for incomplete reports.
  if (!content.is_object()) return {};
  const auto found = content.find(name);
  if (found == content.end() || found->is_null()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}

// The text read as a whole decimal integer; 0 when it is not one.
int WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the digits counts as a failure: "12" gives 12, but "12a" and an empty
  // text give 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void ViewMailBeScout::ShowViewBeScout(const MailCell& mail) {
  ShowDetail<ViewMailBeScout>(UIMANAGE_MUTEX::UIMANAGE_ViewBeScout, mail);
}

void ViewMailBeScout::CloseBeScout() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_ViewBeScout);
}

int ViewMailBeScout::ListedType() const {
  return kBeScout;
}

bool ViewMailBeScout::RefreshUI() {
  ClearRows();
  // The old rows are already gone when the base class refuses, so no row of an earlier mail stays
  // on show.
  if (!ViewMailDetailBase::RefreshUI()) return false;
  CollectMails();
  for (const MailCell* mail : m_mailCellList)
    if (const auto row = AddRowCopy()) FillRow(*row, *mail);
  StartCoroutine(RepositionAtEndOfFrame());
  return true;
}

void ViewMailBeScout::FillRow(const engine::Transform& row, const MailCell& mail) const {
  const JsonValue& content = mail.JsonData();
  mailui::SetTextAt(&row, "Target", MailCell::GetTargetName(WholeNumber(MemberText(content, "p17"))));
  // With p1 = 3, p2 = 120 and p3 = 45 the label reads "K:3X:120 Y:45"; a missing member leaves its
  // place empty.
  mailui::SetTextAt(&row, "CoordinateLabel",
                    StringUtils::Format("K:{0}X:{1} Y:{2}", MemberText(content, "p1"),
                                        MemberText(content, "p2"), MemberText(content, "p3")));
  mailui::SetTextAt(&row, "TimeLabel", mail.Time());
  // The scouting player's name comes from outside: shown as written.
  mailui::SetTextAt(&row, "Player/Lab_Name", widgets::UILabel::EscapeSymbols(MemberText(content, "p5")));
  const std::string hero = MemberText(content, "p18");
  const int heroId = WholeNumber(hero);
  // An id that is missing, unreadable or 0 sets an empty sprite name instead of asking for an
  // icon.
  mailui::SetSpriteAt(&row, "Player/Spr_Head", heroId != 0 ? mailui::HeroIcon(heroId) : std::string());
  mailui::SetTextAt(&row, "SubTitle", mail.SubTitle());
}

engine::Task ViewMailBeScout::RepositionAtEndOfFrame() {
  if (m_grid) m_grid->Reposition();
  // The scroll bar is reset only at the end of the frame, after the grid has placed the new rows.
  co_await engine::WaitForEndOfFrame{};
  mailui::ResetScroll(m_scrollBar);
}
