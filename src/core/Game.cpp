#include "core/Game.h"

#include <cmath>

#include "assets/AssetPool.h"
#include "battle/RegisterRPG.h"
#include "core/AdjustSdkUtil.h"
#include "core/FacebookSdkUtil.h"
#include "core/FrameSteps.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/PushSdkUtil.h"
#include "core/SoundManager.h"
#include "data/LanguageString.h"
#include "data/LoadTableData.h"
#include "net/CheckNetWork.h"
#include "net/proto/DataHelper.h"
#include "net/proto/map.pb.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "quest/GuideManageTrigger.h"
#include "world/LoadBigMapInfo.h"

// ============================================================================================
// [SECTION] Lifecycle
// ============================================================================================

void Game::Awake() {
  if (!s_instance) s_instance = engine::Ref<Game>(this);
  engine::Application::SetTargetFrameRate(kFrameRate);
  android::Analytics::Current().LogEvent({"OpenApp", "StartGame", "", 0});
  initGameSdk();
  engine::Application::SetRunInBackground(true);
  setDesignContentScale(kDesignWidth, kDesignHeight);
}

void Game::OnEnable() {
  Global::DisconnectCallBack.Add(this, &Game::DisconnectCallBack);
}

void Game::OnDisable() {
  Global::DisconnectCallBack.Remove(this, &Game::DisconnectCallBack);
}

void Game::OnDestroy() {
  StopAllCoroutines();
  if (s_instance.Get() == this) s_instance.Reset();
}

void Game::Update() {
  Frame();
}

// ============================================================================================
// [SECTION] Start-up
// ============================================================================================

void Game::initGameSdk() {
  FacebookSdkUtil::init();
  AdjustSdkUtil::init();
  PushSdkUtil::initPushSDK();
}

void Game::setDesignContentScale(int designWidth, int designHeight) {
  const engine::Resolution screen = engine::Screen::currentResolution();
  width = screen.width;
  height = screen.height;
  if (width <= designWidth) return;
  if (scaleWidth == 0 && scaleHeight == 0) {
    const float designRatio = static_cast<float>(designWidth) / static_cast<float>(designHeight);
    const float screenRatio = static_cast<float>(width) / static_cast<float>(height);
    if (designRatio < screenRatio) {
      designWidth = static_cast<int>(std::floor(static_cast<float>(designHeight) * screenRatio));
    } else if (designRatio > screenRatio) {
      designHeight = static_cast<int>(std::floor(static_cast<float>(designWidth) / screenRatio));
    }
    if (static_cast<float>(designWidth) / static_cast<float>(width) <= 1.0f) {
      scaleWidth = designWidth;
      scaleHeight = designHeight;
    }
  }
  if (scaleWidth >= 1 && scaleHeight >= 1) {
    scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
    engine::Screen::SetResolution(scaleWidth, scaleHeight, true);
  }
  scaleWidth = 0;
  scaleHeight = 0;
}

void Game::InitGameData() {
  if (auto asset = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>(kMapCellFile)) {
    const std::string& bytes = asset->bytes();
    auto mapInfo = Network::DataHelper::BytesToObject<map::MapInfo>(
        {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (mapInfo) {
      GlobalData::loadBigMapInfo->InitMapInfo(*mapInfo);
    } else {
      engine::Debug::LogError("mapInfo加载失败");
    }
  }
  StartCoroutine(LoadBigMapInfo());
  InitLanguageType();
  InitTable();
  RegisterRPG::RegisterBaseAiCorps();
  GuideManageTrigger::guideID() = kTriggerGuideId;
  if (auto sound = SoundManager::Instance()) sound->Init();
}

void Game::InitLanguageType() {
  LanguageString::languageType() = LANGUAGE_TYPE::EN;
}

void Game::InitTable() {
  LoadTableData::Instance().LoadAllTable();
}

engine::Task Game::LoadBigMapInfo() {
  co_return;
}

// ============================================================================================
// [SECTION] Frame
// ============================================================================================

void Game::Frame() {
  FrameSteps::Run();
}

// ============================================================================================
// [SECTION] Connection
// ============================================================================================

void Game::DisconnectCallBack() {
  isDisconnect = true;
  CheckNetWork::GetInstance().DisConnect();
}
