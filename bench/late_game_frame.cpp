// The client's frame for a late-game player: after the login reply (40 buildings with their icons
// and plates, 20 running queues, 5 producing resources, 200 heroes, 1,000 bag items), with 200
// mails, 500 chat lines, 200 map points and 50 other players' marches in the stores, the HUD and
// the hero bag open, 10,000 frames of 1/30 s, each with one push of the mix a server sends: a
// resource push, a queue push, a march push or a chat line, in turn. The pushes go through the
// connection's hand-over queue and its dispatch, the chat line through the chat plug-in's
// delivery. Two scenes, one benchmark each:
// - the home city (BM_LateGameFrame), the scene the login ends in: the map points and marches are
//   held in their stores (the march pushes land in the march table) but not drawn;
// - the kingdom map (BM_LateGameKingdomFrame), entered from the city as the navigation's button
//   does: the 200 points shown with their models and labels, the 50 marches moving with their
//   arrows and figures, each march push drawing its march anew.
// The reference, in the same iterations: plain structs updated by one loop doing the same
// per-object work for the same frames: the queues' timers, the production, the screen positions
// of the buildings' icons and plates (in the city) or of the points' labels and the marches'
// places along their paths (on the map), and the same pushes decoded with libprotobuf into those
// structs (the chat line parsed with nlohmann::json and read field by field into a plain line of
// its own, not through the client's JSON reader, which is under test), the HUD's resource texts
// made anew.
// Printed: the time per frame of each, the ratio (project / reference, lower is better) and the
// resident memory once the player is in; noted in docs/PERFORMANCE.md. Run one benchmark a
// process (--benchmark_filter) for its resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <deque>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "LateGamePlayer.h"
#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "net/ReceivedMessage.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Screen.h"
#include "player/CItemManage.h"
#include "player/DataModel.h"
#include "player/QueueListManage.h"
#include "tests/support/ResidentMemory.h"
#include "world/BuildingHeadManage.h"
#include "world/TileCal45.h"
#include "world/WorldBuildingType.h"
#include "world/WorldMap.h"

