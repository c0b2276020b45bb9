/*
 * Fills a new client context by calling the registration functions from one fixed table. Array
 * order is call order, so a new subsystem needs an entry here at the place where it should
 * register.
 */
#include "core/Subsystems.h"

void RegisterSubsystems() {
  static constexpr void (*kSubsystems[])() = {
      &RegisterCoreSubsystem,    &RegisterNetSubsystem,        &RegisterDataSubsystem,
      &RegisterAssetsSubsystem,  &RegisterUISubsystem,         &RegisterPlayerSubsystem,
      &RegisterAccountSubsystem, &RegisterCitySubsystem,       &RegisterArmySubsystem,
      &RegisterHeroSubsystem,    &RegisterWorldSubsystem,      &RegisterMarchSubsystem,
      &RegisterBattleSubsystem,  &RegisterCityBattleSubsystem, &RegisterAllianceSubsystem,
      &RegisterSocialSubsystem,  &RegisterQuestSubsystem,
  };
  for (auto registerSubsystem : kSubsystems) registerSubsystem();
}
