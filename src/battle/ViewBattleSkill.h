// The skill bar window of the hero battle: one hero button per hero of the stage, in formation
// order, and an effect (with the 3D-model overlay window) while any button's full-energy prompt
// shows.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/ViewHeroSkillItem.h"
#include "platform/engine/Transform.h"
#include "ui/PopupPanel.h"
#include "ui/ViewShowHeroModel.h"

class ViewBattleSkill : public PopupPanel {
 public:
  ViewBattleSkill() = default;
  ViewBattleSkill(const ViewBattleSkill& other) : PopupPanel(other) {}  // children are found again

  // The skill bar window of the interface, or absent (UIManager::VoBattleSill).
  static engine::Ref<ViewBattleSkill>& Instance();
  // Hides the skill bar's window slot, kept for reuse.
  static void CloseView();

  void Awake() override;

  // Shows the first heroCount buttons and hides the others.
  void UpdateHeroCount(int heroCount);
  const std::vector<engine::Ref<ViewHeroSkillItem>>& Heros() const { return _heros; }
  // The number of shown buttons whose full-energy prompt shows.
  std::uint16_t CntSkillFull() const { return _cntSkillFull; }
  const engine::Ref<engine::Transform>& TransEffect() const { return _transEffect; }

 private:
  void FindParts();
  // A button's prompt started or stopped: the count and the effect follow.
  void OnItemPromptChange();
  void Refresh();

  std::vector<engine::Ref<ViewHeroSkillItem>> _heros;
  engine::Ref<engine::Transform> _transEffect;
  engine::Ref<ViewShowHeroModel> _viewShowHero;
  std::uint16_t _cntSkillFull = 0;
  int m_heroCount = 0;
  bool m_found = false;
};
