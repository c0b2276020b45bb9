// Battle character rows: slots by index, the model row, the animation effects and the
// attribute list of a monster.
#include <gtest/gtest.h>

#include <string>

#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"

namespace {

// Text columns of a hero row, all empty.
const std::string kHeroTexts =
    R"( name="" title="" description="" icon="" shootEffect="" bleastEffect="" AttackAnimSlogan="")";
// Starts with a space so that it can be appended straight after another attribute of the row.
const std::string kMonsterTexts = R"( name="" icon="" attribute="")";

// The starting values differ from a real effect and from the "nothing found" result of empty text
// and zeros, so a test notices any output the call leaves unwritten.
struct Effect {
  std::string name = "unset";
  float delay = -1;
  float exit = -1;
  glm::vec3 offset{-1.0f};
};

// The id is passed apart from the row because effect lists are kept per id, and a test below pairs
// a row with another row's id on purpose.
Effect EffectOf(CharacterClientData& character, int characterId, const std::string& animation) {
  Effect e;
  character.GetCharacterAnimationEffect(characterId, animation, e.name, e.delay, e.exit, e.offset);
  return e;
}

TEST(CharacterClientData, SlotsByIndex) {
  tabletest::LoadSampleTables();
  const auto hero = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 1001);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->corpsType, 1);
  EXPECT_EQ(hero->militaryRank, 100101);
  EXPECT_FLOAT_EQ(hero->AttackAnimDelay, 0.15f);

  // The columns are filled independently of each other: index 2 has a delay but no skill, and 5
  // and 6 have only energy. Indices without a value, including 7 and -1, read as 0 instead of
  // failing.
  const struct {
    int index;
    int skill;
    float energy;
    float delay;
  } cases[] = {
      {0, 1001, 10.0f, 0.4f}, {1, 1002, 0.0f, 0.8f}, {2, 0, 0.0f, 1.1f}, {4, 0, 0.0f, 0.0f},
      {5, 0, 5.0f, 0.0f},     {6, 0, 20.0f, 0.0f},   {7, 0, 0.0f, 0.0f}, {-1, 0, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hero->GetCharacterSkillID(c.index), c.skill) << c.index;
    EXPECT_FLOAT_EQ(hero->GetCharacterAddEngry(c.index), c.energy) << c.index;
    EXPECT_FLOAT_EQ(hero->GetCharacterSkillDelay(c.index), c.delay) << c.index;
    EXPECT_EQ(hero->GetCharacterMarchSkillID(c.index), 0) << c.index;
  }
  ASSERT_NE(hero->DtModel(), nullptr);
  EXPECT_EQ(hero->DtModel()->id, 10001);
  EXPECT_EQ(hero->DtModel()->DieSlogan, "");
}

TEST(CharacterClientData, AnimationEffectEntries) {
  auto source = tabletest::UseMemoryTables();
  // The pieces join into one attribute. Entries are separated by '|' and their fields by ',':
  // animation, effect, delay, exit and an optional offset of three numbers.
  source->SetTable("model", R"(<Data id="1" animationEffectTime=")"
                            "A,E,0.2,0.8|"
                            "B,F,0.1,0.5,1,2,3|"
                            "C,G,0.3,0.6,1|"
                            "D,H,0.4,0.7,1,2|"
                            "Short,X,0.5|"
                            "Two,Y"
                            R"("/>)");
  source->SetTable("rpg_hero", R"(<Data id="7" model="1")" + kHeroTexts + "/>");
  LoadTableData::Instance().LoadAllTable();
  const auto hero = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 7);
  ASSERT_NE(hero, nullptr);

  // The offset counts only when all three numbers are there, so C with one and D with two keep
  // zeros. An entry with fewer than four fields, such as Short or Two, gives the same result as an
  // absent animation.
  const struct {
    const char* animation;
    const char* effect;
    float delay;
    float exit;
    glm::vec3 offset;
  } cases[] = {
      {"A", "E", 0.2f, 0.8f, {0, 0, 0}}, {"B", "F", 0.1f, 0.5f, {1, 2, 3}}, {"C", "G", 0.3f, 0.6f, {0, 0, 0}},
      {"D", "H", 0.4f, 0.7f, {0, 0, 0}}, {"Short", "", 0, 0, {0, 0, 0}},    {"Two", "", 0, 0, {0, 0, 0}},
      {"Absent", "", 0, 0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Effect e = EffectOf(*hero, hero->id, c.animation);
    EXPECT_EQ(e.name, c.effect) << c.animation;
    EXPECT_FLOAT_EQ(e.delay, c.delay) << c.animation;
    EXPECT_FLOAT_EQ(e.exit, c.exit) << c.animation;
    EXPECT_EQ(e.offset, c.offset) << c.animation;
  }
}

