/*
 * Runs the root object of the UI: it finds the HUD views below itself, keeps handles to them and
 * switches them on and off as the scene state and the number of open pop-ups change. Awake
 * registers the root and subscribes it to the pop-up count; InitCom then looks up the panels and
 * anchors, and LoadRoleBaseInfo needs the anchors InitCom found. From there SetUiState drives the
 * views by scene, while OnChgPopup hides and restores the menu and navigation. Most handles may be
 * empty, so they are tested before use. Scene loading, logout reporting and opening addresses go
 * out through UIHooks.
 */
#include "ui/UIManager.h"

#include <exception>

#include "account/ViewLingzhu.h"
#include "account/ViewLogin.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/ViewMapNavigation.h"
#include "data/LanguageString.h"
#include "march/ViewMarchQue.h"
#include "net/TCPClient.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "player/UpgradeProcessManageView.h"
#include "player/ViewRoleBaseInfo.h"
#include "quest/TutorialManage.h"
#include "social/QyrChatBtn.h"
#include "ui/HudText.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UINodeManager.h"
#include "ui/ViewBlankBackground.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewSureOption.h"

namespace {

// The UI root's state in the client context.
struct UIManagerState {
  // One handle for each client context instead of a plain static, so roots of different contexts
  // do not replace each other.
  engine::Ref<UIManager> instance;
};

void SetActiveIfDiffers(engine::GameObject& object, bool value) {
  if (object.activeSelf() != value) object.SetActive(value);
}

}  // namespace

// ============================================================================================
// [SECTION] Life
// ============================================================================================

engine::Ref<UIManager>& UIManager::Instance() {
  // Returned by reference, because Awake and OnDestroy set and clear the handle through it.
  return ClientState<UIManagerState>().instance;
}

void UIManager::Awake() {
  // The first root to wake stays the registered one; a later one finds the handle taken and leaves
  // it.
  if (!Instance()) Instance() = engine::Ref<UIManager>(this);
  UINodeManager::OnChgPopup().Add(this, &UIManager::OnChgPopup);
  // Remembered so that OnDestroy removes the subscription only when Awake has added it.
  m_subscribed = true;
  FindTemplateObjects();
}

// Looks up only what is still empty, so it can run from Awake and again from InitCom: a transform
// found the first time is kept, a missing one gets a second chance.
void UIManager::FindTemplateObjects() {
  if (!m_hudTextPanel) m_hudTextPanel = transform().Find(hudTextPanelPath);
  if (!m_buildHead) m_buildHead = transform().Find(buildHeadPath);
}

// An exception thrown by the report is logged here and goes no further, so a failed logout report
// does not break off the quitting.
void UIManager::OnApplicationQuit() {
  try {
    if (const auto& report = UIHooks::Current().ReportLogout) report();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e.what());
  }
}

void UIManager::OnDestroy() {
  // The subscription holds this object's address, so it has to go before the object does;
  // otherwise the next change of the count would call into a destroyed root.
  if (m_subscribed) UINodeManager::OnChgPopup().Remove(this, &UIManager::OnChgPopup);
  m_subscribed = false;
  Global::GetTcpClient().Disconnect();
  // A root that is not the registered one must leave the handle alone, or its end would unregister
  // the root still in use.
  if (engine::Ref<UIManager>& instance = Instance(); instance.Get() == this || !instance) instance.Reset();
}

// ============================================================================================
// [SECTION] Start-up
// ============================================================================================

