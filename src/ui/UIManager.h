// The UI root: the component on the persistent UI root object. It holds the screen anchors under
// which windows are placed and the HUD views that live in the root, switches them per scene
// state, hides and restores the main menu bar as pop-ups open and close, closes the game
// connection when it is destroyed, reports the logout when the app quits, and starts the rating
// prompt, floating HUD texts and scene changes.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/EmSceneState.h"

namespace widgets {
class UICamera;
}  // namespace widgets
namespace world {
class UserMarchInfo;
}  // namespace world
class ViewMapNavigation;
class ViewMainOptionMenu;
class MarchQueHud;
class LoginHud;
class RoleBaseInfoHud;
class RoleBaseInfoSmallHud;
class ViewRpgGood;

class UIManager : public engine::Behaviour {
 public:
  // The first UI root made; cleared when it is destroyed.
  static engine::Ref<UIManager>& Instance();

  // ---- [SECTION] Start-up, in this order once the root is loaded ----
  // Finds "Panels", its six anchors and the HUD views below them.
  void InitCom();
  // Finds the two player-info views under the top-left anchor; the compact one goes inactive.
  void LoadRoleBaseInfo();
  // Makes the tutorial manager from its template below the root (through the quest subsystem's
  // hook), inactive.
  void LoadTutorialManage();

  // ---- [SECTION] HUD switching ----
  EmSceneState UiState() const { return _emUIState; }
  // Stores the state and switches the HUD views for it.
  void SetUiState(EmSceneState state);
  void ChangeViewState(EmSceneState state);
  void ShowLoginView(bool value);
  void ShowMainPanel(bool value);
  engine::Ref<engine::GameObject> TSPanels() const;
  // Hides the march queue; shows or hides the player info and the queue progress list.
  void ShowTopLeft(bool show);
  void ShowRoleBase(bool value);
  // The navigation is shown only when asked and no pop-up is open.
  void MapNavigation(bool value);
  // The option menu, then the navigation: each that exists and differs takes the value.
  void ShowOptionMenu(bool value);
  void showFrontNavigation(bool front);
  // The full player info (not in the city-area battle) or the compact bar with its chat button
  // and energy display.
  void ShowRoleSmallBaseInfo(bool showSmall, bool showEnery, bool hideChat);
  void UpdateMarchQue(const world::UserMarchInfo& march);
  // The blank blocking window 214 under the centre anchor.
  void PopBlankBackground();
  void HideBlankBackground();

  // ---- [SECTION] Other operations ----
  // Starts a scene change, then sets the chat button for the state.
  void ChangeToMap(const std::string& mapName, EmSceneState state, bool isChangeScene);
  // The chat is off in Battle, CityBattle and PVESelect.
  void UpdateChatBtnState(EmSceneState state);
  // Runs a waiting routine of another class on the UI root object.
  engine::Coroutine DoCoroutine(engine::Task routine) { return StartCoroutine(std::move(routine)); }
  // A floating HUD text below the HUD text panel; the text may carry colour mark-up.
  void AddHudText(const std::string& content);
  // The localised text of the key as a red floating HUD text: how a refused request is told.
  static void AddRedHudText(const std::string& key);
  // Shows the item tip (17, remove time 5) at the cell's tip anchor, moves it under the cell's
  // parent and fills it with the cell's item and the owned count.
  void OpenGoodTips(ViewRpgGood& item);
  // The two-button rating prompt: sure opens the store page, cancel the customer-service desk.
  void ShowGameGrade();
  // Prepares the battle HUD views.
  void ShowBattleScene();

  // The camera of the 2D UI: the cached one, else the camera of "/DontDestory/UIRoot/Camera".
  engine::Ref<widgets::UICamera> UiCamera();
  // The centre anchor's transform (or null), under which nearly every window is shown.
  engine::Transform* CenterAnchor() const;
  // Reacts to the pop-up count of the window registry.
  void OnChgPopup(int count);

  // ---- [SECTION] State ----
  engine::Ref<engine::Transform> _tsPanels;              // "Panels"
  engine::Ref<engine::GameObject> m_anchorBottomLeft;    // "Anchor_BottomLeft"
  engine::Ref<engine::GameObject> m_anchorBottomCenter;  // "Anchor_BottomCenter"
  engine::Ref<engine::GameObject> m_anchorCenter;        // "Anchor_Center"
  engine::Ref<engine::GameObject> m_anchorTopLeft;       // "Anchor_TopLeft"
  engine::Ref<engine::GameObject> m_anchorTopRight;      // "Anchor_TopRight"
  engine::Ref<engine::GameObject> m_anchorBottomRight;   // "Anchor_BottomRight"
  engine::Ref<engine::Transform> _anchorBottomLeft;      // the first two as transforms
  engine::Ref<engine::Transform> _anchorBottomCenter;

  std::string hudTextPanelPath = "Panels/HudTextPanel";  // template: path of m_hudTextPanel below the root
  std::string buildHeadPath = "Panels/BuildHead";        // template: path of m_buildHead below the root
  engine::Ref<engine::Transform> m_hudTextPanel;         // parent of floating HUD texts
  engine::Ref<engine::Transform> m_buildHead;            // parent of the city's building head views
  bool ShowLogConsole = false;                           // template: the log console may open
  // template: the store page of the rating prompt; the application id is added as "?id=".
  std::string storeAddress = "https://play.google.com/store/apps/details";
  std::string applicationId = "com.vh.varnhold.gp";  // template

  engine::Ref<ViewMapNavigation> _viewMapNavigation;
  engine::Ref<ViewMainOptionMenu> _viewOptionMenu;
  engine::Ref<MarchQueHud> _viewMarchQue;                    // ViewMarchQue
  engine::Ref<LoginHud> _viewLogin;                          // ViewLogin
  engine::Ref<RoleBaseInfoHud> _viewRoleBaseInfo;            // ViewRoleBaseInfo
  engine::Ref<RoleBaseInfoSmallHud> _viewRoleBaseInfoSmall;  // ViewRoleBaseInfoSmall
  engine::Ref<engine::Behaviour> _tutorialManage;            // TutorialManage

  EmSceneState _emUIState = EmSceneState::NONE;  // the UI's scene state
  engine::Ref<widgets::UICamera> _uiCamera;      // the camera of the 2D UI, once found
  bool MainPanelActive = true;                   // "Panels" is shown

 protected:
  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  // Resolves the template's object paths that are not resolved yet.
  void FindTemplateObjects();
  bool m_subscribed = false;  // listens to the registry's pop-up count
};
