// The row class of each table. A table whose row class is not listed here is skipped by the
// loader. Adding a row class is one line: Register<RowClass>(TableType::Table).
#include "data/AllianceTables.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/EquipmentTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/MailMapTables.h"
#include "data/MightTables.h"
#include "data/QuestTables.h"
#include "data/ResearchTables.h"
#include "data/SkillTables.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "data/TextTables.h"

void TableDefine::RegisterRowClasses() {
  // Texts, constants, messages, error codes, push texts
  Register<DataConfigData>(TableType::ConstantData);
  Register<MessageData>(TableType::Message);
  Register<PnData>(TableType::Pn);
  Register<TextData>(TableType::TextData);
  Register<ErrorCodeData>(TableType::ErroCodeClientDatta);

  // City: buildings, areas, default layout, queues
  Register<BuildingData>(TableType::BuildingData);
  Register<BuildingDesData>(TableType::BuildingDesData);
  Register<CityAreaData>(TableType::CityArea);
  Register<CityDefaultData>(TableType::CityDefault);
  Register<QueueData>(TableType::QueueData);

  // Research
  Register<ScienceClientData>(TableType::ScienceClient);
  Register<ScienceTypeClientData>(TableType::ScienceTypeClient);

  // Items, shop, rewards, VIP, lord levels, store prices
  Register<ItemClientData>(TableType::ItemClientData);
  Register<ItemData>(TableType::ItemServerData);
  Register<SpecialShopItemClientData>(TableType::SpecialShopItemClientData);
  Register<RewardClientData>(TableType::RewardClientData);
  Register<VipBuffData>(TableType::VipBuffClientData);
  Register<VipExpData>(TableType::VipExpClientData);
  Register<LordData>(TableType::LordData);
  Register<GoldClientData>(TableType::Gold);

  // Mail, scout, flags, resource tiles, hit colour
  Register<MailData>(TableType::MailData);
  Register<ScoutData>(TableType::Scout);
  Register<FlagData>(TableType::Flag);
  Register<ResTileClientData>(TableType::ResTileClient);
  Register<ResTileData>(TableType::ResTileServer);
  Register<ColorChangeData>(TableType::ColorChange);

  // Might factors
  Register<AttriParaData>(TableType::AttriParaData);
  Register<LevelParaData>(TableType::LevelParaData);
  Register<RankParaData>(TableType::RankParaData);

  // Quests, guides, dialogues
  Register<QuestClientData>(TableType::QuestClientData);
  Register<EventQuestTypeData>(TableType::EventQuestTypeData);
  Register<GuideConfigData>(TableType::GuideConfigData);
  Register<DialogConfigData>(TableType::DialogConfigData);

  // Skills and buffs
  Register<SkillData>(TableType::SkillData);
  Register<SkillBuffData>(TableType::SkillBuffData);
  Register<EffectBuffData>(TableType::EffectBuffData);
  Register<EffectBuffClientData>(TableType::EffectBuffClient);

  // Soldiers and formations
  Register<SoldierClientData>(TableType::SoldierClient);
  Register<FormationClient>(TableType::FormationClient);

  // Battle characters, models, hero levels
  Register<RpgHeroClientData>(TableType::RpgHeroClientData);
  Register<RpgMonsterClientData>(TableType::RpgMonsterClientData);
  Register<ModelData>(TableType::ModelData);
  Register<CharacterLevelData>(TableType::CharacterLevelData);

  // Hero ranks, qualities, trophies, march skills
  Register<MilitaryRankData>(TableType::MilitaryRankData);
  Register<QualityData>(TableType::QualityData);
  Register<TrophieData>(TableType::TrophieData);
  Register<LegionSkillClientData>(TableType::LegionSkillData);

  // City-area battles, campaign chapters and stages, monsters
  Register<BattleConfigData>(TableType::CampaignData);
  Register<PveChapterClientData>(TableType::PveChapterClient);
  Register<PveLevelClientData>(TableType::PveLevelClient);
  Register<MonsterClientData>(TableType::MonsterClientData);
  Register<MonsterSeriesData>(TableType::MonsterSeriesData);

  // Equipment
  Register<EquipmentData>(TableType::EquipMentData);
  Register<EquipMaterialData>(TableType::EquipMaterialData);
  Register<EquipSuitData>(TableType::EquipSuitData);
  Register<EquipDropData>(TableType::EquipDropData);

  // Alliance
  Register<LeagueGift>(TableType::LeagueGift);
  Register<::LeagueGiftExp>(TableType::LeagueGiftExp);  // TableDefine has a member of that name
  Register<LeagueLanguageData>(TableType::LeagueLanguage);
  Register<LeagueRankData>(TableType::LeagueRankData);
}
