/*
 * Ties the client's start-up, frame and connection loss to one engine component. Awake claims the
 * instance, starts the SDK bridges and fits the screen, while the data start-up waits for a
 * separate InitGameData call. Update hands each frame to the registered steps. Static values live
 * in the client context's GameState, so the accessors return references into whichever context is
 * current.
 */
#include "core/Game.h"

#include <cmath>

#include "core/AdjustSdkUtil.h"
#include "core/ClientContext.h"
#include "core/FacebookSdkUtil.h"
#include "core/FrameSteps.h"
#include "core/Global.h"
#include "core/PushSdkUtil.h"
#include "core/SoundManager.h"
#include "core/StartUpSteps.h"
#include "data/LanguageString.h"
#include "data/LoadTableData.h"
#include "net/CheckNetWork.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace {

// Game's values in one client context.
struct GameState {
  engine::Ref<Game> s_instance;
  int scaleWidth = 0;
  int scaleHeight = 0;
  int width = 0;
  int height = 0;
  float m_scaleValue = 1.0f;
};

GameState& State() {
  return ClientState<GameState>();
}

}  // namespace

engine::Ref<Game> Game::Instance() {
  return State().s_instance;
}

engine::Ref<Game>& Game::s_instance() {
  return State().s_instance;
}

int& Game::scaleWidth() {
  return State().scaleWidth;
}

int& Game::scaleHeight() {
  return State().scaleHeight;
}

int& Game::width() {
  return State().width;
}

int& Game::height() {
  return State().height;
}

float& Game::m_scaleValue() {
  return State().m_scaleValue;
}

// ============================================================================================
// [SECTION] Lifecycle
// ============================================================================================

void Game::Awake() {
  // A second Game still runs the rest of Awake, but the first keeps the instance.
  if (!s_instance()) s_instance() = engine::Ref<Game>(this);
  engine::Application::SetTargetFrameRate(kFrameRate);
  android::Analytics::Current().LogEvent({"OpenApp", "StartGame", "", 0});
  initGameSdk();
  engine::Application::SetRunInBackground(true);
  setDesignContentScale(kDesignWidth, kDesignHeight);
}

// Pairs with OnDisable: both must name the same object and method, or the listener would outlast
// the active phase.
void Game::OnEnable() {
  Global::DisconnectCallBack().Add(this, &Game::DisconnectCallBack);
}

void Game::OnDisable() {
  Global::DisconnectCallBack().Remove(this, &Game::DisconnectCallBack);
}

void Game::OnDestroy() {
  StopAllCoroutines();
  // Only the registered object clears the reference, so destroying a later Game leaves the first
  // in place.
  if (s_instance().Get() == this) s_instance().Reset();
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
  GameState& state = State();
  const engine::Resolution screen = engine::Screen::currentResolution();
  state.width = screen.width;
  state.height = screen.height;
  if (state.width <= designWidth) return;
  if (state.scaleWidth == 0 && state.scaleHeight == 0) {
    // The casts matter: integer division would turn 1920 / 1080 into 1.
    const float designRatio = static_cast<float>(designWidth) / static_cast<float>(designHeight);
    const float screenRatio = static_cast<float>(state.width) / static_cast<float>(state.height);
    // Only one side grows, so the design area still fits: a 2880 x 1440 screen has ratio 2, which
    // widens 1920 x 1080 to 2160 x 1080.
    if (designRatio < screenRatio) {
      designWidth = static_cast<int>(std::floor(static_cast<float>(designHeight) * screenRatio));
    } else if (designRatio > screenRatio) {
      designHeight = static_cast<int>(std::floor(static_cast<float>(designWidth) / screenRatio));
    }
    // A fit wider than the screen is dropped: 2000 x 1000 also gives width 2160, so the resolution
    // stays untouched.
    if (static_cast<float>(designWidth) / static_cast<float>(state.width) <= 1.0f) {
      state.scaleWidth = designWidth;
      state.scaleHeight = designHeight;
    }
  }
  if (state.scaleWidth >= 1 && state.scaleHeight >= 1) {
    // The 2160 from a 2880 x 1440 screen is even and becomes 2161, set with height 1080.
    state.scaleWidth += state.scaleWidth % 2 == 0 ? 1 : -1;
    engine::Screen::SetResolution(state.scaleWidth, state.scaleHeight, true);
  }
  // Back to zero, so the next call works out its fit anew instead of reusing this one.
  state.scaleWidth = 0;
  state.scaleHeight = 0;
}

void Game::InitGameData() {
  StartUpSteps::Run();
}

void Game::StartLoadBigMapInfo() {
  // Without a live instance there is nothing to run the coroutine on, and the step does nothing.
  if (auto game = Instance()) game->StartCoroutine(game->LoadBigMapInfo());
}

void Game::InitLanguageType() {
  LanguageString::languageType() = LANGUAGE_TYPE::EN;
}

void Game::InitTable() {
  LoadTableData::Instance().LoadAllTable();
}

void Game::InitSound() {
  if (auto sound = SoundManager::Instance()) sound->Init();
}

engine::Task Game::LoadBigMapInfo() {
  // The co_return is what makes this body a coroutine.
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
  // Set before the network check is told, so code reached from that call already sees the flag.
  isDisconnect = true;
  CheckNetWork::GetInstance().DisConnect();
}
