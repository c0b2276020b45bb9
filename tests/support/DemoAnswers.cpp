#include "tests/support/DemoAnswers.h"

#include <cmath>
#include <ctime>
#include <tuple>

#include "tests/support/ActivityAnswers.h"
#include "tests/support/AllianceAnswers.h"
#include "tests/support/ArmyAnswers.h"
#include "tests/support/BuildingAnswers.h"
#include "tests/support/CityAreaAnswers.h"
#include "tests/support/EquipmentAnswers.h"
#include "tests/support/FakeServerScript.h"
#include "tests/support/HeroAnswers.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/QueueAnswers.h"
#include "tests/support/ResearchAnswers.h"
#include "tests/support/ShopAnswers.h"
#include "tests/support/TutorialAnswers.h"
#include "tests/support/WallAnswers.h"
#include "tests/support/WorldAnswers.h"

namespace support {

DemoAnswers::DemoAnswers(FakeGameServer& server, const nlohmann::json& script, bool shop) {
  if (shop) AddShopAnswers(server);
  AddResearchAnswers(server);
  AddWallAnswers(server);
  m_buildings = AddBuildingAnswers(server, script);
  // The healing and the training change one copy of the soldiers.
  const response::LoginResponse login = LoginReplyOf(script).value_or(response::LoginResponse());
  AddActivityAnswers(server, login);
  // The area attack's replays name the demo's player as the attacker.
  AddCityAreaAnswers(server, fight::VICTORY, login.gameuid());
  const auto armies = ArmyBook::From(login);
  m_queues =
      std::make_unique<QueueAnswers>(server, LoginReplyOf(script), QueueAnswers::SampleItems(), armies);
  m_army = std::make_unique<ArmyAnswers>(server, login, armies, m_queues.get());
  // The sample tables' hero levels: 100 leaves level 1, 250 level 2; item 240101 gives 120. A
  // free rank or quality rise takes 3 seconds.
  m_heroes = std::make_unique<HeroAnswers>(server, LoginReplyOf(script).value_or(response::LoginResponse()),
                                           HeroAnswerRules{{{240101, 120}}, {0, 100, 250}, true, 3});
  // The trophy step's chain: trophy 3002 of two 3001, each of two 3007.
  m_heroes->SetRecipe(3002, {{3001, 2}});
  m_heroes->SetRecipe(3001, {{3007, 2}});
  // A job in the equipment queue ends after two seconds.
  m_equipment =
      std::make_unique<EquipmentAnswers>(server, LoginReplyOf(script).value_or(response::LoginResponse()), 2);
  // The kingdom map around the login reply's city.
  WorldRules world;
  world.ownUid = login.gameuid();
  world.ownX = login.x();
  world.ownY = login.y();
  world.kingdom = login.kingdom().currentkingdom();
  m_world = std::make_unique<WorldAnswers>(server, world);
  // The marches walk on their own times; two far marches already on their way come with the
  // march list after the login.
  MarchRules marches;
  marches.ownUid = login.gameuid();
  marches.ownX = login.x();
  marches.ownY = login.y();
  marches.city = [world = m_world.get()] { return world->OwnPosition(); };
  marches.walk = true;
  // The server's clock: the login reply's, which runs ahead of the machine's.
  const auto offset = login.servertime() > 0 ? login.servertime() - std::time(nullptr) : 0;
  marches.now = [offset] { return static_cast<int>(std::time(nullptr) + offset); };
  m_marches = std::make_unique<MarchAnswers>(server, marches);
  const int now = marches.now();
  int64_t id = (int64_t{6} << 32) + 1;
  for (const auto& [kind, dx, dy] : {std::tuple{1, 120, 90}, std::tuple{2, -90, 160}}) {
    world::UserMarchInfo march;
    world::MarchInfo& m = *march.mutable_marchinfo();
    m.set_uid(login.gameuid());
    m.set_marchid(id++);
    m.set_marchtype(kind);
    m.set_state(1);  // marching
    m.set_marchstarttime(now);
    m.set_marcharrive(now + static_cast<int>(std::ceil(std::hypot(dx, dy) * 150 / MarchAnswers::kSpeed)));
    m.mutable_startpoint()->set_x(login.x());
    m.mutable_startpoint()->set_y(login.y());
    m.mutable_target()->set_x(login.x() + dx);
    m.mutable_target()->set_y(login.y() + dy);
    march.set_targettype(1);
    if (kind == 2) {
      auto* army = march.add_army();
      army->set_armyid(11);
      army->set_armynum(30);
    }
    m_marches->Keep(march);
  }
  m_marches->PushMarchListAt(std::chrono::milliseconds(3300));
  // The demo's player keeps the login's end record; the new player starts the tutorial.
  m_tutorial = std::make_unique<TutorialAnswers>(
      server, *m_queues,
      std::vector<common::TutorialInfo>(login.tutorialinfo().begin(), login.tutorialinfo().end()));
  // The player has applied to the Night Watch, led by Bob; the first look at the applications
  // finds the player accepted, and Bob makes the newcomer an officer (rank 4).
  m_alliance = std::make_unique<AllianceAnswers>(server);
  alliance::AllianceInfo joined = DemoAlliance(880002, "Bob");
  joined.set_rank(1);
  alliance::AllianceSimpleInfo applied;
  applied.set_allianceid(joined.allianceid());
  *applied.mutable_basic() = joined.basic();
  m_alliance->SetAlliance(joined);
  m_alliance->SetApplications({applied});
  m_alliance->AcceptWithTheNextApplicationList(4, "Bob");
}

DemoAnswers::~DemoAnswers() = default;

}  // namespace support