void UIManager::InitCom() {
  _tsPanels = transform().Find("Panels");
  if (_tsPanels) {
    // A missing anchor gives an empty handle instead of failing, and the lines that read the
    // anchors later test for that.
    auto anchor = [this](const char* name) {
      auto found = _tsPanels->Find(name);
      return found ? engine::Ref<engine::GameObject>(&found->gameObject())
                   : engine::Ref<engine::GameObject>();
    };
    m_anchorBottomLeft = anchor("Anchor_BottomLeft");
    m_anchorBottomCenter = anchor("Anchor_BottomCenter");
    m_anchorCenter = anchor("Anchor_Center");
    m_anchorTopLeft = anchor("Anchor_TopLeft");
    m_anchorTopRight = anchor("Anchor_TopRight");
    m_anchorBottomRight = anchor("Anchor_BottomRight");
    _anchorBottomLeft =
        m_anchorBottomLeft ? engine::Ref<engine::Transform>(&m_anchorBottomLeft->transform()) : nullptr;
    _anchorBottomCenter =
        m_anchorBottomCenter ? engine::Ref<engine::Transform>(&m_anchorBottomCenter->transform()) : nullptr;
  }
  engine::Transform* bottomRight = m_anchorBottomRight ? &m_anchorBottomRight->transform() : nullptr;
  _viewMapNavigation = TsTools::FindChildCom<ViewMapNavigation>(bottomRight, "ViewMapNavigation");
  _viewOptionMenu = TsTools::FindChildCom<ViewMainOptionMenu>(bottomRight, "ViewMainOptionMenu");
  // Scaled to zero, the menu cannot be seen although its active flag is left as it was; switching
  // the object on is therefore not enough to make it visible.
  if (_viewOptionMenu) _viewOptionMenu->transform().SetLocalScale(glm::vec3(0.0f));
  engine::Transform* topLeft = m_anchorTopLeft ? &m_anchorTopLeft->transform() : nullptr;
  _viewMarchQue = TsTools::FindChildCom<ViewMarchQue>(topLeft, "ViewMarchQue");
  _viewLogin = TsTools::FindChildCom<ViewLogin>(&transform(), "ViewLogin");
  FindTemplateObjects();  // they may sit in "Panels", which is loaded after the root wakes
}

// Call it after InitCom: the parent of both views is the top left anchor found there, and before
// that a null parent is passed to the search.
void UIManager::LoadRoleBaseInfo() {
  engine::Transform* topLeft = m_anchorTopLeft ? &m_anchorTopLeft->transform() : nullptr;
  _viewRoleBaseInfo = TsTools::FindChildCom<ViewRoleBaseInfo>(topLeft, "ViewRoleBaseInfo");
  _viewRoleBaseInfoSmall = TsTools::FindChildCom<ViewRoleBaseInfoSmall>(topLeft, "ViewRoleBaseInfoSmall");
  // The small view starts hidden; ShowRoleSmallBaseInfo is what switches it on.
  if (_viewRoleBaseInfoSmall) _viewRoleBaseInfoSmall->gameObject().SetActive(false);
}

void UIManager::LoadTutorialManage() {
  _tutorialManage = GlobalData::NEWUI<TutorialManage>(&transform(), true);
  if (_tutorialManage) _tutorialManage->gameObject().SetActive(false);
}

// ============================================================================================
// [SECTION] HUD switching
// ============================================================================================

void UIManager::SetUiState(EmSceneState state) {
  // Stored before the views are switched, so code called from there already finds the new state.
  // Calling ChangeViewState directly switches the views and leaves the stored state alone.
  _emUIState = state;
  ChangeViewState(state);
}

// Each case changes only the views it names and the others keep what the state before left them.
// The option menu switched off for Battle, for example, is not switched on by any case here;
// ShowOptionMenu does that.
void UIManager::ChangeViewState(EmSceneState state) {
  switch (state) {
    case EmSceneState::Login:
      // The login view's child "Texture" is hidden on Android devices only.
      if (_viewLogin) _viewLogin->gameObject().SetActive(true);
      break;
    case EmSceneState::Battle:
      if (_viewMapNavigation) {
        // The tab is changed before the object is switched off, while CityBattle switches it on
        // first, so in neither case does this function deactivate the navigation ahead of
        // ChangeNavTog.
        _viewMapNavigation->ChangeNavTog(static_cast<int>(EmSceneState::Battle));
        _viewMapNavigation->gameObject().SetActive(false);
      }
      if (_viewOptionMenu) _viewOptionMenu->gameObject().SetActive(false);
      UpgradeProcessManageView::CloseUpgradeProcessView();
      ShowBattleScene();
      break;
    case EmSceneState::CityBattle:
      if (_viewMapNavigation) {
        _viewMapNavigation->gameObject().SetActive(true);
        _viewMapNavigation->ChangeNavTog(static_cast<int>(EmSceneState::CityBattle));
      }
      if (_viewOptionMenu) _viewOptionMenu->gameObject().SetActive(false);
      break;
    case EmSceneState::Film:
      if (_viewLogin) _viewLogin->gameObject().SetActive(false);
      break;
    // Any other state leaves the HUD as it stands.
    default: break;
  }
}

