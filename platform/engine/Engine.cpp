#include "platform/engine/Engine.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MemoryChecker.h"
#include "platform/engine/WatchedPoses.h"

namespace engine {
namespace {

std::atomic<Engine*> g_current{nullptr};
std::mutex g_defaultMutex;
// Held while the current engine and its time values change together (engines made or gone).
std::mutex g_currentMutex;
// Keeps the heap grown (no trim at its top, no fresh maps below 32 MB): scenes rebuilt whole re-fault.
void KeepHeap() {
  if constexpr (!kUnderMemoryChecker) {
    static const bool kept = [] {
      mallopt(M_TRIM_THRESHOLD, 1 << 30);
      mallopt(M_MMAP_THRESHOLD, 32 << 20);
      return true;
    }();
    (void)kept;
  }
}

Engine* g_default = nullptr;  // made on first use when no engine exists; never freed

}  // namespace

// ============================================================================================
// [SECTION] Construction and the current engine
// ============================================================================================

namespace {

// The default engine, made under the lock when no engine is current. Kept out of Current so
// that its common answer (an engine exists) is a load and a test, without the lock's frame.
[[gnu::cold, gnu::noinline]] Engine& CurrentOrDefault() {
  std::lock_guard lock(g_defaultMutex);
  if (Engine* e = g_current.load(std::memory_order_acquire)) return *e;
  g_default = new Engine();
  return *g_default;
}

// Engine::Current for this file's own callers: a function of the file alone, so the compiler
// puts its load and test in place (the public one may be replaced from outside when linked
// as a shared library, so calls to it stay calls).
inline Engine& CurrentEngine() {
  if (Engine* e = g_current.load(std::memory_order_acquire)) [[likely]]
    return *e;
  return CurrentOrDefault();
}

}  // namespace

Engine& Engine::Current() {
  return CurrentEngine();
}

detail::FrameTime& detail::CurrentOrDefaultTime() {
  return CurrentEngine().m_time;
}

Engine::Engine(std::unique_ptr<Clock> clock) : m_clock(std::move(clock)) {
  KeepHeap();
  if (!m_clock) m_clock = std::make_unique<VirtualClock>();
  m_time.startNow = m_time.lastNow = m_clock->Now();
  m_keptScene = std::make_unique<Scene>("DontDestroyOnLoad");
  m_scenes.push_back(std::make_unique<Scene>("Untitled"));
  m_activeScene = m_scenes.back().get();
  std::lock_guard lock(g_currentMutex);
  m_previous = g_current.exchange(this);
  detail::g_currentTime.store(&m_time, std::memory_order_release);
}

Engine::~Engine() {
  Shutdown();
  Engine* expected = this;
  std::lock_guard lock(g_currentMutex);
  if (g_current.compare_exchange_strong(expected, m_previous)) {
    detail::g_currentTime.store(m_previous ? &m_previous->m_time : nullptr, std::memory_order_release);
    return;
  }
  // Not the current one (a newer engine stands above it): it leaves the chain of engines the
  // newer ones go back to, so that none of them goes back to it once it is gone.
  for (Engine* e = expected; e != nullptr; e = e->m_previous) {
    if (e->m_previous == this) {
      e->m_previous = m_previous;
      break;
    }
  }
}

void Engine::PostToMainThread(MainThreadQueue::Action action) {
  Current().mainThread().Post(std::move(action));
}

template <class F>
void Engine::Call(F&& handler) {
  ++m_busy;
  RunGuarded(handler);
  --m_busy;
}

// ============================================================================================
// [SECTION] Frame loop
// ============================================================================================

void Engine::BeginFrameTime() {
  const double now = m_clock->Now();
  const double raw = std::max(0.0, now - m_time.lastNow);
  m_time.lastNow = now;
  m_time.unscaledDeltaTime = static_cast<float>(raw);
  m_time.unscaledTime += raw;
  const double scaled = std::min(raw, static_cast<double>(m_time.maximumDeltaTime)) * m_time.timeScale;
  m_time.deltaTime = static_cast<float>(scaled);
  m_time.time += scaled;
  ++m_time.frameCount;
}

void Engine::Step() {
  if (m_busy > 0 || m_shutDown) {
    Debug::LogError(m_shutDown ? "Engine::Step after shutdown" : "Engine::Step inside a frame or handler");
    return;
  }
  m_inFrame = true;
  ++m_busy;
  BeginFrameTime();
  m_mainThread.Drain();
  RunStarts();
  RunFixedSteps();
  RunStep([](Behaviour& b) { b.Update(); }, Behaviour::kUpdateStep);
  RunTasks(TaskPhase::AfterUpdate);
  RunLateStep();
  RunTasks(TaskPhase::EndOfFrame);
  RunDestroys();
  RunHeldScenes();
  while (!m_pendingScenes.empty()) {
    auto requests = std::move(m_pendingScenes);
    m_pendingScenes.clear();
    for (const auto& r : requests) RunScene(r);
  }
  Compact();
  --m_busy;
  m_inFrame = false;
  if (m_shutdownPending) Shutdown();
}

void Engine::Advance(double seconds) {
  if (VirtualClock* v = virtualClock()) {
    v->Advance(seconds);
  } else {
    Debug::LogError("Engine::Advance needs a virtual clock");
    return;
  }
  Step();
}

void Engine::RunRealTime(const std::function<bool()>& stop) {
  using SteadyClock = std::chrono::steady_clock;
  auto next = SteadyClock::now();
  while (!m_shutDown && !m_app.quitRequested && !(stop && stop())) {
    Step();
    const int fps = m_app.targetFrameRate > 0 ? m_app.targetFrameRate : 60;
    const auto frame = std::chrono::nanoseconds(1000000000LL / fps);
    next += frame;
    const auto now = SteadyClock::now();
    if (next + frame < now) next = now;  // fell behind: pace from here, do not catch up
    std::this_thread::sleep_until(next);
  }
}

void Engine::RunStarts() {
  // The batch and the queue trade their rooms, so that neither grows again from empty at the
  // next login's hundreds of new behaviours.
  std::vector<Behaviour*> batch = std::move(m_startBatch);
  while (!m_pendingStart.empty()) {
    batch.swap(m_pendingStart);  // the queue takes the batch's emptied room for the Starts' enables
    for (Behaviour* b : batch) b->m_startPending = false;
    for (Behaviour* b : batch) {
      if (b->m_started || !b->m_enabledCalled) continue;  // disabled again before its turn
      b->m_started = true;
      Call([b] { b->Start(); });
    }
    batch.clear();
  }
  m_startBatch = std::move(batch);
}

namespace {

// The list index of a step (Behaviour's Step bits: 1, 2, 4).
int StepIndex(uint8_t step) {
  return std::countr_zero(step);
}

// Counts, for the whole process, each rest begun or ended, so that an engine's runs of resting
// behaviours (FindRestRuns) hold while it stands. Every engine's runs read it, since a
// behaviour's rest may change while another engine is current.
constinit std::atomic<uint64_t> s_restChanges{1};

void NoteRestChange() {
  s_restChanges.fetch_add(1, std::memory_order_relaxed);
}

uint64_t RestChanges() {
  return s_restChanges.load(std::memory_order_relaxed);
}

}  // namespace

// Inline in the walk: a few loads for each resting behaviour it passes over.
inline bool Engine::Resting(Behaviour& b) {
  if (b.m_restOn->load(std::memory_order_relaxed) == b.m_restAt) return true;
  b.Wake();
  return false;
}

// `method` calls the step's handler of a behaviour; as a lambda of its own type it is a plain
// virtual call, without the dispatch of a pointer to a member function. A behaviour whose class
// has no handler of the step takes itself out of the list in the default's call (LeaveStep), so
// the walk tests nothing after a call.
template <class M>
void Engine::RunStep(M method, uint8_t step) {
  FrameList& list = m_stepLists[StepIndex(step)];
  const size_t n = list.slots.size();  // enabled during this step: from the next frame on
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list.slots[i];
    if (!b || !b->m_started) continue;
    // The steps run only inside Step, which counts itself busy for the whole frame: a step's
    // handler sees the engine busy without a count of its own.
    RunGuarded([&] { method(*b); });
  }
}

