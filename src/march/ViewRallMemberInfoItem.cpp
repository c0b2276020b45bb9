/*
 * Shows one member of a rally as a row: name, army size, an army detail that opens on a click, and
 * either a march countdown or the gathered text. Init and UpdateData store a copy of the member,
 * and Refresh redraws the row from it. While _rallyState is 0, Update calls Tick about once a
 * second; when the time runs out, Tick switches the row to gathered and the ticking stops. A
 * confirmed kick first tells the owner through onKicked and then destroys the row.
 */
#include "march/ViewRallMemberInfoItem.h"

#include <string>

#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "march/UserRallyManager.h"
#include "platform/engine/Time.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr float kTickSeconds = 1.0f;
// A minimum width in characters; a longer count would not be cut.
constexpr std::size_t kCountWidth = 30;

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

void ViewRallMemberInfoItem::Awake() {
  const engine::Transform* root = &transform();
  m_imgBg = TsTools::FindChildCom<widgets::UISprite>(root, "Img_Bg");
  if (m_imgBg) bgWidth = static_cast<float>(m_imgBg->width());
  m_btnInfo = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Info");
  m_barTimer = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Bar_Timer");
  m_btnSpeedUp = TsTools::FindChildCom<widgets::UIButton>(root, "Bar_Timer/SpeedUp_Btn");
  m_labTimer = TsTools::FindChildCom<widgets::UILabel>(root, "Bar_Timer/Lab_Timer");
  m_labMoveState = TsTools::FindChildCom<widgets::UILabel>(root, "Bar_Timer/Lab_Move_State");
  m_btnDisband = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Disband");
  m_labArmyDetail = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Army_Detail");
  m_labArmyState = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Army_State");
  m_labArmySize = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Army_Size");
  m_labName = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Name");
}

void ViewRallMemberInfoItem::Start() {
  if (m_btnInfo) m_btnInfo->onClick.Add(this, &ViewRallMemberInfoItem::InfoOnClick);
  if (m_btnDisband) m_btnDisband->onClick.Add(this, &ViewRallMemberInfoItem::DisbandOnClick);
  if (m_btnSpeedUp) m_btnSpeedUp->onClick.Add(this, &ViewRallMemberInfoItem::SpeedUpOnClick);
  // Does nothing until Init has stored a member. If Init ran first, this just draws the same data
  // again.
  Refresh();
}

void ViewRallMemberInfoItem::Init(int64_t teamId, const world::RallyMemberInfo& data, bool leader,
                                  engine::Ref<widgets::UIGrid> table) {
  _teamId = teamId;
  RallyMemberData = data;
  hasData = true;
  isLeader = leader;
  _tab = std::move(table);
  Refresh();
}

namespace {

bool SameArmies(const world::RallyMemberInfo& a, const world::RallyMemberInfo& b) {
  if (a.army_size() != b.army_size()) return false;
  // Compares position by position, so the same armies in another order count as a change.
  for (int i = 0; i < a.army_size(); ++i)
    if (a.army(i).armyid() != b.army(i).armyid() || a.army(i).armynum() != b.army(i).armynum()) return false;
  return true;
}

}  // namespace

void ViewRallMemberInfoItem::UpdateData(const world::RallyMemberInfo& data) {
  // Only the times moved (a push repeats the whole list): the countdown follows them, and an open
  // army detail stays open.
  const bool timesOnly = hasData && data.uid() == RallyMemberData.uid() &&
                         data.state() == RallyMemberData.state() && data.name() == RallyMemberData.name() &&
                         SameArmies(data, RallyMemberData);
  RallyMemberData = data;
  hasData = true;
  if (!timesOnly) {
    Refresh();
    return;
  }
  // A row whose countdown ran out has _rallyState 1 even if its stored state is still 0, so a push
  // that moves only the times leaves it shown as gathered.
  if (_rallyState == 0) Tick();
}

