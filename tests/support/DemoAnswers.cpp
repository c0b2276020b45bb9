#include "tests/support/DemoAnswers.h"

#include <cmath>
#include <ctime>
#include <tuple>
#include <vector>

#include "tests/support/ActivityAnswers.h"
#include "tests/support/AllianceAnswers.h"
#include "tests/support/AllianceDirectoryAnswers.h"
#include "tests/support/AllianceOfficeAnswers.h"
#include "tests/support/ArmyAnswers.h"
#include "tests/support/BookmarkAnswers.h"
#include "tests/support/BuildingAnswers.h"
#include "tests/support/CampaignAnswers.h"
#include "tests/support/ChatAnswers.h"
#include "tests/support/CityAreaAnswers.h"
#include "tests/support/EquipmentAnswers.h"
#include "tests/support/FakeServerScript.h"
#include "tests/support/FakeTranslationService.h"
#include "tests/support/HeroAnswers.h"
#include "tests/support/MailAnswers.h"
#include "tests/support/MailReportAnswers.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/MemberAnswers.h"
#include "tests/support/QuestAnswers.h"
#include "tests/support/QueueAnswers.h"
#include "tests/support/RallyAnswers.h"
#include "tests/support/ResearchAnswers.h"
#include "tests/support/ShopAnswers.h"
#include "tests/support/TutorialAnswers.h"
#include "tests/support/WallAnswers.h"
#include "tests/support/WorldAnswers.h"
#include "tests/support/ZombieAnswers.h"

