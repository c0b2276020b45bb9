#include "tests/support/HeroAnswers.h"

#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {

struct HeroAnswers::State {
  std::mutex lock;
  std::map<int, common::UserHero> heroes;
  HeroAnswerRules rules;

  common::UserHero& Of(int heroId) {
    auto& hero = heroes[heroId];
    hero.set_heroid(heroId);
    return hero;
  }
  // Adds experience and takes the levels it pays for.
  void AddExp(common::UserHero& hero, int64_t exp) {
    int64_t held = hero.heroexp() + exp;
    while (hero.level() >= 1 && static_cast<std::size_t>(hero.level()) < rules.levelXp.size() &&
           held >= rules.levelXp[static_cast<std::size_t>(hero.level())]) {
      held -= rules.levelXp[static_cast<std::size_t>(hero.level())];
      hero.set_level(hero.level() + 1);
    }
    hero.set_heroexp(held);
  }
};

namespace {

constexpr int kHeroPush = Network::ToInt(Network::TcpServerGameCmds::HERO_SINGLE_INFO);

int Cmd(Network::TCPGameServerCmds cmd) {
  return Network::ToInt(cmd);
}

}  // namespace

HeroAnswers::HeroAnswers(FakeGameServer& server, const response::LoginResponse& seed, HeroAnswerRules rules)
    : m_server(server), m_state(std::make_shared<State>()) {
  m_state->rules = std::move(rules);
  for (const auto& hero : seed.userherolist()) m_state->heroes[hero.heroid()] = hero;
  auto state = m_state;

  // The hero as the reply of cmd, then as push 10014.
  auto changeHero = [state](int cmd, auto change) {
    return [state, cmd, change](const ClientPacket& packet) {
      const auto req = packet.Request<request::HeroReq>();
      std::lock_guard guard(state->lock);
      common::UserHero& hero = state->Of(req.heroid());
      change(hero, req);
      return std::vector{ServerPacket::Of(cmd, hero), ServerPacket::Of(kHeroPush, hero)};
    };
  };
  const int upRank = Cmd(Network::TCPGameServerCmds::CMD_Hero_Up_Rank);
  server.AnswerWith(upRank, changeHero(upRank, [](common::UserHero& hero, const request::HeroReq&) {
                      hero.set_rank(hero.rank() + 1);
                    }));
  const int upQuality = Cmd(Network::TCPGameServerCmds::CMD_Hero_Up_Quality);
  server.AnswerWith(upQuality, changeHero(upQuality, [](common::UserHero& hero, const request::HeroReq&) {
                      hero.set_quality(hero.quality() + 1);
                    }));
  const int equip = Cmd(Network::TCPGameServerCmds::CMD_Hero_Equip_Trophie);
  server.AnswerWith(equip, changeHero(equip, [](common::UserHero& hero, const request::HeroReq& req) {
                      const int id = req.item().itemid();
                      switch (req.position()) {
                        case 1: hero.set_equipslot1(id); break;
                        case 2: hero.set_equipslot2(id); break;
                        case 3: hero.set_equipslot3(id); break;
                        case 4: hero.set_equipslot4(id); break;
                        case 5: hero.set_equipslot5(id); break;
                        case 6: hero.set_equipslot6(id); break;
                        default: break;
                      }
                    }));
  const int unlock = Cmd(Network::TCPGameServerCmds::CMD_Hero_Unlock);
  server.AnswerWith(unlock, changeHero(unlock, [](common::UserHero& hero, const request::HeroReq&) {
                      hero.set_level(1);
                      hero.set_rank(1);
                      hero.set_quality(1);
                    }));

  const int compose = Cmd(Network::TCPGameServerCmds::CMD_Hero_Compose_Trophie);
  server.AnswerWith(compose, [state, compose](const ClientPacket& packet) {
    const auto req = packet.Request<request::HeroReq>();
    std::lock_guard guard(state->lock);
    common::ItemSpec made;
    made.set_itemid(req.item().itemid());
    made.set_itemcount(1);
    return std::vector{ServerPacket::Of(compose, made), ServerPacket::Of(kHeroPush, state->Of(req.heroid()))};
  });

  const int useExp = Cmd(Network::TCPGameServerCmds::CMD_USE_EXP_ITEM);
  server.AnswerWith(useExp, [state, useExp](const ClientPacket& packet) {
    const auto req = packet.Request<request::HeroReq>();
    std::lock_guard guard(state->lock);
    common::UserHero& hero = state->Of(req.heroid());
    const auto per = state->rules.expPerItem.find(req.item().itemid());
    const int before = hero.level();
    state->AddExp(hero, static_cast<int64_t>(req.item().itemcount()) *
                            (per == state->rules.expPerItem.end() ? 0 : per->second));
    if (state->rules.levelUpPush && hero.level() != before) {
      response::UserHeroListInfo levelled;
      *levelled.add_userherolist() = hero;
      return std::vector{
          ServerPacket::Of(useExp, req.item()),
          ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::Heroes_Level_Up), levelled)};
    }
    return std::vector{ServerPacket::Of(useExp, req.item()), ServerPacket::Of(kHeroPush, hero)};
  });
}

common::UserHero HeroAnswers::Hero(int heroId) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->heroes.find(heroId);
  return found == m_state->heroes.end() ? common::UserHero() : found->second;
}

void HeroAnswers::PushLevelUp(const std::vector<std::pair<int, int>>& heroLevels) {
  response::UserHeroListInfo list;
  {
    std::lock_guard guard(m_state->lock);
    for (const auto& [id, level] : heroLevels) {
      common::UserHero& hero = m_state->Of(id);
      hero.set_level(level);
      *list.add_userherolist() = hero;
    }
  }
  m_server.Push(ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::Heroes_Level_Up), list));
}

}  // namespace support
