/*
 * Translates a finished server fight into the registrations that the corps battle plays back.
 * Camera constants are set first, then the battle is reset, both camps are registered, and the
 * steps are booked and totalled. The losses are summed from the log itself, so the report does not
 * wait for the playback.
 */
#include "citybattle/CityBattleReplayManager.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "battle/GlobalRPG.h"
#include "city/ViewUnlockCityArea.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/ClientContext.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "net/proto/fight.pb.h"

namespace {

struct ReplayState {
  bool replaying = false;
};

// The twelve camera constants, in the order the corps battle takes them.
constexpr std::array<const char*, 12> kCameraKeys = {"height1",     "distancex1", "distancez1", "speed1",
                                                     "height2",     "distancex2", "distancez2", "speed2",
                                                     "rangeRadius", "down_dis",   "down_v",     "up_v"};

// A constant row's value; a missing or non-numeric row keeps the value the battle has.
float CameraConstant(const char* key, float current) {
  const auto row = TableTool<DataConfigData>::GetTableDataRow(TableType::ConstantData, std::string(key));
  if (!row) return current;
  const std::string& text = row->value;
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit: "2.5" gives 2.5, "12m" gives 12, and
  // "abc" keeps the current value.
  return ec == std::errc() && end != text.data() ? value : current;
}

// Returns 0 for army id 0, -1 for an id without a row, and otherwise the row's type. PlayReport
// relies on telling 0 and -1 apart: a target of 0 is still booked, a target of -1 is not.
int64_t SoldierType(int armyId) {
  if (armyId == 0) return 0;
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, armyId);
  return row ? row->type : -1;
}

void RegisterCamp(CORP_ATTACETYPE camp, const fight::ReplayMember& member, bool winner) {
  for (const auto& army : member.armyunit())
    CBaseAiCorpsManage::RegisterAttackCorpsTypeInfo(camp, army.armyid(), army.armynum());
  CBaseAiCorpsManage::SetBattleResult(camp, member.uid(), winner);
  for (const int hero : member.heroes()) CBaseAiCorpsManage::RegisterCorpsHeroTypeInfo(camp, hero);
}

// For example, a loss sum of 3,000,000,000 is reported as 2,147,483,647 instead of wrapping to a
// negative number.
int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

bool& CityBattleReplayManager::Replaying() {
  return ClientState<ReplayState>().replaying;
}

void CityBattleReplayManager::Replay(const fight::FightReplayLog& replayLog) {
  // PlayReport leaves this flag alone, so a fight loaded directly through it still goes through
  // the opening dialogue.
  Replaying() = true;
  PlayReport(replayLog);
}

void CityBattleReplayManager::PlayReport(const fight::FightReplayLog& replayLog) {
  ViewCityBattleResult::LastBattle() = replayLog;
  const auto& s = CBaseAiCorpsManage::S();
  // Must keep the order of kCameraKeys, because the loop below pairs key and fallback by index.
  const std::array<float, 12> current = {s.cameraHeight1,    s.cameraDistancex1, s.cameraDistancez1,
                                         s.cameraSpeed1,     s.cameraHeight2,    s.cameraDistancex2,
                                         s.cameraDistancez2, s.cameraSpeed2,     s.cameraRangeRadius,
                                         s.downDis,          s.downSpeed,        s.upSpeed};
  std::array<float, 12> camera{};
  for (size_t i = 0; i < kCameraKeys.size(); ++i) camera[i] = CameraConstant(kCameraKeys[i], current[i]);
  CBaseAiCorpsManage::SerCameraParam(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5],
                                     camera[6], camera[7], camera[8], camera[9], camera[10], camera[11]);
  // This is the battle's reset, so it has to come before the first registration.
  CBaseAiCorpsManage::initStart();
  const int result = replayLog.result();
  // The result is graded from the attacker's side: above MASSIVE_DEFEAT the attacker wins, below
  // VICTORY the defender does. Exactly one camp wins as long as no value lies between those two.
  RegisterCamp(CORP_ATTACETYPE_ATTACK, replayLog.attacker(), result > fight::MASSIVE_DEFEAT);
  RegisterCamp(CORP_ATTACETYPE_DEFEND, replayLog.defender(), result < fight::VICTORY);

  // Losses stay 64-bit up to the report.
  std::array<int64_t, 2> losses{};
  for (const auto& step : replayLog.steps()) {
    const int64_t acting = SoldierType(step.armyid());
    const int64_t target = SoldierType(step.targetarmyid());
    const auto camp = step.role() == fight::DEFENDER ? CORP_ATTACETYPE_DEFEND : CORP_ATTACETYPE_ATTACK;
    // A step whose target names no soldier row books no counts; its kills are losses all the same.
    if (target >= 0)
      CBaseAiCorpsManage::AddAttackRoundList(step.round(), step.step(), camp,
                                             acting < 0 ? 0 : static_cast<int>(acting),
                                             static_cast<int>(target), step.killed());
    // Kills count against the other camp: slot 0 holds the attacker's losses, slot 1 the
    // defender's. If the defender kills 30 and the attacker 50, the result is {30, 50}.
    losses[camp == CORP_ATTACETYPE_DEFEND ? 0 : 1] += step.killed();
  }
  // Comes after the loop, once all steps are booked.
  CBaseAiCorpsManage::CountAllCorpsDieResult();
  CBaseAiCorpsManage::m_waitPlayerLoading() = false;
  // With an area on record the attack is held here; CityBattleCamera opens that area's dialogue
  // and starts the attack when it closes.
  if (ViewUnlockCityArea::CurUnlockData()) CBaseAiCorpsManage::CloseAIAttack();
  // The callback may be unset, in which case the losses are not reported.
  if (GlobalRPG::cityBattleFinished())
    GlobalRPG::cityBattleFinished()(CBaseAiCorpsManage::GetSelfRoleType(),
                                    {Saturated(losses[0]), Saturated(losses[1])});
}
