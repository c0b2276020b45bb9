/*
 * Mirrors the server's equipment records in pooled cells, held in a list and indexed by equipId,
 * and sends the forge, upgrade and dismantle requests. Sending changes nothing in the store; the
 * replies do, through UpdateAddEquip for forging and upgrading and RemoveEquip for dismantling.
 * Both change list and map first and raise the event afterwards, so listeners see the finished
 * state. The list, the map, the space and the delegates live in one state object that all the
 * methods share.
 */
#include "hero/CUserEquipmentManager.h"

#include <unordered_map>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/SList.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"

namespace {

struct EquipmentState {
  SSList::SList<EquipMentCell> m_equipListPool;  // busy cells: the pieces, newest first
  // The element of each piece by equipId: the lookup by id, kept in step with the list.
  std::unordered_map<int, SSList::Element<EquipMentCell>*> m_equipElementDic;
  // Stays 0 until the login reply or another SetEquipSpace call writes it.
  int equipSpace = 0;
  engine::Delegate<void()> equipChange;
  engine::Delegate<void()> spaceChange;
  Network::OnReceiveServerMsgHandler equipReply;  // the forge and upgrade reply, made once
};

EquipmentState& State() {
  return ClientState<EquipmentState>();
}

// Puts the record in the cell of its id, or in a new cell at the head; raises nothing.
void Store(const response::UserEquipment& record) {
  EquipmentState& s = State();
  if (const auto found = s.m_equipElementDic.find(record.equipid()); found != s.m_equipElementDic.end()) {
    found->second->baseElement.Init(record);
    return;
  }
  auto* element = s.m_equipListPool.Pop();
  element->baseElement.Init(record);
  s.m_equipElementDic.emplace(record.equipid(), element);
}

// Collects the busy cells that keep accepts, in list order. The vector holds pointers to the live
// cells, not copies, so a later Init of a cell shows through them.
template <class Keep>
std::vector<EquipMentCell*> Cells(Keep&& keep) {
  std::vector<EquipMentCell*> cells;
  auto seek = State().m_equipListPool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement())
    if (keep(element->baseElement)) cells.push_back(&element->baseElement);
  return cells;
}

// A forge or upgrade request: paid at once with the diamonds alone, or queued without a cost.
void SendForge(request::EquipmentReq& req, int gold, bool isImmediately) {
  // A queued request leaves both fields unset, so the gold passed in is ignored unless
  // isImmediately is true.
  if (isImmediately) {
    req.set_isimmediately(true);
    req.mutable_costres()->set_gold(gold);
  }
  // Taken by reference so that the handler made on first use is stored in the state and serves
  // later forge and upgrade requests alike.
  auto& handler = State().equipReply;
  if (!handler)
    handler = Network::MessageHandlers::Typed<response::UserEquipment>(
        "OnReceiveEquip", &CUserEquipmentManager::OnReceiveEquip);
  Global::SendData(req, Network::TCPGameServerCmds::FORGE_EQUIPMENT, handler);
}

}  // namespace

// Copies the record, so the cell does not depend on the reply message it came from.
void EquipMentCell::Init(const response::UserEquipment& record) {
  m_userEquipMent = record;
  m_held = true;
}

engine::Delegate<void()>& CUserEquipmentManager::EquipChangeCallBack() {
  return State().equipChange;
}

engine::Delegate<void()>& CUserEquipmentManager::EquipSpaceCallBack() {
  return State().spaceChange;
}

int CUserEquipmentManager::EquipSpace() {
  return State().equipSpace;
}

// The value is written before the event, so a listener calling EquipSpace gets the new one.
void CUserEquipmentManager::SetEquipSpace(int value) {
  State().equipSpace = value;
  State().spaceChange.Invoke();
}

// The old pieces go first, so none missing from the reply survives. EquipChangeCallBack comes
// before the space is written: its listeners still read the previous EquipSpace and must use
// EquipSpaceCallBack for the new one.
void CUserEquipmentManager::LoginReceive(const response::LoginResponse& reply) {
  Clear();
  for (const auto& record : reply.userequipment()) Store(record);
  State().equipChange.Invoke();
  SetEquipSpace(reply.equipspace());
}