void UIManager::ShowLoginView(bool value) {
  if (_viewLogin) _viewLogin->gameObject().SetActive(value);
}

void UIManager::ShowMainPanel(bool value) {
  // Without the panels nothing is switched, and MainPanelActive keeps its value too, so the flag
  // never reports a switch that did not happen.
  if (!_tsPanels) return;
  _tsPanels->gameObject().SetActive(value);
  MainPanelActive = value;
}

engine::Ref<engine::GameObject> UIManager::TSPanels() const {
  return _tsPanels ? engine::Ref<engine::GameObject>(&_tsPanels->gameObject()) : nullptr;
}

void UIManager::ShowTopLeft(bool show) {
  if (_viewMarchQue) _viewMarchQue->Show(false);
  if (_viewRoleBaseInfo) _viewRoleBaseInfo->gameObject().SetActive(show);
  if (auto list = UpgradeProcessManageView::Instance()) list->gameObject().SetActive(show);
}

void UIManager::ShowRoleBase(bool value) {
  if (_viewRoleBaseInfo) _viewRoleBaseInfo->gameObject().SetActive(value);
}

void UIManager::MapNavigation(bool value) {
  if (!_viewMapNavigation) return;
  auto registry = UINodeManager::Instance();
  // An absent registry counts as no open pop-up. The navigation comes on only when asked for with
  // none open: true with 2 pop-ups open switches it off, true with 0 switches it on, and false
  // switches it off either way.
  const bool noPopup = !registry || registry->CntPopupPanel() == 0;
  _viewMapNavigation->gameObject().SetActive(value && noPopup);
}

// Switches the menu and the map navigation together. Each is touched only if its own flag differs,
// so a pop-up count going 1, 2, 3 deactivates them once and the repeated calls do nothing.
void UIManager::ShowOptionMenu(bool value) {
  if (_viewOptionMenu) SetActiveIfDiffers(_viewOptionMenu->gameObject(), value);
  if (_viewMapNavigation) SetActiveIfDiffers(_viewMapNavigation->gameObject(), value);
}

void UIManager::showFrontNavigation(bool front) {
  if (_viewMapNavigation) {
    // The panel depth decides the drawing order among panels: 50 lifts the navigation over panels
    // of lower depth, 0 puts it back.
    if (auto panel = _viewMapNavigation->GetComponent<widgets::UIPanel>()) panel->SetDepth(front ? 50 : 0);
  }
  if (_viewOptionMenu) _viewOptionMenu->ShowBackGround(front);
}

void UIManager::ShowRoleSmallBaseInfo(bool showSmall, bool showEnery, bool hideChat) {
  // The full view is the condition for both: without it the small one is not touched either.
  if (!_viewRoleBaseInfo) return;
  const auto& sceneState = UIHooks::Current().CurrentSceneState;
  // Without the hook the state is NONE, which is not CityBattle, so the full view then depends on
  // showSmall alone.
  const EmSceneState scene = sceneState ? sceneState() : EmSceneState::NONE;
  // The two views are not strict opposites: in CityBattle with showSmall false, both end up off.
  _viewRoleBaseInfo->gameObject().SetActive(!showSmall && scene != EmSceneState::CityBattle);
  if (_viewRoleBaseInfoSmall) {
    // Both flags are set before the view is switched on, so whatever runs on its activation reads
    // the new values.
    _viewRoleBaseInfoSmall->IsHideChat = hideChat;
    _viewRoleBaseInfoSmall->showEnery = showEnery;
    _viewRoleBaseInfoSmall->gameObject().SetActive(showSmall);
  }
}

void UIManager::UpdateMarchQue(const world::UserMarchInfo& march) {
  if (_viewMarchQue) _viewMarchQue->UpdateMarchQue(march);
}

void UIManager::PopBlankBackground() {
  if (auto registry = UINodeManager::Instance())
    registry->ShowUINodes<ViewBlankBackground>(UIMANAGE_MUTEX::UIMANAGE_BlankBackground, CenterAnchor(), 5.0f,
                                               0.0f, 0.0f);
}

