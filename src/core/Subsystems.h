// The client's subsystems, in the order they register into a new client context. Each one's
// registration function lives in its own folder (src/<folder>/<Name>Subsystem.cpp) and registers
// its push and reply handlers, its login receivers, its frame steps, its template components and
// the services the UI framework and the app core ask of it.
#pragma once

void RegisterCoreSubsystem();
void RegisterNetSubsystem();
void RegisterDataSubsystem();
void RegisterAssetsSubsystem();
void RegisterUISubsystem();
void RegisterPlayerSubsystem();
void RegisterAccountSubsystem();
void RegisterCitySubsystem();
void RegisterArmySubsystem();
void RegisterHeroSubsystem();
void RegisterWorldSubsystem();
void RegisterMarchSubsystem();
void RegisterBattleSubsystem();
void RegisterCityBattleSubsystem();
void RegisterAllianceSubsystem();
void RegisterSocialSubsystem();
void RegisterQuestSubsystem();

// Runs the registration functions above, in that order, into the current context.
void RegisterSubsystems();
