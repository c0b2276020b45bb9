// The public page of an alliance (window 130): badge, names, gift level, leader, join type,
// slogan, might, members, language and public description as outsiders see them (344); from it a
// player joins (305) or applies (312), opens the alliance's message board, ranking and member
// list or writes to its leader, and an officer of rank 4 or 5 of that alliance edits the
// description (319).
#pragma once

#include <optional>
#include <string>

#include "net/proto/alliance.pb.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class QyrAliancePublic : public PopupPanel {
 public:
  QyrAliancePublic() = default;
  QyrAliancePublic(const QyrAliancePublic& other) : PopupPanel(other) {}

  // Shows window 130 under the centre anchor (remove time 5) and loads that alliance.
  static engine::Ref<QyrAliancePublic> ShowPublic(int allianceId, int type);

  // Asks the server for the alliance (344); its reply shows it. Type 1 hides the join button.
  void InitData(int allianceId, int type);
  void RefreshView();
  // The join button by the pending applications and the join type.
  void RefreshBtnState();
  // The description editor: the text dialog, then 319.
  void OndesChangeClick();
  void OnApplyBtnClick();
  void OnOutliuyanBtnClick();
  void OnPowerRankBtnClick();
  void OnAliancememberBtnClick();
  void OnSendMailBtnClick();

  std::optional<alliance::AllianceInfo> m_aliancedata;
  int ViewType = 0;
  engine::Ref<widgets::UISprite> AlianceIcon;
  engine::Ref<widgets::UILabel> Aliance_Name_Suoxie, GiftLeve, Aliance_lable, Label_JoinType, Label_GunDun,
      Aliance_power, Aliance_mamber, main_langue, public_lable, Public_Lable, m_ApplyLabel;
  engine::Ref<widgets::UIButton> ApplyBtn, Outliuyan, PowerRank, Aliancemember, MailBtn, ChangeBtn,
      ChangePublicBtn;

 protected:
  void Awake() override;

 private:
  // The join button runs `action` only (none: nothing) with that sprite and caption.
  void SetApply(void (QyrAliancePublic::*action)(), const char* sprite, const char* key);
  void Join();
  void Apply();
};
