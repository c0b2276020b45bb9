#include "tests/support/DemoAnswers.h"

#include "tests/support/ActivityAnswers.h"
#include "tests/support/ArmyAnswers.h"
#include "tests/support/BuildingAnswers.h"
#include "tests/support/CityAreaAnswers.h"
#include "tests/support/EquipmentAnswers.h"
#include "tests/support/FakeServerScript.h"
#include "tests/support/HeroAnswers.h"
#include "tests/support/QueueAnswers.h"
#include "tests/support/ResearchAnswers.h"
#include "tests/support/ShopAnswers.h"
#include "tests/support/WallAnswers.h"
#include "tests/support/WorldAnswers.h"

namespace support {

DemoAnswers::DemoAnswers(FakeGameServer& server, const nlohmann::json& script, bool shop) {
  if (shop) AddShopAnswers(server);
  AddResearchAnswers(server);
  AddWallAnswers(server);
  AddCityAreaAnswers(server);
  m_buildings = AddBuildingAnswers(server, script);
  // The healing and the training change one copy of the soldiers.
  const response::LoginResponse login = LoginReplyOf(script).value_or(response::LoginResponse());
  AddActivityAnswers(server, login);
  const auto armies = ArmyBook::From(login);
  m_queues =
      std::make_unique<QueueAnswers>(server, LoginReplyOf(script), QueueAnswers::SampleItems(), armies);
  m_army = std::make_unique<ArmyAnswers>(server, login, armies, m_queues.get());
  // The sample tables' hero levels: 100 leaves level 1, 250 level 2; item 240101 gives 120. A
  // free rank or quality rise takes 3 seconds.
  m_heroes = std::make_unique<HeroAnswers>(server, LoginReplyOf(script).value_or(response::LoginResponse()),
                                           HeroAnswerRules{{{240101, 120}}, {0, 100, 250}, true, 3});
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
}

DemoAnswers::~DemoAnswers() = default;

}  // namespace support
