/*
 * Keeps the research cells in a pooled list and, beside it, an index by group id that points into
 * the same elements. Login, push and reply all pass through UpdateAddItem, the one place that adds
 * a cell, while RemoveScienceCell and Clear take entries out of both structures together. Sending
 * a research request changes no cell: the new level or state shows once OnReceiveResearchScience
 * gets the reply.
 */
#include "city/CScienceManage.h"

#include <string>
#include <unordered_map>

#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/SList.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Time.h"
#include "ui/ViewMessagePanel.h"

namespace {

constexpr int kMessageScienceResearch = 7;  // message table row of the finished-research text
constexpr float kMessageThrottle = 0.05f;   // seconds between two finished-research messages

struct ScienceState {
  SSList::SList<CScienceCell> m_itemListPool;                                // busy: the technologies
  // Points at elements of the pool without owning them, so an entry has to go whenever its element
  // returns to the pool.
  std::unordered_map<int, SSList::Element<CScienceCell>*> m_itemElementDic;  // by group id
  CScienceManage::ScienceChangeHandler scienceChangeCallBack;
  Network::OnReceiveServerMsgHandler replyHandler;  // the reply handler of 181, made on first use
  float lastTime = 0;
};

ScienceState& State() {
  return ClientState<ScienceState>();
}

}  // namespace

CScienceManage::ScienceChangeHandler& CScienceManage::ScienceChangeCallBack() {
  return State().scienceChangeCallBack;
}

float& CScienceManage::lastTime() {
  return State().lastTime;
}

void CScienceManage::LoginReceive(const response::LoginResponse& loginResponse) {
  // Without this, a technology absent from the new list would keep its old cell.
  Clear();
  for (const auto& record : loginResponse.sciencelist()) UpdateAddItem(&record);
}

void CScienceManage::OnReceiveResearchScience(const response::UserScience& record) {
  // The cell is updated before the callback runs, so a listener that looks the technology up finds
  // the new level and state.
  UpdateAddItem(&record);
  if (record.state() == 0) AnalysicScience(record);
  ScienceChangeCallBack().Invoke();
  BIManager::GetInstance().DoAction(RESEARCH(record.scienceid(), record.level(), record.state()));
}

void CScienceManage::OnReceiveUserScience(const Network::SocketConnectEventArgs& e) {
  const auto record = Network::MessageHandlers::Decode<response::UserScience>(e, "OnReceiveUserScience");
  UpdateAddItem(&record);
  ScienceChangeCallBack().Invoke();
}

void CScienceManage::AnalysicScience(const response::UserScience& record) {
  ScienceState& s = State();
  // After a message at 10.00 s, one at 10.04 s is dropped, not queued, and one at 10.06 s passes.
  if (engine::Time::realtimeSinceStartup() - s.lastTime <= kMessageThrottle) return;
  // Set before the row lookup, so a record without a row uses up the interval as well.
  s.lastTime = engine::Time::realtimeSinceStartup();
  const std::string format = ViewMessagePanel::GetMessageType(kMessageScienceResearch);
  const auto row = CScienceCell::RowOf(record.scienceid(), record.level());
  if (!row) return;
  const std::string levelText =
      StringUtils::Format("{0}{1}", LanguageString::GetLang("YXty_005"), row->lv_science);
  const std::string text = StringUtils::Format(format, levelText, LanguageString::GetLang(row->name));
  if (text.empty()) return;
  if (auto panel = ViewMessagePanel::Instance()) panel->ShowMessage(text);
}

void CScienceManage::SendResearchScience(const ScienceClientData* scienceData, int64_t gold,
                                         bool isImmediately) {
  if (!scienceData) return;
  request::BuildingReq req;
  // This is the id of the level's row, not the group id: level 3 of group 1200 goes out as 1203.
  req.mutable_item1()->set_itemid(scienceData->id);
  req.set_isimmediately(isImmediately);
  if (isImmediately) {
    auto* cost = req.mutable_costres();
    cost->set_gold(gold);
    // These are the amounts the player owns at this moment, not the price of the row; without a
    // resource record only the gold is set.
    if (const auto& own = GlobalData::Resource()) {
      cost->set_food(own->food());
      cost->set_stone(own->stone());
      cost->set_ore(own->ore());
      cost->set_wood(own->wood());
      cost->set_silver(own->silver());
    }
  }
  ScienceState& s = State();
  if (!s.replyHandler)
    s.replyHandler = Network::MessageHandlers::Typed<response::UserScience>("OnReceiveResearchScience",
                                                                            &OnReceiveResearchScience);
  Global::SendData(req, Network::TCPGameServerCmds::RESEARCH_SCIENCE, s.replyHandler);
}

void CScienceManage::UpdateAddItem(const response::UserScience* record) {
  if (!record) return;
  ScienceState& s = State();
  auto& seek = s.m_itemListPool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    // A known technology is overwritten in place: its element stays the same, so the index remains
    // right and a repeated record makes no second cell.
    if (element->baseElement.m_groupID == record->scienceid()) {
      element->baseElement.Init(*record);
      return;
    }
  }
  auto* element = s.m_itemListPool.Pop();
  element->baseElement.Init(*record);
  s.m_itemElementDic[record->scienceid()] = element;
}

CScienceCell* CScienceManage::SearchScienceCell(int groupID) {
  auto& dic = State().m_itemElementDic;
  const auto found = dic.find(groupID);
  return found == dic.end() ? nullptr : &found->second->baseElement;
}

CScienceCell* CScienceManage::GetScienceWityGroupID(int groupID) {
  // Walks the list instead of the index; as UpdateAddItem files each cell under its own group id,
  // SearchScienceCell leads to the same cell.
  auto& seek = State().m_itemListPool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement())
    if (element->baseElement.m_groupID == groupID) return &element->baseElement;
  return nullptr;
}

std::vector<CScienceCell*> CScienceManage::GetScienceWityType(int type) {
  std::vector<CScienceCell*> cells = GetAllItemData();
  // Filtering starts after the walk has ended, because Type() does a table lookup for each cell.
  std::erase_if(cells, [type](CScienceCell* cell) { return cell->Type() != type; });
  return cells;
}

std::vector<CScienceCell*> CScienceManage::GetAllItemData() {
  std::vector<CScienceCell*> cells;
  auto& seek = State().m_itemListPool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) cells.push_back(&element->baseElement);
  return cells;
}

bool CScienceManage::HasScienceReachCondition(int scienceID) {
  const auto row = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, scienceID);
  if (!row) return false;
  // A row with group_id 1200 and lv_science 3 is met by a cell at level 4 and refused at level 2
  // or without a cell.
  const CScienceCell* cell = GetScienceWityGroupID(row->group_id);
  return cell && cell->Level() >= row->lv_science;
}

void CScienceManage::RemoveScienceCell(int groupID) {
  ScienceState& s = State();
  const auto found = s.m_itemElementDic.find(groupID);
  if (found == s.m_itemElementDic.end()) return;
  auto* element = found->second;
  // The entry must go along with the element: once pushed back, the element can be handed out for
  // another technology, and a leftover entry would then lead to the wrong cell.
  s.m_itemElementDic.erase(found);
  s.m_itemListPool.Push(element);
}

void CScienceManage::Clear() {
  ScienceState& s = State();
  s.m_itemElementDic.clear();
  s.m_itemListPool.ClearAllBusy();
}
