/*
 * Keeps the won campaigns and the current one in a single shared CityAreaState and works out an
 * area's state from them on each request, so no state is stored per area. Login fills the list and
 * moves the current campaign past the wins; a later win goes through UpdateLst. An attack runs
 * from SendBattle, which stores the request and callback, over a wait on the frame loop to
 * StartSendBattle and OnAttackReply, which read them back. After the battle, FinishBattle records
 * a win, changes to the castle scene and then calls UpdateBuildingState, in that order.
 */
#include "city/CityAreaManager.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CityAreaItem.h"
#include "city/ViewUnlockCityArea.h"
#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/ClientContext.h"
#include "core/Game.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/Scenes.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/proto/fight.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "player/UserInfo.h"
#include "quest/ViewGuideTalk.h"
#include "ui/EmSceneState.h"
#include "ui/UIManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

struct CityAreaState {
  std::vector<int> won;
  int maxCurBattleId = 0;
  request::AttackAreaBattleReq req;
  std::function<void()> callBack;
  request::IdReq reqInfo;
};

CityAreaState& State() {
  return ClientState<CityAreaState>();
}

std::shared_ptr<CityAreaData> AreaRow(int id) {
  return TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, id);
}

// Waits on the frame loop, then sends: the send and the registration of its reply handler stay
// on the main thread, beside the dispatch of received packets.
engine::Task DelayedAttack() {
  co_await engine::WaitForSecondsRealtime{CityAreaManager::kAttackDelaySeconds};
  CityAreaManager::StartSendBattle();
}

void OnAttackReply(Network::SocketConnectEventArgs* e) {
  Network::PlayerNetwork::OnReceiveReplayCmd(
      Network::MessageHandlers::Decode<fight::FightReplayLog>(*e, "ATTACK_FOR_LOCKED_AREA"));
  // Runs after the replay has been handed over. The local copy keeps the running function alive
  // even if it calls SendBattle, which replaces the stored callback.
  if (const auto callBack = State().callBack) callBack();
}

// Looks up with find, so asking for an unknown area adds no entry to the shared map. The result
// can be absent and has to be tested before use.
engine::Ref<CityAreaItem> LiveItem(int areaId) {
  const auto& items = CityAreaItem::DicCityAreaItem();
  const auto found = items.find(areaId);
  return found == items.end() ? engine::Ref<CityAreaItem>() : found->second;
}

// The unlock window for the opened area, then the first building of the area redrawn.
void AfterEndDialogue() {
  // Read again here, not passed in, because this also runs as the callback of the end dialogue,
  // well after UpdateBuildingState has returned.
  const auto area = ViewUnlockCityArea::CurUnlockData();
  if (!area) return;
  ViewUnlockCityArea::ShowView(area);
  for (CBuilding* building : CBuildingManage::GetAllBuilding()) {
    if (!building) continue;
    const auto& position = building->CityDefault();
    if (position && position->belong_area == area->id) {
      building->ShowBuilding();
      break;
    }
  }
}

}  // namespace

std::vector<int>& CityAreaManager::LstUserCityArea() {
  return State().won;
}

int& CityAreaManager::_maxCurBattleId() {
  return State().maxCurBattleId;
}

// The user id keeps the marker taps of several accounts on one device apart: user 7 and campaign
// 101 give "7_area_unlock_101". Without user info the id part is 0.
std::string CityAreaManager::UnlockKey(int campaignId) {
  const auto& user = GlobalData::m_userInfo();
  return std::to_string(user ? user->userID() : 0) + "_area_unlock_" + std::to_string(campaignId);
}

