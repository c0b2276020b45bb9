/*
 * Keeps the list of applications in step with the server while the tab is shown. Enabling
 * subscribes to the controller's refresh event and requests the list; the reply updates the
 * controller first and then rebuilds the rows. Disabling ends the subscription and removes the
 * rows.
 */
#include "alliance/ApplyAliance.h"

#include "alliance/AllianceRowList.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceViewCell.h"
#include "core/Global.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/TsTools.h"

void ApplyAliance::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(tr, "ScrollView");
  m_gridTr = tr->Find("ScrollView/Grid");
  m_AlianceItemCopy = tr->Find("ItemCopy");
  Lab_Nothing = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Nothing");
}

void ApplyAliance::OnEnable() {
  m_refresh = QyrAlianceController::OnRefreshApplyViewCallBack().Add([this] { RefreshBy(); });
  RefreshBy();
}

void ApplyAliance::OnDisable() {
  // Assigning an empty subscription releases the old one, so later refresh events no longer send
  // requests from a hidden tab.
  m_refresh = {};
  ClearAllChild();
}

void ApplyAliance::RefreshBy() {
  const engine::Ref<ApplyAliance> self(this);
  Global::SendData(alliance::AllianceReq(), Network::TCPGameServerCmds::QYR_GET_USER_APPLY_LIST,
                   Network::MessageHandlers::Typed<alliance::AllianceListResp>(
                       "OnReceiveUserApplyList", [self](const alliance::AllianceListResp& reply) {
                         // Stored before the panel is checked, so the controller gets the new list
                         // even when the tab is gone by the time the reply arrives.
                         QyrAlianceController::Player().SetApplyList(reply);
                         if (ApplyAliance* panel = self.Get()) panel->InitScrByData(reply);
                       }));
}

void ApplyAliance::InitScrByData(const alliance::AllianceListResp& list) {
  if (Lab_Nothing) Lab_Nothing->gameObject().SetActive(list.alliancelist_size() < 1);
  ClearAllChild();
  const engine::Ref<ApplyAliance> self(this);
  int index = 0;
  for (const auto& entry : list.alliancelist()) {
    const auto row = AllianceRowList::AddRow(m_gridTr.Get(), m_AlianceItemCopy.Get(), index++);
    // Parent and template are the same for every row, so once one copy fails the others would too.
    if (!row) break;
    if (const auto cell = row->gameObject().GetComponent<QyrAlianceViewCell>())
      cell->Init(
          entry,
          [self] {
            // The cell calls this back to have the whole list fetched again instead of editing its
            // own row.
            if (ApplyAliance* panel = self.Get()) panel->RefreshBy();
          },
          QyrAlianceViewCell::kApplicationRow);
  }
  AllianceRowList::ResetScroll(m_ScrollView.Get());
}

void ApplyAliance::ClearAllChild() {
  AllianceRowList::ClearAllChild(m_gridTr.Get());
}
