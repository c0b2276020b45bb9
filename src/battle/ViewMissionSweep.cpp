/*
 * Sends a sweep request and plays its result back cell by cell. ShowMissionSweepView stores the
 * close callback and checks the energy; the reply then opens the window, which builds one hidden
 * cell per reward plus one for the extra reward. A timer driven by Update activates the cells in
 * child order, and a cell draws its contents only when activated. Close destroys the cells, hides
 * the window and runs the stored callback.
 */
#include "battle/ViewMissionSweep.h"

#include <string>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/CItemCell.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "player/ViewRpgGood.h"
#include "player/ViewUseItemOption.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
constexpr float kRemoveTime = 5.0f;
const glm::vec3 kDropGridPosition(-247.0f, 12.0f, 0.0f);

// Without role data the energy counts as 0, so a sweep with a positive cost leads to the energy
// dialog.
int CurrentEnergy() {
  const auto& role = GlobalData::RoleData();
  return role ? static_cast<int>(role->Energy.actionenergy()) : 0;
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Takes every child off the transform and destroys it (the layout no longer counts it).
void DestroyChildren(engine::Transform& parent) {
  while (parent.childCount() > 0) {
    engine::Ref<engine::Transform> child = parent.GetChild(0);
    // Detaching is what lowers childCount and ends the loop, whenever the destruction itself takes
    // effect.
    child->SetParent(nullptr);
    engine::Object::Destroy(&child->gameObject());
  }
}

// The bag cell an item icon shows, kept on the icon's own object: the icon holds a pointer to
// it, so the cell lives exactly as long as the icon.
class SweepItemCell : public engine::Behaviour {
 public:
  SweepItemCell() = default;
  SweepItemCell(const SweepItemCell& other) : engine::Behaviour(other), cell(other.cell) {}
  CItemCell cell;
};

// Uses one energy item. Both buttons of the energy dialog end here and differ only in the flag.
void UseEnergyItem(bool immediately) {
  common::ItemSpec item;
  item.set_itemid(ViewMissionSweep::kEnergyItem);
  item.set_itemcount(1);
  CItemManage::SendUseItem(item, immediately);
}
}  // namespace

// ---- [SECTION] The result cell ----------------------------------------------------------------

void ViewMissionSweepCell::Awake() {
  tr = &transform();
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "DropGrid");
  Lab_Number = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Number");
  // The extra reward's cell does without these two labels: RefreshUI returns before it would fill
  // them.
  if (m_other) return;
  Lab_Exp = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Exp");
  Lab_Gold = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Gold");
}

// Init only stores the data, so this is where a cell gets drawn. It runs when the window's timer
// activates the cell, and again on each later activation.
void ViewMissionSweepCell::OnEnable() {
  RefreshUI();
}

void ViewMissionSweepCell::Init(const response::RewardInfo& reward, int number) {
  rewardData = reward;
  m_Number = number;
}

void ViewMissionSweepCell::RefreshUI() {
  ShowDropItems();
  if (m_other) {
    SetText(Lab_Number, LanguageString::GetLang("JZui_007"));
    return;
  }
  SetText(Lab_Number, std::to_string(m_Number));
  SetText(Lab_Exp, std::to_string(rewardData.exp()));
  SetText(Lab_Gold, std::to_string(rewardData.resource().silver()));
}

void ViewMissionSweepCell::ShowDropItems() {
  if (rewardData.itemlist_size() == 0 || !_grid) return;
  // A cell that is enabled again would otherwise add its icons to those of the time before.
  DestroyChildren(_grid->transform());
  for (const auto& item : rewardData.itemlist()) {
    auto icon = GlobalData::NewBase<ViewRpgGood>("ViewRpgGood");
    if (!icon) continue;
    auto holder = icon->gameObject().AddComponent<SweepItemCell>();
    // The cell is filled before the icon receives the pointer to it, so the icon never starts from
    // an empty cell.
    holder->cell.Init(item);
    icon->Init(&holder->cell);
    GlobalData::AddChild(&_grid->transform(), &icon->transform(), false, -1);
  }
  StartCoroutine(PlaceGridAtEndOfFrame());
}