// The late walk: as RunStep's walk, with rests. A run of slots found with one rest (FindRestRuns)
// is passed by in one test while no rest has changed since it was found and its count still
// reads the value: each of its behaviours would be found resting and left out, and its empty
// slots passed by, since none is filled again before a packing (after which the runs are found
// anew). Any other slot, or a run whose test fails, is visited one by one.
void Engine::RunLateStep() {
  FrameList& list = m_stepLists[StepIndex(Behaviour::kLateUpdateStep)];
  const size_t n = list.slots.size();  // enabled during this step: from the next frame on
  if (m_restRunsAt != RestChanges()) FindRestRuns(list);
  size_t run = 0;
  for (size_t i = 0; i < n; ++i) {
    if (run < m_restRuns.size() && m_restRuns[run].begin == i) {
      const RestRun& r = m_restRuns[run++];
      if (m_restRunsAt == RestChanges() && r.on->load(std::memory_order_relaxed) == r.at) {
        i = r.end - 1;
        continue;
      }
    }
    Behaviour* b = list.slots[i];
    if (!b || !b->m_started || (b->m_restOn && Resting(*b))) continue;
    RunGuarded([b] { b->LateUpdate(); });
  }
}

// Runs of at least two resting behaviours with the same count and value, each run from a resting
// behaviour to the last slot before the next behaviour of another rest, awake or not started
// (empty slots between them belong to the run).
void Engine::FindRestRuns(const FrameList& late) {
  m_restRuns.clear();
  m_restRunsAt = RestChanges();
  RestRun run;
  size_t members = 0;
  const auto close = [&] {
    if (members >= 2) m_restRuns.push_back(run);
    members = 0;
  };
  for (size_t i = 0; i < late.slots.size(); ++i) {
    const Behaviour* b = late.slots[i];
    if (!b) {
      if (members > 0) run.end = i + 1;
      continue;
    }
    if (!b->m_started || !b->m_restOn) {
      close();
      continue;
    }
    if (members > 0 && b->m_restOn == run.on && b->m_restAt == run.at) {
      run.end = i + 1;
      ++members;
      continue;
    }
    close();
    run = {i, i + 1, b->m_restOn, b->m_restAt};
    members = 1;
  }
  close();
}

namespace {

// Empties the slot of a frame list (the engine's enabled list or a step's) where it holds the
// behaviour; false when it holds another or none (a slot of another engine's list).
template <class List>
bool Vacate(List& list, int slot, const Behaviour& b) {
  if (slot < 0 || static_cast<size_t>(slot) >= list.slots.size() ||
      list.slots[static_cast<size_t>(slot)] != &b)
    return false;
  list.slots[static_cast<size_t>(slot)] = nullptr;
  ++list.empty;
  return true;
}

}  // namespace

// A resting behaviour keeps its slots: the late walks pass over it while its count holds, and
// the first one to find the count moved calls it in its place, in the same walk as an awake one.
void Engine::Rest(Behaviour& b, const std::atomic<uint64_t>& count, uint64_t at) {
  if (!m_allowRests || !b.m_enabledCalled) return;
  b.m_restOn = &count;
  b.m_restAt = at;
  NoteRestChange();
}

void Behaviour::Wake() {
  if (!m_restOn) return;
  m_restOn = nullptr;
  NoteRestChange();
}

void Behaviour::RestWhile(const std::atomic<std::uint64_t>& count, std::uint64_t at) {
  CurrentEngine().Rest(*this, count, at);
}

// The default of a step, run by the step's walk of the current engine: the class has no handler
// of the step, so the behaviour leaves its list (where its slot holds it) and neither it nor a
// later behaviour of its type is listed for it again. A slot that does not hold it (another
// engine's walk) is left as it is.
void Engine::LeaveStep(Behaviour& b, uint8_t step) {
  b.m_defaultSteps |= step;
  if (b.m_type && (b.m_type->defaultSteps.load(std::memory_order_relaxed) & step) == 0)
    b.m_type->defaultSteps.fetch_or(step, std::memory_order_relaxed);
  const int index = StepIndex(step);
  FrameList& list = m_stepLists[index];
  if (int& slot = b.m_stepSlots[index]; Vacate(list, slot, b)) slot = -1;
}

void Behaviour::FixedUpdate() {
  CurrentEngine().LeaveStep(*this, kFixedUpdateStep);
}
void Behaviour::Update() {
  CurrentEngine().LeaveStep(*this, kUpdateStep);
}
void Behaviour::LateUpdate() {
  CurrentEngine().LeaveStep(*this, kLateUpdateStep);
}

