#include "core/GlobalData.h"

#include <cmath>

#include "core/ClientConfig.h"
#include "core/ClientContext.h"
#include "core/Common_Base/RC4Helper.h"
#include "core/Int64Math.h"
#include "data/BuildingTables.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/MightTables.h"
#include "data/SkillTables.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "hero/CCharacterPropMgr.h"
#include "hero/UserHeroManager.h"
#include "march/CMarchManage.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "platform/text/NumberFormat.h"
#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "world/LoadBigMapInfo.h"
#include "world/WorldPointType.h"

namespace {

// The player's state of one client context.
struct GlobalDataState {
  double ServerDeltaTime = -14392.0;
  const std::unique_ptr<LoadBigMapInfo> loadBigMapInfo = std::make_unique<LoadBigMapInfo>();
  std::shared_ptr<UserInfo> m_userInfo;
  std::vector<response::UserArmy> LstArmy;
  std::shared_ptr<common::UserResource> Resource;
  const std::unique_ptr<RoleInfo> RoleData = std::make_unique<RoleInfo>();
  UserHeroList LstHeroData;
  int WantToServer = -1;
  bool IsNewAccount = false;
  std::string Uuid;
  std::string pfName;
  std::string pfId;
  int NativeFlagCode = 0;
  std::string m_DeviceID;
  std::string m_GaidId;
  std::string RC4_KEY_ENCRYPT;
  std::vector<std::string> m_cdnUpdateFromUrl;
  std::size_t innerUpdateIndex = 0;  // the position innerUpdateCdnUrl gives next
  engine::Event<GlobalData, void()> ResourceChangeCallBack;
  engine::Event<GlobalData, void(const response::UserArmy& army, int64_t deltaCount)> onChangeArmy;
  engine::Event<GlobalData, void()> onUpdayeArmy;
  engine::Delegate<void()> onChgEnergy;
  engine::Event<GlobalData, void()> onChgMovePower;
  engine::Delegate<void(MightType type)> onChangeMight;
};

GlobalDataState& State() {
  return ClientState<GlobalDataState>();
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

// ============================================================================================
// [SECTION] State of the current context
// ============================================================================================

double& GlobalData::ServerDeltaTime() {
  return State().ServerDeltaTime;
}
const std::unique_ptr<LoadBigMapInfo>& GlobalData::loadBigMapInfo() {
  return State().loadBigMapInfo;
}
std::shared_ptr<UserInfo>& GlobalData::m_userInfo() {
  return State().m_userInfo;
}
std::vector<response::UserArmy>& GlobalData::LstArmy() {
  return State().LstArmy;
}
std::shared_ptr<common::UserResource>& GlobalData::Resource() {
  return State().Resource;
}
const std::unique_ptr<RoleInfo>& GlobalData::RoleData() {
  return State().RoleData;
}
UserHeroList& GlobalData::LstHeroData() {
  return State().LstHeroData;
}
int& GlobalData::WantToServer() {
  return State().WantToServer;
}
bool& GlobalData::IsNewAccount() {
  return State().IsNewAccount;
}
std::string& GlobalData::Uuid() {
  return State().Uuid;
}
std::string& GlobalData::pfName() {
  return State().pfName;
}
std::string& GlobalData::pfId() {
  return State().pfId;
}
int& GlobalData::NativeFlagCode() {
  return State().NativeFlagCode;
}
std::string& GlobalData::m_DeviceID() {
  return State().m_DeviceID;
}
std::string& GlobalData::m_GaidId() {
  return State().m_GaidId;
}
std::string& GlobalData::RC4_KEY_ENCRYPT() {
  return State().RC4_KEY_ENCRYPT;
}
void GlobalData::InsertNewInnerURL(std::string address) {
  State().m_cdnUpdateFromUrl.push_back(std::move(address));
}
void GlobalData::ClearCDNUrl() {
  State().m_cdnUpdateFromUrl.clear();
}
std::optional<std::string> GlobalData::innerUpdateCdnUrl() {
  auto& state = State();
  if (state.m_cdnUpdateFromUrl.empty()) return std::nullopt;
  state.innerUpdateIndex %= state.m_cdnUpdateFromUrl.size();
  return state.m_cdnUpdateFromUrl[state.innerUpdateIndex++];
}
engine::Event<GlobalData, void()>& GlobalData::ResourceChangeCallBack() {
  return State().ResourceChangeCallBack;
}
engine::Event<GlobalData, void(const response::UserArmy& army, int64_t deltaCount)>&
GlobalData::onChangeArmy() {
  return State().onChangeArmy;
}
engine::Event<GlobalData, void()>& GlobalData::onUpdayeArmy() {
  return State().onUpdayeArmy;
}
engine::Delegate<void()>& GlobalData::onChgEnergy() {
  return State().onChgEnergy;
}
engine::Event<GlobalData, void()>& GlobalData::onChgMovePower() {
  return State().onChgMovePower;
}
engine::Delegate<void(MightType type)>& GlobalData::onChangeMight() {
  return State().onChangeMight;
}

// ============================================================================================
// [SECTION] Server time
// ============================================================================================

text::DateTime GlobalData::GetServerDateTime() {
  return text::DateTime::Now().AddSeconds(ServerDeltaTime());
}

int64_t GlobalData::GetServerTimeSecond() {
  // Measured from the epoch in the same (local) reckoning as GetServerDateTime, so the local
  // offset cancels and the result is on the server's clock whatever the device's time zone.
  const text::TimeSpan sinceEpoch = GetServerDateTime() - text::DateTime::UnixEpoch().ToLocalTime();
  return sinceEpoch.Ticks() / text::TimeSpan::TicksPerSecond;
}

// ============================================================================================
// [SECTION] State updates
// ============================================================================================

void GlobalData::ResourceChange(const common::UserResource& p_Resource) {
  Resource() = std::make_shared<common::UserResource>(p_Resource);
  RoleData()->Diamond = p_Resource.gold();
  ResourceChangeCallBack()();
}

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

void GlobalData::UpdateArmy(const response::UserArmy& newArmy) {
  std::vector<response::UserArmy>& armies = LstArmy();
  bool matched = false;
  for (size_t i = 0; i < armies.size(); ++i) {
    if (armies[i].armyid() != newArmy.armyid()) continue;
    const int64_t oldFree = armies[i].freecount();
    armies[i] = newArmy;
    matched = true;
    onChangeArmy()(newArmy, WrappingSub(newArmy.freecount(), oldFree));
  }
  onUpdayeArmy()();
  if (matched) return;
  armies.push_back(newArmy);
  onChangeArmy()(newArmy, newArmy.freecount());
}

void GlobalData::UpdateArmyLst(const response::UserArmyList& armyLst) {
  // A copy: a handler may change the list being walked.
  const response::UserArmyList armies = armyLst;
  for (const response::UserArmy& army : armies.armylist()) UpdateArmy(army);
}

// ============================================================================================
// [SECTION] Army and buff values
// ============================================================================================

int64_t GlobalData::GetArmyFreeCount() {
  int64_t count = 0;
  for (const response::UserArmy& army : LstArmy()) count = WrappingAdd(count, army.freecount());
  return count;
}

int64_t GlobalData::GetAllArmyNum() {
  int64_t count = 0;
  for (const response::UserArmy& army : LstArmy())
    count = WrappingAdd(count, WrappingAdd(army.freecount(), army.hiding()));
  return count;
}

int64_t GlobalData::GetArmyConsumeProvisions() {
  int64_t upkeep = 0;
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
  constexpr int64_t kWhole = 10000;  // ten-thousandths of a whole
  return MulTenThousandths(WrappingSub(upkeep, reduction.flat), kWhole - reduction.tenThousandths,
                           EmRounding::Up);
}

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
  if (bar == std::string_view::npos || ParseInvariantInt(para.substr(0, bar), buffId) != NumberParse::Ok ||
      ParseInvariantInt(para.substr(bar + 1), fallback) != NumberParse::Ok) {
    engine::Debug::LogError("GetArmyContainerCount: building row 100400 para1 is not buffId|default: " +
                            row->para1);
    return 0;
  }
  if (auto buff = ProductBufferManage::GetProductBufferByID(buffId)) return buff->bufferInfo.value();
  return fallback;
}

int64_t GlobalData::GetMarchMaxSize() {
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::MARCH_SIZE, "", 0, percent, flat);
  return flat;
}

