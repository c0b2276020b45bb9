// Frame time values of the current engine, and the application's state and settings.
#pragma once

namespace engine {

// Read during a frame. Inside FixedUpdate (and tasks resumed after it) time and deltaTime are
// the fixed step's. Scaled values stand still at a time scale of 0.
class Time {
 public:
  static float time();  // scaled seconds since start, at the start of this frame
  static double timeAsDouble();
  static float deltaTime();  // scaled seconds since the last frame (at most maximumDeltaTime)
  static float unscaledTime();
  static float unscaledDeltaTime();              // real seconds since the last frame
  static float fixedTime();                      // scaled time of the last fixed step
  static float fixedDeltaTime();                 // 0.02 unless set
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