void Engine::RunFixedSteps() {
  const double step = m_time.fixedDeltaTime;
  const FrameList& fixed = m_stepLists[StepIndex(Behaviour::kFixedUpdateStep)];
  // A small tolerance keeps float rounding from dropping a step that is due.
  while (m_time.fixedTime + step <= m_time.time + 1e-7) {
    m_time.fixedTime += step;
    m_time.inFixedStep = true;
    // With every slot empty (none has a fixed step, or the first step of the frame showed it has
    // none), the step has no behaviour to call.
    if (fixed.empty < fixed.slots.size())
      RunStep([](Behaviour& b) { b.FixedUpdate(); }, Behaviour::kFixedUpdateStep);
    RunTasks(TaskPhase::FixedStep);
    m_time.inFixedStep = false;
  }
}

namespace {

// Packs the list once an eighth of it is empty, so that a frame that takes a few behaviours away
// does not walk all the others; `slotOf` is where a behaviour keeps its index in the list. The
// behaviours before the first empty slot keep their indices, so only those after it are moved
// and told their new index. True when it packed.
template <class List, class SlotOf>
bool Pack(List& list, SlotOf slotOf) {
  if (list.empty == 0 || list.empty * 8 < list.slots.size()) return false;
  auto& slots = list.slots;
  size_t out = static_cast<size_t>(std::find(slots.begin(), slots.end(), nullptr) - slots.begin());
  for (size_t i = out + 1; i < slots.size(); ++i) {
    Behaviour* b = slots[i];
    if (!b) continue;
    slotOf(*b) = static_cast<int>(out);
    slots[out++] = b;
  }
  slots.resize(out);
  list.empty = 0;
  return true;
}

}  // namespace

void Engine::Compact() {
  Pack(m_enabled, [](Behaviour& b) -> int& { return b.m_slot; });
  for (int k = 0; k < kSteps; ++k) {
    if (Pack(m_stepLists[k], [k](Behaviour& b) -> int& { return b.m_stepSlots[k]; }) &&
        k == StepIndex(Behaviour::kLateUpdateStep))
      m_restRunsAt = 0;  // the late list's slots moved: its runs of rests are found again
  }
  if (m_endedTasks == 0) return;
  std::erase_if(m_tasks, [](const auto& t) { return t->ended; });
  m_endedTasks = 0;
}

void Engine::SetPaused(bool paused) {
  m_app.paused = paused;
  const auto snapshot = m_enabled.slots;
  for (Behaviour* b : snapshot) {
    if (b && b->m_enabledCalled) Call([b, paused] { b->OnApplicationPause(paused); });
  }
}

void Engine::SetFocused(bool focused) {
  m_app.focused = focused;
  const auto snapshot = m_enabled.slots;
  for (Behaviour* b : snapshot) {
    if (b && b->m_enabledCalled) Call([b, focused] { b->OnApplicationFocus(focused); });
  }
}

void Engine::Shutdown() {
  if (m_shutDown) return;
  if (m_busy > 0) {
    // Asked for by a handler: objects on the call stack must live until the frame is over.
    m_shutdownPending = true;
    m_app.quitRequested = true;
    return;
  }
  ++m_busy;
  const auto snapshot = m_enabled.slots;
  for (Behaviour* b : snapshot) {
    if (b && b->m_enabledCalled) Call([b] { b->OnApplicationQuit(); });
  }
  --m_busy;
  m_shutDown = true;
  for (auto& scene : m_scenes) UnloadNow(*scene);
  UnloadNow(*m_keptScene);
  for (auto& t : m_tasks) StopTask(*t);
  m_tasks.clear();
  m_endedTasks = 0;
  for (std::size_t& waiting : m_waitingIn) waiting = 0;
  m_timedWaiting = 0;
  m_pendingScenes.clear();
  m_heldScenes.clear();
  m_pendingDestroy.clear();
  m_mainThread.Clear();  // actions posted for a frame that will not come are dropped
}

// ============================================================================================
// [SECTION] Activation and component lifecycle
// ============================================================================================

// Behaviours mark themselves when they are made, so the walks over every component need no
// cast (whose failing search of the class tree, for every transform, was the dearest case).
Behaviour* Engine::AsBehaviour(Component* c) {
  return c->m_isBehaviour ? static_cast<Behaviour*>(c) : nullptr;
}

namespace {

// Whether an object is to be active in the hierarchy: active itself, not destroyed, and below an
// object active in the hierarchy or a root of a scene. Put in place in the activation walk, which
// asks it once for each object it visits.
[[gnu::always_inline]] inline bool ToBeActive(const GameObject& go) {
  const Transform* parent = go.transform().parent();
  const bool inScene = parent ? parent->gameObject().activeInHierarchy() : go.scene() != nullptr;
  return go.activeSelf() && inScene && !go.IsDestroyed();
}

}  // namespace

void Engine::UpdateActive(GameObject& go) {
  if (ToBeActive(go) == go.m_activeInHierarchy) return;
  const auto keep = go.shared_from_this();  // a handler may let go of the object's last owner
  UpdateActiveHeld(go);
}

void Engine::UpdateActiveHeld(GameObject& go) {
  const bool active = ToBeActive(go);
  if (active == go.m_activeInHierarchy) return;
  go.m_activeInHierarchy = active;
  // Index loop: components added by a handler are handled by AddComponent itself.
  for (size_t i = 0; i < go.m_components.size(); ++i) {
    // AsBehaviour's test in place (a function of the library, it is a call here otherwise).
    Component* c = go.m_components[i].get();
    if (!c->m_isBehaviour) continue;
    Behaviour* b = static_cast<Behaviour*>(c);
    if (active) {
      if (!go.m_activeInHierarchy) break;  // a handler deactivated it again
      if (!b->m_awoken) {
        b->m_awoken = true;
        Call([b] { b->Awake(); });
      }
      if (b->m_enabled && !b->m_enabledCalled && go.m_activeInHierarchy) EnableBehaviour(*b);
    } else {
      if (go.m_activeInHierarchy) break;  // a handler activated it again
      StopTasksOf(*b);
      if (b->m_enabledCalled) DisableBehaviour(*b);
    }
  }
  // The children as they were before the first handler ran (a handler may add, move or destroy
  // some), each held while its part of the walk runs; one child, the most common case, is held
  // without copying the list.
  const auto& current = go.m_transform.m_children;
  if (current.size() == 1) {
    const auto only = current.front();
    if (only->m_transform.m_parent == &go.m_transform) UpdateActiveHeld(*only);
    return;
  }
  if (current.empty()) return;
  const auto children = current;
  for (const auto& child : children) {
    if (child->m_transform.m_parent == &go.m_transform) UpdateActiveHeld(*child);
  }
}

