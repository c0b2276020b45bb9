/*
 * Searches alliances by name and language and lists the answers as rows in a scrolling grid.
 * Enabling the view sends a search, and so does the find button; the reply is sorted by member
 * count and handed to InitScrByData, which rebuilds the rows. The language filter is kept in
 * _languageKey, which the picker's callback sets and the clear button empties. The name is not
 * kept: it is read from the input when the find button is pressed.
 */
#include "alliance/AlianceJoiinView.h"

#include <algorithm>
#include <utility>

#include "alliance/AllianceLanguage.h"
#include "alliance/AllianceRowList.h"
#include "alliance/QyrAlianceLangueMgr.h"
#include "alliance/QyrAlianceViewCell.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/TsTools.h"

namespace {

// These are text keys. What the widgets hold is the result of GetLang, so a comparison with a
// widget's text has to go through GetLang as well.
constexpr const char* kNamePlaceholder = "alliance_create_003";
constexpr const char* kAnyLanguage = "alliance_join_011";

void Show(const engine::Ref<widgets::UIButton>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void AlianceJoiinView::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_AlianceName = TsTools::FindChildCom<widgets::UIInput>(tr, "Name");
  m_Lable_AlianceName = TsTools::FindChildCom<widgets::UILabel>(tr, "Name/Label");
  m_AlianceLangue = TsTools::FindChildCom<widgets::UIButton>(tr, "Language");
  m_Lable_AlianceLangue = TsTools::FindChildCom<widgets::UILabel>(tr, "Language/Label");
  m_Find_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Find");
  Clear_langue = TsTools::FindChildCom<widgets::UIButton>(tr, "Clear_langue");
  Clear_name = TsTools::FindChildCom<widgets::UIButton>(tr, "Clear_name");
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(tr, "ScrollView");
  m_gridTr = tr->Find("ScrollView/Grid");
  m_AlianceItemCopy = tr->Find("ItemCopy");
  m_NoSeaaachIttem = TsTools::FindChildCom<widgets::UILabel>(tr, "NoResult");
  if (m_Find_Btn) m_Find_Btn->onClick.Add(this, &AlianceJoiinView::OnFindBtnClick);
  if (m_AlianceLangue) m_AlianceLangue->onClick.Add(this, &AlianceJoiinView::OnChangeLangueBtnClick);
  if (Clear_langue) Clear_langue->onClick.Add(this, &AlianceJoiinView::OnClear_langue);
  if (Clear_name) Clear_name->onClick.Add(this, &AlianceJoiinView::OnClear_name);
  if (m_AlianceName) m_AlianceName->onChange.Add(this, &AlianceJoiinView::CallBackNameChange);
  if (m_Lable_AlianceLangue) m_Lable_AlianceLangue->SetText(LanguageString::GetLang(kAnyLanguage));
  if (m_Lable_AlianceName) m_Lable_AlianceName->SetText(LanguageString::GetLang(kNamePlaceholder));
  if (m_NoSeaaachIttem) m_NoSeaaachIttem->gameObject().SetActive(false);
  // Must be in place before the first OnEnable, which already searches with it.
  _languageKey = AllianceLanguage::Default();
}

void AlianceJoiinView::OnEnable() {
  ClearAllChild();
  // The name goes out empty even if the input still holds text from an earlier visit, while the
  // language filter carries over.
  SeachRefreshBy("", _languageKey);
}

void AlianceJoiinView::OnDisable() {
  ClearAllChild();
}

void AlianceJoiinView::SeachRefreshBy(const std::string& name, const std::string& language) {
  alliance::AllianceReq req;
  req.set_strparam(name);
  req.set_language(language);
  // The reply may arrive after the view is gone; the handler holds this reference and drops the
  // reply if it no longer leads to a view.
  const engine::Ref<AlianceJoiinView> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_GET_SEARCH_LIST,
                   Network::MessageHandlers::Typed<alliance::AllianceListResp>(
                       "OnReceiveSearchList", [self](const alliance::AllianceListResp& reply) {
                         AlianceJoiinView* view = self.Get();
                         if (!view) return;
                         // The reply is const and the sort works in place, so the entries are
                         // copied first.
                         std::vector<alliance::AllianceSimpleInfo> list(reply.alliancelist().begin(),
                                                                        reply.alliancelist().end());
                         BubbleSort(list);
                         view->InitScrByData(list);
                       }));
}

