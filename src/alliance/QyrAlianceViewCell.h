// One alliance row of the search list and of the player's applications: the alliance's name,
// might, gift level, language, members and badge, and an action button that joins an alliance
// anyone may join, applies to one that approves its members, shows a pending application, or
// (on an application row) withdraws it.
#pragma once

#include <functional>

#include "net/proto/alliance.pb.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class QyrAlianceViewCell : public engine::Behaviour {
 public:
  static constexpr int kSearchRow = 1;
  static constexpr int kApplicationRow = 2;

  QyrAlianceViewCell() = default;
  QyrAlianceViewCell(const QyrAlianceViewCell& other) : engine::Behaviour(other) {}

  // A search row.
  void Init(const alliance::AllianceSimpleInfo& info);
  // A row of type cellType; onWithdrawn runs after a withdrawal.
  void Init(const alliance::AllianceSimpleInfo& info, std::function<void()> onWithdrawn, int cellType);
  // The action button by the row type, the pending applications and the join type.
  void RefreshBtnState();
  void OnJoinBtnClick();
  // Joins an alliance anyone may join (305): the returned record becomes the player's, the
  // system line announces the new member, the alliance main window opens on its information tab
  // and window 91 hides; a biOption other than 0 posts that alliance analytics record.
  static void JoinAlliance(int allianceId, int biOption);
  void OnApplyBtnClick();
  void OnResrtBtnClick();
  void OnPublicBtnClick();
  void SureCallBack();
  void CancelCallBack() {}

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> Lab_AlianceName, Lab_Power, Lab_GiftLeve, Label_Langune, Label_PeopleNumber;
  engine::Ref<widgets::UILabel> m_Btn_lable;
  engine::Ref<widgets::UIButton> m_ApplyAliance_btn, m_AlianceInfor_btn;
  engine::Ref<widgets::UISprite> AlianceIcon;
  int cell_type = kSearchRow;
  alliance::AllianceSimpleInfo AlianceData;
  std::function<void()> OnRestrtClick;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
  void ShowData();
  // The action button shows this sprite and text and runs only `action` (none: nothing).
  void SetAction(void (QyrAlianceViewCell::*action)(), const char* sprite, const char* key);
};
