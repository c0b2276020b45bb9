// The alliance main window (80): three tabs, information, battle (the alliance's rallies) and
// friends, with counters of pending things on the tab buttons. Members only.
#pragma once

#include <array>
#include <string>

#include "alliance/AllianceScreens.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/EmTabType.h"
#include "ui/PopupPanel.h"

class InformationPanel;
class FriendPanel;

enum class LeaguePanelType : int { Type_Information = 0, Type_Battle = 1, Type_Friends = 2, Type_Max = 3 };

class ViewLeague : public PopupPanel {
 public:
  ViewLeague() = default;
  ViewLeague(const ViewLeague& other) : PopupPanel(other) {}

  // Shows window 80 under the centre anchor (remove time 5).
  static engine::Ref<ViewLeague> ShowViewLeague();
  // A member: window 80 on that tab (and page); anyone else: the join windows, no request sent.
  static void OpenAllianceView(LeaguePanelType openType, EmTabType pageType);
  static void OpenAllianceView(LeaguePanelType openType, QyrAlianceMembers_ViewType memberType);
  // Hides window 80 (remove time 5).
  static void CloseLeague();

  void SetViewLeague(LeaguePanelType type) { OpenViewLeague(type); }
  // The battle tab on the attack (16) or defence (17) rallies.
  void SetViewLeague(LeaguePanelType type, EmTabType pageType);
  // The friends tab in a member-list mode.
  void SetViewLeague(LeaguePanelType type, QyrAlianceMembers_ViewType pageType);
  // Selects a tab (the counters refresh also for the tab already selected).
  void OpenViewLeague(LeaguePanelType type);
  void Type_Information_Click() { OpenViewLeague(LeaguePanelType::Type_Information); }
  void Type_Battle_Click() { OpenViewLeague(LeaguePanelType::Type_Battle); }
  void Type_Friends_Click() { OpenViewLeague(LeaguePanelType::Type_Friends); }
  // The tab counters from the player's alliance record; nothing without one.
  void RefreshNumTips();
  void Close() override;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> titleLabel;
  std::array<engine::Ref<engine::GameObject>, 3> Panels;  // by LeaguePanelType
  LeaguePanelType currentPanelType = LeaguePanelType::Type_Max;
  engine::Ref<widgets::UIButton> InformationBtn, BattleBtn, FriendsBtn;
  std::array<engine::Ref<widgets::UIButton>, 3> optionsBtn;  // the tab buttons by tab
  engine::Ref<engine::GameObject> InformationTipsObj, BattleTipsObj, FriendTipsObj;
  engine::Ref<widgets::UILabel> InformationTipsLabel, BattleTipsLabel, FriendTipsLabel;

 protected:
  void Awake() override;
};
