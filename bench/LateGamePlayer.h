// A late-game player for the whole-client benches: the tables its state refers to, its login
// reply (40 buildings, 20 running queues, 5 producing resources, 200 heroes, 1,000 bag items)
// and the client around it: the UI root with the HUD, the frame steps, the connection's message
// queue, the chat, the home city's positions, and after the login the plates over the buildings,
// 200 mails, 500 chat lines, 200 map points and 50 marches of other players in the stores, and
// the hero bag open; and the way from the home city to the kingdom map, where the points show
// with their labels and the marches move.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BagHeroes.h"
#include "CityBuildings.h"
#include "core/Game.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "core/SceneServices.h"
#include "core/ViewLoadingMap.h"
#include "data/CharacterTables.h"
#include "hero/ViewRpgHero.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "net/PlayerNetwork.h"
#include "net/ReceivedMessage.h"
#include "net/SocketEventManage.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "platform/android/ChatStandIn.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "platform/widgets/UIWidget.h"
#include "social/CMailManage.h"
#include "social/QyrChatController.h"
#include "tests/support/MailAnswers.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "world/BuildingHeadManage.h"
#include "world/LoadBigMapInfo.h"
#include "world/WorldMap.h"
#include "world/WorldPointType.h"

namespace bench {

constexpr int kLateBuildings = 40;
constexpr int kLateQueues = 20;
constexpr int kLateResources = 5;
constexpr int kLateHeroes = 200;
constexpr int kLateItems = 1000;
constexpr int kLateMapPoints = 200;
constexpr int kLateMarches = 50;
constexpr int kLateMails = 200;
constexpr int kLateChatLines = 500;
constexpr int kLateX = 120, kLateY = 342;  // the player's city on the kingdom map
constexpr int64_t kLateUid = 880001;
constexpr int kLateMonster = 5001;  // the monsters' row (model 12 of the kingdom scene's templates)
constexpr int kLateOwnPoint = 88;   // the map point that is the player's own city

inline int LateItemId(int i) {
  return 400000 + i;
}

// The rows of the buildings, heroes, bag items and production buffs (buff 1 + r produces
// resource r, buff 11 + r is its store's cap).
inline void SetLateGameTables() {
  SetCityBuildingTables();
  std::vector<std::shared_ptr<ItemData>> items;
  std::vector<std::shared_ptr<ItemClientData>> shown;
  for (int i = 0; i < kLateItems; ++i) {
    items.push_back(herotest::ItemRow(LateItemId(i), 1 + i % 5));
    shown.push_back(ShownItemRow(LateItemId(i), 1 << (i % 4), 1 + i % 5));
  }
  SetBagHeroTables(kLateHeroes, std::move(items), std::move(shown));
  std::vector<std::shared_ptr<EffectBuffData>> buffs;
  for (int r = 0; r < kLateResources; ++r) {
    buffs.push_back(testsupport::EffectBuff(1 + r, 15, 1, "Resource", r));
    buffs.push_back(testsupport::EffectBuff(11 + r, 16, 1, "Resource", r));
  }
  testsupport::SetEffectBuffs(buffs);
  auto monster = std::make_shared<RpgMonsterClientData>();
  monster->id = kLateMonster;
  monster->model = "12";
  testsupport::SetTableRows(TableDefine::rpg_monster, std::vector{monster});
}

// Map point i of the 200 around the player's city, all in the 3 x 3 blocks that the kingdom map
// shows around it, in rows of 20 (a cell holds the points (2i, 2j) and (2i + 1, 2j + 1)): in
// turns of ten, two monsters, four other players' cities (every other one of the second under a
// shield), two resource tiles and two NPC cities; point 88 is the player's own city.
inline PointInfoPtr LateMapPoint(int i, int now) {
  auto point = std::make_shared<world::PointInfo>();
  const int column = i % 20, row = i / 20;
  point->set_id(i + 1);
  point->set_x(kLateX - 8 + column);
  point->set_y(kLateY - 8 + 2 * row + column % 2);
  point->set_gridtype(1);
  point->set_level(1 + i % 20);
  const int kind = i % 10;
  if (i == kLateOwnPoint) {
    point->set_pointtype(static_cast<int>(WorldPointType::PLAYER_CITY));
    point->set_owneruid(kLateUid);
    point->set_name("Ada");
    point->set_nationalflag(1);
  } else if (kind < 2) {
    point->set_pointtype(static_cast<int>(WorldPointType::MONSTER));
    point->set_itemid(kLateMonster);
    point->set_amount(20 + i);
    point->set_deadtime(now + 3600 + i);  // none ends in the run
  } else if (kind < 6) {
    point->set_pointtype(static_cast<int>(WorldPointType::PLAYER_CITY));
    point->set_owneruid(100000 + i);
    point->set_name("City " + std::to_string(i));
    if (kind == 3 && i % 20 == 3) point->set_shieldtime(now + 3600);
    point->set_nationalflag(kind == 3 ? 1 : -1);
  } else if (kind < 8) {
    point->set_pointtype(static_cast<int>(WorldPointType::RESOURCE));
    point->set_amount(50'000 + i);
  } else {
    point->set_pointtype(static_cast<int>(WorldPointType::NPC_CITY));
    point->set_name("Fort " + std::to_string(i));
    point->set_nationalflag(-1);
  }
  return point;
}

// The login reply of the late-game player, its times from `now` (seconds since 1970).
inline response::LoginResponse LateGameReply(int now) {
  response::LoginResponse reply;
  reply.set_gameuid(880001);
  reply.set_servertime(now);
  auto* done = reply.add_tutorialinfo();  // the tutorial's end record
  done->set_type("2147483647");
  done->set_details("2147483647");
  auto* resource = reply.mutable_resource();
  resource->set_food(4'000'000);
  resource->set_wood(3'000'000);
  resource->set_stone(1'500'000);
  resource->set_ore(900'000);
  resource->set_silver(600'000);
  resource->set_gold(12'000);
  reply.set_x(kLateX);
  reply.set_y(kLateY);
  reply.set_power(48'000'000);
  reply.mutable_kingdom()->set_originalkingdom(3);
  reply.mutable_kingdom()->set_currentkingdom(3);
  reply.mutable_profile()->set_name("Ada");
  AddCityBuildings(reply, kLateBuildings);
  for (int qid = 1; qid <= kLateQueues; ++qid) {
    auto* queue = reply.add_queues();
    queue->set_qid(qid);
    queue->set_type(1 + qid % 16);
    queue->set_starttime(now - 60 * qid);
    queue->set_finishtime(now + 100'000 + 600 * qid);
    queue->set_endtime(now + 100'000 + 600 * qid);
  }
  for (int r = 0; r < kLateResources; ++r) {
    auto* produce = reply.add_bufflist();
    produce->set_buffid(1 + r);
    produce->set_value(36'000);
    auto* cap = reply.add_bufflist();
    cap->set_buffid(11 + r);
    cap->set_value(1'000'000'000);
  }
  for (int i = 0; i < kLateHeroes; ++i) *reply.add_userherolist() = BagHeroRecord(i);
  for (int i = 0; i < kLateItems; ++i) {
    auto* item = reply.mutable_items()->add_items();
    item->set_itemid(LateItemId(i));
    item->set_itemcount(1 + i % 9);
  }
  return reply;
}

// The reply's body as the server writes it before its zlib step.
inline std::vector<uint8_t> LateGameBody(int now) {
  const std::string encoded = LateGameReply(now).SerializeAsString();
  return {encoded.begin(), encoded.end()};
}

// Another player's march from one of the points around the city to the city, under way.
inline world::MarchInfo LateMarch(int64_t id, int start) {
  world::MarchInfo m;
  m.set_marchid(id);
  m.set_uid(900000 + id);
  m.set_marchtype(static_cast<int>(EmMarchType::Battle));
  m.set_state(static_cast<int>(EmMarchState::MARCHING));
  m.mutable_startpoint()->set_x(static_cast<int>(kLateX - 20 + id % 40));
  m.mutable_startpoint()->set_y(static_cast<int>(kLateY - 40 + (id * 7) % 80));
  m.mutable_target()->set_x(kLateX);
  m.mutable_target()->set_y(kLateY);
  m.set_marchstarttime(start);
  m.set_marcharrive(start + 3600);
  m.set_tag("TAG");
  m.set_name("player " + std::to_string(id));
  return m;
}

// A chat delivery of `count` lines from the first id on.
inline std::string LateChatDelivery(int first, int count, int now) {
  std::vector<android::ChatStandIn::Line> lines;
  for (int i = first; i < first + count; ++i)
    lines.push_back({std::to_string(880100 + i % 300), "Player " + std::to_string(i % 300),
                     "Line " + std::to_string(i) + ": meet at K:3 X:120 Y:342", "NW", 1 + i % 5});
  return android::ChatStandIn::ToJson(lines, first + 1, now);
}

// The client with the late-game player logged in (Login), drawn in the home city.
struct LateGameClient : uitest::UIRootFixture {
  LateGameClient() : now(static_cast<int>(std::time(nullptr))) {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    engine::SettingsStore::SetInt(QyrChatController::kMaxLinesKey, kLateChatLines);
    StartUIRoot();
    AddCityCameras();
    SetLateGameTables();
    engine::GameObject::Create("Game")->AddComponent<Game>();  // the frame steps
    engine::GameObject::Create("PlayerNetwork")->AddComponent<Network::PlayerNetwork>();
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    Frame();  // started: the connection's handlers are in place
  }

  // The login reply's bytes through the connection's login handler, handed over as the
  // connection's frame hands a queued message over (PlayerNetwork::RunMessages): one record
  // that views the body where it lies, so no copy of the body is timed with the handler.
  void ApplyLogin(const std::vector<uint8_t>& body) {
    Network::SocketEventManage::FillMessageView(
        loginRecord, {Network::ToInt(Network::TCPGameServerCmds::CMD_LOGIN_ON), 0, body});
    Network::PlayerNetwork::OnReceiveCmdLoginGame(&loginRecord);
    loginRecord.bytesData = {};
  }
  // The home city's positions, the buildings built on them and their plates.
  void DrawCity() {
    positions.Place(kLateBuildings);
    for (int i = 0; i < 3; ++i) Frame(1.0 / 30.0);  // the models, level models, arrows and icons
    positions.AddPlates(*ui);
    Frame(1.0 / 30.0);
  }
  // The rest of a late-game player's state: mails, chat lines, map points, marches, and the
  // hero bag open.
  void FillStores() {
    for (int id = 1; id <= kLateMails; ++id) {
      const int category = 1 + id % 3;
      const int type = category == 1 ? 101 : category == 2 ? 202 : 301;
      CMailManage::IntsertNewMail(support::MakeMail(
          id, category, type, now - id * 60, type == 301 ? "letter " + std::to_string(id) : "{}", 1001));
    }
    for (int first = 0; first < kLateChatLines; first += 50)
      chat->ReceiveNewData(LateChatDelivery(first, 50, now));
    for (int i = 0; i < kLateMapPoints; ++i) {
      const PointInfoPtr point = LateMapPoint(i, now);
      LoadBigMapInfo::CacheMapInfo(point->x(), point->y(), point, true);
    }
    for (int64_t id = 1; id <= kLateMarches; ++id) MapManager::UpdateMapMarchInfo(LateMarch(id, now - 60));
    window = ViewRpgHero::ShowRpgHeroBag();
    for (int i = 0; i < 20; ++i) Frame(1.0 / 30.0);
  }
  // From the home city to the kingdom map: the city's buildings, heads, plates and camera go as
  // its scene does when another is loaded, and the map's scene is loaded by the loading screen
  // as the navigation's button asks for it; once it is entered, the server's push of the points
  // around the city lands on it, and the frames run until every point has its model and label
  // and every march its arrow and figure. False when the map did not come up whole.
  bool EnterKingdom() {
    SceneServices::Run(SceneService::ClearBuildInfoViews);
    for (const auto& plate : positions.plates)
      if (plate) engine::Object::Destroy(engine::Ref<engine::GameObject>(&plate->gameObject()));
    positions.plates.clear();
    engine::Object::Destroy(positions.root);
    if (auto camera = engine::Camera::main())
      engine::Object::Destroy(engine::Ref<engine::GameObject>(&camera->gameObject()));
    engine::GameObject::Create("ViewLoadingMap")->AddComponent<ViewLoadingMap>();
    Frame(1.0 / 30.0);
    ui->ChangeToMap("Kindom", EmSceneState::Kindom, true);
    // Entered once the map's first frame has made the city's block the centre.
    const auto entered = [] {
      return ManagerScene::CurrentSceneState() == EmSceneState::Kindom && WorldMap::Instance() &&
             LoadBigMapInfo::InCurrentScheme(kLateX, kLateY);
    };
    for (int i = 0; i < 300 && !entered(); ++i) Frame(1.0 / 30.0);
    if (!entered()) return false;
    world::WorldInfoResp info;
    for (int i = 0; i < kLateMapPoints; ++i) *info.add_points() = *LateMapPoint(i, now);
    const std::string encoded = info.SerializeAsString();
    const std::vector<uint8_t> body(encoded.begin(), encoded.end());
    const Network::ReceivedMessage message{10018, 0, body};
    Network::PlayerNetwork::QueueSocketMessages({&message, 1});
    for (int i = 0; i < 300 && !KingdomShown(); ++i) Frame(1.0 / 30.0);
    return KingdomShown();
  }
  // Whether the map shows every point's model, a label over each but the encampments', and
  // every march's arrow and figure.
  static bool KingdomShown() {
    auto map = WorldMap::Instance();
    return map && map->worldingBuildingDic.size() >= static_cast<std::size_t>(kLateMapPoints) &&
           BuildingHeadManage::objectDic().size() >= static_cast<std::size_t>(kLateMapPoints) &&
           MapManager::DicPathGuids().size() == static_cast<std::size_t>(kLateMarches);
  }

  // The widgets of the open window, and (objects) the game objects below it.
  int WindowWidgets(int& objects) const {
    objects = 0;
    if (!window) return 0;
    int count = 0;
    std::vector<engine::Transform*> open{&window->transform()};
    while (!open.empty()) {
      engine::Transform* t = open.back();
      open.pop_back();
      ++objects;
      if (t->GetComponent<widgets::UIWidget>()) ++count;
      for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i).Get());
    }
    return count;
  }

  const int now;
  Network::SocketConnectEventArgs loginRecord;  // the login reply's record (ApplyLogin)
  engine::Ref<QyrChatController> chat;
  CityPositions positions;
  engine::Ref<ViewRpgHero> window;
};

}  // namespace bench
