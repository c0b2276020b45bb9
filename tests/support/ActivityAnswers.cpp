/*
 * Builds a sample activity list around a given time and answers the activity list request with it.
 * Start and end are offsets from that time, so the list is built anew for each request and its
 * phases hold whenever the request comes. The handler keeps only a clock offset, worked out once
 * when it is registered.
 */
#include "tests/support/ActivityAnswers.h"

#include <string>

#include "net/TCPGameServerCmds.h"
#include "platform/engine/WallClock.h"

namespace support {

namespace {

// Appends a record and returns it for further filling; the list owns it, so the pointer is good
// only while the list lives.
activity::ActivityInfo* Add(activity::ActivityListInfo& list, int id, int64_t start, int64_t end,
                            int noticeMinutes, int resultMinutes, const std::string& key) {
  auto* info = list.add_activity();
  info->set_activityid(id);
  info->set_starttime(static_cast<int>(start));
  info->set_endtime(static_cast<int>(end));
  info->set_noticetime(noticeMinutes);
  info->set_resulttime(resultMinutes);
  info->set_name("event_solo_name_" + key);
  info->set_desc("event_solo_desc_" + key);
  return info;
}

}  // namespace

activity::ActivityListInfo SampleActivities(int64_t now) {
  constexpr int64_t kHour = 3600;
  activity::ActivityListInfo list;
  Add(list, kActivityBeforeNotice, now + 10 * kHour, now + 20 * kHour, 60, 60, "gather");
  // Starts in 90 seconds with a notice of 10 minutes (600 seconds), so the notice has already
  // begun.
  Add(list, kActivityNotice, now + 90, now + kHour, 10, 60, "train");
  auto* opening = Add(list, kActivityOpening, now - kHour, now + 2 * kHour + 5, 60, 60, "build");
  // 350 lies past the stages 100 and 300 below but short of 600.
  opening->set_currentscore(350);
  for (const int type : {1, 2, 3}) opening->add_questtypelist(type);
  const int stages[][2] = {{100, 1}, {300, 2}, {600, 3}};
  for (const auto& [score, reward] : stages) {
    auto* part = opening->add_activityscorerewardpart();
    part->set_score(score);
    part->set_rewardid(reward);
  }
  const int ranges[][3] = {{1, 0, 3}, {2, 5, 1}, {6, 20, 2}};
  for (const auto& [first, last, reward] : ranges) {
    auto* part = opening->add_activityrankrewardpart();
    part->set_rankstart(first);
    part->set_rankend(last);
    part->set_rewardid(reward);
  }
  // Ended 10 minutes ago with 30 minutes of result, so 20 remain; the next one ended two hours
  // ago, well past its 30.
  Add(list, kActivityResult, now - 3 * kHour, now - 10 * 60, 60, 30, "hunt");
  Add(list, kActivityOver, now - 5 * kHour, now - 2 * kHour, 60, 30, "hunt");
  return list;
}

void AddActivityAnswers(FakeGameServer& server, const response::LoginResponse& seed) {
  constexpr int cmd = Network::ToInt(Network::TCPGameServerCmds::ACTIVITY_MESSAGE);
  // A seed without a server time (0) leaves the wall clock unmoved.
  const int64_t offset = seed.servertime() > 0 ? seed.servertime() - engine::WallClock::NowSeconds() : 0;
  server.AnswerWith(cmd, [offset](const ClientPacket&) {
    return std::vector{ServerPacket::Of(cmd, SampleActivities(engine::WallClock::NowSeconds() + offset))};
  });
}

}  // namespace support
