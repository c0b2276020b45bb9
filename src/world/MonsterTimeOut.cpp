#include "world/MonsterTimeOut.h"

#include <cmath>
#include <typeinfo>

#include "core/GlobalData.h"
#include "net/proto/world.pb.h"
#include "net/records/RecordTime.h"
#include "platform/engine/Time.h"

void MonsterTimeOut::SetData(const PointInfoPtr& point) {
  _point = point;
  m_dueAt.reset();
  if (!point) return;
  const text::DateTime now = GlobalData::GetServerDateTime();
  const double seconds = std::trunc((records::DateOf(point->deadtime()) - now).TotalSeconds());
  m_dueAt = now + text::TimeSpan::FromSeconds(seconds > 0.0 ? seconds : 0.0);
}

text::DateTime MonsterTimeOut::StepTime(int frame) const {
  // Nothing ran between the step before this one and this one, so the clock read there is this
  // step's reading too; the server offset and zone are the ones it read with.
  // The type's own record compared by address: a copy of it elsewhere (another module) only
  // makes the clock be read.
  const engine::Behaviour* before = UpdatedBefore();
  if (before && &typeid(*before) == &typeid(MonsterTimeOut)) {
    const auto& other = static_cast<const MonsterTimeOut&>(*before);
    if (other.m_readFrame == frame && other.m_readPlace == updatePlace() - 1) return other.m_readAt;
  }
  return GlobalData::GetServerDateTime();
}

void MonsterTimeOut::Update() {
  if (!m_dueAt) return;
  const int frame = engine::Time::frameCount();
  const text::DateTime now = StepTime(frame);
  if (now < *m_dueAt) {
    m_readFrame = frame;
    m_readPlace = updatePlace();
    m_readAt = now;
    return;
  }
  m_readFrame = -1;  // what the call runs comes between this step and the next
  m_dueAt.reset();
  TimeOut();
}

void MonsterTimeOut::TimeOut() {
  LoadBigMapInfo::OnPointInfoTimeout(_point);
}
