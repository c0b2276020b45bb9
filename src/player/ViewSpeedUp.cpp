/*
 * Opens a window for one queue record, ties it to the queue's progress bar and fills it with
 * speed-up rows. Init must come before Start, because it sets the item type, the title and the
 * live queue that BuildItemRows reads. Rows arrive through callbacks and are matched to the
 * waiting items in m_pending by order alone. After that the bar drives the window: its ticks reach
 * the blocks through OnTick, and a tick of zero or its finish event closes the window.
 */
#include "player/ViewSpeedUp.h"

#include "core/Global.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UIPanel.h"
#include "ui/CreateProcess.h"
#include "ui/Layers.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

namespace {

// Held through ClientState instead of a plain static variable, so the reference belongs to the
// client's state.
struct ViewSpeedUpState {
  engine::Ref<ViewSpeedUp> instance;
};

// Decides which speed-up items are offered: these three types take march items, all others take
// time items. A rally wait counts as a march here, although RowArrived still allows multiple use
// for it.
bool IsMarch(PROCESS_TYPE type) {
  return type == PROCESS_TYPE::PROCESS_TYPE_World_Go || type == PROCESS_TYPE::PROCESS_TYPE_World_Back ||
         type == PROCESS_TYPE::PROCESS_TYPE_Rally_Wait;
}

}  // namespace

engine::Ref<ViewSpeedUp>& ViewSpeedUp::Instance() {
  return ClientState<ViewSpeedUpState>().instance;
}

std::string ViewSpeedUp::TitleKey(PROCESS_TYPE type) {
  switch (type) {
    case PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding: return "queue_speed_pop_01";
    case PROCESS_TYPE::PROCESS_TYPE_Army_Training: return "queue_speed_pop_10";
    case PROCESS_TYPE::PROCESS_TYPE_Trap_Building: return "queue_speed_pop_05";
    case PROCESS_TYPE::PROCESS_TYPE_Hospital: return "queue_speed_pop_04";
    case PROCESS_TYPE::PROCESS_TYPE_World_Go:
    case PROCESS_TYPE::PROCESS_TYPE_World_Back:
    case PROCESS_TYPE::PROCESS_TYPE_Rally_Wait: return "queue_speed_pop_06";
    case PROCESS_TYPE::PROCESS_TYPE_Science: return "queue_speed_pop_02";
    case PROCESS_TYPE::PROCESS_TYPE_Equip: return "queue_speed_pop_03";
    case PROCESS_TYPE::PROCESS_TYPE_Vip_Queue: return "queue_speed_pop_07";
    case PROCESS_TYPE::PROCESS_TYPE_Military_Rank: return "军阶升级";
    case PROCESS_TYPE::PROCESS_TYPE_Hero_Quality: return "品质升级";
    case PROCESS_TYPE::PROCESS_TYPE_Wall_Repair: return "queue_speed_pop_09";
    default: return {};  // shelter, alchemy, trap repair and types outside the table
  }
}

engine::Ref<ViewSpeedUp> ViewSpeedUp::ShowSpeedUp(const response::UserQueue& queue) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window =
      registry->ShowUINodes<ViewSpeedUp>(UIMANAGE_MUTEX::SpeedUp, ui ? ui->CenterAnchor() : nullptr, 0.0f);
  if (!window) return {};
  // Fills the window before its Start builds the item rows from what Init stores.
  window->Init(queue);
  if (auto models = ViewShowHeroModel::Instance()) {
    // Over a shown 3D model the window moves into the model view's 2D root, drawn above it.
    models->AddUITo3DUI(window->transform());
    layers::SetTree(window->transform(), layers::UI3D);
    window->transform().SetLocalPosition(glm::vec3(0.0f));
    // The scroll panel is raised by one more than the window, so it ends up above it even from an
    // equal depth: 5 and 5 become 35 and 36.
    if (window->MPanel) window->MPanel->SetDepth(window->MPanel->depth() + 30);
    if (auto scroll = TsTools::FindChildCom<widgets::UIPanel>(&window->transform(), "Scroll"))
      scroll->SetDepth(scroll->depth() + 31);
  }
  return window;
}

void ViewSpeedUp::Awake() {
  Instance() = engine::Ref<ViewSpeedUp>(this);
  _labTittle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tittle");
  _posProcess = transform().Find("Pos_Process");
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Scroll/Grid");
  m_speedUpByDiamon = TsTools::FindChildCom<SpeedUpBlock>(&transform(), "Scroll/Grid/SpeedUpByDiamon");
  m_speedUpByFree = TsTools::FindChildCom<SpeedUpBlock>(&transform(), "Scroll/Grid/SpeedUpByFree");
}

