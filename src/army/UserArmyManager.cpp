/*
 * Pairs each training request with a reply handler that holds a copy of that request, so the item
 * and the at-once flag need no shared state between sending and reply. A decoded reply goes
 * through OnReceiveTrainReply, whose steps run in a fixed order around the merge into GlobalData's
 * army list. The power sum stands apart from this and works from the soldier table and its
 * argument alone.
 */
#include "army/UserArmyManager.h"

#include <algorithm>
#include <cstddef>

#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "ui/ViewMessagePanel.h"

namespace {

constexpr int kTrainSoliderMessage = 2;  // the message table's row of the trained-soldiers toast

struct ArmyManagerState {
  engine::Delegate<void()> onTrainArmy;
};

ArmyManagerState& State() {
  return ClientState<ArmyManagerState>();
}

void ShowTrainedToast(int soliderId) {
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, soliderId);
  const auto panel = ViewMessagePanel::Instance();
  // Without a row or a panel the toast is skipped, and the reply's remaining steps still run.
  if (!row || !panel) return;
  panel->ShowMessage(StringUtils::Format(ViewMessagePanel::GetMessageType(kTrainSoliderMessage),
                                         LanguageString::GetLang(row->name), ""));
}

}  // namespace

engine::Delegate<void()>& UserArmyManager::OnTrainArmy() {
  return State().onTrainArmy;
}

void UserArmyManager::SendTrainSolider(const request::BuildingReq& req, bool isRightNow) {
  Global::SendData(req, Network::TCPGameServerCmds::ARMY_TRAIN,
                   [req, isRightNow](Network::SocketConnectEventArgs* e) {
                     // A negative bytesSize counts as 0, because the cast would turn -1 into a
                     // huge length.
                     const auto army = Network::DataHelper::BytesToObject<response::UserArmy>(
                         e->bytesData, 0, static_cast<std::size_t>(std::max(e->bytesSize, 0)));
                     // A reply that does not decode changes nothing and notifies nobody.
                     if (army) OnReceiveTrainReply(*army, req, isRightNow);
                   });
}

void UserArmyManager::OnReceiveTrainReply(const response::UserArmy& army, const request::BuildingReq& req,
                                          bool isRightNow) {
  // Subscribers run before UpdateArmy, so one that reads the army list here does not yet find this
  // reply in it.
  OnTrainArmy().Invoke();
  if (isRightNow) ShowTrainedToast(army.armyid());
  GlobalData::UpdateArmy(army);
  BIManager::GetInstance().DoAction(TRAINSOLDIERS(req.item1().itemid(), req.item1().itemcount(), isRightNow));
}

int64_t UserArmyManager::ArmiesPower(const std::vector<common::ArmyInfo>& armies) {
  int64_t power = 0;
  for (const common::ArmyInfo& army : armies) {
    const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid());
    // The cast widens power first, so the product is 64-bit: power 500 times 10,000,000 soldiers
    // is 5,000,000,000, too large for 32 bits.
    if (row) power += static_cast<int64_t>(row->power) * army.armynum();
  }
  return power;
}
