// The headless Varnhold client: builds the first scene and runs the frame loop in real time.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "Options.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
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
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  engine::Debug::Log("varnhold: headless client starting");
  const auto frameTime = std::chrono::microseconds(1000000 / 30);
  const auto start = std::chrono::steady_clock::now();
  long frame = 0;
  while (!g_stop) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= *options.seconds)
      break;
    ++frame;
    std::this_thread::sleep_until(start + frame * frameTime);
  }
  engine::SettingsStore::Save();  // settings are saved on quit as well as when the client asks
  std::printf("varnhold: ran %ld frames, exiting\n", frame);
  return 0;
}
