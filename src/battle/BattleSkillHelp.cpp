/*
 * Ties one hero to the skill bar button whose index is its m_aiPosId. Health and energy flow from
 * the hero's listeners into the button, while presses, casts and aim points flow back from the
 * button into the hero.
 */
#include "battle/BattleSkillHelp.h"

#include <algorithm>
#include <memory>

#include "battle/CAIHeroPlayer.h"
#include "battle/ViewBattleSkill.h"
#include "ui/UIManager.h"

void BattleSkillHelp::RegisterBattleSkill(CAIHeroPlayer& p_heroPlayer) {
  if (!ViewBattleSkill::Instance()) {
    if (auto ui = UIManager::Instance()) ui->ShowBattleScene();
  }
  // Asked for again, since ShowBattleScene may just have created the bar.
  const auto view = ViewBattleSkill::Instance();
  if (!view) return;
  const auto& heros = view->Heros();
  const int place = p_heroPlayer.m_aiPosId;
  if (place < 0 || place >= static_cast<int>(heros.size()) || !heros[place]) return;
  const engine::Ref<ViewHeroSkillItem> item = heros[place];
  CAIHeroPlayer* hero = &p_heroPlayer;
  // The listeners of this binding alone, taken off again once the hero's health reaches 0.
  auto tokens = std::make_shared<DataListenerTokens>();
  *tokens = hero->RegistDataListener(
      [item, hero, tokens](float health) {
        // The tokens are read through the shared object because they are assigned only after this
        // lambda has been handed over. Removing them takes off the energy listener too, but leaves
        // the listeners of other bindings on the hero.
        if (item && item->BarHp()) item->BarHp()->SetValue(health);
        if (health > 0) return;
        const DataListenerTokens mine = *tokens;  // this listener may go with its removal
        hero->RemoveDataListener(mine);
      },
      [item](float energy) {
        energy = std::clamp(energy, 0.0f, 1.0f);
        if (!item) return;
        if (item->BarMp()) item->BarMp()->SetValue(energy);
        if (energy >= 1) item->PlayMpMaxAnim();
      },
      nullptr);
  item->InitHead(
      hero->m_aiPlayerID,
      [hero](bool pressed) {
        if (pressed) {
          hero->StartSpecialSkillState();
        } else {
          hero->EndSpecialSkillState();
        }
      },
      [hero] { hero->DoSkill(); }, [hero](glm::vec3 point) { hero->UpdateSpecialSkillState(point); });
}
