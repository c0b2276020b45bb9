/*
 * Opens and removes the interface around a stage: the HUD, the curtain between sectors and the
 * result windows. The HUD lives in one reference of the client state that its methods share, so
 * showing it again reuses the object. A defeat opens its window at once, while a victory is first
 * sent to the server and opens its window from the reply.
 */
#include "battle/StageResults.h"

#include <utility>

#include "battle/BattleSceneServices.h"
#include "battle/ViewRpgBattleResult.h"
#include "battle/ViewRpgCopyMap.h"
#include "battle/ZheDangSceneView.h"
#include "core/BIManager.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/CampaignTables.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Invoke.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
engine::Ref<ViewRpgCopyMap>& Hud() {
  return ClientState<engine::Ref<ViewRpgCopyMap>>();
}
}  // namespace

engine::Ref<ViewRpgCopyMap>& StageResults::VoRpgCopyMap() {
  return Hud();
}

void StageResults::ShowRpgCopyMap() {
  auto& hud = Hud();
  if (!hud) {
    auto ui = UIManager::Instance();
    hud = GlobalData::NewBase<ViewRpgCopyMap>("ViewRpgCopyMap");
    if (!hud) return;
    auto& tr = hud->transform();
    // Without the UI manager the HUD is still made, only with no parent.
    tr.SetParent(ui ? ui->CenterAnchor() : nullptr, false);
    tr.SetLocalPosition(glm::vec3(0.0f));
    // Runs only at creation, so showing an existing HUD again does not set its time anew.
    hud->Init(Global::getIntConstantConfigParam("pve_time"));
  }
  hud->gameObject().SetActive(true);
}

void StageResults::DestroyRpgMap() {
  auto& hud = Hud();
  if (hud) engine::Object::Destroy(engine::Ref<engine::GameObject>(&hud->gameObject()));
  // Emptied at once, so that a following ShowRpgCopyMap makes a new HUD instead of activating the
  // one being destroyed.
  hud = {};
}

void StageResults::ShowSectorCurtain(std::function<void()> covered) {
  auto nodes = UINodeManager::Instance();
  auto curtain = nodes ? nodes->ShowUINodes<ZheDangSceneView>(UIMANAGE_MUTEX::ZheDangSceneView) : nullptr;
  if (!curtain) {
    // Without the curtain's window the heroes move on when it would have covered the field.
    engine::InvokeAfter(BattleSceneServices::kCurtainCover, std::move(covered));
    return;
  }
  // Set before the curtain starts, so the callback is in place however soon the curtain calls it.
  curtain->TruePosFunc = std::move(covered);
  curtain->InitZheDangScene();
}

void StageResults::PopBattleResult(bool success) {
  if (!success) {
    ViewRpgBattleDefeated::ShowViewRpgBattleDefeated();
    return;
  }
  const auto& stage = Global::CurLevelData();
  request::PveReq req;
  req.set_levelid(stage.lv_id);
  req.set_mapid(stage.map_id);
  req.set_star(3);
  // The callback captures nothing of this call, so it may run long after it. A reply that cannot
  // be decoded opens no window.
  Global::SendData(req, Network::TCPGameServerCmds::PVE_END, [](Network::SocketConnectEventArgs* e) {
    auto reply = Network::DataHelper::BytesToObject<response::PvePanelInfo>(
        e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
    if (reply) OnEndReply(*reply);
  });
  // Reported right after sending, without waiting for the reply.
  BIManager::GetInstance().DoAction(RPGMAP(2, stage.map_id, stage.lv_id));
}

void StageResults::OnEndReply(const response::PvePanelInfo& reply) {
  auto nodes = UINodeManager::Instance();
  if (!nodes) return;
  auto ui = UIManager::Instance();
  auto window = nodes->ShowUINodes<ViewRpgBattleResult>(UIMANAGE_MUTEX::BattleResult,
                                                        ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (window) window->ShowRewardLst(&reply);
}
