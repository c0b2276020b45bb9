/*
 * Lets the player put together a lineup of heroes up to a given cap and hands the result to a
 * callback. The opening call stores the lineup, the cap and both callbacks in one shared state
 * before the window appears, because enabling the window reads them. From then on the selection
 * view reports changes, which update the clear-or-fill button and the skill text, and a click on a
 * hero cell travels through a shared event to the tip. Confirming runs the select callback first
 * and then closes, which runs the close callback. The slot and hero cell classes used in the
 * lineup are here too.
 */
#include "hero/ViewHeroArraySelect.h"

#include "city/CUserWallManage.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "march/ViewSelectMarchHero.h"
#include "march/ViewShowHeroMarch.h"
#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CUserGeneralManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
// One set of values for the whole client, so there is one lineup at a time and a new opening
// overwrites the last. The list starts as an empty object rather than null, so it can be read
// before the first opening.
struct LineupState {
  std::shared_ptr<UserHeroList> heroes = std::make_shared<UserHeroList>();
  int maxHero = 0;
  std::function<void()> closeCallBack;
  ViewHeroArraySelect::SelectCallBackType selectCallBack;
  engine::Delegate<void(const HeroPtr&)> userHeroClick;
};
LineupState& State() {
  return ClientState<LineupState>();
}
constexpr float kKeepSeconds = 5.0f;
// The lord's hero id, or none without a lord record.
std::optional<int> LordHeroId() {
  // Without a lord record there is no id to compare with, so callers must test the optional before
  // they treat a hero as the lord.
  const auto& general = CUserGeneralManage::UserGeneral();
  if (!general) return std::nullopt;
  return general->heroid();
}
}  // namespace

std::shared_ptr<UserHeroList>& ViewHeroArraySelect::m_userHeroList() {
  return State().heroes;
}
int& ViewHeroArraySelect::m_maxHero() {
  return State().maxHero;
}
std::function<void()>& ViewHeroArraySelect::CloseCallBack() {
  return State().closeCallBack;
}
ViewHeroArraySelect::SelectCallBackType& ViewHeroArraySelect::SelectCallBack() {
  return State().selectCallBack;
}

engine::Ref<ViewHeroArraySelect> ViewHeroArraySelect::ShowViewHeroArraySelect(
    const HeroList& userHeroList, int maxCount, std::function<void()> closeCallBack,
    SelectCallBackType selectCallBack) {
  // The list is copied, so heroes added or removed in the window do not alter the caller's list.
  // The hero objects themselves are still shared.
  m_userHeroList() = std::make_shared<UserHeroList>(userHeroList);
  m_maxHero() = maxCount;
  CloseCallBack() = std::move(closeCallBack);
  SelectCallBack() = std::move(selectCallBack);
  auto registry = UINodeManager::Instance();
  // The stored values stay in place even when there is no registry and no window opens.
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<ViewHeroArraySelect>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroArraySelect,
                                                    ui ? ui->CenterAnchor() : nullptr, kKeepSeconds);
}

void ViewHeroArraySelect::CloseViewHeroArraySelect() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewHeroArraySelect, kKeepSeconds);
}

void ViewHeroArraySelect::Awake() {
  // OnEnable calls Awake directly as well, so this flag keeps the lookups from being done a second
  // time.
  if (m_awake) return;
  m_awake = true;
  m_viewSelectHero = TsTools::FindChildCom<ViewSelectHero>(&transform(), "ViewSelectHero");
  m_clearBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Right/Btn_ClearHero");
  m_clearLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Right/Btn_ClearHero/Label");
  m_sureBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Right/Btn_Sure");
  m_Lab_LeadEffect = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Right/ScrollView/Lab_LeadEffect");
  m_viewShowHeroMarch = TsTools::FindChildCom<ViewShowHeroMarch>(&transform(), "Right/tips");
}

void ViewHeroArraySelect::Start() {
  PopupPanel::Start();
  if (m_clearBtn) m_clearBtn->onClick.Add([this] { ClearOnClick(); }).Release();
  if (m_sureBtn) m_sureBtn->onClick.Add([this] { SureOnClick(); }).Release();
}

void ViewHeroArraySelect::OnEnable() {
  PopupPanel::OnEnable();
  // Makes sure the widgets are found before Refresh uses them.
  Awake();
  Refresh();
  // Added after Refresh, which ends by calling ResetClearLabel itself, so the first draw does not
  // depend on these events.
  ViewSelectHero::SelectHeroCallBack().Add(this, &ViewHeroArraySelect::ResetClearLabel);
  ViewHeroArr::UserHeroClick().Add(this, &ViewHeroArraySelect::UserHeroClick);
}

void ViewHeroArraySelect::OnDisable() {
  // Mirrors OnEnable. Without the removal, a hidden window would go on reacting, and each
  // reopening would add one more handler.
  ViewSelectHero::SelectHeroCallBack().Remove(this, &ViewHeroArraySelect::ResetClearLabel);
  ViewHeroArr::UserHeroClick().Remove(this, &ViewHeroArraySelect::UserHeroClick);
  PopupPanel::OnDisable();
}

