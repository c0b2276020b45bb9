// The quest window's city quest page: the recommended quest, the completed quests with their
// claim buttons, and the other quests by category, at most five per section or category.
#pragma once

#include <array>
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
  // Shows the page's lists as rows; nothing without a recommended quest or other quests. The rows
  // of the last refresh are refilled (a row of the same kind, in their order) before any is cloned.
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
  static constexpr std::size_t kCellTypes = 5;
  // A row of the page: its kind, its cell (none for a title) and the category title it shows.
  struct Row {
    MissionCellType type;
    engine::Ref<ViewMissionManorItem> cell;
    bool titled = false;  // a category title whose text is set: that category's, in that language
    int category = 0;
    int language = 0;
  };
  engine::Ref<engine::Transform>& Template(MissionCellType type);
  void AddRows();
  engine::Transform* AddRow(MissionCellType type, std::shared_ptr<QuestClientData> quest);
  void AddTitle(const QuestClientData& first);
  void DestroyRows();
  engine::DelegateToken m_missionToken;
  std::vector<Row> m_rows;  // alongside m_cacheTrList
  // The last refresh's rows by kind (positions in m_cacheTrList) and the next one to refill.
  std::array<std::vector<std::size_t>, kCellTypes> m_spare;
  std::array<std::size_t, kCellTypes> m_spareNext{};
  std::vector<engine::Ref<engine::Transform>> m_lastTrList;
  // During a refill: the objects of m_lastTrList read once (null for a row gone since or taken).
  std::vector<engine::Transform*> m_lastTransforms;
  std::vector<Row> m_lastRows;
  std::array<bool, kCellTypes> m_templateSelect{};  // whether a template's "Select" shows
};
