/*
 * Feeds the battle window from the numbers CBaseAiCorpsManage keeps and turns its buttons into
 * pause, resume and leave. Awake looks the widgets up, Start wires them, and InitCityBattleView
 * stores the starting totals that a winner's bar is later divided by. From then on Update pulls
 * fresh figures on every third frame and hands them to UpdateSlider. The stop and continue buttons
 * and the application's focus and pause events all go through Pause, which moves the panel and the
 * engine's time scale together.
 */
#include "citybattle/CityBattleView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "city/CityAreaManager.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/ViewCityBattleResult.h"
#include "data/LanguageString.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

// Soldier numbers are 64-bit while UpdateSlider takes int: 3,000,000,000 becomes 2,147,483,647 and
// a negative number becomes 0.
int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// An empty whole gives 0 instead of a division by zero, which covers totals not set yet; 30 of 120
// gives 0.25.
float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

// A camp without a result counts as not winning, so its bar takes the ratio branch of
// UpdateSlider.
bool Winner(int camp) {
  const auto& result = CBaseAiCorpsManage::S().m_battleResult[static_cast<size_t>(camp)];
  return result && result->m_winner;
}

}  // namespace

void CityBattleView::Awake() {
  const engine::Transform* root = &transform();
  StopBtn = TsTools::FindChildCom<widgets::UIButton>(root, "StopBtn");
  ContinueBtn = TsTools::FindChildCom<widgets::UIButton>(root, "ContinueAndFinish/ContinueBtn");
  FinishBtn = TsTools::FindChildCom<widgets::UIButton>(root, "ContinueAndFinish/FinishBtn");
  AttackName = TsTools::FindChildCom<widgets::UILabel>(root, "Attack/AttackName");
  DefendName = TsTools::FindChildCom<widgets::UILabel>(root, "Defend/DefendName");
  AttackPower = TsTools::FindChildCom<widgets::UILabel>(root, "Attack/AttackPower");
  DefendPower = TsTools::FindChildCom<widgets::UILabel>(root, "Defend/DefendPower");
  AttackSlider = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Attack/AttackSlider");
  DefendSlider = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Defend/DefendSlider");
  AttackBKGround = TsTools::FindChildCom<widgets::UISprite>(root, "Attack/AttackBKGround");
  DefendBKGround = TsTools::FindChildCom<widgets::UISprite>(root, "Defend/DefendBKGround");
  if (auto panel = transform().Find("ContinueAndFinish")) ContinueAndFinish = &panel->gameObject();
}

void CityBattleView::Start() {
  PopupPanel::Start();
  // StopOnClick reads the panel's active state as the paused state, so the panel has to start
  // hidden for the first click to pause.
  if (ContinueAndFinish) ContinueAndFinish->SetActive(false);
  if (StopBtn) StopBtn->onClick.Add(this, &CityBattleView::StopOnClick);
  if (ContinueBtn) ContinueBtn->onClick.Add(this, &CityBattleView::ContinueOnClick);
  if (FinishBtn) FinishBtn->onClick.Add(this, &CityBattleView::FinishOnClick);
}

void CityBattleView::InitCityBattleView(bool leftSelf, const std::string& /*enemyName*/, int attackNum,
                                        int defendNum) {
  m_totalSoliderNumAttack = attackNum;
  m_totalSoliderNumDefend = defendNum;
  const char* attackName = leftSelf ? "YJzb_015" : "YJzb_016";
  const char* defendName = leftSelf ? "YJzb_016" : "YJzb_015";
  if (AttackName) AttackName->SetText(LanguageString::GetLang(attackName));
  if (DefendName) DefendName->SetText(LanguageString::GetLang(defendName));
  if (AttackBKGround) AttackBKGround->SetSpriteName(leftSelf ? "bar_4_1" : "bar_4_2");
  if (DefendBKGround) DefendBKGround->SetSpriteName(leftSelf ? "bar_4_2" : "bar_4_1");
  if (AttackPower) AttackPower->SetText(std::to_string(attackNum));
  if (DefendPower) DefendPower->SetText(std::to_string(defendNum));
  if (AttackSlider) AttackSlider->SetValue(1.0f);
  if (DefendSlider) DefendSlider->SetValue(1.0f);
}

void CityBattleView::Update() {
  if (engine::Time::frameCount() % 3 != 0) return;
  const auto& s = CBaseAiCorpsManage::S();
  // Index 0 feeds the attacker's widgets and index 1 the defender's, whichever of them is the
  // player's own side.
  UpdateSlider(Saturated(s.m_totalSoldierNum[0]), Saturated(s.m_totalSoldierNum[1]),
               Share(s.m_totalDieSoldiers[0], s.m_maxDieTotalSoldiers[0]),
               Share(s.m_totalDieSoldiers[1], s.m_maxDieTotalSoldiers[1]));
}

void CityBattleView::UpdateSlider(int attackNum, int defendNum, float attackRatio, float defendRatio) {
  // Each side picks its own measure: a winner that began with 1000 soldiers and has 640 left shows
  // 0.64, while the other bar shows the ratio passed in.
  if (AttackSlider)
    AttackSlider->SetValue(Winner(CORP_ATTACETYPE_ATTACK) ? Share(attackNum, m_totalSoliderNumAttack)
                                                          : attackRatio);
  if (DefendSlider)
    DefendSlider->SetValue(Winner(CORP_ATTACETYPE_DEFEND) ? Share(defendNum, m_totalSoliderNumDefend)
                                                          : defendRatio);
  if (AttackPower) AttackPower->SetText(std::to_string(attackNum));
  if (DefendPower) DefendPower->SetText(std::to_string(defendNum));
}

void CityBattleView::Pause(bool paused) {
  if (ContinueAndFinish) ContinueAndFinish->SetActive(paused);
  engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void CityBattleView::StopOnClick() {
  Pause(!(ContinueAndFinish && ContinueAndFinish->activeSelf()));
}

void CityBattleView::ContinueOnClick() {
  Pause(false);
}

void CityBattleView::FinishOnClick() {
  // True means the battle's end has been handled there; otherwise the player is taken straight to
  // the main map.
  if (CityAreaManager::FinishBattle(ViewCityBattleResult::IsSuccess())) return;
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Main", EmSceneState::Castle, true);
}

void CityBattleView::OnDisable() {
  // The time scale belongs to the whole engine, so a window closed while paused would leave
  // everything after it frozen.
  engine::Time::SetTimeScale(1.0f);
}

void CityBattleView::OnApplicationFocus(bool focused) {
  // Focus is the inverse of pause: losing it stops the battle, regaining it resumes.
  isPaused = !focused;
  Pause(isPaused);
}

void CityBattleView::OnApplicationPause(bool paused) {
  isPaused = paused;
  Pause(isPaused);
}
