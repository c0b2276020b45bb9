/*
 * Shows a briefing before an attack and passes the chosen army on to the send. ShowView opens the
 * window and Init stores the area, the callback and, in its longer form, the defenders' answer;
 * Start then fills the widgets from these. The attack button leads to ShowMarch, which closes the
 * briefing and opens the march window. From there on the static Attack does the work with copies
 * of the area and the answer, so it does not depend on the briefing still existing.
 */
#include "citybattle/ViewCampaignBattle.h"

#include <utility>

#include "citybattle/CampaignAttack.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "march/ViewMarchTroops.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

void CampaignHeroArmyContent::Start() {
  StatisticsHeroContent::Start();
  // A label that is already set is kept; the lookup by name only fills a missing one.
  if (!_labName) _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  if (!_labTittle) _labTittle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tittle");
  // The name is written only when the base class holds a row of the RpgHeroClientData kind; with
  // another kind or no row the label keeps its text.
  if (const auto hero = std::dynamic_pointer_cast<RpgHeroClientData>(ClientData); hero && _labName)
    _labName->SetText(LanguageString::GetLang(hero->name));
}

engine::Ref<ViewCampaignBattle> ViewCampaignBattle::ShowView(const std::shared_ptr<CityAreaData>& battleData,
                                                             std::function<void()> onSure) {
  CampaignAttack::ShowCity(false, false);
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewCampaignBattle>(UIMANAGE_MUTEX::UIMANAGE_ViewCampaignBattle,
                                                          ui ? ui->CenterAnchor() : nullptr, 0.0f);
  // The caller may get an empty reference when no window could be shown; onSure is then dropped
  // without being run.
  if (window) window->Init(battleData, std::move(onSure));
  return window;
}

// Leaves _info untouched, so an answer stored earlier stays in place.
void ViewCampaignBattle::Init(const std::shared_ptr<CityAreaData>& battleData, std::function<void()> onSure) {
  _battleConfigData = battleData;
  _onSure = std::move(onSure);
}

// The answer has to be stored before Start, which writes the might label once.
void ViewCampaignBattle::Init(const std::shared_ptr<CityAreaData>& battleData,
                              const response::CityAreaBattleResp& info, std::function<void()> onSure) {
  Init(battleData, std::move(onSure));
  _info = info;
}

void ViewCampaignBattle::Awake() {
  _btnScot = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Scot");
  _btnAttack = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Attack");
  _labMight = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Might");
  _armyLeader = TsTools::FindChildCom<CampaignHeroArmyContent>(&transform(), "StatisticsHeroContent");
}

void ViewCampaignBattle::Start() {
  PopupPanel::Start();
  const auto battle = _battleConfigData ? _battleConfigData->BattleData() : nullptr;
  if (battle && _armyLeader) {
    // The leader comes from the battle's table row, not from the server's answer, so the box can
    // be filled without one.
    common::UserHero leader;
    leader.set_heroid(battle->MainHeroId());
    leader.set_rank(battle->MainHeroLev);
    leader.set_quality(battle->MainHeroQuality);
    _armyLeader->Init(leader);
  }
  // Without an answer the label shows a might of 0.
  if (_labMight) _labMight->SetText(StringUtils::FormatNum(static_cast<int64_t>(_info ? _info->power() : 0)));
  if (_btnAttack) _btnAttack->onClick.Add(this, &ViewCampaignBattle::ShowMarch);
}

void ViewCampaignBattle::ShowMarch() {
  if (_onSure) _onSure();
  // The briefing goes with its close: the march window's Go keeps the area and the answer.
  const auto area = _battleConfigData;
  const auto info = _info;
  Close();
  auto march = ViewMarchTroops::ShowMarchTroops(EmCropsType::COMPAINBATTLE, -1, -1);
  if (!march) return;
  // Captures the area and the answer by value instead of this window, which has already been
  // closed.
  march->onClickMarch = [area, info](const std::vector<common::ArmyInfo>& armys,
                                     const std::vector<int>& heros,
                                     float) { Attack(area, info, armys, heros); };
}

void ViewCampaignBattle::MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                                   float /*speed*/) {
  Attack(_battleConfigData, _info, armys, heros);
}

void ViewCampaignBattle::Attack(const std::shared_ptr<CityAreaData>& area,
                                const std::optional<response::CityAreaBattleResp>& info,
                                const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros) {
  // Reaching the threshold is enough: against 3000, a might of 3000 sends at once and 2999 asks
  // first.
  if (CampaignAttack::OwnMight(armys, heros) >= CampaignAttack::Threshold(info, area)) {
    CampaignAttack::Send(area, armys, heros);
    return;
  }
  // The dialog outlives this call, so its callback owns copies of the lists. The second callback
  // is empty: declining sends nothing and leaves things as they are.
  ViewSureOption::ShowSureOption([area, armys, heros] { CampaignAttack::Send(area, armys, heros); }, [] {},
                                 LanguageString::GetLang("ui_battle_113"),
                                 LanguageString::GetLang("TS_tip_009"), "", "");
}