void ViewHeroArraySelect::Refresh() {
  // A tip left open for a hero of the previous lineup must not show up with the new one.
  if (m_viewShowHeroMarch) m_viewShowHeroMarch->gameObject().SetActive(false);
  if (!m_viewSelectHero) return;
  m_viewSelectHero->MaxSelect = m_maxHero();
  m_viewSelectHero->SetLstSeletHeros(m_userHeroList());
  m_viewSelectHero->UpdatePosition();
  m_viewSelectHero->Reset();  // the slots lay out the new lineup
  ResetClearLabel();
}

void ViewHeroArraySelect::Close() {
  PopupPanel::Close();
  // The function is copied out of the shared state before it is called. A callback that opens this
  // window again replaces the stored one, and the copy keeps the running function alive.
  const auto close = CloseCallBack();
  if (close) close();
}

// Decides what the next click on the button does. The lineup counts as complete when the cap is
// reached or when it holds as many heroes as the player owns: with a cap of 5 and 3 heroes owned,
// 3 chosen is complete. The label then offers clearing instead of filling.
void ViewHeroArraySelect::ResetClearLabel() {
  int count = 0;
  // The call also writes the number of chosen heroes into count, which the next line needs.
  const bool full = m_viewSelectHero && m_viewSelectHero->IsSelectMaxCount(count);
  isSelectAll = full || count >= static_cast<int>(GlobalData::GetAllUserHero().size());
  if (m_clearLabel) m_clearLabel->SetText(LanguageString::GetLang(isSelectAll ? "wall_016" : "wall_017"));
  SetBuff();
}

// Joins the skill texts of the chosen heroes inside one green tag. When the lord is among them, a
// yellow note goes in front of that tag; when no hero adds any text, a white fallback line is used
// instead.
void ViewHeroArraySelect::SetBuff() {
  std::string text = "[00ff00]";
  std::string skills;
  const auto lord = LordHeroId();
  if (m_viewSelectHero)
    for (const auto& hero : *m_viewSelectHero->LstSeletHeros()) {
      if (lord && hero->record.heroid() == *lord)
        text = "[ffff00]" + LanguageString::GetLang("scout_024") + "[-]" + text;
      skills += ViewSelectMarchHero::GetSkillDesc(hero);
    }
  if (skills.empty()) skills = "\n[ffffff]" + LanguageString::GetLang("YXty_009") + "[-]";
  text += skills + "[-]";
  if (m_Lab_LeadEffect) m_Lab_LeadEffect->SetText(text);
}

// Compares hero ids rather than pointers, so two objects for the same hero count as one. Null
// entries are passed over.
bool ViewHeroArraySelect::IsContent(int heroID, const HeroList& heroes) {
  for (const auto& hero : heroes)
    if (hero && hero->record.heroid() == heroID) return true;
  return false;
}

// Empties a complete lineup and fills up an incomplete one, following the flag from the last
// ResetClearLabel.
void ViewHeroArraySelect::ClearOnClick() {
  auto& list = *m_userHeroList();
  const auto lord = LordHeroId();
  const int cap = m_maxHero();
  if (isSelectAll) {
    // For the wall defence the lord stays in when the rest is cleared: lord, A, B becomes just the
    // lord. If there is no lord record, everyone is removed.
    if (SelectHeroClass::selectHeroType() == SelectHeroType::CityWallDefend) {
      // Runs from the back, so that an erase moves only entries that have already been looked at.
      for (auto at = list.size(); at-- > 0;)
        if (!(lord && list[at]->record.heroid() == *lord))
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      list.clear();
    }
  } else {
    // The lord is offered a place before the others, as long as there is room and he is not in the
    // list yet.
    if (static_cast<int>(list.size()) < cap && lord && !IsContent(*lord, list))
      if (auto hero = GlobalData::GetUserHeroByID(*lord)) list.push_back(hero);
    const auto& owned = GlobalData::GetAllUserHero();
    // Looking at the first cap heroes is enough to fill the lineup. With a cap of 5 and 2 already
    // chosen, at most 2 of the first 5 owned are repeats, which leaves 3 for the 3 free places. A
    // player with fewer heroes has them all looked at.
    for (int at = 0; at < cap && at < static_cast<int>(owned.size()); ++at) {
      if (static_cast<int>(list.size()) >= cap) break;
      const auto& hero = owned[static_cast<std::size_t>(at)];
      if (!IsContent(hero->record.heroid(), list)) list.push_back(hero);
    }
  }
  if (m_viewSelectHero) {
    m_viewSelectHero->SetLstSeletHeros(m_userHeroList());
    m_viewSelectHero->Reset();
  }
  // Works out isSelectAll again from the new lineup, so that the next click goes by the present
  // state.
  ResetClearLabel();
}

void ViewHeroArraySelect::SureOnClick() {
  // Copied for the same reason as in Close: the callback may store new ones while it runs.
  const auto select = SelectCallBack();
  // The selection view's own list is the result; the stored lineup stands in only when that view
  // is missing.
  if (select) select(m_viewSelectHero ? *m_viewSelectHero->LstSeletHeros() : *m_userHeroList());
  Close();
}

