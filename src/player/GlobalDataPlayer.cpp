// GlobalData's player state: the user info and the player record, the updates of the record's
// resources, energies and might, the values derived from the armies and the buffs, and the
// player's alliance.

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "data/BuildingTables.h"
#include "data/InvariantNumber.h"
#include "data/SkillTables.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"

namespace {

// RoleData exists from the start and its pointer is const, so updates write into the same record
// and its callers need no null check; m_userInfo starts empty and does need one.
struct GlobalDataPlayerState {
  std::shared_ptr<UserInfo> m_userInfo;
  const std::unique_ptr<RoleInfo> RoleData = std::make_unique<RoleInfo>();
};

GlobalDataPlayerState& State() {
  return ClientState<GlobalDataPlayerState>();
}

constexpr int kBarracksRow = 100400;  // the barracks at level 1

// The buffs of the list whose value is above 0; 0 without a list.
int CountAboveZero(const ProductBuffList* list) {
  if (list == nullptr) return 0;
  int count = 0;
  for (const auto& buff : *list)
    if (buff->bufferInfo.value() > 0) ++count;
  return count;
}

}  // namespace

std::shared_ptr<UserInfo>& GlobalData::m_userInfo() {
  return State().m_userInfo;
}
const std::unique_ptr<RoleInfo>& GlobalData::RoleData() {
  return State().RoleData;
}

// ============================================================================================
// [SECTION] State updates of the player record
// ============================================================================================

void GlobalData::ResourceChange(const common::UserResource& p_Resource) {
  // A record no one else holds is written over in place; one held elsewhere (a copy of the
  // pointer, which goes on seeing the record it took) is replaced by a new one.
  std::shared_ptr<common::UserResource>& record = Resource();
  if (record && record.use_count() == 1) {
    *record = p_Resource;
  } else {
    record = std::make_shared<common::UserResource>(p_Resource);
  }
  // The diamond count is a copy of the record's gold, set before the callback so that listeners
  // read the same amount from either place.
  RoleData()->Diamond = p_Resource.gold();
  ResourceChangeCallBack()();
}

// Stores first and raises the event second, as the two updates below do, so a listener that reads
// RoleData gets the new record.
void GlobalData::UpdateEnergy(const response::EnergyInfo& energy) {
  RoleData()->Energy = energy;
  onChgEnergy()();
}

void GlobalData::UpdateMovePower(const response::EnergyInfo& power) {
  RoleData()->MovePower = power;
  onChgMovePower()();
}

void GlobalData::UpdatePower(const response::PowerInfo& power) {
  RoleData()->Might = power;
  onChangeMight()(MightType::All);
}

// ============================================================================================
// [SECTION] Army and buff values
// ============================================================================================

int64_t GlobalData::GetArmyConsumeProvisions() {
  int64_t upkeep = 0;
  // Free and hiding soldiers both count towards the upkeep; an army without a table row is logged
  // and left out while the others still count.
  for (const response::UserArmy& army : LstArmy()) {
    auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid());
    if (!row) {
      engine::Debug::LogError("GetArmyConsumeProvisions: no soldier_client row " +
                              std::to_string(army.armyid()));
      continue;
    }
    upkeep = WrappingAdd(upkeep, WrappingMul(WrappingAdd(army.freecount(), army.hiding()), row->upkeep));
  }
  // (upkeep - flat) x (2 - percent), exact and taken up; beyond the 64-bit range (only from counts
  // out of theirs) the nearest bound.
  const BuffTotals reduction = ProductBufferManage::GetBuffTotals(BufferType::UPKEEP_REDUCTION, "", 0);
  // For an upkeep of 1005, a flat reduction of 100 and 2500 ten-thousandths, 905 x 7500 / 10000 =
  // 678.75, which is taken up to 679.
  constexpr int64_t kWhole = 10000;  // ten-thousandths of a whole
  return MulTenThousandths(WrappingSub(upkeep, reduction.flat), kWhole - reduction.tenThousandths,
                           EmRounding::Up);
}

