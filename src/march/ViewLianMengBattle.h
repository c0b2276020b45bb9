// The alliance battle panel: the alliance's running rallies in two tabs, the rallies it started
// (tab 16) and those aimed at it (tab 17), one rally row each, kept in step with the rally
// pushes. A page of the alliance window; until that window exists it is shown on its own.
#pragma once

#include <unordered_map>
#include <vector>

#include "march/RallyCounts.h"
#include "march/ViewRallBaseInfo.h"
#include "ui/EmTabType.h"

namespace widgets {
class LoopScrollView;
class UIGrid;
class UILabel;
class UIToggle;
}  // namespace widgets

class ViewLianMengBattle : public engine::Behaviour {
 public:
  ViewLianMengBattle() = default;
  ViewLianMengBattle(const ViewLianMengBattle& other) : engine::Behaviour(other) {}

  static engine::Ref<ViewLianMengBattle>& Instance();
  // The panel on its own under the centre anchor, opened on a tab (the alliance window's battle
  // page until that window is built).
  static void ShowStandIn(int openType, int pageType);

  void SetTabType(EmTabType tab);
  void Redraw();
  virtual int GetData();
  virtual void OnRefreshItem(engine::GameObject& row, int index);

  engine::Ref<widgets::LoopScrollView> m_loopScrollView;
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> _labLeftType, _labRightType;
  engine::Ref<widgets::UIToggle> _btnAttack, _btnDefense;
  engine::Ref<engine::Transform> _tsNumAttack, _tsNumDefense;
  engine::Ref<widgets::UILabel> _labNumAttack, _labNumDefense;
  EmTabType _curTabType = EmTabType::Rally_Attack;
  std::vector<world::RallyTeamInfo>& _lstAttackTeam() { return m_sides.attack; }
  std::vector<world::RallyTeamInfo>& _lstDefenseTeam() { return m_sides.defense; }
  std::vector<world::RallyTeamInfo>* _curretTeam = nullptr;
  std::unordered_map<int, engine::Ref<ViewRallBaseInfo>> ItemBaseDic;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnChangeRally(EmRallyChange option, const world::RallyTeamInfo& info);
  void SetNum(bool attack, int count);
  void RowLeft(const world::RallyTeamInfo& team);
  RallySides m_sides;
  bool m_subscribed = false;
};
