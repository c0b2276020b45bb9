/*
 * Drives two HUD menus over the same six feature buttons. ViewMainOptionMenu resolves its children
 * in Awake, listens to the mail and mission feeds while enabled, and folds through isShow and
 * ResetMenu, which also adjusts the front navigation to the open window index.
 * ViewNotifyOptionMenu uses red-dot buttons instead: Awake hooks up the clicks, Start binds the
 * buttons to notification ids, and in the IsMain instance OnChange moves buttons into or out of
 * the icon grid. Feature clicks in both run callbacks taken from OptionMenuActions.
 */
#include "ui/ViewMainOptionMenu.h"

#include <algorithm>
#include <string>

#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "ui/CNotifyNodeMgr.h"
#include "ui/NotifyFeeds.h"
#include "ui/OptionMenuActions.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Reached through State(); the two static accessors return references into it, so assigning
// through them changes what later callers read.
struct OptionMenuState {
  engine::Ref<ViewMainOptionMenu> instance;
  bool isMenuOpen = false;
};

OptionMenuState& State() {
  return ClientState<OptionMenuState>();
}

// An action that was never set is skipped, so its button simply does nothing.
void Run(const std::function<void()>& action) {
  if (action) action();
}

// Opens a feature window from the notification menu, marking that the menu opened it.
void OpenFromMenu(const std::function<void()>& action) {
  // Set before the action runs, so that code opening the window can already read the flag.
  ViewNotifyOptionMenu::IsMenuOpen() = true;
  Run(action);
}

}  // namespace

engine::Ref<ViewMainOptionMenu>& ViewMainOptionMenu::Instance() {
  return State().instance;
}

bool& ViewNotifyOptionMenu::IsMenuOpen() {
  return State().isMenuOpen;
}

void ViewMainOptionMenu::Awake() {
  Instance() = engine::Ref<ViewMainOptionMenu>(this);
  // A missing child or component yields an empty reference, which is why the later uses test the
  // pointer first.
  auto button = [this](const std::string& path) {
    auto t = transform().Find(path);
    return t ? t->gameObject().GetComponent<widgets::UIButton>() : engine::Ref<widgets::UIButton>();
  };
  _btnMenus = button("Btn_Toggle");
  _animTogMenus = GetComponent<engine::Animation>();
  _anim = GetComponent<engine::Animation>();
  _btnGuild = button("Btns/BtnGuild");
  _btnMail = button("Btns/BtnMail");
  _btnSetting = button("Btns/BtnSetting");
  _btnQuest = button("Btns/BtnQuest");
  _btnBag = button("Btns/BtnBag");
  _btnHeros = button("Btns/BtnHeros");
  _background = button("BGround");
  if (auto t = transform().Find("Btns/BtnMail/Tips/Count_Label"))
    m_unReadLabel = t->gameObject().GetComponent<widgets::UILabel>();
  if (auto t = transform().Find("Btns/BtnMail/Tips"))
    m_mailTips = engine::Ref<engine::GameObject>(&t->gameObject());
  if (auto t = transform().Find("Btns/BtnQuest/Tips"))
    m_questTips = engine::Ref<engine::GameObject>(&t->gameObject());
  // Has to follow the lookup of _background, because ShowBackGround does nothing while that
  // reference is empty.
  ShowBackGround(false);

  auto bind = [](const engine::Ref<widgets::UIButton>& b, std::function<void()> handler) {
    if (b) b->onClick.Add(std::move(handler)).Release();
  };
  // The handlers fetch the current actions when clicked, not when bound, so the action set at that
  // moment is the one that runs.
  bind(_btnGuild, [] { Run(OptionMenuActions::Current().OpenAlianceView); });
  bind(_btnMail, [this] { BtnMailOnClick(); });
  bind(_btnSetting, [] {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("LS_003"));
    const auto& start = OptionMenuActions::Current().StartRefTutorial;
    if (start) start(0, 100000);
  });
  bind(_btnQuest, [this] { MissionOnClick(); });
  bind(_btnBag, [this] { BtnBackPackOnClick(); });
  bind(_btnHeros, [] { Run(OptionMenuActions::Current().ShowRpgHeroBag); });
  bind(_btnMenus, [this] { MenuOnClick(); });
  bind(_background, [this] { CloseMenuAndUI(); });
}