// The row's para1 holds buffId|default: with 7|50 the result is the value of buff 7 if the player
// has that buff, else 50.
int64_t GlobalData::GetArmyContainerCount() {
  auto row = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, kBarracksRow);
  if (!row) {
    engine::Debug::LogError("GetArmyContainerCount: no building row 100400");
    return 0;
  }
  const std::string_view para(row->para1);
  const size_t bar = para.find('|');
  int32_t buffId = 0;
  int32_t fallback = 0;
  // The order of the tests matters: substr(bar + 1) and the number parses run only once a bar has
  // been found.
  if (bar == std::string_view::npos || ParseInvariantInt(para.substr(0, bar), buffId) != NumberParse::Ok ||
      ParseInvariantInt(para.substr(bar + 1), fallback) != NumberParse::Ok) {
    engine::Debug::LogError("GetArmyContainerCount: building row 100400 para1 is not buffId|default: " +
                            row->para1);
    return 0;
  }
  // An existing buff wins even when its value is 0; the default is for a buff that is absent.
  if (auto buff = ProductBufferManage::GetProductBufferByID(buffId)) return buff->bufferInfo.value();
  return fallback;
}

int64_t GlobalData::GetMarchMaxSize() {
  // The size is the flat part that the call writes through its last argument; its return value and
  // the percent are not used.
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::MARCH_SIZE, "", 0, percent, flat);
  return flat;
}

// The level is the number of unlock buffs above 0, not the highest value: values 1, 1 and 0 give
// level 2.
int GlobalData::GetMaxUnLockArmyLevel(int armyType) {
  return CountAboveZero(
      ProductBufferManage::SearchByCategoryAndParam1(BufferType::UNLOCK, "ArmyType", armyType));
}

int GlobalData::GetMaxUnlockMonsterChallenge() {
  return CountAboveZero(ProductBufferManage::SearchByCategoryAndParam1(BufferType::UNLOCK, "MarchType", 5));
}

// Sums the flat values (type 1) and scales them by the percent ones (type 10000): 100 and 50 flat
// with 2000 give 1.2 x 150 = 180. Other types are ignored. Percent buffs alone give 0, as there is
// nothing flat to scale.
float GlobalData::GetBuffCount(const ProductBuffList* lst) {
  if (lst == nullptr) return 0.0f;
  float flat = 0.0f;
  float factor = 1.0f;
  for (const auto& buff : *lst) {
    if (!buff->effectBuffData) continue;
    const int valueType = buff->effectBuffData->value_type;
    const float value = static_cast<float>(buff->bufferInfo.value());
    if (valueType == 1) {
      flat += value;
    } else if (valueType == 10000) {
      factor += value / 10000.0f;
    }
  }
  return factor * flat;
}

float GlobalData::GetArmyTrainCapacity() {
  return GetBuffCount(
      ProductBufferManage::SearchByCategoryAndParam1(BufferType::TRAIN_CAPACITY, "ArmyType", 0));
}

float GlobalData::GetTrainTimeSpeed() {
  return ProductBufferManage::GetBufferPercent(BufferType::TRAIN_SPEED, "ArmyType", 0);
}

float GlobalData::GetTreatTimeSpeed() {
  return ProductBufferManage::GetBufferPercent(BufferType::HEAL_SPEED, "", 0);
}

// Here the returned value is the result, unlike in GetMarchMaxSize; percent and flat only fill the
// parameters.
int64_t GlobalData::GetResOutPut(int resType) {
  float percent = 1.0f;
  int64_t flat = 0;
  return ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_OUTPUT, "Resource", resType, percent,
                                                   flat);
}

// ============================================================================================
// [SECTION] Alliance
// ============================================================================================

bool GlobalData::IsNotInAlliance() {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  if (!alliance || !alliance->has_basic()) return true;
  // A record with an empty tag still counts as having no alliance.
  return alliance->basic().tag().empty();
}

bool GlobalData::IsInSameAlliance(int aid) {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  return alliance && alliance->allianceid() == aid;
}

bool GlobalData::IsInSameAlliance(std::string_view tag) {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  // Without this test two players who both have no alliance could compare equal by their empty
  // tags.
  if (tag.empty() || !alliance) return false;
  return alliance->basic().tag() == tag;
}

// The exact opposite of IsInSameAlliance by tag. A player without an alliance gets true for every
// tag, so the tag can't tell that player's own marches apart.
bool GlobalData::IsEnemyMarch(std::string_view tag) {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  if (tag.empty() || !alliance) return true;
  return alliance->basic().tag() != tag;
}
