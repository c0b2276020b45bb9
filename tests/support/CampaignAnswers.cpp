/*
 * Plays the server's part in the campaign from one shared CampaignState, which holds the book, the
 * stars per stage and the energy left. AddCampaignAnswers registers a handler per command; each
 * decodes the request, calls one method of the state and wraps the result in packets. A stage is
 * open when m_stars has an entry for it, even with 0 stars, and End adds the entry of the next
 * stage. The public methods take the lock themselves, so they must not call one another.
 */
#include "tests/support/CampaignAnswers.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

namespace {

class CampaignState : public CampaignRecords {
 public:
  // Opens the first stage of each chapter with 0 stars, then lays the won stages over that, so a
  // first stage won before keeps its stars. A won stage does not open its successor here; only End
  // does that.
  explicit CampaignState(CampaignBook book) : m_book(std::move(book)), m_energy(m_book.energy) {
    for (const auto& chapter : m_book.chapters)
      if (!chapter.levels.empty()) m_stars[chapter.levels.front()] = 0;
    for (const auto& [level, star] : m_book.won) m_stars[level] = star;
  }

  int Energy() const override {
    std::lock_guard guard(m_lock);
    return m_energy;
  }

  int Stars(int levelId) const override {
    std::lock_guard guard(m_lock);
    const auto it = m_stars.find(levelId);
    return it == m_stars.end() ? -1 : it->second;
  }

  response::UserPveList Chapter(int mapId) const {
    std::lock_guard guard(m_lock);
    response::UserPveList list;
    if (m_book.chapters.empty()) return list;
    const auto found = std::find_if(m_book.chapters.begin(), m_book.chapters.end(),
                                    [mapId](const CampaignChapter& c) { return c.mapId == mapId; });
    // An unknown id falls back to the first chapter, and the reply then carries that chapter's map
    // id, not the requested one.
    const CampaignChapter& chapter = found == m_book.chapters.end() ? m_book.chapters.front() : *found;
    list.set_mapid(chapter.mapId);
    bool current = false;
    for (int level : chapter.levels) {
      const auto it = m_stars.find(level);
      if (it == m_stars.end()) continue;
      *list.add_userpvelist() = Record(level, it->second);
      // With 10301 won and 10302 just opened, 10302 becomes the current stage. When every open
      // stage has stars, the last one listed is taken below.
      if (!current && it->second <= 0) {
        list.set_currentlevelid(level);
        current = true;
      }
    }
    if (!current && list.userpvelist_size() > 0)
      list.set_currentlevelid(list.userpvelist().rbegin()->levelid());
    for (int id : m_book.unlockMap) list.mutable_unlockmap()->add_array(id);
    return list;
  }

  response::PvePanelInfo Start(int levelId) const {
    std::lock_guard guard(m_lock);
    response::PvePanelInfo reply;
    // Looked up with find, not with the index operator, which would add an entry and so open the
    // stage.
    const auto it = m_stars.find(levelId);
    *reply.mutable_currentuserpve() = Record(levelId, it == m_stars.end() ? 0 : it->second);
    return reply;
  }

  // The sweep's reply and the energy left, or none when it is refused.
  std::optional<std::pair<response::PvePanelInfo, response::EnergyInfo>> Sweep(int levelId, int runs) {
    std::lock_guard guard(m_lock);
    const auto it = m_stars.find(levelId);
    const int cost = runs * m_book.runEnergy;
    // Fewer than one run is refused as well: a negative count would give a negative cost and add
    // energy. The check and the deduction share one lock, so two sweeps cannot spend the same
    // energy.
    if (it == m_stars.end() || it->second < 3 || runs < 1 || cost > m_energy) return std::nullopt;
    // With 6 energy a run, three runs take 18 of 60 and leave 42.
    m_energy -= cost;
    response::PvePanelInfo reply;
    *reply.mutable_currentuserpve() = Record(levelId, it->second);
    for (int run = 0; run < runs; ++run) {
      auto* reward = reply.add_rewardlist();
      for (const auto& item : m_book.drops) *reward->add_itemlist() = item;
      reward->set_exp(m_book.heroExp);
      reward->mutable_resource()->set_silver(m_book.runSilver);
    }
    for (const auto& item : m_book.sweepExtra) *reply.mutable_mopupextra()->add_itemlist() = item;
    // The total over the runs, while each reward above holds the experience of a single run: 3
    // runs of 100 give 300 here.
    reply.set_hero_exp(m_book.heroExp * runs);
    response::EnergyInfo energy;
    energy.set_actionenergy(m_energy);
    return std::pair{reply, energy};
  }

