#include "data/CampaignTables.h"

#include <array>
#include <cstdint>

#include "data/CharacterTables.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "platform/engine/Debug.h"

// ---- [SECTION] City-area battles ----

void BattleConfigData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("name", name);
  row.Read("dialogue_id", dialogue_id);
  row.Read("key_black_hero", key_black_hero);
  row.Read("black_hero", black_hero);
  row.Read("soldiers", soldiers);
  row.Read("trap", trap);
  row.Read("wall_hp", wall_hp);
  row.Read("advise", advise);
  row.Read("power_limit", power_limit);
  row.Read("lord_exp", lord_exp);
  row.Read("hero_exp", hero_exp);
}

int BattleConfigData::MainHeroId() {
  if (_mainHeroId != -1) return _mainHeroId;
  const auto pieces = SplitListText(key_black_hero, '|');
  if (pieces.size() != 3) return _mainHeroId;
  std::array<std::int32_t, 3> values{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (ParseInvariantInt(pieces[i], values[i]) != NumberParse::Ok) {
      // A data error: nothing is set, and the text is read again on the next use.
      engine::Debug::LogWarning("battle " + std::to_string(id) + ": key_black_hero \"" + key_black_hero +
                                "\" is not three integers");
      return _mainHeroId;
    }
  }
  _mainHeroId = values[0];
  MainHeroLev = values[1];
  MainHeroQuality = values[2];
  return _mainHeroId;
}

std::shared_ptr<RpgHeroClientData> BattleConfigData::Leader() {
  return m_leader.Get<RpgHeroClientData>(TableType::RpgHeroClientData, MainHeroId());
}

std::string BattleConfigData::LeaderName() {
  const auto leader = Leader();
  return leader ? leader->name : std::string();
}

// ---- [SECTION] Campaign chapters and stages ----

void PveChapterClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("name", name);
  row.Read("items", items);
  row.Read("preMap", preMap);
  row.Read("mapName", mapName);
  row.Read("index", index);
}

void PveLevelClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("lv_id", lv_id);
  row.Read("name", name);
  row.Read("map_id", map_id);
  row.Read("boss_id", boss_id);
  row.Read("boss_scale", boss_scale);
  row.Read("boss_offset", boss_offset);
  row.Read("enemy_id", enemy_id);
  row.Read("energy", energy);
  row.Read("show_boss", show_boss);
  row.Read("drop_items", drop_items);
  row.Read("description", description);
  row.Read("copy_map_config", copy_map_config);
  row.Read("unlock", unlock);
  row.Read("pos", pos);
  row.Read("pre_lv", pre_lv);
  row.Read("index", index);
}

// ---- [SECTION] Monster challenge ----

void MonsterClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("name", name);
  row.Read("level", level);
  row.Read("character", character);
  row.Read("hunt_energy", hunt_energy);
  row.Read("description", description);
  row.Read("item_client", item_client);
}

void MonsterSeriesData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("para", para);
}
