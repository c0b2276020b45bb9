/*
 * Shows one hero in a window with a header, tabbed pages and a 3D model, and steps through the
 * owned heroes. ShowHeroDetailInfo opens the window and Init stores the hero and its table row;
 * the data then reaches the header and pages from Start for a new window, from RefillKept for one
 * built before, or from Init itself for a preview. The previous and next buttons move _curIndex
 * and go through UpdateDetail, which repeats the same filling. The window instance, the preview
 * flag and the notice delegate are shared through State().
 */
#include "hero/ViewHeroDetail.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/HeroWindowOpen.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroBag.h"
#include "hero/ViewHeroDetailPropInfo.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/SpinWithMouse.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

namespace {

// The window's static accessors return references into this struct, so an assignment such as
// Preview() = true changes the shared value.
struct HeroDetailState {
  engine::Ref<ViewHeroDetail> instance;
  bool preview = false;
  ViewHeroDetail::HeroNotice onUpdateHero;
};

HeroDetailState& State() {
  return ClientState<HeroDetailState>();
}

// The place of the hero in the owned-hero list (fetched afresh), or -1.
int OwnedIndexOf(int heroId) {
  const UserHeroList& heroes = GlobalData::GetAllUserHero();
  const auto found = std::find_if(heroes.begin(), heroes.end(), [heroId](const HeroPtr& hero) {
    return hero && hero->record.heroid() == heroId;
  });
  return found == heroes.end() ? -1 : static_cast<int>(found - heroes.begin());
}

}  // namespace

// ---- [SECTION] The header ---------------------------------------------------------------------

void ViewHeroDetailBaseInfo::Awake() {
  const engine::Transform* root = &transform();
  _labLev = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Lev");
  _labName = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Name");
  _labNickName = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_NickName");
  _labMight = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Might");
  _labExp = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Exp");
  _labPreview = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Preview");
  _barHeroExp = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Bar_Exp");
  _sprRank = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Rank");
  _sprType = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Type");
}

void ViewHeroDetailBaseInfo::OnEnable() {
  // From now on InitData draws at once; data handed over earlier was only stored and is drawn by
  // the Refresh below.
  isEnabled = true;
  Refresh();
}

// With refresh set, the header is drawn even before it has been enabled, which a preview relies
// on.
void ViewHeroDetailBaseInfo::InitData(std::shared_ptr<RpgHeroClientData> client, HeroPtr userHero,
                                      bool refresh) {
  ClientData = std::move(client);
  UserHeroData = std::move(userHero);
  if (refresh || isEnabled) Refresh();
}

void ViewHeroDetailBaseInfo::Refresh() {
  // Both the table row and the user's record are needed; with either missing the old contents
  // stay.
  if (!ClientData || !UserHeroData) return;
  const common::UserHero& hero = UserHeroData->record;
  if (_labName) _labName->SetText(LanguageString::GetLang(ClientData->name));
  if (_labNickName) _labNickName->SetText(LanguageString::GetLang(ClientData->title));
  if (_labMight)
    _labMight->SetText(LanguageString::GetLang("YXty_004") +
                       std::to_string(GlobalData::GetHeroMight(*UserHeroData)));
  if (_labLev) _labLev->SetText(std::to_string(hero.level()));
  if (_sprRank) _sprRank->SetSpriteName(std::to_string(hero.rank()));
  if (_sprType) _sprType->SetSpriteName("Attrib_" + std::to_string(ClientData->attributeType));
  // At the top level there is no next level to fill towards, so the bar and its text are hidden
  // and no need is computed.
  const bool atTop = hero.level() == UserHeroManager::MaxLev();
  if (_barHeroExp) _barHeroExp->gameObject().SetActive(!atTop);
  if (_labExp) _labExp->gameObject().SetActive(!atTop);
  if (!atTop) {
    const int64_t need = UserHeroManager::GetUpLevNeedExp(hero.level());
    if (_labExp) _labExp->SetText(std::to_string(hero.heroexp()) + " / " + std::to_string(need) + " Exp");
    // The bar takes a fraction: 150 of 600 exp gives 0.25, beside the text "150 / 600 Exp".
    if (_barHeroExp) _barHeroExp->SetValue(static_cast<float>(hero.heroexp()) / static_cast<float>(need));
  }
  // Emptied when not in preview, because a kept window may show a preview first and an ordinary
  // hero later.
  if (_labPreview)
    _labPreview->SetText(ViewHeroDetail::Preview() ? LanguageString::GetLang("最高强度预览") : "");
}

// ---- [SECTION] The window ---------------------------------------------------------------------

engine::Ref<ViewHeroDetail>& ViewHeroDetail::Instance() {
  return State().instance;
}

