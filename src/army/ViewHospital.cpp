/*
 * Lets the player choose wounded soldiers and heal them, either through a queue or at once for
 * diamonds. Army list changes lead to InitSolider, which matches rows to wounded kinds and
 * preselects what the resources pay. Slider and resource changes lead to ComputeTreatResource,
 * which recalculates the totals that the labels, buttons and click handlers read. Both ways of
 * healing send the same list of counts and share one reply handler. That handler hangs the queue's
 * progress bar at an anchor kept in client state, which is set in Awake and cleared in OnDestroy.
 */
#include "army/ViewHospital.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "city/BuildInfoViewManage.h"
#include "city/CBuilding.h"
#include "city/CSLGObject.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGrid.h"
#include "player/BufferType.h"
#include "player/MoneyCalculate.h"
#include "player/ProductBufferManage.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "player/UseDiamondOption.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

constexpr int kCureSoliderMessage = 4;  // the message table's row of the healing toast
constexpr const char* kOverCapacity = "超过最大治愈数量，升级医院可提升最大治愈数！";
const widgets::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

struct HospitalState {
  engine::Ref<engine::Transform> posProcessTreat;
};

// Accepts a missing button and calls SetActive only when the state really changes.
void ShowButton(const engine::Ref<widgets::UIButton>& button, bool shown) {
  if (button && button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
}

// Without resource data every amount reads as 0, so callers need no null check.
const common::UserResource& Own() {
  static const common::UserResource none;
  const auto& own = GlobalData::Resource();
  return own ? *own : none;
}

}  // namespace

engine::Ref<engine::Transform>& ViewHospital::_posProcessTreat() {
  return ClientState<HospitalState>().posProcessTreat;
}

// With null the current building stays as it was, which lets BuildInfoCloseCallBack reopen the
// window for the same building.
void ViewHospital::ShowHosptital(CSLGObject* obj) {
  if (obj) m_cBuilding() = obj->Building();
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewHospital>(UIMANAGE_MUTEX::Hospital, ui ? ui->CenterAnchor() : nullptr, 0.0f);
}

void ViewHospital::Awake() {
  ViewBuildBase::Awake();
  const engine::Transform* root = &transform();
  auto label = [root](const char* path) { return TsTools::FindChildCom<widgets::UILabel>(root, path); };
  auto button = [root](const char* path) { return TsTools::FindChildCom<widgets::UIButton>(root, path); };
  m_grid = transform().Find("SelectSolider/DragPanel_Soilder/Tab_Soilders");
  m_itemTemplate = transform().Find("ViewSoilderTreatItem");
  m_resourceItem = TsTools::FindChildCom<ViewResourceItem>(root, "ViewResourceItem");
  m_btnTreatNormal = button("Btn_TreatNormal");
  m_labTime = label("Btn_TreatNormal/Lab_Time");
  m_btnTreatDiamon = button("Btn_TreatDiamon");
  m_labPrice = label("Btn_TreatDiamon/Lab_Price");
  m_labTreatInfo = label("Lab_TreatInfo");
  m_labNoTreat = label("Lab_NoTreat");
  m_labWounded = label("Lab_Wounded");
  m_labFunction = label("Lab_Function");
  m_btnAll = button("Btn_All");
  m_btnClear = button("Btn_Clear");
  m_barLevPercent = TsTools::FindChildCom<widgets::UISlider>(root, "BarLevPercent");
  if (auto caption = label("Btn_TreatNormal/Tag_Treat"))
    caption->SetText(LanguageString::GetLang("Button_006"));
  if (auto caption = label("Btn_TreatDiamon/Tag_Buy"))
    caption->SetText(LanguageString::GetLang("Button_007"));
  if (auto caption = label("Tag_TreatInfo")) caption->SetText(LanguageString::GetLang("JZdata100500_2"));
  // Must come before UpdateTreatQue, whose callback hangs the bar at this anchor.
  _posProcessTreat() = transform().Find("Pos_Process");
  UpdateTreatQue();
}