namespace {

// Takes a behaviour queued for the start phase (`pending` its queued mark) off the queue. Searched
// from the back: a behaviour disabled or forgotten before its start was mostly enabled just now.
void DropPendingStart(std::vector<Behaviour*>& queue, Behaviour& b, bool& pending) {
  if (!pending) return;
  const auto found = std::find(queue.rbegin(), queue.rend(), &b);
  if (found != queue.rend()) queue.erase(std::next(found).base());
  pending = false;
}

}  // namespace

void Engine::EnableBehaviour(Behaviour& b) {
  b.m_enabledCalled = true;
  b.m_slot = static_cast<int>(m_enabled.slots.size());
  m_enabled.slots.push_back(&b);
  // The steps its type was found to have none of are left out at once, as its own defaults
  // would leave them at its first frame.
  if (b.m_type) b.m_defaultSteps |= b.m_type->defaultSteps.load(std::memory_order_relaxed);
  // Read once: the lists' appends store pointers, which the compiler must otherwise assume may
  // change the mark between the steps.
  const unsigned defaultSteps = b.m_defaultSteps;
  for (int k = 0; k < kSteps; ++k) {
    if ((defaultSteps & (1u << k)) != 0) continue;  // its class has none: never listed again
    b.m_stepSlots[k] = static_cast<int>(m_stepLists[k].slots.size());
    m_stepLists[k].slots.push_back(&b);
  }
  if (!b.m_started && !b.m_startPending) {
    b.m_startPending = true;
    m_pendingStart.push_back(&b);
  }
  Call([&b] { b.OnEnable(); });
}

void Engine::DisableBehaviour(Behaviour& b) {
  b.m_enabledCalled = false;
  Unlist(b);
  // Its Start is queued again when it is enabled again; a disabled behaviour stays in no list of
  // the engine's, so that one let go before the start phase is never read there.
  DropPendingStart(m_pendingStart, b, b.m_startPending);
  Call([&b] { b.OnDisable(); });
}

void Engine::Unlist(Behaviour& b) {
  const auto drop = [&b](FrameList& list, int& slot) {
    Vacate(list, slot, b);
    slot = -1;
  };
  drop(m_enabled, b.m_slot);
  for (int k = 0; k < kSteps; ++k) drop(m_stepLists[k], b.m_stepSlots[k]);
  b.Wake();
}

void Engine::Forget(Behaviour& b) {
  // Its on flag goes without OnDisable (which would have told whoever watches it): counted as a
  // watched change, so that a reader of the flag resting on that count (RestWhile) looks again.
  if (b.m_enabledCalled) WatchedPoses::Note();
  Unlist(b);
  b.m_enabledCalled = false;
  DropPendingStart(m_pendingStart, b, b.m_startPending);
  StopTasksOf(b);
}

void Engine::AttachComponent(GameObject& go, Component& c) {
  if (!go.m_activeInHierarchy) return;  // a template or an inactive object: nothing runs yet
  Behaviour* b = AsBehaviour(&c);
  if (!b) return;
  b->m_awoken = true;
  Call([b] { b->Awake(); });
  if (b->m_enabled && !b->m_enabledCalled && go.m_activeInHierarchy && !b->IsDestroyed()) EnableBehaviour(*b);
}

// ============================================================================================
// [SECTION] Destroy
// ============================================================================================

void Engine::Destroy(const Ref<Object>& object, float delay) {
  if (!object) return;
  m_pendingDestroy.push_back({object, m_time.time + std::max(0.0f, delay)});
}

void Engine::RunDestroys() {
  // Destroys asked for by OnDestroy handlers run in the same phase.
  for (;;) {
    std::vector<Ref<Object>> due;
    std::erase_if(m_pendingDestroy, [&](const PendingDestroy& p) {
      if (p.due > m_time.time + 1e-9) return false;
      due.push_back(p.object);
      return true;
    });
    if (due.empty()) break;
    for (const auto& ref : due) {
      if (Object* o = ref.Get()) DestroyNow(*o);
    }
  }
}

void Engine::DestroyNow(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    DestroyComponentNow(*c);
  }
}

void Engine::DestroyGameObjectNow(GameObject& go) {
  if (go.IsDestroyed()) return;
  auto keep = std::static_pointer_cast<GameObject>(go.shared_from_this());
  // 1. OnDisable down the tree while it is still whole.
  std::function<void(GameObject&)> disable = [&](GameObject& o) {
    if (o.m_activeInHierarchy) {
      o.m_activeInHierarchy = false;
      for (size_t i = 0; i < o.m_components.size(); ++i) {
        if (Behaviour* b = AsBehaviour(o.m_components[i].get())) {
          StopTasksOf(*b);
          if (b->m_enabledCalled) DisableBehaviour(*b);
        }
      }
    }
    const auto children = o.m_transform.m_children;
    for (const auto& child : children) disable(*child);
  };
  // 2. OnDestroy of every component that woke, then mark everything destroyed.
  std::function<void(GameObject&)> destroy = [&](GameObject& o) {
    if (o.IsDestroyed()) return;
    const auto components = o.m_components;
    for (const auto& c : components) {
      if (Behaviour* b = AsBehaviour(c.get()); b && b->m_awoken && !b->IsDestroyed()) {
        b->m_awoken = false;
        Call([b] { b->OnDestroy(); });
      }
    }
    o.m_destroyed = true;
    o.m_activeInHierarchy = false;
    for (const auto& c : o.m_components) {
      c->m_destroyed = true;
      if (Behaviour* b = AsBehaviour(c.get())) Forget(*b);
    }
    const auto children = o.m_transform.m_children;
    for (const auto& child : children) destroy(*child);
  };
  disable(go);
  destroy(go);
  DetachFromTree(go);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.IsDestroyed()) return;
  if (dynamic_cast<Transform*>(&c)) {
    Debug::LogError("Destroy: the transform of '" + c.name() + "' cannot be destroyed; destroy the object");
    return;
  }
  GameObject& go = c.gameObject();
  auto keep = c.shared_from_this();
  if (Behaviour* b = AsBehaviour(&c)) {
    StopTasksOf(*b);
    if (b->m_enabledCalled) DisableBehaviour(*b);
    if (b->m_awoken) {
      b->m_awoken = false;
      Call([b] { b->OnDestroy(); });
    }
    Forget(*b);
  }
  c.m_destroyed = true;
  std::erase_if(go.m_components, [&](const auto& p) { return p.get() == &c; });
}

