// Registers the army: the trap push, the traps of the login reply, the training counts the queue
// bars show, the shelter window the queue bars and the shelter open, the list cells, the windows
// the city opens and the barracks' and hospital's entries of the building ring.
#include "army/CUserTrapManage.h"
#include "army/ViewArmySheltering.h"
#include "army/ViewCityWallTrapFactory.h"
#include "army/ViewDismissArmy.h"
#include "army/ViewHiddenArmyHole.h"
#include "army/ViewHospital.h"
#include "army/ViewMilitaryStatistics.h"
#include "army/ViewSelectArmyHidden.h"
#include "army/ViewShelteringDetails.h"
#include "army/ViewSoldierCamp.h"
#include "army/ViewSoldierCampOld.h"
#include "army/ViewSoliderBase.h"
#include "army/ViewSoliderClickItem.h"
#include "army/ViewSoliderSelectItem.h"
#include "army/ViewSoliderTreatItem.h"
#include "army/ViewSoliderType.h"
#include "army/ViewTrainSoldier.h"
#include "army/ViewTrainSoldierItem.h"
#include "army/ViewTrainSoldierOld.h"
#include "city/BuildTile.h"
#include "core/GlobalData.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/ProgressServices.h"
#include "ui/UIComponentTypes.h"

// Fills shared tables with function pointers and types, so the message layer, the queue bars and
// the city can reach the army code without including its headers. The handlers and window openers
// are passed as plain functions, so no window object has to exist at this point.
void RegisterArmySubsystem() {
  using Network::MessageHandlers;
  // The same handler also takes the replies to training and dismissing traps, so pushed and
  // requested records reach the store by one path.
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::TRAP_SINGLE_INFO), "OnReceiveUserTrap",
                        &CUserTrapManage::OnReceiveUserTrap);
  // This handler empties the trap store before filling it, so a new login replaces the former
  // traps instead of merging with them.
  MessageHandlers::Login(80, "CUserTrapManage::LoginReceive", &CUserTrapManage::LoginReceive);

  // The training count a training queue's bar shows: the last army record of the soldier.
  ProgressServices::Current().ArmyTrainingCount = [](int armyId) {
    // The loop has no break on purpose: with two records for one soldier, training 5 and then 8,
    // the result is 8. A soldier without a record gives 0.
    int training = 0;
    for (const response::UserArmy& army : GlobalData::LstArmy())
      if (army.armyid() == armyId) training = army.training();
    return training;
  };
  ProgressServices::Current().ShowViewHiddenArmyHole = &ViewHiddenArmyHole::ShowViewHiddenArmyHole;
  using engine::ComponentRegistry;
  // The registered name is a literal separate from the class name, unusual spelling included.
  // Renaming a class does not change it, so a lookup by name keeps working only while this string
  // stays the same. Windows go through RegisterWindowType, cells and other parts through
  // ComponentRegistry::Register.
  ComponentRegistry::Register<ViewSoliderSelectItem>("ViewSoliderSelectItem");
  ComponentRegistry::Register<ViewSoliderClickItem>("ViewSoliderClickItem");
  ComponentRegistry::Register<ViewSoliderTrain>("ViewSoliderTrain");
  ComponentRegistry::Register<ViewSoliderTrainTrap>("ViewSoliderTrainTrap");
  ComponentRegistry::Register<ViewSoliderType>("ViewSoliderType");
  ComponentRegistry::Register<ViewShelteringDetails>("ViewShelteringDetails");
  RegisterWindowType<ViewHiddenArmyHole>("ViewHiddenArmyHole");
  RegisterWindowType<ViewArmySheltering>("ViewArmySheltering");
  RegisterWindowType<ViewSelectArmyHidden>("ViewSelectArmyHidden");
  RegisterWindowType<ViewDismissArmy>("ViewDismissArmy");
  RegisterWindowType<ViewTrainSoldierOld>("ViewTrainSoldierOld");
  RegisterWindowType<ViewSoldierCampOld>("ViewSoldierCampOld");
  RegisterWindowType<ViewCityWallTrapFactory>("ViewCityWallTrapFactory");
  RegisterWindowType<ViewMilitaryStatistics>("ViewMilitaryStatistics");
  RegisterWindowType<ViewTrainSoldier>("ViewTrainSoldier");
  RegisterWindowType<ViewSoldierCamp>("ViewSoldierCamp");
  ComponentRegistry::Register<ViewTrainSoldierItem>("ViewTrainSoldierItem");
  RegisterWindowType<ViewHospital>("ViewHospital");
  ComponentRegistry::Register<ViewSoliderTreatItem>("ViewSoliderTreatItem");
  // Has to be a reference: the assignments below would otherwise fill a local copy and the
  // building ring would not see them. An action already set for the same building type is
  // replaced.
  auto& details = BuildTile::DetailActions();
  details[CObjectType_Barracks] = &ViewSoldierCamp::PopSoliderCamp;
  details[CObjectType_Hospital] = &ViewHospital::ShowHosptital;
}
