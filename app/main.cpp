// The headless Varnhold client: builds the first scene and runs the frame loop in real time.
#include <chrono>
#include <csignal>
#include <cstdio>

#include "DemoSteps.h"
#include "NetworkDemo.h"
#include "Options.h"
#include "StartUpReport.h"
#include "core/ClientContext.h"
#include "core/FirstScene.h"
#include "platform/android/ChatStandIn.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/SystemInfo.h"
#include "platform/http/HttpClient.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
  g_stop = 1;
}
}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto error = app::ParseOptions({argv + 1, argv + argc}, options)) {
    std::fprintf(stderr, "varnhold: %s\n%s", error->c_str(), app::UsageText());
    return 2;
  }
  if (options.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  engine::Paths::SetPackagedFolder(options.packagedFolder);
  engine::Paths::SetWritableFolder(options.writableFolder);
  if (!options.device.empty()) engine::SystemInfo::SetDeviceUniqueIdentifier(options.device);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  engine::Debug::Log("varnhold: headless client starting");
  ClientContext context;  // the client's state for the run; its subsystems register into it
  engine::Engine eng(std::make_unique<engine::RealClock>());
  // The app's Android side: the chat plug-in's stand-in (the store and the rest answer as a
  // device without them).
  android::JavaBridge::SetCurrent(std::make_shared<android::ChatStandIn>());
  RegisterFirstScene();
  engine::SceneManager::LoadScene(kFirstSceneName);
  app::StartNetworkDemo(options.server);

  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  eng.RunRealTime([&] {
    if (g_stop || app::DemoFinished()) return true;
    if (options.frames && engine::Time::frameCount() >= *options.frames) return true;
    return options.seconds && elapsed() >= *options.seconds;
  });
  // Requests still under way get half a second, the quit hooks' own posts included: none keeps
  // the exit waiting on a slow server.
  http::HttpClient::EndAll(std::chrono::milliseconds(500));
  app::PrintStartUpReport();
  const int frames = engine::Time::frameCount();
  const double seconds = elapsed();
  eng.Shutdown();                 // quit hooks, then every object is destroyed
  engine::SettingsStore::Save();  // settings are saved on quit as well as when the client asks
  std::printf("varnhold: ran %d frames in %.2f s (game time %.2f s), exiting\n", frames, seconds,
              static_cast<double>(engine::Time::time()));
  return 0;
}
