/*
 * Lists the player's resource-gathering reports, one row each, under a header taken from the first
 * report of the list. RefreshUI clears the old rows, lets InitData read the mails and their
 * contents into two parallel lists, and then fills the header and the rows by index. Each report's
 * resource id leads to a client row and a server row of the tile, and both are needed to describe
 * it.
 */
#include "social/ViewMailResCollection.h"

#include <string>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UIGrid.h"
#include "social/CMailManage.h"
#include "social/MailWidgets.h"
#include "world/ViewCollectionPoint.h"

namespace {

constexpr int kResource = static_cast<int>(MailTypeEnum::RESOURCE);

// "LV" with the tile's level and its localised name.
std::string TileText(const ResTileClientData& clientData, const ResTileData& serverData) {
  // Nothing separates the two parts: level 5 and the name "Farm" give "LV5Farm".
  return StringUtils::Format("LV{0}{1}", serverData.level, LanguageString::String(clientData.name));
}

// The template with each "{0}" replaced by the text, read once from left to right.
std::string FillFirstSlot(const std::string& format, const std::string& text) {
  // The search runs over the template alone, so a "{0}" inside the inserted text is kept as it is.
  // For "Report: {0}." and "LV5Farm" the loop appends "Report: " and the text, and the final
  // append adds the ".".
  std::string filled;
  std::size_t from = 0;
  for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", from)) {
    filled.append(format, from, at - from).append(text);
    from = at + 3;
  }
  return filled.append(format, from);
}

}  // namespace

void ViewMailResCollection::ShowViewResCollectionReport(const MailCell& mail) {
  ShowDetail<ViewMailResCollection>(UIMANAGE_MUTEX::UIMANAGE_ViewResCollectionReport, mail);
}

void ViewMailResCollection::CloseResCollectionReport() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_ViewResCollectionReport);
}

int ViewMailResCollection::ListedType() const {
  return kResource;
}

void ViewMailResCollection::InitData() {
  CollectMails();
  m_collectionDataList.clear();
  // One entry per mail in the same order, so a single index is valid for both lists; AddRow
  // depends on this.
  for (const MailCell* mail : m_mailCellList) m_collectionDataList.push_back(mail->GetCollection());
}

void ViewMailResCollection::GetTileData(int index, std::shared_ptr<ResTileClientData>& clientData,
                                        std::shared_ptr<ResTileData>& serverData) const {
  clientData.reset();
  serverData.reset();
  // Covers an empty list too, for which even index 0 is outside. The outputs were reset above, so
  // a caller never sees rows left from an earlier call.
  if (index < 0 || static_cast<std::size_t>(index) >= m_collectionDataList.size()) return;
  const int resourceId = m_collectionDataList[static_cast<std::size_t>(index)].collection.resourceId;
  clientData = TableTool<ResTileClientData>::GetTableDataRow(TableType::ResTileClient, resourceId);
  serverData = TableTool<ResTileData>::GetTableDataRow(TableType::ResTileServer, resourceId);
}

bool ViewMailResCollection::RefreshUI() {
  // The rows go before the base refresh is tried, so a failed refresh does not leave the previous
  // list on screen.
  ClearRows();
  if (!ViewMailDetailBase::RefreshUI()) return false;
  InitData();
  // ShowHeader takes the first mail without checking, so an empty list has to stop here. It still
  // counts as a successful refresh.
  if (m_mailCellList.empty()) return true;
  ShowHeader();
  for (int i = 0; i < static_cast<int>(m_collectionDataList.size()); ++i) {
    std::shared_ptr<ResTileClientData> clientData;
    std::shared_ptr<ResTileData> serverData;
    GetTileData(i, clientData, serverData);
    // A report whose tile is missing from either table gets no row; the index still moves on, so
    // later rows keep their own mail and contents.
    if (clientData && serverData) AddRow(static_cast<std::size_t>(i), *clientData, *serverData);
  }
  StartCoroutine(ResetScrollAtEndOfFrame());
  return true;
}

// The header follows the newest report, whichever report was clicked. Without its tile rows the
// tile text is empty; without its text row the subtitle is the tile text alone.
void ViewMailResCollection::ShowHeader() {
  mailui::SetText(m_TitleLabel, LanguageString::String("mail_subtitle_3110"));
  std::shared_ptr<ResTileClientData> clientData;
  std::shared_ptr<ResTileData> serverData;
  GetTileData(0, clientData, serverData);
  const std::string tile = clientData && serverData ? TileText(*clientData, *serverData) : std::string();
  const MailCell& newest = *m_mailCellList.front();
  const std::string subTitle =
      newest.GetMailData() ? LanguageString::String(newest.GetMailData()->title) : std::string();
  // Only a subtitle with "{0}" and without "{1}" is filled in. Any other, such as "{0} at {1}" or
  // a plain sentence, gives way to the tile text alone.
  const bool oneSlot = subTitle.find("{0}") != std::string::npos && subTitle.find("{1}") == std::string::npos;
  mailui::SetText(m_subLabel, oneSlot ? FillFirstSlot(subTitle, tile) : tile);
  mailui::SetText(m_pageCount, "");
  mailui::SetText(m_timeHMS, newest.Time());
}

void ViewMailResCollection::AddRow(std::size_t index, const ResTileClientData& clientData,
                                   const ResTileData& serverData) {
  const auto row = AddRowCopy();
  if (!row) return;
  // The outer grid is arranged right after the copy, so a row that ends early below, for want of a
  // cell template, still has its place.
  if (m_grid) m_grid->Reposition();
  const Collection& collection = m_collectionDataList[index].collection;
  mailui::SetTextAt(row.Get(), "TitleLabel", TileText(clientData, serverData));
  mailui::SetTextAt(row.Get(), "CoordinateLabel",
                    StringUtils::Format("X:{0} Y:{1}", collection.x, collection.y));
  mailui::SetTextAt(row.Get(), "TimeLabel", m_mailCellList[index]->Time());
  if (const auto marker = row->Find("New")) marker->gameObject().SetActive(false);
  const auto cells = row->Find("Grid");
  // The cell is looked up only when its grid exists, so the check below vouches for both and cells
  // can be used after it.
  const auto cellTemplate = cells ? row->Find("Grid/Res") : engine::Ref<engine::Transform>();
  if (!cellTemplate) return;
  cellTemplate->gameObject().SetActive(false);
  auto cell = GlobalData::CloneItem(cells.Get(), cellTemplate.Get());
  if (!cell) return;
  cell->gameObject().SetActive(true);
  const auto& icons = ViewCollectionPoint::resIconArr;
  // The lower bound is tested before the cast, as a negative type would turn into a huge index. A
  // type outside the array gets an empty sprite name.
  const bool known = clientData.res_type >= 0 && static_cast<std::size_t>(clientData.res_type) < icons.size();
  if (auto sprite = cell->gameObject().GetComponent<widgets::UISprite>())
    sprite->SetSpriteName(known ? icons[static_cast<std::size_t>(clientData.res_type)] : "");
  mailui::SetTextAt(cell.Get(), "CountLabel", std::to_string(collection.resourceNum));
  if (auto grid = cells->gameObject().GetComponent<widgets::UIGrid>()) grid->Reposition();
}

engine::Task ViewMailResCollection::ResetScrollAtEndOfFrame() {
  // Waits for the end of the frame in which the rows were made, so the scroll bar is reset after
  // the list has been filled and arranged.
  co_await engine::WaitForEndOfFrame{};
  mailui::ResetScroll(m_scrollBar);
}