int CityAreaManager::DialogueId(const std::string& text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a number: "12" gives 12, while "12a", " 12" and a value too large for
  // int give 0. "-5" gives -5, which the caller's test for a positive id drops.
  return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

EmCityAreaState CityAreaManager::GetCityAreaState(int cityAreaId) {
  const auto row = AreaRow(cityAreaId);
  if (!row) return EmCityAreaState::Lock;
  if (row->campaign_id < 0) return EmCityAreaState::Unlock;
  // Tested before the won list, as the current campaign is normally not in it yet. A stored value
  // other than 1 counts like a missing key: CanUnLock.
  if (row->campaign_id == _maxCurBattleId()) {
    const std::string key = UnlockKey(row->campaign_id);
    return engine::SettingsStore::HasKey(key) && engine::SettingsStore::GetInt(key) == 1
               ? EmCityAreaState::Battle
               : EmCityAreaState::CanUnLock;
  }
  const auto& won = LstUserCityArea();
  return std::find(won.begin(), won.end(), row->campaign_id) != won.end() ? EmCityAreaState::Unlock
                                                                          : EmCityAreaState::Lock;
}

void CityAreaManager::Clear() {
  LstUserCityArea().clear();
}

void CityAreaManager::LoginReceive(const response::LoginResponse& loginResponse) {
  Clear();
  auto& won = LstUserCityArea();
  won.assign(loginResponse.unlockedbattleid().begin(), loginResponse.unlockedbattleid().end());
  int& current = _maxCurBattleId();
  int first = 0;
  // Clear leaves the current campaign alone, so this search for the first positive campaign in
  // table order is skipped once a value is known.
  if (current < 1) {
    for (const auto& row : TableTool<CityAreaData>::GetTableData(TableType::CityArea)) {
      if (row && row->campaign_id > 0) {
        current = row->campaign_id;
        first = current;
        break;
      }
    }
  }
  for (const int w : won) {
    const std::string key = UnlockKey(w);
    if (engine::SettingsStore::HasKey(key)) engine::SettingsStore::DeleteKey(key);
    // With 101 found in the table and 101 and 102 won, current goes to 102 and then 103. In the
    // order 102, 101 it goes straight to 103 and the smaller id leaves it there. The second test
    // lets a win move the value found in the table even when its id is lower.
    if (w >= current || current == first) current = w + 1;
  }
  State().reqInfo = request::IdReq();
}

void CityAreaManager::GetCityAreaInfo(
    int areaId, std::function<void(const response::CityAreaBattleResp&)> battleAreaData) {
  auto& req = State().reqInfo;
  req.set_id(areaId);
  Global::SendData(req, Network::TCPGameServerCmds::GET_AREA_BATTLE_INFO,
                   [battleAreaData = std::move(battleAreaData)](Network::SocketConnectEventArgs* e) {
                     const auto reply = Network::MessageHandlers::Decode<response::CityAreaBattleResp>(
                         *e, "GET_AREA_BATTLE_INFO");
                     if (battleAreaData) battleAreaData(reply);
                   });
}

void CityAreaManager::SendBattle(const request::AttackAreaBattleReq& req, std::function<void()> callBack) {
  // Stored rather than passed along, because the send and the reply normally come after this call
  // has returned and both read from State().
  State().req = req;
  State().callBack = std::move(callBack);
  if (const auto area = ViewUnlockCityArea::CurUnlockData())
    if (auto item = LiveItem(area->id)) item->ChangeEffect(2);
  if (auto game = Game::Instance()) {
    game->StartCoroutine(DelayedAttack());
  } else {
    engine::Debug::LogWarning("[CityAreaManager] no frame loop to wait on: the attack goes at once");
    StartSendBattle();
  }
}

void CityAreaManager::StartSendBattle() {
  Global::SendData(State().req, Network::TCPGameServerCmds::ATTACK_FOR_LOCKED_AREA, &OnAttackReply);
}

void CityAreaManager::UpdateLst(int battleId) {
  auto& won = LstUserCityArea();
  // A battle's win reaches here from its result and from the battle scene's finish.
  if (std::find(won.begin(), won.end(), battleId) == won.end()) won.push_back(battleId);
  _maxCurBattleId() = battleId + 1;
}

void CityAreaManager::UpdateBuildingState(bool success) {
  const auto area = ViewUnlockCityArea::CurUnlockData();
  if (success) {
    if (area) BIManager::DoActionNow(UNLOCKAREA(area->id, area->campaign_id));
    const int dialogue = area ? DialogueId(area->end_dialogue_id) : 0;
    if (dialogue > 0)
      ViewGuideTalk::ShowView(dialogue, &AfterEndDialogue);
    else
      AfterEndDialogue();
    return;
  }
  // Only the id is captured, by value, since the handler runs at a later scene entry, when the
  // unlock window may hold other data.
  const int areaId = area ? area->id : 0;
  SceneCastle::OnEntered()
      .Add([areaId] {
        if (auto panel = ViewMessagePanel::Instance())
          panel->ShowMessage(LanguageString::GetLang("battle_doing"));
        if (auto item = LiveItem(areaId)) item->ShowCampaign();
      })
      .Release();
}

bool CityAreaManager::FinishBattle(bool success) {
  const auto area = ViewUnlockCityArea::CurUnlockData();
  if (!area) return false;
  // Recorded before the scene change, so that areas built in the castle scene already read the new
  // state: after winning 101, its area is Unlock and the area of 102 is CanUnLock.
  if (success) UpdateLst(area->campaign_id);
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Main", EmSceneState::Castle, true);
  UpdateBuildingState(success);
  return true;
}
