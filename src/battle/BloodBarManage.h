// The health bar of each unit of the hero battle: a link that takes a bar from the health-bar
// window when the unit's model has loaded, shows the unit's health on it and gives it back once,
// at the first of death or destruction.
#pragma once

#include "battle/CAIBasePlayer.h"
#include "battle/ViewBattleMonsterBlood.h"
#include "core/SList.h"

class BloodBarHelper {
 public:
  // Binds the unit's health and aiming to the bar, and the unit's destruction to OnDestory.
  void RegisterBloodBar();
  // The unit is destroyed: the bar goes back if it has not yet.
  void OnDestory();

  CAIHeroPlayer* m_heroPlayer = nullptr;
  engine::Ref<widgets::UISlider> bloodBar;
  engine::Ref<ViewBattleMonsterBlood> barManger;
  bool m_remove = false;

 private:
  void OnHealth(float fraction);
  void GiveBack();
  DataListenerTokens m_listeners;  // this bar's own listeners on the unit
  bool m_givenBack = false;
};

class BloodBarManage {
 public:
  BloodBarManage() = delete;
  static SSList::SList<BloodBarHelper>& bloodBarHelperList();
  // A bar for a unit whose model has loaded (the hub's initBattleBlood).
  static void InitNewBloodBar(CAIHeroPlayer& unit);
  // Frees the links whose unit is gone.
  static void OnFrameMove();
  // The health-bar window of the interface, or absent.
  static engine::Ref<ViewBattleMonsterBlood> View();
};
