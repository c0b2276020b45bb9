#include "tests/support/FakeServerScript.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "net/proto/DataHelper.h"
#include "net/proto/activity.pb.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/common.pb.h"
#include "net/proto/db.pb.h"
#include "net/proto/fight.pb.h"
#include "net/proto/map.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"

namespace support {
namespace {

// Makes sure every record file is linked in, so records can be found by their full name.
void RegisterRecordFiles() {
  (void)activity::ActivityListInfo::descriptor();
  (void)alliance::AllianceApplyInfo::descriptor();
  (void)common::ArmyInfo::descriptor();
  (void)db::AreaBattleArmyInfo::descriptor();
  (void)fight::FightReport::descriptor();
  (void)map::MapInfo::descriptor();
  (void)request::ArmyListReq::descriptor();
  (void)response::LoginResponse::descriptor();
  (void)world::MarchInfo::descriptor();
}

// A packet from a script entry: `record` names the wire record, `fields` its values (JSON
// names of the fields), or `text` a raw text body.
ServerPacket PacketFrom(const nlohmann::json& entry) {
  ServerPacket packet;
  packet.cmd = entry.at("cmd").get<int>();
  packet.status = entry.value("status", 0);
  if (entry.contains("text"))
    return ServerPacket::Text(packet.cmd, entry["text"].get<std::string>(), packet.status);
  if (!entry.contains("record")) return packet;
  const std::string name = entry["record"].get<std::string>();
  const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
  if (descriptor == nullptr) throw std::runtime_error("unknown record " + name);
  google::protobuf::DynamicMessageFactory factory;
  std::unique_ptr<google::protobuf::Message> record(factory.GetPrototype(descriptor)->New());
  const std::string fields = entry.value("fields", nlohmann::json::object()).dump();
  const auto status = google::protobuf::util::JsonStringToMessage(fields, record.get());
  if (!status.ok()) throw std::runtime_error("fields of " + name + ": " + status.ToString());
  bool zip = false;
  packet.body = Network::DataHelper::ObjectToBytes(*record, zip);
  return packet;
}

}  // namespace

void LoadScript(FakeGameServer& server, const nlohmann::json& script) {
  RegisterRecordFiles();
  for (const auto& id : script.value("echo", nlohmann::json::array())) server.EchoTo(id.get<int>());
  for (const auto& id : script.value("close_on", nlohmann::json::array())) server.CloseOn(id.get<int>());
  for (const auto& id : script.value("stall_on", nlohmann::json::array())) server.StallOn(id.get<int>());
  for (const auto& reply : script.value("replies", nlohmann::json::array())) {
    ServerPacket packet = PacketFrom(reply);
    server.ReplyTo(packet.cmd, std::move(packet));
  }
  for (const auto& push : script.value("pushes", nlohmann::json::array())) {
    server.PushAt(std::chrono::milliseconds(push.value("at_ms", 0)), PacketFrom(push));
  }
}

std::optional<response::LoginResponse> LoginReplyOf(const nlohmann::json& script) {
  RegisterRecordFiles();
  for (const auto& reply : script.value("replies", nlohmann::json::array())) {
    if (reply.value("cmd", -1) != 1) continue;
    const ServerPacket packet = PacketFrom(reply);
    if (auto login = Network::DataHelper::BytesToObject<response::LoginResponse>(packet.body)) return *login;
  }
  return std::nullopt;
}

nlohmann::json DemoScript() {
  const int now = static_cast<int>(std::time(nullptr));
  const nlohmann::json resources = {{"food", 12000}, {"wood", 8000},  {"stone", 3000},
                                    {"ore", 1500},   {"silver", 900}, {"gold", 150}};
  nlohmann::json produced = resources;  // the push a second later: the farms and mills produced
  produced["food"] = 12600;
  produced["wood"] = 8400;
  return {
      {"echo", {0}},
      {"replies",
       {{{"cmd", 115}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", now}}}},
        // A tutorial report is taken without a word.
        {{"cmd", 701}, {"record", "common.TutorialInfo"}, {"fields", nlohmann::json::object()}},
        {{"cmd", 1},
         {"record", "response.LoginResponse"},
         {"fields",
          {{"gameUid", 880001},
           {"serverTime", now + 120},
           // The demo's player has finished the tutorial (the end record).
           {"tutorialInfo", {{{"type", "2147483647"}, {"details", "2147483647"}}}},
           {"resource", resources},
           // Infantry and cavalry of level 1, some of them wounded.
           {"armyList",
            {{{"armyId", 11}, {"freeCount", 250}, {"wounded", 30}},
             {{"armyId", 21}, {"freeCount", 40}, {"wounded", 12}}}},
           {"x", 120},
           {"y", 342},
           {"power", 4321},
           {"kingdom", {{"originalKingdom", 3}, {"currentKingdom", 3}}},
           // The headquarters upgrading to level 5 (the queue below), a barracks, a farm, a
           // college and the observation tower; positions 5 and 6 of the home area are free, 7 and
           // 8 lie in a locked area.
           {"buildings",
            {{{"position", 1}, {"level", 4}, {"itemId", 100003}, {"state", 2}, {"finishTime", now + 600}},
             {{"position", 2}, {"level", 1}, {"itemId", 100400}},
             {{"position", 3}, {"level", 2}, {"itemId", 100901}},
             {{"position", 4}, {"level", 1}, {"itemId", 101100}},
             {{"position", 5}, {"itemId", 0}},
             {{"position", 6}, {"level", 1}, {"itemId", 101200}},
             {{"position", 9}, {"level", 1}, {"itemId", 101300}},
             {{"position", 10}, {"level", 1}, {"itemId", 101500}},
             // The observation tower, high enough to claim the zombie attack's reward.
             {{"position", 11}, {"level", 3}, {"itemId", 100302}}}},
           {"profile", {{"name", "Ada"}}},
           // The lord: the chat plug-in is given the icon of its hero.
           {"userGeneral", {{"heroId", 1001}, {"level", 1}}},
           // Energy for ten campaign stages.
           {"energyInfo", {{"actionEnergy", 60}, {"energyMax", 100}}},
           // The furthest campaign stages: normal and elite.
           {"pveLevelMax", {10301, 10101}},
           // A resource buff; the barracks' capacity (500), the hospital's (100), two infantry levels
           // and one cavalry level unlocked; the march size (400), the trap capacity (200), the
           // first trap level unlocked and two hero places on the wall.
           {"buffList",
            {{{"buffId", 102}, {"value", 30}},
             {{"buffId", 2201}, {"value", 500}},
             {{"buffId", 2801}, {"value", 100}},
             {{"buffId", 4711}, {"value", 1}},
             {{"buffId", 4712}, {"value", 1}},
             {{"buffId", 4721}, {"value", 1}},
             {{"buffId", 401}, {"value", 400}},
             {{"buffId", 601}, {"value", 8}},  // eight march slots
             {{"buffId", 1401}, {"value", 200}},
             {{"buffId", 4751}, {"value", 1}},
             {{"buffId", 701}, {"value", 2}},
             {{"buffId", 3101}, {"value", 900}},     // the transport's capacity
             {{"buffId", 3201}, {"value", 1000}},    // its tax, 10 %
             {{"buffId", 3501}, {"value", 5000}}}},  // a rally's capacity
           // Three speed-ups, five hero experience items (the hero demo uses one), the foundry's iron
           // ore and leather, 25 medals of hero 1001 (its next quality takes 20), the 10 that
           // recruit hero 1003, and one trophy 3001 and two 3007 (a second 3001) for the trophy step.
           {"items",
            {{"items",
              {{{"itemId", 200001}, {"itemCount", 3}},
               {{"itemId", 240101}, {"itemCount", 5}},
               {{"itemId", 3101}, {"itemCount", 10}},
               {{"itemId", 3106}, {"itemCount", 4}},
               {{"itemId", 250001}, {"itemCount", 25}},
               {{"itemId", 250003}, {"itemCount", 10}},
               {{"itemId", 3001}, {"itemCount", 1}},
               {{"itemId", 3007}, {"itemCount", 2}}}}}},
           // Three pieces of equipment in an ark of eight places.
           {"userEquipment",
            {{{"equipId", 1}, {"itemId", 110003}},
             {{"equipId", 2}, {"itemId", 120001}},
             {{"equipId", 3}, {"itemId", 110001}}}},
           {"equipSpace", 8},
           // Two heroes: 1001 at level 1 holding 50 experience (first in the store: its quality is
           // higher), 1002 at level 2.
           {"userHeroList",
            {{{"heroId", 1001},
              {"level", 1},
              {"heroExp", 50},
              {"rank", 1},
              {"quality", 2},
              {"might", 900},
              // wearing the six trophies of its rank: ready for the next rank
              {"equipSlot1", 3001},
              {"equipSlot2", 3002},
              {"equipSlot3", 3003},
              {"equipSlot4", 3004},
              {"equipSlot5", 3005},
              {"equipSlot6", 3006}},
             {{"heroId", 1002}, {"level", 2}, {"rank", 1}, {"quality", 1}, {"might", 1100}}}},
           // A building upgrade running for ten minutes.
           {"queues",
            {{{"qid", 1},
              {"type", 1},
              {"itemId", 100004},
              {"startTime", now},
              {"finishTime", now + 600},
              {"endTime", now + 600}}}}}}},
        // The item commands: use, crystal shop, alliance shop; each answers with the new count.
        {{"cmd", 171}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", 200001}, {"itemCount", 2}}}},
        {{"cmd", 172}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", 200001}, {"itemCount", 4}}}},
        {{"cmd", 173}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", 200001}, {"itemCount", 4}}}},
        // The special item bought on the spot, the rename and the name checks, the flag change
        // and the alliance renames.
        {{"cmd", 174}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", 220003}, {"itemCount", 1}}}},
        {{"cmd", 501}, {"record", "request.StringParam"}, {"fields", {{"param", "Ada the Bold"}}}},
        {{"cmd", 502}, {"record", "request.StringParam"}, {"fields", {{"param", "Ada the Bold"}}}},
        {{"cmd", 302}, {"record", "alliance.AllianceResp"}, {"fields", {{"statusCode", 0}}}},
        {{"cmd", 303}, {"record", "alliance.AllianceResp"}, {"fields", {{"statusCode", 0}}}},
        {{"cmd", 506},
         {"record", "response.UserProfile"},
         {"fields", {{"name", "Ada"}, {"nationalFlag", 1}}}},
        // The binding of the account to a platform account.
        {{"cmd", 505}, {"record", "response.PlatformBindInfo"}, {"fields", {{"pf", "facebook"}}}},
        {{"cmd", 348}, {"record", "alliance.AllianceResp"}, {"fields", {{"statusCode", 0}}}},
        {{"cmd", 349}, {"record", "alliance.AllianceResp"}, {"fields", {{"statusCode", 0}}}}}},
      {"pushes",
       {{{"at_ms", 1000}, {"cmd", 10002}, {"record", "common.UserResource"}, {"fields", produced}},
        {{"at_ms", 1500},
         {"cmd", 10013},
         {"record", "common.BuffInfo"},
         {"fields", {{"buffId", 102}, {"value", 45}}}},
        {{"at_ms", 2000},
         {"cmd", 10008},
         {"record", "common.ItemSpec"},
         {"fields", {{"itemId", 200001}, {"itemCount", 5}}}},
        // The rest of the player's state, once each: a bag list, a shield, the lord, VIP, the
        // zombie attack's end, the alliance coin and a building reward.
        {{"at_ms", 2500},
         {"cmd", 10012},
         {"record", "response.UserItems"},
         {"fields",
          {{"items", {{{"itemId", 200002}, {"itemCount", 2}}, {{"itemId", 200003}, {"itemCount", 1}}}}}}},
        {{"at_ms", 2600},
         {"cmd", 10020},
         {"record", "response.UserState"},
         {"fields", {{"effectId", 900000}, {"startTime", now}, {"endTime", now + 28800}}}},
        {{"at_ms", 2700},
         {"cmd", 10027},
         {"record", "response.UserGeneral"},
         {"fields", {{"heroId", 1}, {"level", 4}}}},
        {{"at_ms", 2800},
         {"cmd", 10120},
         {"record", "response.UserVipInfo"},
         {"fields", {{"vipLevel", 2}, {"vipPoint", 350}}}},
        {{"at_ms", 2900},
         {"cmd", 10170},
         {"record", "response.UserProfile"},
         {"fields", {{"zombieAtkEndTime", now + 3600}}}},
        {{"at_ms", 3000}, {"cmd", 10042}, {"record", "common.LongInfo"}, {"fields", {{"value", 1200}}}},
        {{"at_ms", 3100},
         {"cmd", 10004},
         {"record", "response.RewardInfo"},
         {"fields", {{"type", 1}, {"exp", 40}, {"itemList", {{{"itemId", 200001}, {"itemCount", 1}}}}}}},
        // Twenty soldiers trained in five seconds: the queue, then its completion.
        {{"at_ms", 3200},
         {"cmd", 10001},
         {"record", "response.UserQueue"},
         {"fields",
          {{"qid", 2},
           {"type", 2},
           {"itemId", 101},
           {"amount", 20},
           {"startTime", now},
           {"finishTime", now + 5},
           {"endTime", now + 5}}}},
        {{"at_ms", 8200},
         {"cmd", 10001},
         {"record", "response.UserQueue"},
         {"fields", {{"qid", 2}, {"type", 2}, {"itemId", 101}, {"amount", 20}, {"pushState", 3}}}}}},
  };
}

}  // namespace support
