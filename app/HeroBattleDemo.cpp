/*
 * Plays one stage and reports on it by comparing the battle's state in each frame with the state
 * of the frame before. Start enters the stage; from then on Update watches the sector, the number
 * of living monsters, the flag for moving on and the result timer, and prints when one of them
 * changes. A won sector sets up a drag of simulated mouse input that Drag plays out over the next
 * three frames. The result, missing stage data or the time limit all lead to End, which starts the
 * next step.
 */
#include "HeroBattleDemo.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DemoSteps.h"
#include "battle/CAIBasePlayer.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CBattleScene.h"
#include "battle/CopyData.h"
#include "battle/TestBattle.h"
#include "core/Global.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "ui/UIManager.h"

namespace app {
namespace {

constexpr int kStage = 10101;
const std::vector<int> kTeam = {1011, 1012, 1013};
constexpr float kGiveUpAfter = 150.0f;  // seconds of game time

void Print(const std::string& line) {
  std::printf("varnhold: hero battle: %s\n", line.c_str());
  std::fflush(stdout);
}

// Leaves out units in the dying state, which the list can still hold. The pointers are gathered
// anew at each call and not kept from one frame to the next.
std::vector<CAIBasePlayer*> Camp(int camp) {
  std::vector<CAIBasePlayer*> units;
  for (CAIBasePlayer* unit : CAIFcatoryManage::m_allAIPlayers())
    if (unit->m_AIBaseCamp == camp && unit->m_aiState != CAIState_Die) units.push_back(unit);
  return units;
}

// "hero 1011 820/1040" for each living unit of a camp.
std::string Units(int camp) {
  // Camp 0 is the heroes; another camp prints as monsters. Hit points are rounded to whole
  // numbers, so 819.6 of 1040 reads "820/1040", and a unit without client data gets the id 0.
  std::string text;
  for (CAIBasePlayer* unit : Camp(camp))
    text += fmt::format("{}{} {} {:.0f}/{:.0f}", text.empty() ? "" : ", ", camp == 0 ? "hero" : "monster",
                        unit->m_clientData ? unit->m_clientData->id : 0, unit->CurrentHp(), unit->m_maxHp);
  return text.empty() ? "none" : text;
}

class HeroBattleDemo : public engine::Behaviour {
 protected:
  void Start() override {
    PrintStepHeading(EmDemoStep::HeroBattle);
    const auto row = TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, kStage);
    auto ui = UIManager::Instance();
    if (!row || !ui) {
      Print("stage " + std::to_string(kStage) + " cannot start");
      End();
      return;
    }
    // As the tutorial's test battle starts one: the stage, the scene, the team on automatic skills.
    testbattle::Enter(row.get(), kTeam, 0);
    Print(fmt::format("stage {} with heroes 1011, 1012 and 1013 on automatic skills", kStage));
  }

  void Update() override {
    // End leaves the object in place, so Update is still called afterwards; without this return it
    // could start the next step again.
    if (m_ended) return;
    m_played += engine::Time::deltaTime();
    // Until the scene exists and a sector is set, only the time limit is checked, so a stage that
    // does not load ends the step too.
    CBattleScene* scene = CBattleScene::Instance().Get();
    if (!scene || Global::CopyMapData().SectorId < 0) {
      GiveUpLate();
      return;
    }
    ++m_frame;
    // Runs before the flags are read, so a drag set up further down begins in the next frame.
    Drag();
    const int sector = Global::CopyMapData().SectorId;
    const auto monsters = static_cast<int>(Camp(1).size());
    // m_sector starts at -1, so sector 0 is reported as well. Taking over the new sector's monster
    // count here keeps its first monsters from passing for the hidden group in the branch below.
    if (sector != m_sector) {
      m_sector = sector;
      m_monsters = monsters;
      m_won = false;
      Print(fmt::format("sector {} starts at frame {}: {} of {} counted monsters on the field; heroes {}",
                        sector + 1, m_frame, monsters, CAIFcatoryManage::m_campPlayerCount()[1], Units(0)));
    } else if (monsters > m_monsters && !m_won) {
      // More living monsters than a frame ago means that some have arrived: 2 and then 5 prints
      // this line, while 5 and then 4 prints nothing.
      Print(fmt::format("the hidden group arrives at frame {}: {}", m_frame, Units(1)));
    }
    m_monsters = monsters;
    // m_won lets this through once per sector, although the scene's flag may stay set for many
    // frames.
    if (scene->m_canMoveToNextSector && !m_won) {
      m_won = true;
      Print(fmt::format("sector {} won at frame {}; heroes {}; a drag moves the team on", sector + 1, m_frame,
                        Units(0)));
      m_dragFrames = 3;
    }
    // The first frame with the timer above zero is kept as the decisive one, and -1 means none
    // yet. The timer back at zero or below then marks the result.
    if (scene->m_winGameTime > 0 && m_decisiveFrame < 0) {
      m_decisiveFrame = m_frame;
      Print(fmt::format("{} at frame {} in sector {}; heroes {}",
                        CAIFcatoryManage::WinTheBattle() ? "the monsters are wiped out" : "the heroes fall",
                        m_frame, sector + 1, Units(0)));
    }
    if (m_decisiveFrame >= 0 && scene->m_winGameTime <= 0) {
      Print(fmt::format("the result, a {}, is reached at frame {}, 2 s of game time after the decisive death",
                        CAIFcatoryManage::WinTheBattle() ? "victory" : "defeat", m_frame));
      End();
      return;
    }
    GiveUpLate();
  }

 private:
  // A press on the field that moves 20 pixels: the scene's drag on to the next sector.
  void Drag() {
    // Plays one stage of the drag per frame: 3 becomes 2 and presses at x 400, 2 becomes 1 and
    // moves to 420 with the button held, 1 becomes 0 and releases.
    if (m_dragFrames <= 0) return;
    --m_dragFrames;
    if (m_dragFrames == 2) {
      engine::Input::SetMousePosition({400, 300, 0});
      engine::Input::SetMouseButton(0, true);
    } else if (m_dragFrames == 1) {
      engine::Input::SetMousePosition({420, 300, 0});
    } else {
      engine::Input::SetMouseButton(0, false);
    }
  }

  void GiveUpLate() {
    // m_played adds up frame times: at 0.02 s a frame, the limit is reached after about 7500
    // frames.
    if (m_played < kGiveUpAfter) return;
    Print("no outcome after " + std::to_string(static_cast<int>(kGiveUpAfter)) + " s of game time");
    End();
  }

  void End() {
    m_ended = true;
    PlayStepAfter(EmDemoStep::HeroBattle);
  }

  bool m_ended = false, m_won = false;
  float m_played = 0;
  int m_frame = 0, m_sector = -1, m_monsters = 0, m_decisiveFrame = -1, m_dragFrames = 0;
};

}  // namespace

void PlayHeroBattleDemo() {
  auto demo = engine::GameObject::Create("HeroBattleDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<HeroBattleDemo>();
}

const ChainedStep kChained{EmDemoStep::HeroBattle, PlayHeroBattleDemo};

}  // namespace app
