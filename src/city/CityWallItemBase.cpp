/*
 * Binds the widgets of a row once in Awake, then redraws it on enable and whenever the wall record
 * changes. The base class owns the subscription and the drawing helpers; a concrete row only
 * supplies its figures in Refresh and its window in ItemOnClick. Refresh reads straight from the
 * managers, so a row keeps no count of its own that could go stale.
 */
#include "city/CityWallItemBase.h"

#include <cmath>

#include "army/CUserTrapManage.h"
#include "army/ViewCityWallTrapFactory.h"
#include "city/CUserWallManage.h"
#include "city/ViewCityTrapRepair.h"
#include "city/ViewCityWall.h"
#include "city/ViewCityWallDefendHero.h"
#include "city/ViewCityWallRepair.h"
#include "core/Int64Math.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "ui/TsTools.h"

namespace {
constexpr int kTrapArmyType = 9;
}  // namespace

void CityWallItemBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_itemBtn = gameObject().GetComponent<widgets::UIButton>();
  if (m_itemBtn) m_itemBtn->onClick.Add(this, &CityWallItemBase::ItemOnClick);
  m_countSlider = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "CountSolider");
  m_countLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "CountSolider/Lab_OwnCount");
  m_tips = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Tip");
}

void CityWallItemBase::OnEnable() {
  m_userWall = CUserWallManage::UserWall();
  // Changes made while the row was disabled were not heard, so it draws once here instead of
  // waiting for the next callback.
  Refresh();
  CUserWallManage::UserWallCallBack().Add(this, &CityWallItemBase::UserWallChange);
}

void CityWallItemBase::OnDisable() {
  CUserWallManage::UserWallCallBack().Remove(this, &CityWallItemBase::UserWallChange);
}

void CityWallItemBase::UserWallChange() {
  m_userWall = CUserWallManage::UserWall();
  Refresh();
}

// Both numbers become floats before the division, since an integer division would give 0 for
// anything below full: 30 of 120 gives 0.25. The ratio is not clamped here, so 150 of 100 is
// passed on as 1.5.
void CityWallItemBase::SetSlider(int64_t current, int64_t maximum) {
  if (m_countLabel) m_countLabel->SetText(std::to_string(current) + "/" + std::to_string(maximum));
  if (m_countSlider)
    m_countSlider->Set(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f, false);
}

void CityWallItemBase::ShowTip(bool shown, bool named) {
  if (!m_tips) return;
  m_tips->gameObject().SetActive(shown);
  // With named false the sprite keeps the image it already has.
  if (named) m_tips->SetSpriteName(tipsName1);
}

template <class Open>
void CityWallItemBase::OpenFromWall(Open open) {
  // The reopening callback captures nothing, so it does not depend on this row still existing when
  // the opened window closes.
  open([] { ViewCityWall::ShowViewCityWall(); });
  ViewCityWall::CloseCityWall();
}

void CityWallGuardingHero::Refresh() {
  const int64_t heroes = CUserWallManage::HeroCount();
  const int64_t slots = CUserWallManage::MaxDefendHero();
  SetSlider(heroes, slots);
  // The hint marks free slots: 2 heroes for 3 slots show it, 3 for 3 hide it.
  ShowTip(heroes < slots, true);
}

void CityWallGuardingHero::ItemOnClick() {
  OpenFromWall([](auto back) { ViewCityWallDefendHero::ShowViewCityDefendHero(back); });
}

void CityWallRepair::OnEnable() {
  // Health has its own callback besides the wall record's, so this row holds two subscriptions,
  // and OnDisable has to drop both.
  CityWallItemBase::OnEnable();
  CUserWallManage::UserWallHealthCallBack().Add(this, &CityWallRepair::HealthChange);
}

void CityWallRepair::OnDisable() {
  CityWallItemBase::OnDisable();
  CUserWallManage::UserWallHealthCallBack().Remove(this, &CityWallRepair::HealthChange);
}

void CityWallRepair::HealthChange(int /*health: read again with the maximum*/) {
  Refresh();
}

void CityWallRepair::Refresh() {
  SetSlider(CUserWallManage::GetWallHealth(), CUserWallManage::GetWallMaxHealth());
  // IsFire needs this argument, but the row uses only the returned flag.
  double left = 0.0;
  ShowTip(CUserWallManage::IsFire(left), false);
}

void CityWallRepair::ItemOnClick() {
  OpenFromWall([](auto back) { ViewCityWallRepair::ShowViewCityWallRepair(back); });
}

void CityWallTrapFactory::Refresh() {
  SetSlider(CUserTrapManage::GetTrapCount(), CUserTrapManage::GetTrapCapacity());
}

void CityWallTrapFactory::ItemOnClick() {
  OpenFromWall([](auto back) { ViewCityWallTrapFactory::ShowViewCityWallTrapFactory(back); });
}

int64_t CityWallTrapRepair::SalvageableTraps() {
  // The factor starts at 1, so it is neutral unless the lookup changes it. Only the factor enters
  // the result, not the flat value: 25 injured traps at 0.5 make 12.5, truncated to 12.
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::TRAP_SALVAGE, "ArmyType", kTrapArmyType, percent,
                                            flat);
  return SaturatedInt64(std::trunc(static_cast<float>(CUserTrapManage::GetTrapInjuredCount()) * percent));
}

void CityWallTrapRepair::Refresh() {
  const int64_t salvageable = SalvageableTraps();
  // The limit is the whole trap capacity, not the number of injured traps.
  SetSlider(salvageable, CUserTrapManage::GetTrapCapacity());
  ShowTip(salvageable > 0, true);
}

void CityWallTrapRepair::ItemOnClick() {
  OpenFromWall([](auto back) { ViewCityTrapRepair::ShowViewCityTrapRepair(back); });
}
