// A small city-area battle of the tests: soldier rows of every corps type, two hero rows, the
// formation row 200, models that the battle's resource hook hands out at once (a formation of
// twelve slots in rows of three, soldier and hero models with every clip), and frames of 1/30 s
// on the virtual clock in the city battle scene's order.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRandom.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/GlobalRPG.h"
#include "citybattle/CBaseAiCorps.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CSoldierAnimation.h"
#include "citybattle/CorpsBullet.h"
#include "citybattle/CorpsHero.h"
#include "data/CharacterTables.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "tests/support/CorpsRows.h"
#include "tests/support/TableRows.h"

namespace corpstest {

// The step of the virtual clock; 30 frames make one second in the tests' loops.
constexpr double kFrame = 1.0 / 30.0;
constexpr int kFormation = 200;
constexpr int kHeroInfantry = 3001;  // leads infantry
constexpr int kHeroBowman = 3002;    // leads bowmen

using testsupport::SoldierRow;

// Sets only the id, model name and corps type; the other fields keep their defaults. The corps
// type decides which corps the hero can lead.
inline std::shared_ptr<RpgHeroClientData> HeroRow(int id, int corpsType) {
  auto row = std::make_shared<RpgHeroClientData>();
  row->id = id;
  row->model = "hero" + std::to_string(id);
  row->corpsType = corpsType;
  return row;
}

// Clips are written as name:seconds with an optional wrap mode, separated by semicolons. Loop
// repeats a clip and ClampForever holds its last pose, as the death clips need.
inline engine::Ref<engine::GameObject> Model(const std::string& clips) {
  auto model = engine::GameObject::Create("model");
  model->AddComponent<engine::Animation>()->AddClips(clips);
  return model;
}

// Base of the tests that need tables, models and places. The constructor prepares the world but
// starts no fight: a test first loads a replay, then calls SetUp_Fight, then steps with Frame.
class CorpsTest : public testing::Test {
 protected:
  CorpsTest() {
    std::vector<std::shared_ptr<SoldierClientData>> soldiers;
    // Types 1 to 8 each get a row, from infantry up to the wall, so that any army of a test finds
    // its soldier.
    for (int type = 1; type <= 8; ++type) soldiers.push_back(SoldierRow(type));
    testsupport::SetTableRows(TableDefine::soldier_client, soldiers);
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{HeroRow(kHeroInfantry, CORP_TYPE_INFANTRY),
                                                                 HeroRow(kHeroBowman, CORP_TYPE_BOWMAN)});
    auto formation = std::make_shared<FormationClient>();
    formation->id = kFormation;
    // Each entry is slot|type: infantry has slots 0 to 4, bowmen 5 to 7 and type 2 has 8 and 9.
    formation->position_info = "0|1,1|1,2|1,3|1,4|3,5|3,6|3,7|3,8|2,9|4";
    testsupport::SetTableRows(TableDefine::formation_client, std::vector{formation});
    BattleRandom::StartStage(7);
    // Calls done before returning, so the models are in place as soon as set-up ends and no frames
    // are spent on loading. A type without a branch below gets no call.
    GlobalRPG::LoadResCallBack() = [](int type, const std::string&, const RPGGameobjectCallBack& done) {
      if (!done) return;
      if (type == 1) {
        auto root = engine::GameObject::Create("formation");
        for (int i = 0; i < 12; ++i) {
          auto slot = engine::GameObject::Create("slot" + std::to_string(i));
          slot->transform().SetParent(&root->transform(), false);
          // Columns run from x = -1 to 1 and rows go back along z: slot 4 sits at (0, 0, -1) and
          // slot 11 at (1, 0, -3).
          slot->transform().SetLocalPosition(
              glm::vec3(static_cast<float>(i % 3 - 1), 0.0f, static_cast<float>(-(i / 3))));
        }
        done(root);
      } else if (type == 0) {
        done(Model("stand:1:Loop;run:1:Loop;attack_01:0.4;die_02:1:ClampForever;shengli:1:Loop;fail:1:Loop"));
      } else if (type == 4) {
        done(
            Model("stand:1:Loop;run:1:Loop;attack_01:0.5;skill_01_03:0.8;die:1:ClampForever;shengli:1:Loop"));
      } else if (type == 3) {
        done(engine::GameObject::Create("effect"));
      }
    };
    // The hook captures this test object, so each test's constructor installs its own.
    GlobalRPG::cityBattleFinished() = [this](CORP_ATTACETYPE camp, const std::array<int, 2>& dead) {
      reports.push_back({camp, dead, frames});
    };
    // The camps face each other along x, 24 apart. The z values repeat after four places (0, 4, 8,
    // 12), so places 0, 4 and 8 coincide.
    for (int i = 0; i < 12; ++i) {
      formation1.push_back(Place(glm::vec3(-12.0f, 0.0f, static_cast<float>(i % 4) * 4.0f)));
      formation2.push_back(Place(glm::vec3(12.0f, 0.0f, static_cast<float>(i % 4) * 4.0f)));
    }
    for (int i = 0; i < 5; ++i) {
      walls.push_back(Place(glm::vec3(14.0f, 3.0f, static_cast<float>(i) * 3.0f)));
      idle1.push_back(Place(glm::vec3(-20.0f, 0.0f, static_cast<float>(i))));
      idle2.push_back(Place(glm::vec3(20.0f, 0.0f, static_cast<float>(i))));
    }
  }

