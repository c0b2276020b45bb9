// What the UI framework asks of the app core and the features: the analytics screen view, the
// current scene state, the sound player, the city's day-night look, the scene loader, the logout
// report, the URL opener, the customer-service desk, the HUD views of features it switches and
// the name checks of the name dialog. They are state of the client context: each owning
// subsystem fills its hook in its registration function; each one left empty answers the way a
// client without that service would.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ClientContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/EmSceneState.h"
#include "ui/WeatherType.h"

struct UIHooks {
  // The current context's hooks.
  static UIHooks& Current() { return ClientState<UIHooks>(); }
  // Plays the opening sound (QyrPlaySound::OpenClip) of the object a component sits on, when
  // the object carries one.
  static void PlayOpenClip(const engine::Component& opened);

  // Analytics screen view of a window show, by screen name. Empty: nothing is reported.
  std::function<void(std::string_view)> ReportScreenView;
  // The current scene state of the scene loader. Empty: NONE.
  std::function<EmSceneState()> CurrentSceneState;
  // Plays a clip, by its asset name, on the sound manager. Empty: silent.
  std::function<void(const std::string&)> PlaySound;
  // The home city's current look. Empty: Day.
  std::function<WeatherType()> CurrentDayNight;
  // Starts a scene change (map name, state, whether the scene itself changes). Empty: nothing.
  std::function<void(const std::string&, EmSceneState, bool)> LoadScene;
  // Posts the logout analytics action at once. Empty: nothing.
  std::function<void()> ReportLogout;
  // Opens an address in the device's browser or store. Empty: nothing.
  std::function<void(const std::string&)> OpenURL;
  // Opens the customer-service desk. Empty: nothing.
  std::function<void()> ShowMurel;
  // Prepares the battle HUD views for the battle state. Empty: nothing.
  std::function<void()> ShowBattleScene;
  // Sets the active state of the queue progress list (UpgradeProcessManageView) when it
  // exists. Empty: nothing.
  std::function<void(bool)> ShowQueueList;
  // Switches the chat button on or off when it exists (QyrChatBtn::UpdateChatSwitch). Empty: nothing.
  std::function<void(bool)> SetChatSwitch;
  // Opens the lord window again when it exists and is hidden (ViewLingzhu::ShowView). Empty: nothing.
  std::function<void()> ReopenLordView;
  // Makes the tutorial manager from its template below the parent, position reset
  // (GlobalData::NEWUI of TutorialManage). Empty: none.
  std::function<engine::Ref<engine::Behaviour>(engine::Transform*)> MakeTutorialManage;
  // Changes the animation of a model that carries the battle's animation manager to the clip,
  // looped, speed 1, without a restart (CAnimationManage::ChangeAnimation); false when the model
  // carries none. Empty: nothing changes.
  std::function<bool(engine::GameObject&, const std::string&)> ChangeModelAnimation;
  // Asks the server whether a player name (CUserProfile::SendUserNameRepeat) or an alliance name
  // or short name (CUserProfile::SendAlianceNameRepeat) is free; the answer comes to the check.
  // Empty: no answer comes.
  using NameCheck = std::function<void(bool valid, const std::string& reason)>;
  std::function<void(const std::string&, NameCheck)> CheckUserName;
  std::function<void(const std::string&, NameCheck, bool isSuoxie)> CheckAllianceName;
};
