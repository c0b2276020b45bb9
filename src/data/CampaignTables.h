// Rows of the fights: the city-area battles, the chapters and stages of the hero campaign, and
// the monsters of the monster challenge with their series.
#pragma once

#include <memory>
#include <string>

#include "data/ClientDataExt.h"
#include "data/TableTool.h"

class RpgHeroClientData;

// Table "battle_config" (the campaign table), key id: one city-area battle.
class BattleConfigData : public ClientDataExt {
 public:
  int id = 0;
  std::string name;
  int dialogue_id = 0;
  std::string key_black_hero;  // the enemy's leading hero: "hero id|level|quality"
  std::string black_hero;
  std::string soldiers;
  std::string trap;
  int wall_hp = 0;
  std::string advise;
  int power_limit = 0;
  int lord_exp = 0;
  int hero_exp = 0;

  int MainHeroLev = -1;      // valid once MainHeroId has been asked
  int MainHeroQuality = -1;  // valid once MainHeroId has been asked

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }

  // The leading hero's id from key_black_hero, which also sets MainHeroLev and MainHeroQuality;
  // -1 while the text is not three integers (read again on the next use).
  int MainHeroId();
  // The leading hero's row, kept once found; null when there is none.
  std::shared_ptr<RpgHeroClientData> Leader();
  // The leader row's name (a text key); the empty text without a leader row.
  std::string LeaderName();

 private:
  int _mainHeroId = -1;  // -1 until key_black_hero has been read
  CachedRow m_leader;    // the leader row once found
};

// Table "pve_chapter_client", key id.
class PveChapterClientData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  std::string name;
  int items = 0;
  int preMap = 0;
  std::string mapName;
  int index = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "pve_level_client", key lv_id: one stage of a chapter.
class PveLevelClientData : public ClientDataExt {
 public:
  int lv_id = 0;
  std::string name;
  int map_id = 0;
  int boss_id = 0;
  float boss_scale = 0;
  std::string boss_offset;
  std::string enemy_id;
  int energy = 0;
  int show_boss = 0;
  std::string drop_items;
  std::string description;
  std::string copy_map_config;
  std::string unlock;
  std::string pos;
  int pre_lv = 0;
  int index = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return lv_id; }
};

// Table "monster_client", key id.
class MonsterClientData : public ClientDataExt {
 public:
  int id = 0;
  std::string name;
  int level = 0;
  int character = 0;
  int hunt_energy = 0;
  std::string description;
  std::string item_client;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "monster_series", key id.
class MonsterSeriesData : public ClientDataExt {
 public:
  int id = 0;
  int para = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
