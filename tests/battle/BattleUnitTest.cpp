/*
 * Creates battle units from table rows and checks their attributes, skills, triggers, attachment
 * points, listeners and reuse. Each test gets its own engine and rows; NewUnit then takes a unit
 * from the factory's pool and fills it through InitAIPlayer, after which the test reads its fields
 * or changes its state. Camp counts and self-death skills live in the factory rather than in the
 * unit, so units made in the same test add to the same totals.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/CAIFcatoryManage.h"
#include "battle/CharacterAttrib.h"
#include "data/TableTool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Rendering.h"
#include "tests/battle/BattleUnitFixture.h"

namespace {

using battletest::kHero;
using battletest::kMonster;

class BattleUnitTest : public testing::Test {
 protected:
  // The engine comes before the rows and outlives them, as members are destroyed in reverse order.
  engine::Engine eng;
  battletest::BattleRows rows;

  static std::shared_ptr<RpgHeroClientData> Hero() {
    return TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, kHero);
  }
  static CAIBasePlayer& NewUnit(CAIType type, int id, int rank, int camp, const std::string& showIds = "") {
    // Every unit is drawn from the pool as CAIType_Hero; it is the type given to InitAIPlayer that
    // makes it a hero or a monster. The level is always 10.
    CAIBasePlayer* unit = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
    unit->InitAIPlayer(0, id, 10, rank, 1, type, glm::vec3(1.0f, 0.0f, 2.0f), camp, true, showIds, false);
    return *unit;
  }
};

TEST_F(BattleUnitTest, AHerosAttributesComeFromItsRowTheExchangesAndItsRankGrowth) {
  const struct {
    AttribValue which;
    float withRank;
    float withoutRank;
  } cases[] = {
      {AttribValue_HP, 1055, 945},     {AttribValue_PhysicAttack, 117, 92},
      {AttribValue_MagicAttack, 0, 0}, {AttribValue_Str, 22, 12},
      {AttribValue_Dex, 13, 8},        {AttribValue_Int, 7, 5},
      {AttribValue_HitRating, 0, 0},   {AttribValue_HurtImmune, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(AttribValueName(c.which));
    // Starts at -1, so an expected 0 proves that the call wrote the value.
    float value = -1;
    EXPECT_EQ(CharacterAttrib::GetCharacterArrtib(Hero().get(), 10, 1, c.which, value), Hero().get());
    EXPECT_FLOAT_EQ(value, c.withRank);
    CharacterAttrib::GetCharacterArrtib(Hero().get(), 10, 2, c.which, value);  // rank 2 has no row
    EXPECT_FLOAT_EQ(value, c.withoutRank);
  }
  float none = -1;
  // With no row, the call returns null but still sets the value to 0, so a caller never reads an
  // old figure.
  EXPECT_EQ(CharacterAttrib::GetCharacterArrtib(nullptr, 10, 1, AttribValue_HP, none), nullptr);
  EXPECT_FLOAT_EQ(none, 0);
  EXPECT_FLOAT_EQ(CharacterAttrib::strExchange()[1], 2);
  EXPECT_FLOAT_EQ(CharacterAttrib::intExchange()[1], 0);  // a missing position stays 0

  EXPECT_FLOAT_EQ(CharacterAttrib::getAttrGrow(kHero, AttribType_Dex, 1), 0.5f);
  // An unknown hero simply has no growth, whereas an attribute type outside the range throws.
  EXPECT_FLOAT_EQ(CharacterAttrib::getAttrGrow(4242, AttribType_Str, 1), 0);
  EXPECT_THROW(CharacterAttrib::getAttrGrow(kHero, AttribType_Max, 1), std::out_of_range);
}

TEST_F(BattleUnitTest, AHeroUnitTakesItsAttributesAndOnlyTheSkillsItsRankUnlocks) {
  CAIBasePlayer& hero = NewUnit(CAIType_Hero, kHero, 1, 0);
  EXPECT_FLOAT_EQ(hero.m_maxHp, 1055);
  EXPECT_FLOAT_EQ(hero.CurrentHp(), 1055);
  EXPECT_FLOAT_EQ(hero.PhysicAttack, 117);
  EXPECT_FLOAT_EQ(hero.m_minzhong, 0);  // a hero's hit rating is always 0
  EXPECT_FLOAT_EQ(hero.m_moveSpeed, 3.5f);
  EXPECT_EQ(hero.m_resourceName, "10001");
  ASSERT_TRUE(hero.m_skillDatas[0] && hero.m_skillDatas[1]);
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[1], 5);
  // Rank 1 and "hero_rpg_skill_unlock_5" 3: no special skill.
  EXPECT_FALSE(hero.m_skillDatas[4]);
  // An energy of -1 marks a slot without a skill, as distinct from 0, which is an empty but usable
  // one.
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[4], -1);
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount()[0], 1);

  // Rank 3 meets the unlock value of 3, so slot 4 holds skill 14 with its starting energy of 10.
  CAIBasePlayer& ranked = NewUnit(CAIType_Hero, kHero, 3, 0);
  ASSERT_TRUE(ranked.m_skillDatas[4]);
  EXPECT_FLOAT_EQ(ranked.m_skillEnergy[4], 10);

  // A monster takes every slot from its row and its figures from its attribute list.
  CAIBasePlayer& monster = NewUnit(CAIType_Monster, kMonster, 1, 1);
  EXPECT_FLOAT_EQ(monster.m_maxHp, 1200);
  EXPECT_FLOAT_EQ(monster.m_minzhong, 10);
  EXPECT_FLOAT_EQ(monster.m_shanbi, 3);
  ASSERT_TRUE(monster.m_skillDatas[4]);
  // The two heroes before it added nothing here; the single entry comes from the monster's skill
  // 15.
  EXPECT_EQ(CAIFcatoryManage::m_dieConditionSkills().size(), 1u);  // its self-death skill
  EXPECT_EQ(CAIFcatoryManage::m_dieConditionSkills()[0].m_causeFromType, SKILL_CAUSE_CONDITION_SelfDie);

  // An id without a row still gives a usable unit, with 100 HP and no common attack.
  CAIBasePlayer& unknown = NewUnit(CAIType_Monster, 9999, 1, 1);
  EXPECT_FLOAT_EQ(unknown.m_maxHp, 100);
  EXPECT_FLOAT_EQ(unknown.m_skillEnergy[0], -1);
}

TEST_F(BattleUnitTest, ShowTriggersAreParsedAndAMalformedPieceIsSkipped) {
  const struct {
    const char* text;
    // An entry packs the health percentage and the group into one number: 30 * 10000 + 2 = 300002.
    std::vector<int> entries;
  } cases[] = {
      {"30|2,60|5", {300002, 600005}},
      {"", {}},
      {"30|2,x|5,60", {300002}},
      {"10|1|4,20|3", {200003}},
  };
  // A piece needs exactly two numbers, so "x|5", "60" and "10|1|4" are dropped, while the good
  // pieces beside them still count.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CAIBasePlayer& monster = NewUnit(CAIType_Monster, kMonster, 1, 1, c.text);
    EXPECT_EQ(monster.showIDList, c.entries);
  }
}

TEST_F(BattleUnitTest, UnitsAreNamedInARowAndAttachmentPointsFallBackToTheRoot) {
  CAIBasePlayer& first = NewUnit(CAIType_Hero, kHero, 1, 0);
  CAIBasePlayer& second = NewUnit(CAIType_Hero, kHero, 1, 0);
  EXPECT_EQ(first.m_rootTrans->gameObject().name(), "BaseAI0");
  EXPECT_EQ(second.m_rootTrans->gameObject().name(), "BaseAI1");
  EXPECT_EQ(first.m_rootTrans->position(), glm::vec3(1.0f, 0.0f, 2.0f));

  EXPECT_EQ(first.GetBindTransform(BIND_POINT_TYPE_Max), first.m_rootTrans.Get());
  EXPECT_EQ(first.GetBindTransform(BIND_POINT_TYPE_Head), first.m_rootTrans.Get());  // no model yet
  auto model = engine::GameObject::Create("10001");
  // The points are looked up by path below the model, so head has to sit under node, and node
  // directly under the model.
  model->transform().SetParent(first.m_rootTrans.Get());
  auto node = engine::GameObject::Create("node");
  node->transform().SetParent(&model->transform());
  auto head = engine::GameObject::Create("head");
  head->transform().SetParent(&node->transform());
  auto mesh = model->AddComponent<engine::SkinnedMeshRenderer>();
  // From here on the unit has a model to search; the same request for the head returned the root
  // before.
  first.m_baseModelObj = engine::Ref<engine::Transform>(&model->transform());
  EXPECT_EQ(first.GetBindTransform(BIND_POINT_TYPE_Head), &head->transform());
  EXPECT_EQ(first.GetBindTransform(BIND_POINT_TYPE_Foot), first.m_rootTrans.Get());  // no "node/foot"

  // The brightness must reach the material of the skinned mesh inside the model, not just the
  // unit's own state.
  first.SetTextureColorBright(1.3f);
  EXPECT_FLOAT_EQ(mesh->material()->GetFloat("_FloatValue"), 1.3f);
}

TEST_F(BattleUnitTest, HpChangesReachTheListenersAndADeathTheStateListeners) {
  CAIBasePlayer& hero = NewUnit(CAIType_Hero, kHero, 1, 0);
  std::vector<float> ratios;
  std::vector<bool> shown;
  int deaths = 0;
  // The second listener is left null, so the HP changes below must cope with one that is not set.
  hero.RegistDataListener([&](float r) { ratios.push_back(r); }, nullptr,
                          [&](bool s) { shown.push_back(s); });
  // Counts an event only if it has code 0 and names this very unit.
  hero.RegistOnStateChange([&](CAIBasePlayer& unit, int event) { deaths += &unit == &hero && event == 0; });
  hero.SetCurrentHp(hero.m_maxHp / 2);
  hero.ShowHPProcess(false);
  hero.SetCurrentHp(0);
  // The second 0.5 comes from ShowHPProcess, which sends the current ratio again although the HP
  // has not changed.
  EXPECT_EQ(ratios, (std::vector<float>{0.5f, 0.5f, 0.0f}));
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_EQ(deaths, 1);
}

// A pooled unit used as a hero with a shield starts its next battle, as a monster, without it;
// a hero moving on to the next sector keeps its shield.
TEST_F(BattleUnitTest, AShieldLastsAcrossSectorsButNotIntoTheNextBattle) {
  CAIBasePlayer& hero = NewUnit(CAIType_Hero, kHero, 1, 0);
  // Two states with different lifetimes: the shield must survive ResetNewSector, while m_cantDie
  // must be cleared by it.
  hero.m_bufferState.m_hudunValue = 250;
  hero.m_bufferState.m_cantDie = true;
  // Emptied first, so the 100 read later can only come from the reset.
  hero.m_skillEnergy[0] = 0;
  hero.ResetNewSector(glm::vec3(5.0f, 0.0f, 5.0f));
  EXPECT_FLOAT_EQ(hero.m_bufferState.m_hudunValue, 250);
  EXPECT_FALSE(hero.m_bufferState.m_cantDie);
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[0], 100);  // the common attack is ready at once
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[4], 0);    // a slot without energy may fill now
  EXPECT_EQ(hero.m_rootTrans->position(), glm::vec3(5.0f, 0.0f, 5.0f));

  CAIBasePlayer* pooled = &hero;
  // Puts the units back into the pool; the same object then comes out again with the old hero's
  // state still to be cleared.
  CAIFcatoryManage::ClearFcatoryManage();
  CAIBasePlayer* reused = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
  // Stops the test if another object is returned, since a fresh unit has no shield and would prove
  // nothing.
  ASSERT_EQ(reused, pooled);
  reused->InitAIPlayer(0, kMonster, 1, 1, 1, CAIType_Monster, glm::vec3(0.0f), 1, true, "", false);
  EXPECT_FLOAT_EQ(reused->m_bufferState.m_hudunValue, 0);
  // A defence factor is neutral at 1, not 0, so clearing the state must restore that value.
  EXPECT_FLOAT_EQ(reused->m_bufferState.m_addDefend_Precent_1, 1);
}

}  // namespace
