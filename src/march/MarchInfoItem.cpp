/*
 * Keeps one march row in step with the record held in MarchData, which Init stores before anything
 * else reads it. RefreshUI derives the buttons, icon and texts from that record. The timer label
 * has two writers, chosen by the march's state: UpdateTime writes it for a march that is not
 * gathering, while FixedUpdate writes it for a gathering one, fading between remaining time and
 * amount gathered. The click handlers pass the stored record, or its march id, on to the march,
 * detail and speed-up windows.
 */
#include "march/MarchInfoItem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "march/CMarchManage.h"
#include "march/EmMarch.h"
#include "march/ViewMarchDetailInfo.h"
#include "march/WorldMarchExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineException.h"
#include "player/CUserGeneralManage.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "player/ViewSpeedUp.h"
#include "ui/TsTools.h"

namespace {

constexpr double kSecondsPerHour = 3600.0;

// Both pointers refer to string literals here, so a Look can be copied and returned without owning
// anything.
struct Look {
  const char* icon;  // nullptr: the icon stays
  const char* key;
};

// The icon and text key of a row by its target type, state and kind; none for a target type
// outside 0 to 7.
std::optional<Look> ChooseLook(const world::UserMarchInfo& data) {
  const world::MarchInfo& m = data.marchinfo();
  const auto state = static_cast<EmMarchState>(m.state());
  const auto kind = static_cast<EmMarchType>(m.marchtype());
  Look look{nullptr, ""};
  // A known target type whose state matches no branch still returns a Look, with a null icon and
  // an empty key. Only the default case returns nullopt, and RefreshUI treats the two differently:
  // the first still rewrites the texts, the second stops the refresh.
  switch (data.targettype()) {
    case 0:
      if (state == EmMarchState::MARCHING) look = {"marching", "XJGL_type_001"};
      break;
    case 1:
    case 2:
    case 5:
      // The order matters: an assembled rally wins over the march kind, so the kinds below are
      // looked at only in other states.
      if (state == EmMarchState::RALLY_ASSEMBLED)
        look = {"ralling", "ZJMdl_008"};
      else if (kind == EmMarchType::Alliance_Rally_Battle || kind == EmMarchType::Alliance_Rally_Assembly)
        look = {"ralling_march", "scout_022"};
      else if (kind == EmMarchType::Alliance_Reinforce)
        look = {"reinforcing", "scout_017"};
      else if (kind == EmMarchType::Alliance_Trade)
        look = {"support", "alliance_transport_015"};
      else if (kind == EmMarchType::Encampment) {
        if (state == EmMarchState::ENCAMPING || state == EmMarchState::ARRIVED)
          look = {"camping", "XJGL_type_007"};
        else if (state == EmMarchState::MARCHING)
          look = {"marching", "XJGL_type_001"};
        else
          look = {nullptr, "XJGL_type_006"};
      } else {
        look = {"marching", "XJGL_type_004"};
      }
      // Runs after the chain above and overrides its result. An assembled garrison march first
      // gets "ralling" and ends up as "station"; a garrison march in a state not listed here keeps
      // what the chain chose.
      if (kind == EmMarchType::Alliance_Garrison) {
        if (state == EmMarchState::MARCHING)
          look = {"marching", "scout_020"};
        else if (state == EmMarchState::ARRIVED || state == EmMarchState::RALLY_ASSEMBLED)
          look = {"station", "alliance_station_010"};
        else if (state == EmMarchState::RETURNING)
          look = {"returning", "scout_020"};
      }
      break;
    case 3:
      if (state == EmMarchState::GATHERING)
        look = {"camping", "XJGL_type_002"};
      else if (state == EmMarchState::MARCHING)
        look = {"marching", "XJGL_type_001"};
      break;
    case 4:
    case 6:
    case 7: break;
    default: return std::nullopt;
  }
  return look;
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Calls SetActive only when the state really changes, so repeated refreshes leave widgets alone
// that are already right. An empty reference is skipped.
template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
  if (widget && widget->gameObject().activeSelf() != shown) widget->gameObject().SetActive(shown);
}

}  // namespace

