// The war hall's building window (window 112): the player's rally capacity and the counts of the
// alliance's running rallies, attacks and rallies aimed at the alliance, each opening the
// alliance window's battle page on its tab; without an alliance only a notice.
#pragma once

#include "city/ViewBuildBase.h"
#include "march/RallyCounts.h"

class CSLGObject;

class ViewWarHall : public ViewBuildBase {
 public:
  ViewWarHall() = default;
  ViewWarHall(const ViewWarHall& other) : ViewBuildBase(other) {}

  // From a tap on the war hall: its building becomes the current one; nothing for none.
  static void ShowViewWarHall(CSLGObject* obj);
  static void ShowViewWarHall();
  static void CloseCollege();

  void BuildInfoCloseCallBack() override;
  void CloseView() override;
  void RallOriginOnClick();
  void RallDefenseOnClick();
  // A side's count: its badge and, for an empty side, its notice.
  void SetNum(int tab, int count);

  engine::Ref<widgets::UIButton> _btnRallOrigin, _btnRallDefense;
  engine::Ref<widgets::UILabel> _labRallSize, _labNumAttack, _labNumDefense, _labNoAttack, _labNoDefense,
      _labNoAlliance;
  engine::Ref<engine::Transform> _tsNumAttack, _tsNumDefense, _tsBattle;
  std::vector<world::RallyTeamInfo>& _lstAttackTeam() { return m_sides.attack; }
  std::vector<world::RallyTeamInfo>& _lstDefenseTeam() { return m_sides.defense; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void InitData() override { ViewBuildBase::InitData(); }
  void GetUI() override { ViewBuildBase::GetUI(); }
  void RefreshUI() override { ViewBuildBase::RefreshUI(); }

 private:
  void OnChangeRally(EmRallyChange option, const world::RallyTeamInfo& info);
  RallySides m_sides;
  bool m_subscribed = false;
};
