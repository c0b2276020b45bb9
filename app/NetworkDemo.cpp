/*
 * Watches the client log in and prints what its model holds, without driving the login itself.
 * LoginDemo works on two tracks: a coroutine follows the start-up until the login window appears,
 * while Update polls for the finished login, prints one full snapshot and from then on counts
 * pings. Handlers on the model's change events print later changes, and stay silent until the
 * snapshot is out because they share the m_reported flag with Update. StartNetworkDemo settles the
 * server address first, then creates the watcher and starts the scene and queue demos.
 */
#include "NetworkDemo.h"

#include <google/protobuf/util/json_util.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "DemoSteps.h"
#include "QueueDemo.h"
#include "SceneDemo.h"
#include "account/ViewLogin.h"
#include "assets/ServerListConfigData.h"
#include "assets/VersionCheckManage.h"
#include "assets/VersionHelper.h"
#include "core/Game.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/SkillTables.h"
#include "net/PlayerNetwork.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Engine.h"
#include "player/CItemManage.h"
#include "player/CRewardManage.h"
#include "player/CRoleInfo.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/CUserStateManage.h"
#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"

namespace app {
namespace {

// Prints a message as JSON with the field names as the .proto files spell them; without the option
// they would come out in lowerCamelCase. Plain fields at their default value are left out of the
// text.
std::string Json(const google::protobuf::Message& record) {
  std::string text;
  google::protobuf::util::JsonPrintOptions options;
  options.preserve_proto_field_names = true;
  (void)google::protobuf::util::MessageToJsonString(record, &text, options);
  return text;
}

// The record's gold field is the one printed as diamonds.
std::string Resources(const common::UserResource& res) {
  return "food " + std::to_string(res.food()) + ", wood " + std::to_string(res.wood()) + ", stone " +
         std::to_string(res.stone()) + ", ore " + std::to_string(res.ore()) + ", silver " +
         std::to_string(res.silver()) + ", diamonds " + std::to_string(res.gold());
}

// Lists the free soldiers of each stack, for example "50 of soldier 3, 20 of soldier 7". A stack
// whose free count is 0 is still listed; "none" means there are no stacks at all.
std::string Army() {
  std::string army;
  for (const auto& stack : GlobalData::LstArmy())
    army += (army.empty() ? "" : ", ") + std::to_string(stack.freecount()) + " of soldier " +
            std::to_string(stack.armyid());
  return army.empty() ? std::string("none") : army;
}

// Unlike Army, this leaves out entries with a count of 0, so a bag holding nothing but used-up
// cells prints "empty".
std::string Bag() {
  std::string bag;
  for (const CItemCell* cell : CItemManage::GetAllItemData())
    if (cell->ItemCount() > 0)  // a cell used up is no longer in the bag
      bag += (bag.empty() ? "" : ", ") + std::to_string(cell->ItemCount()) + " of item " +
             std::to_string(cell->m_id);
  return bag.empty() ? std::string("empty") : bag;
}

// A buff as the store keeps it, with the total of its condition.
std::string Buff(int id) {
  // Null here is an ordinary case: OnBuffChange passes ids from pushes, and the store need not
  // hold such a buff.
  const ProductBuffInfo* buff = ProductBufferManage::GetProductBufferByID(id);
  if (buff == nullptr) return "buff " + std::to_string(id) + " not kept";
  std::string text = "buff " + std::to_string(id) + " = " + std::to_string(buff->bufferInfo.value());
  // The total needs the table row, which names the kind and the condition to add up over. A buff
  // without a row prints its own value alone: "buff 12 = 500" instead of "buff 12 = 500 (kind 4,
  // total 900)".
  if (const EffectBuffData* row = buff->effectBuffData.get())
    text += " (kind " + std::to_string(row->type) + ", total " +
            std::to_string(ProductBufferManage::GetProductBufferByID(static_cast<BufferType>(row->type),
                                                                     row->paraType1, row->para1)) +
            ")";
  return text;
}

// Every buff with a table row, by kind.
std::string Buffs() {
  // Goes through the numeric range from PEACE_SHIELD to INIT_ANGER, both included, and skips kinds
  // without a list. A kind numbered outside that range is not reported, so the bounds must follow
  // the enum when it grows.
  std::string buffs;
  for (int kind = static_cast<int>(BufferType::PEACE_SHIELD);
       kind <= static_cast<int>(BufferType::INIT_ANGER); ++kind)
    if (const ProductBuffList* list = ProductBufferManage::SearchByCategory(static_cast<BufferType>(kind)))
      for (const ProductBuffInfo* buff : *list)
        buffs += (buffs.empty() ? "" : ", ") + Buff(buff->bufferInfo.buffid());
  return buffs.empty() ? std::string("none") : buffs;
}

// Reports the login that the start-up check starts once the resources are in, then what the
// login did and what the client's model tells of later pushes, from the model and its change
// events. It only watches: the boot, the update and the login are the client's own.
class LoginDemo : public engine::Behaviour {
 protected:
  // The coroutine covers the time up to the login window; Update takes over from the finished
  // login.
  void Start() override { StartCoroutine(Run()); }
  // Subscribes while the behaviour is enabled. Events can arrive before the login is reported,
  // which is why the handlers test m_reported first. An event added here needs its counterpart in
  // OnDisable.
  void OnEnable() override {
    GlobalData::ResourceChangeCallBack().Add(this, &LoginDemo::OnResourceChange);
    GlobalData::onUpdayeArmy().Add(this, &LoginDemo::OnArmyChange);
    GlobalData::onChangeMight().Add(this, &LoginDemo::OnMightChange);
    ProductBufferManage::onBuffChange().Add(this, &LoginDemo::OnBuffChange);
    CItemManage::ItemChangeCallBack().Add(this, &LoginDemo::OnBagChange);
    CUserProfile::UserProfileChange().Add(this, &LoginDemo::OnProfileChange);
    CUserGeneralManage::UserGeneralCallBack().Add(this, &LoginDemo::OnLordChange);
    CUserStateManage::UserStateCallBack().Add(this, &LoginDemo::OnStatesChange);
    CRoleInfo::AllianceChange().Add(this, &LoginDemo::OnAllianceCoinChange);
    CRewardManage::RewardCallBack().Add(this, &LoginDemo::OnReward);
  }
  // Mirrors OnEnable with the same object and method for each event. A handler left behind would
  // be called on a behaviour that may already be gone.
  void OnDisable() override {
    GlobalData::ResourceChangeCallBack().Remove(this, &LoginDemo::OnResourceChange);
    GlobalData::onUpdayeArmy().Remove(this, &LoginDemo::OnArmyChange);
    GlobalData::onChangeMight().Remove(this, &LoginDemo::OnMightChange);
    ProductBufferManage::onBuffChange().Remove(this, &LoginDemo::OnBuffChange);
    CItemManage::ItemChangeCallBack().Remove(this, &LoginDemo::OnBagChange);
    CUserProfile::UserProfileChange().Remove(this, &LoginDemo::OnProfileChange);
    CUserGeneralManage::UserGeneralCallBack().Remove(this, &LoginDemo::OnLordChange);
    CUserStateManage::UserStateCallBack().Remove(this, &LoginDemo::OnStatesChange);
    CRoleInfo::AllianceChange().Remove(this, &LoginDemo::OnAllianceCoinChange);
    CRewardManage::RewardCallBack().Remove(this, &LoginDemo::OnReward);
  }
  // Runs through three phases: nothing until the login has finished, the full report on the first
  // frame after that, and the ping watch on the frames that follow.
  void Update() override {
    Network::PlayerNetwork* network = Network::PlayerNetwork::Instance();
    if (network == nullptr || !network->finishLogin) return;
    if (m_reported) {
      // After the login only the keep-alive is sent: each new send is a ping.
      const int64_t sent = Global::GetTcpClient().LastSendDataTicks();
      // A ping is recognised by a changed time of the last send, looked at once a frame, so
      // several sends between two frames count as one.
      if (sent != m_lastSend) PrintLine("ping sent (" + std::to_string(++m_pings) + ")");
      m_lastSend = sent;
      return;
    }
    HeadLogin();
    // Opens the ping branch above and the event handlers below. Changes that came before this
    // point are covered by the snapshot printed next.
    m_reported = true;
    // Takes the current send time as the starting point, so that the login request is not counted
    // as the first ping.
    m_lastSend = Global::GetTcpClient().LastSendDataTicks();
    // A copy, so the push token can be replaced for printing without touching the client's record.
    // An empty token stays empty, which keeps the output able to tell whether one was sent.
    request::LoginReq sent = Global::LastLoginRequest();
    if (!sent.pushtoken().empty()) sent.set_pushtoken("<set>");
    PrintLine("login request sent (command 1): " + Json(sent));
    const RoleInfo& role = *GlobalData::RoleData();
    PrintLine("login reply applied: user id " +
              std::to_string(GlobalData::m_userInfo() ? GlobalData::m_userInfo()->userID() : 0) +
              ", kingdom " + std::to_string(role.ServerLine) + ", city at " + std::to_string(role.X) + "," +
              std::to_string(role.Y) + ", might " + std::to_string(role.Might.power()));
    // The resources are held by pointer and may not be there; the line is then left out instead of
    // printing zeros.
    if (GlobalData::Resource()) PrintLine("resources: " + Resources(*GlobalData::Resource()));
    PrintLine("army: " + Army());
    PrintLine("buffs: " + Buffs());
    PrintLine("bag: " + Bag());
    // The offset is cut to whole seconds. The 2 s is fixed text and not measured, so it has to
    // follow the client's keep-alive interval by hand.
    PrintLine("server time offset: " + std::to_string(static_cast<long long>(GlobalData::ServerDeltaTime())) +
              " s; pinging every 2 s from now");
  }

