/*
 * Shows one skill button per hero and runs an effect while at least one shown button has its
 * prompt up. UpdateHeroCount sets which buttons are active and subscribes to their events; each
 * event recounts the prompts in OnItemPromptChange, and Refresh then switches the effect.
 */
#include "battle/ViewBattleSkill.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "ui/UINodeManager.h"

engine::Ref<ViewBattleSkill>& ViewBattleSkill::Instance() {
  return ClientState<engine::Ref<ViewBattleSkill>>();
}

void ViewBattleSkill::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleSkill, 5.0f);
}

void ViewBattleSkill::FindParts() {
  if (m_found) return;
  m_found = true;
  _heros = gameObject().GetComponentsInChildren<ViewHeroSkillItem>(true);
  _transEffect = transform().Find("LocalScale/particle");
  if (_transEffect) _transEffect->gameObject().SetActive(false);
}

void ViewBattleSkill::Awake() {
  FindParts();
}

void ViewBattleSkill::UpdateHeroCount(int heroCount) {
  // Finds the buttons here as well, so a call made before Awake still has them; m_found makes the
  // later call do nothing.
  FindParts();
  m_heroCount = std::max(heroCount, 0);
  for (std::size_t i = 0; i < _heros.size(); ++i) {
    ViewHeroSkillItem* item = _heros[i].Get();
    if (!item) continue;
    const bool active = static_cast<int>(i) < m_heroCount;
    item->gameObject().SetActive(active);
    // Removed before being added, so repeated calls leave one subscription per button and a hidden
    // button keeps none.
    item->OnSkillFull.Remove(this, &ViewBattleSkill::OnItemPromptChange);
    item->OnSkillRelease.Remove(this, &ViewBattleSkill::OnItemPromptChange);
    if (!active) continue;
    item->OnSkillFull.Add(this, &ViewBattleSkill::OnItemPromptChange);
    item->OnSkillRelease.Add(this, &ViewBattleSkill::OnItemPromptChange);
  }
  OnItemPromptChange();
}

// Counts afresh rather than adding or subtracting, so a repeated event cannot shift the total.
// Only the first m_heroCount buttons count: with 5 buttons and 3 heroes, the last two are ignored.
void ViewBattleSkill::OnItemPromptChange() {
  const auto shown =
      std::count_if(_heros.begin(), _heros.begin() + std::min<std::size_t>(_heros.size(), m_heroCount),
                    [](const auto& item) { return item && item->PromptShown(); });
  _cntSkillFull = static_cast<std::uint16_t>(shown);
  Refresh();
}

void ViewBattleSkill::Refresh() {
  if (!_transEffect) return;
  // The overlay is opened at the first prompt and its reference kept, so later prompts reuse it.
  if (_cntSkillFull != 0 && !_viewShowHero) {
    _viewShowHero = ViewShowHeroModel::ShowModel();
    if (_viewShowHero) _viewShowHero->InitPosition = {0, 0, 0};
  }
  _transEffect->gameObject().SetActive(_cntSkillFull != 0);
}