// ============================================================================================
// [SECTION] Scenes and the tree
// ============================================================================================

Scene& Engine::ActiveScene() {
  if (!m_activeScene) {
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_activeScene = m_scenes.back().get();
  }
  return *m_activeScene;
}

void Engine::AddRoot(Scene& scene, const ObjectPtr<GameObject>& go) {
  go->m_transform.m_parent = nullptr;
  go->m_transform.m_scene = &scene;
  go->m_transform.Changed();
  scene.m_roots.push_back(go);
}

ObjectPtr<GameObject> Engine::DetachFromTree(GameObject& go) {
  Transform& t = go.m_transform;
  ObjectList* list = nullptr;
  if (t.m_parent) {
    list = &t.m_parent->m_children;
  } else if (t.m_scene) {
    list = &t.m_scene->m_roots;
  }
  // The list's owner is moved out to the caller, without a count taken and given back.
  ObjectPtr<GameObject> keep;
  if (list) {
    // An object is listed once; the newest ones (the first to go, as a rule) stand at the end.
    const auto found =
        std::find_if(list->rbegin(), list->rend(), [&](const auto& p) { return p.get() == &go; });
    if (found != list->rend()) {
      keep = std::move(*found);
      list->erase(std::next(found).base());
    }
  }
  if (!keep) keep = std::static_pointer_cast<GameObject>(go.shared_from_this());
  t.m_parent = nullptr;
  t.m_scene = nullptr;
  t.Changed();
  return keep;
}

std::vector<Scene*> Engine::LoadedScenes() {
  std::vector<Scene*> scenes;
  for (auto& s : m_scenes) scenes.push_back(s.get());
  scenes.push_back(m_keptScene.get());
  return scenes;
}

void Engine::RequestScene(PendingScene request) {
  if (m_busy > 0) {
    m_pendingScenes.push_back(std::move(request));
  } else {
    RunScene(request);
  }
}

void Engine::UnloadNow(Scene& scene) {
  ++m_busy;
  const auto roots = scene.m_roots;
  for (const auto& root : roots) DestroyGameObjectNow(*root);
  --m_busy;
}

void Engine::RunScene(const PendingScene& request) {
  if (request.unload) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(),
                           [&](const auto& s) { return s->name() == request.name; });
    if (it == m_scenes.end() || m_scenes.size() == 1) {
      Debug::LogError("UnloadScene: '" + request.name + "' is not a loaded scene that can be unloaded");
    } else {
      std::unique_ptr<Scene> scene = std::move(*it);
      m_scenes.erase(it);
      UnloadNow(*scene);
      scene->m_loaded = false;
      if (m_activeScene == scene.get()) m_activeScene = m_scenes.front().get();
      Call([&] { m_sceneUnloaded.Invoke(scene->name()); });
    }
    if (request.operation) request.operation->Complete();
    return;
  }
  auto builder = m_builders.find(request.name);
  if (builder == m_builders.end()) {
    Debug::LogError("LoadScene: no scene is registered as '" + request.name + "'");
    if (request.operation) request.operation->Complete();
    return;
  }
  if (request.operation && !request.operation->allowSceneActivation()) {
    request.operation->SetProgress(0.9f);
    m_heldScenes.push_back(request);
    return;
  }
  if (request.mode == LoadSceneMode::Single) {
    auto old = std::move(m_scenes);
    m_scenes.clear();
    m_activeScene = nullptr;
    for (auto& s : old) {
      UnloadNow(*s);
      s->m_loaded = false;
    }
  }
  m_scenes.push_back(std::make_unique<Scene>(request.name));
  Scene* scene = m_scenes.back().get();
  Scene* previousActive = m_activeScene;
  m_activeScene = scene;
  auto build = builder->second;  // the builder may register scenes itself
  Call([&] { build(*scene); });
  if (request.mode == LoadSceneMode::Additive && previousActive) m_activeScene = previousActive;
  if (request.operation) request.operation->Complete();
  Call([&] { m_sceneLoaded.Invoke(*scene); });
}

void Engine::RunHeldScenes() {
  std::vector<PendingScene> ready;
  std::erase_if(m_heldScenes, [&](const PendingScene& held) {
    if (!held.operation->allowSceneActivation()) return false;
    ready.push_back(held);
    return true;
  });
  for (const auto& request : ready) RunScene(request);
}

std::vector<GameObject*> Engine::CollectObjects(bool includeInactive) {
  std::vector<GameObject*> all;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!includeInactive && !o.m_activeInHierarchy) return;
    all.push_back(&o);
    for (const auto& c : o.m_transform.m_children) visit(*c);
  };
  for (Scene* scene : LoadedScenes()) {
    for (const auto& root : scene->m_roots) visit(*root);
  }
  return all;
}

// ============================================================================================
// [SECTION] Instantiate
// ============================================================================================

ObjectPtr<GameObject> Engine::CopyTree(const GameObject& source, NameSuffix suffix,
                                       std::vector<Component*>& copies) {
  // The object's own state comes with its construction, its component list sized for the source's.
  auto go = MakeObject<GameObject>(GameObject::Key{}, source, suffix);
  const Transform& st = source.m_transform;
  Transform& t = go->m_transform;
  if (!st.m_children.empty()) t.m_children.reserve(st.m_children.size());  // most objects copied have none
  for (size_t i = 1; i < source.m_components.size(); ++i) {
    const Component& c = *source.m_components[i];
    if (!c.m_type || !c.m_type->cloner) {
      Debug::LogError("Instantiate: a component of '" + source.name() + "' cannot be copied; left out");
      continue;
    }
    ObjectPtr<Component> copy = c.m_type->cloner(c);
    copy->m_gameObject = go.get();
    copy->m_type = c.m_type;
    if (copy->m_type->remaps) copies.push_back(copy.get());  // the others have nothing to point anew
    go->m_components.push_back(std::move(copy));
  }
  for (const auto& child : st.m_children) {
    auto childCopy = CopyTree(*child, {}, copies);
    childCopy->m_transform.m_parent = &t;
    t.m_children.push_back(std::move(childCopy));
  }
  return go;
}