 private:
  // Changes after the login report: pushes the client applied to its model.
  void OnResourceChange() {
    if (m_reported && GlobalData::Resource())
      PrintLine("resources changed: " + Resources(*GlobalData::Resource()));
  }
  void OnArmyChange() {
    if (m_reported) PrintLine("army changed: " + Army());
  }
  // The kind of might that changed is ignored; the total is printed whatever part moved.
  void OnMightChange(MightType) {
    if (m_reported) PrintLine("might changed: " + std::to_string(GlobalData::RoleData()->Might.power()));
  }
  // Takes just the id from the push and reads the rest from the store, so the line shows what the
  // client kept and not what was sent. If the store has no such buff, the line says "not kept".
  void OnBuffChange(const common::BuffInfo& pushed) {
    if (m_reported) PrintLine("buff changed: " + Buff(pushed.buffid()));
  }
  void OnBagChange() {
    if (m_reported) PrintLine("bag changed: " + Bag());
  }
  void OnProfileChange() {
    const response::UserProfile& profile = CUserProfile::m_userProfile();
    if (m_reported)
      PrintLine("profile changed: name " + profile.name() + ", VIP level " +
                std::to_string(profile.viplevel()) + " (" + std::to_string(profile.vippoints()) +
                " points), flag " + std::to_string(profile.nationalflag()));
  }
  void OnLordChange() {
    // The lord's record may be missing, so it is tested before its level is read.
    if (m_reported && CUserGeneralManage::UserGeneral())
      PrintLine("lord changed: level " + std::to_string(CUserGeneralManage::UserGeneral()->level()));
  }
  // Prints the whole set of timed states and not just the one that changed, for example "effect 5
  // ends in 120 s, effect 9 ends in 30 s". A state without a server record is skipped, and "none"
  // is printed when no record is left.
  void OnStatesChange() {
    if (!m_reported) return;
    std::string states;
    for (const StateData* state : CUserStateManage::GetAllState())
      if (const response::UserState* record = state->UserState())
        states +=
            (states.empty() ? "" : ", ") + std::string("effect ") + std::to_string(record->effectid()) +
            " ends in " +
            std::to_string(static_cast<long long>(CUserStateManage::ShieldLeftTime(record->endtime()))) +
            " s";
    PrintLine("states changed: " + (states.empty() ? std::string("none") : states));
  }
  void OnAllianceCoinChange(int64_t coin) {
    if (m_reported) PrintLine("alliance coin changed: " + std::to_string(coin));
  }
  void OnReward(int type) {
    if (m_reported) PrintLine("reward pending: type " + std::to_string(type));
  }

