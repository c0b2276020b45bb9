/*
 * Feeds small XML stage layouts through the bundle lookup and checks how StaticData turns them
 * into the three sectors of a stage. A test writes its file with AddLayout, then loads it by name;
 * the result is kept under the pair of chapter and level, so the file has to be written before the
 * first load for that pair. Global::InitCopyMap also puts the layout into the shared CopyMapData,
 * which the progress test then changes directly. The tests use different pairs, so a layout kept
 * by one can't answer for another.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/BundleManager.h"
#include "battle/CopyData.h"
#include "battle/StaticData.h"
#include "core/Global.h"
#include "data/CampaignTables.h"
#include "data/TableTool.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/EngineException.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"

namespace {

// The sample content's bundles and tables, with stage layout files of the test written beside
// them (the writable folder's bundles are looked up first).
class StageLayoutTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    tabletest::LoadSampleTables();
    engine::GameObject::Create("Boot")->AddComponent<BundleManager>();
  }
  void AddLayout(const std::string& name, const std::string& rows) const {
    engine::BundleWriter writer;
    writer.Add(name + ".xml", engine::AssetKind::Bytes, "<Root>" + rows + "</Root>");
    // The bundle's path is lower-cased while the asset inside keeps its case: "Mixed" is stored as
    // mixed.xml.data and holds Mixed.xml.
    std::string bundle = "config/copymap/" + name + ".xml.data";
    // The unsigned char parameter matters: tolower is undefined for a negative char.
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    writer.Write(writable.Path() / "BundleAssets" / bundle);
  }
  static PveLevelClientData Level(int mapId, int levelId, const std::string& layout) {
    PveLevelClientData row;
    row.map_id = mapId;
    row.lv_id = levelId;
    row.copy_map_config = layout;
    return row;
  }
};

TEST_F(StageLayoutTest, TheSampleStageLoadsIntoThePlayedStageOnceAndIsKept) {
  const auto row = TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, 10101);
  ASSERT_NE(row, nullptr);
  Global::InitCopyMap(*row);
  EXPECT_EQ(Global::CurLevelData().lv_id, 10101);
  EXPECT_EQ(Global::CopyMapData().CopyId, 10101);
  EXPECT_EQ(StaticData::ConfigPath(), "Config/CopyMap/Stage_10101.xml");
  const auto layout = Global::CopyMapData().MapData;
  ASSERT_TRUE(layout);
  const std::size_t monsters[] = {3, 2, 2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& sector = layout->Sectors[static_cast<std::size_t>(i)];
    ASSERT_TRUE(sector);
    // Sector ids count from 0, whereas the wave attribute in the files counts from 1, so wave 3
    // lands in Sectors[2].
    EXPECT_EQ(sector->Id, i);
    EXPECT_FLOAT_EQ(sector->HeroPosX, 0.0f);  // every sector: the constant "spawn_pos_xyz"
    EXPECT_FLOAT_EQ(sector->HeroPosY, 12.5f);
    EXPECT_FLOAT_EQ(sector->HeroPosZ, -8.0f);
    EXPECT_EQ(sector->lstMonsters.size(), monsters[i]);
  }
  const CopyMonster& hidden = layout->Sectors[0]->lstMonsters[1];
  EXPECT_EQ(hidden.Id, 5001);
  EXPECT_EQ(hidden.HideID, 1);
  EXPECT_FLOAT_EQ(hidden.Angle, 0.0f);                      // empty
  EXPECT_EQ(layout->Sectors[0]->lstMonsters[0].HideID, 0);  // empty
  EXPECT_EQ(layout->Sectors[0]->lstMonsters[0].ShowID, "50|1");

  Global::InitCopyMap(*row);
  EXPECT_EQ(Global::CopyMapData().MapData, layout);  // read once, the same layout
}

TEST_F(StageLayoutTest, OnlyTheLevelsRowsAreReadAndReadingStopsAtALaterLevel) {
  // Asked for level 2, the reader passes over the row of level 1, takes the wave 3 row, tolerates
  // the row without attributes and stops at level 3. The last row belongs to level 2 again but is
  // not reached, which is why a file must keep its rows sorted by level.
  AddLayout(
      "Mixed",
      R"(<Row lv_id="1" wave="1" monsterID="9" SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0" Angle=""/>)"
      R"(<Row lv_id="2" wave="3" monsterID="101" SpawnPosX="1.5" SpawnPosY="2" SpawnPosZ="3" Angle="45"/>)"
      R"(<Row/>)"
      R"(<Row lv_id="3" wave="1" monsterID="9" SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0" Angle=""/>)"
      R"(<Row lv_id="2" wave="1" monsterID="102" SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0" Angle=""/>)");
  const auto layout = StaticData::LoadMapData(4, 2, "Mixed");
  // One matching row is enough to create other sectors too: the first exists here without a
  // monster.
  ASSERT_TRUE(layout->Sectors[0] && layout->Sectors[2]);
  EXPECT_TRUE(layout->Sectors[0]->lstMonsters.empty());  // its row stands after a later level
  ASSERT_EQ(layout->Sectors[2]->lstMonsters.size(), 1u);
  const CopyMonster& monster = layout->Sectors[2]->lstMonsters[0];
  EXPECT_EQ(monster.Id, 101);
  EXPECT_FLOAT_EQ(monster.SpawnPosX, 1.5f);
  EXPECT_FLOAT_EQ(monster.Angle, 45.0f);
  EXPECT_EQ(monster.ShowID, "");

  AddLayout("Empty", "");
  const auto empty = StaticData::LoadMapData(4, 3, "Empty");
  // With no row for the level the sectors stay null, so code that walks them has to test each
  // pointer.
  for (const auto& sector : empty->Sectors) EXPECT_FALSE(sector);
}

// Levels of different chapters are kept apart whatever their ids: chapter 1 level 205 and
// chapter 2 level 105 read their own layouts.
TEST_F(StageLayoutTest, LayoutsAreKeptPerChapterAndLevel) {
  const std::string row = R"(wave="1" SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0" Angle="")";
  AddLayout("Chapter1", "<Row lv_id=\"205\" monsterID=\"1\" " + row + "/>");
  AddLayout("Chapter2", "<Row lv_id=\"105\" monsterID=\"2\" " + row + "/>");
  // These numbers would collide in a summed key: 1 * 100 + 205 and 2 * 100 + 105 both give 305.
  const auto first = StaticData::LoadMapData(1, 205, "Chapter1");
  const auto second = StaticData::LoadMapData(2, 105, "Chapter2");
  ASSERT_NE(first, second);
  EXPECT_EQ(first->Sectors[0]->lstMonsters.at(0).Id, 1);
  EXPECT_EQ(second->Sectors[0]->lstMonsters.at(0).Id, 2);
  // The pair is already held, so the file name passed here has no effect.
  EXPECT_EQ(StaticData::LoadMapData(1, 205, "Chapter2"), first);  // kept under its pair
}

TEST_F(StageLayoutTest, TheEnemiesOfAStageAreItsDistinctMonstersInOrder) {
  const std::string at = R"(SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0" Angle="")";
  AddLayout("Enemies", "<Row lv_id=\"9\" wave=\"1\" monsterID=\"101\" " + at + "/>" +
                           "<Row lv_id=\"9\" wave=\"2\" monsterID=\"102\" " + at + "/>" +
                           "<Row lv_id=\"9\" wave=\"1\" monsterID=\"101\" HideID=\"2\" " + at + "/>" +
                           "<Row lv_id=\"9\" wave=\"3\" monsterID=\"103\" " + at + "/>");
  CopyData copy;
  EXPECT_EQ(copy.GetAllEnemyId(), "");
  copy.MapData = StaticData::LoadMapData(6, 9, "Enemies");
  // Sector by sector: 101 twice in the first, then 102, then 103.
  EXPECT_EQ(copy.GetAllEnemyId(), "101|102|103");

  SectorInfo& sector = *copy.MapData->Sectors[1];
  EXPECT_EQ(sector.HeroSpawnPos(), glm::vec3(0.0f, 12.5f, -8.0f));
  ASSERT_EQ(sector.Monster().size(), 1u);
  sector.lstMonsters.push_back(sector.lstMonsters[0]);
  EXPECT_EQ(sector.Monster().size(), 1u);  // kept as first read
}

TEST_F(StageLayoutTest, OptionalAttributesReadAsZeroOrEmptyText) {
  pugi::xml_document document;
  document.load_string(R"(<Row a="" b="12" c="x" t="text"/>)");
  // Node and attribute handles point into the document, so it must outlive them; a missing name
  // yields a null handle, not an error.
  const pugi::xml_node row = document.first_child();
  EXPECT_EQ(StaticData::StringToInt32(row.attribute("missing")), 0);
  EXPECT_EQ(StaticData::StringToInt32(row.attribute("a")), 0);
  EXPECT_EQ(StaticData::StringToInt32(row.attribute("b")), 12);
  // Text that isn't a number throws instead of passing for 0, so a typing slip isn't mistaken for
  // an absent value.
  EXPECT_THROW(StaticData::StringToInt32(row.attribute("c")), engine::EngineException);
  EXPECT_EQ(StaticData::StringToString(row.attribute("missing")), "");
  EXPECT_EQ(StaticData::StringToString(row.attribute("t")), "text");
}

TEST_F(StageLayoutTest, ALayoutThatDoesNotLoadFailsTheStageAndIsNotKept) {
  // Each case breaks one rule: lv_id must be present on a row that has other attributes, Angle may
  // be empty but not absent, coordinates must be numbers, a wave has to fit the three sectors (4
  // would need a fourth), and the XML must parse.
  const struct {
    const char* name;
    std::string rows;
  } cases[] = {
      {"NoLevel", R"(<Row wave="1" monsterID="9" SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0" Angle=""/>)"},
      {"NoAngle", R"(<Row lv_id="7" wave="1" monsterID="9" SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0"/>)"},
      {"NotANumber",
       R"(<Row lv_id="7" wave="1" monsterID="9" SpawnPosX="x" SpawnPosY="0" SpawnPosZ="0" Angle=""/>)"},
      {"BadWave",
       R"(<Row lv_id="7" wave="4" monsterID="9" SpawnPosX="0" SpawnPosY="0" SpawnPosZ="0" Angle=""/>)"},
      {"NotXml", R"(<Row lv_id="7")"},
  };
  int chapter = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chapter += 10;  // a key of its own per case
    AddLayout(c.name, c.rows);
    const auto before = Global::CopyMapData().MapData;
    EXPECT_THROW(Global::InitCopyMap(Level(chapter, 7, c.name)), engine::EngineException);
    // InitCopyMap has to load before it assigns: after the throw the stage still holds the layout
    // it had.
    EXPECT_EQ(Global::CopyMapData().MapData, before);
    EXPECT_THROW(StaticData::LoadMapData(chapter + 5, 7, c.name), engine::EngineException);  // read again
    // Nothing was kept under the key: the next layout asked for under it is read.
    AddLayout(std::string(c.name) + "Mended", "");
    EXPECT_FALSE(StaticData::LoadMapData(chapter, 7, std::string(c.name) + "Mended")->Sectors[0]);
  }
  EXPECT_THROW(StaticData::LoadMapData(5, 8, "Missing"), engine::EngineException);
}

TEST_F(StageLayoutTest, TheSectorProgressFinishesAtTheLastSectorAndClears) {
  Global::UpdateMapData();
  EXPECT_EQ(Global::CopyMapData().SectorId, -1);
  EXPECT_FALSE(Global::IsHasNextSector());
  // True from IsHasNextSector means that no sector is left: 2 is the last of three, and 3 is past
  // the end. The call also stores its answer in m_CopyFinishResult.
  const struct {
    int sector;
    bool finished;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    Global::CopyMapData().SectorId = c.sector;
    EXPECT_EQ(Global::IsHasNextSector(), c.finished) << c.sector;
    EXPECT_EQ(Global::m_CopyFinishResult(), c.finished) << c.sector;
  }
  Global::UpdateMapData();
  EXPECT_FALSE(Global::m_CopyFinishResult());

  CopyData& copy = Global::CopyMapData();
  copy.CopyId = 10101;
  copy.SectorId = 2;
  copy.StateCopy = CopyState::WaitMove;
  copy.DropItems = {3101};
  const auto layout = copy.MapData;
  // Called for its side effect: sector 2 sets the finish flag, so the false at the end is the
  // clear's doing.
  Global::IsHasNextSector();
  // The clear resets progress, layout and drops but keeps CopyId, so the stage being played is
  // still known.
  Global::ClearMapProcess();
  EXPECT_EQ(copy.CopyId, 10101);
  EXPECT_EQ(copy.SectorId, -1);
  EXPECT_EQ(copy.StateCopy, CopyState::None);
  EXPECT_NE(copy.MapData, layout);
  EXPECT_TRUE(copy.DropItems.empty());
  EXPECT_FALSE(Global::m_CopyFinishResult());
}

// The stage's hero team holds its battle units beside the hero ids and records, room for the
// five of a team made at once.
TEST_F(StageLayoutTest, TheHeroTeamHoldsItsUnitsIdsAndHeroes) {
  CopyTeamData& team = Global::TeamCopyData();
  EXPECT_TRUE(team.LstHeros.empty() && team.LstHeroId.empty() && team.LstUserHero.empty());
  // Reserved capacity may exceed the request, hence "at least"; up to that many units can be added
  // without moving the elements.
  EXPECT_GE(team.LstHeros.capacity(), CopyTeamData::kTeamSize);
  EXPECT_GE(team.LstHeroId.capacity(), CopyTeamData::kTeamSize);
  EXPECT_GE(team.LstUserHero.capacity(), CopyTeamData::kTeamSize);
  team.LstHeros.push_back(nullptr);  // the battle scene's unit of the hero
  team.LstHeroId.push_back(1001);
  EXPECT_EQ(team.LstHeros.size(), team.LstHeroId.size());
}

}  // namespace
