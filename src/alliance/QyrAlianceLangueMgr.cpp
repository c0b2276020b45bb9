/*
 * Fills a scroll list with one toggle row per entry of the language table and hands the picked one
 * back as a string. The rows are built by SetCallBack, not on enabling, so the opener must call it
 * after ShowLangue. Each toggle's object name holds its language value; ChangeSelect copies the
 * active one into m_nowLangue, and the confirm button passes that on.
 */
#include "alliance/QyrAlianceLangueMgr.h"

#include "alliance/AllianceLanguage.h"
#include "alliance/AllianceRowList.h"
#include "alliance/AllianceWindow.h"
#include "data/AllianceTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIToggle.h"
#include "ui/TsTools.h"

namespace {
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrAlianceLangueMgr;
}  // namespace

void QyrAlianceLangueCell::FindWidgets() {
  // Finding either widget counts as done, which keeps the button from being bound twice when both
  // Init and Awake run.
  if (Lab_AlianceName || Toggle_Langue) return;
  const engine::Transform* tr = &transform();
  Lab_AlianceName = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_AlianceName");
  Toggle_Langue = TsTools::FindChildCom<widgets::UIToggle>(tr, "Toggle_Langue");
  m_AlianceInfor_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn");
  if (m_AlianceInfor_btn) m_AlianceInfor_btn->onClick.Add(this, &QyrAlianceLangueCell::OnApplyBtnClick);
}

void QyrAlianceLangueCell::Init(std::shared_ptr<LeagueLanguageData> row, bool selected) {
  FindWidgets();
  m_langue = std::move(row);
  m_isSelected = selected;
  if (!m_langue) return;
  if (Lab_AlianceName) Lab_AlianceName->SetText(LanguageString::GetLang(m_langue->language));
  if (!Toggle_Langue) return;
  // The name is set before the toggle is switched on, since ChangeSelect takes the language from
  // the name.
  Toggle_Langue->gameObject().SetName(AllianceLanguage::ValueOf(*m_langue));
  if (selected) Toggle_Langue->Set(true, true);
}

// Goes through the toggle instead of storing anything, so a click on the row and one on the toggle
// itself both end in ChangeSelect.
void QyrAlianceLangueCell::OnApplyBtnClick() {
  if (Toggle_Langue) Toggle_Langue->Set(true, true);
}

engine::Ref<QyrAlianceLangueMgr> QyrAlianceLangueMgr::ShowLangue() {
  return ShowAllianceWindow<QyrAlianceLangueMgr>(kId);
}

void QyrAlianceLangueMgr::Awake() {
  const engine::Transform* tr = &transform();
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(tr, "ScrollView");
  m_gridTr = tr->Find("ScrollView/Grid");
  m_AlianceItemCopy = tr->Find("ItemCopy");
  m_OkChangCliack = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Ok");
  if (m_OkChangCliack) m_OkChangCliack->onClick.Add(this, &QyrAlianceLangueMgr::OnApplyBtnClick);
}

// The rows don't survive hiding; the next opening needs SetCallBack to build them again.
void QyrAlianceLangueMgr::OnDisable() {
  ClearAllChild();
}

void QyrAlianceLangueMgr::SetCallBack(CallBack callBack, const std::string& current) {
  const std::string value = current.empty() ? AllianceLanguage::Default() : current;
  m_call_back = std::move(callBack);
  // Both start out equal, so confirming without a choice returns the language handed in, or the
  // default for an empty one, even if no row matches it.
  m_morenLange = value;
  m_nowLangue = value;
  InitScrByData();
}

void QyrAlianceLangueMgr::InitScrByData() {
  ClearAllChild();
  int index = 0;
  for (const auto& row : TableTool<LeagueLanguageData>::GetTableData(TableType::LeagueLanguage)) {
    if (!row) continue;
    // The index only advances for rows really added, so an empty table entry leaves no gap in the
    // list.
    const auto copy = AllianceRowList::AddRow(m_gridTr.Get(), m_AlianceItemCopy.Get(), index++);
    if (!copy) break;
    const bool selected = AllianceLanguage::ValueOf(*row) == m_morenLange;
    if (selected) m_nowLangue = AllianceLanguage::ValueOf(*row);
    if (const auto cell = copy->gameObject().GetComponent<QyrAlianceLangueCell>()) {
      cell->Init(row, selected);
      if (cell->Toggle_Langue) cell->Toggle_Langue->onChange.Add(this, &QyrAlianceLangueMgr::ChangeSelect);
    }
  }
  AllianceRowList::ResetScroll(m_ScrollView.Get());
}

void QyrAlianceLangueMgr::ClearAllChild() {
  AllianceRowList::ClearAllChild(m_gridTr.Get());
}

void QyrAlianceLangueMgr::ChangeSelect() {
  const auto toggle = widgets::UIToggle::GetActiveToggle(kToggleGroup);
  // Toggle groups are looked up by number alone, so the active toggle of group 12 could belong to
  // another window; only one below this window counts.
  if (toggle && toggle->transform().IsChildOf(transform())) m_nowLangue = toggle->gameObject().name();
}

void QyrAlianceLangueMgr::Hide() {
  HideAllianceWindow(kId);
}

// Hides first, so the callback can open the next window straight away.
void QyrAlianceLangueMgr::OnApplyBtnClick() {
  Hide();
  if (m_call_back) m_call_back(m_nowLangue);
}

void QyrAlianceLangueMgr::Close() {
  PopupPanel::Close();
  Hide();
}
