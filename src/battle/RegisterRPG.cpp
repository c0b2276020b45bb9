/*
 * Connects the battle logic to the client around it: RegisterBaseAiCorps stores handlers in the
 * GlobalRPG slots, and the battle calls them without knowing the interface, camera or sound. Most
 * handlers pass their arguments on to a function held in BattleTargets, looked up at the moment of
 * the call. Targets may thus be set or replaced after registration, and one that is not set makes
 * its handler do nothing. Sounds go to the SoundManager instead, and config values are read from
 * Global.
 */
#include "battle/RegisterRPG.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/BattleTargets.h"
#include "battle/GlobalRPG.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/SoundManager.h"
#include "platform/android/Analytics.h"
#include "ui/UIManager.h"

namespace {

// Runs a target of the battle when it exists.
template <class F, class... A>
void Reach(const F& target, A&&... args) {
  // Arguments are forwarded as they came, so a player passed by reference reaches the target
  // without a copy being made here.
  if (target) target(std::forward<A>(args)...);
}

// An empty name means no sound. The voice flag picks the channel: only TriggerRPGAnimAudio passes
// true, the other audio handlers play as battle sounds.
void PlayBattleClip(const std::string& audioName, bool voice) {
  if (audioName.empty()) return;
  auto sound = SoundManager::Instance();
  if (!sound) return;
  if (voice) {
    sound->PlayBattleVoiceSound(audioName);
  } else {
    sound->PlayBattleSound(audioName);
  }
}

}  // namespace

// Has to run before the battle uses these slots. Running it again just stores the same functions.
// LoadResCallBack is the one slot filled from outside this class.
void RegisterRPG::RegisterBaseAiCorps() {
  GlobalRPG::LoadResCallBack() = &GlobalData::LoadRPGResByType;
  GlobalRPG::averageHeroCenterCallBack() = &RegisterRPG::AverageHeroCenterCallBack;
  GlobalRPG::rpgBattleFinish() = &RegisterRPG::RPGBattleFinish;
  GlobalRPG::rpgHurtMessage() = &RegisterRPG::RPGHurtMessage;
  GlobalRPG::startSpecialSkillState() = &RegisterRPG::StartSpecialSkillState;
  GlobalRPG::updateSpecialSkillState() = &RegisterRPG::UpdateSpecialSkillState;
  GlobalRPG::endSpecialSkillState() = &RegisterRPG::EndSpecialSkillState;
  GlobalRPG::rpgConstantConfigParam() = &RegisterRPG::ConstantConfigParam;
  GlobalRPG::cityBattleFinished() = &RegisterRPG::CityBattleFinish;
  GlobalRPG::setBattleSkill() = &RegisterRPG::RegisterBattleSkill;
  GlobalRPG::initBattleBlood() = &RegisterRPG::InitNewBloodBar;
  GlobalRPG::rpgTriggerMonsters() = &RegisterRPG::TriggerMonsters;
  GlobalRPG::attackAudioPlay() = &RegisterRPG::TriggerAttackAudio;
  GlobalRPG::beAttackedAudioPlay() = &RegisterRPG::TriggerBeAttackAudio;
  GlobalRPG::rpgAudioPlay() = &RegisterRPG::TriggerRPGAnimAudio;
  GlobalRPG::selectSkillAudioPlay() = &RegisterRPG::TriggerSelectSkillAudio;
  GlobalRPG::diedAudioPlay() = &RegisterRPG::TriggerDieAudio;
  GlobalRPG::rpgShake() = &RegisterRPG::TriggerBattleShake;
}

void RegisterRPG::TriggerBattleShake(int typeValue) {
  Reach(BattleTargets::Current().CameraShake, typeValue);
}

// The position is part of the slot's signature but is ignored here and in the other audio
// handlers, so a clip does not depend on where the unit stands.
void RegisterRPG::TriggerDieAudio(glm::vec3, const std::string& audioName) {
  PlayBattleClip(audioName, false);
}

void RegisterRPG::TriggerSelectSkillAudio(glm::vec3, const std::string& audioName) {
  PlayBattleClip(audioName, false);
}

void RegisterRPG::TriggerAttackAudio(glm::vec3, const std::string& audioName) {
  PlayBattleClip(audioName, false);
}

void RegisterRPG::TriggerBeAttackAudio(glm::vec3, const std::string& audioName) {
  PlayBattleClip(audioName, false);
}

void RegisterRPG::TriggerRPGAnimAudio(glm::vec3, const std::string& audioName) {
  PlayBattleClip(audioName, true);
}

