// The row class of each table. A table whose row class is not listed here is skipped by the
// loader. Adding a row class is one line: Register<RowClass>(TableType::Table).
#include "data/BuildingTables.h"
#include "data/ItemTables.h"
#include "data/MailMapTables.h"
#include "data/MightTables.h"
#include "data/QuestTables.h"
#include "data/ResearchTables.h"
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

  // Skill, soldier, battle character, hero, campaign, equipment and alliance tables
}
