// The request list (window 93) of an officer: the players who applied to the alliance (314),
// each accepted (316) or refused (317); the list reloads from the server after each answer and
// on every shown change.
#pragma once

#include <functional>

#include "net/proto/alliance.pb.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace widgets

// One applicant.
class QyrAlianceApplyCell : public engine::Behaviour {
 public:
  QyrAlianceApplyCell() = default;
  QyrAlianceApplyCell(const QyrAlianceApplyCell& other) : engine::Behaviour(other) {}

  void Init(const alliance::AllianceMemberInfo* applicant, std::function<void()> onDone);
  // Accepts (316): the list reloads whatever the answer.
  void OnSure_btnClick();
  // Refuses (317): the list reloads when the server agreed.
  void OnCancel_btnClick();

  engine::Ref<widgets::UILabel> Lab_Members_name, Lab_Members_power, Lab_Members_kill;
  engine::Ref<widgets::UISprite> Sprit_Touxiang, Sprit_Isopen;
  engine::Ref<widgets::UIButton> Sure_btn, Cancel_btn;
  alliance::AllianceMemberInfo m_data;
  std::function<void()> RefreshCallBack;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
  void Answer(bool accept);
};

class QyrAlianceApply : public PopupPanel {
 public:
  QyrAlianceApply() = default;
  QyrAlianceApply(const QyrAlianceApply& other) : PopupPanel(other) {}

  // Shows window 93 under the centre anchor (remove time 5).
  static engine::Ref<QyrAlianceApply> ShowApply();

  // Asks for the applicants of the player's alliance (314); the reply rebuilds the rows.
  void RefreshBy();
  void InitScrByData(const alliance::MemberListResp& list);
  void ClearAllChild();
  // Window 93 hidden, then the popup close.
  void Close() override;
  // The tips window on its request panel.
  void PopTips();

  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<engine::Transform> m_AlianceItemCopy;
  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIScrollView> m_ScrollView;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription m_refresh;
};
