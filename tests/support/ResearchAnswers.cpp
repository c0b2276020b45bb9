/*
 * Answers a research request from its row id alone, keeping no state between requests. A research
 * at once gets a single reply; a queued one gets the reply, then the queue, then the science
 * record again as a push.
 */
#include "tests/support/ResearchAnswers.h"

#include <ctime>

#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

namespace {

constexpr int kResearch = 181;
constexpr int kSciencePush = 10009;
constexpr int kQueuePush = 10001;
constexpr int kResearchQueue = 8;

std::vector<ServerPacket> Answer(const ClientPacket& request) {
  request::BuildingReq req;
  const auto body = request.Inflated();
  // A body that does not parse or names no item gets no packets at all.
  if (!req.ParseFromArray(body.data(), static_cast<int>(body.size())) || !req.has_item1()) return {};
  const int rowId = req.item1().itemid();
  // Integer division drops the level: row 200103 gives group 200100 and level 3.
  const int group = rowId / 100 * 100;
  const int level = rowId % 100;
  response::UserScience science;
  science.set_scienceid(group);
  if (req.isimmediately()) {
    science.set_level(level);
    science.set_state(0);
    return {ServerPacket::Of(kResearch, science)};
  }
  // The queued level is not reached yet, so the science still shows the one below.
  science.set_level(level - 1);
  science.set_state(1);
  const int now = static_cast<int>(std::time(nullptr));
  response::UserQueue queue;
  queue.set_qid(800000 + group / 100);
  queue.set_type(kResearchQueue);
  queue.set_itemid(group);
  queue.set_level(level);
  queue.set_starttime(now);
  queue.set_finishtime(now + kFakeResearchSeconds);
  queue.set_endtime(now + kFakeResearchSeconds);
  return {ServerPacket::Of(kResearch, science), ServerPacket::Of(kQueuePush, queue),
          ServerPacket::Of(kSciencePush, science)};
}

}  // namespace

void AddResearchAnswers(FakeGameServer& server) {
  server.AnswerWith(kResearch, &Answer);
}

}  // namespace support
