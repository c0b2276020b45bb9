/*
 * Checks the texts and the bounds test for world map points. Titles come from world::Desc, which
 * takes the point and a terrain function, and for a resource point also needs the loaded tile
 * table. The remaining tests build points directly and compare the coordinate line, the diagnostic
 * dump and the map limits.
 */
#include <gtest/gtest.h>

#include "net/records/WorldPointExt.h"
#include "platform/engine/EngineException.h"
#include "tests/data/TableFixture.h"

namespace {

world::PointInfo MakePoint(int32_t type, const std::string& name, const std::string& tag) {
  world::PointInfo p;
  p.set_id(17);
  p.set_x(4);
  p.set_y(6);
  p.set_pointtype(type);
  p.set_name(name);
  p.set_tag(tag);
  return p;
}

// Cell (4, 6) is bare terrain (attribute 0); every other cell has attribute 1.
int32_t Terrain(int32_t x, int32_t y) {
  return x == 4 && y == 6 ? 0 : 1;
}

// Without a text table the text of a key is the key itself.
TEST(WorldPoint, TitleByPointType) {
  struct Case {
    int32_t type;
    const char* name;
    const char* tag;
    int32_t x;
    const char* want;
  };
  // Types 1 and 2 put a non-empty tag in brackets before the name, and an empty name gives way to
  // the id: type 2 with tag ABC gives [ABC]17. Type 4 ignores both name and tag.
  const Case cases[] = {
      {0, "Camp", "", 4, "DDTres_010"},  // bare terrain whatever the name
      {0, "Camp", "", 5, "Camp"},       {0, "", "", 5, "DDTres_006"},
      {1, "Bob", "ABC", 4, "[ABC]Bob"}, {1, "", "", 4, "17"},
      {2, "", "ABC", 4, "[ABC]17"},     {5, "Fort", "", 4, "Fort"},
      {4, "Zombie", "ABC", 4, "17"},    {6, "", "", 4, "17"},
      {7, "x", "y", 4, "17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    world::PointInfo p = MakePoint(c.type, c.name, c.tag);
    // Only x moves and y stays 6, so x = 5 leaves the bare cell.
    p.set_x(c.x);
    EXPECT_EQ(world::Desc(p, Terrain), c.want);
  }
}

TEST(WorldPoint, ResourceTitleAndBadTypes) {
  tabletest::UseMemoryTables()->SetTable(
      "res_tile_client", R"(<Data id="3001" name="Forest" type="1" res_type="1" icon="" description=""/>)");
  // The row has to be in the memory tables before this load, or item 3001 has no name to show.
  LoadTableData::Instance().LoadAllTable();
  world::PointInfo p = MakePoint(3, "", "");
  p.set_itemid(3001);
  p.set_level(5);
  EXPECT_EQ(world::Desc(p, Terrain), "Forest LV5");
  p.set_itemid(9);
  EXPECT_THROW(world::Desc(p, Terrain), engine::NullReferenceException);  // no tile row
  for (int32_t type : {-1, 8, 100}) {
    EXPECT_THROW(world::Desc(MakePoint(type, "", ""), Terrain), engine::EngineException) << type;
  }
}

TEST(WorldPoint, MapBounds) {
  struct Case {
    int32_t x, y;
    bool outside;
  };
  // Valid x runs from 0 to 511 and y from 0 to 1023.
  const Case cases[] = {{0, 0, false}, {511, 1023, false}, {512, 0, true},
                        {-1, 0, true}, {0, 1024, true},    {0, -1, true}};
  for (const Case& c : cases) {
    world::PointInfo p;
    p.set_x(c.x);
    p.set_y(c.y);
    EXPECT_EQ(world::IsUnLegalPoint(p), c.outside) << c.x << "," << c.y;
  }
}

TEST(WorldPoint, LineAndDiagnosticTexts) {
  world::PointInfo p = MakePoint(3, "", "");
  p.set_k(2);
  p.set_gridtype(9);
  p.set_itemid(3001);
  EXPECT_EQ(world::Line(p), "K:2 X:4 Y:6");
  EXPECT_EQ(world::ToString(p), "id:17_x:4_y:6_gridType:9_pointType:3_itemid:3001\n");
  world::WorldInfoResp resp;
  *resp.add_points() = p;
  // Only the id is set, so the other numbers print as 0.
  resp.add_points()->set_id(1);
  EXPECT_EQ(world::ToString(resp),
            "id:17_x:4_y:6_gridType:9_pointType:3_itemid:3001\n\n"
            "id:1_x:0_y:0_gridType:0_pointType:0_itemid:0\n\n");
}

}  // namespace