void ViewHospital::Start() {
  ViewBuildBase::Start();
  // The capacity is read once here and cut to a whole number: 1500.7 gives 1500. A later buff
  // change does not alter _treatMaxNum in a window that is already open.
  _treatMaxNum = SaturatedInt64(std::trunc(GetTreatBuffCount()));
  if (m_btnTreatNormal) m_btnTreatNormal->onClick.Add(this, &ViewHospital::TreatNormalOnClick);
  if (m_btnTreatDiamon) m_btnTreatDiamon->onClick.Add(this, &ViewHospital::TreatDiamonOnClick);
  if (m_btnAll) m_btnAll->onClick.Add(this, &ViewHospital::AllOnClick);
  if (m_btnClear) m_btnClear->onClick.Add(this, &ViewHospital::ClearOnClick);
  GlobalData::onUpdayeArmy().Add(this, &ViewHospital::OnUpdateArmy);
  GlobalData::ResourceChangeCallBack().Add(this, &ViewHospital::ComputeTreatResource);
  ShowButton(m_btnAll, false);
  if (m_labFunction && m_cBuilding())
    if (const auto des = m_cBuilding()->GetBuildingDesData())
      m_labFunction->SetText(LanguageString::GetLang(des->des_fuction));
  // Runs last because it also decides through UpdateTreatNum which of the two buttons shows,
  // replacing the state set above.
  ComputeTreatResource();
}

// Undoes the two global subscriptions made in Start, so a closed window is no longer called when
// the army or the resources change.
void ViewHospital::OnDisable() {
  ViewBuildBase::OnDisable();
  GlobalData::onUpdayeArmy().Remove(this, &ViewHospital::OnUpdateArmy);
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewHospital::ComputeTreatResource);
}

// The anchor lives in client state and would otherwise still refer to this window's child after
// the window is gone.
void ViewHospital::OnDestroy() {
  _posProcessTreat().Reset();
}

void ViewHospital::RefreshUI() {
  ViewBuildBase::RefreshUI();
  InitSolider(GlobalData::LstArmy());
  // The 0 affects the buttons only: "All" is shown even if InitSolider has just preselected
  // soldiers, while the labels still use _treatNum.
  UpdateTreatNum(0);
}

void ViewHospital::OnUpdateArmy() {
  InitSolider(GlobalData::LstArmy());
}

float ViewHospital::GetTreatBuffCount() {
  return GlobalData::GetBuffCount(
      ProductBufferManage::SearchByCategoryAndParam1(BufferType::HOSPITAL_CAPACITY, "", 0));
}

engine::Ref<ViewSoliderTreatItem> ViewHospital::Row(int soliderId) const {
  for (const auto& [id, row] : _dicSoliderSelect)
    if (id == soliderId) return row;
  return {};
}

// Clones the template into the grid, subscribes to its slider and registers it under the army id.
// Returns an empty reference if any piece is missing, and then nothing is registered.
engine::Ref<ViewSoliderTreatItem> ViewHospital::MakeRow(const response::UserArmy& record) {
  if (!m_grid || !m_itemTemplate) return {};
  auto copy = GlobalData::CloneItem(m_grid.Get(), m_itemTemplate.Get());
  if (!copy) return {};
  copy->gameObject().SetActive(true);
  auto row = copy->gameObject().GetComponent<ViewSoliderTreatItem>();
  if (!row) return {};
  row->Init(TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, record.armyid()));
  row->onBarChange.Add(this, &ViewHospital::ComputeTreatResource);
  _dicSoliderSelect.emplace_back(record.armyid(), row);
  return row;
}

