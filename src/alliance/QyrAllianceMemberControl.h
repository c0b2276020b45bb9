// The member actions window (95) opened from a member's row, and the rank-change dialog (121):
// person, mail, rank change, kick, and handing the leadership over or taking it over. Each
// change of a membership or rank posts its alliance system line and reloads the member list.
#pragma once

#include <array>
#include <functional>

#include "net/proto/alliance.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/PopupPanel.h"

class QyrAllianceMemberControl : public PopupPanel {
 public:
  QyrAllianceMemberControl() = default;
  QyrAllianceMemberControl(const QyrAllianceMemberControl& other) : PopupPanel(other) {}

  // Shows window 95 under the centre anchor (remove time 5).
  static engine::Ref<QyrAllianceMemberControl> ShowMemberControl();

  // Fills the window for AlianceData and decides the fifth button.
  void RefreshView();
  void InitData(const alliance::AllianceMemberInfo& member, std::function<void()> onRefresh);

  void OnPersonInforBtnClick();
  void OnSendMailBtnClick();
  void OnUpORDownBtnClick();
  void OnGoOutAlianceBtnClick();
  void OnChangeLeaaderBtnClick();  // hand over (the leader)
  void OnKillTheMgerBtnClick();    // take over (on the leader's row)

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_Name_all;
  engine::Ref<widgets::UISprite> m_Icon_rank;
  engine::Ref<widgets::UIButton> m_PersonInfor_Btn, m_SendMail_Btn, m_UpORDown_Btn, m_GoOutAliance_Btn,
      m_KillTheMger_Btn;
  alliance::AllianceMemberInfo AlianceData;
  std::function<void()> OnRefresh;

 protected:
  void Awake() override;

 private:
  // The rank tests of the rank change and the kick: own > 2 and target < own.
  bool MayManage() const;
  void Kick();
  enum class Fifth { None, HandOver, TakeOver };
  Fifth m_fifth = Fifth::None;
  void OnFifthBtnClick();
};

class QyrMemberLeveUpDown : public PopupPanel {
 public:
  QyrMemberLeveUpDown() = default;
  QyrMemberLeveUpDown(const QyrMemberLeveUpDown& other) : PopupPanel(other) {}

  // Shows window 121 under the centre anchor (remove time 5).
  static engine::Ref<QyrMemberLeveUpDown> ShowLeveUpDown();

  void Init(const alliance::AllianceMemberInfo& member, std::function<void()> onRefresh);
  void OnLeveChange();
  void OnChangeBtnClick();
  void Close() override;

  engine::Ref<widgets::UILabel> Now_Aliance_leve;
  std::array<engine::Ref<widgets::UILabel>, 4> Lab_RankNumber;  // Lab_RankNumber1 .. 4
  std::array<engine::Ref<widgets::UIToggle>, 4> TOG_leve;       // TOG_leve_1 .. 4, target ranks 1 to 4
  engine::Ref<widgets::UIButton> Ochang_btn;
  std::function<void()> Onrefresh;
  alliance::AllianceMemberInfo m_date;
  int m_nowSelectLeve = 0;

 protected:
  void Awake() override;
};
