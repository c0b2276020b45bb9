// The static tables: one value per table, in the order they are loaded, from the one list of
// tables below.
#pragma once

// Every static table in load order, one line each: X(TableType value, TableDefine name of its
// asset name, asset name (the table's XML file under "Table/", without ".xml"), row class). The
// enum, the asset names, the name look-up and the row classes are all made from this list.
#define VARNHOLD_TABLES(X)                                                                        \
  X(AttriParaData, might_attri_para, "attri_para", AttriParaData)                                 \
  X(BuildingData, building, "building", BuildingData)                                             \
  X(BuildingDesData, building_des, "building_des", BuildingDesData)                               \
  X(CharacterLevelData, character_level, "character_level", CharacterLevelData)                   \
  X(CityArea, city_area, "city_area", CityAreaData)                                               \
  X(CityDefault, city_default, "city_default", CityDefaultData)                                   \
  X(ConstantData, data_config, "data_config", DataConfigData)                                     \
  X(EffectBuffClient, effect_buff_client, "effect_buff_client", EffectBuffClientData)             \
  X(EffectBuffData, effect_buff, "effect_buff", EffectBuffData)                                   \
  X(EquipDropData, equip_drop, "equip_drop", EquipDropData)                                       \
  X(EquipMaterialData, equip_material, "equip_material", EquipMaterialData)                       \
  X(EquipMentData, equipment, "equipment", EquipmentData)                                         \
  X(EquipSuitData, equip_suit, "equip_suit", EquipSuitData)                                       \
  X(EventQuestTypeData, event_quest_type_data, "event_quest_type", EventQuestTypeData)            \
  X(FormationClient, formation_client, "formation_client", FormationClient)                       \
  X(ItemClientData, item_client, "item_client", ItemClientData)                                   \
  X(ItemServerData, item, "item", ItemData)                                                       \
  X(LeagueGift, league_gift, "league_gift", LeagueGift)                                           \
  X(LeagueGiftExp, LeagueGiftExp, "league_gift_exp", LeagueGiftExp)                               \
  X(LeagueLanguage, league_language, "league_language", LeagueLanguageData)                       \
  X(LeagueRankData, league_rank, "league_rank", LeagueRankData)                                   \
  X(LegionSkillData, legion_skill, "legion_skill_client", LegionSkillClientData)                  \
  X(LevelParaData, might_level_para, "level_para", LevelParaData)                                 \
  X(LordData, lord, "lord", LordData)                                                             \
  X(MailData, mail, "mail", MailData)                                                             \
  X(Message, message, "message", MessageData)                                                     \
  X(MilitaryRankData, military_rank, "military_rank", MilitaryRankData)                           \
  X(PveLevelClient, pve_level_client, "pve_level_client", PveLevelClientData)                     \
  X(PveChapterClient, pve_chapter_client, "pve_chapter_client", PveChapterClientData)             \
  X(Pn, pn, "pn", PnData)                                                                         \
  X(QuestClientData, quest_client, "quest_client", QuestClientData)                               \
  X(QueueData, queue, "queue", QueueData)                                                         \
  X(QualityData, rpg_quality_para, "quality", QualityData)                                        \
  X(RankParaData, might_rank_para, "rank_para", RankParaData)                                     \
  X(ResTileClient, res_tile_client, "res_tile_client", ResTileClientData)                         \
  X(ResTileServer, res_tile_server, "res_tile", ResTileData)                                      \
  X(RewardClientData, reward_client, "reward_client", RewardClientData)                           \
  X(ScienceClient, science_client, "science_client", ScienceClientData)                           \
  X(ScienceTypeClient, science_type_client, "science_type_client", ScienceTypeClientData)         \
  X(Scout, scout, "scout", ScoutData)                                                             \
  X(SoldierClient, soldier_client, "soldier_client", SoldierClientData)                           \
  X(SkillBuffData, skill_buff_data, "skill_buff", SkillBuffData)                                  \
  X(SkillData, skill, "skill", SkillData)                                                         \
  X(TextData, text, "text", TextData)                                                             \
  X(TrophieData, trophie, "trophie", TrophieData)                                                 \
  X(ModelData, model, "model", ModelData)                                                         \
  X(RpgMonsterClientData, rpg_monster, "rpg_monster", RpgMonsterClientData)                       \
  X(RpgHeroClientData, rpg_hero, "rpg_hero", RpgHeroClientData)                                   \
  X(VipExpClientData, vip_exp, "vip_exp", VipExpData)                                             \
  X(VipBuffClientData, vip_buff, "vip_buff", VipBuffData)                                         \
  X(GuideConfigData, guide_config, "guide_config", GuideConfigData)                               \
  X(DialogConfigData, dialog_config, "dialog_config", DialogConfigData)                           \
  X(CampaignData, campaign_config, "battle_config", BattleConfigData)                             \
  X(SpecialShopItemClientData, special_item_shop, "special_item_shop", SpecialShopItemClientData) \
  X(ErroCodeClientDatta, erro_code, "error_code", ErrorCodeData)                                  \
  X(Flag, flag_config, "flag", FlagData)                                                          \
  X(MonsterClientData, monster_client, "monster_client", MonsterClientData)                       \
  X(MonsterSeriesData, monster_series, "monster_series", MonsterSeriesData)                       \
  X(Gold, gold, "gold", GoldClientData)                                                           \
  X(ColorChange, color_change, "colorchange", ColorChangeData)

// clang-format off
enum class TableType : int {
#define VARNHOLD_TABLE_TYPE(type, field, asset, row) type,
  VARNHOLD_TABLES(VARNHOLD_TABLE_TYPE)
#undef VARNHOLD_TABLE_TYPE
  None,
};
// clang-format on

// Number of real tables (every value below None).
inline constexpr int kTableCount = static_cast<int>(TableType::None);