  static engine::Ref<engine::Transform> Place(glm::vec3 at) {
    auto object = engine::GameObject::Create("place");
    object->transform().SetPosition(at);
    return engine::Ref<engine::Transform>(&object->transform());
  }

  // Counts, shown corps and the death budget, as the city battle scene sets them up.
  void SetUp_Fight() {
    // The order matters: deaths are counted from the loaded replay first, the corps are then
    // built, their figures totalled, and the attack starts last. This is not the framework's own
    // SetUp, so a test must call it after loading its replay.
    CBaseAiCorpsManage::CountAllCorpsDieResult();
    CBaseAiCorpsManage::InitAllCorpsTypes(formation1, formation2, walls, kFormation, kFormation, idle1,
                                          idle2);
    CBaseAiCorpsManage::CountTotalSoldierCount();
    CBaseAiCorpsManage::SetAIAttack();
  }

  void Frame(double seconds = kFrame) {
    // The clock moves first, so the managers see the new time, and the frame number rises before
    // them, so a report made in the first frame carries 1.
    eng.Advance(seconds);
    ++frames;
    CBaseAiCorpsManage::OnFrame();
    CSoldierAnimationManage::OnFrame();
    CorpsHeroManage::OnFrameMove();
    CorpsBulletManage::OnFrameMove();
    CEffectGObjectManage::OnUpdate();
  }

  // Frames until the end is reported or the time runs out.
  void FightToReport(double seconds = 300) {
    // Returns in both cases without saying which, so the caller has to look at reports.
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && reports.empty(); ++i) Frame();
  }

  // Figures of a camp in the pool: all, and those dying.
  std::pair<int, int> Figures(int camp) const {
    int all = 0;
    int dying = 0;
    auto seek = CSoldierAnimationManage::m_soldierAnimationPool().GetBusyListSeek();
    while (auto* e = seek.GetNextElement()) {
      // Dying figures remain in the total, so the second number is never greater than the first.
      if (e->baseElement.m_campID != camp) continue;
      ++all;
      if (e->baseElement.Dying()) ++dying;
    }
    return {all, dying};
  }

  // One call of the finish hook: the camp it names, the dead soldiers of both camps and the frame
  // it came in.
  struct Report {
    CORP_ATTACETYPE camp;
    std::array<int, 2> dead;
    int frame;
  };

  // Declared first, so the engine exists before the constructor creates objects and is destroyed
  // after the places below are released.
  engine::Engine eng;
  std::vector<engine::Ref<engine::Transform>> formation1, formation2, walls, idle1, idle2;
  std::vector<Report> reports;
  int frames = 0;
};

}  // namespace corpstest