void Engine::MapTree(const GameObject& source, GameObject& copy, InstanceMap& map) {
  map.Add(&source, &copy);
  map.Add(&source.m_transform, &copy.m_transform);
  std::size_t made = 1;  // the copy's components after its transform, in the source's order
  for (std::size_t i = 1; i < source.m_components.size(); ++i) {
    const Component& c = *source.m_components[i];
    if (c.m_type && c.m_type->cloner) map.Add(&c, copy.m_components[made++].get());  // others were left out
  }
  const ObjectList& children = source.m_transform.m_children;
  for (std::size_t i = 0; i < children.size(); ++i)
    MapTree(*children[i], *copy.m_transform.m_children[i], map);
}

namespace {

// What one Instantiate works with: the map from originals to copies and the copied components
// whose types point their references anew.
// Both are kept from one copy to the next (a copy made from a handler of another takes a pair of
// its own), so that copying a small tree allocates neither list again.
struct CopyLists {
  InstanceMap map;  // when filled: two entries an object (it and its transform) and one a component
  std::vector<Component*> copies;
};

// Lists of a copy with more entries than this (objects, transforms and components) are let go
// after it instead of kept: a large window's would hold its room for good.
constexpr std::size_t kKeptCopyEntries = 1024;

// Takes a pair from the thread's spares (or a new one) and gives it back emptied.
class BorrowedCopyLists {
 public:
  BorrowedCopyLists() {
    if (Spares().empty()) {
      m_lists = std::make_unique<CopyLists>();
    } else {
      m_lists = std::move(Spares().back());
      Spares().pop_back();
    }
  }
  ~BorrowedCopyLists() {
    if (m_lists->map.size() > kKeptCopyEntries) return;
    m_lists->map.clear();
    m_lists->copies.clear();
    Spares().push_back(std::move(m_lists));
  }
  BorrowedCopyLists(const BorrowedCopyLists&) = delete;
  BorrowedCopyLists& operator=(const BorrowedCopyLists&) = delete;
  CopyLists& operator*() const { return *m_lists; }

 private:
  static std::vector<std::unique_ptr<CopyLists>>& Spares() {
    thread_local std::vector<std::unique_ptr<CopyLists>> spares;
    return spares;
  }
  std::unique_ptr<CopyLists> m_lists;
};

}  // namespace

std::pair<Ref<GameObject>, Object*> Engine::Instantiate(const Ref<GameObject>& original, Transform* parent,
                                                        bool instantiateInWorldSpace, const Object* want) {
  const GameObject* source = original.Get();
  if (!source) throw NullReferenceException("Instantiate: the object to copy is absent");
  const BorrowedCopyLists lists;
  InstanceMap& map = (*lists).map;
  std::vector<Component*>& copies = (*lists).copies;
  // The root's name is made with its suffix: a failing copy leaves no trace.
  ObjectPtr<GameObject> copy = CopyTree(*source, "(Clone)", copies);
  // Only a copy with components that point their references anew, or one asked for the copy of
  // one of its parts, looks originals up: the others (most copies) list none.
  if (!copies.empty() || want) MapTree(*source, *copy, map);
  Transform& t = copy->m_transform;
  const Transform& st = source->m_transform;
  if (parent && !parent->IsDestroyed()) {
    const glm::vec3 worldPosition = st.position();
    const glm::quat worldRotation = st.rotation();
    t.m_parent = parent;
    t.Changed();
    parent->m_children.push_back(copy);
    if (instantiateInWorldSpace) {
      t.SetPosition(worldPosition);
      t.SetRotation(worldRotation);
    }
  } else {
    t.m_localPosition = st.position();
    t.m_localRotation = st.rotation();
    AddRoot(ActiveScene(), copy);
  }
  for (Component* c : copies) {
    Call([c, &map] { c->RemapReferences(map); });
  }
  UpdateActiveHeld(*copy);
  return {Ref<GameObject>(copy), want ? map.Find(want) : nullptr};
}

// ============================================================================================
// [SECTION] Tasks
// ============================================================================================

Coroutine Engine::StartTask(Behaviour& owner, Task task) {
  auto state = std::make_shared<detail::TaskState>();
  state->handle = task.m_handle;
  task.m_handle = {};
  state->owner = &owner;
  ++owner.m_taskCount;
  ++m_startedTasks;
  m_tasks.push_back(state);
  Resume(*state);
  return Coroutine(state);
}

namespace {

// A task phase's bit in TaskState::phases.
constexpr uint8_t PhaseBit(int phase) {
  return static_cast<uint8_t>(1u << phase);
}

// Gives a wait the values of a new one in place: its condition and operation (mostly none) are
// let go only when it holds one, instead of a new wait made and moved over it.
void ClearWait(detail::Wait& w) {
  w.kind = detail::WaitKind::None;
  w.frame = 0;
  w.serial = 0;
  w.until = 0;
  w.want = true;
  if (w.condition) w.condition = nullptr;
  if (w.operation) w.operation.reset();
}

}  // namespace

uint8_t Engine::PhasesOf(detail::WaitKind kind) {
  using detail::WaitKind;
  switch (kind) {
    case WaitKind::None: return 0;  // nothing ends it
    case WaitKind::FixedStep: return PhaseBit(static_cast<int>(TaskPhase::FixedStep));
    case WaitKind::EndOfFrame: return PhaseBit(static_cast<int>(TaskPhase::EndOfFrame));
    default: return PhaseBit(static_cast<int>(TaskPhase::AfterUpdate));
  }
}

void Engine::SetPhases(detail::TaskState& task, uint8_t phases, bool timed) {
  for (int phase = 0; phase < kTaskPhases; ++phase) {
    const uint8_t bit = PhaseBit(phase);
    if ((task.phases & bit) != 0) --m_waitingIn[phase];
    if ((phases & bit) != 0) ++m_waitingIn[phase];
  }
  task.phases = phases;
  m_timedWaiting -= task.timed ? 1 : 0;
  m_timedWaiting += timed ? 1 : 0;
  task.timed = timed;
}

