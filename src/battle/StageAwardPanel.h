// The item lists of the campaign windows: the rewards of a reward row or of a received reward
// (a medal in the large slot), and the monsters of a stage (the boss in the large slot).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

class ItemClientData;
class RewardClientData;
class RpgMonsterClientData;
namespace response {
class RewardInfo;
}
namespace widgets {
class UIGrid;
class UIPanel;
}  // namespace widgets

class StageAwardPanel : public engine::Behaviour {
 public:
  StageAwardPanel() = default;
  StageAwardPanel(const StageAwardPanel& other) : engine::Behaviour(other) {}

  void Init(int rewardId);
  void Init(const response::RewardInfo* reward);
  void RefreshUI();

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_copyItem;     // "ItemParent/Item"
  engine::Ref<engine::Transform> m_copyBigItem;  // "MaskPanel/Item_Big"
  engine::Ref<widgets::UIPanel> m_scrollViewPanel;
  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<widgets::UIGrid> m_grid;
  std::vector<engine::Ref<engine::Transform>> itemTrList;
  std::shared_ptr<RewardClientData> rewardData;
  std::vector<std::shared_ptr<ItemClientData>> rewardItemList;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override;
};

class StageEnemyBattleArray : public engine::Behaviour {
 public:
  StageEnemyBattleArray() = default;
  StageEnemyBattleArray(const StageEnemyBattleArray& other) : engine::Behaviour(other) {}

  // The monsters of the '|'-separated ids that have a row, in order.
  void Init(int bossID, const std::string& enemyIds);
  void RefreshUI();

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_copyItem;
  engine::Ref<engine::Transform> m_copyBigItem;
  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<widgets::UIGrid> m_grid;
  std::vector<engine::Ref<engine::Transform>> itemTrList;
  int m_bossID = 0;
  std::vector<std::shared_ptr<RpgMonsterClientData>> characterDataList;
  static constexpr const char* border = "hero_";

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override;
};
