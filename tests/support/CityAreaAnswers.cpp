#include "tests/support/CityAreaAnswers.h"

#include <memory>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {
namespace {

// The battle of `attack`'s armies and heroes against the defenders: each army loses a tenth of
// its soldiers to the defenders, the first army kills half of them.
fight::FightReplayLog BattleOf(const request::AttackAreaBattleReq& attack, fight::FightResult outcome,
                               int64_t attackerUid) {
  fight::FightReplayLog replay;
  replay.set_reportid(900000 + attack.battleid());
  replay.set_result(outcome);
  auto* attacker = replay.mutable_attacker();
  attacker->set_uid(attackerUid);
  for (const int hero : attack.hero()) attacker->add_heroes(hero);
  auto* defender = replay.mutable_defender()->add_armyunit();
  defender->set_armyid(kDefenderArmy);
  defender->set_armynum(kDefenders);
  int round = 1;
  for (const auto& army : attack.army()) {
    auto* unit = attacker->add_armyunit();
    unit->set_armyid(army.armyid());
    unit->set_armynum(army.armynum());
    auto* hit = replay.add_steps();
    hit->set_round(round);
    hit->set_step(1);
    hit->set_role(fight::DEFENDER);
    hit->set_armyid(kDefenderArmy);
    hit->set_targetarmyid(army.armyid());
    // Integer division: 100 soldiers lose 10, 15 lose 1, and fewer than 10 lose none.
    hit->set_killed(army.armynum() / 10);
    ++round;
  }
  // The strike names the first army, so an attack without armies gets no steps at all. It belongs
  // to round 1 but is appended after the hits of all rounds, so the steps are not sorted by round.
  // The kills do not depend on the outcome passed in.
  if (attack.army_size() > 0) {
    auto* strike = replay.add_steps();
    strike->set_round(1);
    strike->set_step(2);
    strike->set_role(fight::ATTACKER);
    strike->set_armyid(attack.army(0).armyid());
    strike->set_targetarmyid(kDefenderArmy);
    strike->set_killed(kDefenders / 2);
  }
  return replay;
}

// The last replay answered, shared by the attack's and the replay request's answers (the
// server answers on its own thread).
struct LastReplay {
  std::mutex lock;
  fight::FightReplayLog replay;
};

}  // namespace

void AddCityAreaAnswers(FakeGameServer& server, fight::FightResult outcome, int64_t attackerUid) {
  constexpr int info = Network::ToInt(Network::TCPGameServerCmds::GET_AREA_BATTLE_INFO);
  server.AnswerWith(info, [](const ClientPacket& packet) {
    const auto req = packet.Request<request::IdReq>();
    response::CityAreaBattleResp reply;
    reply.set_battleid(req.id());
    auto* army = reply.add_army();
    army->set_armyid(kDefenderArmy);
    army->set_armynum(kDefenders);
    for (const int count : {30, 20}) {
      auto* trap = reply.add_trap();
      trap->set_armyid(kDefenderTrap);
      trap->set_armynum(count);
    }
    reply.set_wallhealth(1500);
    reply.set_power(3000);
    return std::vector<ServerPacket>{ServerPacket::Of(info, reply)};
  });
  auto last = std::make_shared<LastReplay>();
  {
    // Its battle id stays unset and reads as 0, which gives the report id 900000.
    request::AttackAreaBattleReq standIn;
    auto* army = standIn.add_army();
    army->set_armyid(kStandInArmy);
    army->set_armynum(kStandInSoldiers);
    last->replay = BattleOf(standIn, outcome, attackerUid);
  }
  constexpr int attack = Network::ToInt(Network::TCPGameServerCmds::ATTACK_FOR_LOCKED_AREA);
  // Outcome and uid are captured by value, as the handler runs after this function has returned.
  server.AnswerWith(attack, [outcome, attackerUid, last](const ClientPacket& packet) {
    const auto replay = BattleOf(packet.Request<request::AttackAreaBattleReq>(), outcome, attackerUid);
    {
      // The replay is built outside the lock, which covers only the store. The reply below uses
      // the local copy, so a later attack cannot change it.
      const std::lock_guard guard(last->lock);
      last->replay = replay;
    }
    return std::vector<ServerPacket>{ServerPacket::Of(attack, replay)};
  });
  constexpr int replayCmd = Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY);
  server.AnswerWith(replayCmd, [last](const ClientPacket&) {
    // Held until the packet is built, so an attack cannot replace the replay while it is being
    // read.
    const std::lock_guard guard(last->lock);
    return std::vector<ServerPacket>{ServerPacket::Of(replayCmd, last->replay)};
  });
}

}  // namespace support
