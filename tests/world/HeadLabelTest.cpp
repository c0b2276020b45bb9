// The point figures of the kingdom map: the head labels (texts, marks, the monster loop, one
// label per model, the pool of 50), a city's shield, flag and zombie, the monster time-out (one
// call per figure, none once hidden, a reused figure at its new monster's time, each of a row of
// them at the time of its own step) and the block of placeholder models.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Animation.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/Flag.h"
#include "tests/net/LoginFixture.h"
#include "world/BuildHeadInfoView.h"
#include "world/BuildUnit.h"
#include "world/BuildingHeadManage.h"
#include "world/LoadBigMapInfo.h"
#include "world/MapArea.h"
#include "world/MonsterTimeOut.h"
#include "world/WorldPointType.h"

namespace {

using namespace logintest;

constexpr int64_t kOwnUid = 880001;  // the sample login's user

class HeadLabelTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    // Pinned half-way through a second: the times read back are the ones written.
    engine::WallClock::Pin(engine::WallClock::TimePoint(
        std::chrono::milliseconds(engine::WallClock::NowSeconds() * 1000 + 500)));
    now = static_cast<int>(GlobalData::GetServerTimeSecond());
  }
  void TearDown() override {
    BuildingHeadManage::Clear();
    engine::WallClock::Unpin();
  }

  PointInfoPtr Point(WorldPointType type, int64_t owner = 0, const std::string& name = "") const {
    auto point = std::make_shared<world::PointInfo>();
    point->set_x(100);
    point->set_y(200);
    point->set_pointtype(static_cast<int>(type));
    point->set_gridtype(1);
    point->set_level(7);
    point->set_owneruid(owner);
    point->set_name(name);
    point->set_amount(64);
    point->set_deadtime(now + 3600 + 120 + 5);
    return point;
  }
  static engine::Ref<BuildUnit> Model(bool monster = false) {
    auto object = engine::GameObject::Create("Model");
    if (monster) object->AddComponent<MonsterTimeOut>();
    return object->AddComponent<BuildUnit>();
  }
  // Refreshes the unit for a point and waits until its label is there.
  engine::Ref<BuildHeadInfoView> Show(BuildUnit& unit, const PointInfoPtr& point) {
    unit.pointInfo = point;
    unit.Refresh();
    const int key = unit.gameObject().GetInstanceID();
    EXPECT_TRUE(StepUntil([&] { return BuildingHeadManage::objectDic().contains(key); }));
    return BuildingHeadManage::objectDic()[key];
  }
  // A little over one second of frames (a frame's step is bounded).
  void Second() {
    for (int i = 0; i < 10; ++i) Frame(0.101);
  }
  static bool Active(const engine::Ref<engine::Transform>& tr) { return tr && tr->gameObject().activeSelf(); }

  int now = 0;
};

TEST_F(HeadLabelTest, AnEncampmentGetsNoLabel) {
  auto unit = Model();
  unit->pointInfo = Point(WorldPointType::ENCAMPMENT, 42, "Camp");
  unit->Refresh();
  Settle();
  EXPECT_TRUE(BuildingHeadManage::objectDic().empty());
  EXPECT_FALSE(unit->shieldEffectTr);
}

