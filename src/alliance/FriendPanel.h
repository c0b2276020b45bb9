// The friends tab of the alliance main window: the help requests and the member list in its
// reinforce, garrison and transport modes.
#pragma once

#include "alliance/AllianceScreens.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

class FriendPanel : public engine::Behaviour {
 public:
  FriendPanel() = default;
  FriendPanel(const FriendPanel& other) : engine::Behaviour(other) {}

  // stay, helpFriends and translateRes act as their buttons; Manger and abdicate do nothing;
  // any other mode is refused with a log line.
  void SetPageType(QyrAlianceMembers_ViewType pageType);
  void speeduphelpBtn_click();
  void helpFriendsBtn_click() { ShowMembers(QyrAlianceMembers_ViewType::helpFriends); }
  void stayBtn_click() { ShowMembers(QyrAlianceMembers_ViewType::stay); }
  void translateResBtn_click() { ShowMembers(QyrAlianceMembers_ViewType::translateRes); }

  engine::Ref<widgets::UIButton> speeduphelpBtn, translateResBtn, helpFriendsBtn, stayBtn;
  engine::Ref<widgets::UILabel> speeduphelpLabel, translateResLabel, helpFriendsLabel, stayLabel;

 protected:
  void Awake() override;

 private:
  static void ShowMembers(QyrAlianceMembers_ViewType mode);
};
