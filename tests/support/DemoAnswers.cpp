#include "tests/support/DemoAnswers.h"

#include "tests/support/BuildingAnswers.h"
#include "tests/support/CityAreaAnswers.h"
#include "tests/support/FakeServerScript.h"
#include "tests/support/QueueAnswers.h"
#include "tests/support/ResearchAnswers.h"
#include "tests/support/ShopAnswers.h"
#include "tests/support/WallAnswers.h"

namespace support {

DemoAnswers::DemoAnswers(FakeGameServer& server, const nlohmann::json& script, bool shop) {
  if (shop) AddShopAnswers(server);
  AddResearchAnswers(server);
  AddWallAnswers(server);
  AddCityAreaAnswers(server);
  m_buildings = AddBuildingAnswers(server, script);
  m_queues = std::make_unique<QueueAnswers>(server, LoginReplyOf(script));
}

DemoAnswers::~DemoAnswers() = default;

}  // namespace support
