// The local demo's steps, in the order the README lists them: each prints a one-line heading as
// it begins, so that the output can be matched to the list. The pushes and pings that arrive
// from the login on print between the steps' lines.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Task.h"

namespace app {

enum class EmDemoStep {
  StartUp = 1,   // the server list, the resource update and the game data
  Login,         // the login request and the state its reply applied
  HomeCity,      // the scene switch into the home city and the buildings drawn
  FreePosition,  // a tap on a free position: its create-building list
  Farm,          // a tap on the farm: its ring and its window
  Barracks,      // a tap on the barracks: its upgrade at once for diamonds
  Research,      // a research bought at once
  Queues,        // the timed queues through the speed-up window
  Heroes,        // the heroes, an experience item used on one, the level-up window
  Army,          // the barracks' rows, training at once and normally, a dismissal, a heal
  Foundry,       // the foundry, its catalogue, forging, the collection ark, dismantling, an upgrade
  KingdomMap,    // the kingdom map: entered, panned, bare ground tapped, a teleport, home again
  HeroWindow,    // the hero window: the bag, a recruitment, the detail window, rank and quality rises
  HeroLineup,    // a hero's two skill tabs, the wall's hero lineup filled and confirmed
  Marches,       // the march queue from the login, a speed-up, a recall, a gather until it is home
  Trophies,      // a trophy slot's tips, its short material and the trophy composed, the trophy worn
  Tutorial,      // a new player's run: the main tutorial played in place of the home-city tour
  Alliance,      // a world chat line, the entry into the alliance, its main window, the notice edited
  Places,        // the centre HUD and a go-to, a bookmark's round, another kingdom's map, the war hall
  PointFigures,  // the kingdom map's head labels, a besieged city, a monster's HP and time to its end
  Warnings,      // a rival's marches: the warning badge, the watchtower's rows and a row's detail
  Activities,    // the events button, the activity list, the running one's solo window and ranking
  SendMarch,     // a gather sent from a resource tile and its progress, a monster, an encampment, a scout
  Campaign,      // a chapter, its first stage's preview and team choice, the stage played, the walk
  HeroBattle,    // the sample stage played by the sample team on automatic skills, sector by sector
  CityBattle,    // the next area's campaign, its report, the attack and its result, the replay played
  Rally,         // a member's city: a transport and a reinforcement; an enemy's: a rally to its end
  Chat,          // the chat window: a line with a map point in red, its translation, its sender blocked
  Members,       // the member list's groups, a rank change in alliance chat, help all, a gift opened
  JoinAlliance,  // leaving, the alliance search, an application and its withdrawal, a join at once
  Mail,          // the HUD's unread count, the mail box's tabs, an alliance mail written and arriving
  MailReports,   // a notice from the mail list, a battle report fetched with its result and side panels
  Sweep,         // a material's drop sources, an elite link's stage preview, a sweep and its cells
  Quests,        // the HUD quest tip, a quest completed by an upgrade, its claim and the icons flying
  Office,        // the functions menu: slogan, badge, the public page's board, the embassy, leaving
  ScoutReport,   // a scout report's target and blocks, its place jumped to on the kingdom map
  ZombieAttack,  // the zombie by the tower at level 3, its marker tapped, the truck, the claim's reward
};

// Prints one line of a step, "varnhold: <line>", at once.
void PrintLine(const std::string& line);

// Prints the step's heading, "varnhold: === 3. Home city ===".
void PrintStepHeading(EmDemoStep step);

// Called by the last step when it has ended: prints "varnhold: === demo finished ===" and lets the
// frame loop stop, so the run lasts as long as its steps take, bounded only by --seconds.
void FinishDemo();
bool DemoFinished();

// A wait until `done` holds or `seconds` of game time have passed.
engine::WaitUntil Within(float seconds, std::function<bool()> done);

// The chain of the first run's steps. Each step's file registers the function that plays it
// under its step, with one line at namespace scope after that function:
//   const ChainedStep kChained{EmDemoStep::Rally, PlayRallyDemo};
// A step that has ended plays the registered step of the next higher number; the end of the
// last registered one finishes the demo. Steps 1 to 7 lead into the chain by themselves.
struct ChainedStep {
  ChainedStep(EmDemoStep step, void (*play)());
};

// Plays the registered step after `step`, or FinishDemo() when none follows.
void PlayStepAfter(EmDemoStep step);

// Starts the step's task `run` on `owner`; once the task has ended, however it ended, the step
// after `step` plays (nothing plays if `owner` goes first).
void RunStep(engine::Behaviour& owner, EmDemoStep step, engine::Task run);

}  // namespace app
