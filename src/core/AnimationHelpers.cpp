/*
 * Drives animations and particles from coroutines and per-frame updates. One component runs two
 * delay tasks side by side and lets the later one call back; another draws a weighted clip, waits
 * it out and draws again; the third counts updates before a single cross-fade. The weights have to
 * be in place before Start, which sums them once for the later draws.
 */
#include "core/AnimationHelpers.h"

#include <climits>

#include "platform/engine/PropertyValue.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* kStand = "stand";

}  // namespace

// ---- PlayUIAnimAndParticle ----

void PlayUIAnimAndParticle::Awake() {
  if (!ObjParticle) {
    if (auto particle = transform().Find("Particle"))
      ObjParticle = engine::Ref<engine::GameObject>(&particle->gameObject());
  }
}

// Meant for one run at a time: both tasks read the shared OnFinishAction only after their delay,
// so a new Play in between replaces the callback of the run before.
void PlayUIAnimAndParticle::Play(std::function<void()> callback) {
  OnFinishAction = std::move(callback);
  StartCoroutine(AnimationTask());
  StartCoroutine(ParticleTask());
}

engine::Task PlayUIAnimAndParticle::AnimationTask() {
  if (!PlayStateName.empty()) {
    for (auto& animator : gameObject().GetComponentsInChildren<engine::Animator>(true)) {
      animator->SetBool("play", true);
      animator->Play(PlayStateName);
      animator->speed = 1.0f;
    }
  }
  co_await engine::WaitForSeconds{animDelay};
  // Equal delays: this task calls back, so the callback runs once.
  if (animDelay >= particleDelay && OnFinishAction) OnFinishAction();
}

engine::Task PlayUIAnimAndParticle::ParticleTask() {
  if (ObjParticle) ObjParticle->SetActive(true);
  co_await engine::WaitForSeconds{particleDelay};
  // With delays 1 and 2 this task calls back after 2 seconds and the other stays silent; with 2
  // and 2 the test fails here.
  if (animDelay < particleDelay && OnFinishAction) OnFinishAction();
}

// ---- PlayAnimLoopRandom ----

void PlayAnimLoopRandom::Awake() {
  _animation = GetComponent<engine::Animation>();
}

void PlayAnimLoopRandom::Start() {
  for (const auto& item : LoopItems) SumWeight += item.Weight;
  StartCoroutine(Loop());
}

// Weights 3 and 1 give running totals 3 and 4: draws 0 to 2 pick the first item, draw 3 the
// second. An item of weight 0 never raises the total and is picked only as the fallback.
const AnimLoopItem* PlayAnimLoopRandom::Pick(int r) const {
  int total = 0;
  for (const auto& item : LoopItems) {
    total += item.Weight;
    if (total > r) return &item;
  }
  return LoopItems.empty() ? nullptr : &LoopItems.front();
}

bool PlayAnimLoopRandom::ParseLoopItems(std::string_view text, std::vector<AnimLoopItem>& out) {
  std::vector<AnimLoopItem> items;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view pair = text.substr(0, comma);
    // The last colon splits the pair, so a clip name may hold colons itself: "a:b:2" is clip "a:b"
    // with weight 2.
    const size_t colon = pair.rfind(':');
    if (colon == std::string_view::npos) return false;
    AnimLoopItem item;
    item.Name = std::string(pair.substr(0, colon));
    if (!engine::ParsePropertyValue(pair.substr(colon + 1), item.Weight)) return false;
    items.push_back(std::move(item));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (text.empty()) return false;  // a trailing comma
  }
  out = std::move(items);
  return true;
}

engine::Task PlayAnimLoopRandom::Loop() {
  for (;;) {
    const AnimLoopItem* item = Pick(engine::Random::Range(0, SumWeight));
    const std::string clipName = item && !item->Name.empty() ? item->Name : kStand;
    lastName = clipName;
    float elapsed = 0.0f;
    auto clip = _animation ? _animation->GetClip(clipName) : engine::Ref<engine::AnimationClip>();
    if (!clip || !_animation->CrossFade(clipName)) {
      // Nothing to play: stand for a while before the next draw.
      MaxPlayTime = StandTime;
      // elapsed starts at 0, so a StandTime of 0 or more waits at least one frame; without a wait
      // the endless loop would never give the frame back.
      while (elapsed <= MaxPlayTime) {
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::deltaTime();
      }
      continue;
    }
    if (clip->wrapMode() == "Loop") {
      MaxPlayTime = StandTime;
      while (elapsed <= MaxPlayTime) {
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::deltaTime();
      }
    } else {
      _animation->PlayQueued(kStand);
      MaxPlayTime = clip->length() + StandTime;
      // Waits until the clip has stopped and its length plus StandTime has passed: a clip of 1.5
      // seconds with StandTime 2 holds the next draw for over 3.5 seconds.
      while (_animation && (_animation->IsPlaying(clipName) || elapsed <= MaxPlayTime)) {
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::deltaTime();
      }
    }
  }
}

// ---- animateController ----

void animateController::Awake() {
  ani = GetComponent<engine::Animator>();
  // A range of no width gives no wait (and no division).
  delay = randomRange > 0 ? engine::Random::Range(0, INT_MAX) % randomRange : 0;
}

// With delay 2, two updates only count and the third starts the state; delay 0 starts on the first
// update.
void animateController::Update() {
  if (isStart) return;
  if (count < delay) {
    ++count;
    return;
  }
  isStart = true;
  if (ani) ani->CrossFade(name, static_cast<float>(delay));
}
