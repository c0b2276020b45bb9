// Game: the component of the first scene's long-lived object that starts the client. At its
// creation it sets the frame rate, reports the opening analytics event, starts the SDK bridges,
// keeps the app running in the background and fits the screen to the 1920 x 1080 design size.
// When the boot flow has the resources in place it runs the data start-up (InitGameData). Each
// frame it drives the timed managers of the economy and the city, then the idle monitor. Other
// parts start their frame-stepped tasks on the single instance.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"

class Game : public engine::Behaviour {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr int kDesignWidth = 1920;
  static constexpr int kDesignHeight = 1080;
  static constexpr const char* kMapCellFile = "Config/AssetsBigMap.bytes";

  // The first Game created in the client context, while it lives (a later one does not replace it).
  static engine::Ref<Game> Instance();

  // ---- [SECTION] Start-up ----
  // Starts the social-login, attribution and push bridges, in that order.
  static void initGameSdk();
  // Fits the screen resolution to the design size: nothing on a screen no wider than the design;
  // otherwise the design size widened or heightened to the screen's aspect, with its width made
  // odd by the parity step (even + 1, odd - 1), set full screen.
  static void setDesignContentScale(int designWidth, int designHeight);
  // The data start-up, once, when the boot flow has the resources: the steps the subsystems
  // registered (StartUpSteps), in rank order: the map cell file, the language, all tables, the
  // battle hooks, the trigger-guide id, the sound set-up.
  void InitGameData();
  // Game's own start-up steps: the big map's loading task (on the instance), the language, the
  // tables and the sound manager's set-up.
  static void StartLoadBigMapInfo();
  static void InitLanguageType();
  static void InitTable();
  static void InitSound();

  // ---- [SECTION] Frame ----
  // Runs the per-frame work that the subsystems registered, in rank order.
  static void Frame();

  // ---- [SECTION] Connection ----
  // The connection was lost (raised through Global::DisconnectCallBack while this is active).
  void DisconnectCallBack();
  int AutoConnectTime() const { return reConnectTime; }
  static bool IsChineseSimple() { return false; }

  static int& scaleWidth();  // resolution chosen by the fit; 0 when none is pending
  static int& scaleHeight();
  static int& width();  // the screen resolution as last read by the fit
  static int& height();
  static float& m_scaleValue();  // kept for callers; always 1
  bool isDisconnect = false;     // set at the first disconnect report; stays set
  int reConnectTime = 0;         // the login flow goes home only while it is below 1

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // The big map's loading task: ends at its first step.
  engine::Task LoadBigMapInfo();

  static engine::Ref<Game>& s_instance();  // Instance
};