int GlobalData::GetMaxUnLockArmyLevel(int armyType) {
  return CountAboveZero(
      ProductBufferManage::SearchByCategoryAndParam1(BufferType::UNLOCK, "ArmyType", armyType));
}

int GlobalData::GetMaxUnlockMonsterChallenge() {
  return CountAboveZero(ProductBufferManage::SearchByCategoryAndParam1(BufferType::UNLOCK, "MarchType", 5));
}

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

int64_t GlobalData::GetResOutPut(int resType) {
  float percent = 1.0f;
  int64_t flat = 0;
  return ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_OUTPUT, "Resource", resType, percent,
                                                   flat);
}

std::string GlobalData::GetArmyType(int soliderId) {
  return LanguageString::GetLang("SBtype_" + text::ToString(soliderId / 10 - 1, "000"));
}

std::string GlobalData::GetGoodsQualityStr(int quality) {
  const std::string number = std::to_string(quality);
  return LanguageString::GetLang("Item_color_" + number) + LanguageString::GetLang("item_quality_" + number) +
         "[-]";
}

// ============================================================================================
// [SECTION] Heroes
// ============================================================================================

const UserHeroList& GlobalData::GetAllUserHero() {
  LstHeroData() = RoleData()->HeroManager.GetAllHero();
  return LstHeroData();
}

