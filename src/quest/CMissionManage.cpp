/*
 * Holds the quest records, announces their changes in batches and handles reward claims. Login
 * replies, pushes and claim replies all end in UpdateMission, which stores the record, raises the
 * revision counters and starts a delayed check that fires the event. A sent claim is put in a
 * queue that ClaimInFlight trims against the network's waiting handlers before it searches it.
 * When the claim's reply comes, the record is stored first and the reward icons fly after it.
 */
#include "quest/CMissionManage.h"

#include <charconv>
#include <deque>
#include <string_view>

#include "core/ClientContext.h"
#include "core/Game.h"
#include "core/Global.h"
#include "data/ItemTables.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "quest/ViewResMove.h"

namespace {

struct MissionStore {
  // GetUserQuest hands out pointers into this map. Inserting into a std::map does not move its
  // other elements, so such a pointer holds until Clear.
  std::map<int, response::UserQuest> quests;
  engine::Delegate<void()> receiveMission;
  bool isChange = false;
  std::uint64_t revision = 0;     // counts the changes to the records
  std::uint64_t idsRevision = 0;  // counts the ids newly stored and the clears
  engine::Coroutine check;        // the last announcement check started, and the frame it began in
  int checkFrame = -1;
  std::deque<int> claims;  // quest ids of the claims sent and not answered yet, oldest first
};

MissionStore& State() {
  return ClientState<MissionStore>();
}

constexpr int kClaimCmd = Network::ToInt(Network::TCPGameServerCmds::RECEIVE_QUEST_AWARD);

// Raises the change once when it is still waiting after the delay.
void AnnounceChange() {
  // Several checks can be under way. With changes at 0 and 0.1 seconds, the check ending at 0.2
  // announces both, and the one ending at 0.3 finds the flag down and does nothing.
  if (!State().isChange) return;
  // Lowered before the event: a change stored by a listener raises the flag again and gets its own
  // announcement, where lowering it afterwards would lose that change.
  State().isChange = false;
  CMissionManage::ReceiveMissionCallBack().Invoke();
}

engine::Task DelayedChange() {
  co_await engine::WaitForSeconds{CMissionManage::kChangeDelaySeconds};
  AnnounceChange();
}

// The claims answered since (the reply queue of 450 serves its waiting handlers oldest first,
// whether the answer was a record or an error, and drops them all when the connection goes).
void ForgetAnsweredClaims() {
  auto& claims = State().claims;
  const auto* network = Network::PlayerNetwork::Instance();
  // The difference in length tells how many claims were answered: with 7, 9, 12 queued and one
  // handler waiting, 7 and 9 are dropped and 12 stays. Without a network object nothing waits and
  // the queue empties.
  const std::size_t waiting = network ? network->WaitingReplyHandlers(kClaimCmd) : 0;
  while (claims.size() > waiting) claims.pop_front();
}

}  // namespace

const std::map<int, response::UserQuest>& CMissionManage::userQuestDic() {
  return State().quests;
}

engine::Delegate<void()>& CMissionManage::ReceiveMissionCallBack() {
  return State().receiveMission;
}

bool& CMissionManage::isChange() {
  return State().isChange;
}

void CMissionManage::LoginReceive(const response::LoginResponse& reply) {
  Clear();
  // The store is already empty here, so a reply without a quest list leaves no quests from an
  // earlier login.
  if (!reply.has_userquestlist()) return;
  for (const auto& record : reply.userquestlist().userquest()) UpdateMission(record);
}

void CMissionManage::OnReceiveUserQuest(const response::UserQuest& userQuest) {
  UpdateMission(userQuest);
}

void CMissionManage::UpdateMission(const response::UserQuest& userQuest) {
  auto& state = State();
  // One lookup both finds and creates the record. added must be tested before the comparison, or a
  // new quest whose state and amount equal the defaults of a fresh record would pass as unchanged.
  const auto [record, added] = state.quests.try_emplace(userQuest.questid());
  if (!added && record->second.state() == userQuest.state() && record->second.amount() == userQuest.amount())
    return;
  record->second = userQuest;
  // Replacing a record keeps its address, so this counter moves only for a new id, while revision
  // moves for both.
  if (added) ++state.idsRevision;
  ++state.revision;
  state.isChange = true;
  if (auto game = Game::Instance()) {
    // Checks begun in one frame end together: the first one announces for all of them.
    const int frame = engine::Time::frameCount();
    // The frame alone is not enough: a check that is no longer running would never announce this
    // change, so a new one is started then.
    if (state.checkFrame == frame && state.check.IsRunning()) return;
    state.check = game->StartCoroutine(DelayedChange());
    state.checkFrame = frame;
  } else {
    // No Game means no coroutine to wait in, so the listeners run inside this call.
    AnnounceChange();
  }
}

