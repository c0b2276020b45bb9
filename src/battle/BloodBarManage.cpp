/*
 * Links units to health bars through pooled BloodBarHelper elements. A unit's health drives its
 * bar, and death or destruction gives the bar back. Only destruction marks the link for removal,
 * and OnFrameMove then returns it to the pool.
 */
#include "battle/BloodBarManage.h"

#include "battle/CAIHeroPlayer.h"
#include "core/ClientContext.h"

namespace {
struct BloodBarState {
  SSList::SList<BloodBarHelper> list;
};
}  // namespace

SSList::SList<BloodBarHelper>& BloodBarManage::bloodBarHelperList() {
  auto& list = ClientState<BloodBarState>().list;
  list.InitPool(20, true);
  return list;
}

engine::Ref<ViewBattleMonsterBlood> BloodBarManage::View() {
  return ClientState<engine::Ref<ViewBattleMonsterBlood>>();
}

void BloodBarManage::InitNewBloodBar(CAIHeroPlayer& unit) {
  const auto view = View();
  if (!view) return;
  auto* element = bloodBarHelperList().Pop();
  if (!element) return;
  BloodBarHelper& helper = element->baseElement;
  // A pooled element still holds its last unit's state. Without this reset a leftover m_givenBack
  // would make OnHealth ignore the new unit.
  helper = BloodBarHelper{};
  helper.bloodBar =
      view->PopBar(engine::Ref<engine::Transform>(unit.HeadTransform()), unit.m_aiType == CAIType_Hero);
  helper.barManger = view;
  helper.m_heroPlayer = &unit;
  // Comes after the bar and the unit are set, because registration returns without a unit and
  // copies the bar into its aiming callback.
  helper.RegisterBloodBar();
  helper.m_remove = false;
}

void BloodBarManage::OnFrameMove() {
  auto& list = bloodBarHelperList();
  auto& seek = list.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    if (element->baseElement.m_remove) list.Push(element);
  }
}

void BloodBarHelper::RegisterBloodBar() {
  if (!m_heroPlayer) return;
  // The callbacks keep this helper's address, so the element must stay in place until the unit is
  // destroyed.
  m_heroPlayer->releasePlayerHP = [this] { OnDestory(); };
  const engine::Ref<widgets::UISlider> bar = bloodBar;
  m_listeners = m_heroPlayer->RegistDataListener([this](float fraction) { OnHealth(fraction); }, nullptr,
                                                 [bar](bool show) {
                                                   if (bar) bar->gameObject().SetActive(show);
                                                 });
}

void BloodBarHelper::OnHealth(float fraction) {
  if (m_givenBack || !bloodBar) return;
  if (!bloodBar->gameObject().activeSelf()) bloodBar->gameObject().SetActive(true);
  bloodBar->SetValue(fraction);
  if (fraction <= 0) GiveBack();
}

void BloodBarHelper::GiveBack() {
  if (m_givenBack) return;
  // Set first, so destruction after death does not push the same bar twice.
  m_givenBack = true;
  if (barManger && bloodBar) barManger->PushBar(bloodBar);
  // Only this bar's listeners go: the scene's death listener stays on the unit.
  if (m_heroPlayer) m_heroPlayer->RemoveDataListener(m_listeners);
}

void BloodBarHelper::OnDestory() {
  GiveBack();
  m_remove = true;
}
