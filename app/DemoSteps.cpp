/*
 * Keeps the table of demo steps and hands control from one to the next. Registration fills the
 * table before main; RunStep then runs a step's task beside a second coroutine that waits for its
 * end and calls PlayStepAfter, which starts the next registered step or finishes the demo. The
 * printing functions flush after every line, so the output appears at once even when it goes to a
 * pipe.
 */
#include "DemoSteps.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace app {
namespace {

bool g_finished = false;

// The registered steps by number (filled before main by the steps' files).
std::map<EmDemoStep, void (*)()>& Chain() {
  // A function-local static is built on first use. The registering objects live in several files
  // whose initialization order is not fixed, so a plain global map might not exist yet when the
  // first one runs.
  static std::map<EmDemoStep, void (*)()> chain;
  return chain;
}

engine::Task PlayAfterEnd(EmDemoStep step, engine::Coroutine run) {
  co_await run;
  PlayStepAfter(step);
}

const char* Title(EmDemoStep step) {
  switch (step) {
    case EmDemoStep::StartUp: return "Start-up";
    case EmDemoStep::Login: return "Login";
    case EmDemoStep::HomeCity: return "Home city";
    case EmDemoStep::FreePosition: return "Free position";
    case EmDemoStep::Farm: return "Farm";
    case EmDemoStep::Barracks: return "Barracks";
    case EmDemoStep::Research: return "Research";
    case EmDemoStep::Queues: return "Timed queues";
    case EmDemoStep::Heroes: return "Heroes";
    case EmDemoStep::Army: return "Army";
    case EmDemoStep::Foundry: return "Foundry";
    case EmDemoStep::KingdomMap: return "Kingdom map";
    case EmDemoStep::HeroWindow: return "Hero window";
    case EmDemoStep::HeroLineup: return "Hero skills and lineup";
    case EmDemoStep::Marches: return "Marches";
    case EmDemoStep::Trophies: return "Trophies";
    case EmDemoStep::Tutorial: return "Tutorial";
    case EmDemoStep::Alliance: return "Alliance";
    case EmDemoStep::PointFigures: return "Point figures";
    case EmDemoStep::Warnings: return "Incoming marches";
    case EmDemoStep::Places: return "Places and kingdoms";
    case EmDemoStep::Activities: return "Activities";
    case EmDemoStep::SendMarch: return "Sending a march";
    case EmDemoStep::HeroBattle: return "Hero battle";
    case EmDemoStep::Campaign: return "Campaign";
    case EmDemoStep::CityBattle: return "City battle";
    case EmDemoStep::Rally: return "Alliance marches";
    case EmDemoStep::Chat: return "Chat";
    case EmDemoStep::Members: return "Alliance members";
    case EmDemoStep::JoinAlliance: return "Joining an alliance";
    case EmDemoStep::Mail: return "Mail";
    case EmDemoStep::MailReports: return "Mail reports";
    case EmDemoStep::Sweep: return "Sweep and drop sources";
    case EmDemoStep::Quests: return "Quests";
    case EmDemoStep::Office: return "Alliance office";
    case EmDemoStep::ScoutReport: return "Scout report";
    case EmDemoStep::ZombieAttack: return "Zombie attack";
  }
  return "";
}

}  // namespace

void PrintLine(const std::string& line) {
  std::printf("varnhold: %s\n", line.c_str());
  std::fflush(stdout);
}

void PrintStepHeading(EmDemoStep step) {
  std::printf("varnhold: === %d. %s ===\n", static_cast<int>(step), Title(step));
  std::fflush(stdout);
}

void FinishDemo() {
  std::printf("varnhold: === demo finished ===\n");
  std::fflush(stdout);
  g_finished = true;
}

bool DemoFinished() {
  return g_finished;
}

// For a step already present, emplace leaves the first entry in place and reports false. Either
// mistake stops the program before main begins.
ChainedStep::ChainedStep(EmDemoStep step, void (*play)()) {
  if (!play || !Chain().emplace(step, play).second) {
    std::fprintf(stderr, "varnhold: demo step %d registered twice or without a function\n",
                 static_cast<int>(step));
    std::abort();
  }
}

// Gaps in the numbering are skipped: with 24, 26 and 28 registered, the end of 24 plays 26, and
// the end of 28 finishes the demo.
void PlayStepAfter(EmDemoStep step) {
  const auto next = Chain().upper_bound(step);
  if (next == Chain().end()) {
    FinishDemo();
    return;
  }
  next->second();
}

// The task is moved into the first coroutine, and the second one waits on its handle. An early
// co_return in a step therefore leads on just as a full run does.
void RunStep(engine::Behaviour& owner, EmDemoStep step, engine::Task run) {
  const engine::Coroutine started = owner.StartCoroutine(std::move(run));
  owner.StartCoroutine(PlayAfterEnd(step, started));
}

// The lambda is mutable because it adds up the frame times itself. With `seconds` at 5 and frames
// of 0.5, the tenth check has 5.0 and goes on, and the eleventh has 5.5 and ends the wait. The
// caller is not told which of the two reasons ended it and has to test its condition again. As
// `done` runs at every check, its side effects repeat.
engine::WaitUntil Within(float seconds, std::function<bool()> done) {
  return engine::WaitUntil{[waited = 0.0f, seconds, done = std::move(done)]() mutable {
    waited += engine::Time::deltaTime();
    return done() || waited > seconds;
  }};
}

}  // namespace app