void MarchInfoItem::Awake() {
  const engine::Transform* root = &transform();
  _sprType = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Type");
  _spGenery = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Genery");
  _labType = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Type");
  _labTo = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_To");
  _labNum = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Num");
  _labTimer = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Timer");
  _barTimer = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Bar_Timer");
  _btnCheck = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Check");
  _btnBackHome = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_BackHome");
  _btnInfo = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Info");
  _upSpeed = TsTools::FindChildCom<widgets::UIButton>(root, "UpSpeed");
  if (_upSpeed) _upSpeed->onClick.Add(this, &MarchInfoItem::UpSpeedOnClick);
}

// Hooks up the buttons that Awake looked up, so it relies on Awake having filled the references.
void MarchInfoItem::Start() {
  if (_btnCheck) _btnCheck->onClick.Add(this, &MarchInfoItem::CheckOnClick);
  if (_btnBackHome) _btnBackHome->onClick.Add(this, &MarchInfoItem::BackHomeOnClick);
  if (_btnInfo) _btnInfo->onClick.Add(this, &MarchInfoItem::InfoOnClick);
}

// Takes over speed and load only while the march gathers; in other states the earlier values stay.
// The record's speed is per hour and is kept per second: 7200 becomes 2. Until the first gathering
// record _grathSpeed stays at -1, which ComputeGrathState reads as "not known yet".
void MarchInfoItem::SetGathering(const world::UserMarchInfo& march) {
  if (march.marchinfo().state() != static_cast<int>(EmMarchState::GATHERING)) return;
  _grathSpeed = static_cast<float>(march.gatherspeed() / kSecondsPerHour);
  _grathMaxLoad = march.armyload();
  _isMutileText = true;
}

void MarchInfoItem::Init(const world::UserMarchInfo& march) {
  // Must come first: UpdateTime and ShowBar read the state and total time from MarchData, not from
  // the parameter.
  MarchData = march;
  UpdateTime(world::LeftTime(march.marchinfo()));
  SetGathering(march);
  // An inactive row skips the refresh because OnEnable does it once the row is shown.
  if (gameObject().activeInHierarchy()) RefreshUI();
}

// Replaces only the inner march record; army, target type, item id and gathering data stay from
// the earlier full record. Writing through mutable_marchinfo also marks the field as present, so
// HasMarch is true afterwards.
void MarchInfoItem::Init(const world::MarchInfo& march) {
  *MarchData.mutable_marchinfo() = march;
  if (gameObject().activeInHierarchy()) RefreshUI();
  // Passes the merged record, since gather speed and load belong to the outer message and the
  // parameter does not carry them.
  SetGathering(MarchData);
}

// Recomputes the flag from the current state instead of trusting the stored one, so a flag set by
// SetGathering or UpdateTime falls back to false once the march stops gathering.
bool MarchInfoItem::MutilText() {
  _isMutileText = HasMarch() && MarchData.marchinfo().state() == static_cast<int>(EmMarchState::GATHERING);
  return _isMutileText;
}

