#include "core/GlobalData.h"

#include <bit>
#include <climits>

#include "core/ClientConfig.h"
#include "core/ClientContext.h"
#include "core/Common_Base/RC4Helper.h"
#include "core/Int64Math.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WallClock.h"
#include "platform/text/NumberFormat.h"

namespace {

// The player's state of one client context.
struct GlobalDataState {
  double ServerDeltaTime = -14392.0;
  std::vector<response::UserArmy> LstArmy;
  std::shared_ptr<common::UserResource> Resource;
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
  // The last server time worked out and what it was worked out from: the wall clock's
  // millisecond, the server's offset and the local time zone's. Many readers ask within one
  // millisecond (the map's time-outs, the HUD's countdowns), and the same inputs give the same time.
  struct ServerNow {
    int64_t milliseconds = INT64_MIN;
    double delta = 0.0;
    int32_t localOffset = 0;
    text::DateTime at;
  } serverNow;
};

GlobalDataState& State() {
  return ClientState<GlobalDataState>();
}

}  // namespace

// ============================================================================================
// [SECTION] State of the current context
// ============================================================================================

double& GlobalData::ServerDeltaTime() {
  return State().ServerDeltaTime;
}
std::vector<response::UserArmy>& GlobalData::LstArmy() {
  return State().LstArmy;
}
std::shared_ptr<common::UserResource>& GlobalData::Resource() {
  return State().Resource;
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

namespace {

// Works the server time out anew for the millisecond, offset and local offset given, and keeps it
// with them. Out of the common read, so that a read within the same millisecond is the clock's
// call and three compares, without this conversion's frame.
[[gnu::noinline]] text::DateTime ServerNowAt(GlobalDataState::ServerNow& kept, int64_t milliseconds,
                                             double delta, int32_t localOffset) {
  // As DateTime::Now() reads it: the UTC millisecond, then local time.
  const text::DateTime now =
      text::DateTime(text::DateTime::UnixEpochTicks + milliseconds * text::TimeSpan::TicksPerMillisecond,
                     text::DateTimeKind::Utc)
          .ToLocalTime();
  kept = {milliseconds, delta, localOffset, now.AddSeconds(delta)};
  return kept.at;
}

}  // namespace

text::DateTime GlobalData::GetServerDateTime() {
  // The local offset (a setting) and the clock first: across the clock's call only its reading
  // and the offset are kept, the state is looked up after it.
  const int32_t localOffset = engine::WallClock::LocalOffsetSeconds();
  const int64_t milliseconds = engine::WallClock::NowMilliseconds();
  GlobalDataState& state = State();
  GlobalDataState::ServerNow& kept = state.serverNow;
  const double delta = state.ServerDeltaTime;
  if (milliseconds == kept.milliseconds &&
      std::bit_cast<uint64_t>(delta) == std::bit_cast<uint64_t>(kept.delta) &&
      localOffset == kept.localOffset) [[likely]]
    return kept.at;
  return ServerNowAt(kept, milliseconds, delta, localOffset);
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

std::string GlobalData::GetArmyType(int soliderId) {
  return LanguageString::GetLang("SBtype_" + text::ToString(soliderId / 10 - 1, "000"));
}

std::string GlobalData::GetGoodsQualityStr(int quality) {
  const std::string number = std::to_string(quality);
  return LanguageString::GetLang("Item_color_" + number) + LanguageString::GetLang("item_quality_" + number) +
         "[-]";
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