engine::Task ViewMissionSweepCell::PlaceGridAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  // The grid is tested again because it may have gone during the wait. The fixed position is set
  // last, so it holds whatever the layout did.
  if (!_grid) co_return;
  _grid->Reposition();
  _grid->transform().SetLocalPosition(kDropGridPosition);
}

// ---- [SECTION] The sweep and its window -------------------------------------------------------

std::function<void()>& ViewMissionSweep::closeCallBack() {
  // A type of its own keeps this callback apart from other client state that is also a plain
  // std::function.
  struct Slot {
    std::function<void()> callBack;
  };
  return ClientState<Slot>().callBack;
}

void ViewMissionSweep::ShowMissionSweepView(int sdNumber, int levelId, int useenrgy,
                                            std::function<void()> CallBack) {
  // Stored before the energy check, so it replaces an earlier callback even when only the dialog
  // opens.
  closeCallBack() = std::move(CallBack);
  // Zero counts as one run. At 6 energy per run, 10 runs need 60: with 59 the dialog opens, with
  // 60 the request goes out.
  const int runs = sdNumber == 0 ? 1 : sdNumber;
  if (CurrentEnergy() < useenrgy * runs) {
    CurEnergyNotEof();
    return;
  }
  request::PveReq req;
  req.set_levelid(levelId);
  // The number of runs travels in the star field.
  req.set_star(runs);
  Global::SendData(req, Network::TCPGameServerCmds::PVE_SWEEP,
                   Network::MessageHandlers::Typed<response::PvePanelInfo>(
                       "ViewMissionSweep::OnReceiveSweep",
                       [levelId](const response::PvePanelInfo& reply) { OnReceiveSweep(levelId, reply); }));
}

void ViewMissionSweep::OnReceiveSweep(int levelId, const response::PvePanelInfo& reply) {
  auto nodes = UINodeManager::Instance();
  auto ui = UIManager::Instance();
  auto window = nodes ? nodes->ShowUINodes<ViewMissionSweep>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionSweep,
                                                             ui ? ui->CenterAnchor() : nullptr, kRemoveTime)
                      : engine::Ref<ViewMissionSweep>();
  if (window) {
    window->m_nlevelId = levelId;
    window->m_data = reply;
    // Counts the rewards that came back, not the runs asked for; the reveal ends by this number.
    // It and the data must be set before InitData, which reads both.
    window->m_nSaodang = reply.rewardlist_size();
    window->InitData();
  }
  // Raised even when no window could be shown, since the energy display depends on the reply and
  // not on the window.
  GlobalData::onChgEnergy().Invoke();
}

void ViewMissionSweep::CurEnergyNotEof() {
  const auto row = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, kEnergyItem);
  if (!row) {
    engine::Debug::LogError("no item row of the energy item " + std::to_string(kEnergyItem));
    return;
  }
  const auto* rule = TableTool<ItemData>::FindTableDataRow(TableType::ItemServerData, kEnergyItem);
  const std::string content = StringUtils::Format(LanguageString::GetLang(row->description), row->text_para1);
  // The first callback uses the item with the flag off, the second with it on. The price is 0 when
  // the server table has no row for the item.
  ViewUseItemOption::ShowSureOption(
      row, CItemManage::GetItemCount(kEnergyItem), rule ? rule->price_shop : 0, [] { UseEnergyItem(false); },
      [] { UseEnergyItem(true); }, content, LanguageString::GetLang("BB_ui_002"));
}

void ViewMissionSweep::Awake() {
  tr = &transform();
  m_gridTr = transform().Find("Middle/ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Middle/ScrollView/Grid");
  uiCenterOnChild = TsTools::FindChildCom<widgets::UICenterOnChild>(&transform(), "Middle/ScrollView/Grid");
  m_scienceCopy = transform().Find("Templates/SweepItem");
  m_OtherGoodItem = transform().Find("Templates/OtherGoodItem");
}

