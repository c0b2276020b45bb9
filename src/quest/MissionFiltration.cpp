#include "quest/MissionFiltration.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "quest/CMissionManage.h"
#include "quest/QuestDataExtent.h"
#include "quest/QuestTypes.h"

namespace {

// The server's record of each quest of a list, by its place there. A record stays at its address
// in the store until an id is added or the store is cleared, so the places found hold until then;
// a place that holds another quest now (the list changed) is looked up again.
class ListedRecords {
 public:
  // Before a walk of the list: drops the places of a store that has moved records since.
  ListedRecords& For(const MissionFiltration::QuestList& list) {
    if (const std::uint64_t ids = CMissionManage::IdsRevision(); m_idsAt != ids) {
      m_rows.clear();
      m_idsAt = ids;
    }
    if (m_rows.size() < list.size()) m_rows.resize(list.size());
    return *this;
  }
  // The state of the list's quest at `i`, as QuestDataExtent::GetMissionState gives it; the
  // list is the one of the last For, no longer than it was then.
  int MissionState(const MissionFiltration::QuestList& list, std::size_t i) {
    const QuestClientData& quest = *list[i];
    Row& row = m_rows[i];
    if (!row.known || row.id != quest.id) row = {true, quest.id, CMissionManage::GetUserQuest(quest.id)};
    return QuestDataExtent::GetMissionState(quest, row.record ? row.record->state() : 0);
  }

 private:
  struct Row {
    bool known = false;
    int id = 0;
    const response::UserQuest* record = nullptr;
  };
  std::vector<Row> m_rows;
  std::uint64_t m_idsAt = 0;
};

struct FilterState {
  bool isRead = false;
  MissionFiltration::QuestList order, recommend, complete;
  bool hasComplete = false;
  int completeCount = 0;
  bool walked = false;  // the counts and lists are those of the records at `walkedAt`
  std::uint64_t walkedAt = 0;
  engine::Delegate<void()> missionChange;
  ListedRecords orderRecords, recommendRecords;
};

FilterState& State() {
  return ClientState<FilterState>();
}

MissionFiltration::QuestList Listed(int QuestClientData::*key) {
  MissionFiltration::QuestList list;
  for (auto& row : TableTool<QuestClientData>::GetTableData(TableType::QuestClientData))
    if (row && (*row).*key >= 1) list.push_back(row);
  MissionFiltration::SortBy(list, key);
  return list;
}

// Recounts the complete quests from the end of the ordered list and drops the claimed ones.
void Walk(FilterState& state) {
  state.hasComplete = false;
  state.completeCount = 0;
  std::size_t complete = 0;
  auto& records = state.orderRecords.For(state.order);
  for (std::size_t i = state.order.size(); i-- > 0;) {
    const auto& quest = state.order[i];
    const int missionState = records.MissionState(state.order, i);
    if (missionState == static_cast<int>(MissionState::Complete)) {
      state.hasComplete = true;
      ++state.completeCount;
      if (complete == state.complete.size()) {
        state.complete.push_back(quest);
      } else if (state.complete[complete] != quest) {
        state.complete[complete] = quest;
      }
      ++complete;
    } else if (missionState == static_cast<int>(MissionState::Receive)) {
      const int id = quest->id;
      state.order.erase(state.order.begin() + static_cast<std::ptrdiff_t>(i));
      const auto same = std::find_if(state.recommend.begin(), state.recommend.end(),
                                     [&](const auto& row) { return row->id == id; });
      if (same != state.recommend.end()) state.recommend.erase(same);
    }
  }
  state.complete.resize(complete);
  state.walked = true;
  state.walkedAt = CMissionManage::Revision();
}

}  // namespace

void MissionFiltration::SortBy(QuestList& list, int QuestClientData::*key) {
  std::sort(list.begin(), list.end(), [key](const auto& a, const auto& b) {
    return (*a).*key != (*b).*key ? (*a).*key < (*b).*key : a->id < b->id;
  });
}

MissionFiltration::QuestList& MissionFiltration::GetData() {
  auto& state = State();
  if (!state.isRead || state.order.empty()) {
    state.isRead = true;
    state.order = Listed(&QuestClientData::order);
    state.recommend = Listed(&QuestClientData::recommend_order);
    state.walked = false;
  }
  // Complete and claimed are the server's states alone (the estimates are in progress or
  // nothing): records unchanged since the last walk give its result again.
  if (!state.walked || state.walkedAt != CMissionManage::Revision()) Walk(state);
  state.missionChange.Invoke();
  return state.order;
}

MissionFiltration::QuestList& MissionFiltration::GetRecommendList() {
  return State().recommend;
}

std::shared_ptr<QuestClientData> MissionFiltration::CompleteQuestData() {
  return State().complete.empty() ? nullptr : State().complete.front();
}

std::shared_ptr<QuestClientData> MissionFiltration::HighestPriorityQuestData() {
  auto& state = State();
  auto& records = state.recommendRecords.For(state.recommend);
  for (std::size_t i = 0; i < state.recommend.size(); ++i)
    if (records.MissionState(state.recommend, i) == static_cast<int>(MissionState::None))
      return state.recommend[i];
  return nullptr;
}

bool MissionFiltration::HasComplete() {
  return State().hasComplete;
}

int MissionFiltration::CompleteCount() {
  return State().completeCount;
}

bool MissionFiltration::HasCompleteMission(int& cnt) {
  GetData();
  cnt = State().completeCount;
  return State().hasComplete;
}

bool& MissionFiltration::isRead() {
  return State().isRead;
}
MissionFiltration::QuestList& MissionFiltration::questDataOrderList() {
  return State().order;
}
MissionFiltration::QuestList& MissionFiltration::questDataRecommendList() {
  return State().recommend;
}
MissionFiltration::QuestList& MissionFiltration::CompleteQuestDataList() {
  return State().complete;
}
engine::Delegate<void()>& MissionFiltration::MissionChange() {
  return State().missionChange;
}