void Engine::Resume(detail::TaskState& task) {
  if (task.ended || !task.handle) return;
  ClearWait(task.handle.promise().wait);
  SetPhases(task, 0);
  task.running = true;
  ++m_busy;
  task.handle.resume();  // the promise catches what the body throws
  --m_busy;
  task.running = false;
  if (task.handle.done() || task.stopRequested) {
    EndTask(task);
    return;
  }
  const detail::Wait& wait = task.handle.promise().wait;
  const bool timed = wait.kind == detail::WaitKind::Seconds;
  SetPhases(task, PhasesOf(wait.kind), timed);
  if (timed) m_timedDue = std::min(m_timedDue, wait.until);
}

void Engine::EndTask(detail::TaskState& task) {
  if (task.ended) return;
  task.ended = true;
  SetPhases(task, 0);
  ++m_endedTasks;
  if (task.owner) {
    --task.owner->m_taskCount;
    task.owner = nullptr;
  }
  if (task.handle) {
    auto handle = task.handle;
    task.handle = {};
    handle.destroy();
  }
}

void Engine::StopTask(detail::TaskState& task) {
  if (task.ended) return;
  if (task.running) {
    // Stopping itself (or its caller's chain): end once it next suspends.
    task.stopRequested = true;
    if (task.owner) {
      --task.owner->m_taskCount;
      task.owner = nullptr;
    }
    return;
  }
  EndTask(task);
}

void Engine::StopTasksOf(Behaviour& owner) {
  if (owner.m_taskCount == 0) return;
  const auto tasks = m_tasks;
  for (const auto& t : tasks) {
    if (t->owner == &owner) StopTask(*t);
  }
}

// Put in place in RunTasks, its only caller: the phase's test is a few compares per task.
[[gnu::always_inline]] inline bool Engine::Ready(TaskPhase phase, const detail::Wait& w) const {
  using detail::WaitKind;
  switch (phase) {
    case TaskPhase::FixedStep: return w.kind == WaitKind::FixedStep && w.serial < m_phaseSerial;
    case TaskPhase::EndOfFrame: return w.kind == WaitKind::EndOfFrame && w.serial < m_phaseSerial;
    case TaskPhase::AfterUpdate: break;
  }
  if (w.frame >= m_time.frameCount) return false;  // never in the frame the wait began
  switch (w.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return m_time.time >= w.until;
    case WaitKind::RealSeconds: return m_time.lastNow - m_time.startNow >= w.until;
    case WaitKind::Condition: return w.condition() == w.want;
    case WaitKind::Operation: return !w.operation || w.operation->isDone();
    default: return false;
  }
}

void Engine::RunTasks(TaskPhase phase) {
  ++m_phaseSerial;
  const size_t waiting = m_waitingIn[static_cast<int>(phase)];
  if (waiting == 0) return;  // no task waits for this phase
  if (phase == TaskPhase::AfterUpdate) {
    // Every waiter waits for a time, and the earliest of them is still to come: none is due.
    if (waiting == m_timedWaiting && m_time.time < m_timedDue) return;
    // Found anew: by this walk for the waits it leaves waiting, by Resume for those begun now.
    m_timedDue = std::numeric_limits<double>::infinity();
  }
  const uint8_t bit = PhaseBit(static_cast<int>(phase));
  const size_t n = m_tasks.size();  // started during this phase: from the next phase on
  for (size_t i = 0; i < n; ++i) {
    // The list keeps its tasks until the frame's end (Compact), so a plain pointer stays good while
    // a task resumed here starts others and the list moves, without an owner count per task.
    detail::TaskState* task = m_tasks[i].get();
    // A wait that this phase cannot end is passed by (its test here would answer no and call
    // nothing), so the tasks of the other phases cost one test each; the order of starting stays.
    if ((task->phases & bit) == 0) continue;
    if (task->ended || !task->handle) continue;
    // A wait that calls nothing out while it is tested (any but a condition's or an operation's;
    // the most common, a wait for a time, runs the labels' and time-outs' once-a-second loops)
    // cannot stop its own task in the test: it is tested without the guard.
    if (const detail::Wait& w = task->handle.promise().wait;
        w.kind != detail::WaitKind::Condition && w.kind != detail::WaitKind::Operation) {
      if (Ready(phase, w)) {
        Resume(*task);
      } else if (w.kind == detail::WaitKind::Seconds) {
        m_timedDue = std::min(m_timedDue, w.until);
      }
      continue;
    }
    bool ready = false;
    ++m_busy;
    // Marked running while its wait is tested: a condition that stops its own task (stopping its
    // owner's tasks, deactivating or destroying the owner) only asks for the stop, so the frame
    // holding the condition is destroyed once the condition has returned, never during its call.
    task->running = true;
    const bool tested = RunGuarded([&] { ready = Ready(phase, task->handle.promise().wait); });
    task->running = false;
    --m_busy;
    if (task->stopRequested) {
      EndTask(*task);  // stopped by its own condition: it ends as stopped, not resumed
    } else if (!tested) {
      StopTask(*task);  // its condition failed: the task ends
    } else if (ready) {
      Resume(*task);
    }
  }
}

// ============================================================================================
// [SECTION] Task promise and handles
// ============================================================================================

void Task::promise_type::unhandled_exception() noexcept {
  RunGuarded([] { throw; });
}

// A wait that begins now: it is never over within the frame (or task phase) it began in.
void Engine::BeginWait(detail::Wait& w, detail::WaitKind kind) const {
  ClearWait(w);
  w.kind = kind;
  w.frame = m_time.frameCount;
  w.serial = m_phaseSerial;
}

