// Frame time values of the current engine, and the application's state and settings.
#pragma once

#include <atomic>

namespace engine {

namespace detail {

// The frame time values an engine keeps, declared here so that the reads every animation, walker
// and tween makes each frame are put in place at their callers.
struct FrameTime {
  double time = 0;  // scaled, at the frame's start
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1;
  int frameCount = 0;
  bool inFixedStep = false;  // FixedUpdate or its tasks are running
  double startNow = 0;       // clock reading at start-up
  double lastNow = 0;        // clock reading at the last frame
};

// The current engine's frame time values, set as an engine becomes current or stops being it;
// null while none is.
inline constinit std::atomic<FrameTime*> g_currentTime{nullptr};

// The current engine's values, the default engine made first when none is current.
[[gnu::cold]] FrameTime& CurrentOrDefaultTime();

inline FrameTime& CurrentTime() {
  if (FrameTime* t = g_currentTime.load(std::memory_order_acquire)) [[likely]]
    return *t;
  return CurrentOrDefaultTime();
}

}  // namespace detail

// Read during a frame. Inside FixedUpdate (and tasks resumed after it) time and deltaTime are
// the fixed step's. Scaled values stand still at a time scale of 0.
class Time {
 public:
  static float time();  // scaled seconds since start, at the start of this frame
  static double timeAsDouble();
  // Scaled seconds since the last frame (at most maximumDeltaTime).
  static float deltaTime() {
    const detail::FrameTime& t = detail::CurrentTime();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
  }
  static float unscaledTime();
  // Real seconds since the last frame.
  static float unscaledDeltaTime() { return detail::CurrentTime().unscaledDeltaTime; }
  static float fixedTime();  // scaled time of the last fixed step
  // 0.02 unless set.
  static float fixedDeltaTime() { return detail::CurrentTime().fixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds);  // refused (logged) unless > 0
  static float maximumDeltaTime();               // cap of one frame's scaled step: 1/3 s
  static void SetMaximumDeltaTime(float seconds);
  static float realtimeSinceStartup();  // real seconds since the engine started, read now
  static double realtimeSinceStartupAsDouble();
  static int frameCount();                // frames begun; 0 before the first
  static float timeScale();               // 1 unless set
  static void SetTimeScale(float scale);  // negative scales are refused (logged)
};

// The kind of device the client runs on, as the client's code asks it.
enum class RuntimePlatform { LinuxPlayer, Android, WindowsPlayer, Editor };

class Application {
 public:
  // LinuxPlayer unless set (ports and tests set another).
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static int targetFrameRate();  // frames per second the real-time runner aims at; -1: 60
  static void SetTargetFrameRate(int fps);
  static bool runInBackground();
  static void SetRunInBackground(bool value);
  static bool isFocused();
  static bool isPaused();
  // Asks the runner to stop after the current frame; the quit hooks run as it shuts down.
  static void Quit();
  static bool isQuitRequested();
};

}  // namespace engine
