/*
 * Tests the static registry that holds the fight's units: its searches, the count of each camp,
 * the skills set off by a death, the frame step, clearing and the change of sector. Most tests
 * push units placed by hand straight into the registry's list, which avoids the pool and the
 * loading of models; the pool's own units are used where releasing them matters. The area searches
 * leave their hits in one shared result list, so a test reads it before the next search. Putting a
 * unit in the list does not count it for its camp, which RegisterFriends does separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "battle/CAIFcatoryManage.h"
#include "battle/GlobalRPG.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

// A unit outside the pool, placed by hand; it records the condition skills fired on it.
class PlacedUnit : public CAIBasePlayer {
 public:
  // Sets just the fields the registry's searches and camp rules read, and gives the unit a bare
  // root object for its position. Camp 0 makes it a hero, another camp a monster.
  PlacedUnit(int camp, glm::vec3 at, int id = 1) {
    m_AIBaseCamp = camp;
    m_aiPlayerID = id;
    m_aiType = camp == 0 ? CAIType_Hero : CAIType_Monster;
    auto root = engine::GameObject::Create("Placed");
    root->transform().SetPosition(at);
    m_rootTrans = engine::Ref<engine::Transform>(&root->transform());
  }
  void CauseTheConditionSkill(int slot) override { fired.push_back(slot); }
  void OnDestory() override {
    // Thrown before the base class cleans up, so the unit fails right at the start of its
    // destruction.
    if (failOnDestroy) throw std::runtime_error("the model is gone");
    CAIBasePlayer::OnDestory();
  }
  std::vector<int> fired;
  bool failOnDestroy = false;
};

class UnitRegistryTest : public testing::Test {
 protected:
  // Declared before the units, so it is built before them and outlives them; their root objects
  // belong to it.
  engine::Engine eng;
  PlacedUnit& Add(int camp, glm::vec3 at, int id = 1) {
    // The registry gets plain pointers while this list owns the units. Each unit is allocated on
    // its own, so references returned by Add stay valid when the list grows.
    units.push_back(std::make_unique<PlacedUnit>(camp, at, id));
    CAIFcatoryManage::m_allAIPlayers().push_back(units.back().get());
    return *units.back();
  }
  static std::vector<CAIBasePlayer*> Found() { return CAIFcatoryManage::m_searchResultPlayers(); }
  std::vector<std::unique_ptr<PlacedUnit>> units;
};

TEST_F(UnitRegistryTest, CandidatesFollowTheFourRowsOfTheCampRelation) {
  // The two flags cancel each other: the searcher's own camp is taken when exactly one of them is
  // set, and the other camp otherwise.
  const struct {
    bool isFriend;
    bool confused;
    bool sameCamp;  // whether a unit of the searcher's own camp is a candidate
  } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.isFriend) + std::to_string(row.confused));
    EXPECT_EQ(CAIFcatoryManage::InSameCamp(0, 0, row.isFriend, row.confused), row.sameCamp);
    EXPECT_EQ(CAIFcatoryManage::InSameCamp(0, 1, row.isFriend, row.confused), !row.sameCamp);
  }
}

TEST_F(UnitRegistryTest, TheNearestSearchesPickTheClosestAndKeepTheEarlierOnATie) {
  PlacedUnit& hero = Add(0, {0, 0, 0});
  PlacedUnit& first = Add(1, {3, 9, 4});  // height does not count: 25
  PlacedUnit& tie = Add(1, {-4, 0, 3});   // also 25
  Add(1, {10, 0, 0});
  // Closer than all the other enemies, so it would be picked if the search did not pass over the
  // dead.
  PlacedUnit& dead = Add(1, {1, 0, 0});
  dead.m_aiState = CAIState_Die;
  CAIBasePlayer* selected = nullptr;
  // The searches return squared distances: 3 x 3 + 4 x 4 = 25 for a unit 5 away.
  EXPECT_FLOAT_EQ(CAIFcatoryManage::SearchNearestEnemy(hero, selected, false, false), 25);
  EXPECT_EQ(selected, &first);
  (void)tie;
  // Friends without confusion: the searcher itself at 0.
  EXPECT_FLOAT_EQ(CAIFcatoryManage::SearchNearestEnemy(hero, selected, true, false), 0);
  EXPECT_EQ(selected, &hero);

  // Nearest to a point among those within 5 of the hero (25 squared is not more than 25).
  EXPECT_FLOAT_EQ(CAIFcatoryManage::SearchNearestPosEnemy({-4, 0, 4}, 0, hero, selected, 5, false, false), 1);
  // The limit is measured from the hero, the result from the point: the tie at (-4, 0, 3) is 1
  // away from (-4, 0, 4).
  EXPECT_EQ(selected, &tie);
  // 4.9 squared is 24.01, less than 25, so even the two nearest enemies are out and the earlier
  // selection is replaced by null.
  EXPECT_FLOAT_EQ(CAIFcatoryManage::SearchNearestPosEnemy({10, 0, 1}, 0, hero, selected, 4.9f, false, false),
                  CAIFcatoryManage::kNothingFound);
  EXPECT_EQ(selected, nullptr);
  CAIFcatoryManage::SearchNearestPosEnemy({10, 0, 1}, 0, hero, selected, -1, false, false);  // no limit
  EXPECT_EQ(selected, units[3].get());
}

TEST_F(UnitRegistryTest, AreaSearchesTakeTheirShapesAndAWaitKeepsOrEmptiesTheResult) {
  Add(0, {0, 0, 0});
  PlacedUnit& ahead = Add(1, {0, 0, 3});
  PlacedUnit& aside = Add(1, {3, 0, 2.9f});  // 46 degrees off the way ahead
  PlacedUnit& behind = Add(1, {0, 0, -2});
  const glm::vec3 origin(0.0f), forward(0, 0, 1);

  CAIFcatoryManage::SearchPostionAroundEnemys(0, origin, 3.5f, false, false);
  // The hits keep the order in which the units were registered. The one aside is about 4.2 away
  // and out of reach.
  EXPECT_EQ(Found(), (std::vector<CAIBasePlayer*>{&ahead, &behind}));
  CAIFcatoryManage::SearchPostionAroundEnemys(0, origin, 0, false, false);
  EXPECT_TRUE(Found().empty());  // a limit of 0 takes nothing
  CAIFcatoryManage::SearchPostionAroundEnemys(0, origin, -1, false, false);
  EXPECT_EQ(Found().size(), 3u);  // a negative limit takes all

  // The angle is the whole opening, half of it to each side: 90 degrees reach 45, one short of the
  // unit at 46.
  CAIFcatoryManage::SearchPostionSectorEnemys(0, origin, forward, 5, static_cast<float>(M_PI) / 2, false,
                                              false);
  EXPECT_EQ(Found(), std::vector<CAIBasePlayer*>{&ahead});
  // 108 degrees reach 54 to each side and take it in.
  CAIFcatoryManage::SearchPostionSectorEnemys(0, origin, forward, 5, static_cast<float>(M_PI) * 0.6f, false,
                                              false);
  EXPECT_EQ(Found(), (std::vector<CAIBasePlayer*>{&ahead, &aside}));

  // The width is also split: 6.5 reaches 3.25 to each side and takes the unit at x = 3, while 5.9
  // reaches only 2.95. The rectangle starts at the origin, so the unit behind is left out of both.
  CAIFcatoryManage::SearchPositionRectEnemys(0, origin, forward, 4, 6.5f, false, false);
  EXPECT_EQ(Found(), (std::vector<CAIBasePlayer*>{&ahead, &aside}));
  CAIFcatoryManage::SearchPositionRectEnemys(0, origin, forward, 4, 5.9f, false, false);
  EXPECT_EQ(Found(), std::vector<CAIBasePlayer*>{&ahead});

  // During the wait the searches find nothing new, but they differ in what they leave: the circle
  // and the sector do not touch the last result, the rectangle clears it.
  CAIFcatoryManage::m_waitSceneChange() = 0.5f;
  CAIFcatoryManage::SearchPostionAroundEnemys(0, origin, -1, false, false);
  CAIFcatoryManage::SearchPostionSectorEnemys(0, origin, forward, 5, 3, false, false);
  EXPECT_EQ(Found(), std::vector<CAIBasePlayer*>{&ahead});  // the last result stays
  // Set beforehand so that the null afterwards shows that the search itself cleared it.
  CAIBasePlayer* selected = &ahead;
  EXPECT_FLOAT_EQ(CAIFcatoryManage::SearchNearestEnemy(*units[0], selected, false, false),
                  CAIFcatoryManage::kNothingFound);
  EXPECT_EQ(selected, nullptr);
  CAIFcatoryManage::SearchPositionRectEnemys(0, origin, forward, 4, 6.5f, false, false);
  EXPECT_TRUE(Found().empty());  // the rectangle empties it
}

TEST_F(UnitRegistryTest, CampsCountInAndOutAndTheFirstEmptyCampDecides) {
  CAIFcatoryManage::RegisterFriends(0);
  CAIFcatoryManage::RegisterFriends(1);
  CAIFcatoryManage::RegisterFriends(1);
  EXPECT_TRUE(CAIFcatoryManage::WinTheBattle());  // no camp wiped out yet
  // -1 means undecided. The second removal empties camp 1 and returns its id.
  EXPECT_EQ(CAIFcatoryManage::RemoveFriends(1), -1);
  EXPECT_EQ(CAIFcatoryManage::RemoveFriends(1), 1);
  // Camp 0 keeps its count of 1, so a later death cannot overturn the result.
  EXPECT_EQ(CAIFcatoryManage::RemoveFriends(0), 1);  // decided: nothing changes
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount(), (std::array<int, 2>{1, 0}));
  EXPECT_TRUE(CAIFcatoryManage::WinTheBattle());
}

TEST_F(UnitRegistryTest, DeathsFireTheConditionSkillsOfTheirCause) {
  PlacedUnit& hero = Add(0, {0, 0, 0}, 7);
  PlacedUnit& twin = Add(1, {0, 0, 0}, 9);
  PlacedUnit& other = Add(1, {0, 0, 0}, 9);
  CAIFcatoryManage::RegisterDieConditionSkill(&hero, 1, SKILL_CAUSE_CONDITION_EnemyDie);
  CAIFcatoryManage::RegisterDieConditionSkill(&hero, 2, SKILL_CAUSE_CONDITION_FriendDie);
  CAIFcatoryManage::RegisterDieConditionSkill(&twin, 3, SKILL_CAUSE_CONDITION_SelfDie);
  CAIFcatoryManage::RegisterDieConditionSkill(&other, 4, SKILL_CAUSE_CONDITION_AnyoneDie);
  CAIFcatoryManage::RegisterDieConditionSkill(&other, 0, SKILL_CAUSE_CONDITION_AddSelfProp);
  // The hero's enemy skill fires but not its friend skill, as the dead unit is of the other camp.
  // The twin's own-death skill fires because ids are compared and not the units. Slot 0 waits for
  // a cause other than a death and stays silent.
  CAIFcatoryManage::GetDieConditionSkill(&other);  // the twin shares its character id
  EXPECT_EQ(hero.fired, std::vector<int>{1});
  EXPECT_EQ(twin.fired, std::vector<int>{3});
  EXPECT_EQ(other.fired, std::vector<int>{4});
  // The dead unit counts among its own friends: the hero's friend skill in slot 2 now fires, and
  // its enemy skill does not fire again.
  CAIFcatoryManage::GetDieConditionSkill(&hero);
  EXPECT_EQ(hero.fired, (std::vector<int>{1, 2}));
}

TEST_F(UnitRegistryTest, ClearingCompletesWhenAUnitFailsToBeDestroyed) {
  CAIBasePlayer* pooled = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
  pooled->InitAIPlayer(0, 1, 1, 1, 1, CAIType_Hero, glm::vec3(0.0f), 0, true, "", false);
  Add(1, {0, 0, 0}).failOnDestroy = true;
  PlacedUnit& after = Add(1, {1, 0, 0});
  // Gives the later unit something to lose, so that the null at the end shows its destruction ran.
  after.m_targetPlayer = pooled;
  CAIFcatoryManage::RegisterFriends(1);
  CAIFcatoryManage::RegisterDieConditionSkill(&after, 0, SKILL_CAUSE_CONDITION_AnyoneDie);
  // Both ids are moved off their resting values, 0 and -1, so that the reset can be seen.
  CAIFcatoryManage::m_selfCampID() = 1;
  CAIFcatoryManage::m_winCampID() = 1;
  engine::LogCapture log;
  // The exception of one unit is caught and logged, and the clearing goes on with the next unit
  // and with the pool, the counts and the registered skills.
  CAIFcatoryManage::ClearFcatoryManage();
  EXPECT_TRUE(CAIFcatoryManage::m_allAIPlayers().empty());
  EXPECT_TRUE(CAIFcatoryManage::m_dieConditionSkills().empty());
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount(), (std::array<int, 2>{0, 0}));
  EXPECT_EQ(CAIFcatoryManage::m_selfCampID(), 0);
  EXPECT_EQ(CAIFcatoryManage::m_winCampID(), -1);
  EXPECT_EQ(CAIFcatoryManage::m_heroPlayerPool().CurrentBusyCount(), 0);
  EXPECT_EQ(after.m_targetPlayer, nullptr);  // the unit after the failing one was destroyed too
  EXPECT_TRUE(log.Contains("the model is gone"));
}

TEST_F(UnitRegistryTest, TheFrameCountsDownAndFollowsTheLivingHeroesCentre) {
  std::vector<glm::vec3> centres;
  GlobalRPG::averageHeroCenterCallBack() = [&](glm::vec3 at) { centres.push_back(at); };
  PlacedUnit& left = Add(0, {0, 0, 0});
  Add(0, {4, 2, 2});
  // Far away, so the centre would be well off (2, 1, 1) if monsters were averaged in.
  Add(1, {100, 0, 100});
  CAIFcatoryManage::m_stopTime() = 1;
  CAIFcatoryManage::m_waitSceneChange() = 1;
  // Sets the frame time that OnFrame takes off both countdowns: 1 - 0.25 = 0.75.
  eng.Advance(0.25);
  CAIFcatoryManage::OnFrame();
  EXPECT_FLOAT_EQ(CAIFcatoryManage::m_stopTime(), 0.75f);
  EXPECT_FLOAT_EQ(CAIFcatoryManage::m_waitSceneChange(), 0.75f);
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_EQ(centres[0], glm::vec3(2, 1, 1));

  left.m_aiState = CAIState_Die;
  units[1]->m_aiState = CAIState_Die;
  // With nobody to average there is no division and no call, so the listener keeps the last
  // centre.
  CAIFcatoryManage::OnFrame();  // no living hero: no centre to follow
  EXPECT_EQ(centres.size(), 1u);
}

// A sector change: the monsters go, the living heroes move to the formation's points and are
// counted again, the dead ones are hidden.
TEST_F(UnitRegistryTest, ANewSectorKeepsTheLivingHeroesAtTheirPointsAndDropsTheMonsters) {
  std::vector<CAIBasePlayer*> heroes;
  for (int i = 0; i < 3; ++i) {
    CAIBasePlayer* hero = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
    hero->InitAIPlayer(i, 1, 1, 1, 1, CAIType_Hero, glm::vec3(0.0f), 0, true, "", false);
    heroes.push_back(hero);
  }
  // The monster comes from the hero pool as well, so that pool goes from 4 busy units to 3 when
  // the camp is removed.
  CAIBasePlayer* monster = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
  monster->InitAIPlayer(0, 1, 1, 1, 1, CAIType_Monster, glm::vec3(0.0f), 1, true, "", false);
  heroes[1]->m_aiState = CAIState_Die;
  CAIFcatoryManage::SetAutoSkill(true);
  EXPECT_TRUE(heroes[0]->SetAutoSkill() && heroes[2]->SetAutoSkill());
  EXPECT_FALSE(monster->SetAutoSkill());
  // Nothing is expected of these two calls except that they return.
  CAIFcatoryManage::SetBrightTexture(heroes[0]);
  CAIFcatoryManage::RevertBrightTexture();

  CAIFcatoryManage::RemoveAllCampPlayers(1);
  // The dead hero still counts here: removing a camp leaves the other camp's units in the list,
  // whatever their state.
  EXPECT_EQ(CAIFcatoryManage::m_allAIPlayers().size(), 3u);
  EXPECT_EQ(CAIFcatoryManage::m_heroPlayerPool().CurrentBusyCount(), 3);
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount()[1], 0);

  std::vector<engine::Ref<engine::GameObject>> points;
  std::vector<engine::Transform*> formation;
  for (int i = 0; i < 3; ++i) {
    // The list of references keeps hold of the point objects, while the formation has only plain
    // pointers to their transforms.
    points.push_back(engine::GameObject::Create("point"));
    points.back()->transform().SetPosition(glm::vec3(static_cast<float>(i), 0, 7));
    formation.push_back(&points.back()->transform());
  }
  CAIFcatoryManage::ResetAllCampPlayers(0, formation);
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount()[0], 2);
  // The third hero takes the third point although the second is dead: a dead hero's place is left
  // empty and not filled up.
  EXPECT_EQ(heroes[2]->m_rootTrans->position(), glm::vec3(2, 0, 7));
  EXPECT_FALSE(heroes[1]->m_rootTrans->gameObject().activeSelf());
  // No camp has been wiped out yet in the new sector.
  EXPECT_EQ(CAIFcatoryManage::m_winCampID(), -1);
}

}  // namespace
