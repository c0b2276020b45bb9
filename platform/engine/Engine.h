// The engine: owns the scenes, runs the frame loop on the main thread and schedules tasks.
//
// One frame (Step), in this fixed order:
//   1. actions posted to the main-thread queue, in the order posted
//   2. Start of components enabled since the last start phase (repeated until none is left)
//   3. each fixed step due: FixedUpdate, then tasks waiting for the fixed step
//   4. Update
//   5. tasks waiting for the next frame, for seconds (scaled or real), for a condition, for an
//      asynchronous operation or for another task
//   6. LateUpdate
//   7. tasks waiting for the end of the frame
//   8. deferred destroys that are due, then scene loads and unloads asked for during the frame
// Components run in the order they were enabled; tasks in the order they were started. Every
// handler call is guarded: an exception is logged through Debug::LogException and the loop goes
// on with the next handler.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace engine {

class Engine {
 public:
  // The engine made last and still alive, else a default one with a virtual clock.
  static Engine& Current();

  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
  ~Engine();  // Shutdown, then the previous engine is current again
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame at the clock's current time.
  void Step();
  // Virtual clock only: moves time on by `seconds`, then runs one frame.
  void Advance(double seconds);
  // Runs frames paced in real time at the target frame rate until `stop` answers true or
  // Application::Quit is asked.
  void RunRealTime(const std::function<bool()>& stop);
  // OnApplicationQuit to every active component, then every object is destroyed (OnDisable,
  // OnDestroy). Runs once; the engine runs no frames after it.
  void Shutdown();
  // OnApplicationPause / OnApplicationFocus to every active component.
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  MainThreadQueue& mainThread() { return m_mainThread; }
  // Posts to the current engine's queue (any thread).
  static void PostToMainThread(MainThreadQueue::Action action);
  Clock& clock() { return *m_clock; }
  VirtualClock* virtualClock() { return dynamic_cast<VirtualClock*>(m_clock.get()); }
  bool inFrame() const { return m_inFrame; }
  // Whether behaviours may rest from the late step (Behaviour::RestWhile); on by default. Off, a
  // rest asked for is not taken and every listed behaviour is called each late step (a rest
  // taken before ends as ever).
  void AllowRests(bool allowed) { m_allowRests = allowed; }
  // Rises each time a task starts and each time a task phase begins. While it stands, a task
  // started now comes straight after the last one started in the order tasks run, and its wait
  // ends in the same phase as that task's would.
  uint64_t taskSequence() const { return m_startedTasks + m_phaseSerial; }
  // State of an engine facility kept per engine (light settings, colliders, layer names): made
  // when first asked for, dropped with the engine.
  template <class T>
  T& State() {
    auto& slot = m_states[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class Object;
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;
  friend class Time;
  friend detail::FrameTime& detail::CurrentOrDefaultTime();
  friend class Application;
  friend class SceneManager;
  friend struct Task::promise_type;
  friend std::vector<GameObject*> detail::AllObjects(bool);
  friend std::pair<Ref<GameObject>, Object*> detail::InstantiateTree(const Ref<GameObject>&, Transform*, bool,
                                                                     const Object*);

  using TimeState = detail::FrameTime;
  struct AppState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
  };
  struct PendingDestroy {
    Ref<Object> object;
    double due = 0;  // scaled time
  };
  struct PendingScene {
    std::string name;
    bool unload = false;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;
  };
  enum class TaskPhase { FixedStep, AfterUpdate, EndOfFrame };

  // ---- lifecycle ----
  template <class F>
  void Call(F&& handler);             // guarded, counted as busy
  void UpdateActive(GameObject& go);  // recomputes activeInHierarchy below go
  // The same for an object the caller holds an owner of (its handlers cannot free it).
  void UpdateActiveHeld(GameObject& go);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void AttachComponent(GameObject& go, Component& c);
  static Behaviour* AsBehaviour(Component* c);  // the component as a behaviour, or null
  void DestroyNow(Object& object);
  void DestroyGameObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void Forget(Behaviour& b);  // drops it from the frame lists
  void Destroy(const Ref<Object>& object, float delay);
  void RunDestroys();
  void Compact();

  // ---- scenes ----
  Scene& ActiveScene();
  void AddRoot(Scene& scene, const ObjectPtr<GameObject>& go);
  ObjectPtr<GameObject> DetachFromTree(GameObject& go);  // from its parent or scene
  void RequestScene(PendingScene request);
  void RunScene(const PendingScene& request);
  void RunHeldScenes();  // the held loads whose activation is now allowed
  void UnloadNow(Scene& scene);
  std::vector<Scene*> LoadedScenes();  // loaded scenes, then the kept objects' scene
  std::vector<GameObject*> CollectObjects(bool includeInactive);
  std::pair<Ref<GameObject>, Object*> Instantiate(const Ref<GameObject>& original, Transform* parent,
                                                  bool instantiateInWorldSpace, const Object* want);
  // Copies the object and what hangs below it, the copy's name with `suffix` appended (its
  // children's as they are), each copied component whose type points its references anew listed
  // in `copies`.
  ObjectPtr<GameObject> CopyTree(const GameObject& source, NameSuffix suffix,
                                 std::vector<Component*>& copies);
  // Enters each object, transform and component of the tree at `source` in `map` with its copy in
  // the tree CopyTree has just made of it: the trees stand as CopyTree left them, the copy
  // holding the same objects in the same order and the components that could be copied.
  static void MapTree(const GameObject& source, GameObject& copy, InstanceMap& map);

  // ---- tasks ----
  Coroutine StartTask(Behaviour& owner, Task task);
  void Resume(detail::TaskState& task);
  void StopTask(detail::TaskState& task);
  void StopTasksOf(Behaviour& owner);
  void EndTask(detail::TaskState& task);
  void RunTasks(TaskPhase phase);
  bool Ready(TaskPhase phase, const detail::Wait& wait) const;
  static uint8_t PhasesOf(detail::WaitKind kind);  // the phases whose test can end such a wait
  // With the counts by phase kept; `timed`: the wait is one for a time (counted apart, below).
  void SetPhases(detail::TaskState& task, uint8_t phases, bool timed = false);
  void BeginWait(detail::Wait& w, detail::WaitKind kind) const;  // `w` becomes a wait begun now

  // ---- frame ----
  void BeginFrameTime();
  void RunStarts();
  void RunFixedSteps();
  template <class M>
  void RunStep(M method, uint8_t step);
  void RunLateStep();         // the late walk, passing each run of resting behaviours by in one test
  void Unlist(Behaviour& b);  // empties its slots in the frame lists
  void Rest(Behaviour& b, const std::atomic<uint64_t>& count, uint64_t at);
  // Whether the late walk leaves the behaviour out: it rests and its count still reads its value
  // (else its rest ends there).
  static bool Resting(Behaviour& b);
  void LeaveStep(Behaviour& b, uint8_t step);  // a step's default ran: out of that step's list

  std::unique_ptr<Clock> m_clock;  // frame time source
  Engine* m_previous = nullptr;    // current before this one
  TimeState m_time;
  AppState m_app;
  MainThreadQueue m_mainThread;                  // actions from other threads
  std::vector<std::unique_ptr<Scene>> m_scenes;  // loaded, in load order
  std::unique_ptr<Scene> m_keptScene;            // DontDestroyOnLoad objects
  Scene* m_activeScene = nullptr;
  std::map<std::string, SceneManager::Builder, std::less<>> m_builders;
  std::vector<PendingScene> m_pendingScenes;  // asked for while busy
  std::vector<PendingScene> m_heldScenes;     // loads at 0.9 waiting for activation
  Delegate<void(Scene&)> m_sceneLoaded;
  Delegate<void(const std::string&)> m_sceneUnloaded;
  // Behaviours in the order they were enabled, by slot (null: gone). Packed at a frame's end once
  // an eighth of its slots are empty.
  struct FrameList {
    std::vector<Behaviour*> slots;
    std::size_t empty = 0;  // slots nulled since the last packing
  };
  static constexpr int kSteps = 3;  // fixed step, update, late update (Behaviour's Step bits)
  FrameList m_enabled;              // every enabled and active behaviour
  // By step: the enabled behaviours that have the step or may have it (its default has not run
  // yet), so that a step visits none of the thousands of widgets without one.
  FrameList m_stepLists[kSteps];
  // The late list's runs of slots whose behaviours (and empty slots) all rest on one count at one
  // value, found as the rests last changed: while nothing has begun or ended a rest since and the
  // count still reads the value, the walk passes the whole run by at once.
  struct RestRun {
    std::size_t begin = 0, end = 0;  // the slots [begin, end)
    const std::atomic<uint64_t>* on = nullptr;
    uint64_t at = 0;
  };
  std::vector<RestRun> m_restRuns;
  uint64_t m_restRunsAt = 0;  // the process's count of rest changes they were found at (0: none)
  void FindRestRuns(const FrameList& late);
  std::vector<Behaviour*> m_pendingStart;  // enabled, Start not yet run
  std::vector<Behaviour*> m_startBatch;    // the start phase's batch, emptied; its room kept
  std::vector<PendingDestroy> m_pendingDestroy;
  std::vector<std::shared_ptr<detail::TaskState>> m_tasks;  // in start order (ended: dropped later)
  std::size_t m_endedTasks = 0;                             // ended since the last packing
  uint64_t m_startedTasks = 0;                              // started, ever
  static constexpr int kTaskPhases = 3;                     // TaskPhase's values
  std::size_t m_waitingIn[kTaskPhases] = {};                // tasks whose phases hold each phase
  // Of the tasks waiting in the phase after the update, those waiting for a time, and no later
  // than the earliest time any of them waits for (it may be earlier: a task stopped since leaves
  // it as it was). While every waiter there waits for a time and the frame's time is before this,
  // none is due and the phase walks no task.
  std::size_t m_timedWaiting = 0;
  double m_timedDue = -std::numeric_limits<double>::infinity();
  uint64_t m_phaseSerial = 1;  // rises at each task phase
  int m_busy = 0;              // depth of frames and handler calls
  bool m_inFrame = false;
  bool m_allowRests = true;
  bool m_shutDown = false;
  bool m_shutdownPending = false;                             // asked for while busy
  std::map<std::type_index, std::shared_ptr<void>> m_states;  // by facility
};

}  // namespace engine
