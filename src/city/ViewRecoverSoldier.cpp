/*
 * Lists the damaged traps, one row per kind, and gathers the counts chosen in the rows. Data runs
 * from the trap store into WoundSoldierList and from there into the rows; each row reports back
 * through SelectCallBack, which updates SelectSoliderList and informs the handler given to
 * SetCallBack. A trap change while the list is enabled runs the same path again.
 */
#include "city/ViewRecoverSoldier.h"

#include <algorithm>

#include "army/CUserTrapManage.h"
#include "army/CalculateSoliderResource.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "ui/TsTools.h"

namespace {
struct RecoverSoldierState {
  TrainType trainType = TrainType::Trap;
};
}  // namespace

TrainType& ViewRecoverSoldier::m_trainType() {
  return ClientState<RecoverSoldierState>().trainType;
}

void ViewRecoverSoldier::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_gridTr = transform().Find("ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/Grid");
  m_cloneItem = transform().Find("ScrollView/Grid/ViewSoliderSelectItem");
  m_clearBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Clear");
  m_clearLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Btn_Clear/Label");
  if (m_clearBtn) m_clearBtn->onClick.Add(this, &ViewRecoverSoldier::ClearOnClick);
}

void ViewRecoverSoldier::OnEnable() {
  // Set before RefreshUI reads it, so each opening starts with the payable counts even if the last
  // one ended cleared.
  isSelectAll = true;
  Init();
  RefreshUI();
  m_trapChange = CUserTrapManage::TrapChangeCallBack().Add([this] { TrapChange(); });
}

void ViewRecoverSoldier::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
  m_trapChange.Reset();
}

void ViewRecoverSoldier::TrapChange() {
  Init();
  RefreshUI();
}

void ViewRecoverSoldier::Init() {
  if (m_trainType() == TrainType::Trap) GetTrapData();
}

void ViewRecoverSoldier::GetTrapData() {
  WoundSoldierList.clear();
  for (const auto& trap : CUserTrapManage::GetAllUserTrap()) {
    if (trap.wounded() < 1) continue;
    if (!TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, trap.trapid())) continue;
    WoundSoldierList.emplace_back(trap.trapid(), trap.wounded());
  }
  // Row i shows entry i, so sorting by id keeps the rows in the same order whatever order the
  // store returns.
  std::sort(WoundSoldierList.begin(), WoundSoldierList.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
}

void ViewRecoverSoldier::RefreshUI() {
  const auto& own = GlobalData::Resource();
  // A missing resource record counts as an empty one, so the list can still be built.
  const auto payable =
      CalculateSoliderResource::SoliderHealCount(WoundSoldierList, own ? *own : common::UserResource());
  // The choice is made again from the rows below: a kind that is no longer damaged leaves it.
  SelectSoliderList.clear();
  for (std::size_t i = 0; i < WoundSoldierList.size(); ++i) {
    const auto [id, damaged] = WoundSoldierList[i];
    // Rows are cloned only when there are too few. Going from 3 kinds to 2 hides the third row,
    // and a later third kind uses it again.
    if (i >= itemTrList.size()) {
      if (!m_cloneItem || !m_gridTr) break;
      itemTrList.push_back(GlobalData::CloneItem(m_gridTr.Get(), m_cloneItem.Get()));
    }
    const auto& row = itemTrList[i];
    auto item =
        row ? row->gameObject().GetComponent<ViewSoliderSelectItem>() : engine::Ref<ViewSoliderSelectItem>();
    if (!item) continue;
    const auto found = payable.find(id);
    // With 50 damaged and 30 payable the row opens at 30, or at 0 after a clear; a kind absent
    // from payable also gets 0.
    const int64_t chosen = isSelectAll && found != payable.end() ? found->second : 0;
    engine::Ref<ViewRecoverSoldier> self(this);
    // The row keeps this callback, so it holds a Ref and tests it on each call instead of relying
    // on a bare this.
    item->Init(id, chosen, damaged, [self](int trapId, int64_t count) {
      if (self) self->SelectCallBack(trapId, count);
    });
    // Activating a row that is already active would not enable it again, so its new values have to
    // be drawn by a direct call.
    if (row->gameObject().activeSelf()) {
      item->RefreshUI();
    } else {
      row->gameObject().SetActive(true);  // enabling shows the values
    }
  }
  // Rows beyond the damaged kinds show nothing the choice holds.
  for (std::size_t i = WoundSoldierList.size(); i < itemTrList.size(); ++i)
    if (itemTrList[i]) itemTrList[i]->gameObject().SetActive(false);
  // With no rows no count is reported, so the pair (-1, -1) tells the handler that the list is
  // empty.
  if (WoundSoldierList.empty() && SelectChangeCallBack) SelectChangeCallBack(-1, -1);
  if (m_grid) m_grid->Reposition();
  if (m_clearLabel) m_clearLabel->SetText(LanguageString::GetLang(isSelectAll ? "Button_005" : "Button_011"));
}

void ViewRecoverSoldier::SelectCallBack(int id, int64_t count) {
  const auto wounded = std::find_if(WoundSoldierList.begin(), WoundSoldierList.end(),
                                    [id](const auto& entry) { return entry.first == id; });
  if (wounded == WoundSoldierList.end()) return;
  // With 40 damaged, a count of 55 becomes 40 and -3 becomes 0; the handler below receives this
  // held value, not the one reported.
  count = std::clamp<int64_t>(count, 0, wounded->second);
  auto entry = std::find_if(SelectSoliderList.begin(), SelectSoliderList.end(),
                            [id](const auto& chosen) { return chosen.first == id; });
  if (entry != SelectSoliderList.end()) {
    entry->second = count;
  } else {
    // A count of 0 gets an entry too, so readers of SelectSolider must expect zeros.
    SelectSoliderList.emplace_back(id, count);
  }
  if (SelectChangeCallBack) SelectChangeCallBack(id, count);
}

void ViewRecoverSoldier::ClearOnClick() {
  // RefreshUI fills every row again, so counts set by hand are lost on either tap. The trap store
  // is not read again here.
  isSelectAll = !isSelectAll;
  RefreshUI();
}
