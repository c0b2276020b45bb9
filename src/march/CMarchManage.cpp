/*
 * Sends the player's march requests and feeds the replies back into the march queue and the map.
 * New marches and transports pass through SendWordMarchReq, which checks slots and distance before
 * sending and ends in OnReceiveWorldMarch; speed-up and recall share SendChange, whose replies go
 * to PlayerNetwork instead. The class holds no state of its own: slot counts and look-ups read
 * ViewMarchQue, and the limits come from buffs and configuration. Requests are asynchronous, so
 * callbacks are captured by value and run when the reply arrives.
 */
#include "march/CMarchManage.h"

#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "march/DecodeBody.h"
#include "march/MapManager.h"
#include "march/ViewMarchQue.h"
#include "march/ViewMarchReturnTips.h"
#include "net/PlayerNetwork.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"
#include "player/CUserGeneralManage.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/ViewUseItemOption.h"
#include "ui/UIManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"
#include "world/WorldMap.h"

namespace {

// The value of ItemData::type that ReturnMarch searches for.
constexpr int kRecallItemType = 12;

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

// Whether (tarX, tarY) lies within "max_march_radius" of the player's city; 0 or less: no limit.
bool WithinRadius(int tarX, int tarY) {
  const int radius = Global::getIntConstantConfigParam("max_march_radius");
  const auto& role = GlobalData::RoleData();
  // An unknown role also passes, since there is no city to measure from.
  if (radius <= 0 || !role) return true;
  const int32_t dx = role->X - tarX;
  const int32_t dy = role->Y - tarY;
  // Straight-line distance, with the border included: from a city at (10, 10) to (13, 14) it is
  // sqrt(9 + 16) = 5, so a radius of 5 allows the march and 4 refuses it.
  return std::sqrt(static_cast<float>(dx * dx + dy * dy)) <= static_cast<float>(radius);
}

// Speed-up and recall carry the same fields and differ only in the command.
void SendChange(int itemID, int64_t marchID, bool buyAndUse, int gold, Network::TCPGameServerCmds cmd) {
  world::ChangeMarchReq req;
  req.set_marchid(marchID);
  req.set_itemid(itemID);
  req.set_buyanduse(buyAndUse);
  req.set_gold(gold);
  Global::SendData(req, cmd, &Network::PlayerNetwork::OnReceiveUserMarchInfo);
}

// Copies the marches that keep accepts, so the result stays valid when the queue changes. Entries
// without an item are skipped, and without a queue the result is empty.
template <class Keep>
std::vector<world::UserMarchInfo> Marches(Keep keep) {
  std::vector<world::UserMarchInfo> out;
  if (auto queue = ViewMarchQue::Instance())
    for (const auto& entry : queue->UserMarchesDictionary())
      if (entry.item && keep(entry.item->MarchData)) out.push_back(entry.item->MarchData);
  return out;
}

}  // namespace

int64_t CMarchManage::MarchUpperLimit() {
  float percent = 0;
  int64_t flat = 0;
  // The call fills both a percentage and a flat value; only the flat one counts as slots.
  ProductBufferManage::GetProductBufferByID(BufferType::MARCH_SLOTS, "", 0, percent, flat);
  return flat;
}

int64_t CMarchManage::MarchQueueCount() {
  const auto queue = ViewMarchQue::Instance();
  return queue ? queue->QueNum() : 0;
}

bool CMarchManage::IsMarchUpperLimit() {
  // Reaching the limit is already full: 2 marches with a limit of 2 refuse a third. With no slot
  // buff the limit is 0, so even an empty queue counts as full.
  return MarchQueueCount() >= MarchUpperLimit();
}

bool CMarchManage::IsCanMarch(int tarX, int tarY) {
  // Slots come first, so a player who is both full and too far away sees only the slot text.
  if (IsMarchUpperLimit()) {
    HudText("行军已达上限！");
    return false;
  }
  if (!WithinRadius(tarX, tarY)) {
    HudText("距离太远了！");
    return false;
  }
  return true;
}

