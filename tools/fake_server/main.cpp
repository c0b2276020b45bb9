// fake_server: the tests' fake game server as a program. It listens on loopback, answers from a
// script (a JSON file, or the built-in demo script) and prints every packet it receives and
// sends. Stops on SIGINT/SIGTERM or after --seconds.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "net/proto/activity.pb.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/common.pb.h"
#include "net/proto/db.pb.h"
#include "net/proto/fight.pb.h"
#include "net/proto/map.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakePayVerifier.h"

namespace {

using support::FakeGameServer;
using support::ServerPacket;

std::atomic<bool> g_stop{false};
void OnSignal(int) {
  g_stop = true;
}

const char* kUsage =
    "usage: fake_server [--host ADDR] [--port N] [--port-file FILE] [--script FILE] [--seconds S]\n"
    "                   [--pay-key KEY]\n"
    "  --host ADDR       address to listen on (default 127.0.0.1)\n"
    "  --port N          port to listen on (default 0: a free port)\n"
    "  --port-file FILE  write the port listened on to FILE once listening\n"
    "  --script FILE     JSON script; without one: echo command 0, answer 1 with a login reply and 115\n"
    "                    with the server time, push 10002 (resources) 1 s after each accept\n"
    "                    (the login carries a buff and an item; 171 to 173 answer with the item's\n"
    "                    count; push 10013 (a buff) 1.5 s and 10008 (an item) 2 s after each accept)\n"
    "  --seconds S       stop after S seconds (default: until SIGINT or SIGTERM)\n"
    "  --pay-key KEY     verify store purchases (601) signed with KEY and credit their diamonds\n"
    "script: {\"echo\": [0], \"close_on\": [id], \"stall_on\": [id],\n"
    "         \"replies\": [{\"cmd\": 115, \"status\": 0, \"record\": \"common.ItemSpec\", \"fields\": "
    "{...}}],\n"
    "         \"pushes\": [{\"at_ms\": 1000, \"cmd\": 10002, \"record\": \"common.UserResource\", "
    "\"fields\": {...}}]}\n";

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

void LoadScript(FakeGameServer& server, const nlohmann::json& script) {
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

nlohmann::json DemoScript() {
  const int now = static_cast<int>(std::time(nullptr));
  const nlohmann::json resources = {{"food", 12000}, {"wood", 8000},  {"stone", 3000},
                                    {"ore", 1500},   {"silver", 900}, {"gold", 50}};
  return {
      {"echo", {0}},
      {"replies",
       {{{"cmd", 115}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", now}}}},
        {{"cmd", 1},
         {"record", "response.LoginResponse"},
         {"fields",
          {{"gameUid", 880001},
           {"serverTime", now + 120},
           {"resource", resources},
           {"armyList", {{{"armyId", 101}, {"freeCount", 250}}, {{"armyId", 201}, {"freeCount", 40}}}},
           {"x", 120},
           {"y", 342},
           {"power", 4321},
           {"kingdom", {{"originalKingdom", 3}, {"currentKingdom", 3}}},
           {"buildings", {{{"position", 1}, {"level", 5}, {"itemId", 0}}}},
           {"profile", {{"name", "Ada"}}},
           {"buffList", {{{"buffId", 102}, {"value", 30}}}},
           {"items", {{"items", {{{"itemId", 200001}, {"itemCount", 3}}}}}}}}},
        // The item commands: use, crystal shop, alliance shop; each answers with the new count.
        {{"cmd", 171}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", 200001}, {"itemCount", 2}}}},
        {{"cmd", 172}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", 200001}, {"itemCount", 4}}}},
        {{"cmd", 173}, {"record", "common.ItemSpec"}, {"fields", {{"itemId", 200001}, {"itemCount", 4}}}}}},
      {"pushes",
       {{{"at_ms", 1000}, {"cmd", 10002}, {"record", "common.UserResource"}, {"fields", resources}},
        {{"at_ms", 1500},
         {"cmd", 10013},
         {"record", "common.BuffInfo"},
         {"fields", {{"buffId", 102}, {"value", 45}}}},
        {{"at_ms", 2000},
         {"cmd", 10008},
         {"record", "common.ItemSpec"},
         {"fields", {{"itemId", 200001}, {"itemCount", 5}}}}}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1", portFile, scriptFile, payKey;
  long port = 0;
  double seconds = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--host" && hasValue) {
      host = argv[++i];
    } else if (a == "--port" && hasValue) {
      port = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--port-file" && hasValue) {
      portFile = argv[++i];
    } else if (a == "--script" && hasValue) {
      scriptFile = argv[++i];
    } else if (a == "--pay-key" && hasValue) {
      payKey = argv[++i];
    } else if (a == "--seconds" && hasValue) {
      seconds = std::strtod(argv[++i], nullptr);
    } else {
      std::fprintf(stderr, "fake_server: bad option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  if (port < 0 || port > 65535) {
    std::fprintf(stderr, "fake_server: bad port %ld\n", port);
    return 2;
  }
  RegisterRecordFiles();
  try {
    nlohmann::json script = DemoScript();
    if (!scriptFile.empty()) {
      std::ifstream in(scriptFile);
      if (!in) throw std::runtime_error("cannot read " + scriptFile);
      script = nlohmann::json::parse(in);
    }
    FakeGameServer server(host, static_cast<uint16_t>(port));
    server.SetTrace([](const std::string& line) {
      std::printf("fake_server: %s\n", line.c_str());
      std::fflush(stdout);
    });
    LoadScript(server, script);
    if (!payKey.empty())
      support::FakePayVerifier::Serve(std::make_shared<support::FakePayVerifier>(payKey), server);
    std::printf("fake_server: listening on %s:%u\n", server.Host().c_str(), server.Port());
    std::fflush(stdout);
    if (!portFile.empty()) {
      if (auto error = engine::WriteFileAtomically(portFile, std::to_string(server.Port()) + "\n",
                                                   engine::FileAccess::Shared))
        std::fprintf(stderr, "fake_server: %s\n", error->c_str());
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const auto start = std::chrono::steady_clock::now();
    while (!g_stop) {
      if (seconds >= 0 && std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(seconds))
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::printf("fake_server: stopping\n");
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "fake_server: %s\n", ex.what());
    return 1;
  }
  return 0;
}
