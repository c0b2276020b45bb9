// The member list (94): one alliance's members grouped by rank under title rows that fold and
// unfold, each member row with one button that does what the list was opened for (manage, march
// to the member, hand over the leadership, or nothing for another alliance's members).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "alliance/AllianceScreens.h"
#include "alliance/QyrAlianceController_Leve.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGridExtend.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

// One rank group of the member list.
struct QyrTitleInfor {
  QyrAlianceController_Leve m_Member_level = Not_set;
  bool m_IsOpen = true;
  std::vector<alliance::AllianceMemberInfo> m_Mebers_info;
};

// One row of the member list: a group's title or a member.
class QyrAlianceMembersCell : public engine::Behaviour {
 public:
  QyrAlianceMembersCell() = default;
  QyrAlianceMembersCell(const QyrAlianceMembersCell&) = default;

  // The row-button captions by mode.
  static constexpr std::array<const char*, 6> functionTitleArr = {
      "alliance_rally_001", "alliance_rally_004", "alliance_rally_003",
      "alliance_rally_002", "mail_subtitle_4009", "alliance_function_030"};
  // The title row's height in the grid.
  static constexpr float kTitleHeight = 50.0f;

  // A title row of the group of that rank.
  void Init(int rank, int count, bool isOpen, std::function<void(int)> onTitleClick);
  // A member row in the list's mode.
  void Init(const alliance::AllianceMemberInfo& member, QyrAlianceMembers_ViewType mode,
            std::function<void()> onRefresh);
  // Fills the labels and sprites of a title or a member row.
  void NormalDataRefresh();
  // The row-button caption of the row's mode.
  void RefreshUI();
  // The title folds or unfolds its group; a member row acts by the list's mode.
  void OnBtnClick();
  // The arrow: turned to 90 degrees for a folded group with members, else 0.
  void TurnArrow();
  // Finds the widgets and binds the button, once (also before the row first wakes).
  void Find();

  engine::Ref<widgets::UISprite> Sprit_jieji, Sprit_Icon, Sprit_Isopen;
  engine::Ref<widgets::UILabel> Lab_Members_name, Lab_Members_power, Lab_Members_kill, Lab_Menber_time,
      Lab_NickName, lab_leve_Number, Lab_Members_number, manageLable, Lab_FunctionTitle;
  engine::Ref<widgets::UIButton> Funstion_btn;

  alliance::AllianceMemberInfo AlianceData;
  std::function<void(int)> OnMemberChange;  // title rows: the list's fold
  std::function<void()> OnRefresh;          // member rows: the list's reload
  int m_Member_leve = 0;                    // the title's rank; 0 on member rows
  QyrAlianceMembers_ViewType m_cell_type = QyrAlianceMembers_ViewType::Manger;
  bool m_IsTitle = false;
  bool m_IsOpen = true;
  int m_Members_number = 0;

 protected:
  void Awake() override { Find(); }
  void OnEnable() override { RefreshUI(); }

 private:
  bool m_found = false;
};

class QyrAlianceMembers : public PopupPanel {
 public:
  QyrAlianceMembers() = default;
  QyrAlianceMembers(const QyrAlianceMembers& other) : PopupPanel(other) {}

  // Shows window 94 under the centre anchor (remove time 5) in that mode for that alliance.
  static engine::Ref<QyrAlianceMembers> ShowMembers(QyrAlianceMembers_ViewType mode, int allianceId);
  // Hides window 94 (remove time 5).
  static void CloseAlianceMembers();
  // The leadership handed over from a row in mode abdicate: asks twice, then sends 311.
  static void HandOverLeadership(const alliance::AllianceMemberInfo& member);

  void SetCellType(QyrAlianceMembers_ViewType mode, int allianceId);
  // Asks the server for the members of m_Alliance_id; the reply rebuilds the list.
  void InitData();
  // Rebuilds the list from a member list reply.
  void OnReceiveMembers(const alliance::MemberListResp& reply);
  void ON_RankLeveBtnClick();
  // Folds or unfolds the group of that rank in place.
  void OnTitleClick(int rank);
  void Close() override;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIGridExtend> m_gridTr;
  engine::Ref<engine::Transform> m_AlianceItemCopy, m_AlianceTitleCopy;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UIButton> m_RankLeve;
  std::array<QyrTitleInfor, 5> m_Mebers_info;  // ranks 5, 4, 3, 2, 1
  int m_Alliance_id = 0;
  QyrAlianceMembers_ViewType m_cell_type = QyrAlianceMembers_ViewType::Manger;

 protected:
  void Awake() override;
  void OnDisable() override { DestroyRows(); }

 private:
  void DestroyRows();
  void BuildRows();
  // The title row of a group, hung last below the grid.
  engine::Ref<engine::Transform> AddTitle(const QyrTitleInfor& group);
  // A member row, hung below the grid at that child index (-1: last).
  engine::Ref<engine::Transform> AddMember(const alliance::AllianceMemberInfo& member, int index);
  // The laid-out rows (active children of the grid), in order.
  std::vector<engine::Transform*> Rows() const;
  // Special height for every title row among the rows, numbered from 0; stops after `upTo`.
  void MarkTitles(const engine::Transform* upTo);
  void LayOut();
  QyrTitleInfor* GroupOf(int rank);
};
