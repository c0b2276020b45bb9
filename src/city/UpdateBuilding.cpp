/*
 * Creates a building or raises it by a level, from the record that ShowUpdateBuilding leaves in
 * shared client state. Enabling the window makes the base class call InitData, which loads the
 * table rows and needs, and then RefreshUI, which draws them; item changes repeat the drawing
 * alone. UpBuildOnClick checks resources, prerequisites and queue before sending, while
 * ImmediatelyOnClick asks through the base's question and ends in ImmediateAffirm. Both ways meet
 * in Send, which picks the request by the building id. Record and callbacks live outside the
 * window object, so it can be hidden and opened again for the same building.
 */
#include "city/UpdateBuilding.h"

#include <fmt/format.h>

#include "city/BuildLevelInfoBase.h"
#include "city/BuildResUpEffectItem.h"
#include "city/BuildingDataExtend.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "city/PreConditionRows.h"
#include "city/ViewCastleResBuild.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "player/UpgradeProcessManageView.h"
#include "player/UseDiamondOption.h"
#include "ui/ProgressBase.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct UpdateBuildingState {
  std::optional<BuildTempData> subject;
};

void Hide() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding, 5.0f);
}

void ShowWidget(const engine::Component* widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

// Empty until a window has been asked for, so readers test it before use. The reference leads to
// the shared storage itself, and the next ShowUpdateBuilding overwrites what it refers to.
std::optional<BuildTempData>& UpdateBuilding::m_buidlTempData() {
  return ClientState<UpdateBuildingState>().subject;
}

engine::Ref<UpdateBuilding> UpdateBuilding::ShowUpdateBuilding(const BuildTempData& p_buildTempData,
                                                               UpdateCallBack p_updateBuildingCallBack,
                                                               CloseCallBack p_closeCallBack,
                                                               bool /*isCreate*/) {
  // InitData reads the record and CalculateGold the process type once the window is enabled, so
  // both are stored before it is shown.
  m_buidlTempData() = p_buildTempData;
  processType() = PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding;
  engine::Ref<UpdateBuilding> window;
  auto registry = UINodeManager::Instance();
  auto ui = UIManager::Instance();
  if (registry)
    window = registry->ShowUINodes<UpdateBuilding>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding,
                                                   ui ? ui->CenterAnchor() : nullptr, 5.0f);
  // The callbacks arrive by value, so a reopening can pass the stored ones themselves: they are
  // copied before these lines overwrite them.
  updateBuildingCallBack() = std::move(p_updateBuildingCallBack);
  closeCallBack() = std::move(p_closeCallBack);
  return window;
}

void UpdateBuilding::ClosePanel() {
  Hide();
  // The slot is emptied before the call, so a callback that opens this window again can store a
  // new one without losing it afterwards.
  if (auto callBack = std::exchange(updateBuildingCallBack(), nullptr)) callBack();
}

void UpdateBuilding::Awake() {
  UpdatesBase::Awake();
  // The base's RefreshUI looks up the speed buff by this type when it works out the real time.
  m_bufferType = BufferType::CONSTRUCT_SPEED;
}

void UpdateBuilding::OnEnable() {
  // An item change reruns RefreshUI alone; the table rows and needs loaded by InitData stay.
  // OnDisable has to remove the same pair, or a hidden window would go on redrawing.
  CItemManage::ItemChangeCallBack().Add(this, &UpdateBuilding::RefreshUI);
  UpdatesBase::OnEnable();
}

void UpdateBuilding::OnDisable() {
  CItemManage::ItemChangeCallBack().Remove(this, &UpdateBuilding::RefreshUI);
  UpdatesBase::OnDisable();
}

void UpdateBuilding::InitData() {
  const auto& subject = m_buidlTempData();
  if (!subject) {
    engine::Debug::LogError("[UpdateBuilding] InitData without building data");
    return;
  }
  const int id = subject->m_buildID;
  m_buildData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, id);
  m_buildDesData =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, BuildingId::DesIdOf(id));
  m_queueList = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding);
  // Without a row nothing is needed and nothing takes time; the redraw logs the missing row.
  upTime = m_buildData ? m_buildData->time : 0;
  realTime = static_cast<float>(upTime);
  resNeedList.clear();
  // The needs of the previous building are still in the map. Left there, a kind that this building
  // does not need would go on raising the price.
  ClearNeeds();
  if (!m_buildData) return;
  const std::pair<ResourceType, int64_t> needs[] = {{ResourceType::FOOD, m_buildData->food},
                                                    {ResourceType::STONE, m_buildData->stone},
                                                    {ResourceType::WOOD, m_buildData->wood},
                                                    {ResourceType::ORE, m_buildData->iron}};
  for (const auto& [kind, amount] : needs) {
    // A cost of 0 gets no row and keeps the 0 from ClearNeeds. With food 500 and stone 0 the
    // window lists food alone, and stone adds nothing to the price.
    if (amount < 1) continue;
    resNeedList.emplace_back(kind, amount);
    resUpNeedDic[kind] = amount;
  }
}

