/*
 * Shows the reinforcements standing in the player's embassy, added up by soldier kind, and lets
 * the player dismiss them all. OnEnable asks for the army and keeps a subscription that asks again
 * when a reinforcement march arrives; each reply goes to Fill, which rebuilds the rows. Without an
 * alliance nothing is requested and only the building's own capacity is shown. OnDisable ends the
 * subscription.
 */
#include "alliance/ViewEmbassy.h"

#include <charconv>
#include <map>
#include <vector>

#include "alliance/AllianceRowList.h"
#include "alliance/AllianceWindowTools.h"
#include "alliance/ViewLeague.h"
#include "city/CBuilding.h"
#include "city/ShowBuildWindow.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "march/EmMarch.h"
#include "march/UserRallyManager.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/StatisticsRows.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_ViewEmbassy;

}  // namespace

void ViewEmbassy::ShowViewEmbassy(CSLGObject* cslgObject) {
  ShowBuildWindow<ViewEmbassy>(cslgObject, kId);
}

void ViewEmbassy::BuildInfoCloseCallBack() {
  ShowViewEmbassy(SelfObject());
}

void ViewEmbassy::CloseView() {
  HideBuildWindow(kId);
}

// Reads the second field of a list split by '|': "3|5000|1" gives 5000. The whole field must be a
// number. For "5000x" from_chars stores 5000 but stops before the x, so the end test fails and the
// function logs a warning and returns a plain 0 instead of room.
int64_t ViewEmbassy::BuildingCapacity(const std::string& para1) {
  const auto parts = SplitListText(para1, '|');
  int64_t room = 0;
  if (parts.size() > 1) {
    const std::string_view field = parts[1];
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), room);
    if (error == std::errc() && end == field.data() + field.size()) return room;
  }
  engine::Debug::LogWarning("embassy: no room in building parameter \"" + para1 + "\"");
  return 0;
}

void ViewEmbassy::Awake() {
  ViewBuildBase::Awake();
  if (m_rowTemplate) m_rowTemplate->gameObject().SetActive(false);
  if (m_kickAll) m_kickAll->SetActive(false);
}

void ViewEmbassy::GetUI() {
  ViewBuildBase::GetUI();
  m_rowTemplate = TsTools::FindChildCom<StatisticsGridContent>(tr, "StatisticsGridContent");
  m_grid = tr->Find("Scroll View/Grid");
  m_labReinforce = TsTools::FindChildCom<widgets::UILabel>(tr, "lab_reinforce");
  m_labNoAlliance = TsTools::FindChildCom<widgets::UILabel>(tr, "lab_NoAlliance");
  if (const auto reinforce = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Reinforce"))
    reinforce->onClick.Add(this, &ViewEmbassy::OnReinforceClick);
  if (const auto kickAll = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_KickAll")) {
    kickAll->onClick.Add(this, &ViewEmbassy::OnKickAllClick);
    // Keeps the button's object, not the button, because later code only switches its visibility.
    m_kickAll = engine::Ref<engine::GameObject>(&kickAll->gameObject());
  }
}

void ViewEmbassy::OnEnable() {
  ViewBuildBase::OnEnable();
  if (alliancewindows::OwnAllianceId() == 0) {
    if (m_kickAll) m_kickAll->SetActive(false);
    if (m_labNoAlliance) m_labNoAlliance->SetText(LanguageString::GetLang("你必须加入联盟·才能增援盟友"));
    ShowBuildingCapacity();
    return;
  }
  Request();
  // The callback uses this directly, so the subscription must not outlast the view; m_marchChange
  // holds it until OnDisable clears it.
  m_marchChange = UserRallyManager::OnChgRallyMarchInfo().Add(
      [this](EmRallyMarchChange change, const world::MarchInfo& march) {
        // Other march changes, and arrivals of other march types, do not alter the list and cause
        // no request.
        if (change == EmRallyMarchChange::MemberArrived &&
            march.marchtype() == static_cast<int>(EmMarchType::Alliance_Reinforce))
          Request();
      });
}

void ViewEmbassy::OnDisable() {
  m_marchChange = {};
  ViewBuildBase::OnDisable();
}

// Replies go through a Ref that is tested first, so one that comes after the view is gone is
// ignored.
void ViewEmbassy::Request() {
  const engine::Ref<ViewEmbassy> self(this);
  UserRallyManager::ReqGetReinforceArmy([self](const world::ReinforceArmyInfo& info) {
    if (ViewEmbassy* view = self.Get()) view->Fill(info);
  });
}

void ViewEmbassy::ShowBuildingCapacity() {
  const int64_t room = m_buildData ? BuildingCapacity(m_buildData->para1) : 0;
  if (m_labReinforce)
    m_labReinforce->SetText(LanguageString::GetLang("可容纳援军规模:") + StringUtils::FormatNum(room));
}

// Adds up the armies by kind. The map would sort by id, so order keeps the kinds as they first
// appear: (7, 100), (3, 50), (7, 20) gives row 7 with 120, then row 3 with 50, and a sum of 170.
// The contains test comes before the addition because operator[] creates the entry.
void ViewEmbassy::Fill(const world::ReinforceArmyInfo& info) {
  std::vector<int> order;
  std::map<int, int64_t> totals;
  for (const auto& army : info.army()) {
    if (!totals.contains(army.armyid())) order.push_back(army.armyid());
    totals[army.armyid()] += army.armynum();
  }
  ClearRows();
  int64_t sum = 0;
  for (int kind : order) {
    const auto soldier = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, kind);
    // A kind without a row in the soldier table is left out of both the list and the sum.
    if (!soldier) continue;
    if (const auto row = StatisticsGridContent::AddRow(m_grid.Get(), m_rowTemplate, soldier->name))
      row->SetValue(std::to_string(totals[kind]));
    sum += totals[kind];
  }
  if (const auto grid = m_grid ? m_grid->gameObject().GetComponent<widgets::UIGrid>() : nullptr)
    grid->Reposition();
  // Depends on the kinds received, not on the rows made, so the button also shows when the soldier
  // table knows none of them.
  if (m_kickAll) m_kickAll->SetActive(!order.empty());
  if (m_labNoAlliance) m_labNoAlliance->SetText("");
  // With no counted soldiers the label falls back to the capacity from the building's parameter;
  // otherwise it shows the sum next to the capacity sent in the reply.
  if (sum <= 0) {
    ShowBuildingCapacity();
  } else if (m_labReinforce) {
    m_labReinforce->SetText(StringUtils::Format(LanguageString::GetLang("alliance_reinforce_019"),
                                                StringUtils::FormatNum(sum),
                                                StringUtils::FormatNum(info.capacity())));
  }
}

void ViewEmbassy::ClearRows() {
  AllianceRowList::ClearAllChild(m_grid.Get());
}

void ViewEmbassy::OnReinforceClick() {
  ViewLeague::OpenAllianceView(LeaguePanelType::Type_Friends, QyrAlianceMembers_ViewType::helpFriends);
}

// Nothing is dismissed until the player confirms, and the rows are cleared only in the request's
// callback. The Ref is tested there because the view may be gone after both waits.
void ViewEmbassy::OnKickAllClick() {
  const engine::Ref<ViewEmbassy> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        UserRallyManager::ReqDismissAllReinfore([self] {
          if (ViewEmbassy* view = self.Get()) view->ClearRows();
        });
      },
      [] {}, LanguageString::GetLang("alliance_reinforce_013"));
}
