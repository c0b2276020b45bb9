// The per-side detail of a battle report (183): for the attacker, then the defender, a heading,
// the player's kills, the heroes, a row per soldier kind and, for the defender, per trap kind.
#pragma once

#include <optional>
#include <vector>

#include "net/proto/fight.pb.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIGridExtend;
class UIProgressBar;
}  // namespace widgets

class ViewMailReportDetail : public PopupPanel {
 public:
  ViewMailReportDetail() = default;
  ViewMailReportDetail(const ViewMailReportDetail& other) : PopupPanel(other) {}

  static std::optional<fight::FightReport>& m_fightReport();  // the report shown

  static void ShowViewMailReportDetail(const fight::FightReport& report);

  // Stores the report and picks the attacker's and the defender's army entries.
  void Init(const fight::FightReport& report);
  // Rebuilds the rows of both sides.
  void Refresh();

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_ArmyGroupTitle, m_HeroParent, m_ArmyNameTitle, m_ArmyDetail,
      m_AttackDefense, m_DefenseTrapTitle, m_TrapNameTitle, m_TrapDetail;
  engine::Ref<widgets::UIGridExtend> m_grid;
  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<widgets::UIProgressBar> m_scrollBar;
  std::optional<fight::UserArmyUnit> attackUserArmy, defendUserArmy;
  std::vector<float> specialHightList;                      // one height per recorded row
  std::vector<engine::Ref<engine::Transform>> cacheTrList;  // every row made

 protected:
  void Start() override { PopupPanel::Start(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Transform> CloneTr(engine::Transform* parent, const engine::Ref<engine::Transform>& row,
                                         bool recordHeight);
  void CreateRoleType(const std::optional<fight::UserArmyUnit>& army, const fight::FightMember& member,
                      fight::RoleType role);
};