void ViewHeroArraySelect::UserHeroClick(const HeroPtr& hero) {
  if (!m_viewShowHeroMarch) return;
  m_viewShowHeroMarch->gameObject().SetActive(true);
  m_viewShowHeroMarch->Init(hero);
}

void ViewHeroArrSelect::Awake() {
  // Slot places spread outward from the middle, alternating left and right: x runs 0, -133, 133,
  // -266, 266, while y drops from 119 to 57 towards the edges.
  posVecArr = {glm::vec3(0.0f, 119.0f, 0.0f), glm::vec3(-133.0f, 90.0f, 0.0f), glm::vec3(133.0f, 90.0f, 0.0f),
               glm::vec3(-266.0f, 57.0f, 0.0f), glm::vec3(266.0f, 57.0f, 0.0f)};
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Select/Lab_Lev");
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Select/Spr_Head");
  m_select = engine::Ref<engine::Transform>(transform().Find("Select"));
  m_add = engine::Ref<engine::Transform>(transform().Find("Add"));
  m_lock = engine::Ref<engine::Transform>(transform().Find("Lock"));
  // A slot counts as locked until SetUI has worked out its real state.
  m_HeroState = Lock;
  ViewSelectHeroItemBase::Awake();
}

void ViewHeroArrSelect::SetUI() {
  ClientData = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, m_heroId);
  const auto owned = GlobalData::GetUserHeroByID(m_heroId);
  // The slot's place in the row is its number: if 3 defenders are allowed, children 0 to 2 are
  // open and child 3 onward is locked.
  const bool locked =
      CUserWallManage::MaxDefendHero() < static_cast<int64_t>(transform().GetSiblingIndex()) + 1;
  m_HeroState = locked ? Lock : UnLock;
  // The states are bits, so a chosen hero is added to the lock state instead of replacing it. The
  // add mark needs an open slot without a hero.
  if (owned && ClientData) m_HeroState |= SelectHero;
  if (m_select) m_select->gameObject().SetActive(IsState(SelectHero));
  if (m_lock) m_lock->gameObject().SetActive(IsState(Lock));
  if (m_add) m_add->gameObject().SetActive(IsState(UnLock) && !IsState(SelectHero));
  if (ClientData && m_icon) m_icon->SetSpriteName(ClientData->icon);
  if (owned && _labLev) _labLev->SetText("Lv." + std::to_string(owned->record.level()));
}

void ViewHeroArrSelect::ItemOnClick() {
  // A locked slot only shows a notice; the click does not reach the base class, so no selection
  // starts from it.
  if (IsState(Lock)) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("wall_003"));
    return;
  }
  ViewSelectHeroItemBase::ItemOnClick();
}

// One event shared by the hero cells, so the window hears a click on any of them without holding a
// reference to each cell.
engine::Delegate<void(const HeroPtr&)>& ViewHeroArr::UserHeroClick() {
  return State().userHeroClick;
}

void ViewHeroArr::Awake() {
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  m_headBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Spr_Head");
  _sprRank = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Rank");
  _sprQuality = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Quality");
  _labLeadType = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_LeadType");
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Lev");
  _labLeadNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_LeadNum");
  TsSelect = engine::Ref<engine::Transform>(transform().Find("Ts_Select"));
  if (m_headBtn) m_headBtn->onClick.Add([this] { HeadOnClick(); }).Release();
  ViewHeroDataItemBase::Awake();
}

void ViewHeroArr::Init(const HeroPtr& userHero, const OnSelectHero& callback) {
  ViewHeroDataItemBase::Init(userHero, callback);
  _heroData = userHero;
}

void ViewHeroArr::RefreshUI() {
  ViewHeroDataItemBase::RefreshUI();
  if (!_heroData) return;
  auto& hero = *_heroData;
  // Set before the comparison below, because the selected mark is not part of what m_drawn
  // remembers and has to follow every refresh.
  if (TsSelect) TsSelect->gameObject().SetActive(_isExped);
  // Remembers the hero, level, rank and quality of the last drawing and skips the rest when all
  // four are the same. A level going from 10 to 11 redraws the cell, as does a different hero with
  // equal numbers. A widget fed by some other value needs that value added here.
  const Drawn now{&hero, hero.record.level(), hero.record.rank(), hero.record.quality()};
  if (now == m_drawn) return;
  m_drawn = now;
  if (CharacterData && _sprHead) _sprHead->SetSpriteName(CharacterData->icon);
  if (_sprRank) _sprRank->SetSpriteName(std::to_string(hero.record.rank()));
  if (_labLeadType) _labLeadType->SetText(hero.LeadArmyType());
  if (_labLev) _labLev->SetText(std::to_string(hero.record.level()));
  if (_labLeadNum) _labLeadNum->SetText(std::to_string(hero.LeadArmyNum()));
  if (_sprQuality) _sprQuality->SetSpriteName(hero.StrQuality());
}

void ViewHeroArr::HeadOnClick() {
  if (_heroData) UserHeroClick().Invoke(_heroData);
}