  // Neither wait has a time limit. If the server list or the login window doesn't come, this
  // coroutine stays suspended while Update and the event handlers go on working.
  engine::Task Run() {
    // The start-up check fetches the server list, then the resources the update flag asks for.
    co_await engine::WaitUntil{[] { return ServerListConfigData::Current() != nullptr; }};
    // The wait ended on this pointer being set. The reference is used up before the next co_await,
    // so it is not held across a suspension.
    const ServerListConfigData& list = *ServerListConfigData::Current();
    PrintLine("server list: update flag \"" + list.UpdateFlag() + "\", app version " +
              VersionHelper::AppVersion() + " (minimum " + list.minClientVersion() + "), resources from " +
              list.ResourceDownLoadAddress());
    // It opens the login window and starts its login once part 0 of the resources is in.
    co_await engine::WaitUntil{[] { return static_cast<bool>(ViewLogin::Instance()); }};
    HeadLogin();
  }

  // The login step's heading, once: when the login window is seen, or at the latest before the
  // reply is reported, since on a slow frame the reply can arrive before this watcher's next look.
  void HeadLogin() {
    // exchange sets the flag and returns its old value: the first caller gets false and prints, a
    // later one gets true and leaves. Run and Update can therefore both call this in either order.
    if (std::exchange(m_loginHeaded, true)) return;
    // Without a version check object this line is skipped, but the heading and the address are
    // still printed.
    if (auto check = VersionCheckManage::Instance())
      PrintLine(std::string(check->updateFinish ? "resources up to date" : "resources still updating") +
                "; the start-up check built the game data and opened the login window");
    PrintStepHeading(EmDemoStep::Login);
    // Reads back the address that StartNetworkDemo may have set, so the line names the server in
    // effect, whether it came from the options or from the configuration.
    const auto [host, port] = ViewLogin::ReleaseServer();
    PrintLine("logging in to " + host + ":" + std::to_string(port) + " as " + GlobalData::DeviceID());
  }