  // Records the stars; returns the reply and the records to push (the stage, then the next).
  std::pair<response::PvePanelInfo, std::vector<response::UserPve>> End(int levelId, int star) {
    std::lock_guard guard(m_lock);
    // Keeps the best result: a stage with three stars that is won again with one stays at three. A
    // stage without a record gets one here.
    m_stars[levelId] = std::max(m_stars[levelId], star);
    std::vector<response::UserPve> pushes{Record(levelId, m_stars[levelId])};
    for (const auto& chapter : m_book.chapters) {
      const auto at = std::find(chapter.levels.begin(), chapter.levels.end(), levelId);
      // The end test comes first, because at + 1 may only be formed from a found stage. A
      // chapter's last stage opens nothing.
      if (at == chapter.levels.end() || at + 1 == chapter.levels.end()) continue;
      // Leaves an existing record alone, so replaying a stage does not reset the stars of the next
      // one.
      m_stars.try_emplace(*(at + 1), 0);
      pushes.push_back(Record(*(at + 1), m_stars[*(at + 1)]));
    }
    response::PvePanelInfo reply;
    *reply.mutable_currentuserpve() = pushes.front();
    auto* reward = reply.mutable_reward();
    for (const auto& item : m_book.drops) *reward->add_itemlist() = item;
    reward->set_exp(m_book.heroExp);
    reply.set_hero_exp(m_book.heroExp);
    return {reply, pushes};
  }

 private:
  static response::UserPve Record(int levelId, int star) {
    response::UserPve record;
    record.set_levelid(levelId);
    record.set_star(star);
    return record;
  }

  // Declared before m_energy, which the constructor initialises from it; members are initialised
  // in the order of their declaration.
  CampaignBook m_book;
  mutable std::mutex m_lock;
  int m_energy = 0;
  std::map<int, int> m_stars;
};

}  // namespace

std::shared_ptr<const CampaignRecords> AddCampaignAnswers(FakeGameServer& server, CampaignBook book) {
  // The handlers share ownership of the state, so it lives on even if the caller drops the
  // returned pointer, which gives read access only.
  auto state = std::make_shared<CampaignState>(std::move(book));
  using Network::TCPGameServerCmds;
  constexpr int info = Network::ToInt(TCPGameServerCmds::PVE_INFO);
  constexpr int start = Network::ToInt(TCPGameServerCmds::PVE_START);
  constexpr int end = Network::ToInt(TCPGameServerCmds::PVE_END);
  constexpr int sweep = Network::ToInt(TCPGameServerCmds::PVE_SWEEP);
  constexpr int single = Network::ToInt(Network::TcpServerGameCmds::PVE_SINGLE_INFO);
  constexpr int energyPush = Network::ToInt(Network::TcpServerGameCmds::ENERGY_PUSH);
  server.AnswerWith(info, [state](const ClientPacket& packet) {
    return std::vector{ServerPacket::Of(info, state->Chapter(packet.Request<request::PveReq>().mapid()))};
  });
  server.AnswerWith(start, [state](const ClientPacket& packet) {
    return std::vector{ServerPacket::Of(start, state->Start(packet.Request<request::PveReq>().levelid()))};
  });
  server.AnswerWith(end, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::PveReq>();
    auto [reply, pushes] = state->End(req.levelid(), req.star());
    std::vector packets{ServerPacket::Of(end, reply)};
    for (const auto& record : pushes) packets.push_back(ServerPacket::Of(single, record));
    return packets;
  });
  server.AnswerWith(sweep, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::PveReq>();
    const auto swept = state->Sweep(req.levelid(), req.star());
    if (!swept) return std::vector{ServerPacket::Of(sweep, response::PvePanelInfo(), 1)};
    return std::vector{ServerPacket::Of(sweep, swept->first), ServerPacket::Of(energyPush, swept->second)};
  });
  return state;
}

}  // namespace support
