// The countdown on a monster's figure: when the monster's dead time has come, the point block
// cache learns that the point is empty. One pending call per figure: each refresh replaces it,
// and a hidden figure calls nothing. A figure whose step comes right after another figure's in the
// frame's walk, with nothing run between them, takes the server time that one read instead of
// reading the clock again (a second reading would be taken at the same point of the run).
#pragma once

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/text/DateTime.h"
#include "world/LoadBigMapInfo.h"

class MonsterTimeOut : public engine::Behaviour {
 public:
  MonsterTimeOut() = default;
  MonsterTimeOut(const MonsterTimeOut& other) : engine::Behaviour(other) {}  // a copy starts idle

  // Keeps the point and schedules TimeOut after the whole seconds from the server's now to its
  // deadTime, replacing the call scheduled before. A dead time already past calls at the next
  // frame.
  void SetData(const PointInfoPtr& point);
  // Tells the point block cache that the point's time is up.
  void TimeOut();
  bool IsScheduled() const { return m_dueAt.has_value(); }

  PointInfoPtr _point;

 protected:
  void Update() override;
  void OnDisable() override { m_dueAt.reset(); }

 private:
  // The server time for this step: the one the figure stepped right before this one read in its
  // step of this frame, or the clock's.
  text::DateTime StepTime(int frame) const;

  std::optional<text::DateTime> m_dueAt;  // server time of the scheduled call
  // The server time read in this figure's last step that called nothing, with the frame and the
  // place in the walk of that step (-1: none).
  int m_readFrame = -1;
  int m_readPlace = -1;
  text::DateTime m_readAt;
};
