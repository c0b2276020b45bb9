#include "data/TableDefine.h"

#include <array>
#include <unordered_map>

namespace {

// Asset name of each table, indexed by TableType.
constexpr std::array<std::string_view, kTableCount> kAssetNames = {
    TableDefine::might_attri_para,       // AttriParaData
    TableDefine::building,               // BuildingData
    TableDefine::building_des,           // BuildingDesData
    TableDefine::character_level,        // CharacterLevelData
    TableDefine::city_area,              // CityArea
    TableDefine::city_default,           // CityDefault
    TableDefine::data_config,            // ConstantData
    TableDefine::effect_buff_client,     // EffectBuffClient
    TableDefine::effect_buff,            // EffectBuffData
    TableDefine::equip_drop,             // EquipDropData
    TableDefine::equip_material,         // EquipMaterialData
    TableDefine::equipment,              // EquipMentData
    TableDefine::equip_suit,             // EquipSuitData
    TableDefine::event_quest_type_data,  // EventQuestTypeData
    TableDefine::formation_client,       // FormationClient
    TableDefine::item_client,            // ItemClientData
    TableDefine::item,                   // ItemServerData
    TableDefine::league_gift,            // LeagueGift
    TableDefine::LeagueGiftExp,          // LeagueGiftExp
    TableDefine::league_language,        // LeagueLanguage
    TableDefine::league_rank,            // LeagueRankData
    TableDefine::legion_skill,           // LegionSkillData
    TableDefine::might_level_para,       // LevelParaData
    TableDefine::lord,                   // LordData
    TableDefine::mail,                   // MailData
    TableDefine::message,                // Message
    TableDefine::military_rank,          // MilitaryRankData
    TableDefine::pve_level_client,       // PveLevelClient
    TableDefine::pve_chapter_client,     // PveChapterClient
    TableDefine::pn,                     // Pn
    TableDefine::quest_client,           // QuestClientData
    TableDefine::queue,                  // QueueData
    TableDefine::rpg_quality_para,       // QualityData
    TableDefine::might_rank_para,        // RankParaData
    TableDefine::res_tile_client,        // ResTileClient
    TableDefine::res_tile_server,        // ResTileServer
    TableDefine::reward_client,          // RewardClientData
    TableDefine::science_client,         // ScienceClient
    TableDefine::science_type_client,    // ScienceTypeClient
    TableDefine::scout,                  // Scout
    TableDefine::soldier_client,         // SoldierClient
    TableDefine::skill_buff_data,        // SkillBuffData
    TableDefine::skill,                  // SkillData
    TableDefine::text,                   // TextData
    TableDefine::trophie,                // TrophieData
    TableDefine::model,                  // ModelData
    TableDefine::rpg_monster,            // RpgMonsterClientData
    TableDefine::rpg_hero,               // RpgHeroClientData
    TableDefine::vip_exp,                // VipExpClientData
    TableDefine::vip_buff,               // VipBuffClientData
    TableDefine::guide_config,           // GuideConfigData
    TableDefine::dialog_config,          // DialogConfigData
    TableDefine::campaign_config,        // CampaignData
    TableDefine::special_item_shop,      // SpecialShopItemClientData
    TableDefine::erro_code,              // ErroCodeClientDatta
    TableDefine::flag_config,            // Flag
    TableDefine::monster_client,         // MonsterClientData
    TableDefine::monster_series,         // MonsterSeriesData
    TableDefine::gold,                   // Gold
    TableDefine::color_change,           // ColorChange
};

struct Registry {
  std::array<TableDefine::RowFactory, kTableCount> factories;
  std::unordered_map<std::string, TableType> typeByAsset;
  bool registered = false;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool InRange(TableType type) {
  const int value = static_cast<int>(type);
  return value >= 0 && value < kTableCount;
}

}  // namespace

void TableDefine::EnsureRegistered() {
  Registry& registry = TheRegistry();
  if (registry.registered) return;
  registry.registered = true;  // set first: the registrations below come back through here
  for (int i = 0; i < kTableCount; ++i)
    registry.typeByAsset.emplace(std::string(kAssetNames[static_cast<std::size_t>(i)]),
                                 static_cast<TableType>(i));
  RegisterRowClasses();
}

void TableDefine::SetRowFactory(TableType type, RowFactory factory) {
  EnsureRegistered();
  if (InRange(type)) TheRegistry().factories[static_cast<std::size_t>(type)] = std::move(factory);
}

std::string TableDefine::GetTableName(TableType type) {
  if (!InRange(type)) return {};
  return std::string(kAssetNames[static_cast<std::size_t>(type)]);
}

TableType TableDefine::GetTableTypeByName(const std::string& assetName) {
  EnsureRegistered();
  const auto& registry = TheRegistry();
  const auto found = registry.typeByAsset.find(assetName);
  return found == registry.typeByAsset.end() ? TableType::None : found->second;
}

RowPtr TableDefine::GetTableType(const std::string& assetName) {
  const TableType type = GetTableTypeByName(assetName);
  if (type == TableType::None) return nullptr;
  const auto& factory = TheRegistry().factories[static_cast<std::size_t>(type)];
  return factory ? factory() : nullptr;
}

bool TableDefine::HasRowClass(TableType type) {
  EnsureRegistered();
  return InRange(type) && TheRegistry().factories[static_cast<std::size_t>(type)] != nullptr;
}
