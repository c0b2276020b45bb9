// Registers the login and account windows: the login window with its steps of the login reply,
// the lord's window, the account and platform-binding window, the settings, rename and flag
// windows.
#include "account/QyrAccountSetView.h"
#include "account/ViewChangeName.h"
#include "account/ViewFlag.h"
#include "account/ViewLingzhu.h"
#include "account/ViewLogin.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "ui/UIComponentTypes.h"

void RegisterAccountSubsystem() {
  RegisterWindowType<ViewLingzhu>("ViewLingzhu");
  RegisterWindowType<ViewChangeName>("ViewChangeName");
  RegisterWindowType<QyrAccountSetView>("QyrAccountSetView");
  RegisterWindowType<ViewSettings>("ViewSettings");
  RegisterWindowType<ViewFlag>("ViewFlag");
  engine::ComponentRegistry::Register<ViewFlagItem>("ViewFlagItem")
      .Field("LabName", &ViewFlagItem::labNamePath)
      .Field("SprFlag", &ViewFlagItem::sprFlagPath);
  RegisterWindowType<ViewLogin>("ViewLogin");
  SceneServices::Current().OpenLogin = &ViewLogin::OpenForBoot;
  Network::MessageHandlers::Login(400, "ViewLogin::LoginReceive", &ViewLogin::LoginReceive);
  Network::PlayerNetwork::LoginReplyFailed().Add(&ViewLogin::LoginFailed);
}
