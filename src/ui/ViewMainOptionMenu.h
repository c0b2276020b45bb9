// The HUD's fold-out menu of six feature buttons (alliance, mail, settings, quests, bag, heroes)
// under the bottom-right anchor, with the unread-mail count and the claimable-quest mark, and
// the same six buttons built from red-dot widgets.
#pragma once

#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/ViewNotifyNode.h"

class ViewMainOptionMenu : public engine::Behaviour {
 public:
  ViewMainOptionMenu() = default;
  ViewMainOptionMenu(const ViewMainOptionMenu& other) : engine::Behaviour(other), isShow(other.isShow) {}

  static engine::Ref<ViewMainOptionMenu>& Instance();

  void Show(bool value);
  // Shows or hides the click-catching background "BGround".
  void ShowBackGround(bool show);
  bool BackGroundShown() const { return _background && _background->gameObject().activeSelf(); }
  void MenuOnClick();
  void CloseMenuAndUI();
  void ResetMenu();
  void RefreshMailTips();
  void RefreshMissionTips();
  void BtnMailOnClick();
  void MissionOnClick();
  void BtnBackPackOnClick();
  void ShowMenu(bool) {}

  engine::Ref<widgets::UIButton> _btnMenus, _btnGuild, _btnMail, _btnQuest, _btnSetting, _btnBag, _btnHeros,
      _background;
  engine::Ref<engine::Animation> _animTogMenus, _anim;
  engine::Ref<widgets::UILabel> m_unReadLabel;
  engine::Ref<engine::GameObject> m_mailTips, m_questTips;
  bool isShow = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Subscription m_mailSubscription, m_missionSubscription;
};

// The six feature buttons as red-dot menu buttons. The instance flagged IsMain builds the
// red-dot tree when it starts and collects the buttons that have something to show into its
// grid of notification icons; the others only bind their buttons.
class ViewNotifyOptionMenu : public engine::Behaviour {
 public:
  ViewNotifyOptionMenu() = default;
  ViewNotifyOptionMenu(const ViewNotifyOptionMenu& other) : engine::Behaviour(other), IsMain(other.IsMain) {}

  // Set when a feature window was opened from one of these menus.
  static bool& IsMenuOpen();

  // A button's badge turned on or off: the icon enters or leaves the grid.
  void OnChange(engine::Transform& ts, bool show);
  int CntNode() const { return _cntNode; }
  void SetCntNode(int value) { _cntNode = value; }

  engine::Ref<ViewNotifyNodeMenu> _btnGuild, _btnMail, _btnQuest, _btnSetting, _btnBag, _btnHeros;
  engine::Ref<widgets::UIGrid> _grid;
  bool IsMain = false;                                         // set in the template
  std::vector<engine::Ref<engine::Transform>> _lstNotifyIcon;  // in order of arrival

 protected:
  void Awake() override;
  void Start() override;

 private:
  int _cntNode = 0;
};
