/*
 * Runs the two ways to remove a building, both ending in SendBuildingRemove. ShowBuildDismantle
 * stores the city node in ClientState and then shows the window, whose OnEnable reads the node
 * back, fetches the building's table row and hands the building to the item row. From there the
 * item row asks its own questions and reports through CloseCallBack, while the free button goes
 * through FreeRemoveOnClick to FreeAffirm or Cancel. The answers come later through callbacks, so
 * these hold engine references and test them before use.
 */
#include "city/BuildingDismantle.h"

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/ViewCastleResBuild.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/RoleInfo.h"
#include "player/UpgradeProcessManageView.h"
#include "player/UseDiamondOption.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

struct DismantleState {
  engine::Ref<CSLGObject> node;
};

constexpr UIMANAGE_MUTEX kWindow = UIMANAGE_MUTEX::UIIMAAGE_MUTEX_BuildingDismantle;

std::string RemovalQuestion(const BuildingData* row) {
  // Without a table row the question names 0 might.
  return StringUtils::Format(LanguageString::GetLang("JZcc_006"), row ? row->power : 0);
}

}  // namespace

// ---- the removal item's row ----

void BuildingDismantleItem::Init(int itemID, CBuilding* cBuilding, std::function<void()> closeCallBack) {
  BackpackerCrystaItem::Init(itemID);
  m_cBuilding = cBuilding;
  m_buildingData = cBuilding ? cBuilding->GetBuildingData() : nullptr;
  CloseCallBack = std::move(closeCallBack);
  Refresh();
}

void BuildingDismantleItem::Refresh() {
  BackpackerCrystaItem::Refresh();
  if (!m_cBuilding) return;  // not initialised yet
  // Exactly one button shows: a count of 1 or more leaves use, 0 leaves buy.
  if (m_useBtn) m_useBtn->gameObject().SetActive(m_itemCount >= 1);
  if (m_buyBtn) m_buyBtn->gameObject().SetActive(m_itemCount < 1);
}

void BuildingDismantleItem::ConfirmRemoval(int itemID, bool isImmediately) {
  const engine::Ref<BuildingDismantleItem> self(this);
  ViewSureOption::ShowSureOption(
      [self, itemID, isImmediately] {
        // The row may be gone by the time the player answers; then nothing is sent.
        if (!self || !self->m_cBuilding) return;
        CBuildingManage::Instance().SendBuildingRemove(self->m_cBuilding->m_userBuilding, itemID,
                                                       isImmediately);
        // Runs as soon as the request is handed over, without waiting for a result from it.
        if (self->CloseCallBack) self->CloseCallBack();
      },
      ViewSureOption::Action{}, RemovalQuestion(m_buildingData.get()));
}

void BuildingDismantleItem::UseItemOnClick() {
  ConfirmRemoval(m_itemID, false);
}

void BuildingDismantleItem::BuyOnClick() {
  const int64_t price = m_itemServerData ? m_itemServerData->price_shop : 0;
  const auto& role = GlobalData::RoleData();
  const int64_t diamonds = role ? role->Diamond : 0;
  // Having exactly the price is enough: 500 diamonds for a price of 500 go on, 499 get the notice.
  // Without role data the balance counts as 0.
  if (diamonds < price) {
    UseDiamondOption().DiamondNoEnough([] {});  // the shop row's go-to-shop action: nothing
    return;
  }
  const engine::Ref<BuildingDismantleItem> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        // Agreeing to the price sends nothing yet: the removal question follows, and only its yes
        // sends the request, with true for isImmediately.
        if (self) self->ConfirmRemoval(self->m_itemID, true);
      },
      ViewSureOption::Action{}, StringUtils::Format(LanguageString::GetLang("TS_tip_001"), price),
      LanguageString::GetLang("TS_tip_003"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

// ---- the window ----

engine::Ref<CSLGObject>& BuildingDismantle::m_cSLGOjbect() {
  return ClientState<DismantleState>().node;
}

void BuildingDismantle::ShowBuildDismantle(CSLGObject* p_cSLGOjbect) {
  // Stored first, since OnEnable finds the building only through this slot.
  m_cSLGOjbect() = engine::Ref<CSLGObject>(p_cSLGOjbect);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<BuildingDismantle>(kWindow, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void BuildingDismantle::CloseBuildDismantle() {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(kWindow, 5.0f);
}

// Reads the building from the node afresh at each step, as the node may be destroyed or linked to
// another building while a question is open; step only names the caller in the log.
CBuilding* BuildingDismantle::NodeBuilding(const char* step) {
  CSLGObject* node = m_cSLGOjbect().Get();
  if (!node || !node->Building()) {
    engine::Debug::LogError(std::string("BuildingDismantle.") + step + ": no building to remove");
    return nullptr;
  }
  return node->Building();
}

void BuildingDismantle::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_BuildingDismantleItem = TsTools::FindChildCom<BuildingDismantleItem>(tr, "Item1");
  m_removeIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Item2/Icon");
  m_freeRemoveBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Item2/FreeRemoveBtn");
  m_removeTime = TsTools::FindChildCom<widgets::UILabel>(tr, "Item2/FreeRemoveBtn/Time_Label");
  m_Des_Label2 = TsTools::FindChildCom<widgets::UILabel>(tr, "Item2/Des_Label2");
  if (m_freeRemoveBtn) m_freeRemoveBtn->onClick.Add(this, &BuildingDismantle::FreeRemoveOnClick);
}

void BuildingDismantle::OnEnable() {
  CBuilding* building = NodeBuilding("Show");
  if (!building) return;
  m_buildingData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, building->m_buildID);
  if (!m_buildingData) {
    engine::Debug::LogError("BuildingDismantle.Show: no building row for " +
                            std::to_string(building->m_buildID));
    return;
  }
  const engine::Ref<BuildingDismantle> self(this);
  if (m_BuildingDismantleItem)
    m_BuildingDismantleItem->Init(BuildingDismantleItem::kRemovalItem, building, [self] {
      if (self) self->CloseCallBack();
    });
  if (m_removeTime) m_removeTime->SetText(TimeTransition::GetTime(m_buildingData->destroy_time));
  if (m_Des_Label2) m_Des_Label2->SetText("");
}

void BuildingDismantle::FreeRemoveOnClick() {
  // Only checks that there is a building; FreeAffirm looks it up again after the answer.
  if (!NodeBuilding("FreeRemove")) return;
  const engine::Ref<BuildingDismantle> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (self) self->FreeAffirm();
      },
      [self] {
        // Declining closes the whole window, whereas the item row passes an empty action there.
        if (self) self->Cancel();
      },
      RemovalQuestion(m_buildingData.get()));
}

void BuildingDismantle::FreeAffirm() {
  CBuilding* building = NodeBuilding("FreeAffirm");
  if (!building) return;
  // The free removal passes item id 0 and goes out only if the check lets the building queue be
  // used; the windows close either way.
  if (UpgradeProcessManageView::CanUseTheProcess(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding))
    CBuildingManage::Instance().SendBuildingRemove(building->m_userBuilding, 0, false);
  CloseBuildDismantle();
  ViewCastleResBuild::CloseCastleResBuild();
}

void BuildingDismantle::Cancel() {
  CloseBuildDismantle();
}

void BuildingDismantle::CloseCallBack() {
  Close();
}
