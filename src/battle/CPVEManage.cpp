/*
 * Keeps the campaign data received from the server in the client state and answers queries from
 * it. SendPveInfo asks for a chapter, and its reply in OnReceivePveInfo fills the lists before the
 * chapter's scene is loaded. Single records pushed later are merged into the held list and
 * announced through a delegate.
 */
#include "battle/CPVEManage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/CampaignTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "ui/EmSceneState.h"
#include "ui/UIManager.h"

namespace {
struct PveState {
  std::vector<int> allMapList;
  std::vector<int> unLockMapList;
  // Empty until the first reply, which keeps "nothing received" apart from a reply without
  // records.
  std::optional<response::UserPveList> userPveList;
  std::optional<response::RewardInfo> rewardInfo;
  engine::Delegate<void(int)> userPveChange;
};
PveState& State() {
  return ClientState<PveState>();
}
}  // namespace

const std::vector<int>& CPVEManage::AllChapterList() {
  return State().allMapList;
}

const std::vector<int>& CPVEManage::UnLockMapList() {
  return State().unLockMapList;
}

// Points into the stored state, so neither it nor a record from GetUserPve should be held across
// the next reply, which overwrites the list in place.
const response::UserPveList* CPVEManage::UserPveList() {
  const auto& list = State().userPveList;
  return list ? &*list : nullptr;
}

std::optional<response::RewardInfo>& CPVEManage::RewardInfo() {
  return State().rewardInfo;
}

engine::Delegate<void(int)>& CPVEManage::UserPveChange() {
  return State().userPveChange;
}

const response::UserPve* CPVEManage::GetUserPve(int levelID) {
  const auto* list = UserPveList();
  if (!list) return nullptr;
  for (const auto& record : list->userpvelist())
    if (record.levelid() == levelID) return &record;
  return nullptr;
}

int CPVEManage::GetLevelMaxTime(int) {
  return Global::getIntConstantConfigParam("pve_elite_number");
}

// If 12, 3 and 7 are unlocked and 7 has another type, the result is 3, 12.
std::vector<int> CPVEManage::UnLockList(ChapterType type) {
  std::vector<int> ids;
  for (int id : UnLockMapList()) {
    const auto* row = TableTool<PveChapterClientData>::FindTableDataRow(TableType::PveChapterClient, id);
    if (row && row->type == static_cast<int>(type)) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The returned value comes from sending; the progress itself arrives later in OnReceivePveInfo.
bool CPVEManage::SendPveInfo(int chapterID) {
  if (chapterID == -1) chapterID = Global::CurLevelData().map_id;
  request::PveReq req;
  req.set_mapid(chapterID);
  return Global::SendData(
      req, Network::TCPGameServerCmds::PVE_INFO,
      Network::MessageHandlers::Typed<response::UserPveList>("OnReceivePveInfo", &OnReceivePveInfo));
}

void CPVEManage::OnReceivePveInfo(const response::UserPveList& list) {
  PveState& s = State();
  s.userPveList = list;
  s.unLockMapList.assign(list.unlockmap().array().begin(), list.unlockmap().array().end());
  Global::AddChapterData(list);
  // Comes last, so the scene being loaded finds the new list and unlocked chapters in place.
  LoadScene(list.mapid());
}

void CPVEManage::LoadScene(int chapterId) {
  const auto row = TableTool<PveChapterClientData>::GetTableDataRow(TableType::PveChapterClient, chapterId);
  if (!row) return;
  if (auto ui = UIManager::Instance()) ui->ChangeToMap(row->mapName, EmSceneState::PVESelect, true);
}

void CPVEManage::OnReceivePve(const response::UserPve& record) {
  UpdateUserPve(record);
}

// Replaces records with the same level id but never adds one, so a level missing from the held
// list stays missing. Listeners are told after the copy and therefore read the new values through
// GetUserPve.
void CPVEManage::UpdateUserPve(const response::UserPve& record) {
  PveState& s = State();
  if (s.userPveList) {
    for (auto& entry : *s.userPveList->mutable_userpvelist())
      if (entry.levelid() == record.levelid()) entry = record;
  }
  s.userPveChange.Invoke(record.levelid());
}

void CPVEManage::PVEMapOnReceive(const common::IntArrayInfo& chapters) {
  State().allMapList.assign(chapters.array().begin(), chapters.array().end());
}

void CPVEManage::OnReceiveChapterReward(const response::RewardInfo& reward) {
  // A newer reward replaces one that has not been shown yet.
  State().rewardInfo = reward;
}