void AlianceJoiinView::BubbleSort(std::vector<alliance::AllianceSimpleInfo>& list) {
  // A stable sort keeps the arrival order of equal counts, as an exchange sort would.
  std::stable_sort(list.begin(), list.end(),
                   [](const alliance::AllianceSimpleInfo& a, const alliance::AllianceSimpleInfo& b) {
                     // Largest first: counts 5, 9, 5 become 9, 5, 5 with the two fives in arrival
                     // order. The comparison has to stay strict, since >= would break the ordering
                     // that std::stable_sort requires.
                     return a.members() > b.members();
                   });
}

void AlianceJoiinView::InitScrByData(const std::vector<alliance::AllianceSimpleInfo>& list) {
  // The callers have cleared the grid when sending, but two searches may be under way at once; the
  // later reply must replace the rows of the earlier one, not add to them.
  ClearAllChild();
  if (list.empty()) {
    // The label stays up until a reply with entries hides it; sending a new search does not touch
    // it.
    if (m_NoSeaaachIttem) m_NoSeaaachIttem->gameObject().SetActive(true);
    return;
  }
  if (m_NoSeaaachIttem) m_NoSeaaachIttem->gameObject().SetActive(false);
  int index = 0;
  for (const auto& info : list) {
    const auto row = AllianceRowList::AddRow(m_gridTr.Get(), m_AlianceItemCopy.Get(), index++);
    // If no row can be made the rest of the list is given up, but the scroll reset below still
    // runs for the rows already there.
    if (!row) break;
    if (const auto cell = row->gameObject().GetComponent<QyrAlianceViewCell>()) cell->Init(info);
  }
  AllianceRowList::ResetScroll(m_ScrollView.Get());
}

void AlianceJoiinView::ClearAllChild() {
  AllianceRowList::ClearAllChild(m_gridTr.Get());
}

void AlianceJoiinView::OnFindBtnClick() {
  std::string name = m_AlianceName ? m_AlianceName->value() : std::string();
  // OnClear_name puts the placeholder into the input as its value, so that text has to count as no
  // name; otherwise the search would look for an alliance called like it.
  if (name == LanguageString::GetLang(kNamePlaceholder)) name.clear();
  // Old rows go at once, so they are not taken for results of the new search while its reply is
  // awaited.
  ClearAllChild();
  SeachRefreshBy(name, _languageKey);
}

void AlianceJoiinView::OnChangeLangueBtnClick() {
  const auto picker = QyrAlianceLangueMgr::ShowLangue();
  if (!picker) return;
  // The picker calls back later, when this view may be gone, hence the tested reference.
  const engine::Ref<AlianceJoiinView> self(this);
  picker->SetCallBack(
      [self](const std::string& language) {
        if (AlianceJoiinView* view = self.Get()) view->CallBackLeange(language);
      },
      _languageKey);
}

void AlianceJoiinView::CallBackLeange(const std::string& language) {
  // A key without a known name leaves the label as it was but still becomes the filter. The choice
  // sends no search; it takes effect with the next press of the find button or the next enable.
  if (const auto name = AllianceLanguage::Name(language); name && m_Lable_AlianceLangue)
    m_Lable_AlianceLangue->SetText(*name);
  _languageKey = language;
  Show(Clear_langue, true);
}

void AlianceJoiinView::OnClear_langue() {
  if (m_Lable_AlianceLangue) m_Lable_AlianceLangue->SetText(LanguageString::GetLang(kAnyLanguage));
  // From now on searches send an empty language. The rows on show stay until the next search.
  _languageKey.clear();
  Show(Clear_langue, false);
}

void AlianceJoiinView::OnClear_name() {
  if (m_AlianceName) m_AlianceName->SetValue(LanguageString::GetLang(kNamePlaceholder));
  // Hidden after the value is set: should SetValue run CallBackNameChange at once, that could show
  // the button again, and this line has the last word.
  Show(Clear_name, false);
}

void AlianceJoiinView::CallBackNameChange() {
  if (!m_Lable_AlianceName) return;
  // The label's text decides here, not the input's value: once it is empty the placeholder returns
  // and there is nothing left to clear.
  if (m_Lable_AlianceName->text().empty()) {
    m_Lable_AlianceName->SetText(LanguageString::GetLang(kNamePlaceholder));
    Show(Clear_name, false);
  } else {
    Show(Clear_name, true);
  }
}