void CMarchManage::SendWordMarchReq(world::WorldMarchReq req, Network::TCPGameServerCmds cmd,
                                    MarchReplied callBack) {
  // A transport names no point: only its slots are checked here, its window checks the distance.
  if (cmd == Network::TCPGameServerCmds::SEND_RESOURCE_TRANSPORT) {
    if (IsMarchUpperLimit()) {
      HudText("行军已达上限！");
      return;
    }
  } else if (!IsCanMarch(req.x(), req.y())) {
    return;
  }
  if (const auto& lord = CUserGeneralManage::UserGeneral()) {
    const auto& heros = req.hero();
    // The lord is named as general only if their hero id is among the heroes sent; otherwise
    // generalid stays as the caller left it.
    if (std::find(heros.begin(), heros.end(), lord->heroid()) != heros.end())
      req.set_generalid(lord->heroid());
  }
  // The handler owns a copy of callBack, which ties each reply to its own request. callBack runs
  // only for a reply with a march record, and before the queue and map are updated, so it must not
  // count on finding the new march there. OnReceiveWorldMarch then decodes the body again and
  // reports failures.
  Global::SendData(req, cmd, [callBack](Network::SocketConnectEventArgs* e) {
    if (callBack) {
      if (const auto reply = marchbody::DecodeBody<world::WorldMarchResp>(e); reply && reply->has_marchinfo())
        callBack(*reply);
    }
    OnReceiveWorldMarch(e);
  });
}

void CMarchManage::OnReceiveWorldMarch(Network::SocketConnectEventArgs* e) {
  const auto reply = marchbody::DecodeBody<world::WorldMarchResp>(e);
  // Two levels are checked: the reply's marchinfo is the player's record, and the marchinfo inside
  // it is the march itself.
  if (!reply || !reply->has_marchinfo() || !reply->marchinfo().has_marchinfo()) {
    HudText("出兵失败！");
    return;
  }
  const world::UserMarchInfo& march = reply->marchinfo();
  if (auto ui = UIManager::Instance()) ui->UpdateMarchQue(march);
  MapManager::UpdateMapMarchInfo(march.marchinfo());
  // Only a trade march in state MARCHING brings up the transport message; other marches just
  // update the queue and map.
  const bool transport = march.marchinfo().marchtype() == static_cast<int>(EmMarchType::Alliance_Trade) &&
                         march.marchinfo().state() == static_cast<int>(EmMarchState::MARCHING);
  if (auto panel = ViewMessagePanel::Instance(); transport && panel)
    panel->ShowMessage(LanguageString::String("alliance_transport_007"));
}

void CMarchManage::UpSpeedMarchItem(int itemID, int64_t marchID, bool buyAndUse, int gold) {
  SendChange(itemID, marchID, buyAndUse, gold, Network::TCPGameServerCmds::SPEED_UP_MARCH);
}

void CMarchManage::ReturnMarch(int64_t marchID, Action onUse, Action onBuyUse) {
  std::shared_ptr<ItemData> item;
  // The first matching row in table order wins, so the order of the table decides which recall
  // item is offered.
  for (const auto& row : TableTool<ItemData>::GetTableData(TableType::ItemServerData))
    if (row && row->type == kRecallItemType) {
      item = row;
      break;
    }
  if (!item) return;
  // The window is built from the client row, so an item without one is not offered.
  const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, item->id);
  if (!client) return;
  const int itemId = item->id;
  const int price = static_cast<int>(item->price_shop);
  ViewUseItemOption::ShowSureOption(
      client, CItemManage::GetItemCount(itemId), price,
      [=] {
        // Using an owned item sends gold 0; the other choice below sends buyAndUse true with the
        // shop price. The caller's action runs right after sending, without waiting for the reply.
        ReturnMarch(itemId, marchID, false, 0);
        if (onUse) onUse();
      },
      [=] {
        ReturnMarch(itemId, marchID, true, price);
        if (onBuyUse) onBuyUse();
      },
      StringUtils::Format(LanguageString::GetLang(client->description), client->text_para1),
      LanguageString::GetLang("BB_ui_002"));
}

void CMarchManage::ReturnMarch(int itemID, int64_t marchID, bool buyAndUse, int gold) {
  SendChange(itemID, marchID, buyAndUse, gold, Network::TCPGameServerCmds::RECALL_MARCH);
}