engine::Ref<ViewMissionSweepCell> ViewMissionSweep::AddCell(engine::Transform* cellTemplate) {
  // An empty result means that the grid, the template or the copy is missing, or that the copy has
  // no cell component. Callers test it and skip that cell.
  if (!m_gridTr || !cellTemplate) return {};
  auto copy = GlobalData::CloneItem(m_gridTr.Get(), cellTemplate);
  if (!copy) return {};
  // The copies wait hidden until the timer reveals them.
  copy->gameObject().SetActive(false);
  return copy->gameObject().GetComponent<ViewMissionSweepCell>();
}

void ViewMissionSweep::InitData() {
  if (auto nodes = UINodeManager::Instance()) nodes->HideUINode(UIMANAGE_MUTEX::ShowHeroModel, kRemoveTime);
  // A reply that comes while the window still shows an earlier one replaces its cells.
  StopTimer();
  if (m_gridTr) DestroyChildren(*m_gridTr);
  int number = 0;
  // The number rises only when a cell was made, so the numbers shown start at 1 and have no gaps.
  for (const auto& reward : m_data.rewardlist())
    if (auto cell = AddCell(m_scienceCopy.Get())) cell->Init(reward, ++number);
  // Added last, so that it is also revealed last. It is marked as the extra cell while still
  // hidden, before its first drawing.
  if (auto cell = AddCell(m_OtherGoodItem.Get())) {
    cell->SetIsOther(true);
    cell->Init(m_data.mopupextra(), m_nSaodang);
  }
  m_number = 0;
  StartTimer();
}

// The first step runs at once, so the first cell appears without waiting an interval.
void ViewMissionSweep::StartTimer() {
  m_timerRunning = true;
  m_timerElapsed = 0.0f;
  m_timerStartFrame = engine::Time::frameCount();
  Timer();
}

void ViewMissionSweep::Update() {
  // The frame the timer started in has already been counted.
  if (!m_timerRunning || engine::Time::frameCount() == m_timerStartFrame) return;
  m_timerElapsed += engine::Time::deltaTime();
  // A long frame is caught up: 2.5 seconds at an interval of 1 give two steps and leave 0.5 for
  // the next frame. The running flag is tested each time because a step can stop the timer.
  while (m_timerRunning && m_timerElapsed >= kRevealInterval) {
    m_timerElapsed -= kRevealInterval;
    Timer();
  }
}

void ViewMissionSweep::Timer() {
  if (!RevealNext()) StopTimer();
}

bool ViewMissionSweep::RevealNext() {
  // The index runs from 0 up to and including the reward count, the last being the extra cell.
  // With three rewards, steps 0 to 3 reveal the cells, and the step after them finds 4 > 3 and
  // stops, so the centring stays on for one more interval.
  if (m_number > m_nSaodang) {
    if (uiCenterOnChild) uiCenterOnChild->SetEnabled(false);
    return false;
  }
  // An index without a child reveals nothing but is still counted, so the timer ends even if some
  // cells could not be made.
  if (m_gridTr && m_number < m_gridTr->childCount()) {
    engine::Ref<engine::Transform> child = m_gridTr->GetChild(m_number);
    child->gameObject().SetActive(true);
    // The layout is redone before the centring, so that the view moves to the new cell's final
    // place.
    if (m_grid) m_grid->Reposition();
    if (uiCenterOnChild) {
      // The end of an earlier reveal switched the centring off, so a window used again has to
      // switch it on.
      if (!uiCenterOnChild->enabled()) uiCenterOnChild->SetEnabled(true);
      uiCenterOnChild->CenterOn(child.Get());
    }
  }
  ++m_number;
  return true;
}

void ViewMissionSweep::StopTimer() {
  m_timerRunning = false;
}

void ViewMissionSweep::OnDisable() {
  StopTimer();
}

void ViewMissionSweep::Close() {
  PopupPanel::Close();
  StopTimer();
  if (m_gridTr) DestroyChildren(*m_gridTr);
  if (auto nodes = UINodeManager::Instance())
    nodes->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewMissionSweep, kRemoveTime);
  // The callback is copied out of the slot before it runs, so it may itself start another sweep,
  // which overwrites the slot.
  if (const auto callBack = closeCallBack()) callBack();
}
