// Registers the login and account windows: the login window with its steps of the login reply,
// the lord's window (reopened by the UI root when the last pop-up closes), the account and
// platform-binding window, the settings, rename and flag windows.
#include "account/QyrAccountSetView.h"
#include "account/ViewChangeName.h"
#include "account/ViewFlag.h"
#include "account/ViewLingzhu.h"
#include "account/ViewLogin.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "ui/OptionMenuActions.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIHooks.h"

void RegisterAccountSubsystem() {
  RegisterWindowType<ViewLingzhu>("ViewLingzhu");
  UIHooks::Current().ReopenLordView = [] {
    if (auto lord = ViewLingzhu::Instance();
        lord && !lord->gameObject().activeSelf() && !lord->gameObject().activeInHierarchy())
      ViewLingzhu::ShowView();
  };
  RegisterWindowType<ViewChangeName>("ViewChangeName");
  RegisterWindowType<QyrAccountSetView>("QyrAccountSetView");
  RegisterWindowType<ViewSettings>("ViewSettings");
  OptionMenuActions::Current().ShowSettingsView = [] { ViewSettings::ShowView(); };
  RegisterWindowType<ViewFlag>("ViewFlag");
  engine::ComponentRegistry::Register<ViewFlagItem>("ViewFlagItem")
      .Field("LabName", &ViewFlagItem::labNamePath)
      .Field("SprFlag", &ViewFlagItem::sprFlagPath);
  RegisterWindowType<ViewLogin>("ViewLogin");
  SceneServices::Current().OpenLogin = &ViewLogin::OpenForBoot;
  Network::MessageHandlers::Login(400, "ViewLogin::LoginReceive", &ViewLogin::LoginReceive);
  Network::PlayerNetwork::LoginReplyFailed().Add(&ViewLogin::LoginFailed);
}