void UIManager::HideBlankBackground() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_BlankBackground, 5.0f);
}

// ============================================================================================
// [SECTION] Pop-up count
// ============================================================================================

void UIManager::OnChgPopup(int count) {
  // With the count at 1 or more the menu and navigation go away. Back at 0 they return, unless the
  // notify option menu is open: then they stay as they are and the lord window is shown again if
  // it exists and is switched off. A lord window hidden only through an inactive parent still has
  // its own flag set and is not reopened.
  if (count >= 1) {
    ShowOptionMenu(false);
  } else if (!ViewNotifyOptionMenu::IsMenuOpen()) {
    ShowOptionMenu(true);
  } else if (auto lord = ViewLingzhu::Instance();
             lord && !lord->gameObject().activeSelf() && !lord->gameObject().activeInHierarchy()) {
    ViewLingzhu::ShowView();
  }
}

// ============================================================================================
// [SECTION] Other operations
// ============================================================================================

void UIManager::ChangeToMap(const std::string& mapName, EmSceneState state, bool isChangeScene) {
  if (const auto& load = UIHooks::Current().LoadScene) load(mapName, state, isChangeScene);
  // Runs with or without a scene loader, so the chat button follows the requested state even when
  // no scene change was started.
  UpdateChatBtnState(state);
}

void UIManager::UpdateChatBtnState(EmSceneState state) {
  auto button = QyrChatBtn::Instance();
  if (!button) return;
  // The chat is off in these three states and on in all others, so a new state has it on unless it
  // is added here.
  const bool off =
      state == EmSceneState::Battle || state == EmSceneState::CityBattle || state == EmSceneState::PVESelect;
  button->UpdateChatSwitch(!off);
}

void UIManager::AddHudText(const std::string& content) {
  // The callback takes copies of the panel handle and the text, so it does not depend on this
  // object or the caller's string when it runs.
  engine::Ref<engine::Transform> panel = m_hudTextPanel;
  TsTools::SpawUI<HudText>("HudText", [panel, content](const engine::Ref<HudText>& text) {
    if (!text) return;
    text->transform().SetParent(panel.Get(), true);
    // Set after the change of parent, so the local scale ends at 1 whatever the new parent did to
    // it.
    text->transform().SetLocalScale(glm::vec3(1.0f));
    if (auto label = text->LabText()) label->SetText(content);
  });
}

void UIManager::AddRedHudText(const std::string& key) {
  // The label reads [ff0000] as the start of red text and [-] as its end, so a text "Full" is
  // passed on as "[ff0000]Full[-]". Without a registered root nothing is shown.
  if (auto ui = Instance()) ui->AddHudText("[ff0000]" + LanguageString::GetLang(key) + "[-]");
}

void UIManager::ShowGameGrade() {
  const std::string address = storeAddress + "?id=" + applicationId;
  // The buttons are answered after this function has returned, so the address is captured by
  // value. The hooks are looked up only on the press, so one filled while the dialog is open still
  // counts.
  ViewSureOption::ShowSureOption(
      [address] {
        if (const auto& open = UIHooks::Current().OpenURL) open(address);
      },
      [] {
        if (const auto& show = UIHooks::Current().ShowMurel) show();
      },
      LanguageString::GetLang("ui_please_mark"), LanguageString::GetLang("ui_title_varnhold"),
      LanguageString::GetLang("ui_reviews_storebtn"), LanguageString::GetLang("ui_reviews_murelbtn"));
}

void UIManager::ShowBattleScene() {
  if (const auto& show = UIHooks::Current().ShowBattleScene) show();
}

engine::Ref<widgets::UICamera> UIManager::UiCamera() {
  // The path is searched only while the handle is empty. A search that finds no camera stores
  // nothing useful, so the next call tries again.
  if (!_uiCamera) {
    if (auto camera = engine::GameObject::Find("/DontDestory/UIRoot/Camera"))
      _uiCamera = camera->GetComponent<widgets::UICamera>();
  }
  return _uiCamera;
}

engine::Transform* UIManager::CenterAnchor() const {
  // A plain pointer that owns nothing, null until InitCom has found the centre anchor.
  return m_anchorCenter ? &m_anchorCenter->transform() : nullptr;
}