void CUserEquipmentManager::UpdateAddEquip(const response::UserEquipment& record) {
  Store(record);
  State().equipChange.Invoke();
}

// The element goes back to the pool before the map entry is erased, because erasing invalidates
// the iterator it is read through. The event comes last, when neither lookup nor list holds the
// piece.
void CUserEquipmentManager::RemoveEquip(int equipID) {
  EquipmentState& s = State();
  const auto found = s.m_equipElementDic.find(equipID);
  if (found == s.m_equipElementDic.end()) return;
  found->second->baseElement.Clear();
  s.m_equipListPool.Push(found->second);
  s.m_equipElementDic.erase(found);
  s.equipChange.Invoke();
}

// The pointer belongs to the pool: once the piece is removed, its cell can be taken for another
// one. Keep the equipId and look it up again rather than holding the pointer.
EquipMentCell* CUserEquipmentManager::GetEquipMent(int equipID) {
  const auto& dic = State().m_equipElementDic;
  const auto found = dic.find(equipID);
  return found == dic.end() ? nullptr : &found->second->baseElement;
}

std::vector<EquipMentCell*> CUserEquipmentManager::GetEquipMentWithItemID(int itemID, int& count) {
  count = 0;
  auto cells = Cells([itemID](const EquipMentCell& cell) { return cell.ItemID() == itemID; });
  count = static_cast<int>(cells.size());
  return cells;
}

std::vector<EquipMentCell*> CUserEquipmentManager::GetAllEquip() {
  return Cells([](const EquipMentCell&) { return true; });
}

void CUserEquipmentManager::ClearAllEquipList() {
  for (EquipMentCell* cell : GetAllEquip()) cell->Clear();
  Clear();
  State().equipChange.Invoke();
}

// Both containers are emptied together; an id left in the map would make Store write into a cell
// no longer in the busy list.
void CUserEquipmentManager::Clear() {
  State().m_equipElementDic.clear();
  State().m_equipListPool.ClearAllBusy();
}

// Names the table row to forge, where SendUpEquipment names an owned piece. Both use the same
// command, so which id is set is what tells the two requests apart.
void CUserEquipmentManager::SendForgeEquipment(int itemID, int gold, bool isImmediately) {
  request::EquipmentReq req;
  req.set_itemid(itemID);
  SendForge(req, gold, isImmediately);
}

void CUserEquipmentManager::SendUpEquipment(int equipID, int gold, bool isImmediately) {
  request::EquipmentReq req;
  req.set_equipmentid(equipID);
  SendForge(req, gold, isImmediately);
}

// The id is captured by value because the handler runs after this method has returned. A handler
// is made per request, unlike the shared one in SendForge, so several open dismantles keep their
// own ids.
void CUserEquipmentManager::SendDismantleEquipment(int equipID) {
  request::EquipmentReq req;
  req.set_equipmentid(equipID);
  // Each dismantle's handler knows the piece it asked for: a reply that names none still takes
  // the right piece out.
  Global::SendData(req, Network::TCPGameServerCmds::DISASSEMBLE_EQUIPMENT,
                   Network::MessageHandlers::Typed<response::UserEquipment>(
                       "OnReceiveDismantle", [equipID](const response::UserEquipment& record) {
                         OnReceiveDismantle(equipID, record);
                       }));
}

// A record with a new equipId adds a cell at the head; one with a known id replaces that piece in
// place.
void CUserEquipmentManager::OnReceiveEquip(const response::UserEquipment& record) {
  UpdateAddEquip(record);
}

// A protobuf number that was not sent reads as 0, hence the test. After asking for piece 12, a
// reply with 0 removes 12 and a reply with 15 removes 15.
void CUserEquipmentManager::OnReceiveDismantle(int equipID, const response::UserEquipment& record) {
  RemoveEquip(record.equipid() > 0 ? record.equipid() : equipID);
}
