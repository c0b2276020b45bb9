#include "tests/support/CityAreaAnswers.h"

#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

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
  constexpr int attack = Network::ToInt(Network::TCPGameServerCmds::ATTACK_FOR_LOCKED_AREA);
  server.AnswerWith(attack, [outcome, attackerUid](const ClientPacket& packet) {
    const auto req = packet.Request<request::AttackAreaBattleReq>();
    fight::FightReplayLog replay;
    replay.set_reportid(900000 + req.battleid());
    replay.set_result(outcome);
    auto* attacker = replay.mutable_attacker();
    attacker->set_uid(attackerUid);
    for (const int hero : req.hero()) attacker->add_heroes(hero);
    auto* defender = replay.mutable_defender()->add_armyunit();
    defender->set_armyid(kDefenderArmy);
    defender->set_armynum(kDefenders);
    int round = 1;
    for (const auto& army : req.army()) {
      auto* unit = attacker->add_armyunit();
      unit->set_armyid(army.armyid());
      unit->set_armynum(army.armynum());
      auto* hit = replay.add_steps();
      hit->set_round(round);
      hit->set_step(1);
      hit->set_role(fight::DEFENDER);
      hit->set_armyid(kDefenderArmy);
      hit->set_targetarmyid(army.armyid());
      hit->set_killed(army.armynum() / 10);
      ++round;
    }
    if (req.army_size() > 0) {
      auto* strike = replay.add_steps();
      strike->set_round(1);
      strike->set_step(2);
      strike->set_role(fight::ATTACKER);
      strike->set_armyid(req.army(0).armyid());
      strike->set_targetarmyid(kDefenderArmy);
      strike->set_killed(kDefenders / 2);
    }
    return std::vector<ServerPacket>{ServerPacket::Of(attack, replay)};
  });
}

}  // namespace support