void CMarchManage::SendReturnHome(const world::ChangeMarchReq& req, const world::MarchInfo& marchInfo,
                                  Action onChange) {
  // Holds copies of the request and onChange, because the player may answer the question after
  // this method has returned.
  const auto send = [req, onChange] {
    Global::SendData(req, Network::TCPGameServerCmds::RETURN_MARCH,
                     [onChange](Network::SocketConnectEventArgs*) {
                       // The reply's content is not looked at, so onChange runs whatever it says.
                       if (onChange) onChange();
                     });
  };
  // Both conditions are needed: a garrison march in another state than ARRIVED is sent home
  // without a question.
  const bool garrisoned = marchInfo.state() == static_cast<int>(EmMarchState::ARRIVED) &&
                          marchInfo.marchtype() == static_cast<int>(EmMarchType::Alliance_Garrison);
  if (!garrisoned) {
    send();
    return;
  }
  // Declining runs the empty action, so no request leaves and onChange is not called.
  ViewSureOption::ShowSureOption(
      send, [] {}, LanguageString::String("alliance_station_008"),
      LanguageString::String("alliance_station_007"), LanguageString::String("Button_000"),
      LanguageString::String("JZui_006"));
}

void CMarchManage::SendResourceTransport(const common::UserResource& userResource, int64_t uid) {
  world::WorldMarchReq req;
  req.set_marchtype(world::WorldMarchReq::RESOURCE_SEND);
  *req.mutable_send() = userResource;
  // The receiving member is named by id only; x and y stay unset, which is why SendWordMarchReq
  // skips the distance check for this command.
  req.set_memberuid(uid);
  SendWordMarchReq(std::move(req), Network::TCPGameServerCmds::SEND_RESOURCE_TRANSPORT);
}

void CMarchManage::SendMemberPosition(int64_t uid, std::function<void(const common::Position*)> callBack) {
  request::LongIdReq req;
  req.set_id(uid);
  Global::SendData(req, Network::TCPGameServerCmds::REQ_MEMBER_POSITION,
                   [callBack](Network::SocketConnectEventArgs* e) {
                     if (!callBack) return;
                     // An empty body decodes as a record without coordinates: no position either.
                     const auto position = marchbody::DecodeBody<common::Position>(e);
                     const bool known = position && (position->has_x() || position->has_y());
                     // The pointer refers to a local of this handler, so callBack must copy the
                     // position if it needs it later.
                     callBack(known ? &*position : nullptr);
                   });
}

std::vector<world::UserMarchInfo> CMarchManage::GetMarchInfo(EmMarchState state) {
  return Marches(
      [state](const world::UserMarchInfo& m) { return m.marchinfo().state() == static_cast<int>(state); });
}

std::vector<world::UserMarchInfo> CMarchManage::GetMarchInfoByType(EmMarchType marchType) {
  return Marches([marchType](const world::UserMarchInfo& m) {
    return m.marchinfo().marchtype() == static_cast<int>(marchType);
  });
}

const world::UserMarchInfo* CMarchManage::GetMarchInfoByTeamId(int64_t teamId) {
  if (auto queue = ViewMarchQue::Instance())
    for (const auto& entry : queue->UserMarchesDictionary())
      if (entry.item && entry.item->MarchData.teamid() == teamId) return &entry.item->MarchData;
  return nullptr;
}

void CMarchManage::ShowMarchReturnTips(const world::MarchInfo& marchInfo) {
  // The march is captured by value because the action may wait until the kingdom map has been
  // entered.
  MapManager::OnKindomMap("", [marchInfo] {
    if (!world::IsCanBackHome(marchInfo)) {
      ViewMarchReturnTips::ShowViewMarchReturnTips(marchInfo);
    } else if (auto map = WorldMap::Instance()) {
      map->MoveScreenToPointXY(marchInfo.target().x(), marchInfo.target().y(), false);
    }
  });
}

void CMarchManage::OnReceiveWatchMarchInfo(const world::MarchInfo&) {
  engine::Debug::Log("OnReceiveWatchMarchInfo");
}
