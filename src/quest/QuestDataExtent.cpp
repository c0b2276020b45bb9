/*
 * Turns a quest row into the text the player reads and into a progress state. Both paths work from
 * para1 and para2, whose meaning changes with the row's type, so each switch on the type decides
 * which table or which live list is consulted. Descript fills the language text with names looked
 * up by key. GetMissionState passes on a nonzero server state and otherwise asks one of three
 * estimators, which look at the city's buildings or at the running queues. Nothing is cached here:
 * each call reads the tables and the lists again.
 */
#include "quest/QuestDataExtent.h"

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/EquipmentTables.h"
#include "data/LanguageString.h"
#include "data/QuestTables.h"
#include "data/ResearchTables.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "quest/CMissionManage.h"
#include "quest/QuestTypes.h"

namespace {

// The one nonzero value the estimators return; Complete and Receive can come only from the server.
constexpr int kOnGoing = static_cast<int>(MissionState::OnGoing);

template <class T>
std::shared_ptr<T> Row(TableType type, int key) {
  return TableTool<T>::GetTableDataRow(type, key);
}

std::string Lang(const std::string& key) {
  return LanguageString::String(key);
}

std::string Level(int level) {
  return StringUtils::Format("Lv.{0}", level);
}

// The building row the quest names: para1 + para2 - 1.
std::shared_ptr<BuildingData> QuestBuilding(const QuestClientData& q) {
  // With para1 = 1201 and para2 = 5 the key is 1205; with para2 = 1 it is para1 itself. The result
  // is null when the table has no such row, and the callers test for that.
  return Row<BuildingData>(TableType::BuildingData, q.para1 + q.para2 - 1);
}

CObjectType TypeOf(int buildingId) {
  return static_cast<CObjectType>(BuildingId::TypeOf(buildingId));
}

// An unknown id gives an empty name, so the sentence around it is still formatted.
std::string BuildingName(int desId) {
  const auto row = Row<BuildingDesData>(TableType::BuildingDesData, desId);
  return row ? Lang(row->name) : std::string();
}

// The campaign's name text, formatted with the name of each area that holds the campaign.
std::string CampaignText(int campaignId) {
  const auto campaign = Row<BattleConfigData>(TableType::CampaignData, campaignId);
  if (!campaign) return {};
  std::string text = Lang(campaign->name);
  // Each match formats the text left by the match before it, so table order decides which area
  // name is filled in first. Without a match the campaign's text comes back unformatted.
  for (const auto& area : TableTool<CityAreaData>::GetTableData(TableType::CityArea))
    if (area && area->campaign_id == campaign->id) text = StringUtils::Format(text, Lang(area->name));
  return text;
}

}  // namespace

// The order of the arguments is a contract with the language texts, and it differs by type:
// BuildCount passes the number before the name, TrainSolider the name before the number. Changing
// an order here needs the texts changed too.
std::string QuestDataExtent::Descript(const QuestClientData& q) {
  const std::string format = Lang(q.des);
  switch (static_cast<MissionType>(q.type)) {
    case MissionType::BuildCount:
      // The integer division drops the last two digits to reach the description row: 1201 + 5 - 1
      // = 1205 becomes 1200.
      return StringUtils::Format(format, q.para2, BuildingName((q.para1 + q.para2 - 1) / 100 * 100));
    case MissionType::BuildLevel: {
      const auto building = QuestBuilding(q);
      // A missing building row shows as "Lv.0".
      return StringUtils::Format(format, BuildingName((q.para1 + q.para2 - 1) / 100 * 100),
                                 Level(building ? building->level : 0));
    }
    case MissionType::TrainSolider:
    case MissionType::TrainTrap: {
      const auto soldier = Row<SoldierClientData>(TableType::SoldierClient, q.para1);
      return StringUtils::Format(format, soldier ? Lang(soldier->name) : std::string(), q.para2);
    }
    case MissionType::HeroDefend:
    case MissionType::HeroCount:
    case MissionType::CompleteManor:
    case MissionType::KillMonster:
    case MissionType::DefendVictory: return StringUtils::Format(format, q.para2);
    case MissionType::ScienceSearch: {
      // The key is the plain sum, without the building rows' minus one: para1 = 300 and para2 = 4
      // look up row 304.
      const auto science = Row<ScienceClientData>(TableType::ScienceClient, q.para1 + q.para2);
      return StringUtils::Format(format, science ? Lang(science->name) : std::string(),
                                 Level(science ? science->lv_science : 0));
    }
    case MissionType::Campaign: return StringUtils::Format(format, CampaignText(q.para1));
    case MissionType::Adventure: {
      const auto stage = Row<PveLevelClientData>(TableType::PveLevelClient, q.para1);
      // Without a stage row the text is returned with its placeholder still in it, not with an
      // empty name.
      return stage ? StringUtils::Format(format, Lang(stage->name)) : format;
    }
    case MissionType::HeroRankCount: return StringUtils::Format(format, q.para2, q.para1);
    case MissionType::Forge: {
      const auto equipment = Row<EquipmentData>(TableType::EquipMentData, q.para1);
      return StringUtils::Format(format, equipment ? Lang(equipment->name) : std::string(), q.para2);
    }
    case MissionType::AttackMonster:
    case MissionType::Collection:
    case MissionType::Output: return StringUtils::Format(format, q.para1, q.para2);
    default: return format;
  }
}