void ViewHospital::InitSolider(const std::vector<response::UserArmy>& lstArmy) {
  // Only the first fill creates rows in bulk. Later fills reset the existing ones, and the loop
  // below adds or drops single kinds.
  if (m_rowsMade) {
    for (const auto& [id, row] : _dicSoliderSelect)
      if (row) row->Reset();
  } else {
    m_rowsMade = true;
    for (const auto& record : lstArmy)
      if (record.wounded() > 0) MakeRow(record);
  }
  ComputeTreatResource();
  _woundedNum = 0;
  bool removed = false;
  // Each record falls into one of three cases: a row with wounded is refreshed, a row without
  // wounded is hidden and dropped, and wounded without a row get a new one. New rows go to the
  // end, so they are also last in line for resources.
  for (const auto& record : lstArmy) {
    _woundedNum += record.wounded();
    auto row = Row(record.armyid());
    if (row && record.wounded() > 0) {
      row->InitData(record);
    } else if (row) {
      row->gameObject().SetActive(false);
      row->InitData(record);
      // The row variable is its own reference and the loop runs over lstArmy, so erasing the entry
      // here disturbs neither.
      std::erase_if(_dicSoliderSelect, [&](const auto& entry) { return entry.first == record.armyid(); });
      removed = true;
    } else if (record.wounded() > 0) {
      if (auto made = MakeRow(record)) made->InitData(record);
    }
  }
  if (m_labWounded) m_labWounded->SetText(std::to_string(_woundedNum));
  if (m_labNoTreat) m_labNoTreat->SetText(_woundedNum <= 0 ? LanguageString::GetLang("JZdata100500_1") : "");
  ComputeMaxTreatLst();
  // The rows' exact counts, whatever their sliders' notifications carried.
  ComputeTreatResource();
  // Repositioning closes the gap that a hidden row leaves.
  if (removed && m_grid)
    if (auto grid = m_grid->gameObject().GetComponent<widgets::UIGrid>()) grid->Reposition();
}

// The scarcest resource decides, with division rounding down. With 1000 food at cost 30 and 500
// wood at cost 20, the limits are 33 and 25, so the result is 25. If no cost reaches 1, the result
// is the largest int64, which the caller caps at the wounded count; a negative amount gives 0.
int64_t ViewHospital::ComputeMaxTrainNum(const SoldierClientData& data, int64_t food, int64_t wood,
                                         int64_t ore, int64_t stone, int64_t silver) {
  int64_t most = std::numeric_limits<int64_t>::max();
  const std::pair<int64_t, int64_t> pairs[] = {{food, data.heal_food},
                                               {wood, data.heal_wood},
                                               {ore, data.heal_iron},
                                               {stone, data.heal_stone},
                                               {silver, data.heal_silver}};
  for (const auto& [amount, cost] : pairs)
    if (cost >= 1) most = std::min(most, amount / cost);  // a resource the kind does not need: no limit
  return std::max<int64_t>(most, 0);
}

// Spends the resources greedily in row order. With 1000 food, 60 wounded at cost 10 are all chosen
// and leave 400; the next kind, 50 wounded at cost 20, gets 20 and the pass ends. Rows after that
// keep the count they had. The hospital's capacity plays no part here; the click handlers check
// it.
void ViewHospital::ComputeMaxTreatLst() {
  const common::UserResource& own = Own();
  int64_t food = own.food(), wood = own.wood(), ore = own.ore(), stone = own.stone(), silver = own.silver();
  for (const auto& [id, row] : _dicSoliderSelect) {
    if (!row || !row->SoliderData) continue;
    const SoldierClientData& data = *row->SoliderData;
    const int64_t limit = ComputeMaxTrainNum(data, food, wood, ore, stone, silver);
    const response::UserArmy* record = nullptr;
    for (const auto& army : GlobalData::LstArmy())
      if (army.armyid() == id) record = &army;
    // A row whose kind is no longer in the army list is logged and skipped, and takes nothing from
    // the running amounts.
    if (!record) {
      engine::Debug::LogError("伤兵兵种异常:" + std::to_string(id));
      continue;
    }
    const int64_t wounded = record->wounded();
    if (limit <= wounded) {
      row->SetUseNum(limit);
      return;
    }
    row->SetUseNum(wounded);
    food -= wounded * data.heal_food;
    wood -= wounded * data.heal_wood;
    ore -= wounded * data.heal_iron;
    stone -= wounded * data.heal_stone;
    silver -= wounded * data.heal_silver;
  }
}

