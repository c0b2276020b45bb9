/*
 * Lets the player choose how many soldiers or traps of one kind to build, then orders them as a
 * normal build or at once for diamonds. The kind and mode are kept in per-client state, set before
 * the window opens. Init works out the largest count allowed, and RefreshUI draws the kind and,
 * through RefreshBuild, the selection, cost and lock. Picker and resource changes both lead to
 * UpdateResourceConsume, which also keeps the diamond price that the immediate order uses. Trap
 * changes rerun Init and RefreshBuild while the window is enabled.
 */
#include "army/ViewTrainSoldierOld.h"

#include <cmath>
#include <string>

#include "army/ArmyViewHelpers.h"
#include "army/CUserTrapManage.h"
#include "army/CalculateSoliderResource.h"
#include "army/UserArmyManager.h"
#include "army/ViewSoldierCamp.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/MoneyCalculate.h"
#include "player/ProductBufferManage.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "player/UseDiamondOption.h"
#include "player/ViewSpeedUp.h"
#include "quest/MissionGuideManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr int kDefenseArmyType = 9;  // ArmyType::DEFENSE: the traps' buffs

struct TrainSoldierOldState {
  std::shared_ptr<SoldierClientData> row;
  TrainType trainType = TrainType::Camp;
  std::function<void()> callBack;
};

// Returns a copy. When there is no resource data an empty message takes its place, so callers need
// no null check.
common::UserResource Stock() {
  const auto& own = GlobalData::Resource();
  return own ? *own : common::UserResource();
}

}  // namespace

std::shared_ptr<SoldierClientData>& ViewTrainSoldierOld::m_soldierClientData() {
  return ClientState<TrainSoldierOldState>().row;
}

TrainType& ViewTrainSoldierOld::m_trainType() {
  return ClientState<TrainSoldierOldState>().trainType;
}

std::function<void()>& ViewTrainSoldierOld::CloseCallBack() {
  return ClientState<TrainSoldierOldState>().callBack;
}

engine::Ref<ViewTrainSoldierOld> ViewTrainSoldierOld::ShowViewTrainSoldier(
    std::shared_ptr<SoldierClientData> p_soldierClientData, TrainType trainType,
    std::function<void()> callBack) {
  m_soldierClientData() = std::move(p_soldierClientData);
  m_trainType() = trainType;
  CloseCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<ViewTrainSoldierOld>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier,
                                                    ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewTrainSoldierOld::CloseViewTrainSoldier() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier, 5.0f);
}

void ViewTrainSoldierOld::Awake() {
  const engine::Transform* root = &transform();
  auto label = [root](const char* path) { return TsTools::FindChildCom<widgets::UILabel>(root, path); };
  auto bar = [root](const char* path) { return TsTools::FindChildCom<widgets::UIProgressBar>(root, path); };
  auto button = [root](const char* path) { return TsTools::FindChildCom<widgets::UIButton>(root, path); };
  m_titleLabel = label("Top/Lab_Type");
  m_soliderNameLabel = label("SoldierDetail/BaseInfo/Lab_Top/Lab_Name");
  m_typeLabel = label("SoldierDetail/BaseInfo/Lab_Top/Lab_Type");
  m_defeatLabel = label("SoldierDetail/BaseInfo/Lab_Top/Lab_Defeat");
  m_defeatedLabel = label("SoldierDetail/BaseInfo/Lab_Top/Lab_Defeated");
  m_maxCountLabel = label("UnLock/MaxCountLabel");
  m_useGoldLabel = label("UnLock/Lab_UseGold");
  m_useTimeLabel = label("UnLock/Lab_UseTime");
  m_lockTips = label("Lock/LockTips");
  m_viewSoliderTrain =
      TsTools::FindChildCom<ViewSoliderTrain>(root, "SoldierDetail/BaseInfo/ViewSoliderTrain");
  m_fightSlider = bar("SoldierDetail/Bars/Bar_Fight");
  m_energySlider = bar("SoldierDetail/Bars/Bar_Energy");
  m_defendSlider = bar("SoldierDetail/Bars/Bar_Defecne");
  m_moveSlider = bar("SoldierDetail/Bars/Bar_Move");
  m_unLock = army::ObjectAt(*root, "UnLock");
  m_lock = army::ObjectAt(*root, "Lock");
  m_viewResourceItem = TsTools::FindChildCom<ViewResourceItem>(root, "UnLock/ViewResourceItem");
  m_MultipleSelectBase = TsTools::FindChildCom<MultipleSelectBase>(root, "UnLock/MultipleSelectSoldier");
  m_trainImmediately = button("UnLock/Btn_TrainImmediately");
  m_trainBtn = button("UnLock/Btn_TrainNormal");
  m_goCollegeBtn = button("Lock/GoCollegeBtn");
  if (m_trainImmediately)
    m_trainImmediately->onClick.Add(this, &ViewTrainSoldierOld::TrainImmediatelyOnClick);
  if (m_trainBtn) m_trainBtn->onClick.Add(this, &ViewTrainSoldierOld::TrainOnClick);
  if (m_goCollegeBtn) m_goCollegeBtn->onClick.Add(this, &ViewTrainSoldierOld::GoCollegeOnClick);
}

