// The quest window's reward panel: the selected quest's reward, items with their counts first
// ("Type1") or resources only ("Type2"), each resource with its amount.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

class QuestClientData;
class RewardClientData;
namespace widgets {
class UIGrid;
class UIProgressBar;
}  // namespace widgets

class ViewMissionAwardPanel : public engine::Behaviour {
 public:
  ViewMissionAwardPanel() = default;
  ViewMissionAwardPanel(const ViewMissionAwardPanel& other) : engine::Behaviour(other) {}

  // The selected quest's reward row and quest, shared by every panel.
  static std::shared_ptr<RewardClientData>& m_rewardClientData();
  static std::shared_ptr<QuestClientData>& m_questClientData();

  void SelectMissionChange(int missionID);  // shows the reward of that quest's row
  void Init(int rewardID, std::shared_ptr<QuestClientData> questClientData);
  void Refresh();
  int GetShowType() const;  // -1 without a reward row, 2 without items, else 1
  void ResetScrollBars();   // the three scroll bars to 0

  std::vector<engine::Ref<engine::Transform>> m_cacheTrList;  // the copies made by the last Refresh
  bool isInit = false;                                        // shown

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Widgets {
    engine::Ref<engine::GameObject> type1, type2;
    engine::Ref<widgets::UIGrid> itemGrid, resGrid1, resGrid2;
    engine::Ref<engine::Transform> item, res1, res2;
    std::vector<engine::Ref<widgets::UIProgressBar>> scrollBars;
  };
  // The template a copy is made from: the item, or the resource of the first or second layout.
  enum class CopyKind : std::uint8_t { Item, Res1, Res2 };
  void ShowItems();
  // A copy of `original` under `grid`: the next one the last Refresh made of it, or a new one.
  engine::Ref<engine::Transform> NextCopy(CopyKind kind, const engine::Ref<widgets::UIGrid>& grid,
                                          const engine::Ref<engine::Transform>& original);
  void DropSpareCopies();  // destroys the copies of the last Refresh not filled again
  Widgets m_widgets;
  std::vector<CopyKind> m_cacheKinds;  // alongside m_cacheTrList
  // During a Refresh: the last one's copies by kind, in their order, and the next one to fill.
  std::array<std::vector<engine::Ref<engine::Transform>>, 3> m_spareCopies;
  std::array<std::size_t, 3> m_spareNext{};
  engine::DelegateToken m_selectToken;
};
