/*
 * Fills one fixed battle report for two given players and registers handlers that answer report
 * and replay requests by id. Each handler owns its data through a shared pointer to a const
 * object, so it needs neither the caller's arguments nor a lock. A report request picks from the
 * map, while a replay request gets the one replay stamped with whatever id was asked for.
 */
#include "tests/support/MailReportAnswers.h"

#include <memory>
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"

namespace support {
namespace {

void AddSide(fight::FightMember& member, int64_t uid, const char* name, int heroId) {
  member.set_uid(uid);
  member.set_name(name);
  member.set_vip(3);
  member.mutable_citypoint()->set_k(1);
  // The tile follows from the uid, so 880001 stands at x 1; uids that differ in their last two
  // digits get different tiles.
  member.mutable_citypoint()->set_x(static_cast<int>(uid % 100));
  member.mutable_citypoint()->set_y(20);
  auto* hero = member.add_heroes();
  hero->set_heroid(heroId);
  hero->set_exp(120);
  hero->set_isgeneral(true);
  hero->set_level(7);
  auto* stat = member.mutable_stat();
  // The 500 soldiers are the sum of 40 dead, 60 wounded and 400 survivors. The army unit in
  // SampleFightReport repeats this split, so change both together.
  stat->set_soldiers(500);
  stat->set_dead(40);
  stat->set_wounded(60);
  stat->set_survived(400);
  member.set_playerexp(250);
}

}  // namespace

fight::FightReport SampleFightReport(int64_t reportId, int64_t attackerUid, int64_t defenderUid,
                                     fight::FightResult result) {
  fight::FightReport report;
  report.set_reportid(reportId);
  report.set_result(result);
  AddSide(*report.mutable_attacker(), attackerUid, "Ann", 11112);
  report.mutable_attacker()->set_alliancetag("AX");
  report.mutable_attacker()->set_alliancerank(4);
  auto* resource = report.mutable_attacker()->mutable_reward()->mutable_resource();
  resource->set_food(1200);
  resource->set_wood(800);
  AddSide(*report.mutable_defender(), defenderUid, "Bryn", 11122);
  auto* wall = report.mutable_defender()->mutable_wall();
  wall->set_wallhealth(1500);
  wall->set_damaged(300);
  // The total equals the one trap row below: 10 killed, 5 wounded and 35 survived make 50.
  wall->set_totaltraps(50);
  auto* trap = wall->add_traps();
  trap->set_armyid(5001);
  trap->set_killed(10);
  trap->set_wounded(5);
  trap->set_survived(35);
  for (const auto& [uid, role] :
       {std::pair{attackerUid, fight::ATTACKER}, std::pair{defenderUid, fight::DEFENDER}}) {
    auto* army = report.add_battlereport();
    army->set_uid(uid);
    army->set_role(role);
    army->set_enemykilled(role == fight::ATTACKER ? 100 : 60);
    // The attacker's 10 matches the traps killed on the defender's wall.
    army->set_trapdestroyed(role == fight::ATTACKER ? 10 : 0);
    auto* unit = army->add_army();
    unit->set_armyid(1001);
    unit->set_killed(40);
    unit->set_wounded(60);
    unit->set_survived(400);
  }
  return report;
}

void AddMailReportAnswers(FakeGameServer& server, std::map<int64_t, fight::FightReport> reports,
                          std::optional<fight::FightReplayLog> replay) {
  constexpr int reportCmd = Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_ROPORT);
  auto kept = std::make_shared<const std::map<int64_t, fight::FightReport>>(std::move(reports));
  server.AnswerWith(reportCmd, [kept](const ClientPacket& packet) {
    const auto found = kept->find(packet.Request<request::LongIdReq>().id());
    if (found == kept->end())
      return std::vector<ServerPacket>{ServerPacket::Of(reportCmd, fight::FightReport(), kNoSuchReport)};
    return std::vector<ServerPacket>{ServerPacket::Of(reportCmd, found->second)};
  });
  // Without a replay only the report command gets a handler here.
  if (!replay) return;
  constexpr int replayCmd = Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY);
  auto shipped = std::make_shared<const fight::FightReplayLog>(std::move(*replay));
  server.AnswerWith(replayCmd, [shipped](const ClientPacket& packet) {
    // The shared replay is const, so each request stamps its id on a copy of its own.
    fight::FightReplayLog answer = *shipped;
    answer.set_reportid(packet.Request<request::LongIdReq>().id());
    return std::vector<ServerPacket>{ServerPacket::Of(replayCmd, answer)};
  });
}

}  // namespace support