void MarchInfoItem::RefreshUI() {
  if (!HasMarch()) return;
  const world::UserMarchInfo& data = MarchData;
  const world::MarchInfo& m = data.marchinfo();
  SetShown(_btnBackHome, world::IsCanBackHome(m));
  SetShown(_upSpeed, world::IsCanSpeedUp(m));
  const auto& lord = CUserGeneralManage::UserGeneral();
  SetShown(_spGenery, world::IsGeneryIn(data, lord ? &*lord : nullptr));
  const auto look = ChooseLook(data);
  if (!look) {
    // A target type the client does not know: said once; the row keeps what it shows.
    static std::atomic<bool> logged = false;
    // exchange returns the previous value, so just the first caller logs. The flag is static and
    // therefore shared by all rows, whichever unknown type comes first.
    if (!logged.exchange(true))
      engine::Debug::LogWarning("MarchInfoItem: unknown targetType " + std::to_string(data.targettype()));
    return;
  }
  if (look->icon && _sprType) _sprType->SetSpriteName(look->icon);
  const std::string kindText = LanguageString::GetLang(look->key);
  // A returning march adds the returning text to its kind's text and shows the timer and bar
  // without asking IsNoTimer. Its sprite has to be set after the one from ChooseLook, which it
  // replaces.
  if (m.state() == static_cast<int>(EmMarchState::RETURNING)) {
    SetText(_labType, kindText + LanguageString::GetLang("XJGL_ui_007"));
    if (_sprType) _sprType->SetSpriteName("returning");
    SetShown(_labTimer, true);
    SetShown(_barTimer, true);
  } else {
    SetText(_labType, kindText);
    SetShown(_labTimer, !world::IsNoTimer(m));
    SetShown(_barTimer, !world::IsNoTimer(m));
  }
  SetText(_labNum, LanguageString::GetLang("XJGL_ui_002") + StringUtils::FormatNum(GetArmyCountNum()));
  const auto server = TableTool<ResTileData>::GetTableDataRow(TableType::ResTileServer, data.itemid());
  const auto client = TableTool<ResTileClientData>::GetTableDataRow(TableType::ResTileClient, data.itemid());
  std::string to;
  // The named form needs both rows, as the name comes from the client table and the level from the
  // server table. If either is missing, the end position's coordinates are used, and without that
  // the label holds only its prefix.
  if (server && client) {
    to = StringUtils::Format("{0} Lev.{1}(X:{2} Y:{3})", LanguageString::GetLang(client->name), server->level,
                             m.startpoint().x(), m.startpoint().y());
  } else if (const common::Position* end = world::EndPosition(data)) {
    to = StringUtils::Format(" X:{0} Y:{1}", end->x(), end->y());
  }
  SetText(_labTo, LanguageString::GetLang("XJGL_ui_001") + to);
}

// Fills the bar by elapsed share: with 25 of 100 seconds left the value is 0.75.
void MarchInfoItem::ShowBar(double secondsLeft) {
  if (!_barTimer || !HasMarch()) return;
  const int32_t total = world::TotalTime(MarchData);
  // A march without a length shows an empty bar.
  _barTimer->SetValue(total > 0 ? static_cast<float>(1.0 - secondsLeft / total) : 0.0f);
}

void MarchInfoItem::UpdateTime(text::TimeSpan leftTime) {
  // Leaves the label and bar of a gathering march to FixedUpdate; writing them here too would
  // overwrite the gathered amount while it is being shown.
  if (HasMarch() && MarchData.marchinfo().state() == static_cast<int>(EmMarchState::GATHERING)) {
    _isMutileText = true;
    return;
  }
  SetText(_labTimer, TimeUtil::GetDDHHMMSS(leftTime, ':'));
  ShowBar(leftTime.TotalSeconds());
}

int MarchInfoItem::GetArmyCountNum() const {
  int count = 0;
  if (HasMarch())
    for (const common::ArmyInfo& army : MarchData.army()) count += army.armynum();
  return count;
}

// Joins a word for the state with a common suffix. Some states use a fixed word instead of a
// language key, and a state not listed gives the suffix alone.
std::string MarchInfoItem::GetTimeDesc() const {
  if (!HasMarch()) return "无行军";
  std::string word;
  switch (static_cast<EmMarchState>(MarchData.marchinfo().state())) {
    case EmMarchState::INIT: word = "INIT"; break;
    case EmMarchState::MARCHING: word = LanguageString::GetLang("ZJMdl_006"); break;
    case EmMarchState::ARRIVED: word = "ARRIVED"; break;
    case EmMarchState::RETURNING: word = LanguageString::GetLang("XJGL_ui_007"); break;
    case EmMarchState::ARRIVED_HOME: word = "ARRIVED_HOME"; break;
    case EmMarchState::GATHERING: word = LanguageString::GetLang("XJGL_type_002"); break;
    case EmMarchState::ENCAMPING: word = "ENCAMPING"; break;
    default: break;
  }
  return word + LanguageString::GetLang("XJGL_ui_005");
}