bool& ViewHeroDetail::Preview() {
  return State().preview;
}

ViewHeroDetail::HeroNotice& ViewHeroDetail::OnUpdateHero() {
  return State().onUpdateHero;
}

// Init must come first, since RefillKept only spreads what Init has stored. An empty reference
// comes back if the window could not be opened.
engine::Ref<ViewHeroDetail> ViewHeroDetail::ShowHeroDetailInfo(const engine::Ref<ViewHeroBagItemBase>& item,
                                                               bool preview) {
  auto window = OpenCentred<ViewHeroDetail>(UIMANAGE_MUTEX::UIMANAGE_HeroDetail);
  if (!window) return window;
  window->Init(item, preview);
  window->RefillKept(preview);
  return window;
}

// Takes a hero without a bag cell, so this way sets neither _curItem nor _curIndex.
engine::Ref<ViewHeroDetail> ViewHeroDetail::ShowHeroDetailInfo(const HeroPtr& data, bool preview) {
  auto window = OpenCentred<ViewHeroDetail>(UIMANAGE_MUTEX::UIMANAGE_HeroDetail);
  if (!window) return window;
  window->Init(data, preview);
  window->RefillKept(preview);
  return window;
}

// Two cases need nothing here: a window not yet started is filled by its own Start, and a preview
// was already filled inside Init.
void ViewHeroDetail::RefillKept(bool preview) {
  // A window built before shows the new hero in its header and on every page.
  if (!m_started || preview) return;
  InitDetailData();
  UpdatePanel();
  if (_curItem) UpdateBtnState(_curIndex);
}

void ViewHeroDetail::ClosHeroDetail() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_HeroDetail, 5.0f);
}

// The detail panel and the model are switched on their own besides the window, because Init hands
// the panel to the model view's 3D UI.
void ViewHeroDetail::TogShow(bool show) {
  auto& window = Instance();
  if (!window) return;
  if (window->_tsHeroDetail) window->_tsHeroDetail->gameObject().SetActive(show);
  window->gameObject().SetActive(show);
  if (window->_viewModel) window->_viewModel->ShowHeroModel(show);
}

void ViewHeroDetail::Awake() {
  Instance() = engine::Ref<ViewHeroDetail>(this);
  _tsHeroDetail = transform().Find("HeroDetail");
  if (auto drag = transform().Find("DragHero"))
    _dragHero = drag->gameObject().GetComponent<widgets::SpinWithMouse>();
  if (_tsHeroDetail) {
    _tabs = _tsHeroDetail->Find("Tabs");
    _pages = _tsHeroDetail->Find("Pages");
  }
  _btnPre = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Pre");
  _btnNext = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Next");
  // The pages are collected before the tabs are bound, because the tab callback, ChangePanel,
  // looks its page up in this map.
  _dicPanels = CollectHeroPages(_pages.Get());
  for (const auto& tab :
       BindTabs(_tabs.Get(), [this](EmTabType type, bool isShow) { ChangePanel(type, isShow); }))
    if (static_cast<EmTabType>(tab->TabType) == EmTabType::Rpg_Hero_Detail_Skill) _skillTog = tab;
  // Looked up in Awake, before Init passes the panel to the model view.
  if (_tsHeroDetail)
    _viewBaseInfo = TsTools::FindChildCom<ViewHeroDetailBaseInfo>(_tsHeroDetail, "ViewHeroDetailBaseInfo");
  if (_pages) _viewPropInfo = TsTools::FindChildCom<ViewHeroDetailPropInfo>(_pages, "ViewHeroDetailPropInfo");
  // Uses find because operator[] would insert an empty entry for a missing page.
  if (const auto skill = _dicPanels.find(EmTabType::Rpg_Hero_Detail_Skill); skill != _dicPanels.end())
    _viewSkillInfo = skill->second;
  if (_btnPre) _btnPre->onClick.Add(this, &ViewHeroDetail::OnClickPre);
  if (_btnNext) _btnNext->onClick.Add(this, &ViewHeroDetail::OnClickNext);
}

void ViewHeroDetail::OnDestroy() {
  // Clears the shared reference only if it still points here; another window's Awake may have
  // replaced it.
  if (Instance().Get() == this) Instance() = {};
}

void ViewHeroDetail::Start() {
  PopupPanel::Start();
  // Tells RefillKept that later openings meet a window already built.
  m_started = true;
  CloseModelOnClose(*this);
  // Only an opening from a bag cell has a known place to step from.
  if (_curItem) UpdateBtnState(_curIndex);
  InitDetailData();
}

void ViewHeroDetail::OnClickPre() {
  if (!_curItem) return;
  // No lower bound is checked here; UpdateBtnState hides this button at index 0.
  --_curIndex;
  UpdateDetail(_curIndex);
}

