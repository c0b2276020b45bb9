#include "tests/support/CityAreaAnswers.h"

#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

void AddCityAreaAnswers(FakeGameServer& server, fight::FightResult outcome) {
  constexpr int info = Network::ToInt(Network::TCPGameServerCmds::GET_AREA_BATTLE_INFO);
  server.AnswerWith(info, [](const ClientPacket& packet) {
    const auto req = packet.Request<request::IdReq>();
    response::CityAreaBattleResp reply;
    reply.set_battleid(req.id());
    auto* army = reply.add_army();
    army->set_armyid(1001);
    army->set_armynum(200);
    reply.set_power(3000);
    return std::vector<ServerPacket>{ServerPacket::Of(info, reply)};
  });
  constexpr int attack = Network::ToInt(Network::TCPGameServerCmds::ATTACK_FOR_LOCKED_AREA);
  server.AnswerWith(attack, [outcome](const ClientPacket& packet) {
    const auto req = packet.Request<request::AttackAreaBattleReq>();
    fight::FightReplayLog replay;
    replay.set_reportid(900000 + req.battleid());
    replay.set_result(outcome);
    for (const int hero : req.hero()) replay.mutable_attacker()->add_heroes(hero);
    return std::vector<ServerPacket>{ServerPacket::Of(attack, replay)};
  });
}

}  // namespace support
