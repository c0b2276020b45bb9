/*
 * Launches skill objects from one unit at another or at a point, and steps them frame by frame
 * through CSkilldObjectManage::OnUpdate. Arrival shows as m_remove; the object's transform is
 * destroyed and its pool entry freed only on a later pass, which is why the loops look at m_remove
 * straight after each update. The expected frame numbers follow from speed, height or interval and
 * the frame length, so changing any of these moves them. Hand-made paths live in a list shared by
 * all objects and are checked there too.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/PathNode.h"
#include "tests/battle/FightFixture.h"

namespace {

using battletest::FightTest;

class SkillObjectTest : public FightTest {
 protected:
  CAIHeroPlayer& caster = Unit(0, {0, 0, 0});
  CAIHeroPlayer& target = Unit(1, {1.1f, 0, 0});

  // The meaning of value depends on the path: speed for Trace_Line, height for Trace_Parabola and
  // life in seconds for Trace_Time. A hit of this strike costs 10 health.
  std::shared_ptr<SkillData> Flight(TraceMove path, float value, float gravity = 0) {
    auto skill = battletest::Strike(40, 10);
    skill->BulletPath = path;
    skill->BulletSpeedOrTimeAndHeight = value;
    skill->BulletGravity = gravity;
    return skill;
  }
  // Init places the object at the caster and gives it its skill before the flight starts. With a
  // null at, the object goes for point instead of a unit.
  CSkillObject& Launch(const std::shared_ptr<SkillData>& skill, CAIBasePlayer* at, glm::vec3 point = {}) {
    CSkillObject* object = CSkilldObjectManage::AddNewSkillObject();
    object->Init(caster.Position(), caster.m_AIBaseCamp, caster.m_aiPlayerID, skill);
    object->StartTraceSkill(&caster, at, point, static_cast<TraceMove>(skill->BulletPath));
    return *object;
  }
  // Frames of the skill objects alone until the object has arrived; the arrival's frame number.
  std::optional<int> FramesToArrive(CSkillObject& object, double seconds = battletest::kFrame,
                                    int most = 90) {
    // Frames count from 1. If the object has not arrived after most frames the answer is nullopt,
    // so a stuck object fails the test instead of hanging it.
    for (int frame = 1; frame <= most; ++frame) {
      eng.Advance(seconds);
      CSkilldObjectManage::OnUpdate();
      if (object.m_remove) return frame;
    }
    return std::nullopt;
  }
};

// At speed 10 and 1/30 s a frame the object moves about 0.33, so it stands near 1.0 after frame 3
// and near 1.33 after frame 4, past the target at 1.1. Arrival is noticed only in frame 5, when
// the 10 damage lands.
TEST_F(SkillObjectTest, ALineObjectPassesAStandingTargetAndArrivesTheFrameAfter) {
  CSkillObject& object = Launch(Flight(Trace_Line, 10), &target);
  std::optional<int> passed;
  for (int frame = 1; frame <= 10 && !object.m_remove; ++frame) {
    eng.Advance(battletest::kFrame);
    CSkilldObjectManage::OnUpdate();
    if (!passed && !object.m_remove && object.m_transform->position().x > 1.1f) passed = frame;
    if (object.m_remove) {
      ASSERT_TRUE(passed);
      EXPECT_EQ(frame, *passed + 1);
    }
  }
  EXPECT_TRUE(object.m_remove);
  EXPECT_FLOAT_EQ(target.CurrentHp(), target.m_maxHp - 10);

  // One that lands exactly on its target arrives in the next frame.
  CSkillObject& exact = Launch(Flight(Trace_Line, 10), nullptr, {1, 0, 0});
  // Steps of 0.05 s move it 0.5 each, so it stands exactly on x = 1 after frame 2 and arrives in
  // frame 3.
  EXPECT_EQ(FramesToArrive(exact, 0.05), 3);
}

// Rise and fall from height 1.5 under gravity 10 take 2 x sqrt(0.3), about 1.095 s, so the
// horizontal speed has to grow with the distance. Arrival falls on the first frame at or after
// that time: frame 33, at 1.1 s, for 2 units as for 12.
TEST_F(SkillObjectTest, AParabolaLandsAfterItsFlightTimeWhateverTheDistance) {
  for (float distance : {2.0f, 12.0f}) {
    SCOPED_TRACE(distance);
    CSkillObject& object = Launch(Flight(Trace_Parabola, 1.5f, 10), nullptr, {distance, 0, 0});
    const auto frames = FramesToArrive(object);
    ASSERT_TRUE(frames);
    const double seconds = *frames * battletest::kFrame;
    EXPECT_GE(seconds, 1.095);  // 2 x sqrt(2 x 1.5 / 10)
    EXPECT_LT(seconds, 1.095 + battletest::kFrame);
    EXPECT_NEAR(object.m_transform ? object.m_transform->position().x : distance, distance, distance * 0.01f);
  }
}

// The flight time comes from sqrt(2 x height / gravity), which gives no usable flight for a zero
// or negative height or gravity. In the last case the aim is the caster's own position, so there
// is no distance to cover. Each of these turns into Trace_None with a countdown, and so still
// lands.
TEST_F(SkillObjectTest, AParabolaThatCannotFlyLandsAfterTheFallbackDelay) {
  const struct {
    float height, gravity;
    glm::vec3 aim;
  } cases[] = {{0, 10, {2, 0, 0}},
               {1.5f, 0, {2, 0, 0}},
               {-1, 10, {2, 0, 0}},
               {1.5f, -10, {2, 0, 0}},
               {1.5f, 10, {0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.gravity) + " " + std::to_string(c.aim.x));
    CSkillObject& object = Launch(Flight(Trace_Parabola, c.height, c.gravity), nullptr, c.aim);
    EXPECT_EQ(object.m_traceMove, Trace_None);
    EXPECT_FLOAT_EQ(object.m_hitCountdown, CStaticGObject::kFallbackDelay);
    const auto frames = FramesToArrive(object, 0.05);
    // Twelve frames of 0.05 s are 0.6 s of waiting; the number is tied to kFallbackDelay and moves
    // with it.
    EXPECT_EQ(frames, 12);
  }
}

// The first hit comes in frame 1. The interval of 0.25 s is 7.5 frames, so each next hit needs 8
// whole frames, and the excess is not carried over: 9, 17, 25. The life of 0.95 s is 28.5 frames
// and ends in frame 29 with one more hit, although only 4 frames have passed since the last.
TEST_F(SkillObjectTest, ATimeObjectHitsFirstThenEachIntervalAndOnceMoreWhenItsLifeEnds) {
  auto skill = Flight(Trace_Time, 0.95f);
  skill->DamageInterval = 0.25f;
  CSkillObject& object = Launch(skill, &target);
  std::vector<int> hits;
  for (int frame = 1; frame <= 40; ++frame) {
    // A hit is recognised by a new entry in messages, so a frame with several entries would still
    // count once.
    const std::size_t before = messages.size();
    eng.Advance(battletest::kFrame);
    CSkilldObjectManage::OnUpdate();
    if (messages.size() > before) hits.push_back(frame);
  }
  EXPECT_EQ(hits, (std::vector<int>{1, 9, 17, 25, 29}));
  EXPECT_EQ(object.m_transform, nullptr);  // destroyed on the pass after it ended
  EXPECT_EQ(CSkilldObjectManage::m_skillObjListPool().CurrentBusyCount(), 0);
}

TEST_F(SkillObjectTest, DamageAreasHitTheirUnitsAndAnUnknownRangeHitsNobody) {
  CAIHeroPlayer& far = Unit(1, {9, 0, 0});
  // The far unit at x = 9 lies outside a radius of 2 from either the caster or the target. The
  // unknown range 7 gets a radius of 50, which would cover both units, so a miss can only come
  // from its kind.
  const struct {
    int range;
    float radius;
    bool nearHit, farHit;
  } cases[] = {{AttackRange_Around, 2, true, false}, {AttackRange_All, 0, true, true}, {7, 50, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    target.SetCurrentHp(1000);
    far.SetCurrentHp(1000);
    // A search left over from before must not decide whom the shot hits.
    CAIFcatoryManage::m_searchResultPlayers() = {&target, &far};
    // Both units stand in the search result at this point; a shot that reused the old list would
    // hit the far unit in the first case and both in the last.
    auto skill = Flight(Trace_None, 0);
    skill->DamageRangeType = c.range;
    skill->DamageRange1 = c.radius;
    CSkillObject& object = Launch(skill, &target);
    ASSERT_TRUE(FramesToArrive(object));
    EXPECT_FLOAT_EQ(target.CurrentHp(), c.nearHit ? 990 : 1000);
    EXPECT_FLOAT_EQ(far.CurrentHp(), c.farHit ? 990 : 1000);
  }
}

// Thirty frames at speed 10 would carry the object far past the target, so an exact match with the
// start position means that no step was taken. The flag is static and has to be cleared for the
// tests that follow.
TEST_F(SkillObjectTest, WhileTheTimeStandsStillNoSkillObjectMoves) {
  CSkillObject& object = Launch(Flight(Trace_Line, 10), &target);
  GlobalRPG::m_allTimeStop() = true;
  for (int i = 0; i < 30; ++i) {
    eng.Advance(battletest::kFrame);
    CSkilldObjectManage::OnUpdate();
  }
  EXPECT_EQ(object.m_transform->position(), caster.Position());
  GlobalRPG::m_allTimeStop() = false;
}

TEST_F(SkillObjectTest, APathSteersAStandingObjectAndANodeAppendedToAFinishedWalkSteersItOn) {
  // The life of 100 s keeps the object standing, and in the pool, for the whole walk.
  CSkillObject& object = Launch(Flight(Trace_Time, 100), nullptr, {0, 0, 0});
  object.m_lineSpeed = 3;
  // The first two arguments are x and z. Two units at speed 3 take about 20 frames, so the 40
  // below are ample; the tolerance of 0.15 leaves room for one step of 0.1.
  object.AddHandPathNode(2, 0, 1, 0);
  EXPECT_EQ(object.m_targetPos, glm::vec3(2, 0, 0));
  EXPECT_EQ(CHandPathNodeManage::m_handPathNodeList().size(), 1u);
  for (int i = 0; i < 40; ++i) {
    eng.Advance(battletest::kFrame);
    CSkilldObjectManage::OnUpdate();
  }
  EXPECT_TRUE(object.m_moveFinished);
  EXPECT_NEAR(object.m_transform->position().x, 2, 0.15f);
  object.AddHandPathNode(2, 2, 2, 1);
  // A finished walk has no next node to move to, so appending has to make the new tail current and
  // clear m_moveFinished; otherwise the object would stay where it is.
  EXPECT_EQ(object.m_currentPathNode, object.m_handPathNode->pathTail);
  EXPECT_FALSE(object.m_moveFinished);
  for (int i = 0; i < 40; ++i) {
    eng.Advance(battletest::kFrame);
    CSkilldObjectManage::OnUpdate();
  }
  EXPECT_NEAR(object.m_transform->position().z, 2, 0.15f);
  EXPECT_TRUE(object.m_moveFinished);

  // Releasing an unregistered path drops only the empty entries; destroying the object releases its own.
  auto& paths = CHandPathNodeManage::m_handPathNodeList();
  paths.insert(paths.begin(), nullptr);
  // The path passed in was never registered. The call removes the null entry inserted above and
  // leaves the object's own path, hence one entry.
  CHandPathNodeManage::ReleaseThehandPathNode(std::make_shared<CHandPathNode>());
  EXPECT_EQ(paths.size(), 1u);
  CSkilldObjectManage::ClearAllSkillObject();
  EXPECT_TRUE(paths.empty());
}

// The clone is shallow: comparing the shared pointers shows that the copy refers to the very same
// next node. A change made through one is therefore seen through the other.
TEST_F(SkillObjectTest, PathNodesCloneTheirValuesAndShareTheirNextNode) {
  PathNode node;
  auto next = std::make_shared<PathNode>();
  node.InitPathNode(1.5f, -2, next, 7, 3);
  const auto copy = node.Clone();
  EXPECT_EQ(copy->PathNodeID(), 7);
  EXPECT_EQ(copy->PathIndex(), 3);
  EXPECT_EQ(copy->ParentNode, next);
  const auto fromData = PathNode::Clone(PathNodeData{9, 4, 1, 2});
  // A node made from plain data takes over the index 4 but not the 9 in front of it: its id stays
  // 0, and it has no linked node.
  EXPECT_EQ(fromData->PathNodeID(), 0);
  EXPECT_EQ(fromData->PathIndex(), 4);
  EXPECT_FLOAT_EQ(fromData->PositionZ(), 2);
  EXPECT_EQ(fromData->ParentNode, nullptr);
}

}  // namespace