  // Set by whichever of Run and Update gets to the heading first.
  bool m_loginHeaded = false;
  bool m_reported = false;
  int64_t m_lastSend = 0;  // time of the last send seen
  // Raised before it is printed, so the first ping is number 1.
  int m_pings = 0;
};

}  // namespace

// Without a server the client's configured address is left as it is and printed. With one, that
// address is replaced for the login window.
void StartNetworkDemo(const std::optional<ServerAddress>& server) {
  PrintStepHeading(EmDemoStep::StartUp);
  if (server) {
    // Done before the watcher is created, so HeadLogin reads the given address and not the
    // configured one.
    ViewLogin::SetReleaseServer(server->host, server->port);
  } else {
    const auto [host, port] = ViewLogin::ReleaseServer();
    PrintLine(
        "no game server given (--server HOST:PORT or VARNHOLD_GAME_SERVER): the login goes to the "
        "release server of the client configuration, " +
        host + ":" + std::to_string(port));
  }

  // The watcher has to outlive scene loads: its subscriptions and ping count belong to the whole
  // run, and the demos started below change scenes.
  auto demo = engine::GameObject::Create("LoginDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<LoginDemo>();
  // The scene demo's tour starts the research demo, which starts the queue demo's player part.
  StartSceneDemo();
  StartQueueDemo();
}

}  // namespace app