void ViewTrainSoldierOld::OnEnable() {
  // Init has to come first: RefreshUI ends in RefreshBuild, which uses maxSoliderCount as the
  // picker's upper end.
  Init();
  RefreshUI();
  CUserTrapManage::TrapChangeCallBack().Add(this, &ViewTrainSoldierOld::TrapChange);
  GlobalData::ResourceChangeCallBack().Add(this, &ViewTrainSoldierOld::UpdateRes);
}

// Removes exactly the two handlers added in OnEnable. Without this a hidden window would go on
// reacting, and each new showing would add the handlers again.
void ViewTrainSoldierOld::OnDisable() {
  CUserTrapManage::TrapChangeCallBack().Remove(this, &ViewTrainSoldierOld::TrapChange);
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewTrainSoldierOld::UpdateRes);
}

void ViewTrainSoldierOld::TrapChange() {
  Init();
  RefreshBuild();  // the kind's own texts and its cell (which follows the traps itself) stay
}

// Trap capacity comes from two lookups: the first supplies the flat amount, the second, for the
// defence army type, the factor. The product is cut toward zero, so a flat 1001 with a factor of
// 1.25 gives 1251.25 and then 1251. A mode other than camp or trap gives 0.
int64_t ViewTrainSoldierOld::GetTrainUpperLimit(TrainType trainType) {
  if (trainType == TrainType::Camp) return ViewSoldierCamp::TrainCapacity();
  if (trainType != TrainType::Trap) return 0;
  float unused = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::TRAP_CAPACITY, "", 0, unused, flat);
  float percent = 1.0f;
  int64_t unusedFlat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::TRAP_CAPACITY, "ArmyType", kDefenseArmyType, percent,
                                            unusedFlat);
  return SaturatedInt64(std::trunc(static_cast<float>(flat) * percent));
}

// In trap mode a limit of 1000 with 940 traps owned leaves 60. With no kind stored the previous
// maximum stays as it was.
void ViewTrainSoldierOld::Init() {
  if (!m_soldierClientData()) return;
  switch (m_trainType()) {
    case TrainType::Trap:
      // More traps owned than the limit allows leaves no room, never a negative one.
      maxSoliderCount = std::max<int64_t>(
          WrappingSub(GetTrainUpperLimit(TrainType::Trap), CUserTrapManage::GetTrapCount()), 0);
      break;
    // Camp mode takes the capacity whole; soldiers already owned are not subtracted.
    case TrainType::Camp: maxSoliderCount = GetTrainUpperLimit(TrainType::Camp); break;
    default: maxSoliderCount = 0;
  }
}

void ViewTrainSoldierOld::RefreshUI() {
  const auto row = m_soldierClientData();
  if (!row) return;
  const bool trapMode = m_trainType() == TrainType::Trap;
  army::SetText(m_titleLabel, LanguageString::GetLang(trapMode ? "JZdata100100_3" : "JZname100400"));
  army::SetText(m_soliderNameLabel, LanguageString::GetLang(row->name));
  army::SetText(m_typeLabel, LanguageString::GetLang(SoldierClientDataExtend::SoldierType(*row)));
  army::SetText(m_defeatLabel, army::LocalisedList(row->strong));
  army::SetText(m_defeatedLabel, army::LocalisedList(row->weak));
  if (m_viewSoliderTrain) {
    // The cell gets its new kind in either case, but is redrawn from here only when it is active
    // in the hierarchy.
    m_viewSoliderTrain->Init(row);
    if (m_viewSoliderTrain->gameObject().activeInHierarchy()) m_viewSoliderTrain->RefreshUI();
  }
  // Each star fills a fifth of the bar, so a rating of 3 gives 0.6 and a rating of 5 fills it.
  if (m_fightSlider) m_fightSlider->SetValue(row->attack_star * 0.2f);
  if (m_energySlider) m_energySlider->SetValue(row->health_star * 0.2f);
  if (m_defendSlider) m_defendSlider->SetValue(row->defend_star * 0.2f);
  if (m_moveSlider) m_moveSlider->SetValue(row->speed_star * 0.2f);
  army::SetText(m_lockTips,
                StringUtils::Format(LanguageString::GetLang("trap_017"), LanguageString::GetLang(row->name)));
  RefreshBuild();
}

