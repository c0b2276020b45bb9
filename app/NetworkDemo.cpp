#include "NetworkDemo.h"

#include <google/protobuf/util/json_util.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SceneDemo.h"
#include "core/Game.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/PlayerNetwork.h"
#include "net/ViewLogin.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Engine.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"

namespace app {
namespace {

void Print(const std::string& line) {
  std::printf("varnhold: %s\n", line.c_str());
  std::fflush(stdout);
}

std::string Json(const google::protobuf::Message& record) {
  std::string text;
  google::protobuf::util::JsonPrintOptions options;
  options.preserve_proto_field_names = true;
  (void)google::protobuf::util::MessageToJsonString(record, &text, options);
  return text;
}

std::string Resources(const common::UserResource& res) {
  return "food " + std::to_string(res.food()) + ", wood " + std::to_string(res.wood()) + ", stone " +
         std::to_string(res.stone()) + ", ore " + std::to_string(res.ore()) + ", silver " +
         std::to_string(res.silver()) + ", diamonds " + std::to_string(res.gold());
}

std::string Army() {
  std::string army;
  for (const auto& stack : GlobalData::LstArmy())
    army += (army.empty() ? "" : ", ") + std::to_string(stack.freecount()) + " of soldier " +
            std::to_string(stack.armyid());
  return army.empty() ? std::string("none") : army;
}

// Runs the boot flow's login once the data start-up is done, then reports what the login did
// and what the client's model tells of later pushes, from the model and its change events.
class LoginDemo : public engine::Behaviour {
 protected:
  void Start() override { StartCoroutine(Run()); }
  void OnEnable() override {
    GlobalData::ResourceChangeCallBack().Add(this, &LoginDemo::OnResourceChange);
    GlobalData::onUpdayeArmy().Add(this, &LoginDemo::OnArmyChange);
    GlobalData::onChangeMight().Add(this, &LoginDemo::OnMightChange);
  }
  void OnDisable() override {
    GlobalData::ResourceChangeCallBack().Remove(this, &LoginDemo::OnResourceChange);
    GlobalData::onUpdayeArmy().Remove(this, &LoginDemo::OnArmyChange);
    GlobalData::onChangeMight().Remove(this, &LoginDemo::OnMightChange);
  }
  void Update() override {
    Network::PlayerNetwork* network = Network::PlayerNetwork::Instance();
    if (network == nullptr || !network->finishLogin) return;
    if (m_reported) {
      // After the login only the keep-alive is sent: each new send is a ping.
      const int64_t sent = Global::GetTcpClient().LastSendDataTicks();
      if (sent != m_lastSend) Print("ping sent (" + std::to_string(++m_pings) + ")");
      m_lastSend = sent;
      return;
    }
    m_reported = true;
    m_lastSend = Global::GetTcpClient().LastSendDataTicks();
    request::LoginReq sent = Global::LastLoginRequest();
    if (!sent.pushtoken().empty()) sent.set_pushtoken("<set>");
    Print("login request sent (command 1): " + Json(sent));
    const RoleInfo& role = *GlobalData::RoleData();
    Print("login reply applied: user id " +
          std::to_string(GlobalData::m_userInfo() ? GlobalData::m_userInfo()->userID() : 0) + ", kingdom " +
          std::to_string(role.ServerLine) + ", city at " + std::to_string(role.X) + "," +
          std::to_string(role.Y) + ", might " + std::to_string(role.Might.power()));
    if (GlobalData::Resource()) Print("resources: " + Resources(*GlobalData::Resource()));
    Print("army: " + Army());
    Print("server time offset: " + std::to_string(static_cast<long long>(GlobalData::ServerDeltaTime())) +
          " s; pinging every 2 s from now");
  }

 private:
  // Changes after the login report: pushes the client applied to its model.
  void OnResourceChange() {
    if (m_reported && GlobalData::Resource())
      Print("resources changed: " + Resources(*GlobalData::Resource()));
  }
  void OnArmyChange() {
    if (m_reported) Print("army changed: " + Army());
  }
  void OnMightChange(MightType) {
    if (m_reported) Print("might changed: " + std::to_string(GlobalData::RoleData()->Might.power()));
  }

  engine::Task Run() {
    co_await engine::WaitForNextFrame();  // the boot flow's data start-up has run
    engine::Ref<ViewLogin> login = GlobalData::NEWUI<ViewLogin>(static_cast<engine::Transform*>(nullptr));
    if (!login) {
      Print("the login window could not be made");
      co_return;
    }
    co_await engine::WaitForNextFrame();  // its set-up
    login->ReleaseSet();
    const auto [host, port] = ViewLogin::ReleaseServer();
    Print("logging in to " + host + ":" + std::to_string(port) + " as " + login->diviceID);
    login->StartCoroutine(login->Login());
  }

  bool m_reported = false;
  int64_t m_lastSend = 0;  // time of the last send seen
  int m_pings = 0;
};

}  // namespace

void StartNetworkDemo(const std::optional<ServerAddress>& server) {
  if (!server) {
    Print(
        "no game server given (--server HOST:PORT or VARNHOLD_GAME_SERVER), so no login: "
        "the client runs its frames until SIGINT or SIGTERM (or --frames, --seconds)");
    return;
  }
  ViewLogin::SetReleaseServer(server->host, server->port);

  auto demo = engine::GameObject::Create("LoginDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<LoginDemo>();
  StartSceneDemo();
}

}  // namespace app
