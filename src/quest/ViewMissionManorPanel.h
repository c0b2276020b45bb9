// The quest window's city quest page: the recommended quest, the completed quests with their
// claim buttons, and the other quests by category, at most five per section or category.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "quest/ViewMissionManorItem.h"

class QuestClientData;
namespace widgets {
class UIGridExtend;
class UIProgressBar;
}  // namespace widgets

class ViewMissionManorPanel : public engine::Behaviour {
 public:
  ViewMissionManorPanel() = default;
  ViewMissionManorPanel(const ViewMissionManorPanel& other) : engine::Behaviour(other) {}

  static constexpr int maxCount = 5;  // most cells per section or category

  // The page's lists from the filters: the quests less the recommended one, the completed ones.
  void Init();
  // Rebuilds the rows from the page's lists; nothing without a recommended quest or other quests.
  void OnRefresh();
  void MissionChange();  // Init, then OnRefresh

  engine::Ref<widgets::UIGridExtend> m_grid;        // "ScrollView/Grid"
  engine::Ref<widgets::UIProgressBar> m_scrollBar;  // "ScrollBar"
  // The row templates, one per MissionCellType ("ItemParent/<kind>").
  engine::Ref<engine::Transform> m_RecommendItem, m_CompleteTitle, m_CompleteItem, m_NewTitle, m_NewItem;
  std::vector<engine::Ref<engine::Transform>> m_cacheTrList;  // the rows of the last refresh
  std::map<MissionCellType, int> CellHeightDic;
  std::vector<float> specialHightList;
  std::vector<std::shared_ptr<QuestClientData>> questClientDataList;
  std::shared_ptr<QuestClientData> recommendData;
  std::vector<std::shared_ptr<QuestClientData>> completeIDList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Transform>& Template(MissionCellType type);
  engine::Ref<engine::Transform> AddRow(MissionCellType type, std::shared_ptr<QuestClientData> quest);
  engine::DelegateToken m_missionToken;
};
