// The member ranking (120): the own alliance's members by power, highest first, with the
// player's own place marked and repeated in the header.
#pragma once

#include <vector>

#include "net/proto/alliance.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

class QyrRankListCell : public engine::Behaviour {
 public:
  // Finds the widgets and hides the highlight, once (also before the row first wakes).
  void Find();

  engine::Ref<widgets::UILabel> Lab_RankNumber, Lab_PlayerName, Lab_PlayerPower;
  engine::Ref<widgets::UISprite> Spr_Select;
  engine::Ref<widgets::UIButton> Btn_PlayerInfor;  // the player information: does nothing

 protected:
  void Awake() override { Find(); }

 private:
  bool m_found = false;
};

class QyrRankList : public PopupPanel {
 public:
  QyrRankList() = default;
  QyrRankList(const QyrRankList& other) : PopupPanel(other) {}

  // Shows window 120 under the centre anchor (remove time 5) and asks for that alliance's members.
  static engine::Ref<QyrRankList> ShowRankList(int allianceId);
  // The members sorted by power, highest first; equal powers keep their order.
  static std::vector<alliance::AllianceMemberInfo> ByPower(const alliance::MemberListResp& reply);

  void SetAlianceId(int allianceId);
  void OnReceiveMembers(const alliance::MemberListResp& reply);
  void Close() override;

  engine::Ref<engine::Transform> m_gridTr, m_AlianceItemCopy;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UILabel> Lab_RankLeve, Lab_PlayerPower;
  std::vector<engine::Ref<engine::Transform>> m_rows;

 protected:
  void Awake() override;
  void OnDisable() override;
};
