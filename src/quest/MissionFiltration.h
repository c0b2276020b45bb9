// The quest filters: the quests in their listed order and in their recommended order, the
// complete ones of the last run, and the counts that the red dots and the quest button read.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"

class QuestClientData;

class MissionFiltration {
 public:
  MissionFiltration() = delete;
  using QuestList = std::vector<std::shared_ptr<QuestClientData>>;

  // Recounts the complete quests (walking the ordered list from its end) and drops the claimed
  // ones from both lists; builds the lists from the table first when they are new or the ordered
  // one ran empty. The count of records unchanged since the last one stands. Returns the ordered
  // list itself. Raises MissionChange.
  static QuestList& GetData();
  static QuestList& GetRecommendList();
  // The complete quest with the largest order as of the last GetData, or null.
  static std::shared_ptr<QuestClientData> CompleteQuestData();
  // The first recommended quest in the state None, or null.
  static std::shared_ptr<QuestClientData> HighestPriorityQuestData();
  static bool HasComplete();
  static int CompleteCount();
  // Runs GetData; `cnt` is the complete count.
  static bool HasCompleteMission(int& cnt);

  // Orders rows by the key, ties by quest id (the table's order does not decide).
  static void SortBy(QuestList& list, int QuestClientData::*key);

  static bool& isRead();
  static QuestList& questDataOrderList();
  static QuestList& questDataRecommendList();
  static QuestList& CompleteQuestDataList();
  static engine::Delegate<void()>& MissionChange();  // after every GetData
};