void UpdateBuilding::RefreshUI() {
  if (!m_buildData || !m_buildDesData) {
    engine::Debug::LogError(fmt::format("[UpdateBuilding] no building rows for {0}",
                                        m_buidlTempData() ? m_buidlTempData()->m_buildID : 0));
    return;
  }
  UpdatesBase::RefreshUI();
  if (m_typeLabel) m_typeLabel->SetText(LanguageString::GetLang(m_buildDesData->name));
  if (m_typeIcon) m_typeIcon->SetSpriteName(m_buildDesData->icon);
  const int level = BuildingId::LevelIndexOf(m_buildData->id);
  SetLevel(level, BuildingDataExtend::MaxLevel);
  // At the highest level the upgrade button and the four times are hidden. The same calls show
  // them again when the window later serves a building below it.
  const bool canRise = level < BuildingDataExtend::MaxLevel;
  ShowWidget(m_upBtn.Get(), canRise);
  for (const auto* label :
       {m_upTimeLabel.Get(), m_upTimeLabel_2.Get(), m_realTimeLabel.Get(), m_realTimeLabel_2.Get()})
    ShowWidget(label, canRise);
  // The flag chooses the two button captions here; whether a create or an upgrade request goes out
  // is decided in Send from the id.
  const bool empty = m_buidlTempData() && m_buidlTempData()->isEmptyBuild;
  if (m_immediateLabel) m_immediateLabel->SetText(LanguageString::GetLang(empty ? "Button_010" : "JZui_004"));
  if (m_upLabel) m_upLabel->SetText(LanguageString::GetLang(empty ? "JZui_000" : "JZui_003"));

  // RefreshUI also runs while the window is open, so the old rows and bars go first; otherwise
  // each item change would add a second set.
  GlobalData::DestroyItemList(copyItemList);
  CreateProgress();
  CreatePreBuilding(m_buildData->pre_build);
  CreatePreItem();
  CreateUpNeedRes();

  // The effect rows compare the current level's row (the level-1 row itself for a creation)
  // with the next one.
  const int effectRow =
      BuildingId::LevelIndexOf(m_buildData->id) != 0 ? m_buildData->id - 1 : m_buildData->id;
  // The rows share effectRow and differ by index: two pieces get 0 and 1. The lambda holds index
  // and piece by reference, so it must run before NEWUI returns.
  int index = 0;
  for (const auto& piece : SplitListText(m_buildDesData->des_upgrade_effect, ',')) {
    GlobalData::NEWUI<BuildResUpEffectItem>([&](const engine::Ref<BuildResUpEffectItem>& row) {
      if (!row) return;
      GlobalData::AddChild(m_ResDescGridTr.Get(), &row->transform());
      row->Init(effectRow, std::string(piece), index++);
      if (m_resGrid) m_resGrid->Reposition();
      copyItemList.emplace_back(&row->transform());
    });
  }
  if (m_uiGrid) m_uiGrid->repositionNow = true;
}

// Uses the queue list read by InitData. The bars join copyItemList, so the next redraw or
// OnDisable destroys them with the other rows, and a bar that hides lets HideProgress lay out the
// grid again.
void UpdateBuilding::CreateProgress() {
  for (const auto& queue : m_queueList) {
    if (!queue) continue;
    queue->CreateProcess(PROCESS_TYPE_UI::PROCESS_Type_UpPanelBuilding,
                         [this](const engine::Ref<ProgressBase>& bar) {
                           if (!bar) return;
                           GlobalData::AddChild(m_baseInfoParent.Get(), &bar->transform(), true);
                           bar->hideCallBack.Add(this, &UpdatesBase::HideProgress);
                           if (m_uiGrid) m_uiGrid->Reposition();
                           copyItemList.emplace_back(&bar->transform());
                         });
  }
}

// Entries are split at "," and each into id and count at "|", with a count of 1 when none is
// given. "1001|3,1002" makes a row for three of item 1001 and one for a single 1002; an empty
// entry, as after a trailing comma, is skipped.
void UpdateBuilding::CreatePreItem() {
  if (!m_buildData || m_buildData->item.empty()) return;
  for (const auto& piece : SplitListText(m_buildData->item, ',')) {
    if (piece.empty()) continue;
    const auto parts = SplitListText(piece, '|');
    const int itemId = ListPieceInt(parts[0], "item");
    const int count = parts.size() > 1 ? ListPieceInt(parts[1], "item") : 1;
    GlobalData::NEWUI<PreItemUpBuilding>([&](const engine::Ref<PreItemUpBuilding>& row) {
      if (!row) return;
      GlobalData::AddChild(m_baseInfoParent.Get(), &row->transform());
      if (m_uiGrid) m_uiGrid->Reposition();
      row->Init(itemId);
      row->needCount = count;
      row->RefreshUI();
      copyItemList.emplace_back(&row->transform());
    });
  }
}