void ViewHospital::ComputeTreatResource() {
  // The totals are members that the loop adds to, so each run has to start them from zero.
  _treatNum = _resFood = _resWood = _resOre = _resStone = _resSilver = _timeHeal = _diamonConsume = 0;
  for (const auto& [id, row] : _dicSoliderSelect) {
    if (!row) continue;
    const int64_t n = row->UseNum;
    _treatNum += n;
    if (!row->SoliderData) continue;
    const SoldierClientData& data = *row->SoliderData;
    _resFood += n * data.heal_food;
    _resWood += n * data.heal_wood;
    _resOre += n * data.heal_iron;
    _resStone += n * data.heal_stone;
    _resSilver += n * data.heal_silver;
    _timeHeal += n * data.time_heal;
  }
  // The argument order is silver, food, wood, stone, ore, unlike that of ComputeMaxTrainNum. The
  // result is the diamond price of the missing resources, 0 if nothing is missing or there is no
  // resource item.
  const int64_t shortfall = m_resourceItem ? m_resourceItem->InitResourceAndDiamon(
                                                 _resSilver, _resFood, _resWood, _resStone, _resOre)
                                           : 0;
  _isResEnough = shortfall <= 0;
  // The ceiling in 64 bits: a long heal is never wrapped.
  _timeHeal =
      SaturatedInt64(std::ceil(static_cast<float>(_timeHeal) / (1.0f + GlobalData::GetTreatTimeSpeed())));
  // Uses the already shortened time: a summed time of 1000 with a speed bonus of 0.25 becomes 800,
  // and only 800 is priced. The price of missing resources is added on top.
  _diamonConsume =
      shortfall + MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(_timeHeal));
  if (m_labPrice) m_labPrice->SetText(StringUtils::FormatDiamon(_diamonConsume));
  if (m_labTime) m_labTime->SetText(TimeTransition::GetTime(_timeHeal));
  UpdateTreatNum(_treatNum);
}

// The argument only switches the buttons; the texts come from the members. Red starts at the
// capacity itself: 1000 chosen of 1000 is red but still accepted, since the click handlers refuse
// only a larger number.
void ViewHospital::UpdateTreatNum(int64_t num) {
  if (m_labTreatInfo) {
    m_labTreatInfo->SetText(std::to_string(_woundedNum) + "/" + StringUtils::FormatNum(_treatMaxNum));
    m_labTreatInfo->SetColor(_treatNum < _treatMaxNum ? kWhite : kRed);
  }
  if (m_labWounded) m_labWounded->SetText(std::to_string(_treatNum));
  SetClearBtn(num > 0);
}

void ViewHospital::SetClearBtn(bool isSelect) {
  ShowButton(m_btnAll, !isSelect);
  ShowButton(m_btnClear, isSelect);
}

request::ArmyListReq ViewHospital::GeeTreatList() const {
  request::ArmyListReq req;
  for (const auto& [id, row] : _dicSoliderSelect) {
    // Kinds with nothing chosen are left out of the request.
    if (!row || row->UseNum <= 0) continue;
    auto* item = req.add_armylist()->mutable_item();
    item->set_itemid(id);
    item->set_itemcount(static_cast<int>(std::min<int64_t>(row->UseNum, std::numeric_limits<int>::max())));
  }
  return req;
}

void ViewHospital::ShowOverCapacity() const {
  if (auto ui = UIManager::Instance()) ui->AddHudText(kOverCapacity);
}

