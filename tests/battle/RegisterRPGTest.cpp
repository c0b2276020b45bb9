/*
 * Checks that the static hooks of GlobalRPG reach their handlers once
 * RegisterRPG::RegisterBaseAiCorps has bound them. Apart from the first test, which compares
 * handler addresses, the tests call the hooks as a battle would and watch the far end: callbacks
 * placed in BattleTargets::Current(), the recorded analytics events, or a counter. Hooks, targets,
 * analytics and the UIManager instance are all reached through static accessors, so a test has to
 * bind before it calls a hook, and the first one needs the hooks still unbound when it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTargets.h"
#include "battle/GlobalRPG.h"
#include "battle/RegisterRPG.h"
#include "core/GlobalData.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Engine.h"
#include "ui/UIManager.h"

namespace {

// Gives the address of the plain function a hook holds, so that two bindings can be compared;
// std::function itself has no such comparison. target() answers only when the stored callable has
// exactly the type asked for, here a pointer to a function of signature F. An empty hook, a lambda
// or a function with a slightly different signature therefore gives nullptr.
template <class F>
const void* Target(const std::function<F>& hook) {
  using Pointer = typename std::add_pointer<F>::type;
  const Pointer* target = hook.template target<Pointer>();
  return target ? reinterpret_cast<const void*>(*target) : nullptr;
}

TEST(RegisterRPG, BindingTwiceLeavesEachHookOnItsOneHandler) {
  // The state before binding: time runs, no user is set and the hurt hook is empty. Binding
  // earlier in the same process would break the last of these.
  EXPECT_FALSE(GlobalRPG::m_allTimeStop());
  EXPECT_EQ(GlobalRPG::m_userInfo().userID, 0);
  EXPECT_FALSE(GlobalRPG::rpgHurtMessage());
  RegisterRPG::RegisterBaseAiCorps();
  // Later checks pick entries by position: 0 is LoadResCallBack, 3 rpgHurtMessage, 16
  // diedAudioPlay and 17 rpgShake. A hook inserted in the middle shifts these indexes.
  const std::vector<const void*> first = {
      Target(GlobalRPG::LoadResCallBack()),        Target(GlobalRPG::averageHeroCenterCallBack()),
      Target(GlobalRPG::rpgBattleFinish()),        Target(GlobalRPG::rpgHurtMessage()),
      Target(GlobalRPG::startSpecialSkillState()), Target(GlobalRPG::updateSpecialSkillState()),
      Target(GlobalRPG::endSpecialSkillState()),   Target(GlobalRPG::rpgConstantConfigParam()),
      Target(GlobalRPG::cityBattleFinished()),     Target(GlobalRPG::setBattleSkill()),
      Target(GlobalRPG::initBattleBlood()),        Target(GlobalRPG::rpgTriggerMonsters()),
      Target(GlobalRPG::attackAudioPlay()),        Target(GlobalRPG::beAttackedAudioPlay()),
      Target(GlobalRPG::rpgAudioPlay()),           Target(GlobalRPG::selectSkillAudioPlay()),
      Target(GlobalRPG::diedAudioPlay()),          Target(GlobalRPG::rpgShake())};
  // Not null means more than bound: the hook holds a plain function of its own exact signature.
  // Wrapping a handler in a lambda would fail here.
  for (const void* handler : first) EXPECT_NE(handler, nullptr);
  EXPECT_EQ(first[0], reinterpret_cast<const void*>(&GlobalData::LoadRPGResByType));
  EXPECT_EQ(first[3], reinterpret_cast<const void*>(&RegisterRPG::RPGHurtMessage));
  EXPECT_EQ(first[17], reinterpret_cast<const void*>(&RegisterRPG::TriggerBattleShake));

  // The second binding has to leave the same addresses behind; three hooks are compared as
  // samples.
  RegisterRPG::RegisterBaseAiCorps();
  EXPECT_EQ(Target(GlobalRPG::LoadResCallBack()), first[0]);
  EXPECT_EQ(Target(GlobalRPG::rpgHurtMessage()), first[3]);
  EXPECT_EQ(Target(GlobalRPG::diedAudioPlay()), first[16]);
}

TEST(RegisterRPG, AHurtReachesTheFightNumbersAsItsWholePartKeptWithin32Bits) {
  engine::Engine eng;
  RegisterRPG::RegisterBaseAiCorps();
  struct Shown {
    std::string text;
    SKILL_HURT_TYPE type;
    int camp;
  };
  std::vector<Shown> shown;
  BattleTargets::Current().AddFightText = [&](glm::vec3, const std::string& text, SKILL_HURT_TYPE type,
                                              int camp) {
    shown.push_back({text, type, camp});
  };
  // AddFightText is already set, so the empty list shows that the handler itself stops when there
  // is no UIManager. Once Instance() is assigned below, the same call gets through.
  GlobalRPG::rpgHurtMessage()(SKILL_HURT_TYPE_Wuli, 12.9f, glm::vec3(0.0f), 1);
  EXPECT_TRUE(shown.empty());  // no UI manager: no fight number

  auto ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
  UIManager::Instance() = ui;
  // The text is cut towards zero, so -12.9 gives "-12" where rounding down would give "-13".
  // Converting a float outside the int range is undefined in C++, hence the limits: 3e9 ends at
  // 2147483647 and -3e9 at -2147483648. 2147483520 is the largest float below 2^31 and has to pass
  // unchanged, which shows that the upper limit does not bite too early.
  const struct {
    SKILL_HURT_TYPE type;
    float hurt;
    const char* text;
  } cases[] = {
      {SKILL_HURT_TYPE_Wuli, 12.9f, "12"},
      {SKILL_HURT_TYPE_Mofa, -12.9f, "-12"},
      {SKILL_HURT_TYPE_SHANBI, 0.0f, "0"},
      {SKILL_HURT_TYPE_SHANBI, 0.3f, "0"},
      {SKILL_HURT_TYPE_TRUE, 3e9f, "2147483647"},
      {SKILL_HURT_TYPE_TRUE, -3e9f, "-2147483648"},
      {SKILL_HURT_TYPE_Crit, 2147483520.0f, "2147483520"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hurt);
    // Emptied for each case, so that a size of 1 means exactly one number for this hurt.
    shown.clear();
    GlobalRPG::rpgHurtMessage()(c.type, c.hurt, glm::vec3(1.0f, 2.0f, 3.0f), 1);
    ASSERT_EQ(shown.size(), 1u);  // every hurt is passed on, a dodge at any amount
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_EQ(shown[0].type, c.type);
    EXPECT_EQ(shown[0].camp, 1);
  }
  // NaN compares false with both limits, so a clamp alone would hand it on to the int conversion;
  // it needs its own answer, "0".
  EXPECT_EQ(RegisterRPG::HurtText(std::nanf("")), "0");
}

// The first half has no EXPECT: it fails only if a handler throws or crashes while its target is
// absent. The second half sets three targets and repeats those calls, which shows that the silence
// came from the absent targets and not from dead hooks.
TEST(RegisterRPG, HandlersWithoutTheirTargetDoNothing) {
  engine::Engine eng;
  RegisterRPG::RegisterBaseAiCorps();
  // No battle scene, camera, skill bar or result window: nothing happens and nothing fails.
  GlobalRPG::rpgTriggerMonsters()(2, 1);
  GlobalRPG::rpgShake()(1);
  GlobalRPG::rpgBattleFinish()();
  GlobalRPG::averageHeroCenterCallBack()(glm::vec3(1.0f));
  GlobalRPG::cityBattleFinished()(CORP_ATTACETYPE_ATTACK, {3, 4});
  GlobalRPG::diedAudioPlay()(glm::vec3(0.0f), "die");  // no sound manager
  GlobalRPG::attackAudioPlay()(glm::vec3(0.0f), "");

  int shakes = -1, triggered = -1;
  std::array<int, 2> dead{};
  BattleTargets& targets = BattleTargets::Current();
  targets.CameraShake = [&](int type) { shakes = type; };
  // Packs both arguments into one number: show 2 and camp 1 give 21, while swapped arguments would
  // give 12.
  targets.TriggerMonsters = [&](int show, int camp) { triggered = show * 10 + camp; };
  targets.PopCityBattleResult = [&](CORP_ATTACETYPE, const std::array<int, 2>& lost) { dead = lost; };
  GlobalRPG::rpgShake()(2);
  GlobalRPG::rpgTriggerMonsters()(2, 1);
  GlobalRPG::cityBattleFinished()(CORP_ATTACETYPE_DEFEND, {3, 4});
  EXPECT_EQ(shakes, 2);
  EXPECT_EQ(triggered, 21);
  EXPECT_EQ(dead, (std::array<int, 2>{3, 4}));
}

// One aiming gesture from start to end, with each camera callback writing a line into calls, so
// the order of the drawing steps is checked along with their values.
TEST(RegisterRPG, AimingASpecialSkillDrawsItsRangesAndReportsStartAndEnd) {
  engine::Engine eng;
  RegisterRPG::RegisterBaseAiCorps();
  auto analytics = std::make_shared<android::RecordingAnalytics>();
  android::Analytics::SetCurrent(analytics);
  std::vector<std::string> calls;
  BattleTargets& camera = BattleTargets::Current();
  // std::to_string prints six decimals, so the 4.5 passed to the start hook appears as 4.500000.
  // The caller gives no scale; the 1.000000 comes from the handler.
  camera.ShowHeroSelectRangle = [&](engine::Transform*, int type, float range, float scale) {
    calls.push_back("select " + std::to_string(type) + " " + std::to_string(range) + " " +
                    std::to_string(scale));
  };
  camera.ShowHeroAttackRangle = [&](engine::Transform*, int type) {
    calls.push_back("attack " + std::to_string(type));
  };
  // The update callbacks record only that they ran and in which order, not the points or the range
  // they were given.
  camera.UpdateHeroAttackRangle = [&](engine::Transform*, glm::vec3, int, float) {
    calls.push_back("update attack");
  };
  camera.UpdateHeroSelectRangle = [&](engine::Transform*, glm::vec3) { calls.push_back("update select"); };
  camera.CloseHeroAttackRangle = [&] { calls.push_back("close attack"); };
  camera.CloseHeroSeletRangle = [&] { calls.push_back("close select"); };
  auto hero = engine::GameObject::Create("Hero");
  GlobalRPG::startSpecialSkillState()(&hero->transform(), 2, 4.5f);
  GlobalRPG::updateSpecialSkillState()(&hero->transform(), glm::vec3(1.0f), glm::vec3(2.0f), 2, 8.0f);
  GlobalRPG::endSpecialSkillState()();
  EXPECT_EQ(calls, (std::vector<std::string>{"select 2 4.500000 1.000000", "attack 2", "update attack",
                                             "update select", "close attack", "close select"}));
  // Only the start and the end are reported; the update between them adds no event.
  EXPECT_EQ(analytics->events,
            (std::vector<android::AnalyticsEvent>{{"RPGBattle", "SkillRelease", "BtnStart", 0},
                                                  {"RPGBattle", "SkillRelease", "BtnEnd", 0}}));
  // The recorder was installed through a static setter, so it is taken out again before the next
  // test.
  android::Analytics::SetCurrent(nullptr);
}

TEST(RegisterRPG, AResourceOfAnUnknownKindNeverCallsBack) {
  engine::Engine eng;
  RegisterRPG::RegisterBaseAiCorps();
  int answers = 0;
  // The callback is generic and counts an answer of whatever type the loader would hand over. Code
  // that loads by kind cannot rely on being called back when the kind is unknown.
  for (int kind : {2, 5, -1}) GlobalRPG::LoadResCallBack()(kind, "10001", [&](const auto&) { ++answers; });
  EXPECT_EQ(answers, 0);
}

}  // namespace