void ViewSpeedUp::OnDestroy() {
  // A newer window may already have put itself here in its Awake, and the end of the older one
  // must not clear that entry.
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewSpeedUp::Init(const response::UserQueue& queue) {
  // Kept as a copy, because the rows that arrive later are initialised from it.
  DataQue = queue;
  queType = static_cast<PROCESS_TYPE>(queue.type());
  m_itemType = IsMarch(queType) ? ItemType::MarthUpSpeed : ItemType::TimeUpSpeed;
  const std::string key = TitleKey(queType);
  _actionName = key.empty() ? std::string() : LanguageString::GetLang(key);

  const auto& services = SpeedUpServices::Current();
  // Stays null when the service is not registered or finds no such queue; BuildItemRows then
  // counts the remaining time as 0.
  currQue = services.SearchQueueByID ? services.SearchQueueByID(queue.qid()) : nullptr;
  engine::Ref<ViewSpeedUp> self(this);
  CreateProcess(
      currQue, PROCESS_TYPE_UI::PROCESS_Type_SpeedUp, [self](const engine::Ref<ProgressBase>& made) {
        // The bar may be delivered after the window has gone, so the reference is checked before
        // anything is attached.
        if (!self) return;
        self->bar = made.As<ViewProgressSpeedUp>();
        made->transform().SetParent(self->_posProcess ? self->_posProcess.Get() : &self->transform(), false);
        made->transform().SetLocalScale(glm::vec3(1.0f));
        made->transform().SetLocalPosition(glm::vec3(0.0f));
        made->onTick.Add(self.Get(), &ViewSpeedUp::OnTick);
        made->onFinish.Add(self.Get(), &ViewSpeedUp::CloseWindow);
      });

  auto row = TableTool<QueueData>::GetTableDataRow(TableType::QueueData, queue.type());
  if (row && row->is_immediately == 1 && m_speedUpByDiamon) {
    m_speedUpByDiamon->Init(queue, currQue);
    m_speedUpByDiamon->gameObject().SetActive(true);
  }
  if (m_speedUpByFree) {
    // A queue type without a table row counts as not free. The block is switched both ways here,
    // and it receives its queue data only when it is going to be shown.
    const bool free = row && row->if_free == 1;
    if (free) m_speedUpByFree->Init(queue, currQue);
    m_speedUpByFree->gameObject().SetActive(free);
  }
  Reposition();
}

void ViewSpeedUp::Start() {
  PopupPanel::Start();
  BuildItemRows();
}

void ViewSpeedUp::BuildItemRows() {
  if (_labTittle) _labTittle->SetText(_actionName);
  const auto items = Global::GetShopItemDataByType(static_cast<int>(m_itemType));
  // The fraction is cut off, so 59.9 left counts as 59.
  const auto remaining = static_cast<int64_t>(currQue ? currQue->m_leftTime() : 0.0f);
  std::vector<std::shared_ptr<ItemData>> wanted;
  for (const auto& item : items) {
    wanted.push_back(item);
    // Takes time items up to and including the first that exceeds the remaining time, which relies
    // on the list rising by para2. With 1000 left and items of 60, 300, 3600 and 28800, the first
    // three get rows. March items are all taken.
    if (m_itemType == ItemType::TimeUpSpeed && item->para2 > static_cast<float>(remaining)) break;
  }
  auto& services = SpeedUpServices::Current();
  engine::Ref<ViewSpeedUp> self(this);
  for (const auto& item : wanted) {
    // Queued before the request, so that a row delivered within the call already finds its item.
    m_pending.push_back(item);
    auto arrived = [self](const engine::Ref<SpeedUpByItem>& row) {
      if (self) self->RowArrived(row);
    };
    if (services.NewSpeedUpByItem)
      services.NewSpeedUpByItem(arrived);
    else
      TsTools::SpawUI<SpeedUpByItem>("SpeedUpByItem", arrived);
  }
}

void ViewSpeedUp::RowArrived(const engine::Ref<SpeedUpByItem>& row) {
  if (!row || m_pending.empty()) return;
  // The rows are interchangeable until Init, so the first to arrive takes the first item. The grid
  // thus keeps the order of the list even when the loads finish in another order.
  auto item = m_pending.front();  // whichever request this row answers
  m_pending.erase(m_pending.begin());
  if (_grid) row->transform().SetParent(&_grid->transform(), false);
  row->transform().SetLocalScale(glm::vec3(1.0f));
  row->gameObject().SetActive(true);
  // Marches on their way out or back use one item at a time; the other queue types, a rally wait
  // included, allow several at once.
  row->_canMultipleUse =
      queType != PROCESS_TYPE::PROCESS_TYPE_World_Go && queType != PROCESS_TYPE::PROCESS_TYPE_World_Back;
  row->Init(item->id, DataQue, row->_canMultipleUse);
  row->Refresh();
  copyItemList.emplace_back(&row->transform());
  // Needed per row, since the rows arrive one by one after the first layout.
  Reposition();
}

void ViewSpeedUp::OnTick(int64_t seconds, const std::string&, float) {
  // At zero the window closes without passing the step on, so the blocks are given only positive
  // seconds.
  if (seconds <= 0) {
    CloseWindow();
    return;
  }
  LeftTime = seconds;
  if (m_speedUpByFree) m_speedUpByFree->OnTick(seconds);
  if (m_speedUpByDiamon) m_speedUpByDiamon->OnTick(seconds);
  Reposition();
}

void ViewSpeedUp::Reposition() {
  if (_grid) _grid->Reposition();
}

void ViewSpeedUp::CloseWindow() {
  Close();
}