TEST(CharacterClientData, AnimationEffectsAreKeptPerCharacterIdAcrossReloads) {
  auto source = tabletest::UseMemoryTables();
  source->SetTable("model", R"(<Data id="1" animationEffectTime="attack,first,1,2"/>)"
                            R"(<Data id="2" animationEffectTime="attack,second,3,4"/>)");
  source->SetTable("rpg_hero", R"(<Data id="7" model="1")" + kHeroTexts + R"(/><Data id="8" model="2")" +
                                   kHeroTexts + "/>");
  LoadTableData::Instance().LoadAllTable();
  auto first = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 7);
  auto second = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 8);
  // The first request for id 7 builds its list, so the order of these three calls matters.
  EXPECT_EQ(EffectOf(*first, 7, "attack").name, "first");
  EXPECT_EQ(EffectOf(*second, 7, "attack").name, "first");  // the id's list was made from row 7's model
  EXPECT_EQ(EffectOf(*second, 8, "attack").name, "second");

  // Only the text of model 1 changes. The hero row is fetched afresh below and still yields
  // "first", because the list is kept by id outside the row. New effect text does not reach an id
  // that already has a list.
  source->SetTable("model", R"(<Data id="1" animationEffectTime="attack,changed,1,2"/>)");
  LoadTableData::Instance().LoadAllTable();
  first = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 7);
  EXPECT_EQ(EffectOf(*first, 7, "attack").name, "first");
}

TEST(CharacterClientData, MissingModelRowGivesNothingAndIsLookedUpAgain) {
  auto source = tabletest::UseMemoryTables();
  // Model 9 does not exist yet, as no model table has been supplied.
  source->SetTable("rpg_monster", R"(<Data id="5" model="9")" + kMonsterTexts + "/>");
  engine::LogCapture capture;
  LoadTableData::Instance().LoadAllTable();
  const auto monster = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData, 5);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->DtModel(), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "character 5 names no model row"));
  // Without a model row the getters fall back to zero and empty text instead of failing.
  EXPECT_FLOAT_EQ(monster->GetCharacterSkillDelay(0), 0.0f);
  // This miss must not store an empty list for id 5. Stored lists outlive a reload, so the effect
  // would then stay missing after the model table arrives.
  EXPECT_EQ(EffectOf(*monster, 5, "attack").name, "");

  // The model table arrives later (a reload): the row and its effects are found then.
  source->SetTable("model", R"(<Data id="9" rpgCommonDelay="0.7" animationEffectTime="attack,claw,1,2"/>)");
  LoadTableData::Instance().LoadAllTable();
  // Uses the monster row fetched before the reload, which shows that the failed model lookup was
  // not kept in the row.
  EXPECT_FLOAT_EQ(monster->GetCharacterSkillDelay(0), 0.7f);
  EXPECT_EQ(EffectOf(*monster, 5, "attack").name, "claw");
}

TEST(RpgMonsterClientData, AttributesByType) {
  // The type is the position in the '|' list. Positions outside it, -1 and 3 here, read as 0, as
  // does any type when the text is empty. An unreadable entry counts as 0 without spoiling its
  // neighbours: "1.5|x|3" still gives 3 for type 2.
  const struct {
    const char* attribute;
    int type;
    float value;
  } cases[] = {
      {"100|20|5", 0, 100.0f}, {"100|20|5", 1, 20.0f}, {"100|20|5", 2, 5.0f},
      {"100|20|5", 3, 0.0f},   {"100|20|5", -1, 0.0f}, {"", 0, 0.0f},
      {"", 1, 0.0f},           {"1.5|x|3", 1, 0.0f},   {"1.5|x|3", 2, 3.0f},
  };
  for (const auto& c : cases) {
    RpgMonsterClientData monster;
    monster.attribute = c.attribute;
    EXPECT_FLOAT_EQ(monster.GetAttribute(c.type), c.value) << c.attribute << " " << c.type;
  }
  RpgMonsterClientData empty;
  // Empty text gives a null pointer, not an empty list, so callers have to check before using it.
  EXPECT_EQ(empty.AttributeArr(), nullptr);

  RpgMonsterClientData kept;
  kept.attribute = "1|2";
  const auto* list = kept.AttributeArr();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(*list, (std::vector<float>{1.0f, 2.0f}));
  kept.attribute = "9|9";
  // Compares addresses: the second call returns the list parsed from "1|2" although the text is
  // now "9|9". Changing attribute after the first read has no effect.
  EXPECT_EQ(kept.AttributeArr(), list);
  EXPECT_FLOAT_EQ(kept.GetAttribute(0), 1.0f);  // parsed once
}

TEST(CharacterTables, AbsentNumbersReadAsZero) {
  auto source = tabletest::UseMemoryTables();
  source->SetTable("rpg_hero", R"(<Data id="3")" + kHeroTexts + R"( model="x"/>)");
  // These rows have no id column; they are looked up by level, which is what the 2 and 3 below
  // refer to. The second row leaves xp out to show that it reads as 0.
  source->SetTable("character_level", R"(<Data level="2" xp="100"/><Data level="3"/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto hero = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 3);
  ASSERT_NE(hero, nullptr);
  EXPECT_FLOAT_EQ(hero->AttackAnimDelay, 0.0f);
  EXPECT_EQ(hero->DtModel(), nullptr);  // "x" names no model row
  EXPECT_EQ(TableTool<CharacterLevelData>::GetTableDataRow(TableType::CharacterLevelData, 2)->xp, 100);
  EXPECT_EQ(TableTool<CharacterLevelData>::GetTableDataRow(TableType::CharacterLevelData, 3)->xp, 0);
}

}  // namespace
