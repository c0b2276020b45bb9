// The sweep of a stage won with three stars (command 125): the request, refused with the energy
// dialog when the energy does not pay for every run, and the result window (84), which reveals
// one cell per run each second and then the cell of the extra sweep reward.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UICenterOnChild;
class UIGrid;
class UILabel;
}  // namespace widgets

// One result cell: a run's number, experience, silver and dropped items, or the extra reward.
class ViewMissionSweepCell : public engine::Behaviour {
 public:
  ViewMissionSweepCell() = default;
  ViewMissionSweepCell(const ViewMissionSweepCell& other) : engine::Behaviour(other) {}

  void Init(const response::RewardInfo& reward, int number);
  void SetIsOther(bool other) { m_other = other; }
  void RefreshUI();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> Lab_Number, Lab_Exp, Lab_Gold;
  engine::Ref<widgets::UIGrid> _grid;
  response::RewardInfo rewardData;
  int m_Number = 0;
  bool m_other = false;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowDropItems();
  engine::Task PlaceGridAtEndOfFrame();
};

class ViewMissionSweep : public PopupPanel {
 public:
  static constexpr int kEnergyItem = 219000;  // the item that gives energy
  static constexpr float kRevealInterval = 1.0f;

  ViewMissionSweep() = default;
  ViewMissionSweep(const ViewMissionSweep& other) : PopupPanel(other) {}

  // Sweeps levelId sdNumber times (0: once) at useenrgy energy per run; CallBack runs when the
  // result window closes. Not enough energy for every run: the energy dialog, nothing sent.
  static void ShowMissionSweepView(int sdNumber, int levelId, int useenrgy, std::function<void()> CallBack);
  // The dialog that offers the energy item to use or to buy and use.
  static void CurEnergyNotEof();
  // The reply of 125 for the level it was sent for: shows the window.
  static void OnReceiveSweep(int levelId, const response::PvePanelInfo& reply);
  static std::function<void()>& closeCallBack();

  void InitData();
  // Reveals the next grid child; stops the repeating timer once all are shown.
  void Timer();
  void Close() override;

  int m_nSaodang = 0;
  int m_nlevelId = 0;
  int m_number = 0;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_scienceCopy, m_OtherGoodItem;
  response::PvePanelInfo m_data;
  engine::Ref<widgets::UICenterOnChild> uiCenterOnChild;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  // Timer's step: reveals the next cell; false (the centring off) once every cell shows.
  bool RevealNext();
  // The repeating timer: Timer now, then once each kRevealInterval of game time.
  void StartTimer();
  void StopTimer();
  engine::Ref<ViewMissionSweepCell> AddCell(engine::Transform* cellTemplate);
  bool m_timerRunning = false;
  float m_timerElapsed = 0.0f;
  int m_timerStartFrame = -1;
};
