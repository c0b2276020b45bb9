// The asset name of every table and the row class that reads it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/ClientDataExt.h"
#include "data/TableType.h"

class TableDefine {
 public:
  // Asset names (the table's XML file under "Table/", without ".xml").
  static constexpr std::string_view building = "building";
  static constexpr std::string_view building_des = "building_des";
  static constexpr std::string_view character_level = "character_level";
  static constexpr std::string_view city_area = "city_area";
  static constexpr std::string_view city_default = "city_default";
  static constexpr std::string_view data_config = "data_config";
  static constexpr std::string_view effect_buff = "effect_buff";
  static constexpr std::string_view effect_buff_client = "effect_buff_client";
  static constexpr std::string_view equip_drop = "equip_drop";
  static constexpr std::string_view equip_material = "equip_material";
  static constexpr std::string_view equipment = "equipment";
  static constexpr std::string_view equip_suit = "equip_suit";
  static constexpr std::string_view event_quest_type_data = "event_quest_type";
  static constexpr std::string_view formation_client = "formation_client";
  static constexpr std::string_view item_client = "item_client";
  static constexpr std::string_view item = "item";
  static constexpr std::string_view legion_skill = "legion_skill_client";
  static constexpr std::string_view league_gift = "league_gift";
  static constexpr std::string_view league_language = "league_language";
  static constexpr std::string_view league_rank = "league_rank";
  static constexpr std::string_view LeagueGiftExp = "league_gift_exp";
  static constexpr std::string_view lord = "lord";
  static constexpr std::string_view mail = "mail";
  static constexpr std::string_view message = "message";
  static constexpr std::string_view might_attri_para = "attri_para";
  static constexpr std::string_view might_level_para = "level_para";
  static constexpr std::string_view might_rank_para = "rank_para";
  static constexpr std::string_view military_rank = "military_rank";
  static constexpr std::string_view pve_chapter_client = "pve_chapter_client";
  static constexpr std::string_view pve_level_client = "pve_level_client";
  static constexpr std::string_view pn = "pn";
  static constexpr std::string_view quest_client = "quest_client";
  static constexpr std::string_view queue = "queue";
  static constexpr std::string_view res_tile_client = "res_tile_client";
  static constexpr std::string_view res_tile_server = "res_tile";
  static constexpr std::string_view reward_client = "reward_client";
  static constexpr std::string_view rpg_quality_para = "quality";
  static constexpr std::string_view science_client = "science_client";
  static constexpr std::string_view science_type_client = "science_type_client";
  static constexpr std::string_view scout = "scout";
  static constexpr std::string_view soldier_client = "soldier_client";
  static constexpr std::string_view skill = "skill";
  static constexpr std::string_view skill_buff_data = "skill_buff";
  static constexpr std::string_view text = "text";
  static constexpr std::string_view trophie = "trophie";
  static constexpr std::string_view rpg_monster = "rpg_monster";
  static constexpr std::string_view rpg_hero = "rpg_hero";
  static constexpr std::string_view model = "model";
  static constexpr std::string_view vip_exp = "vip_exp";
  static constexpr std::string_view vip_buff = "vip_buff";
  static constexpr std::string_view dialog_config = "dialog_config";
  static constexpr std::string_view guide_config = "guide_config";
  static constexpr std::string_view campaign_config = "battle_config";
  static constexpr std::string_view special_item_shop = "special_item_shop";
  static constexpr std::string_view flag_config = "flag";
  static constexpr std::string_view monster_client = "monster_client";
  static constexpr std::string_view monster_series = "monster_series";
  static constexpr std::string_view gold = "gold";
  static constexpr std::string_view color_change = "colorchange";
  static constexpr std::string_view erro_code = "error_code";

  using RowFactory = std::function<RowPtr()>;

  // Asset name of the type; the empty text for None or a value out of range.
  static std::string GetTableName(TableType type);
  // The type of the table with that asset name; None when no table has it.
  static TableType GetTableTypeByName(const std::string& assetName);
  // A new, empty row of the table's row class; null when no table has that asset name or its
  // row class is not registered.
  static RowPtr GetTableType(const std::string& assetName);
  // Whether a row class reads the table.
  static bool HasRowClass(TableType type);

  // Makes T the row class of the table. Called from RegisterRowClasses.
  template <class T>
  static void Register(TableType type) {
    static_assert(std::is_base_of_v<ClientDataExt, T>, "a row class derives from ClientDataExt");
    SetRowFactory(type, [] { return std::make_shared<T>(); });
  }
  // Sets the maker of the table's rows; an empty one leaves the table without a row class.
  static void SetRowFactory(TableType type, RowFactory factory);

 private:
  // The list of row classes (TableRows.cpp): one Register line per table.
  static void RegisterRowClasses();
  static void EnsureRegistered();
};