void ViewHospital::TreatNormalOnClick() {
  if (_treatNum <= 0) {
    if (auto panel = ViewMessagePanel::Instance())
      panel->ShowMessage(LanguageString::GetLang("ui_armorfactory_22"));
    return;
  }
  if (_treatNum > _treatMaxNum) {
    ShowOverCapacity();
    return;
  }
  if (!_isResEnough) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("资源不足!"));
    return;
  }
  request::ArmyListReq req = GeeTreatList();
  req.set_isimmediately(false);
  // The reply arrives later, so the callback holds a reference and tests it before touching the
  // window.
  engine::Ref<ViewHospital> self(this);
  QueueListManage::SendTreatSolider(req, [self](Network::SocketConnectEventArgs* e) {
    if (self) self->OnTreatSuccess(e);
  });
}

// Missing resources do not stop this path, because _diamonConsume already includes their price.
// Missing role data counts as too few diamonds.
void ViewHospital::TreatDiamonOnClick() {
  if (_treatNum <= 0) return;
  const auto& role = GlobalData::RoleData();
  if (!role || role->Diamond < _diamonConsume) {
    UseDiamondOption().DiamondNoEnough({});
    return;
  }
  if (_treatNum > _treatMaxNum) {
    ShowOverCapacity();
    return;
  }
  request::ArmyListReq req = GeeTreatList();
  req.set_isimmediately(true);
  auto* cost = req.mutable_costres();
  const common::UserResource& own = Own();
  // Gold carries the diamond price, while the other five fields carry the player's whole stock,
  // not the totals of the choice.
  cost->set_gold(_diamonConsume);
  cost->set_wood(own.wood());
  cost->set_stone(own.stone());
  cost->set_ore(own.ore());
  cost->set_food(own.food());
  cost->set_silver(own.silver());
  engine::Ref<ViewHospital> self(this);
  QueueListManage::SendTreatSolider(req, [self](Network::SocketConnectEventArgs* e) {
    if (self) self->OnTreatSuccess(e);
  });
}

// Serves both ways of healing. The rows are not touched here; they follow when the army list
// reports its change.
void ViewHospital::OnTreatSuccess(Network::SocketConnectEventArgs* /*e*/) {
  if (auto panel = ViewMessagePanel::Instance())
    panel->ShowMessage(StringUtils::Format(ViewMessagePanel::GetMessageType(kCureSoliderMessage), ""));
  UpdateTreatQue();
  BuildInfoViewManage::ResetIcon();
}

// Returns true if a bar exists or has been requested, and false without a hospital queue. An
// existing bar is kept, so repeated calls do not create a second one.
bool ViewHospital::UpdateTreatQue() {
  if (_barTreatSolider) return true;
  const auto queues = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Hospital);
  if (queues.empty()) return false;
  engine::Ref<ViewHospital> self(this);
  queues.front()->CreateProcess(PROCESS_TYPE_UI::PROCESS_Type_Hospital,
                                [self](const engine::Ref<ProgressBase>& bar) {
                                  auto treat = bar.As<ViewProgressUpTreatSolider>();
                                  if (!self || !treat) return;
                                  self->_barTreatSolider = treat;
                                  // Without an anchor the bar is kept but not moved. Scale and
                                  // position are reset after the parent is set, because they are
                                  // relative to it.
                                  if (auto& pos = _posProcessTreat()) {
                                    treat->transform().SetParent(pos.Get(), false);
                                    treat->transform().SetLocalScale(glm::vec3(1.0f));
                                    treat->transform().SetLocalPosition(glm::vec3(0.0f));
                                  }
                                });
  return true;
}

void ViewHospital::AllOnClick() {
  ShowButton(m_btnAll, false);
  ShowButton(m_btnClear, true);
  // Each row's slider change can run ComputeTreatResource, which sets the two buttons again from
  // the actual count.
  for (const auto& [id, row] : _dicSoliderSelect)
    if (row) row->All();
}

void ViewHospital::ClearOnClick() {
  ShowButton(m_btnAll, true);
  ShowButton(m_btnClear, false);
  for (const auto& [id, row] : _dicSoliderSelect)
    if (row) row->Reset();
}