void ViewHeroDetail::OnClickNext() {
  ++_curIndex;
  UpdateDetail(_curIndex);
}

// A null cell clears _curItem and leaves the hero shown as it was. A hero not in the owned list
// starts at place 0, since OwnedIndexOf then gives -1.
void ViewHeroDetail::Init(const engine::Ref<ViewHeroBagItemBase>& item, bool preview) {
  _curItem = item;
  if (!item) return;
  // The bag lists recruitable heroes before the owned ones: the steps start from the shown hero's
  // place in the owned-hero list, not from the cell's place in the bag.
  _curIndex = item->UserHeroData ? std::max(OwnedIndexOf(item->UserHeroData->record.heroid()), 0) : 0;
  Init(item->UserHeroData, preview);
}

void ViewHeroDetail::Init(const HeroPtr& herodata, bool preview) {
  userHeroData = herodata;
  // Set before any drawing, because the header's Refresh reads the shared flag for its preview
  // text.
  Preview() = preview;
  _heroId = herodata ? herodata->record.heroid() : 0;
  _characterData = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, _heroId);
  // The model view is created once and reused when the window shows another hero.
  if (!_viewModel) {
    _viewModel = ViewShowHeroModel::ShowModel();
    if (_viewModel && _tsHeroDetail) _viewModel->AddUITo3DUI(*_tsHeroDetail);
  }
  if (_viewModel) {
    if (_characterData) _viewModel->ShowHeroLeftMiddle(_characterData->model, glm::vec3(0.0f));
    // Set after the model is shown, and again for each hero, so that dragging turns the one now on
    // display.
    if (_dragHero) _dragHero->target = engine::Ref<engine::Transform>(_viewModel->TsShowHero());
  }
  CloseModelOnClose(*this);
  // An ordinary hero is only stored here; Start, RefillKept or UpdateDetail does the filling.
  if (!preview) return;
  InitBaseData(true);
  InitPropData();
  InitSkillData();
  // A preview opens on the skill tab.
  if (_skillTog) _skillTog->Set(true, true);
}

void ViewHeroDetail::UpdateDetail(int index) {
  // The result is not used; the call comes first so that the index is looked up in a list just
  // fetched.
  GlobalData::GetAllUserHero();
  auto hero = GlobalData::GetHeroByIndex(index);
  // With no hero at that place, the window keeps what it shows.
  if (!hero) return;
  // This overload leaves _curIndex alone, so the step just taken is kept, and the preview mode
  // carries over.
  Init(hero, Preview());
  InitDetailData();
  UpdatePanel();
  UpdateBtnState(_curIndex);
}

// Shows each button only if there is a hero on that side. With 5 heroes, index 0 hides the
// previous button and index 4 hides the next one, as 4 < 4 fails; this keeps the steps inside the
// list.
void ViewHeroDetail::UpdateBtnState(int index) {
  if (_btnPre) _btnPre->gameObject().SetActive(index > 0);
  if (_btnNext) _btnNext->gameObject().SetActive(index < GlobalData::GetHeroCnt() - 1);
}

void ViewHeroDetail::InitDetailData() {
  // Passing false lets a header not yet enabled wait; its OnEnable draws the stored data.
  InitBaseData(false);
  InitPropData();
  InitSkillData();
}

void ViewHeroDetail::InitBaseData(bool refresh) {
  if (!_viewBaseInfo) {
    engine::Debug::LogError("基础信息ViewHeroDetailBaseInfo为空！");
    return;
  }
  _viewBaseInfo->InitData(_characterData, userHeroData, refresh);
}

void ViewHeroDetail::InitPropData() {
  if (_viewPropInfo) _viewPropInfo->InitData(_characterData, userHeroData);
}

void ViewHeroDetail::InitSkillData() {
  if (_viewSkillInfo) _viewSkillInfo->InitData(_characterData, userHeroData);
}

// Hidden pages get the hero too, so switching tabs does not bring up the previous one.
void ViewHeroDetail::UpdatePanel() {
  for (const auto& [type, page] : _dicPanels)
    if (page) page->InitData(_characterData, userHeroData);
}

void ViewHeroDetail::ChangePanel(EmTabType tabType, bool isShow) {
  // Hide events end here, so _curTabType follows only the tab being shown.
  if (!ShowHeroPage(_dicPanels, tabType, isShow) || !isShow) return;
  _curTabType = tabType;
  // A tab may fire before Init has supplied a hero; the page then gets its data from a later
  // filling.
  if (_characterData && userHeroData) _dicPanels[tabType]->InitData(_characterData, userHeroData);
}