int GlobalData::GetHeroCnt() {
  return static_cast<int>(LstHeroData().size());
}

std::shared_ptr<common::UserHero> GlobalData::GetHeroByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= LstHeroData().size()) return nullptr;
  return LstHeroData()[static_cast<size_t>(index)];
}

std::shared_ptr<common::UserHero> GlobalData::GetUserHeroByID(int heroId) {
  return RoleData()->HeroManager.GetUserHeroById(heroId);
}

int64_t GlobalData::GetHeroMight(const common::UserHero& hero) {
  return GetHeroMight(
      hero, [&hero](AttribValue type) { return CCharacterPropMgr::GetAttributeSelf(hero, type, true); });
}

int64_t GlobalData::GetHeroMight(const common::UserHero& hero,
                                 const std::function<float(AttribValue)>& attributeOf) {
  float sum = 0.0f;
  for (int type = AttribValue_HP; type < AttribValue_Str; ++type) {
    const float value = attributeOf(static_cast<AttribValue>(type));
    if (!(value > 0.0f)) continue;
    auto factor = TableTool<AttriParaData>::GetTableDataRow(TableType::AttriParaData, type);
    if (!factor) {
      engine::Debug::LogError("heroId" + std::to_string(hero.heroid()) + "|" + AttribValueName(type));
      continue;
    }
    sum += value * factor->para;
  }
  auto rank = TableTool<RankParaData>::GetTableDataRow(TableType::RankParaData, hero.rank());
  auto level = TableTool<LevelParaData>::GetTableDataRow(TableType::LevelParaData, hero.level());
  if (!rank || !level) {
    engine::Debug::LogError("heroId" + std::to_string(hero.heroid()) + "|" +
                            (rank ? "no level_para row " + std::to_string(hero.level())
                                  : "no rank_para row " + std::to_string(hero.rank())));
    return 0;
  }
  return static_cast<int64_t>(sum * rank->para * level->para);
}

// ============================================================================================
// [SECTION] Ownership and alliance
// ============================================================================================

bool GlobalData::IsOwnCity(const world::PointInfo& point) {
  return m_userInfo() && point.owneruid() == m_userInfo()->m_usetID &&
         point.pointtype() == static_cast<int>(WorldPointType::PLAYER_CITY);
}

bool GlobalData::IsNotInAlliance() {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  if (!alliance || !alliance->has_basic()) return true;
  return alliance->basic().tag().empty();
}

bool GlobalData::IsInSameAlliance(int aid) {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  return alliance && alliance->allianceid() == aid;
}

bool GlobalData::IsInSameAlliance(std::string_view tag) {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  if (tag.empty() || !alliance) return false;
  return alliance->basic().tag() == tag;
}

bool GlobalData::IsEnemyMarch(std::string_view tag) {
  const auto& alliance = RoleData()->my_AllianceUserInfo;
  if (tag.empty() || !alliance) return true;
  return alliance->basic().tag() != tag;
}

bool GlobalData::IsCanMarchNewArmy() {
  return !CMarchManage::IsMarchUpperLimit();
}

// ============================================================================================
// [SECTION] Configuration bytes
// ============================================================================================

std::string GlobalData::StringFromBytes(std::string_view bytes) {
  size_t start = 0;
  while (start < bytes.size() && static_cast<unsigned char>(bytes[start]) >= 0x80) ++start;
  return std::string(bytes.substr(start));
}

std::string GlobalData::GetServerCfgFromBytes(std::string& bytes, bool isEncryped) {
  if (isEncryped) {
    if (RC4_KEY_ENCRYPT().empty()) RC4_KEY_ENCRYPT() = ClientConfig::Get(kRc4KeySetting);
    if (RC4_KEY_ENCRYPT().empty()) {
      engine::Debug::LogError("GetServerCfgFromBytes: no RC4_KEY_ENCRYPT in the client configuration");
      return {};
    }
    Common_Base::RC4Helper::RC4(bytes, RC4_KEY_ENCRYPT());
  }
  return StringFromBytes(bytes);
}
