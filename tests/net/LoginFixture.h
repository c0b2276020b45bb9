// The login tests' world: the UI root with its registry (dialogs), the sample tables, the first
// scene's Game and PlayerNetwork, and a fake game server on loopback that answers the login
// request with a scripted reply. Frames run on a virtual clock; the socket threads are waited
// for in real time between frames.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Game.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "net/TCPClient.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/SystemInfo.h"
#include "tests/data/TableFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/ui/UIFixture.h"
#include "ui/HudText.h"

namespace logintest {

using namespace std::chrono_literals;
using support::ClientPacket;
using support::FakeGameServer;
using support::ServerPacket;

// A login reply with a little of everything.
inline response::LoginResponse SampleReply(int64_t uid = 880001) {
  response::LoginResponse reply;
  reply.set_gameuid(uid);
  auto* resource = reply.mutable_resource();
  resource->set_food(12000);
  resource->set_wood(8000);
  resource->set_stone(3000);
  resource->set_ore(1500);
  resource->set_silver(900);
  resource->set_gold(50);
  auto* army = reply.add_armylist();
  army->set_armyid(101);
  army->set_freecount(250);
  reply.set_x(120);
  reply.set_y(342);
  reply.set_power(4321);
  reply.mutable_kingdom()->set_currentkingdom(7);
  reply.mutable_energyinfo()->set_actionenergy(30);
  reply.mutable_monsterenergyinfo()->set_actionenergy(12);
  reply.add_pvelevelmax(3);
  auto* building = reply.add_buildings();
  building->set_position(1);
  building->set_level(5);
  reply.add_queues()->set_qid(9);
  auto* item = reply.mutable_items()->add_items();
  item->set_itemid(200001);
  item->set_itemcount(3);
  reply.mutable_items()->add_items()->set_itemid(3101);  // a forging material, no display row
  reply.mutable_profile()->set_name("Ada");
  reply.add_unlockedbattleid(4);
  reply.mutable_userquestlist()->add_userquest()->set_questid(11);
  return reply;
}

inline std::vector<uint8_t> BodyOf(const ClientPacket& packet) {
  return packet.Inflated();
}

template <class T>
T Decode(const ClientPacket& packet) {
  auto record = packet.Decoded<T>();
  EXPECT_TRUE(record) << "packet " << packet.cmd << " does not decode";
  return record.value_or(T());
}

class LoginFixture : public uitest::UIRootFixture {
 public:
  LoginFixture() {
    engine::SystemInfo::SetDeviceUniqueIdentifier("engine-device-1");
    tabletest::LoadSampleTables();
    LanguageString::languageType() = LANGUAGE_TYPE::EN;  // as the data start-up sets it
    StartUIRoot();
    auto holder = engine::GameObject::Create("Main");
    game = holder->AddComponent<Game>();
    network = holder->AddComponent<Network::PlayerNetwork>().Get();
    Frame();  // Start: the handler table
  }
  ~LoginFixture() {
    Global::GetTcpClient().Disconnect();
    Global::GetTcpClient().SetSocketConnect(nullptr);
    Global::GetTcpClient().SetSocketMessages(nullptr);
    Global::GetTcpClient().SetDisconnectCallBack(nullptr);
    engine::SystemInfo::SetDeviceUniqueIdentifier("");
  }

  // Waits in real time, stepping 20 ms frames, until done.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
      Frame();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(1ms);
    }
  }

  // The packets of a command the server received, in order.
  std::vector<ClientPacket> Packets(int cmd) const {
    std::vector<ClientPacket> out;
    for (const auto& packet : server.Received())
      if (packet.cmd == cmd) out.push_back(packet);
    return out;
  }
  std::vector<int> Commands() const {
    std::vector<int> out;
    for (const auto& packet : server.Received()) out.push_back(packet.cmd);
    return out;
  }

  // Sends, then waits until the server has one more packet of the command.
  bool Sent(int cmd, const std::function<void()>& send) {
    const std::size_t before = Packets(cmd).size();
    send();
    return StepUntil([&] { return Packets(cmd).size() > before; });
  }
  // Waits until the server answered every request sent so far and the client handled all that
  // the server sent before, also the answers to requests those handlers sent in turn: a round trip
  // of FakeGameServer::kRoundTripCmd behind them, again while more requests went out meanwhile.
  // False when it could not be shown (no connection, a stalled server, a new connection meanwhile,
  // or a host too slow for the timeout).
  bool AllAnswered(std::chrono::milliseconds timeout = 10s) {
    Network::TCPClient& client = Global::GetTcpClient();
    Network::PlayerNetwork* net = Network::PlayerNetwork::Instance();
    if (net == nullptr) return false;
    int trips = 0;
    net->SetMsgHandler(FakeGameServer::kRoundTripCmd,
                       [&trips](Network::SocketConnectEventArgs*) { ++trips; });
    const auto end = std::chrono::steady_clock::now() + timeout;
    const int accepted = server.Accepted();
    bool answered = false;
    for (int round = 0; round < 8 && !answered; ++round) {
      const int before = trips;
      if (!client.Connected() || server.AnsweringConnections() == 0 ||
          !Global::SendStrData("trip", FakeGameServer::kRoundTripCmd))
        break;
      const int64_t sent = Network::TCPClient::snTotalSendCount().load();
      while (trips == before && client.Connected() && server.AnsweringConnections() > 0 &&
             server.Accepted() == accepted && std::chrono::steady_clock::now() < end) {
        // The game clock stands: the frames after take the same game time however long this took.
        Frame(0.0);
        if (trips == before) std::this_thread::sleep_for(1ms);
      }
      if (trips == before) break;
      // Nothing more went out while the answers were handled: they are all in.
      answered = Network::TCPClient::snTotalSendCount().load() == sent;
    }
    net->SetMsgHandler(FakeGameServer::kRoundTripCmd, {});
    return answered;
  }
  // Waits for the answers so far (AllAnswered), then runs frames a little while (for things that
  // must not happen, and what a few frames bring about).
  void Settle() {
    AllAnswered();
    for (int i = 0; i < 20; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Connects as the login window does and waits until the reply was applied and the requests its
  // steps sent were answered (a late answer would land in the test's own checks).
  bool LogIn() {
    const std::size_t before = Packets(507).size();
    Global::SetClientConnect(server.Host(), server.Port());
    if (!StepUntil([&] { return Packets(507).size() > before; })) return false;
    AllAnswered();
    return true;
  }

  FakeGameServer server;
  engine::Ref<Game> game;
  Network::PlayerNetwork* network = nullptr;
};

}  // namespace logintest