namespace {

constexpr int kFrames = 10'000;
constexpr double kFrame = 1.0 / 30.0;
constexpr int kResourcePush = 10002, kQueuePush = 10001, kMarchPush = 10007;

// One frame's push: a server message, or (cmd 0) a chat delivery.
struct Push {
  int cmd = 0;
  std::vector<uint8_t> body;
  std::string chat;
};

template <class Record>
std::vector<uint8_t> Bytes(const Record& record) {
  const std::string encoded = record.SerializeAsString();
  return {encoded.begin(), encoded.end()};
}

std::vector<Push> Pushes(int now) {
  std::vector<Push> pushes(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    Push& push = pushes[static_cast<std::size_t>(i)];
    const int round = i / 4;
    switch (i % 4) {
      case 0: {
        common::UserResource resource;
        resource.set_food(4'000'000 + round * 13);
        resource.set_wood(3'000'000 + round * 7);
        resource.set_stone(1'500'000 + round);
        resource.set_ore(900'000);
        resource.set_silver(600'000);
        resource.set_gold(12'000);
        push = {kResourcePush, Bytes(resource), {}};
        break;
      }
      case 1: {
        response::UserQueue queue;
        const int qid = 1 + round % bench::kLateQueues;
        queue.set_qid(qid);
        queue.set_type(1 + qid % 16);
        queue.set_starttime(now - 60 * qid);
        queue.set_finishtime(now + 100'000 + 600 * qid - round);
        queue.set_endtime(now + 100'000 + 600 * qid - round);
        push = {kQueuePush, Bytes(queue), {}};
        break;
      }
      case 2:
        // Under way: left between 20 and 120 s before the client's start.
        push = {kMarchPush,
                Bytes(bench::LateMarch(1 + round % bench::kLateMarches, now - 120 + round % 100)),
                {}};
        break;
      default: push = {0, {}, bench::LateChatDelivery(bench::kLateChatLines + round, 1, now)}; break;
    }
  }
  return pushes;
}

// The reference's state: what the frame updates, in plain structs.
struct Plain {
  struct Queue {
    int qid = 0, type = 0;
    int64_t start = 0, finish = 0;
    double left = 0, progress = 0;
  };
  struct Resource {
    double value = 0, perSecond = 10, cap = 1e9;
  };
  struct Head {
    glm::vec3 world{}, screen{};
  };
  struct March {
    int64_t uid = 0;
    int type = 0, state = 0, start = 0, arrive = 0;
    glm::ivec2 from{}, to{};
    std::string tag, name;
    glm::vec3 at{};   // on the map: where the figure has got to
    float arrow = 0;  // and its arrow's texture offset
  };
  std::vector<Queue> queues = std::vector<Queue>(bench::kLateQueues + 1);
  std::vector<Resource> resources = std::vector<Resource>(bench::kLateResources);
  int64_t amounts[6] = {};
  std::string hudTexts[6];
  std::vector<Head> heads;
  // A chat line: the fields the client keeps of it.
  struct ChatLine {
    std::string id, name, message, level, modId, messageId, asn, allianceId;
    int rank = 0, k = 0, x = 0, y = 0, z = 0;
    bool mouth = false;
  };
  std::unordered_map<int64_t, March> marches;
  std::deque<ChatLine> chat;
  bool walkMarches = false;  // on the map: the marches move along their paths

  void Take(const Push& push) {
    switch (push.cmd) {
      case kResourcePush: {
        common::UserResource r;
        r.ParseFromArray(push.body.data(), static_cast<int>(push.body.size()));
        const int64_t values[6] = {r.food(), r.wood(), r.stone(), r.ore(), r.silver(), r.gold()};
        for (int k = 0; k < 6; ++k) {
          amounts[k] = values[k];
          hudTexts[k] = std::to_string(values[k]);
        }
        break;
      }
      case kQueuePush: {
        response::UserQueue q;
        q.ParseFromArray(push.body.data(), static_cast<int>(push.body.size()));
        Queue& kept = queues[static_cast<std::size_t>(q.qid())];
        kept.qid = q.qid();
        kept.type = q.type();
        kept.start = q.starttime();
        kept.finish = q.finishtime();
        break;
      }
      case kMarchPush: {
        world::MarchInfo m;
        m.ParseFromArray(push.body.data(), static_cast<int>(push.body.size()));
        March& kept = marches[m.marchid()];
        kept.uid = m.uid();
        kept.type = m.marchtype();
        kept.state = m.state();
        kept.start = m.marchstarttime();
        kept.arrive = m.marcharrive();
        kept.from = {m.startpoint().x(), m.startpoint().y()};
        kept.to = {m.target().x(), m.target().y()};
        kept.tag = m.tag();
        kept.name = m.name();
        break;
      }
      default: TakeChat(push.chat);
    }
  }
  // The chat delivery: a JSON list of lines, each read key by key; a line whose sender id is no
  // number is dropped, as the client drops it.
  template <class V>
  static void Read(const nlohmann::json& line, const char* key, V& into) {
    const auto it = line.find(key);
    if (it != line.end() && !it->is_null()) it->get_to(into);
  }
  void TakeChat(const std::string& text) {
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return;
    for (const nlohmann::json& item : list) {
      if (!item.is_object()) continue;
      ChatLine line;
      Read(item, "ID", line.id);
      Read(item, "Name", line.name);
      Read(item, "Message", line.message);
      Read(item, "Level", line.level);
      Read(item, "ModId", line.modId);
      Read(item, "MessageId", line.messageId);
      Read(item, "allianceRank", line.rank);
      Read(item, "asn", line.asn);
      Read(item, "allianceId", line.allianceId);
      Read(item, "IsMouth", line.mouth);
      Read(item, "K", line.k);
      Read(item, "X", line.x);
      Read(item, "Y", line.y);
      Read(item, "Z", line.z);
      int64_t sender = 0;
      const char* end = line.id.data() + line.id.size();
      const auto [at, error] = std::from_chars(line.id.data(), end, sender);
      if (line.id.empty() || error != std::errc() || at != end) continue;
      chat.push_back(std::move(line));
    }
    while (chat.size() > static_cast<std::size_t>(bench::kLateChatLines)) chat.pop_front();
  }
  void Step(const glm::mat4& viewProjection, float width, float height) {
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (Queue& q : queues) {
      q.left = static_cast<double>(q.finish) - now;
      q.progress = q.finish > q.start ? 1.0 - q.left / static_cast<double>(q.finish - q.start) : 1.0;
    }
    for (Resource& r : resources) r.value = std::min(r.cap, r.value + r.perSecond * kFrame);
    for (Head& h : heads) {
      const glm::vec4 clip = viewProjection * glm::vec4(h.world, 1.0f);
      h.screen = {(clip.x / clip.w * 0.5f + 0.5f) * width, (clip.y / clip.w * 0.5f + 0.5f) * height, clip.w};
    }
    if (!walkMarches) return;
    for (auto& [id, m] : marches) {
      const glm::vec2 from = TileCal45::GetTilePosition(m.from.x, m.from.y);
      const glm::vec2 to = TileCal45::GetTilePosition(m.to.x, m.to.y);
      const double share =
          m.arrive > m.start ? std::clamp((now - m.start) / (m.arrive - m.start), 0.0, 1.0) : 1.0;
      m.at = glm::mix(glm::vec3(from.x, 0.005f, from.y), glm::vec3(to.x, 0.005f, to.y),
                      static_cast<float>(share));
      m.arrow -= 0.8f * static_cast<float>(kFrame);
    }
  }
};

// Whether the late-game player's state came in whole.
bool StateWhole(const bench::LateGameClient& client) {
  return CBuildingManage::GetAllBuilding().size() == bench::kLateBuildings &&
         QueueListManage::GetAllQueueList().size() == bench::kLateQueues &&
         GlobalData::GetAllUserHero().size() == bench::kLateHeroes &&
         CItemManage::GetAllItemData().size() >= bench::kLateItems &&
         CMailManage::MailCount() == bench::kLateMails &&
         client.chat->All_World_ChatData.size() == bench::kLateChatLines &&
         MapManager::DicMapMarch().size() == bench::kLateMarches && client.window;
}

// The frames of both scenes and their reference, in turns in each iteration.
void RunFrames(benchmark::State& state, bench::LateGameClient& client, Plain& plain, double residentMb) {
  const std::vector<Push> pushes = Pushes(client.now);
  const auto camera = engine::Camera::main();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());

  double project = 0, reference = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    for (const Push& push : pushes) {
      if (push.cmd != 0) {
        const Network::ReceivedMessage message{push.cmd, 0, push.body};
        Network::PlayerNetwork::QueueSocketMessages({&message, 1});
      } else {
        client.chat->ReceiveNewData(push.chat);
      }
      client.Frame(kFrame);
    }
    project += bench::SecondsSince(start);

    start = bench::Clock::now();
    for (const Push& push : pushes) {
      plain.Take(push);
      const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
      plain.Step(viewProjection, width, height);
    }
    reference += bench::SecondsSince(start);
    benchmark::DoNotOptimize(plain.heads.data());
  }
  bench::SetRatio(state, project, reference);
  const double frames = static_cast<double>(state.iterations()) * kFrames;
  state.counters["project_us_per_frame"] = 1e6 * project / frames;
  state.counters["reference_us_per_frame"] = 1e6 * reference / frames;
  state.counters["resident_mb_after_login"] = residentMb;
  int objects = 0;
  state.counters["window_widgets"] = client.WindowWidgets(objects);
  state.counters["window_objects"] = objects;
}

void BM_LateGameFrame(benchmark::State& state) {
  ClientContext context;
  bench::LateGameClient client;
  client.ApplyLogin(bench::LateGameBody(client.now));
  client.DrawCity();
  client.FillStores();
  const double residentMb = testsupport::ResidentMb();
  if (!StateWhole(client) || client.positions.plates.size() != bench::kLateBuildings) {
    state.SkipWithError("the late-game player's state did not come in whole");
    return;
  }
  Plain plain;
  for (CBuilding* building : CBuildingManage::GetAllBuilding()) {
    const glm::vec3 at = building->BuildingGObject()->transform().position();
    plain.heads.push_back({at + glm::vec3(0, 6, 0), {}});   // the status icon
    plain.heads.push_back({at + glm::vec3(0, -1, 0), {}});  // the level plate
  }
  RunFrames(state, client, plain, residentMb);
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LateGameKingdomFrame(benchmark::State& state) {
  ClientContext context;
  bench::LateGameClient client;
  client.ApplyLogin(bench::LateGameBody(client.now));
  client.DrawCity();
  client.FillStores();
  if (!StateWhole(client) || !client.EnterKingdom()) {
    state.SkipWithError("the late-game player's kingdom map did not come up whole");
    return;
  }
  const double residentMb = testsupport::ResidentMb();
  // The reference: a label over each point's model, the marches as the map's table holds them.
  Plain plain;
  plain.walkMarches = true;
  const auto camera = engine::Camera::main();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  int inView = 0;
  for (const auto& [key, model] : WorldMap::Instance()->worldingBuildingDic) {
    const glm::vec3 at = model->transform().position();
    plain.heads.push_back({at + glm::vec3(0, 1, 0), {}});
    const glm::vec3 screen = camera->WorldToScreenPoint(at);
    inView += screen.z > 0 && screen.x >= 0 && screen.x <= width && screen.y >= 0 && screen.y <= height;
  }
  for (const auto& [id, march] : MapManager::DicMapMarch()) {
    Plain::March& kept = plain.marches[id];
    const world::MarchInfo& m = march.record;
    kept = {m.uid(),
            m.marchtype(),
            m.state(),
            m.marchstarttime(),
            m.marcharrive(),
            {m.startpoint().x(), m.startpoint().y()},
            {m.target().x(), m.target().y()},
            m.tag(),
            m.name()};
  }
  state.counters["points_in_view"] = inView;
  state.counters["labels"] = static_cast<double>(BuildingHeadManage::objectDic().size());
  state.counters["marches_drawn"] = static_cast<double>(MapManager::DicPathGuids().size());
  RunFrames(state, client, plain, residentMb);
}
BENCHMARK(BM_LateGameKingdomFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
