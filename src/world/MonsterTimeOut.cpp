#include "world/MonsterTimeOut.h"

#include <cmath>

#include "core/GlobalData.h"
#include "net/proto/world.pb.h"
#include "net/records/RecordTime.h"

void MonsterTimeOut::SetData(const PointInfoPtr& point) {
  _point = point;
  m_dueAt.reset();
  if (!point) return;
  const text::DateTime now = GlobalData::GetServerDateTime();
  const double seconds = std::trunc((records::DateOf(point->deadtime()) - now).TotalSeconds());
  m_dueAt = now + text::TimeSpan::FromSeconds(seconds > 0.0 ? seconds : 0.0);
}

void MonsterTimeOut::Update() {
  if (!m_dueAt || GlobalData::GetServerDateTime() < *m_dueAt) return;
  m_dueAt.reset();
  TimeOut();
}

void MonsterTimeOut::TimeOut() {
  LoadBigMapInfo::OnPointInfoTimeout(_point);
}