std::string ViewRallMemberInfoItem::ArmyDetail(const world::RallyMemberInfo& member) {
  std::string text;
  for (const common::ArmyInfo& army : member.army()) {
    const auto soldier =
        TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid());
    std::string count = std::to_string(army.armynum());
    // Spaces go in front of the number: "1500" gets 26 of them. An army kind without a table row
    // keeps its line, with the count but no name.
    if (count.size() < kCountWidth) count.insert(0, kCountWidth - count.size(), ' ');
    text += (soldier ? LanguageString::GetLang(soldier->name) : std::string()) + count + "\n";
  }
  return text;
}

void ViewRallMemberInfoItem::Refresh() {
  if (!hasData) return;
  _rallyState = RallyMemberData.state();
  _armyDetailDesc = ArmyDetail(RallyMemberData);
  int64_t size = 0;
  // Each army counts here, also one of a kind missing from the soldier table.
  for (const common::ArmyInfo& army : RallyMemberData.army()) size += army.armynum();
  SetText(m_labArmySize, std::to_string(size));
  // A full redraw closes the detail. InfoOnClick later shows the text prepared above without
  // building it again.
  IsOpen = false;
  ShowOpenState();
  SetText(m_labName, RallyMemberData.name());
  ShowRallyState();
}

void ViewRallMemberInfoItem::ShowOpenState() {
  SetText(m_labArmyDetail, IsOpen ? _armyDetailDesc : std::string());
  SetShown(m_btnDisband, IsOpen && isLeader);
  if (_tab) _tab->repositionNow = true;
}

void ViewRallMemberInfoItem::ShowRallyState() {
  if (_rallyState != 0) {
    m_ticking = false;
    SetShown(m_barTimer, false);
    SetShown(m_labArmyState, true);
    SetText(m_labArmyState, LanguageString::GetLang("已集结"));
    return;
  }
  SetShown(m_barTimer, true);
  SetShown(m_labArmyState, false);
  SetText(m_labMoveState, LanguageString::GetLang("行军中"));
  m_ticking = true;
  m_tick = 0.0f;
  // Draws the time at once, so the label does not keep old text for the first second.
  Tick();
}

void ViewRallMemberInfoItem::Update() {
  if (!m_ticking) return;
  m_tick += engine::Time::deltaTime();
  if (m_tick < kTickSeconds) return;
  m_tick = 0.0f;
  Tick();
}

void ViewRallMemberInfoItem::Tick() {
  // The cast drops the fraction, so with 0.9 s left the row already counts as gathered.
  const auto seconds = static_cast<int64_t>(world::LeftTime(RallyMemberData).TotalSeconds());
  if (seconds <= 0) {
    // Set before the call: ShowRallyState would otherwise take its marching branch and call Tick
    // again without end. Only the row's own state changes, not the stored member.
    _rallyState = 1;
    ShowRallyState();
    return;
  }
  SetText(m_labTimer, TimeTransition::GetTime(seconds));
  const int32_t total = world::TotalTime(RallyMemberData);
  // A march without a length shows a full bar instead of dividing by it.
  if (m_barTimer)
    m_barTimer->Set(total > 0 ? 1.0f - static_cast<float>(seconds) / static_cast<float>(total) : 1.0f, false);
}

void ViewRallMemberInfoItem::InfoOnClick() {
  IsOpen = !IsOpen;
  ShowOpenState();
}

void ViewRallMemberInfoItem::DisbandOnClick() {
  engine::Ref<ViewRallMemberInfoItem> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        // The row is checked again here and in the answer, because both run later, when it may be
        // gone.
        if (!self) return;
        const int64_t uid = self->RallyMemberData.uid();
        UserRallyManager::ReqKickMemberInfo(
            self->_teamId, self->RallyMemberData.marchid(), [self, uid](bool ok) {
              if (!ok || !self) return;
              // The owner drops its entry before the object is destroyed, so its map does not keep
              // a dead row. When the kick was refused, the row stays as it is.
              if (self->onKicked) self->onKicked(uid);
              engine::Object::Destroy(engine::Ref<engine::GameObject>(&self->gameObject()));
            });
      },
      [] {}, LanguageString::GetLang("combat_rally_037"));
}

void ViewRallMemberInfoItem::SpeedUpOnClick() {
  // Hands over the stored copy, which carries the times of the latest UpdateData.
  UserRallyManager::ShowSpeedUpMarch(RallyMemberData);
}