namespace support {
namespace {

// A rival of alliance "ZED" answers an encampment of the player's by attacking the camp's point
// while the camp marches there, and sends a scout and an attack of 40 soldiers against the
// player's city.
std::vector<world::WatchtowerInfo> RivalMarches(const world::MarchInfo& own, const common::Position& city) {
  constexpr int kEncampment = 4, kScout = 1, kAttack = 2, kMarching = 1;
  if (own.marchtype() != kEncampment) return {};
  std::vector<world::WatchtowerInfo> reports;
  const struct {
    int kind;
    const common::Position& target;
    int seconds;  // on the way
  } marches[] = {{kAttack, own.target(), 45}, {kScout, city, 90}, {kAttack, city, 120}};
  int64_t id = (int64_t{8} << 32) + own.marchid() % 1000 * 10;
  for (const auto& march : marches) {
    world::WatchtowerInfo& report = reports.emplace_back();
    report.set_marchid(++id);
    report.set_uid(990001);
    report.set_name("Zora");
    report.set_tag("ZED");
    report.set_state(kMarching);
    report.set_marchtype(march.kind);
    report.set_marchstarttime(own.marchstarttime());
    report.set_marcharrive(own.marchstarttime() + march.seconds);
    *report.mutable_target() = march.target;
    report.mutable_startpoint()->set_k(city.k());
    report.mutable_startpoint()->set_x(city.x() + 30);
    report.mutable_startpoint()->set_y(city.y() + 40);
    if (march.kind == kAttack) {
      report.set_totalarmyamount(40);
      auto* army = report.add_army();
      army->set_armyid(11);
      army->set_armynum(40);
    }
  }
  return reports;
}

}  // namespace

namespace {

constexpr int kZombieReward = 3900099;         // the zombie attack's reward: the one its popup shows
constexpr int kGathering = 5, kEncamping = 6;  // a march's states while it stands on its tile
constexpr int64_t kMemberUid = 880101;         // Ada, of the player's alliance
constexpr int kMemberDx = 6, kMemberDy = -8;   // her city, from the player's

world::PlayerInfo Neighbour(int dx, int dy, int pointType) {
  world::PlayerInfo info;
  world::PointInfo& point = *info.mutable_point();
  point.set_x(dx);
  point.set_y(dy);
  point.set_pointtype(pointType);
  return info;
}

// What stands near the player's city, at these places from it: a free farm tile and one that
// another player gathers on, a monster.
std::vector<world::PlayerInfo> Neighbours() {
  std::vector<world::PlayerInfo> out;
  world::PlayerInfo farm = Neighbour(2, 4, 3);
  farm.mutable_point()->set_itemid(1);  // the sample tables' farm tile
  farm.mutable_point()->set_level(3);
  farm.mutable_point()->set_amount(6000);
  out.push_back(farm);
  world::PlayerInfo gathered = farm;
  gathered.mutable_point()->set_x(-2);
  gathered.mutable_point()->set_owneruid(200001);
  gathered.mutable_point()->set_name("Bryn");
  gathered.mutable_point()->set_gatherspeed(3600);
  gathered.mutable_point()->set_gatherstarttime(1700000000);
  gathered.mutable_point()->set_armyload(3000);
  out.push_back(gathered);
  world::PlayerInfo monster = Neighbour(0, 6, 4);
  monster.mutable_point()->set_itemid(5001);  // the sample tables' monster
  monster.mutable_point()->set_level(1);
  out.push_back(monster);
  // The city of Ada, a member of the player's alliance, and that of Grim, of no alliance, at
  // level 17: the lowest a rally may attack.
  world::PlayerInfo member = Neighbour(kMemberDx, kMemberDy, 1);
  member.mutable_point()->set_owneruid(kMemberUid);
  member.mutable_point()->set_name("Ada");
  member.mutable_point()->set_tag("NW");
  member.mutable_point()->set_level(12);
  member.set_alliancename("Night Watch");
  out.push_back(member);
  world::PlayerInfo enemy = Neighbour(-6, -10, 1);
  enemy.mutable_point()->set_owneruid(990002);
  enemy.mutable_point()->set_name("Grim");
  enemy.mutable_point()->set_level(17);
  out.push_back(enemy);
  return out;
}

}  // namespace

DemoAnswers::DemoAnswers(FakeGameServer& server, const nlohmann::json& script, bool shop) {
  if (shop) AddShopAnswers(server);
  AddResearchAnswers(server);
  AddWallAnswers(server);
  // The campaign's chapter 3: its three stages, each won for item 200001 and 100 experience; the
  // elite chapter 1, whose stage 10101 was won with three stars: a sweep run takes its 6 energy
  // of the login's 60 and gives 300 silver, and every sweep item 200002.
  CampaignBook campaign;
  campaign.chapters = {{3, {10301, 10302, 10303}}, {1, {10101, 10102}}};
  campaign.won = {{10101, 3}};
  campaign.energy = 60;
  campaign.runEnergy = 6;
  campaign.runSilver = 300;
  campaign.unlockMap = {3};
  common::ItemSpec drop;
  drop.set_itemid(200001);
  drop.set_itemcount(2);
  campaign.drops = {drop};
  common::ItemSpec extra;
  extra.set_itemid(200002);
  extra.set_itemcount(1);
  campaign.sweepExtra = {extra};
  campaign.heroExp = 100;
  AddCampaignAnswers(server, campaign);
  m_buildings = AddBuildingAnswers(server, script);
  // Quest 2 of the sample content asks for the barracks at level 3: any barracks upgrade from
  // there completes it.
  std::map<int, int> barracksQuest;
  for (int level = 3; level <= 10; ++level) barracksQuest[100400 + level - 1] = 2;
  m_quests = std::make_unique<QuestAnswers>(server, *m_buildings, std::move(barracksQuest));
  // The healing and the training change one copy of the soldiers.
  const response::LoginResponse login = LoginReplyOf(script).value_or(response::LoginResponse());
  AddActivityAnswers(server, login);
  AddMailAnswers(server,
                 login.profile().nickname().empty() ? login.profile().name() : login.profile().nickname());
  // The area attack's replays name the demo's player as the attacker.
  AddCityAreaAnswers(server, fight::VICTORY, login.gameuid());
  // The mailbox's battle report: the player's victory over a raider. The replay (201) stays the
  // area attack's.
  AddMailReportAnswers(
      server, {{kDemoReportId, SampleFightReport(kDemoReportId, login.gameuid(), 770002, fight::VICTORY)}});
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
  // The server's clock: the login reply's, which runs ahead of the machine's.
  const auto offset = login.servertime() > 0 ? login.servertime() - std::time(nullptr) : 0;
  const auto serverNow = [offset] { return static_cast<int>(std::time(nullptr) + offset); };
  // The kingdom map around the login reply's city: monsters that end every half minute, each at
  // its own second, shielded and besieged cities, and tiles that others gather.
  WorldRules world;
  world.ownUid = login.gameuid();
  world.ownX = login.x();
  world.ownY = login.y();
  world.kingdom = login.kingdom().currentkingdom();
  world.monsterIds = {5001};
  world.now = serverNow;
  world.monsterCycle = 30;
  world.shieldedPercent = 40;
  world.gatheredPercent = 40;
  world.neighbours = Neighbours();
  m_world = std::make_unique<WorldAnswers>(server, world);
  // The bookmarks and the server overview's kingdoms.
  m_bookmarks = std::make_unique<BookmarkAnswers>(server);
  // The marches walk on their own times; two far marches already on their way come with the
  // march list after the login.
  MarchRules marches;
  marches.ownUid = login.gameuid();
  marches.ownX = login.x();
  marches.ownY = login.y();
  marches.city = [world = m_world.get()] { return world->OwnPosition(); };
  marches.walk = true;
  marches.now = serverNow;
  marches.incomingOnMarch = [world = m_world.get()](const world::MarchInfo& own) {
    return RivalMarches(own, world->OwnPosition());
  };
  // A gather shows on its resource tile, an encampment as the player's camp, until they leave.
  marches.onState = [world = m_world.get()](const world::UserMarchInfo& march) {
    const int state = march.marchinfo().state();
    if (state == kGathering || state == kEncamping)
      world->Stand(march);
    else
      world->Leave(march.marchinfo().target().x(), march.marchinfo().target().y());
  };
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
  // The alliance's rallies (none running): the war hall and the battle panel ask for them. Ada
  // has room for 2,000 soldiers of reinforcements; a rally the player starts is joined by her
  // after a second, leaves two seconds later and reaches its target in three.
  RallyRules rallies;
  rallies.ownUid = login.gameuid();
  rallies.ownX = login.x();
  rallies.ownY = login.y();
  rallies.now = serverNow;
  rallies.members = {{kMemberUid, "Ada", login.x() + kMemberDx, login.y() + kMemberDy, 2000, 0}};
  rallies.life = RallyLife{kMemberUid, 30, 1, 2, 3};
  m_rallies = std::make_unique<RallyAnswers>(server, rallies);
  // Two members' troops of one soldier kind and one of another stand in the player's city.
  std::vector<common::ArmyInfo> stationed(3);
  for (std::size_t i = 0; const auto& [kind, count] : {std::pair{11, 100}, {12, 40}, {11, 50}}) {
    stationed[i].set_armyid(kind);
    stationed[i++].set_armynum(count);
  }
  m_rallies->SetReinforcements(std::move(stationed));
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
  // The chat's token, black list and reports, and the translation service.
  m_chat = ChatAnswers::Serve(server);
  m_translate = std::make_unique<FakeTranslationService>();
  // The alliances a player without alliance finds, of both join types.
  m_directory = std::make_unique<AllianceDirectoryAnswers>(server, *m_alliance);
  m_directory->SetAlliances(SampleDirectory());
  // The public pages and message boards of those alliances, and the leader's edits.
  m_office = std::make_unique<AllianceOfficeAnswers>(server, *m_alliance, login.profile().name());
  for (const auto& listed : SampleDirectory())
    m_office->SetComments(listed.allianceid(), {Comment("Bob", "Welcome, neighbours", serverNow() - 3600, 12,
                                                        "NW", "Night Watch")});
  // The alliance's members of every rank; the first look at them brings two members' help
  // requests and the player's own; the gift list holds two closed chests and an opened one.
  m_members = std::make_unique<MemberAnswers>(server, login.gameuid());
  m_members->SetMembers(DemoMembers(login.gameuid(), login.profile().name(), 880002, "Bob"));
  m_members->PushHelpsWithTheNextMemberList(DemoHelps(login.gameuid(), login.profile().name()));
  m_alliance->SetGifts(DemoGifts(serverNow()));
  // The zombie attack's claim gives the reward its popup shows, and ends the event.
  m_zombie = std::make_unique<ZombieAnswers>(server, kZombieReward);
}

DemoAnswers::~DemoAnswers() = default;

std::string DemoAnswers::TranslateHost() const {
  return m_translate->Host();
}

}  // namespace support
