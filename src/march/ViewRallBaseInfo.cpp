/*
 * Shows one rally as a clickable row with a countdown. Init copies the team record and fills the
 * texts and hero icons that stay fixed; after that Update only adds up frame time and lets Tick
 * redraw the timer, bar and state. When the time runs out, the row tells its owner once through
 * the callback. Disabling stops the ticking, and enabling refreshes and restarts it.
 */
#include "march/ViewRallBaseInfo.h"

#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "march/ViewRallBattleTeamDetail.h"
#include "platform/engine/Time.h"
#include "ui/TsTools.h"

std::string TaggedName(const std::string& tag, const std::string& name) {
  // Tag "ABC" and name "Name" give "[ABC]Name"; without a tag no empty brackets appear.
  return tag.empty() ? name : StringUtils::Format("[{0}]{1}", tag, name);
}

void SetHeroSprite(const engine::Ref<widgets::UISprite>& sprite, int heroId) {
  if (!sprite) return;
  // A hero id with no table row leaves the icon as it was.
  if (const auto hero = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, heroId))
    sprite->SetSpriteName(hero->icon);
}

void ViewRallBaseInfo::Awake() {
  const engine::Transform* root = &transform();
  progressBar = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Bar");
  timerLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Timer");
  stateLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_State");
  sizeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Size");
  leftNameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_LeftName");
  rightNameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_RightName");
  leftHero = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_LeftHero");
  rightHero = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_RightHero");
  typeSprite = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Type");
  if (auto button = gameObject().GetComponent<widgets::UIButton>())
    button->onClick.Add(this, &ViewRallBaseInfo::OnClick);
}

void ViewRallBaseInfo::OnEnable() {
  Refresh();
}

void ViewRallBaseInfo::OnDisable() {
  m_ticking = false;
}

void ViewRallBaseInfo::Init(int tab, const world::RallyTeamInfo& team,
                            std::function<void(const world::RallyTeamInfo&)> removeCallBack) {
  // Another tab value keeps the battle type the row already has.
  if (tab == kTabDefense) BattleType = EmBattleType::Defense;
  if (tab == kTabAttack) BattleType = EmBattleType::Attack;
  // A new wrapper replaces the old one, so a row used again does not start out as finished.
  _teamData = world::ClientRallyTeamInfo{team, {}, false};
  _removeCallBack = std::move(removeCallBack);
  Refresh();
}

void ViewRallBaseInfo::Refresh() {
  // OnEnable can come before Init; the row then stays idle until it has a team.
  if (!_teamData) return;
  m_ticking = true;
  m_tick = kTickSeconds;  // the first step at the next frame
  const world::RallyTeamInfo& team = _teamData->record;
  if (sizeLabel)
    sizeLabel->SetText(StringUtils::FormatNum(team.rallysize()) + "/" +
                       StringUtils::FormatNum(team.rallycapacity()));
  SetHeroSprite(rightHero, team.targetheroid());
  SetHeroSprite(leftHero, team.leaderheroid());
  if (rightNameLabel) rightNameLabel->SetText(TaggedName(team.targettag(), team.targetname()));
  if (leftNameLabel) leftNameLabel->SetText(team.leadername());
}

void ViewRallBaseInfo::Update() {
  if (!m_ticking) return;
  m_tick += engine::Time::deltaTime();
  if (m_tick < kTickSeconds) return;
  m_tick = 0.0f;
  Tick();
}

void ViewRallBaseInfo::Tick() {
  if (!_teamData) return;
  const int32_t left = world::LeftSecond(*_teamData);
  if (left < 1 && !_teamData->IsFinish) {
    // Marked before the call so the owner is told only once. The return matters too, since the
    // owner may remove or refill this row in the callback.
    _teamData->IsFinish = true;
    if (_removeCallBack) _removeCallBack(_teamData->record);
    return;
  }
  if (timerLabel) timerLabel->SetText(TimeTransition::GetTime(left));
  const int32_t total = world::TotalSecond(*_teamData);
  // The bar fills as time passes: 75 of 300 seconds left gives 0.75. A total of 0 shows a full bar
  // and avoids the division.
  if (progressBar)
    progressBar->Set(total > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(total) : 1.0f, false);
  if (stateLabel) stateLabel->SetText(_teamData->StateDesc.value_or(""));
}

void ViewRallBaseInfo::OnClick() {
  if (_teamData) ViewRallBattleTeamDetail::ShowRallyTeamDetail(BattleType, _teamData->record);
}
