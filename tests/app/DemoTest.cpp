// The client program against the demo's script on a loopback fake game server: after the login
// it reports the resource, buff, item and the other player-state pushes as its model applied
// them, upgrades the barracks at once for diamonds through its windows, buys a research at once and
// plays a healing queue through its speed-ups and the building queue's diamond finish, trains,
// dismisses and heals soldiers, hides and recalls them, builds traps and shows the army statistics
// through the army's windows, goes through the hero window (bag, recruitment, detail, rank
// and quality rises) and sends a gather and an encampment through the send-march window on the
// kingdom map, each step under its heading. A new player plays the tutorial instead.
// through the army's windows, and goes through the hero window (bag, recruitment, detail, rank
// and quality rises), and at the end attacks a city area and plays its replay, each step under its
// heading. A new player plays the tutorial instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "net/proto/common.pb.h"
#include "tests/support/DemoWorld.h"
#include "tests/support/RunTool.h"

namespace {

TEST(Demo, AfterTheLoginThePushesReachTheModel) {
  // The resource update comes first, the pushes 1 to 3.1 s after the connection; the client runs
  // until the demo's last step has ended, however long a loaded machine makes it take (at most
  // 600 s).
  testsupport::ToolRun run;
  {
    const support::DemoWorld world;
    std::string arguments;
    for (const std::string& argument : world.ClientArguments(600))
      arguments += (arguments.empty() ? "" : " ") + testsupport::ShellQuoted(argument);
    run = testsupport::RunProgram(support::DemoWorld::ClientProgram(), arguments);
  }
  ASSERT_EQ(run.status, 0) << run.output;
  // The demo's player has finished the tutorial: no step of it starts.
  EXPECT_EQ(run.output.find("Tutorial: step"), std::string::npos) << run.output;
  const char* lines[] = {
      "varnhold: login reply applied: user id 880001",
      "varnhold: buffs: buff 401 = 400 (kind 4, total 400), buff 601 = 8 (kind 6, total 8), buff 701 = 2 "
      "(kind 7, total 2), buff 102 = 30 "
      "(kind 12, total 30)",
      "varnhold: bag: 10 of item 250003, 25 of item 250001, 5 of item 240101, 3 of item 200001",
      "varnhold: resources changed: food 12600, wood 8400, stone 3000",
      "varnhold: buff changed: buff 102 = 45 (kind 12, total 45)",
      "varnhold: bag changed: 10 of item 250003, 25 of item 250001, 5 of item 240101, 5 of item 200001",
      "varnhold: bag changed: 1 of item 200003, 2 of item 200002, 10 of item 250003, 25 of item 250001, 5 of "
      "item 240101, 5 of item 200001",
      "varnhold: states changed: effect 900000 ends in ",
      "varnhold: lord changed: level 4",
      "varnhold: profile changed: name Ada, VIP level 2 (350 points)",
      "varnhold: alliance coin changed: 1200",
      "varnhold: reward pending: type 1",
      // The city's buildings drawn from the login reply, then the scripted taps: the empty
      // position's list, then the farm's ring and its window.
      "varnhold: building drawn: position 1, castle(Clone), level model BuildingLv_4(Clone)",
      "varnhold: create-building list for position 5 (pos_field_4): 1 kinds: 100500",
      "varnhold: ring over position 3: Farm, buttons \"Details\" and \"Upgrade\"",
      "varnhold: building window: Farm level 2/25; Farm capacity 10000; Army food upkeep per hour",
      // Then the barracks' ring and upgrade window, upgraded at once for diamonds.
      "varnhold: building upgrade at once sent (command 101): position 2 to 100401 for ",
      "varnhold: building record: position 2, id 100401, level 2, state 0",
      // The home-city tour ends with a research bought at once.
      "varnhold: research at once sent (command 181): row 10101 for ",
      "varnhold: research record: technology 10100 at level 1, state 0",
      "varnhold: queues: building 1 (",
      "varnhold: healing 20 wounded soldiers (command 163)",
      "varnhold: queues changed: healing 1001 (",
      "varnhold: speed-up window open for healing 1001; buying and using item 200010 for 20 diamonds",
      "varnhold: confirming the diamonds (command 112)",
      "silver 900, diamonds 130",
      "varnhold: the free finish is offered; pressing it (command 116)",
      "varnhold: speed-up window open for building 1; finishing it for ",
      "building 1 (ended)",
      "varnhold: heroes: hero 1001 rank 1, quality 2, level 1, might ",
      "varnhold: experience bag open: 2 heroes; touching hero 1001",
      "varnhold: count picker: at most 3 of item 240101; using 1 (command 225)",
      "varnhold: experience bar: level 2, fill 1.00",
      "varnhold: experience bar: level 2, fill 0.28",
      "varnhold: level-up window: hero 1001 level 2 (hero_2)",
      "varnhold: heroes: hero 1001 rank 1, quality 2, level 2, might ",
      // The barracks' rows, ten trained at once and ten normally, two dismissed, the wounded healed.
      "varnhold: barracks window: 16 rows: 11 open, 21 open, 31 locked, 41 locked, 12 open, 22 locked",
      "varnhold: trained at once: infantry free 260, training 0",
      "varnhold: training: infantry free 260, training 10",
      "varnhold: dismissed: infantry free 258, training 10",
      "varnhold: hospital window: wounded/capacity 42/100; preselected 11: 30 of 30, 21: 12 of 12",
      "varnhold: healing: infantry free 258, training 10, wounded 0, healing 30",
      // The shelter's third duration with every soldier the march size allows and the lord, the
      // recall, two traps built from the wall's trap factory, and the army statistics.
      "varnhold: shelter: duration Hide for 8 hours (code 3), at most 400; hiding 21: 40, 11: 258 and the "
      "lord",
      "varnhold: sheltering window: Hidden soldiers：298; infantry free 0, training 10, wounded 0, healing "
      "30, "
      "hiding 258",
      "varnhold: recalled: infantry free 258, training 10, wounded 0, healing 30, hiding 0",
      "varnhold: trap factory: Traps 0/200; traps 5001 open",
      "varnhold: trap training: at most 200; building 2 in ",
      "varnhold: trap factory: 1 bar, ",
      "varnhold: military statistics: JZstatistics100400_1; JZstatistics100400_2 298; JZstatistics100400_3 "
      "-298",
      "varnhold: foundry open: ",
      "varnhold: catalogue: condition ",
      "varnhold: forged at once: equipment 4:120001, 3:110001, 2:120001, 1:110003",
      "varnhold: forging in the queue: bar shown, forge buttons hidden",
      "varnhold: the job ended: forge buttons back",
      "varnhold: dismantled: equipment 5:110002, 4:120001, 3:110001, 1:110003; detail window closed",
      "varnhold: upgrade: piece 1 (110003) to row 110004 in Up mode",
      // The kingdom map: the blocks around the city, a pan, bare ground, a teleport, home.
      "varnhold: kingdom map entered (command 149) at the city X:120,Y:342; centre tile X:120,Y:342; 9 "
      "blocks",
      "varnhold: point models: ",
      "varnhold: panned to X:160,Y:402: centre block column 16, row 40; point models: ",
      "varnhold: tap on bare ground: point window asked for X:",
      "varnhold: random teleport (command 142): the city moved from X:120,Y:342 to ",
      "; old city model gone; centre tile ",
      "varnhold: back in the home city; the kingdom map was left (command 150)",
      // The hero window: the recruit cell first, the recruitment, the detail window's steps and
      // the two rises.
      "varnhold: hero bag: hero 1003 (to recruit, frame hero_1), hero 1001 (rank 1, level 2, frame hero_2), "
      "hero "
      "1002 (rank 1, level 2, frame hero_1)",
      "varnhold: new-hero window: \"hero_name_1003\", \"hero_title_1003\"",
      "varnhold: hero bag: hero 1001 (rank 1, level 2, frame hero_2), hero 1002 (rank 1, level 2, frame "
      "hero_1), "
      "hero 1003 (rank 1, level 1, frame hero_1)",
      "varnhold: detail window: hero 1001 \"hero_name_1001\", level 2, ",
      "previous hidden, next shown",
      "varnhold: next: hero 1003 \"hero_name_1003\", level 1, ",
      "previous shown, next hidden",
      "varnhold: rank panel: hero 1001 rank 1, 6 of 6 trophies worn, the rank pulses",
      "varnhold: rank rise bar: 00:0",  // the seconds left as the bar counts down
      "varnhold: rank rise ended: hero 1001 rank 2, the bar is gone",
      "varnhold: medals: 25/20 for quality 3",
      "varnhold: quality rise done: hero 1001 quality 3",
      // The marches: the two of the login, one sped up and one recalled, then a gather walked
      // by the server until it is home.
      "varnhold: march queue from the login: 2 rows, 2 of 8 slots in use; march 25769803777 MARCHING to "
      "X:240,Y:432; march 25769803778 MARCHING to X:30,Y:502",
      "varnhold: speed-up (command 145): march 25769803777 arrives in ",
      "varnhold: recall (command 144): march 25769803778 RETURNING, home in ",
      "varnhold: gather sent (command 143) to X:",
      "varnhold: gather GATHERING",
      "varnhold: gather RETURNING, ",
      "varnhold: gather ARRIVED_HOME",
      "varnhold: gather home: ",
      // The trophies: a slot's tips, the short material composed, then the trophy, then worn.
      "varnhold: trophy tips: hero 1002 slot 2, item 3002, 0 owned, ",
      "varnhold: compose: item 3002 from 3001 [ff0000]1[-]/2, 500 silver",
      "varnhold: compose the short material: item 3001 from 3007 2/2, 0 silver",
      "varnhold: composed: 1 of item 3001 became 2; back at item 3002 from 3001 2/2, 500 silver",
      "varnhold: composed the trophy: 1 owned, ",
      "varnhold: worn: hero 1002 slot 2 holds item 3002, 0 left in the bag, the tips closed",
      "the last Ada (880001): Hello, kingdom!",
      "varnhold: alliance: accepted into [NW]Night Watch with 1 application(s) listed; rank 4, toast "
      "\"你被Bob将联盟阶级由阶级1变更为阶级4\"",
      "varnhold: alliance main window: \"Alliance\" | [NW]Night Watch | Leader: Bob | Power: 123,456,789 | "
      "Members: 23/50 | notice \"Gather at the east gate\" | slogan \"Hold the line\" | battle badge 0, "
      "friends badge 3",
      "varnhold: notice: \"Rally at dawn\" (command 318)",
      // The point figures: the labels over the map's points, a besieged city, a monster to its
      // end.
      "varnhold: head labels: ",
      ": name \"[0467FFFF]Ada[-]\", level 5, own-city mark",
      "varnhold: besieged city X:",
      "; shield ShieldEffect(Clone) shown, flag 1, zombie Hero_Z(Clone) playing attack_01",
      ": name \"[FFF004FF]City",
      "; no shield, flag hidden",
      ": no label",
      ", gathering mark WorldMapRes_Enemy",
      " shown, time ",
      " five seconds on: level \"Lv.",
      " at its end: the point is empty ground, its model has gone, its label hidden in the pool",
      // The warnings a rival's marches raise, the watchtower and a row's detail.
      "varnhold: warning badge: \"0\", hidden",
      "varnhold: encampment sent (command 143) to X:",
      " (a conflict with the own march there)",
      "varnhold: warning badge: \"3\", shown, icon Spr_xiji",
      "varnhold: watchtower window (32): level ",
      "varnhold: row: march ",
      "varnhold: watchtower detail (34): march ",
      "varnhold: back in the home city; warning badge: \"3\", shown",
      // Places: the centre HUD while panning, the go-to's clamp, a bookmark's round, kingdom 7's
      // map from the server overview, the war hall.
      "varnhold: panned: X:51  Y:871, home 50.0KM, arrow shown",
      "varnhold: go to K:3 X:511 Y:100: landed on X:510,Y:100, input panel closed",
      "varnhold: bookmark added (command 147, GET then ADD): message world_bookmark_010",
      "varnhold: bookmark list: 1/100; Ridge camp at ",
      "varnhold: visited: centre X:",
      ", list closed",
      "varnhold: bookmark deleted (DEL): 0/100",
      "varnhold: kingdom 7 pressed: the map shows kingdom 7",
      "varnhold: kingdom map of kingdom 7: block requests (command 141) carry k 7; the player's kingdom "
      "stays 3",
      "varnhold: war hall (window 112): combat_rally_007:5,000; attacks ",
      // The activities: the events button from the citadel level, the list's three current
      // entries, the running one's solo window and its ranking rewards.
      "varnhold: events button: citadel level 4, shown from level 4: shown",
      "varnhold: activity list (command 901): 3 entries: 9002 ",
      "varnhold: solo window: \"Builder's Race\", ",
      ", score 350, next stage 250 more, slider 0.58, stage slider 0.33, stages 100/300/600, 2 category "
      "tiles",
      "varnhold: ranking rewards: \"Rewards go by rank at the end of the event\"; 第1名, 第2~5名, 第6~20名",
      // Sending a march: a gather from a free tile, its progress there, a monster, an encampment,
      // the scout window of another player's gather.
      " LV3\", 6000 to gather, ",
      "varnhold: send window (gather) after quick select: 2 soldier kinds on 12 rows, ",
      "varnhold: send window (gather) after the toggle and the first row's slider: soldiers 11 x ",
      "varnhold: gather sent (command 143): march to ",
      "varnhold: own gather on ",
      "varnhold: monster X:",
      "varnhold: encampment sent (command 143): march to ",
      "gathered by another player: group 2, [EAA21AFF]Bryn",
      "varnhold: scout window: ",
      // The campaign: the first stage's preview, the team, the stage won and the walk to the next.
      "varnhold: stage preview: 3-1 \"pve_level_10301\", ",
      "varnhold: stage start sent (command 121)",
      "varnhold: stage won (command 122, 3 stars): drops 2 of item 200001, lord level 4, experience 100",
      "varnhold: hero experience bars: 02 ",
      "varnhold: chapter map again (command 124): current stage 10302, the hero walks from stage 10301 "
      "along ",
      // The sample stage: three sectors, the hidden group called in during the first, a victory.
      "varnhold: hero battle: sector 1 starts at frame ",
      "varnhold: hero battle: the hidden group arrives at frame ",
      "varnhold: hero battle: sector 3 starts at frame ",
      "varnhold: hero battle: the monsters are wiped out at frame ",
      "varnhold: hero battle: the result, a victory, is reached at frame ",
      // The city battle: the next area's campaign and report, the attack and its result, then
      // the replay asked for again and played in the city battle scene.
      "varnhold: city area: area 2 is next to take; tapping its marker",
      "varnhold: campaign window: \"battle_name_101\", defenders' might 3000 (command 103); the send-march "
      "window opened without background",
      "varnhold: defenders' report (command 103): ui_battle_105; JZname100100; effect_906003 1,500/5,000; "
      "scout_014 scout_025; soldier_name_5001 30; soldier_name_5001 20; ui_battle_106 ui_battle_107; ",
      "varnhold: go: \"TS_tip_009\": \"ui_battle_113\"; confirming",
      "varnhold: result of the replay: own losses 29, enemy losses 100, \"PVEui_010\"",
      "varnhold: result closed: area 2 in battle, 0 area(s) taken",
      "varnhold: replay (command 201): report 900101, 3 steps; its result at once: own losses 29, enemy "
      "losses 100",
      "varnhold: city battle scene: attacker YJzb_015 298 soldiers, defender YJzb_016 200; the corps wait "
      "for "
      "the dialogue",
      "varnhold: city battle scene: dialogue 1001 tapped through; the corps attack",
      "; finish report: own losses 29, enemy losses 100, \"PVEui_010\", view hidden",
      // The alliance marches: a transport and a reinforcement to a member's city, a rally on an
      // enemy city joined by the member until it reaches its target, the own camp recalled.
      "\"Ada\" [NW]: group Type2",
      "varnhold: transport window (command 338): tax -4, load 23/900",
      "varnhold: transport sent (command 343)",
      "varnhold: reinforcement tips (command 340): room 0/2000",
      " sent (command 341)",
      " level 17: group Type1",
      ", wait 300 s",
      " started (command 327, pushed as 10033): team 501, 1 member(s)",
      "; Ada 30 ",
      "varnhold: rally ended: \"集结军已对目标发动攻击\"",
      " recalled (command 148): on its way home",
      // The zombie attack: the zombie by the tower, the truck, the claim's reward, the prompt.
      "varnhold: zombie attack: the zombie stands by the observation tower at level 3, ",
      "varnhold: marker tapped: the truck comes",
      "varnhold: conversation (window 173): \"The truck hauled it off! Here is the bounty, commander.\" "
      "tapped",
      "varnhold: rating prompt: \"Enjoying the game? Please rate us!\"",
      "varnhold: event end (push 10170): end time 0; the zombie, marker and truck are gone",
  };
  for (const char* line : lines)
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  // Each step begins with its heading, in the order of the README's list, and its own lines
  // follow it.
  const struct {
    const char* heading;
    const char* line;
  } steps[] = {
      {"varnhold: === 1. Start-up ===", "varnhold: server list: "},
      {"varnhold: === 2. Login ===", "varnhold: login reply applied: "},
      {"varnhold: === 3. Home city ===", "varnhold: building drawn: "},
      {"varnhold: === 4. Free position ===", "varnhold: create-building list for position 5"},
      {"varnhold: === 5. Farm ===", "varnhold: ring over position 3"},
      {"varnhold: === 6. Barracks ===", "varnhold: building upgrade at once sent"},
      {"varnhold: === 7. Research ===", "varnhold: research at once sent"},
      {"varnhold: === 8. Timed queues ===", "varnhold: healing 20 wounded soldiers"},
      {"varnhold: === 9. Heroes ===", "varnhold: heroes: hero 1001"},
      {"varnhold: === 10. Army ===", "varnhold: barracks window: "},
      {"varnhold: === 11. Foundry ===", "varnhold: foundry open: "},
      {"varnhold: === 12. Kingdom map ===", "varnhold: kingdom map entered"},
      {"varnhold: === 13. Hero window ===", "varnhold: hero bag: "},
      {"varnhold: === 14. Hero skills and lineup ===", "varnhold: hero lineup: "},
      {"varnhold: === 15. Marches ===", "varnhold: march queue from the login: "},
      {"varnhold: === 16. Trophies ===", "varnhold: trophy tips: "},
      {"varnhold: === 18. Alliance ===", "varnhold: world chat: "},
      {"varnhold: === 19. Places and kingdoms ===", "varnhold: centre HUD: X:"},
      {"varnhold: === 20. Point figures ===", "varnhold: head labels: "},
      {"varnhold: === 21. Incoming marches ===", "varnhold: encampment sent (command 143)"},
      {"varnhold: === 22. Activities ===", "varnhold: events button: "},
      {"varnhold: === 23. Sending a march ===", "varnhold: resource tile "},
      {"varnhold: === 24. Campaign ===", "varnhold: chapter map: chapter 3"},
      {"varnhold: === 25. Hero battle ===",
       "varnhold: hero battle: stage 10101 with heroes 1011, 1012 and 1013"},
      {"varnhold: === 26. City battle ===", "varnhold: city area: area 2 "},
      {"varnhold: === 27. Alliance marches ===", "varnhold: member's city "},
      {"varnhold: === 28. Chat ===", "varnhold: chat window: "},
      {"varnhold: === 29. Alliance members ===", "varnhold: member list: rank 5 (1): Bob"},
      {"varnhold: === 30. Joining an alliance ===", "varnhold: search (command 322): [BIG] Big Camp 50/50"},
      {"varnhold: === 31. Mail ===", "varnhold: mail push: arrived from "},
      {"varnhold: === 32. Mail reports ===", "varnhold: battle report 7001 (command 200): "},
      {"varnhold: === 33. Sweep and drop sources ===", "varnhold: drop sources of item 3007 "},
      {"varnhold: === 34. Quests ===", "varnhold: claim (command 450): quest 2 received; icons flying: "},
      {"varnhold: === 35. Alliance office ===", "varnhold: left (command 306): no alliance"},
      {"varnhold: === 36. Scout report ===", "varnhold: scout report jump: kingdom map centred on X:60 Y:70"},
      {"varnhold: === 37. Zombie attack ===",
       "varnhold: claim (command 902): reward 3900099; icons flying: "},
      {"varnhold: === demo finished ===", "varnhold: ran "},
  };
  std::size_t previous = 0;
  for (const auto& step : steps) {
    const auto heading = run.output.find(step.heading);
    ASSERT_NE(heading, std::string::npos) << step.heading << "\n" << run.output;
    EXPECT_GE(heading, previous) << step.heading << "\n" << run.output;
    EXPECT_LT(heading, run.output.find(step.line)) << step.heading << "\n" << run.output;
    previous = heading;
  }
  // The chat step: the map point in red, the translation, the block.
  for (const char* line : {"varnhold: chat window: ", "[ff0000]K:7 X:140 Y:360 Z:1[-]",
                           "varnhold: translated: [[]en] Zombies at K:7 X:140 Y:360 Z:1, bring troops",
                           "varnhold: Eve blocked: the popup's block button reads "})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  // The members step: the groups, the rank change's line in alliance chat, help all, a gift.
  for (const char* line :
       {"varnhold: member list: rank 5 (1): Bob | rank 4 (1): Ada | rank 3 (1): Cora | rank 2 "
        "(2): Dirk Edda | rank 1 (1): Finn",
        "2_Dirk_Ada_3", "varnhold: help: 2 request(s) of others, own building request shown",
        "varnhold: help all: 0 request(s) left, own building request hidden",
        "varnhold: gifts: Lv.2, 3 chests; the first opened: "}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  }
  // The mail box lists the three collecting reports as their newest, after the battle report; the
  // alliance mail comes back as a push that the box and the HUD's count show.
  EXPECT_NE(
      run.output.find("varnhold: mail box tab reports: Battle report / Against Raider; You were scouted / "
                      "[RVN]Raider scouted your city; "
                      "Gathering report / Kingdom 1 (22,32)"),
      std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("varnhold: mail box closed: HUD unread count 5"), std::string::npos)
      << run.output;
  // The lineup's confirmation (243) comes back as the wall record.
  EXPECT_NE(run.output.find("varnhold: wall defenders: 1001, 1002, 0, 0, 0"), std::string::npos)
      << run.output;
  // Each step waits for the last one's effect: the upgrade's record, then the research, then
  // the healing.
  const auto upgraded = run.output.find("varnhold: building record: position 2, id 100401");
  const auto researched = run.output.find("varnhold: research record: technology 10100 at level 1");
  const auto healing = run.output.find("varnhold: healing 20 wounded soldiers");
  EXPECT_LT(upgraded, run.output.find("varnhold: research at once sent")) << run.output;
  EXPECT_LT(researched, healing) << run.output;
  // The healing ends while the building queue still runs: each change prints its own queue.
  const auto healed = run.output.find("varnhold: queues changed: healing 1001 (ended)");
  const auto built = run.output.find("varnhold: queues changed: building 1 (ended)");
  ASSERT_NE(healed, std::string::npos) << run.output;
  EXPECT_LT(healed, built) << run.output;
}

TEST(Demo, ANewPlayerPlaysTheTutorialToItsEnd) {
  // The account the fake server keeps no tutorial record of: the home city's tour gives way to
  // the tutorial, and the tutorial's end ends the run.
  testsupport::ToolRun run;
  std::vector<std::pair<std::string, std::string>> reports;  // group and step of each 701 received
  {
    const support::DemoWorld world;
    std::vector<std::string> arguments = world.ClientArguments(600);
    arguments.insert(arguments.end(), {"--device", "newcomer"});
    std::string line;
    for (const std::string& argument : arguments)
      line += (line.empty() ? "" : " ") + testsupport::ShellQuoted(argument);
    run = testsupport::RunProgram(support::DemoWorld::ClientProgram(), line);
    for (const auto& packet : world.server.Received())
      if (packet.cmd == 701) {
        const auto record = packet.Request<common::TutorialInfo>();
        reports.emplace_back(record.type(), record.details());
      }
  }
  ASSERT_EQ(run.status, 0) << run.output;
  // In this order: each step started, the player's taps, each report sent, the end.
  const char* lines[] = {
      "varnhold: === 3. Home city ===",
      "Tutorial: step 0 started, row 1000, group 1, kind 2",
      "varnhold: tutorial dialogue (window 174): ",
      "Tutorial: step 1 started, row 1001, group 1, kind 4",
      "Tutorial: report sent, group 2, step 2",
      "Tutorial: step 2 started, row 1010, group 2, kind 1",
      "varnhold: tutorial hole tapped: step 2 (row 1010) over ViewRoleBaseInfo/Btn_Laird",
      "Tutorial: report sent, group 3, step 3",
      "Tutorial: step 3 started, row 1020, group 3, kind 3",
      "varnhold: tutorial hole tapped: step 3 (row 1020) over building 1",
      "Tutorial: report sent, group 4, step 4",
      "Tutorial: step 4 started, row 1041, group 4, kind 1",
      "varnhold: tutorial hole tapped: step 4 (row 1041) over ViewMapNavigation/Btn_To_Kindom",
      "Tutorial: step 5 started, row 1042, group 4, kind 2",
      // The last line's tap ends the tutorial before the window hides.
      "Tutorial: ended",
      "Tutorial: report sent, group 4, step 2147483647",
      "varnhold: tutorial dialogue (window 175): ",
      "varnhold: tutorial ended: the record is group 4, step 2147483647",
      "varnhold: === demo finished ===",
  };
  std::size_t previous = 0;
  for (const char* line : lines) {
    const auto at = run.output.find(line, previous);
    ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    previous = at;
  }
  // The step's heading comes once the city has flown in (the overlay may have started its first
  // dialogue by then), before the player's first tap.
  const auto heading = run.output.find("varnhold: === 17. Tutorial ===");
  ASSERT_NE(heading, std::string::npos) << run.output;
  EXPECT_GT(heading, run.output.find("varnhold: === 3. Home city ===")) << run.output;
  EXPECT_LT(heading, run.output.find("varnhold: tutorial dialogue (window 174): ")) << run.output;
  // The tour does not run, and the server took a report for each target and camera step, then
  // the end.
  EXPECT_EQ(run.output.find("varnhold: === 4. Free position ==="), std::string::npos) << run.output;
  using Report = std::pair<std::string, std::string>;
  EXPECT_EQ(reports, (std::vector<Report>{{"2", "2"}, {"3", "3"}, {"4", "4"}, {"4", "2147483647"}}));
}

}  // namespace