// Relies on the maximum that Init worked out, so Init must run first whenever the limit or the
// traps owned may have changed. Any count the player had picked is replaced by the default.
void ViewTrainSoldierOld::RefreshBuild() {
  const auto row = m_soldierClientData();
  if (!row) return;
  army::SetText(m_maxCountLabel, std::to_string(maxSoliderCount));
  common::UserResource left;
  // Only the returned count matters here; left is an output of the call that is not read
  // afterwards.
  m_selectCount = CalculateSoliderResource::SoliderTrainCount(row->id, maxSoliderCount, Stock(), left);
  // The picker starts at what the stock pays for but reaches up to the maximum. With room for 500
  // and resources for 120 it opens at 120 and can still be moved to 500, which is why TrainOnClick
  // checks the stock again.
  if (m_MultipleSelectBase)
    m_MultipleSelectBase->Init(m_selectCount, 0, maxSoliderCount,
                               [self = engine::Ref<ViewTrainSoldierOld>(this)](int64_t count) {
                                 if (self) self->SelectChangeCallBack(count);
                               });
  // Called directly, so the cost is right even if the picker does not report its starting value.
  UpdateResourceConsume(m_selectCount);
  // The last digit of the id is taken as the kind's level: an id ending in 3 is unlocked once the
  // highest unlocked level of its type is 3 or more.
  const bool unlocked = GlobalData::GetMaxUnLockArmyLevel(row->type) >= row->id % 10;
  army::ShowObject(m_unLock, unlocked);
  army::ShowObject(m_lock, !unlocked);
}

// The diamond price has two parts, one for the resources and one for the time. If the resource
// item returns 40 and the time is worth 15, m_goldCount becomes 55. ImmediateAffirm sends this
// stored value, so each change of the count has to pass through here.
void ViewTrainSoldierOld::UpdateResourceConsume(int64_t n) {
  const auto row = m_soldierClientData();
  if (!row) return;
  // The amounts are passed in the order silver, food, wood, stone, iron, each multiplied by n.
  // Without the resource item the price covers the time alone.
  m_goldCount = m_viewResourceItem
                    ? m_viewResourceItem->InitResourceAndDiamon(
                          WrappingMul(row->silver, n), WrappingMul(row->food, n), WrappingMul(row->wood, n),
                          WrappingMul(row->stone, n), WrappingMul(row->iron, n))
                    : 0;
  // The base time is the time of one unit multiplied by n, so 30 seconds each for 20 units gives
  // 600. What TrainTime makes of it serves both the price and the time shown, which keeps the two
  // in step.
  const int64_t totalSecond = ViewSoldierCamp::TrainTime(*row, WrappingMul(row->time_train, n));
  m_goldCount += MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(totalSecond));
  army::SetText(m_useGoldLabel, StringUtils::FormatDiamon(m_goldCount));
  army::SetText(m_useTimeLabel, TimeTransition::GetTime(totalSecond));
}

void ViewTrainSoldierOld::SelectChangeCallBack(int64_t count) {
  m_selectCount = count;
  UpdateResourceConsume(count);
}

bool ViewTrainSoldierOld::IsSelect() {
  if (m_selectCount > 0) return true;
  if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("trap_027"));
  return false;
}

