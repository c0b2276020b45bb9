// The join-or-create window (91) for a player without alliance: three tabs, the search list of
// alliances to join, the create form and the player's own pending applications.
#pragma once

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

enum class JoingCreateApply : int {
  Type_JoingAliance = 0,
  Type_CreateAliacne = 1,
  Type_Apply = 2,
  Type_Max = 3
};

class ViewJoinOrCreatAllianc : public PopupPanel {
 public:
  ViewJoinOrCreatAllianc() = default;
  ViewJoinOrCreatAllianc(const ViewJoinOrCreatAllianc& other) : PopupPanel(other) {}

  // Shows window 91 under the centre anchor (remove time 5).
  static engine::Ref<ViewJoinOrCreatAllianc> ShowView();
  // Hides window 91 (remove time 5).
  static void HideView();

  void SetViewLeague(JoingCreateApply type) { OpenViewLeague(type); }
  // Selects a tab: its panel shown, its button marked, the title its own; the tab already
  // selected changes nothing.
  void OpenViewLeague(JoingCreateApply type);
  void Type_JoingAliance_Click() { OpenViewLeague(JoingCreateApply::Type_JoingAliance); }
  void Type_CreateAliacne_Click() { OpenViewLeague(JoingCreateApply::Type_CreateAliacne); }
  void Type_Apply_Click() { OpenViewLeague(JoingCreateApply::Type_Apply); }
  // The popup close, then window 91 hidden.
  void Close() override;

  std::array<engine::Ref<engine::GameObject>, 3> Panels;     // by JoingCreateApply
  std::array<engine::Ref<widgets::UIButton>, 3> optionsBtn;  // first child: the unselected mark
  engine::Ref<widgets::UILabel> lab_Title;
  static constexpr std::array<const char*, 3> Titles = {"alliance_join_001", "alliance_create_004",
                                                        "alliance_join_025"};
  JoingCreateApply currentPanelType = JoingCreateApply::Type_Max;

 protected:
  void Awake() override;
  void Start() override;
};

// The welcome popup (90): join or create.
class WelcomeAliancejoinView : public PopupPanel {
 public:
  WelcomeAliancejoinView() = default;
  WelcomeAliancejoinView(const WelcomeAliancejoinView& other) : PopupPanel(other) {}

  // Shows window 90 under the centre anchor (remove time 5).
  static engine::Ref<WelcomeAliancejoinView> ShowView();
  // Window 91 on its search or create tab; this window hidden.
  void OnJoinAlianceBtnClick();
  void OnCreatAlianceBtnClick();

  engine::Ref<widgets::UILabel> m_Lable_1, m_Lable_2, m_Lable_3, m_Lable_4, m_Title_Label;
  engine::Ref<widgets::UIButton> m_JoinAliance_Btn, m_CreatAliance_Btn;
  engine::Ref<engine::Transform> tr;

 protected:
  void Awake() override;

 private:
  void OpenTab(JoingCreateApply type);
};
