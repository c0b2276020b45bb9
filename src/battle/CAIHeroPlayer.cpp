#include "battle/CAIHeroPlayer.h"

#include <utility>

#include "battle/CAIFcatoryManage.h"
#include "battle/CAnimationManage.h"
#include "battle/GlobalRPG.h"
#include "platform/engine/Debug.h"

namespace {
constexpr int kCharacterModel = 4;  // the loader's kind for character models
}

void CAIHeroPlayer::InitAIPlayer(int posIndex, int id, int level, int rank, int, CAIType type,
                                 glm::vec3 position, int camp, bool registerCamp, const std::string& showIds,
                                 bool autoSkill) {
  CAIBasePlayer::InitAIPlayer(posIndex, id, level, rank, 0, type, position, camp, registerCamp, showIds,
                              autoSkill);
  if (camp == CAIFcatoryManage::m_selfCampID() && GlobalRPG::setBattleSkill())
    GlobalRPG::setBattleSkill()(*this);
  SetCurrentHp(m_maxHp);
  const auto& load = GlobalRPG::LoadResCallBack();
  if (!load) return;
  // The answer belongs to this use of the pooled unit only: a later battle's unit has its own root.
  const engine::Ref<engine::Transform> requestedFor = m_rootTrans;
  load(kCharacterModel, m_resourceName, [this, requestedFor](const engine::Ref<engine::GameObject>& model) {
    if (requestedFor && m_rootTrans == requestedFor) {
      LoadAIHeroComplete(model);
    } else if (model) {
      engine::Object::Destroy(engine::Ref<engine::Object>(model.Get()));
    }
  });
}

void CAIHeroPlayer::LoadAIHeroComplete(const engine::Ref<engine::GameObject>& model) {
  if (!model || !m_rootTrans) return;
  engine::Transform& t = model->transform();
  t.SetParent(m_rootTrans.Get(), false);
  t.SetLocalScale(glm::vec3(1.0f));
  t.SetLocalPosition(glm::vec3(0.0f));
  m_animationManage = model->GetComponent<CAnimationManage>();
  m_baseModelObj = engine::Ref<engine::Transform>(&t);
  if (!m_animationManage) {
    // Without its animation component the unit stays as it is until the battle is cleared.
    engine::Debug::LogError("battle unit " + std::to_string(m_aiPlayerID) + ": model " + m_resourceName +
                            " has no animation manager");
    return;
  }
  m_animationManage->m_characterData = m_clientData;
  m_bodyTrans = m_animationManage->bodyTrans;
  m_headTrans = m_animationManage->headTrans;
  m_emitTrans = m_animationManage->emitTrans;
  m_footTrans = m_animationManage->footTrans;
  if (m_aiState == CAIState_Idle) {
    // The setter keeps a state it already has: the clip of the idle state starts here.
    m_animationManage->ChangeAnimation(animationName[CAIState_Idle], animationWrap[CAIState_Idle], 1, false);
  } else {
    SetAIBasePlayerState(CAIState_Idle);
  }
  if (const auto& blood = GlobalRPG::initBattleBlood()) blood(*this);
}

void CAIHeroPlayer::OnDestory() {
  // Taken out first: the action may be replaced while it runs.
  if (auto release = std::exchange(releasePlayerHP, nullptr)) release();
  CAIBasePlayer::OnDestory();
}

void CAIHeroPlayer::DoSkill() {
  StartSpecialSkillState();
  EndSpecialSkillState();
}
