// The start-up component of the first scene: carries the client from launch to the login. It
// fetches the server list, lets its update flag decide whether the app version and the
// resources are checked, drives the resource update through the version window, and once part 0
// is in starts the bundle managers, builds the UI root and the game data and opens the login
// window with its login started.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "assets/TransferProgressBar.h"
#include "assets/UpdateResourcesManager.h"
#include "assets/ViewVersion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

class VersionCheckManage : public engine::Behaviour {
 public:
  // Where the server list comes from: the setting of this name, else the environment variable,
  // else the default address.
  static constexpr const char* kServerListSetting = "ServerListAddress";
  static constexpr const char* kServerListEnvironment = "VARNHOLD_SERVER_LIST";  // else this
  static constexpr const char* kDefaultServerListAddress = "http://127.0.0.1:8090/serverlist.xml";
  static constexpr const char* kSplashActivityClass = "com.vh.varnhold.MainActivity";

  // The first created instance, while it lives.
  static engine::Ref<VersionCheckManage> Instance();

  // The retry of the server-list message: runs the check from its start again.
  void startCheckVersion(BundlePart part);
  void CheckClientVersion(bool isDownloadBackGround, bool isCheckResources);
  void StartDownLoadResource(BundlePart part);
  // The resource update's handlers, called from its frame step.
  void failedCallback(BundlePart part);
  void progressCallBack(float value, const std::string& filename, const std::string& sizeTips,
                        const std::string& downLoadSpeed);
  void finishCallback(BundlePart part);
  void StartDownLoadBundleCallBack();
  // The hand-over to the game.
  void InitGameData();
  void LoadScene();
  void OnLogin();
  void InitGame();
  void CloseSplash();
  engine::Task OnLoginStart();

  // Whether the app version is below the minimum: numbers compared from the first position,
  // stopping at the first difference. None when a position is not a 32-bit number or the
  // minimum has fewer positions than the app version.
  static std::optional<bool> IsBelowMinimum(const std::string& appVersion, const std::string& minVersion);

  engine::Ref<ViewVersion> versionScript;  // the version window: below this object, else the live one
  bool isRunBack = true;
  int targetFrameRate = 30;
  std::unique_ptr<UpdateResourcesManager> resources = std::make_unique<UpdateResourcesManager>();
  std::string releaseServerListAddress;  // from the setting at creation
  bool isUpdateResources = false;
  bool updateFinish = false;
  bool isInitDefault = false;
  bool isInitGame = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Task CheckVersion();
  engine::Task getServerList(std::string path);
  engine::Task FetchManifest(std::string address);
  void ShowMessage(const std::string& text, UpdateResourceDelegate retry);
  engine::Ref<ViewVersion> Window();
  void ShowLoadingBackGround();  // the loading window's background 1, behind the boot
  bool m_enabledOnce = false;
  TransferProgressBar m_bar;  // the transfer on the terminal
};