detail::Suspend Task::promise_type::await_transform(WaitForNextFrame) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::NextFrame);
  return {};
}
detail::Suspend Task::promise_type::await_transform(WaitForEndOfFrame) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::EndOfFrame);
  return {};
}
detail::Suspend Task::promise_type::await_transform(WaitForFixedUpdate) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::FixedStep);
  return {};
}
detail::Suspend Task::promise_type::await_transform(WaitForSeconds w) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::Seconds);
  wait.until = CurrentEngine().m_time.time + w.seconds;
  return {};
}
detail::Suspend Task::promise_type::await_transform(WaitForSecondsRealtime w) {
  Engine& e = CurrentEngine();
  CurrentEngine().BeginWait(wait, detail::WaitKind::RealSeconds);
  wait.until = (e.m_clock->Now() - e.m_time.startNow) + w.seconds;
  return {};
}
detail::Suspend Task::promise_type::await_transform(WaitUntil w) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::Condition);
  wait.condition = std::move(w.condition);
  wait.want = true;
  if (!wait.condition) wait.kind = detail::WaitKind::NextFrame;
  return {};
}
detail::Suspend Task::promise_type::await_transform(WaitWhile w) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::Condition);
  wait.condition = std::move(w.condition);
  wait.want = false;
  if (!wait.condition) wait.kind = detail::WaitKind::NextFrame;
  return {};
}
detail::Suspend Task::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::Operation);
  wait.operation = std::move(operation);
  return {};
}
detail::Suspend Task::promise_type::await_transform(const Coroutine& other) {
  CurrentEngine().BeginWait(wait, detail::WaitKind::Condition);
  wait.condition = [other] { return !other.IsRunning(); };
  wait.want = true;
  return {};
}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = other.m_handle;
    other.m_handle = {};
  }
  return *this;
}

Task::~Task() {
  if (m_handle) m_handle.destroy();
}

Coroutine Behaviour::StartCoroutine(Task task) {
  if (!task) return {};
  if (!gameObject().activeInHierarchy()) {
    Debug::LogError("StartCoroutine: '" + name() + "' is inactive, the task is not started");
    return {};
  }
  return CurrentEngine().StartTask(*this, std::move(task));
}

void Behaviour::StopCoroutine(const Coroutine& task) {
  auto state = task.m_state.lock();
  if (state && state->owner == this) CurrentEngine().StopTask(*state);
}

void Behaviour::StopAllCoroutines() {
  CurrentEngine().StopTasksOf(*this);
}

void Behaviour::SetEnabled(bool value) {
  if (m_enabled == value) return;
  m_enabled = value;
  if (IsDestroyed() || !gameObject().activeInHierarchy()) return;
  Engine& e = CurrentEngine();
  if (value && !m_enabledCalled) {
    if (!m_awoken) {
      m_awoken = true;
      e.Call([this] { Awake(); });
    }
    e.EnableBehaviour(*this);
  } else if (!value && m_enabledCalled) {
    e.DisableBehaviour(*this);
  }
}

const Behaviour* Behaviour::UpdatedBefore() const {
  const int index = StepIndex(kUpdateStep);
  const int place = m_stepSlots[index];
  if (place <= 0) return nullptr;
  const auto& slots = CurrentEngine().m_stepLists[index].slots;
  const auto at = static_cast<size_t>(place);
  if (at >= slots.size() || slots[at] != this) return nullptr;  // another engine's list
  return slots[at - 1];
}

// ============================================================================================
// [SECTION] Time and Application
// ============================================================================================

float Time::time() {
  const auto& t = CurrentEngine().m_time;
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::timeAsDouble() {
  const auto& t = CurrentEngine().m_time;
  return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() {
  return static_cast<float>(CurrentEngine().m_time.unscaledTime);
}
float Time::fixedTime() {
  return static_cast<float>(CurrentEngine().m_time.fixedTime);
}
void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0)) {
    Debug::LogError("Time: fixedDeltaTime must be above 0");
    return;
  }
  CurrentEngine().m_time.fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() {
  return CurrentEngine().m_time.maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0)) {
    Debug::LogError("Time: maximumDeltaTime must be above 0");
    return;
  }
  CurrentEngine().m_time.maximumDeltaTime = seconds;
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
  Engine& e = CurrentEngine();
  return e.m_clock->Now() - e.m_time.startNow;
}
int Time::frameCount() {
  return CurrentEngine().m_time.frameCount;
}
float Time::timeScale() {
  return CurrentEngine().m_time.timeScale;
}
void Time::SetTimeScale(float scale) {
  if (!(scale >= 0)) {
    Debug::LogError("Time: timeScale must be 0 or more");
    return;
  }
  CurrentEngine().m_time.timeScale = scale;
}

RuntimePlatform Application::platform() {
  return CurrentEngine().m_app.platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
  CurrentEngine().m_app.platform = platform;
}
int Application::targetFrameRate() {
  return CurrentEngine().m_app.targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  CurrentEngine().m_app.targetFrameRate = fps;
}
bool Application::runInBackground() {
  return CurrentEngine().m_app.runInBackground;
}
void Application::SetRunInBackground(bool value) {
  CurrentEngine().m_app.runInBackground = value;
}
bool Application::isFocused() {
  return CurrentEngine().m_app.focused;
}
bool Application::isPaused() {
  return CurrentEngine().m_app.paused;
}
void Application::Quit() {
  CurrentEngine().m_app.quitRequested = true;
}
bool Application::isQuitRequested() {
  return CurrentEngine().m_app.quitRequested;
}

// ============================================================================================
// [SECTION] SceneManager
// ============================================================================================

void SceneManager::RegisterScene(std::string name, Builder builder) {
  CurrentEngine().m_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  auto& b = CurrentEngine().m_builders;
  return b.find(name) != b.end();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  CurrentEngine().RequestScene({std::string(name), false, mode, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                             bool allowSceneActivation) {
  auto op = std::make_shared<AsyncOperation>();
  op->SetAllowSceneActivation(allowSceneActivation);
  CurrentEngine().RequestScene({std::string(name), false, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  CurrentEngine().RequestScene({std::string(name), true, LoadSceneMode::Single, op});
  return op;
}

Scene& SceneManager::GetActiveScene() {
  return CurrentEngine().ActiveScene();
}

bool SceneManager::SetActiveScene(Scene& scene) {
  Engine& e = CurrentEngine();
  for (auto& s : e.m_scenes) {
    if (s.get() == &scene) {
      e.m_activeScene = &scene;
      return true;
    }
  }
  return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : CurrentEngine().m_scenes) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

int SceneManager::sceneCount() {
  return static_cast<int>(CurrentEngine().m_scenes.size());
}

Scene& SceneManager::DontDestroyOnLoadScene() {
  return *CurrentEngine().m_keptScene;
}

Delegate<void(Scene&)>& SceneManager::sceneLoaded() {
  return CurrentEngine().m_sceneLoaded;
}

Delegate<void(const std::string&)>& SceneManager::sceneUnloaded() {
  return CurrentEngine().m_sceneUnloaded;
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ref<GameObject>> roots;
  for (const auto& r : m_roots) roots.emplace_back(r);
  return roots;
}

}  // namespace engine
