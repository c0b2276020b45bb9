// Rows of the fights: the city-area battles, the chapters and stages of the hero campaign, and
// the monsters of the monster challenge with their series.
#pragma once

#include <memory>
#include <string>

#include "data/ClientDataExt.h"
#include "data/TableTool.h"

class RpgHeroClientData;

// Table "battle_config" (the campaign table), key id: one city-area battle.
#define VARNHOLD_BATTLE_CONFIG_DATA_COLUMNS(X)                                           \
  X(int, id)                                                                             \
  X(std::string, name)                                                                   \
  X(int, dialogue_id)                                                                    \
  X(std::string, key_black_hero) /* the enemy's leading hero: "hero id|level|quality" */ \
  X(std::string, black_hero)                                                             \
  X(std::string, soldiers)                                                               \
  X(std::string, trap)                                                                   \
  X(int, wall_hp)                                                                        \
  X(std::string, advise)                                                                 \
  X(int, power_limit)                                                                    \
  X(int, lord_exp)                                                                       \
  X(int, hero_exp)
class BattleConfigData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_BATTLE_CONFIG_DATA_COLUMNS)

  int MainHeroLev = -1;      // valid once MainHeroId has been asked
  int MainHeroQuality = -1;  // valid once MainHeroId has been asked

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
#define VARNHOLD_PVE_CHAPTER_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                        \
  X(int, type)                                      \
  X(std::string, name)                              \
  X(int, items)                                     \
  X(int, preMap)                                    \
  X(std::string, mapName)                           \
  X(int, index)
class PveChapterClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_PVE_CHAPTER_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "pve_level_client", key lv_id: one stage of a chapter.
#define VARNHOLD_PVE_LEVEL_CLIENT_DATA_COLUMNS(X) \
  X(int, lv_id)                                   \
  X(std::string, name)                            \
  X(int, map_id)                                  \
  X(int, boss_id)                                 \
  X(float, boss_scale)                            \
  X(std::string, boss_offset)                     \
  X(std::string, enemy_id)                        \
  X(int, energy)                                  \
  X(int, show_boss)                               \
  X(std::string, drop_items)                      \
  X(std::string, description)                     \
  X(std::string, copy_map_config)                 \
  X(std::string, unlock)                          \
  X(std::string, pos)                             \
  X(int, pre_lv)                                  \
  X(int, index)
class PveLevelClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_PVE_LEVEL_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return lv_id; }
};

// Table "monster_client", key id.
#define VARNHOLD_MONSTER_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                    \
  X(std::string, name)                          \
  X(int, level)                                 \
  X(int, character)                             \
  X(int, hunt_energy)                           \
  X(std::string, description)                   \
  X(std::string, item_client)
class MonsterClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_MONSTER_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "monster_series", key id.
#define VARNHOLD_MONSTER_SERIES_DATA_COLUMNS(X) \
  X(int, id)                                    \
  X(int, para)
class MonsterSeriesData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_MONSTER_SERIES_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
