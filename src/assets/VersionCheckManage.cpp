/*
 * Runs the boot as a chain of coroutines and callbacks. CheckVersion leads to getServerList, whose
 * update flag either goes straight to InitGameData or passes through CheckClientVersion, which can
 * stop the boot, let it go on or start a resource transfer. A transfer is stepped from LateUpdate
 * and answers through callbacks set on resources; when part 0 is in, finishCallback joins the same
 * path at InitGameData. From there LoadScene attaches the bundle managers and OnLogin builds the
 * UI root and opens the login. The member flags carry the state between these steps and keep the
 * one-time set-up from running twice.
 */
#include "assets/VersionCheckManage.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "assets/AssetBundleManager.h"
#include "assets/BundleConfig.h"
#include "assets/BundleManager.h"
#include "assets/ServerListConfigData.h"
#include "assets/VersionHelper.h"
#include "core/BIManager.h"
#include "core/ClientContext.h"
#include "core/Game.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "core/ViewLoadingMap.h"
#include "data/LoadTableData.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/http/HttpRequest.h"
#include "ui/UIManager.h"

namespace {

struct VersionCheckState {
  engine::Ref<VersionCheckManage> instance;
  // Seeded once with the state, so that successive server list requests draw successive numbers.
  std::mt19937 random{std::random_device{}()};
};

// Cuts at each dot and keeps empty pieces: "1..2" gives "1", "" and "2". The result has at least
// one piece, since an empty text gives one empty piece, which Number then rejects.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

// The whole text must be one number that fits: "12a", " 12", "+12" and an overflowing value all
// give none, while "007" reads as 7.
std::optional<int32_t> Number(const std::string& text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

engine::Ref<VersionCheckManage> VersionCheckManage::Instance() {
  return ClientState<VersionCheckState>().instance;
}

// ============================================================================================
// [SECTION] Lifecycle
// ============================================================================================

void VersionCheckManage::Awake() {
  auto& state = ClientState<VersionCheckState>();
  // The first component keeps the slot. A second one still gets its frame rate and address below,
  // but neither replaces the instance nor sets up the device id again.
  if (!state.instance) {
    state.instance = engine::Ref<VersionCheckManage>(this);
    GlobalData::InitDeviceId();
  }
  // The engine's log stays on: on this headless client the log is what a player sees.
  engine::Application::SetTargetFrameRate(targetFrameRate);
  if (isRunBack) engine::Application::SetRunInBackground(true);
  // getenv gives null for an unset variable, so the pointer is tested before its first character;
  // a variable that is set but empty counts as unset.
  const char* environment = std::getenv(kServerListEnvironment);
  releaseServerListAddress = engine::SettingsStore::GetString(
      kServerListSetting, environment && *environment ? environment : kDefaultServerListAddress);
}

void VersionCheckManage::OnEnable() {
  // Enabling the component again must not start a second check beside the first, so the flag is
  // never cleared.
  if (m_enabledOnce) return;
  m_enabledOnce = true;
  StartCoroutine(CheckVersion());
}

void VersionCheckManage::LateUpdate() {
  if (isUpdateResources && resources) resources->Update();
}

void VersionCheckManage::OnDestroy() {
  resources.reset();  // stops the transfer and the unpacking before this object goes
  auto& state = ClientState<VersionCheckState>();
  // A second component that goes away must not clear the slot of the first.
  if (state.instance.Get() == this) state.instance.Reset();
}

// ============================================================================================
// [SECTION] Server list and version check
// ============================================================================================

engine::Ref<ViewVersion> VersionCheckManage::Window() {
  // The scene places the version window below this object.
  if (!versionScript) versionScript = gameObject().GetComponentInChildren<ViewVersion>(true);
  // The live window is handed out but not stored, so the next call searches below this object
  // again. Both can be empty, which is why the callers test the result.
  return versionScript ? versionScript : ViewVersion::instance();
}

engine::Task VersionCheckManage::CheckVersion() {
  // Holds back OnLoginStart, which waits for this flag, for as long as the check runs.
  updateFinish = false;
  co_await engine::WaitForEndOfFrame{};
  CloseSplash();
  StartCoroutine(getServerList(releaseServerListAddress));
}

// The part is ignored because a failed server list concerns no part: the retry starts again from
// the list itself.
void VersionCheckManage::startCheckVersion(BundlePart) {
  StartCoroutine(CheckVersion());
}

// The path is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first suspension.
engine::Task VersionCheckManage::getServerList(std::string path) {
  BIManager::GetInstance().DoAction(STARTDOWNLOAD());
  // The number goes into the query, so that the address changes between requests and a cache on
  // the way is unlikely to answer with an old list. Both bounds are included.
  const int number = std::uniform_int_distribution<int>(0, 100000)(ClientState<VersionCheckState>().random);
  auto request = http::HttpRequest::Get(fmt::format("{}?{}", path, number));
  co_await request;
  if (!request->response().ok()) {
    engine::Debug::LogWarning("server list: " + request->response().error);
    ShowMessage("NetWork Error!", [this](BundlePart part) { startCheckVersion(part); });
    co_return;
  }
  ShowLoadingBackGround();
  // A list that cannot be read ends the boot with a log line and no retry button, unlike the
  // network error above, which can be repeated.
  try {
    ServerListConfigData::SetCurrent(ServerListConfigData(request->response().body));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The boot stops: ") + e.what());
    co_return;
  }
  // "1" compares only the app version. "2" and "3" also start the transfer of part 0, and differ
  // in that "3" calls createOtherPartVersion for part 1 first. Any other text skips both checks.
  const std::string& flag = ServerListConfigData::Current()->UpdateFlag();
  if (flag == "1") {
    CheckClientVersion(false, false);
  } else if (flag == "2") {
    CheckClientVersion(true, true);
  } else if (flag == "3") {
    CheckClientVersion(false, true);
  } else {
    updateFinish = true;
    InitGameData();
  }
}

// The first differing position decides: for app "1.9.0" and minimum "1.10.0" the ones are equal,
// then 10 > 9 gives true, where a text comparison would say the opposite. Extra positions of the
// minimum are not looked at, so "1.2" is not below "1.2.5". Positions after the first difference
// are not checked for being numbers either.
std::optional<bool> VersionCheckManage::IsBelowMinimum(const std::string& appVersion,
                                                       const std::string& minVersion) {
  const auto app = Split(appVersion);
  const auto min = Split(minVersion);
  if (min.size() < app.size()) return std::nullopt;
  for (std::size_t i = 0; i < app.size(); ++i) {
    const auto a = Number(app[i]);
    const auto m = Number(min[i]);
    if (!a || !m) return std::nullopt;
    if (*a != *m) return *m > *a;
  }
  return false;
}

void VersionCheckManage::CheckClientVersion(bool isDownloadBackGround, bool isCheckResources) {
  const auto* config = ServerListConfigData::Current();
  if (!config) return;
  // From here on LateUpdate steps resources, which a transfer needs to make progress.
  isUpdateResources = true;
  const auto below = IsBelowMinimum(VersionHelper::AppVersion(), config->minClientVersion());
  // No answer is not the same as "not below": the boot stops here instead of letting an unknown
  // version through.
  if (!below) {
    engine::Debug::LogError(
        fmt::format("The boot stops: app version \"{}\" cannot be compared with the minimum \"{}\"",
                    VersionHelper::AppVersion(), config->minClientVersion()));
    return;
  }
  // An app that is too old never reaches InitGameData on this path, so the game does not start.
  if (*below) {
    resources->openDownLoad();
    CloseSplash();
    return;
  }
  if (!isCheckResources) {
    updateFinish = true;
    CloseSplash();
    InitGameData();
    return;
  }
  UpdateResourcesManager::SetdownLoadUrl(config->ResourceDownLoadAddress());
  // The address and the handlers are set before StartDownLoadResource, so that the transfer has
  // them from its first step. The lambdas hold a bare this, which is why OnDestroy drops resources
  // while this object still exists.
  resources->DownLoadFailedCallBack = [this](BundlePart part) { failedCallback(part); };
  resources->DownLoadProgressCallBack = [this](float value, const std::string& file, const std::string& tips,
                                               const std::string& speed) {
    progressCallBack(value, file, tips, speed);
  };
  resources->DownLoadSucessCallBack = [this](BundlePart part) { finishCallback(part); };
  resources->StartDownloadCallBack = [this] { StartDownLoadBundleCallBack(); };
  if (!isDownloadBackGround) UpdateResourcesManager::createOtherPartVersion(BundlePart::BundlePart1);
  StartDownLoadResource(BundlePart::BundlePart0);
  CloseSplash();
}

void VersionCheckManage::CloseSplash() {
  // A failing Java call is only logged, since the boot can go on without it. One boot can call
  // this several times.
  try {
    android::JavaBridge::Current().CallStatic(kSplashActivityClass, "destoryLoadingSplash");
  } catch (const android::JavaException& e) {
    engine::Debug::LogException(e.what());
  }
}

// ============================================================================================
// [SECTION] Resource update
// ============================================================================================

void VersionCheckManage::StartDownLoadResource(BundlePart part) {
  updateFinish = false;
  m_bar.Begin();
  resources->StartDownload(part);
  // The transfer runs even without a window. With one, the part is stored there, and the Retry
  // button later passes it back, so that failedCallback's handler restarts the right part.
  auto window = Window();
  if (!window) return;
  if (part == BundlePart::BundlePart0) {
    window->initPart0();
  } else {
    window->initPart(part);
  }
}

void VersionCheckManage::ShowMessage(const std::string& text, UpdateResourceDelegate retry) {
  auto window = Window();
  if (!window) {
    engine::Debug::LogWarning("VersionCheckManage: no version window to show \"" + text + "\"");
    return;
  }
  window->showMessage(text, "Retry", std::move(retry));
}

void VersionCheckManage::failedCallback(BundlePart part) {
  m_bar.Abort();
  // Part 0 is needed to enter the game, so the player is asked. Another part is started again at
  // once, without a question.
  if (part == BundlePart::BundlePart0) {
    ShowMessage("DownLoad Error!", [this](BundlePart current) { StartDownLoadResource(current); });
  } else {
    StartDownLoadResource(BundlePart::BundlePart1);
  }
}

void VersionCheckManage::progressCallBack(float value, const std::string& filename,
                                          const std::string& sizeTips, const std::string& downLoadSpeed) {
  auto window = Window();
  if (window) window->progressCallBack(value, filename, sizeTips, downLoadSpeed);
  // The byte counts are read from resources because the callback does not carry them; the status
  // text stands in when there is no file name.
  m_bar.Show(value, resources->TransferredBytes(), resources->TotalBytes(),
             filename.empty() ? sizeTips : filename);
}

void VersionCheckManage::StartDownLoadBundleCallBack() {
  auto window = Window();
  if (window) window->showSlider(true);
}

void VersionCheckManage::finishCallback(BundlePart part) {
  m_bar.Finish();
  if (auto window = Window()) {
    window->showSlider(false);
    window->hidePanel();
  }
  if (part == BundlePart::BundlePart1) LoadTableData::Instance().LoadAllTable();
  if (part == BundlePart::BundlePart0) {
    // Must be set before InitGameData, which can run through to OnLogin within the same call,
    // where the flag is passed on to the login window.
    updateFinish = true;
    InitGameData();
    if (!UpdateResourcesManager::checkOtherPartExists(BundlePart::BundlePart1))
      StartDownLoadResource(BundlePart::BundlePart1);
  }
  BIManager::GetInstance().DoAction(FINISHDOWNLOAD());
}

// ============================================================================================
// [SECTION] Hand-over to the game
// ============================================================================================

void VersionCheckManage::InitGameData() {
  // Several paths end here, and a second pass would attach the bundle managers again.
  if (isInitDefault) return;
  isInitDefault = true;
  const std::string manifest = BundleConfig::localPathRoot() + BundleConfig::mainManifestFile;
  std::error_code ec;
  // With the error code, a failed lookup does not throw but counts as a missing file. Without a
  // server list there is no address to fetch from, so the boot goes on without the manifest.
  if (std::filesystem::exists(manifest, ec) || !ServerListConfigData::Current()) {
    LoadScene();
    return;
  }
  StartCoroutine(FetchManifest(ServerListConfigData::Current()->ResourceDownLoadAddress() +
                               BundleConfig::mainManifestFile));
}

engine::Task VersionCheckManage::FetchManifest(std::string address) {
  auto request = http::HttpRequest::Get(address);
  co_await request;
  if (request->response().ok()) {
    if (auto error =
            engine::WriteFileAtomically(BundleConfig::localPathRoot() + BundleConfig::mainManifestFile,
                                        request->response().body, engine::FileAccess::Shared))
      engine::Debug::LogError("cannot write the main manifest: " + *error);
  } else {
    engine::Debug::LogWarning("main manifest: " + request->response().error);
  }
  // Reached after a failed download or write as well: a missing manifest is logged but does not
  // hold up the boot.
  LoadScene();
}

void VersionCheckManage::LoadScene() {
  gameObject().AddComponent<AssetBundleManager>();
  gameObject().AddComponent<BundleManager>();
  // Comes last so that both managers are attached before the UI is built.
  OnLogin();
}

// Called by LoadScene and at the end of OnLoginStart. Each call makes a new root object, while
// InitGame guards its own set-up against repetition.
void VersionCheckManage::OnLogin() {
  auto root = GlobalData::NewGameObject("DefaultUI");
  auto ui = UIManager::Instance();
  if (root && ui) {
    GlobalData::AddChild(&ui->transform(), &root->transform(), false, -1);
    root->SetName("Panels");
  }
  InitGame();
  if (const auto& openLogin = SceneServices::Current().OpenLogin) openLogin(*this, updateFinish);
}

void VersionCheckManage::InitGame() {
  isUpdateResources = false;
  if (isInitGame) return;
  isInitGame = true;
  if (auto ui = UIManager::Instance()) {
    ui->InitCom();
    ui->LoadTutorialManage();
    ui->LoadRoleBaseInfo();
  }
  if (auto game = Game::Instance()) game->InitGameData();
}

void VersionCheckManage::ShowLoadingBackGround() {
  if (auto loading = ViewLoadingMap::Instance()) loading->showBackGround(true, 1);
}

engine::Task VersionCheckManage::OnLoginStart() {
  // With the update already finished, the login opens at once, without background or slider;
  // otherwise the loop below looks at the flag once a frame.
  if (!updateFinish) {
    ShowLoadingBackGround();
    StartDownLoadBundleCallBack();
  }
  while (!updateFinish) co_await engine::WaitForNextFrame{};
  OnLogin();
}
