// A small fight of the battle tests: units from the pool with a model of every clip, skill and
// buff rows made in the test, the battle's rolls answered by chosen draws, and frames of 1/30 s
// on the virtual clock in the battle scene's order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleRandom.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CAnimationManage.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/CSkillBuffer.h"
#include "battle/CSkillObject.h"
#include "battle/GlobalRPG.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Rendering.h"
#include "tests/battle/BattleUnitFixture.h"

namespace battletest {

constexpr double kFrame = 1.0 / 30.0;

// A character model: every clip a unit plays (the opening of the special skill half a second,
// the attacks half a second, the hit 0.3 s), its animation manager and a skinned mesh.
inline engine::Ref<engine::GameObject> MakeModel() {
  auto model = engine::GameObject::Create("model");
  model->AddComponent<engine::Animation>()->AddClips(
      "stand:1:Loop;run:1:Loop;attack_01:0.5;attack_02:0.5;attack_03:0.5;attack_04:0.5;skill_01_01:0.5;"
      "skill_01_02:1:Loop;skill_01_03:0.5;die:1:ClampForever;xuanyun:1:Loop;hit:0.3;shengli:1:Loop");
  model->AddComponent<engine::SkinnedMeshRenderer>();
  model->AddComponent<CAnimationManage>();
  return model;
}

// A skill of true damage that lands at once on its one target.
inline std::shared_ptr<SkillData> Strike(int id, float damage) {
  auto row = Skill(id, 0, 100);
  row->Damage = damage;
  row->DamageRate = 100;
  row->DamageType = SKILL_HURT_TYPE_TRUE;
  return row;
}

inline std::shared_ptr<SkillBuffData> Buff(int id, SKILL_BUFFER_TYPE type, float total, float v1 = 0,
                                           float v2 = 0, float valueType = 1) {
  auto row = std::make_shared<SkillBuffData>();
  row->BuffId = id;
  row->BuffType = type;
  row->TotalTime = total;
  row->BufferValue1 = v1;
  row->BufferValue2 = v2;
  row->ValueType = valueType;
  return row;
}

class FightTest : public testing::Test {
 protected:
  FightTest() {
    // No roll dodges or crits unless a test says otherwise.
    BattleRandom::SetSource(
        [this](BattleRoll kind, int) { return kind == BattleRoll::Dodge ? dodgeDraw : critDraw; });
    GlobalRPG::LoadResCallBack() = [this](int type, const std::string&, const RPGGameobjectCallBack& done) {
      if (type == 4 && loadModels && done) done(MakeModel());
    };
    GlobalRPG::rpgHurtMessage() = [this](SKILL_HURT_TYPE type, float hurt, glm::vec3, int) {
      messages.push_back({type, hurt});
    };
  }

  // A unit from the pool at a point (a hero of the sample row in camp 0, else the sample monster).
  CAIHeroPlayer& Unit(int camp, glm::vec3 at, int rank = 1) {
    auto* unit = static_cast<CAIHeroPlayer*>(CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero));
    const bool hero = camp == 0;
    unit->InitAIPlayer(0, hero ? kHero : kMonster, 10, rank, 1, hero ? CAIType_Hero : CAIType_Monster, at,
                       camp, true, "", false);
    unit->m_shanbi = 0;
    unit->m_minzhong = 0;
    return *unit;
  }

  void SetBuffRows(const std::vector<std::shared_ptr<SkillBuffData>>& buffs) {
    testsupport::SetTableRows(TableDefine::skill_buff_data, buffs);
  }

  // One battle frame: buffs, units, skill objects, effects.
  void Frame(double seconds = kFrame) {
    eng.Advance(seconds);
    CSkillBufferManage::OnUpdate();
    CAIFcatoryManage::OnFrame();
    CSkilldObjectManage::OnUpdate();
    CEffectGObjectManage::OnUpdate();
  }

  struct Message {
    SKILL_HURT_TYPE type;
    float hurt;
  };

  engine::Engine eng;
  BattleRows rows;
  bool loadModels = true;
  int dodgeDraw = 0;
  int critDraw = BattleRandom::kDrawCount - 1;
  std::vector<Message> messages;
};

}  // namespace battletest