// The items are looked at once the buildings suffice, and either failure gives the same text.
// Callers therefore just return on false and show nothing themselves.
bool UpdateBuilding::PreConditionIsReach() {
  if (!m_buildData) return false;
  if (CheckBuildingUp::PreBuildLevelIsEnableUp(m_buildData->id) &&
      CheckBuildingUp::PreItemIsEnableUp(m_buildData->id))
    return true;
  UIManager::AddRedHudText("XX_018");
  return false;
}

void UpdateBuilding::Send(bool isImmediately, int64_t gold) const {
  const auto& subject = m_buidlTempData();
  if (!subject) return;
  response::UserBuilding record;
  record.set_position(subject->m_posID);
  record.set_itemid(subject->m_buildID);
  // The last two digits of the id decide: 1203 leaves 3 and is sent as an upgrade, 1200 leaves 0
  // and is sent as a creation.
  if (subject->m_buildID % 100 != 0)
    CBuildingManage::Instance().SendBuildUp(record, isImmediately, gold);
  else
    CBuildingManage::Instance().SendBuildCreate(record, isImmediately, gold);
}

// The checks stop at the first obstacle, so the player reads one message at a time: resources,
// then prerequisites, then the queue.
void UpdateBuilding::UpBuildOnClick() {
  if (!m_buildData) return;
  if (!CheckBuildingUp::ResIsEnableUp(m_buildData->id)) {
    UIManager::AddRedHudText("XX_019");
    return;
  }
  if (!PreConditionIsReach()) return;
  if (!CheckBuildingUp::QueueIsEnableUp(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding)) {
    UIManager::AddRedHudText("XX_020");
    return;
  }
  if (!UpgradeProcessManageView::CanUseTheProcess(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding)) return;
  // Send reads the shared record, so it comes before ClosePanel, whose callback may put another
  // record there.
  Send(false, 0);
  if (auto sound = SoundManager::Instance()) sound->PlaySound(SoundDefine::UIBuildingStart);
  ClosePanel();
}

void UpdateBuilding::ImmediatelyOnClick() {
  engine::Debug::Log("[UpdateBuilding] ImmediatelyOnClick");
  // Resources and queue stay unchecked: the price covers what is missing and the time.
  if (m_buildData && PreConditionIsReach()) UpdatesBase::ImmediatelyOnClick();
}

// Runs when the player confirms the base's question. The price is worked out again at that moment,
// so resources gained while the question was open lower it. With too few diamonds nothing is sent
// and this window stays open.
void UpdateBuilding::ImmediateAffirm() {
  const int64_t price = CalculateGold();
  if (CheckBuildingUp::GoldIsEnough(price)) {
    Send(true, CalculateGold());
    ViewCastleResBuild::CloseCastleResBuild();
    ClosePanel();
    return;
  }
  UseDiamondOption().DiamondNoEnough({});
}

// Called from a prerequisite building's row. It hides the window without raising either callback,
// unlike ClosePanel.
void UpdateBuilding::GoToUpBuildCallBack() {
  Hide();
}

void UpdateBuilding::BuildInfoOnClick() {
  BuildTempData info;
  if (const auto& subject = m_buidlTempData()) {
    info.m_buildID = subject->m_buildID;
    info.m_cObjectType = subject->m_cObjectType;
  }
  // The lambda captures nothing and reads the shared state when it runs, so it does not depend on
  // this window object still existing. It copies the record because ShowUpdateBuilding writes to
  // the storage it came from.
  BuildLevelInfoBase::OpenBuildInfoPanel(info, [] {
    if (const auto subject = m_buidlTempData())
      ShowUpdateBuilding(*subject, updateBuildingCallBack(), closeCallBack(), false);
  });
  // Hide instead of ClosePanel: the update callback must neither fire nor be cleared, as the
  // reopening passes it on.
  Hide();
}

void UpdateBuilding::CloseBuildLevelInfoCallBack() {
  if (const auto subject = m_buidlTempData())
    ShowUpdateBuilding(*subject, updateBuildingCallBack(), closeCallBack(), false);
}

// Raises the close callback once and leaves the update callback stored, the reverse of ClosePanel.
void UpdateBuilding::Close() {
  PopupPanel::Close();
  if (auto callBack = std::exchange(closeCallBack(), nullptr)) callBack();
}
