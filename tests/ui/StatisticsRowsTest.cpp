/*
 * Builds small object trees by name and checks that the two statistics row components find their
 * child widgets and fill them. The key and value line is read straight after its setters, with no
 * frame run. The hero head is read after the engine has advanced, so both heads are initialised
 * first and share one Advance. The sample tables have to be loaded before hero 1001 is looked up.
 */
#include <gtest/gtest.h>

#include "data/TableTool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tests/data/TableFixture.h"
#include "ui/StatisticsRows.h"

namespace {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> Child(GameObject& parent, const char* name) {
  auto child = GameObject::Create(name);
  child->transform().SetParent(&parent.transform(), false);
  return child;
}

TEST(StatisticsRowsTest, AKeyValueLineFindsItsLabelsOnFirstUse) {
  engine::Engine eng;
  auto row = GameObject::Create("Row");
  auto key = Child(*row, "Lab_Key")->AddComponent<widgets::UILabel>();
  auto value = Child(*row, "Lab_Value")->AddComponent<widgets::UILabel>();
  auto line = row->AddComponent<StatisticsGridContent>();
  line->SetKey("Might");
  line->SetValue("1,200");
  line->SetColor({1, 0, 0, 1});
  line->SetKeyColor({0, 1, 0, 1});
  EXPECT_EQ(key->text(), "Might");
  EXPECT_EQ(value->text(), "1,200");
  EXPECT_EQ(value->color(), widgets::Color(1, 0, 0, 1));
  EXPECT_EQ(key->color(), widgets::Color(0, 1, 0, 1));

  auto bare = GameObject::Create("Bare")->AddComponent<StatisticsGridContent>();
  bare->SetKey("x");  // no labels: nothing happens
}

TEST(StatisticsRowsTest, AHeroHeadFillsOnItsFirstFrame) {
  engine::Engine eng;
  tabletest::LoadSampleTables();
  auto hero = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 1001);
  ASSERT_TRUE(hero);

  auto make = [] {
    auto row = GameObject::Create("Head");
    for (const char* name : {"Spr_Head", "Spr_Quality", "Spr_RankLevel"}) {
      // A sprite that Init leaves alone still reads "template", so the checks below can tell an
      // untouched sprite from a filled one.
      Child(*row, name)->AddComponent<widgets::UISprite>()->SetSpriteName("template");
    }
    return row->AddComponent<StatisticsHeroContent>();
  };
  auto fromTable = make();
  fromTable->Init(std::shared_ptr<CharacterClientData>(hero));
  common::UserHero battleHero;
  battleHero.set_heroid(1001);
  battleHero.set_quality(3);
  battleHero.set_rank(7);
  auto fromHero = make();
  // The battle hero carries an id, a quality and a rank: the icon comes from the table row of
  // 1001, quality 3 becomes "hero_3" and rank 7 becomes "7".
  fromHero->Init(battleHero);
  eng.Advance(0.02);
  EXPECT_EQ(fromTable->SprPhotoIcon->spriteName(), hero->icon);
  EXPECT_EQ(fromTable->Spr_Quality->spriteName(), "template");  // table data alone
  EXPECT_EQ(fromHero->SprPhotoIcon->spriteName(), hero->icon);
  EXPECT_EQ(fromHero->Spr_Quality->spriteName(), "hero_3");
  EXPECT_EQ(fromHero->Spr_RankLevel->spriteName(), "7");

  auto empty = GameObject::Create("Empty")->AddComponent<StatisticsHeroContent>();
  empty->Init(battleHero);
  eng.Advance(0.02);  // no head sprite anywhere: nothing shown, nothing raised
  EXPECT_FALSE(empty->SprPhotoIcon);
}

}  // namespace
