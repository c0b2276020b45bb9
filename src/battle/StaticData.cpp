/*
 * Turns a stage's XML file into three sectors of monsters and keeps the result in the client
 * state. LoadMapData asks the cache first, then walks the rows to the block of the wanted level,
 * while small helpers read the attributes and end in Fail when one is missing or malformed. Fail
 * throws with the path held in the state, so the path must be set before any parsing. The layout
 * enters the cache as the last step, so a failed load leaves only the path behind.
 */
#include "battle/StaticData.h"

#include <map>
#include <pugixml.hpp>
#include <utility>

#include "assets/AssetPool.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "platform/engine/Assets.h"
#include "platform/engine/EngineException.h"

namespace {

struct StageLayoutState {
  // Layouts by chapter and level: a key of both (not one number made of them) keeps levels of
  // different chapters apart whatever their ids.
  std::map<std::pair<int, int>, std::shared_ptr<CopyMap>> TableCopyMap;
  std::string _configPath;  // the last file read
};

// Never returns, so the helpers go straight on after their check and use the value as a parsed
// one.
[[noreturn]] void Fail(const std::string& why) {
  throw engine::EngineException("stage layout " + ClientState<StageLayoutState>()._configPath + ": " + why);
}

int Int(const pugi::xml_attribute& attribute, const char* name) {
  int32_t value = 0;
  if (ParseInvariantInt(attribute.value(), value) != NumberParse::Ok)
    Fail(std::string(name) + " \"" + attribute.value() + "\" is not a number");
  return value;
}

// Takes text and not an attribute because it also reads the pieces of the spawn constant.
float Float(const std::string& text, const char* name) {
  float value = 0;
  if (ParseInvariantFloat(text, value) != NumberParse::Ok)
    Fail(std::string(name) + " \"" + text + "\" is not a number");
  return value;
}

// Checks presence only. What an empty value means is left to the caller, as with Angle in
// MonsterOf.
pugi::xml_attribute Required(const pugi::xml_node& row, const char* name) {
  const pugi::xml_attribute attribute = row.attribute(name);
  if (!attribute) Fail(std::string("a row lacks ") + name);
  return attribute;
}

int RequiredInt(const pugi::xml_node& row, const char* name) {
  return Int(Required(row, name), name);
}

float RequiredFloat(const pugi::xml_node& row, const char* name) {
  return Float(Required(row, name).value(), name);
}

// Three sectors with their index and the heroes' start of the constant "spawn_pos_xyz".
std::array<std::shared_ptr<SectorInfo>, 3> NewSectors() {
  const std::string spawn = Global::getConstantConfigParam("spawn_pos_xyz");
  const auto parts = SplitListText(spawn, '|');
  // Pieces beyond the third are ignored: "1.5|0|-3" gives X 1.5, Y 0 and Z -3 to all three
  // sectors.
  if (parts.size() < 3) Fail("the constant spawn_pos_xyz \"" + spawn + "\" is not three numbers");
  std::array<std::shared_ptr<SectorInfo>, 3> sectors;
  for (int i = 0; i < 3; ++i) {
    // A separate object for each sector, since a shared one would gather the monsters of all
    // waves.
    auto sector = std::make_shared<SectorInfo>();
    sector->Id = i;
    sector->HeroPosX = Float(std::string(parts[0]), "spawn_pos_xyz");
    sector->HeroPosY = Float(std::string(parts[1]), "spawn_pos_xyz");
    sector->HeroPosZ = Float(std::string(parts[2]), "spawn_pos_xyz");
    sectors[static_cast<std::size_t>(i)] = std::move(sector);
  }
  return sectors;
}

CopyMonster MonsterOf(const pugi::xml_node& row) {
  CopyMonster monster;
  monster.Id = RequiredInt(row, "monsterID");
  // HideID and ShowID are optional and become 0 and empty text; the other attributes must be
  // present.
  monster.HideID = StaticData::StringToInt32(row.attribute("HideID"));
  monster.SpawnPosX = RequiredFloat(row, "SpawnPosX");
  monster.SpawnPosY = RequiredFloat(row, "SpawnPosY");
  monster.SpawnPosZ = RequiredFloat(row, "SpawnPosZ");
  monster.ShowID = StaticData::StringToString(row.attribute("ShowID"));
  const std::string angle = Required(row, "Angle").value();
  // An empty Angle keeps the default of CopyMonster.
  if (!angle.empty()) monster.Angle = Float(angle, "Angle");
  return monster;
}

}  // namespace

int StaticData::StringToInt32(const pugi::xml_attribute& attribute) {
  if (!attribute || attribute.value()[0] == '\0') return 0;
  return Int(attribute, attribute.name());
}

std::string StaticData::StringToString(const pugi::xml_attribute& attribute) {
  return attribute ? attribute.value() : std::string();
}

const std::string& StaticData::ConfigPath() {
  return ClientState<StageLayoutState>()._configPath;
}

// Hands out the cached object itself, so a change made by one caller is seen by later ones. The
// file name is no part of the key: once a chapter and level are cached, another name returns the
// same layout.
std::shared_ptr<CopyMap> StaticData::LoadMapData(int mapId, int levId, const std::string& mapName) {
  StageLayoutState& state = ClientState<StageLayoutState>();
  const std::pair<int, int> key{mapId, levId};
  if (const auto cached = state.TableCopyMap.find(key); cached != state.TableCopyMap.end())
    return cached->second;

  state._configPath = "Config/CopyMap/" + mapName + ".xml";
  const auto asset = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>(state._configPath);
  if (!asset) Fail("the file is missing");
  const std::string text = asset->text();
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed)
    Fail(std::string("XML error: ") + parsed.description());

  auto layout = std::make_shared<CopyMap>();
  // With its default options pugixml leaves out the XML declaration and comments, so the first
  // child is the root element.
  const pugi::xml_node root = document.first_child();
  // A root without children gives a layout without these new sectors; the spawn constant is not
  // read then, and the layout is cached all the same.
  if (root.first_child()) {
    layout->Sectors = NewSectors();
    for (const pugi::xml_node& row : root.children()) {
      if (!row.first_attribute()) continue;  // comments and other nodes without attributes
      const int level = RequiredInt(row, "lv_id");
      if (level < levId) continue;
      // For level 3 and rows of levels 1, 2, 3, 3, 4 the first two are passed over, both 3s are
      // taken and the 4 ends the loop. A row out of order after that point would be missed.
      if (level > levId) break;  // the rows are sorted by level
      const int wave = RequiredInt(row, "wave");
      // Checked before it serves as an index: wave 1 goes to sector 0 and wave 3 to sector 2.
      if (wave < 1 || wave > 3) Fail("wave " + std::to_string(wave) + " is not 1 to 3");
      CopyMonster monster = MonsterOf(row);
      layout->Sectors[static_cast<std::size_t>(wave - 1)]->lstMonsters.push_back(std::move(monster));
    }
  }
  state.TableCopyMap.emplace(key, layout);
  return layout;
}