TEST_F(HeadLabelTest, NamesMarksAndGatheringFollowTheOwner) {
  const struct {
    WorldPointType type;
    int64_t owner;
    const char* name;
    const char* shownName;  // nullptr: the name is hidden
    bool selfCity;
    const char* gathering;  // nullptr: no mark
  } cases[] = {
      {WorldPointType::PLAYER_CITY, kOwnUid, "Home", "[0467FFFF]Home[-]", true, nullptr},
      {WorldPointType::PLAYER_CITY, 42, "Rival", "[FFF004FF]Rival[-]", false, nullptr},
      {WorldPointType::RESOURCE, kOwnUid, "", nullptr, false, "WorldMapRes_Own"},
      {WorldPointType::RESOURCE, 42, "", nullptr, false, "WorldMapRes_Enemy"},
      {WorldPointType::RESOURCE, 0, "", nullptr, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto unit = Model();
    auto label = Show(*unit, Point(c.type, c.owner, c.name));
    ASSERT_TRUE(label);
    EXPECT_EQ(Active(label->nameTr), c.shownName != nullptr);
    if (c.shownName) {
      EXPECT_EQ(label->nameLabel->text(), c.shownName);
    }
    EXPECT_EQ(Active(label->selfCityTr), c.selfCity);
    EXPECT_EQ(Active(label->collectioningTr), c.gathering != nullptr);
    if (c.gathering) {
      EXPECT_EQ(label->collectionFlag->spriteName(), c.gathering);
    }
    EXPECT_EQ(label->levelLabel->text(), "7");
    EXPECT_FALSE(Active(label->monsterInfoTr));
  }
}

TEST_F(HeadLabelTest, AMonsterShowsItsLevelHpFirstThenItsTimeAndRefreshingKeepsOneLoop) {
  auto unit = Model(true);
  auto label = Show(*unit, Point(WorldPointType::MONSTER, 0, "Ghoul"));
  ASSERT_TRUE(label);
  EXPECT_FALSE(Active(label->nameTr));
  EXPECT_TRUE(Active(label->monsterInfoTr));
  EXPECT_EQ(label->monsterLevel->text(), LanguageString::GetLang("YXjn_005") + "7");
  EXPECT_TRUE(label->_displayHp);  // the first tick shows the HP
  EXPECT_EQ(label->monsterHp->text(), "64%");
  EXPECT_EQ(label->monsterTime->text(), "1:2:4");
  for (int i = 0; i < 4; ++i) Second();
  EXPECT_TRUE(label->_displayHp);
  Second();  // five seconds on: the time
  EXPECT_FALSE(label->_displayHp);

  const int before = label->count();
  for (int i = 0; i < 20; ++i) {
    unit->pointInfo = Point(WorldPointType::MONSTER);
    unit->Refresh();
  }
  EXPECT_EQ(label->count(), before + 20);  // each refresh starts the loop again with one tick
  Second();
  Second();
  EXPECT_EQ(label->count(), before + 22);  // one loop runs
}

// The monster's time left and health as their numbers' own texts: a time past its end counts
// below zero in each part, a day or more shows its hours within the day, a health of any size.
TEST_F(HeadLabelTest, AMonstersTimeAndHealthAreTheirNumbersTextsJoined) {
  const struct {
    int64_t secondsLeft;  // from the whole second the clock is pinned half-way through
    int64_t amount;
    const char* time;
    const char* health;
  } cases[] = {
      {3600 + 120 + 5, 64, "1:2:4", "64%"},
      {-65, 0, "0:-1:-5", "0%"},
      {2 * 86400 + 5 * 3600, 1234567890123, "4:59:59", "1234567890123%"},
      {1, -5, "0:0:0", "-5%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    auto unit = Model();
    auto point = Point(WorldPointType::MONSTER);
    point->set_deadtime(now + c.secondsLeft);
    point->set_amount(c.amount);
    auto label = Show(*unit, point);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->monsterTime->text(), c.time);
    EXPECT_EQ(label->monsterHp->text(), c.health);
  }
}

TEST_F(HeadLabelTest, TheLoopCounterRunsToAHundredAndStartsAgainSwappingAtEachMultipleOfFive) {
  auto unit = Model(true);
  auto label = Show(*unit, Point(WorldPointType::MONSTER));
  ASSERT_TRUE(label);
  std::vector<int> swaps;
  bool shown = label->_displayHp;
  for (int second = 1; second <= 106; ++second) {
    const int tick = label->count();
    Second();
    if (label->_displayHp != shown) swaps.push_back(tick);
    shown = label->_displayHp;
  }
  const std::vector<int> expected{5,  10, 15, 20, 25, 30, 35, 40, 45,  50, 55,
                                  60, 65, 70, 75, 80, 85, 90, 95, 100, 0,  5};
  EXPECT_EQ(swaps, expected);
}

TEST_F(HeadLabelTest, AFiftyFirstRecycledLabelIsDestroyedAndALabelLoadedAfterItsUnitWentIsPooled) {
  std::vector<engine::Ref<BuildUnit>> units;
  std::vector<engine::Ref<BuildHeadInfoView>> labels;
  for (int i = 0; i < 51; ++i) {
    units.push_back(Model());
    labels.push_back(Show(*units.back(), Point(WorldPointType::NPC_CITY, 0, "Npc")));
  }
  for (auto& unit : units) unit->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(BuildingHeadManage::objectPool().Count(), 50);
  EXPECT_TRUE(BuildingHeadManage::objectDic().empty());
  EXPECT_FALSE(labels.back());  // destroyed

  // A unit that goes before its new label arrives: the label waits in the pool, unbound.
  BuildingHeadManage::Clear();
  Frame();
  auto late = Model();
  late->pointInfo = Point(WorldPointType::NPC_CITY, 0, "Npc");
  late->Refresh();
  late->gameObject().SetActive(false);
  Settle();
  EXPECT_TRUE(BuildingHeadManage::objectDic().empty());
  EXPECT_EQ(BuildingHeadManage::objectPool().Count(), 1);
}

TEST_F(HeadLabelTest, ClearDestroysEveryLabel) {
  auto kept = Model();
  auto label = Show(*kept, Point(WorldPointType::NPC_CITY, 0, "Npc"));
  auto pooled = Model();
  auto other = Show(*pooled, Point(WorldPointType::NPC_CITY, 0, "Npc"));
  pooled->gameObject().SetActive(false);
  BuildingHeadManage::Clear();
  Frame();
  EXPECT_FALSE(label);
  EXPECT_FALSE(other);
  EXPECT_EQ(BuildingHeadManage::objectPool().Count(), 0);
}

TEST_F(HeadLabelTest, ATimeOutFiresOncePerFigureAtTheDeadTimeAndNotWhenHidden) {
  auto unit = Model(true);
  auto timeout = unit->gameObject().GetComponent<MonsterTimeOut>();
  ASSERT_TRUE(timeout);
  auto point = Point(WorldPointType::MONSTER);
  point->set_deadtime(now + 3);
  timeout->SetData(point);
  timeout->SetData(point);  // refreshed twice: still one call
  Frame();
  engine::WallClock::Advance(std::chrono::milliseconds(1000));
  Frame();
  EXPECT_EQ(point->pointtype(), static_cast<int>(WorldPointType::MONSTER));
  engine::WallClock::Advance(std::chrono::milliseconds(2000));  // the dead time (its fraction cut)
  Frame();
  EXPECT_EQ(point->pointtype(), static_cast<int>(WorldPointType::NONE));
  EXPECT_FALSE(timeout->IsScheduled());

  // Reused for another monster: its own time.
  auto next = Point(WorldPointType::MONSTER);
  next->set_deadtime(now + 3 + 10);
  auto stale = Point(WorldPointType::MONSTER);
  stale->set_deadtime(now + 3 + 1);
  timeout->SetData(stale);
  timeout->SetData(next);
  engine::WallClock::Advance(std::chrono::milliseconds(2000));
  Frame();
  EXPECT_EQ(stale->pointtype(), static_cast<int>(WorldPointType::MONSTER));
  EXPECT_EQ(next->pointtype(), static_cast<int>(WorldPointType::MONSTER));
  engine::WallClock::Advance(std::chrono::milliseconds(8000));
  Frame();
  EXPECT_EQ(next->pointtype(), static_cast<int>(WorldPointType::NONE));
  EXPECT_EQ(stale->pointtype(), static_cast<int>(WorldPointType::MONSTER));

  // Hidden before its time: nothing.
  auto hidden = Point(WorldPointType::MONSTER);
  hidden->set_deadtime(now + 13 + 2);
  timeout->SetData(hidden);
  unit->gameObject().SetActive(false);
  engine::WallClock::Advance(std::chrono::milliseconds(5000));
  Frame();
  EXPECT_EQ(hidden->pointtype(), static_cast<int>(WorldPointType::MONSTER));
}

// A step that moves the pinned clock on (or back) by its milliseconds.
class ClockStep : public engine::Behaviour {
 public:
  int milliseconds = 0;

 private:
  void Update() override { engine::WallClock::Advance(std::chrono::milliseconds(milliseconds)); }
};

// A behaviour with no step of its own: its place in the frame's walk is empty after its first.
class NoStep : public engine::Behaviour {};

// Time-outs stepped one after another read the time each would read from the clock: the ones
// right after another take its reading, and one after a step that moved the clock, after an
// empty place, after a time-out that fired or after one not scheduled reads the clock again.
TEST_F(HeadLabelTest, TimeOutsSteppedInARowEachSeeTheTimeOfTheirOwnStep) {
  // 'T': a time-out for a monster dead `value` whole seconds after now (0: not scheduled; the
  // clock stands half-way through a second, so it falls due value - 1 seconds from now); 'D': the
  // same switched off before the frames; 'C': a step moving the clock by `value` ms; 'N': no step.
  struct Item {
    char kind;
    int value;
    int firesAt;  // the frame of the time-out's call; -1: none
  };
  const struct {
    const char* name;
    int advance;  // ms the clock moves before each frame
    std::vector<Item> items;
  } cases[] = {
      {"in a row, the next after one that fired", 1000, {{'T', 2, 0}, {'T', 2, 0}, {'T', 3, 1}}},
      {"a chain of four", 1000, {{'T', 2, 0}, {'T', 3, 1}, {'T', 3, 1}, {'T', 4, 2}}},
      {"the next falls due first, on the reading before it", 1000, {{'T', 3, 1}, {'T', 2, 0}}},
      {"the clock moved between", 0, {{'T', 3, 2}, {'C', 1000, -1}, {'T', 3, 1}}},
      {"moved before and between",
       0,
       {{'C', 500, -1}, {'T', 2, 1}, {'C', 500, -1}, {'T', 2, 0}, {'T', 2, 0}, {'T', 3, 1}}},
      {"set back between", 1000, {{'T', 2, 0}, {'C', -1000, -1}, {'T', 2, -1}}},
      {"an empty place between", 1000, {{'T', 2, 0}, {'N', 0, -1}, {'T', 3, 1}}},
      {"after one not scheduled", 1000, {{'T', 0, -1}, {'T', 2, 0}, {'T', 3, 1}}},
      {"after one switched off", 1000, {{'T', 3, 1}, {'D', 2, -1}, {'T', 3, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t pinned = engine::WallClock::NowMilliseconds();
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<PointInfoPtr> points(c.items.size());
    for (size_t i = 0; i < c.items.size(); ++i) {
      const Item& item = c.items[i];
      auto object = engine::GameObject::Create("Step");
      objects.push_back(object);
      if (item.kind == 'C') {
        object->AddComponent<ClockStep>()->milliseconds = item.value;
      } else if (item.kind == 'N') {
        object->AddComponent<NoStep>();
      } else {
        auto timeout = object->AddComponent<MonsterTimeOut>();
        if (item.value == 0) continue;
        points[i] = Point(WorldPointType::MONSTER);
        points[i]->set_deadtime(now + item.value);
        timeout->SetData(points[i]);
        if (item.kind == 'D') timeout->SetEnabled(false);
      }
    }
    std::vector<int> fired(c.items.size(), -1);
    for (int frame = 0; frame < 4; ++frame) {
      engine::WallClock::Advance(std::chrono::milliseconds(c.advance));
      Frame();
      for (size_t i = 0; i < points.size(); ++i) {
        if (points[i] && fired[i] < 0 && points[i]->pointtype() == static_cast<int>(WorldPointType::NONE))
          fired[i] = frame;
      }
    }
    for (size_t i = 0; i < c.items.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(fired[i], c.items[i].firesAt);
    }
    for (const auto& object : objects) engine::Object::Destroy(engine::Ref<engine::Object>(object.Get()));
    Frame();
    engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(pinned)));
  }
}

TEST_F(HeadLabelTest, ACityShowsItsShieldFlagAndZombieOnlyWhileTheyLast) {
  auto unit = Model();
  auto flagNode = engine::GameObject::Create("Flag");
  flagNode->transform().SetParent(&unit->transform(), false);
  flagNode->AddComponent<Flag>();
  auto besieged = Point(WorldPointType::PLAYER_CITY, 42, "Rival");
  besieged->set_shieldtime(now + 60);
  besieged->set_nationalflag(1);
  besieged->set_extdata(now + 60);
  Show(*unit, besieged);
  Settle();
  ASSERT_TRUE(unit->shieldEffectTr);
  const auto shield = unit->shieldEffectTr;
  EXPECT_EQ(shield->name(), "ShieldEffect(Clone)");
  EXPECT_TRUE(shield->activeSelf());
  EXPECT_EQ(shield->transform().parent(), &unit->transform());
  ASSERT_TRUE(unit->flag);
  EXPECT_TRUE(flagNode->activeSelf());
  ASSERT_TRUE(unit->_comingZ);
  const auto zombie = unit->_comingZ;
  EXPECT_EQ(zombie->transform().parent(), &unit->transform());
  EXPECT_EQ(zombie->transform().localScale(), glm::vec3(BuildUnit::kZombieScale));
  auto animation = zombie->GetComponentInChildren<engine::Animation>(true);
  ASSERT_TRUE(animation);
  EXPECT_TRUE(animation->IsPlaying("attack_01"));

  // Refreshed again: the same bubble and zombie, no second of either.
  unit->Refresh();
  Settle();
  EXPECT_EQ(unit->shieldEffectTr, shield);
  EXPECT_EQ(unit->_comingZ, zombie);

  // The shield over and no flag: both hidden; the zombie goes with the unit.
  auto spent = Point(WorldPointType::PLAYER_CITY, 42, "Rival");
  spent->set_nationalflag(-1);
  Show(*unit, spent);
  Settle();
  EXPECT_FALSE(shield->activeSelf());
  EXPECT_FALSE(flagNode->activeSelf());
  unit->gameObject().SetActive(false);
  Frame();
  EXPECT_FALSE(zombie);
  EXPECT_FALSE(unit->_comingZ);
}

TEST_F(HeadLabelTest, AMapAreaFillsItsTwoGridsWithNumberedPlaceholdersThatOpenTheirPoint) {
  engine::Ref<engine::GameObject> block;
  GlobalData::NEWBUILDING("MapArea", [&](const engine::Ref<engine::GameObject>& copy) { block = copy; });
  ASSERT_TRUE(block);
  auto area = block->GetComponent<MapArea>();
  ASSERT_TRUE(area);
  EXPECT_EQ(area->CellWidth(), 8);
  EXPECT_EQ(area->CellHeight(), 4);
  Frame();
  ASSERT_TRUE(area->_grid1);
  ASSERT_TRUE(area->_grid2);
  ASSERT_TRUE(area->_objBuildUnit);
  EXPECT_FALSE(area->_objBuildUnit->activeSelf());  // the placeholder itself stays hidden
  int number = 0;
  for (const auto& grid : {area->_grid1, area->_grid2}) {
    EXPECT_EQ(grid->maxPerLine, 4);
    EXPECT_EQ(grid->cellWidth, 2.0f);
    EXPECT_EQ(grid->cellHeight, 1.0f);
    const auto copies = grid->GetChildList();
    ASSERT_EQ(copies.size(), 16u);
    for (const auto* copy : copies) {
      EXPECT_EQ(copy->gameObject().name(), std::to_string(number++));
      EXPECT_TRUE(copy->gameObject().activeSelf());
    }
  }
  // A tap on a copy asks the server for its point; one without a point does nothing.
  auto unit = area->_grid2->GetChild(3)->GetComponent<BuildUnit>();
  ASSERT_TRUE(unit);
  unit->OnClick();
  Settle();
  EXPECT_TRUE(Packets(151).empty());
  unit->pointInfo = Point(WorldPointType::NPC_CITY, 0, "Npc");
  ASSERT_TRUE(Sent(151, [&] { unit->OnClick(); }));
  const auto asked = Packets(151).back().Request<world::GetWorldInfoReq>();
  EXPECT_EQ(asked.x(), 100);
  EXPECT_EQ(asked.y(), 200);
  engine::Object::Destroy(engine::Ref<engine::Object>(block.Get()));
}

}  // namespace