std::string QuestDataExtent::MissionTitle(const QuestClientData& q) {
  if (q.category < 1 || q.category > 6) return {};
  const int number = q.category + 4;  // categories 1 to 6: "quest_ui_005" to "quest_ui_010"
  // The number is padded to three digits: category 5 gives 9 and "quest_ui_009", category 6 gives
  // 10 and "quest_ui_010".
  return Lang((number < 10 ? "quest_ui_00" : "quest_ui_0") + std::to_string(number));
}

int QuestDataExtent::GetMissionState(const QuestClientData& q) {
  return GetMissionState(q, CMissionManage::GetMissionState(q.id));
}

int QuestDataExtent::GetMissionState(const QuestClientData& q, int serverState) {
  // Any nonzero server state wins, so a claimed quest stays claimed even while a matching queue is
  // running.
  if (serverState != 0) return serverState;
  switch (static_cast<MissionType>(q.type)) {
    case MissionType::BuildCount: return GetBuildCount(q);
    case MissionType::BuildLevel: return GetBuildLevel(q);
    case MissionType::TrainSolider: return GetQueue(q, PROCESS_TYPE::PROCESS_TYPE_Army_Training);
    case MissionType::TrainTrap: return GetQueue(q, PROCESS_TYPE::PROCESS_TYPE_Trap_Building);
    case MissionType::Forge: return GetQueue(q, PROCESS_TYPE::PROCESS_TYPE_Equip);
    case MissionType::ScienceSearch: return GetQueue(q, PROCESS_TYPE::PROCESS_TYPE_Science);
    default: return 0;
  }
}

int QuestDataExtent::GetBuildCount(const QuestClientData& q) {
  if (!QuestBuilding(q)) return 0;
  // With para2 = 3, three buildings of the type give OnGoing and two give 0.
  return CBuildingManage::GetBuildCountByType(TypeOf(q.para1)) >= q.para2 ? kOnGoing : 0;
}

int QuestDataExtent::GetBuildLevel(const QuestClientData& q) {
  if (!QuestBuilding(q)) return 0;
  CBuilding* highest = nullptr;
  // The search hands its result back through the second argument; it stays null when no building
  // was found, and the estimate is then 0.
  CheckBuildingUp::MaxLevelBuildType(TypeOf(q.para1), highest);
  if (!highest) return 0;
  const int state = highest->m_userBuilding.state();
  return state == static_cast<int>(BuildingState::BuildingState_Building) ||
                 state == static_cast<int>(BuildingState::BuildingState_Upgrade)
             ? kOnGoing
             : 0;
}

// One record alone must reach the amount, as records are not added up: two queues of 50 do not
// meet para2 = 100, one queue of 120 does.
int QuestDataExtent::GetQueue(const QuestClientData& q, PROCESS_TYPE kind) {
  const bool anyAmount = kind == PROCESS_TYPE::PROCESS_TYPE_Science;
  for (const auto& item : QueueListManage::GetQueueList(kind)) {
    const auto* record = item ? item->UserQueue() : nullptr;
    if (record && record->itemid() == q.para1 && (anyAmount || record->amount() >= q.para2)) return kOnGoing;
  }
  return 0;
}