void ViewMainOptionMenu::OnDestroy() {
  // Clears the shared reference only if it still points here; a newer menu that has registered
  // itself stays reachable.
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewMainOptionMenu::OnEnable() {
  auto& feeds = NotifyFeeds::Current();
  // Subscribing comes before SendMailInfo, so a mail change raised during that call is already
  // heard. The mail badge waits for this callback, while the mission mark is refreshed directly
  // below.
  m_mailSubscription = feeds.MailChangeCallBack.Add([this] { RefreshMailTips(); });
  m_missionSubscription = feeds.ReceiveMissionCallBack.Add([this] { RefreshMissionTips(); });
  if (feeds.SendMailInfo) feeds.SendMailInfo();
  RefreshMissionTips();
}

void ViewMainOptionMenu::OnDisable() {
  // The callbacks capture this, so they are dropped here and added again by the next OnEnable.
  m_mailSubscription.Reset();
  m_missionSubscription.Reset();
}

void ViewMainOptionMenu::Show(bool value) {
  gameObject().SetActive(value);
}

void ViewMainOptionMenu::ShowBackGround(bool show) {
  if (_background) _background->gameObject().SetActive(show);
}

void ViewMainOptionMenu::MenuOnClick() {
  // isShow starts as true, so the first click turns it to false and ResetMenu plays the closing
  // clip.
  isShow = !isShow;
  ResetMenu();
}

void ViewMainOptionMenu::CloseMenuAndUI() {
  // Closing the window first means ResetMenu works with the open index as it stands after the
  // close.
  if (auto registry = UINodeManager::Instance()) registry->CloseCurrentMutexUI();
  isShow = !isShow;
  ResetMenu();
}

// Applies the current isShow value and does not change it; callers flip the flag first. Without an
// animation component nothing happens, not even the navigation update.
void ViewMainOptionMenu::ResetMenu() {
  if (!_anim) return;
  auto registry = UINodeManager::Instance();
  auto ui = UIManager::Instance();
  const int index = registry ? registry->MutexInOpenIndex() : -1;
  if (isShow) {
    // The navigation and the click-catching background come up only over an open window: index 0
    // or above shows both, -1 and -2 just play the clip.
    if (index >= 0) {
      if (ui) ui->showFrontNavigation(true);
      ShowBackGround(true);
    }
    if (_anim->GetClip("anim_menu_option_open")) _anim->Play("anim_menu_option_open");
    return;
  }
  const auto& sceneState = UIHooks::Current().CurrentSceneState;
  // An unset scene hook counts as not being in stage selection.
  const bool stageChoice = sceneState && sceneState() == EmSceneState::PVESelect;
  const int current = registry ? registry->MutexInOpenIndex() : -1;
  // Folding hides the front navigation for index -2, for an open window, or in stage selection. An
  // index of -2 is then put back to -1, so it triggers this only once; with -1 outside stage
  // selection the navigation is left alone.
  if (index == -2 || current >= 0 || stageChoice) {
    if (ui) ui->showFrontNavigation(false);
    if (registry && registry->MutexInOpenIndex() == -2) registry->SetMutexInOpenIndex(-1);
  }
  if (_anim->GetClip("anim_menu_option_close")) _anim->Play("anim_menu_option_close");
}

// The label is written even when the badge is hidden: a total of 3 shows the badge with "3", a
// total of 0 hides it and leaves "0" in the label.
void ViewMainOptionMenu::RefreshMailTips() {
  const int sum = NotifyFeeds::Current().UnreadMailTotal();
  if (m_mailTips) m_mailTips->SetActive(sum > 0);
  if (m_unReadLabel) m_unReadLabel->SetText(std::to_string(sum));
}

void ViewMainOptionMenu::RefreshMissionTips() {
  // With no query set the mark stays hidden.
  const auto& has = NotifyFeeds::Current().HasCompleteMission;
  if (m_questTips) m_questTips->SetActive(has && has());
}

void ViewMainOptionMenu::BtnMailOnClick() {
  Run(OptionMenuActions::Current().ShowMailView);
}
void ViewMainOptionMenu::MissionOnClick() {
  Run(OptionMenuActions::Current().ShowViewMissionPanel);
}
void ViewMainOptionMenu::BtnBackPackOnClick() {
  Run(OptionMenuActions::Current().ShowViewBackPack);
}

void ViewNotifyOptionMenu::Awake() {
  auto find = [this](const char* name) {
    auto t = transform().Find(std::string("Btns/") + name);
    return t ? t->gameObject().GetComponent<ViewNotifyNodeMenu>() : engine::Ref<ViewNotifyNodeMenu>();
  };
  if (auto btns = transform().Find("Btns")) _grid = btns->gameObject().GetComponent<widgets::UIGrid>();
  _btnGuild = find("BtnGuild");
  _btnMail = find("BtnMail");
  _btnQuest = find("BtnQuest");
  _btnSetting = find("BtnSetting");
  _btnBag = find("BtnBag");
  _btnHeros = find("BtnHeros");
  auto bind = [this](const engine::Ref<ViewNotifyNodeMenu>& button, std::function<void()> action) {
    if (!button) return;
    button->OnClick.Add(std::move(action)).Release();
    // Only the main instance follows badge changes, so IsMain must have its value before Awake
    // runs.
    if (IsMain) button->OnChange.Add(this, &ViewNotifyOptionMenu::OnChange);
  };
  bind(_btnGuild, [] { OpenFromMenu(OptionMenuActions::Current().OpenAlianceView); });
  bind(_btnMail, [] { OpenFromMenu(OptionMenuActions::Current().ShowMailView); });
  bind(_btnQuest, [] { OpenFromMenu(OptionMenuActions::Current().ShowViewMissionPanel); });
  // Unlike its neighbours, the settings button does not set the menu-open flag.
  bind(_btnSetting, [] { Run(OptionMenuActions::Current().ShowSettingsView); });
  bind(_btnBag, [] { OpenFromMenu(OptionMenuActions::Current().ShowViewBackPack); });
  bind(_btnHeros, [] { OpenFromMenu(OptionMenuActions::Current().ShowRpgHeroBag); });
}

// The order matters in the main instance: the tree is initialised before widgets are bound to it,
// and the tips are requested last, when this menu's buttons are already bound.
void ViewNotifyOptionMenu::Start() {
  if (IsMain) CNotifyNodeMgr::Init();
  auto bind = [](const engine::Ref<ViewNotifyNodeMenu>& button, EmNotifyIds id) {
    if (button) CNotifyNodeMgr::BindUi(id, *button);
  };
  bind(_btnGuild, EmNotifyIds::Guild);
  bind(_btnMail, EmNotifyIds::Mail);
  bind(_btnQuest, EmNotifyIds::Quest);
  bind(_btnBag, EmNotifyIds::ItemBag);
  bind(_btnHeros, EmNotifyIds::HeroBag);
  bind(_btnSetting, EmNotifyIds::Setting);
  if (IsMain) CNotifyNodeMgr::RequestTips();
}

void ViewNotifyOptionMenu::OnChange(engine::Transform& ts, bool show) {
  int change = 0;
  // Dropping dead references comes before the search, since erasing from the vector would
  // invalidate the iterator found.
  std::erase_if(_lstNotifyIcon, [](const engine::Ref<engine::Transform>& icon) { return !icon; });
  auto found = std::find_if(_lstNotifyIcon.begin(), _lstNotifyIcon.end(),
                            [&](const engine::Ref<engine::Transform>& icon) { return icon.Get() == &ts; });
  if (show) {
    // Buttons report every refresh, not just changes. A count going from 3 to 5 arrives as shown
    // twice, and the second report must not add the icon or raise the counter again.
    if (found != _lstNotifyIcon.end()) return;
    // The starting place follows from the counter: with 0 icons x is -100, with 2 it is -300, and
    // y is -100 in both cases.
    ts.SetLocalPosition({-static_cast<float>(_cntNode + 1) * 100.0f, -100.0f, 0.0f});
    if (_grid) ts.SetParent(&_grid->transform(), false);
    _lstNotifyIcon.emplace_back(&ts);
    change = 1;
  } else {
    if (found == _lstNotifyIcon.end()) return;
    _lstNotifyIcon.erase(found);
    if (_grid) _grid->RemoveChild(ts);
    change = -1;
  }
  // Reached only when an icon really entered or left, so repeated reports cause no new layout.
  if (_grid) _grid->repositionNow = true;
  _cntNode += change;
}