const response::UserQuest* CMissionManage::GetUserQuest(int missionID) {
  const auto found = userQuestDic().find(missionID);
  return found == userQuestDic().end() ? nullptr : &found->second;
}

int CMissionManage::GetMissionState(int missionID) {
  const auto* record = GetUserQuest(missionID);
  return record ? record->state() : 0;
}

// Invalidates every pointer that GetUserQuest gave out, hence both counters move. isChange is left
// as it is, so a change already waiting is still announced.
void CMissionManage::Clear() {
  State().quests.clear();
  ++State().revision;
  ++State().idsRevision;
}

std::uint64_t CMissionManage::Revision() {
  return State().revision;
}

std::uint64_t CMissionManage::IdsRevision() {
  return State().idsRevision;
}

bool CMissionManage::ClaimInFlight(int missionID) {
  ForgetAnsweredClaims();
  for (const int id : State().claims)
    if (id == missionID) return true;
  return false;
}

bool CMissionManage::SendReceiveAward(const QuestClientData& questClientData, engine::Transform* fromTr) {
  if (ClaimInFlight(questClientData.id)) return false;
  request::ItemReq request;
  request.mutable_item()->set_itemid(questClientData.id);
  // The reply arrives after this call has returned, so the handler captures copied ids and a Ref,
  // not the caller's reference, and looks the quest row up again by id.
  const int rewardId = questClientData.reward;
  const int questId = questClientData.id;
  engine::Ref<engine::Transform> from(fromTr);
  const bool sent =
      Global::SendData(request, kClaimCmd, [rewardId, questId, from](Network::SocketConnectEventArgs* e) {
        if (!e) return;
        OnReceiveUserQuest(Network::MessageHandlers::Decode<response::UserQuest>(*e, "SendReceiveAward"));
        const auto quest = TableTool<QuestClientData>::GetTableDataRow(TableType::QuestClientData, questId);
        ShowClientReward(rewardId, from.Get(), quest.get());
      });
  // Queued only when sent, and at the back: ForgetAnsweredClaims drops from the front and relies
  // on the order of sending.
  if (sent) State().claims.push_back(questId);
  return sent;
}

void CMissionManage::ShowClientReward(int rewardId, engine::Transform* fromTr,
                                      const QuestClientData* questClientData) {
  if (!ViewResMove::Instance()) ViewResMove::ShowViewResMove();
  auto window = ViewResMove::Instance();
  const auto row = TableTool<RewardClientData>::GetTableDataRow(TableType::RewardClientData, rewardId);
  if (!row || !window) return;
  // The order has to match awardTypeArr index by index, or an amount flies with the wrong icon.
  // Power comes from the quest, not the reward row, and counts as 0 without a quest.
  const int amounts[8] = {row->exp,    questClientData ? questClientData->power : 0,
                          row->wood,   row->stone,
                          row->iron,   row->food,
                          row->silver, row->gold};
  for (int i = 0; i < 8; ++i)
    if (amounts[i] > 0) window->ShowRes(awardTypeArr[i], fromTr, -1);
  // A view into the row's own text, so row has to stay alive until the loop ends.
  std::string_view items = row->item;
  while (!items.empty()) {
    const auto bar = items.find('|');
    const std::string_view part = items.substr(0, bar);
    int itemId = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), itemId);
    // The whole piece must be a number. "101|205" flies two items and "101|" flies one, but
    // "101||205" flies 101 and then stops with an error at the empty piece, so 205 is not shown.
    if (error != std::errc() || end != part.data() + part.size()) {
      engine::Debug::LogError("ShowClientReward: reward " + std::to_string(rewardId) +
                              " names an item that is not a number: " + std::string(part));
      return;
    }
    window->ShowRes(AwardType::ITEM, fromTr, itemId);
    if (bar == std::string_view::npos) break;
    items.remove_prefix(bar + 1);
  }
}