// Checks in turn that something is selected, that the stock covers it and that no build is
// running. Only when all three hold does TrainAffirm send the order.
void ViewTrainSoldierOld::TrainOnClick() {
  const auto row = m_soldierClientData();
  if (!row || !IsSelect()) return;
  common::UserResource left;
  // The stock is read afresh because the picker allows more than the player can pay for. With 200
  // selected and resources for 120, the click ends here with a message.
  if (CalculateSoliderResource::SoliderTrainCount(row->id, -1, Stock(), left) < m_selectCount) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("XX_019"));
    return;
  }
  const bool trapMode = m_trainType() == TrainType::Trap;
  const auto queues = QueueListManage::GetQueueList(trapMode ? PROCESS_TYPE::PROCESS_TYPE_Trap_Building
                                                             : PROCESS_TYPE::PROCESS_TYPE_Army_Training);
  // Only the first queue is looked at. No queue, or one without data, means the order can go out
  // at once.
  if (queues.empty() || !queues.front()->UserQueue()) {
    TrainAffirm();
    return;
  }
  // Copied by value, so the dialog's callback still has its data if the queue list changes while
  // the dialog is open. Confirming opens the speed-up window for the running build; the new order
  // is not sent and has to be made again.
  const response::UserQueue running = *queues.front()->UserQueue();
  ViewSureOption::ShowSureOption([running] { ViewSpeedUp::ShowSpeedUp(running); }, [] {},
                                 LanguageString::GetLang(trapMode ? "train_info_002" : "trap_014"),
                                 LanguageString::GetLang(trapMode ? "trap_013" : "train_info_001"),
                                 LanguageString::GetLang("BB_title_003"),
                                 LanguageString::GetLang("JZui_012"));
}

// The window closes as soon as the request has been handed over. In a mode other than trap or camp
// nothing is sent, but the window still closes.
void ViewTrainSoldierOld::TrainAffirm() {
  const auto row = m_soldierClientData();
  if (!row) return;
  const request::BuildingReq req = army::OneItemRequest(row->id, m_selectCount);
  auto sound = SoundManager::Instance();
  if (m_trainType() == TrainType::Trap) {
    CUserTrapManage::SendTrainMessage(req);
    if (sound) sound->PlaySound(SoundDefine::UITarpStart);
  } else if (m_trainType() == TrainType::Camp) {
    UserArmyManager::SendTrainSolider(req, false);
    if (sound) sound->PlaySound(SoundDefine::UISoldierStart);
  }
  Close();
}

// The dialog holds a Ref to the window, and both of its answers test it, so an answer given after
// the window is gone does nothing.
void ViewTrainSoldierOld::TrainImmediatelyOnClick() {
  if (!m_soldierClientData() || !IsSelect()) return;
  engine::Ref<ViewTrainSoldierOld> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (self) self->ImmediateAffirm();
      },
      [self] {
        if (self) self->Cancel();
      },
      StringUtils::Format(LanguageString::GetLang("TS_tip_001"), m_goldCount),
      LanguageString::GetLang("TS_tip_002"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

// Runs once the player has confirmed and works with the selection and price held in the window at
// that moment.
void ViewTrainSoldierOld::ImmediateAffirm() {
  const auto row = m_soldierClientData();
  if (!row) return;
  const auto& role = GlobalData::RoleData();
  // Missing role data is treated like too few diamonds. A balance equal to the price is enough: 50
  // diamonds pay for a price of 50.
  if (!role || role->Diamond < m_goldCount) {
    UseDiamondOption().DiamondNoEnough({});
    return;
  }
  request::BuildingReq req = army::OneItemRequest(row->id, m_selectCount);
  req.set_isimmediately(true);
  const common::UserResource stock = Stock();
  // The gold field carries the diamond price. The other five fields carry the player's current
  // stock, not what this order costs.
  auto* cost = req.mutable_costres();
  cost->set_gold(m_goldCount);
  cost->set_wood(stock.wood());
  cost->set_stone(stock.stone());
  cost->set_ore(stock.ore());
  cost->set_food(stock.food());
  cost->set_silver(stock.silver());
  // Unlike TrainAffirm, this leaves the window open after sending.
  if (m_trainType() == TrainType::Trap)
    CUserTrapManage::SendTrainMessage(req);
  else if (m_trainType() == TrainType::Camp)
    UserArmyManager::SendTrainSolider(req, true);
}

// Passes the research that the kind depends on to the search, then closes the window. Without a
// kind it only closes.
void ViewTrainSoldierOld::GoCollegeOnClick() {
  engine::Debug::Log("GoCollegeOnClick");
  if (const auto row = m_soldierClientData()) MissionGuideManage::SearchUnLock(row->science);
  Close();
}