void RegisterRPG::TriggerMonsters(int showID, int campID) {
  Reach(BattleTargets::Current().TriggerMonsters, showID, campID);
}

void RegisterRPG::CityBattleFinish(CORP_ATTACETYPE p_type, const std::array<int, 2>& deadSoldierNum) {
  Reach(BattleTargets::Current().PopCityBattleResult, p_type, deadSoldierNum);
}

// First of three steps in aiming a skill: this shows the select and attack ranges,
// UpdateSpecialSkillState moves them, and EndSpecialSkillState closes both. The analytics event is
// sent even if no camera target is set.
void RegisterRPG::StartSpecialSkillState(engine::Transform* transform, int attackRangeType,
                                         float damageRange1) {
  const BattleTargets& camera = BattleTargets::Current();
  Reach(camera.ShowHeroSelectRangle, transform, attackRangeType, damageRange1, 1.0f);
  Reach(camera.ShowHeroAttackRangle, transform, attackRangeType);
  android::Analytics::Current().LogEvent({"RPGBattle", "SkillRelease", "BtnStart", 0});
}

void RegisterRPG::UpdateSpecialSkillState(engine::Transform* transform, glm::vec3 targetpos,
                                          glm::vec3 selectedPos, int attackRangeType, float hitMaxDistance) {
  // The two ranges follow different points: the attack range gets targetpos and the hit distance,
  // the select range gets selectedPos. No event is logged here, unlike at the start and the end.
  const BattleTargets& camera = BattleTargets::Current();
  Reach(camera.UpdateHeroAttackRangle, transform, targetpos, attackRangeType, hitMaxDistance);
  Reach(camera.UpdateHeroSelectRangle, transform, selectedPos);
}

void RegisterRPG::EndSpecialSkillState() {
  const BattleTargets& camera = BattleTargets::Current();
  Reach(camera.CloseHeroAttackRangle);
  Reach(camera.CloseHeroSeletRangle);
  android::Analytics::Current().LogEvent({"RPGBattle", "SkillRelease", "BtnEnd", 0});
}

std::string RegisterRPG::ConstantConfigParam(const std::string& key) {
  return Global::getConstantConfigParam(key);
}

std::string RegisterRPG::HurtText(float p_hurt) {
  // Tested first because every comparison with NaN is false, so it would pass both limits and
  // reach the cast.
  if (std::isnan(p_hurt)) return "0";
  // -2^31 is a power of two, so the float holds it exactly.
  constexpr float kLow = static_cast<float>(std::numeric_limits<int32_t>::min());
  // The largest float below 2^31: 2147483520.
  const float kHigh = std::nextafter(static_cast<float>(std::numeric_limits<int32_t>::max()), 0.0f);
  // Casting a float outside the int32 range is undefined, so both ends are clamped before it: 3e9
  // gives "2147483647" and -3e9 gives "-2147483648".
  if (p_hurt <= kLow) return std::to_string(std::numeric_limits<int32_t>::min());
  if (p_hurt > kHigh) return std::to_string(std::numeric_limits<int32_t>::max());
  // The cast cuts towards zero and does not round: 12.9 gives "12", -3.7 gives "-3" and 0.6 gives
  // "0".
  return std::to_string(static_cast<int32_t>(p_hurt));
}

// Without the interface the hit shows no number, and the text is not even built. The target takes
// the position first and the hurt type after the text, unlike the slot's own order.
void RegisterRPG::RPGHurtMessage(SKILL_HURT_TYPE p_valueType, float p_hurt, glm::vec3 position, int p_camp) {
  if (!UIManager::Instance()) return;
  Reach(BattleTargets::Current().AddFightText, position, HurtText(p_hurt), p_valueType, p_camp);
}

void RegisterRPG::RPGBattleFinish() {
  Reach(BattleTargets::Current().JudgeBattleResult);
}

// The second argument is fixed at 0 for each call from the battle; only the position varies.
void RegisterRPG::AverageHeroCenterCallBack(glm::vec3 position) {
  Reach(BattleTargets::Current().SetCameraLookAtArmPosition, position, 0.0f);
}

void RegisterRPG::RegisterBattleSkill(CAIHeroPlayer& player) {
  Reach(BattleTargets::Current().RegisterBattleSkill, player);
}

void RegisterRPG::InitNewBloodBar(CAIHeroPlayer& player) {
  Reach(BattleTargets::Current().InitNewBloodBar, player);
}
