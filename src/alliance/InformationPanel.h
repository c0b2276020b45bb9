// The information tab of the alliance main window: the alliance's badge, name, leader, power,
// members, notice and slogan, and the buttons to the other alliance windows. It refreshes when
// it becomes active and on every change of the alliance record while active.
#pragma once

#include <string>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class InformationPanel : public engine::Behaviour {
 public:
  InformationPanel() = default;
  InformationPanel(const InformationPanel& other) : engine::Behaviour(other) {}

  // Fills the tab from the player's alliance record; nothing without one.
  void Refresh();

  void waijiaoBtn_click();
  void membersBtn_click();
  void leagueRankBtn_click();
  void leagueFunction_click();
  void requestBtn_click();
  void giftLevBtn_click();
  void leagueShopBtn_click();
  void leagueMessageBtn_click();
  // The notice edit: the input dialog, then command 318.
  void leagueDesLabel_btn_click();

  engine::Ref<widgets::UILabel> nameLabel, mengzhuLabel, shiliLabel, membersLabel, QYR_biaoyu, leagueDesLabel;
  engine::Ref<widgets::UIButton> leagueDesLabel_btn;
  engine::Ref<widgets::UISprite> AlianceIcon;
  engine::Ref<widgets::UIButton> waijiaoBtn, membersBtn, requestBtn, giftLevBtn, leagueShopBtn,
      leagueMessageBtn, leagueRankBtn, leagueFunction;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription m_refresh;  // OnRefreshMainViewCallBack while active
};