std::string MarchInfoItem::ComputeGrathState() const {
  if (_grathSpeed < 0.0f) return "caijizhuangtai";
  int64_t gathered = 0;
  if (HasMarch()) {
    // The amount is worked out from the server clock on each call, not counted up. At 1.5 per
    // second, 45 seconds give 67.5, cut to 67.
    const double since = static_cast<double>(GlobalData::GetServerTimeSecond() - MarchData.gatherstarttime());
    gathered = static_cast<int64_t>(std::trunc(since * _grathSpeed));
  }
  // Holds the result between 0 and the load: a start time ahead of the clock shows 0, and 180
  // gathered with a load of 150 shows 150.
  gathered = std::clamp<int64_t>(gathered, 0, _grathMaxLoad);
  return LanguageString::GetLang("XJGL_ui_003") + ":" + StringUtils::FormatNum(gathered) + "/" +
         StringUtils::FormatNum(_grathMaxLoad);
}

std::string MarchInfoItem::GetProgressContent(int index, text::TimeSpan leftTime) const {
  if (!HasMarch()) return {};
  if (index != 0) return ComputeGrathState();
  // Rounds up, so 4.2 seconds left reads as 5 and zero appears only when the time has run out.
  // Negative time is shown as 0.
  const auto seconds = static_cast<int64_t>(std::ceil(leftTime.TotalSeconds()));
  return GetTimeDesc() + TimeTransition::GetTime(std::max<int64_t>(0, seconds));
}

// Creates the fade helper on first use, so rows that never gather do without one. The phase comes
// back through count.
float MarchInfoItem::ClaculateKeyValue(int& count) {
  if (!changeContentAlpha) changeContentAlpha.emplace();
  return changeContentAlpha->ClaculateKeyValue(count);
}

void MarchInfoItem::FixedUpdate() {
  if (!MutilText()) return;
  int phase = 0;
  const float alpha = ClaculateKeyValue(phase);
  if (_labTimer) _labTimer->SetAlpha(alpha);
  // The alpha is set on every step, but text and bar are rewritten only when the phase changes.
  // oldCount starts at -1, so phase 0 also counts as a change.
  if (phase == oldCount) return;
  oldCount = phase;
  if (!HasMarch()) {
    engine::Debug::Log("MarchData is nill");
    return;
  }
  const text::TimeSpan left = world::LeftTime(MarchData);
  // Even phases show the remaining time, odd ones the gathered amount.
  SetText(_labTimer, GetProgressContent(phase % 2, left));
  ShowBar(left.TotalSeconds());
}

void MarchInfoItem::CheckOnClick() {
  if (HasMarch()) CMarchManage::ShowMarchReturnTips(MarchData.marchinfo());
  // Runs even when the row has no march, unlike the tips above.
  if (onClickGoto) onClickGoto();
}

void MarchInfoItem::BackHomeOnClick() {
  if (!HasMarch()) return;
  const world::MarchInfo& m = MarchData.marchinfo();
  const auto state = static_cast<EmMarchState>(m.state());
  // A march standing at its target goes home through a ChangeMarchReq carrying its id. In any
  // other state, such as MARCHING, it is turned back through ReturnMarch, with callbacks that do
  // nothing.
  if (state == EmMarchState::GATHERING || state == EmMarchState::ENCAMPING ||
      state == EmMarchState::ARRIVED) {
    world::ChangeMarchReq req;
    req.set_marchid(m.marchid());
    CMarchManage::SendReturnHome(req, m, nullptr);
  } else {
    CMarchManage::ReturnMarch(
        m.marchid(), [] {}, [] {});
  }
}

void MarchInfoItem::InfoOnClick() {
  if (!HasMarch()) {
    engine::Debug::Log("军团信息 MarchData 为空！");
    return;
  }
  ViewMarchDetailInfo::ShowMarchDetailInfo(MarchData);
}

void MarchInfoItem::UpSpeedOnClick() {
  if (!HasMarch()) return;
  // The store keeps one record per march, under its march id.
  const auto match = QueueListManage::SearchQueueByMarchId(MarchData.marchinfo().marchid());
  // The checks run from left to right: the record must exist before it is asked whether it runs,
  // and its user queue must be present before it is dereferenced.
  if (match && match->Running() && match->UserQueue()) ViewSpeedUp::ShowSpeedUp(*match->UserQueue());
}
