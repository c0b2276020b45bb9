/*
 * Runs the barracks window in which soldiers are trained. OnEnable builds the list of kinds and
 * shows the first; from then on a row click, a resource change or the detail window leads back to
 * SetSoliderDetail, which sets _curSoliderData and refreshes the panel. The slider changes
 * m_selectCount, and UpdateResourceConsume derives m_goldCount and the time from it. Both train
 * buttons send the shown kind with that count, so these fields must stay in step. OnDisable drops
 * the shown kind, and the handlers that need one return early without it.
 */
#include "army/ViewSoldierCamp.h"

#include <cmath>
#include <string>

#include "army/ArmyViewHelpers.h"
#include "army/CalculateSoliderResource.h"
#include "army/UserArmyManager.h"
#include "army/ViewTrainSoldier.h"
#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "city/CSLGObject.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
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
#include "player/ViewSpeedUp.h"
#include "quest/MissionGuideManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using army::ObjectAt;
using army::ShowObject;

constexpr int kArmyTypes = 4;
constexpr int kLevels = 4;
constexpr int kDefenseArmyType = 9;  // ArmyType::DEFENSE: the traps' buffs

// The first training queue, for any kind, or null.
std::shared_ptr<QueueItem> TrainingQueue() {
  const auto queues = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Army_Training);
  return queues.empty() ? nullptr : queues.front();
}

}  // namespace

void ViewSoldierCamp::PopSoliderCamp(CSLGObject* cSLGOjbect) {
  // Set before the window opens, because OnEnable loads its data for the current building. A null
  // object keeps the building set earlier.
  if (cSLGOjbect) m_cBuilding() = cSLGOjbect->Building();
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewSoldierCamp>(UIMANAGE_MUTEX::SoliderCamp, ui ? ui->CenterAnchor() : nullptr,
                                         0.0f);
}

void ViewSoldierCamp::Awake() {
  ViewBuildBase::Awake();
  const engine::Transform* root = &transform();
  m_scrollView = TsTools::FindChildCom<widgets::UIScrollView>(root, "CharacterList/ScrollView");
  m_grid = transform().Find("CharacterList/ScrollView/Grid");
  m_itemTemplate = transform().Find("CharacterList/ViewTrainSoldierItem");
  m_btnImmediately = TsTools::FindChildCom<widgets::UIButton>(root, "Container/Btn_TrainImmediately");
  m_moneyLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Container/Btn_TrainImmediately/Money_Label");
  m_btnNormal = TsTools::FindChildCom<widgets::UIButton>(root, "Container/Btn_TrainNormal");
  m_useTimeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Container/Btn_TrainNormal/Lab_UseTime");
  m_multiSelect = TsTools::FindChildCom<MultipleSelectBase>(root, "Container/MultipleSelectSoldier");
  m_soliderName = TsTools::FindChildCom<widgets::UILabel>(root, "Solider_Name");
  m_soldierNum = TsTools::FindChildCom<widgets::UILabel>(root, "Top/Lab_SoldierNum");
  m_ownNum = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_OwnNum");
  m_characterPic = TsTools::FindChildCom<widgets::UITexture>(root, "CharacterPic");
  m_detailBtn = TsTools::FindChildCom<widgets::UIButton>(root, "BuildInfoBtn");
  m_resourceItem = TsTools::FindChildCom<ViewResourceItem>(root, "Attribute_BG/ViewResourceItem");
  ContainerObj = ObjectAt(*root, "Container");
  LockObj = ObjectAt(*root, "Lock");
  m_lockTips = TsTools::FindChildCom<widgets::UILabel>(root, "Lock/LockTips");
  m_goCollegeBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Lock/GoCollegeBtn");
  TrainingObj = ObjectAt(*root, "Training");
  m_progress = TsTools::FindChildCom<ViewProgressUpTrainSolider>(root, "Training/ViewProgressUpTrainSolider");
  if (m_btnNormal) m_btnNormal->onClick.Add(this, &ViewSoldierCamp::OnBtnTrainNormal);
  if (m_btnImmediately) m_btnImmediately->onClick.Add(this, &ViewSoldierCamp::OnBtnTrainImmediately);
  if (m_detailBtn) m_detailBtn->onClick.Add(this, &ViewSoldierCamp::ShowSoliderDetail);
  if (m_goCollegeBtn) m_goCollegeBtn->onClick.Add(this, &ViewSoldierCamp::GoCollegeBtnClick);
}

void ViewSoldierCamp::OnEnable() {
  InitData();  // the building the window belongs to
  // Has to run before SetSoliderDetail below, which needs firstID and takes the locked state from
  // the rows built here.
  InitSoliderList();
  GlobalData::onChangeArmy().Add(this, &ViewSoldierCamp::UpdateArmy);
  GlobalData::ResourceChangeCallBack().Add(this, &ViewSoldierCamp::UpdateRes);
  SetSoliderDetail(TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, firstID), true);
}

void ViewSoldierCamp::OnDisable() {
  // Callbacks that arrive after the window is hidden find no kind and stop at their null check.
  _curSoliderData.reset();
  GlobalData::onChangeArmy().Remove(this, &ViewSoldierCamp::UpdateArmy);
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewSoldierCamp::UpdateRes);
}

void ViewSoldierCamp::InitSoliderList() {
  for (auto& [id, row] : _lstFreeSolider)
    if (row) engine::Object::Destroy(engine::Ref<engine::Object>(&row->gameObject()));
  _lstFreeSolider.clear();
  // Whatever else sits in the grid goes too, such as children that came with the layout. The
  // upward walk relies on Destroy leaving a child in place for now; if it were removed at once,
  // every second child would be skipped.
  for (int i = 0; m_grid && i < m_grid->childCount(); ++i)
    engine::Object::Destroy(engine::Ref<engine::Object>(&m_grid->GetChild(i)->gameObject()));
  for (int a = 0; a < kLevels; ++a) {
    for (int c = 0; c < kArmyTypes; ++c) {
      // The tens digit is the army type and the units digit the level: c = 2 and a = 1 give 32,
      // type 3 at level 2. With levels in the outer loop the rows run 11, 21, 31, 41, 12 and so
      // on.
      const int id = (c + 1) * 10 + (a + 1);
      const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, id);
      if (!row || !m_itemTemplate || !m_grid) continue;
      // The loop level starts at 0, so a highest unlocked level of 2 opens a = 0 and a = 1, that
      // is levels 1 and 2.
      const bool unlocked = a < GlobalData::GetMaxUnLockArmyLevel(c + 1);
      auto copy = GlobalData::CloneItem(m_grid.Get(), m_itemTemplate.Get());
      if (!copy) continue;
      copy->gameObject().SetActive(true);
      auto item = copy->gameObject().GetComponent<ViewTrainSoldierItem>();
      if (!item) continue;
      item->Init(row, unlocked);
      if (auto button = copy->gameObject().GetComponent<widgets::UIButton>())
        button->onClick
            .Add([self = engine::Ref<ViewSoldierCamp>(this), id] {
              if (self) self->OnRowClick(id);
            })
            .Release();
      _lstFreeSolider[id] = item;
      // Kept across later openings: the first kind for which a row could be built, normally 11.
      if (firstID == 0) firstID = id;
    }
  }
  _soliderInHome = 0;
  for (const auto& army : GlobalData::LstArmy()) {
    // Counted before the row lookup, so soldiers of a kind without a row are still part of the
    // total, although that kind is logged as an error.
    _soliderInHome += army.freecount();
    if (const auto found = _lstFreeSolider.find(army.armyid()); found != _lstFreeSolider.end())
      found->second->InitNum(army.freecount());
    else
      engine::Debug::LogError("兵种加载失败:" + std::to_string(army.armyid()));
  }
  if (m_soldierNum) m_soldierNum->SetText(std::to_string(_soliderInHome));
  if (auto grid = m_grid ? m_grid->gameObject().GetComponent<widgets::UIGrid>() : nullptr) grid->Reposition();
  if (m_scrollView) m_scrollView->ResetPosition();
}

void ViewSoldierCamp::OnRowClick(int soliderId) {
  // Clicking the shown kind again does nothing, so the count the player has set is not reset.
  if (_curSoliderData && _curSoliderData->id == soliderId) return;
  SetSoliderDetail(TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, soliderId), true);
}

int64_t ViewSoldierCamp::TrainCapacity() {
  // Starting values for the buff lookup, which gives its result through both. A flat value of 200
  // with a factor of 1.5 makes a capacity of 300.
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::TRAIN_CAPACITY, "ArmyType", 0, percent, flat);
  return SaturatedInt64(std::trunc(static_cast<float>(flat) * percent));
}

void ViewSoldierCamp::SetSoliderDetail(std::shared_ptr<SoldierClientData> soliderData, bool reInitSolider) {
  _curSoliderData = std::move(soliderData);
  // With no table row the panel keeps its former contents, but no kind is shown any more and the
  // train buttons do nothing.
  if (!_curSoliderData) return;
  const SoldierClientData& row = *_curSoliderData;
  maxSoliderCount = TrainCapacity();
  if (m_soliderName) m_soliderName->SetText(LanguageString::GetLang(row.name));
  // Skipped when just the resources have changed, so the count set on the slider survives the
  // refresh.
  if (reInitSolider) {
    common::UserResource left;
    const auto& own = GlobalData::Resource();
    m_selectCount = CalculateSoliderResource::SoliderTrainCount(row.id, maxSoliderCount,
                                                                own ? *own : common::UserResource(), left);
    if (m_multiSelect)
      m_multiSelect->Init(m_selectCount, 0, maxSoliderCount,
                          [self = engine::Ref<ViewSoldierCamp>(this)](int64_t n) {
                            if (self) self->OnSliderChange(n);
                          });
  }
  // Runs in both cases, since the diamond price is worked out afresh by the resource widget even
  // for an unchanged count.
  UpdateResourceConsume(m_selectCount);
  int64_t owned = 0;
  for (const auto& army : GlobalData::LstArmy())
    if (army.armyid() == row.id) {
      owned = army.freecount();
      break;
    }
  if (m_ownNum) m_ownNum->SetText(LanguageString::GetLang("BB_ui_000") + std::to_string(owned));
  // The state comes from the kind's row in the list, so a kind without a row is treated as locked.
  bool unlocked = false;
  for (const auto& [id, item] : _lstFreeSolider) {
    if (!item) continue;
    item->SetSelected(id == row.id);
    if (id == row.id) unlocked = item->unLock;
  }
  if (m_btnNormal) m_btnNormal->SetIsEnabled(unlocked);
  if (m_btnImmediately) m_btnImmediately->SetIsEnabled(unlocked);
  if (unlocked) {
    ShowObject(LockObj, false);
    // Exactly one of the three panels is shown: Lock for a locked kind, Training while a queue
    // runs, else Container. The queue may belong to another kind, so every unlocked kind shows its
    // progress.
    const auto queue = TrainingQueue();
    ShowObject(TrainingObj, queue != nullptr);
    ShowObject(ContainerObj, queue == nullptr);
    if (queue && m_progress) m_progress->SetProcessQueueItem(queue);
  } else {
    ShowObject(LockObj, true);
    ShowObject(ContainerObj, false);
    ShowObject(TrainingObj, false);
    if (m_lockTips)
      m_lockTips->SetText(
          StringUtils::Format(LanguageString::GetLang("trap_017"), LanguageString::GetLang(row.name)));
  }
  // The callback holds the picture widget and not the window, and tests it, because the load may
  // finish after the widget has gone.
  engine::Ref<widgets::UITexture> picture = m_characterPic;
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "Icon_Tachie/" + std::to_string(row.id), [picture](const std::shared_ptr<HandlerParam>& param) {
        auto texture = param ? param->assetObj.As<engine::Texture2D>() : engine::Ref<engine::Texture2D>();
        if (!picture || !texture) return;
        picture->SetMainTexture(texture);
        picture->MakePixelPerfect();
      });
}

int64_t ViewSoldierCamp::TrainTime(const SoldierClientData& row, int64_t seconds) {
  if (SoldierClientDataExtend::IsTrap(row)) {
    float percent = 1.0f;
    int64_t flat = 0;
    ProductBufferManage::GetProductBufferByID(BufferType::TRAIN_SPEED, "ArmyType", kDefenseArmyType, percent,
                                              flat);
    return SaturatedInt64(std::trunc(static_cast<float>(seconds) / percent));
  }
  return SaturatedInt64(std::ceil(static_cast<float>(seconds) / (1.0f + GlobalData::GetTrainTimeSpeed())));
}

void ViewSoldierCamp::UpdateResourceConsume(int64_t n) {
  if (!_curSoliderData) return;
  const SoldierClientData& row = *_curSoliderData;
  // Assigned here and added to below, so the price starts anew on each call: first the widget's
  // diamonds for the resources, then those for the time.
  m_goldCount = m_resourceItem ? m_resourceItem->InitResourceAndDiamon(
                                     n * row.silver, n * row.food, n * row.wood, n * row.stone, n * row.iron)
                               : 0;
  // The time of the whole batch is buffed and rounded once. Three soldiers of 25 seconds at a
  // bonus of 0.5 take 75 / 1.5 = 50 seconds, where rounding each one up to 17 would make 51.
  const int64_t time = TrainTime(row, n * row.time_train);
  m_goldCount += MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(time));
  if (m_moneyLabel) m_moneyLabel->SetText(StringUtils::FormatDiamon(m_goldCount));
  if (m_useTimeLabel) m_useTimeLabel->SetText(TimeTransition::GetTime(time));
}

void ViewSoldierCamp::OnSliderChange(int64_t count) {
  m_selectCount = count;
  UpdateResourceConsume(m_selectCount);
}

void ViewSoldierCamp::OnBtnTrainNormal() {
  if (!_curSoliderData) return;
  if (m_selectCount <= 0) {
    UIManager::AddRedHudText("trap_027");
    return;
  }
  common::UserResource left;
  const auto& own = GlobalData::Resource();
  // Checked again at the press, as the resources may have dropped since the count was set. Here -1
  // stands in place of the training capacity, and a result below the chosen count refuses the
  // order.
  if (CalculateSoliderResource::SoliderTrainCount(
          _curSoliderData->id, -1, own ? *own : common::UserResource(), left) < m_selectCount) {
    UIManager::AddRedHudText("XX_019");
    return;
  }
  if (const auto queue = TrainingQueue()) {
    // Copied by value, so the dialog's button does not depend on the queue item still being there.
    // Confirming opens the speed-up for the running queue; the new order is not sent and has to be
    // pressed again.
    const response::UserQueue running = *queue->UserQueue();
    ViewSureOption::ShowSureOption(
        [running] { ViewSpeedUp::ShowSpeedUp(running); }, [] {}, LanguageString::GetLang("trap_014"),
        LanguageString::GetLang("train_info_001"), LanguageString::GetLang("BB_title_003"),
        LanguageString::GetLang("JZui_012"));
    return;
  }
  TrainAffirm();
}

// Needs a shown kind and a checked count: it reads _curSoliderData without a test and relies on
// OnBtnTrainNormal for both.
void ViewSoldierCamp::TrainAffirm() {
  UserArmyManager::SendTrainSolider(army::OneItemRequest(_curSoliderData->id, m_selectCount), false);
  if (auto sound = SoundManager::Instance()) sound->PlaySound(SoundDefine::UISoldierStart);
}

void ViewSoldierCamp::OnBtnTrainImmediately() {
  if (!_curSoliderData) return;
  if (m_selectCount <= 0) {
    UIManager::AddRedHudText("trap_027");
    return;
  }
  engine::Ref<ViewSoldierCamp> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (self) self->ImmediateAffirm();
      },
      [] {}, StringUtils::Format(LanguageString::GetLang("TS_tip_001"), m_goldCount),
      LanguageString::GetLang("TS_tip_002"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

void ViewSoldierCamp::ImmediateAffirm() {
  // Tested anew because the dialog is answered later, when OnDisable may have cleared the kind.
  if (!_curSoliderData) return;
  const auto& role = GlobalData::RoleData();
  // Missing role data counts as too few diamonds, so nothing is sent without a known balance.
  if (!role || role->Diamond < m_goldCount) {
    UseDiamondOption().DiamondNoEnough({});
    return;
  }
  request::BuildingReq req = army::OneItemRequest(_curSoliderData->id, m_selectCount);
  req.set_isimmediately(true);
  auto* cost = req.mutable_costres();
  if (const auto& own = GlobalData::Resource()) {
    cost->set_wood(own->wood());
    cost->set_stone(own->stone());
    cost->set_ore(own->ore());
    cost->set_food(own->food());
    cost->set_silver(own->silver());
  }
  // Gold is the full price from UpdateResourceConsume, resources and time together, while the
  // other five fields carry the player's present stock.
  cost->set_gold(m_goldCount);
  UserArmyManager::SendTrainSolider(req, true);
}

void ViewSoldierCamp::ShowSoliderDetail() {
  if (!_curSoliderData) return;
  engine::Ref<ViewSoldierCamp> self(this);
  ViewTrainSoldier::ShowViewTrainSoldier(_curSoliderData, TrainType::Camp, [self] {
    // Coming back from the detail window resets the count, as the capacity or the resources may
    // differ by then.
    if (self && self->_curSoliderData) self->SetSoliderDetail(self->_curSoliderData, true);
  });
}

void ViewSoldierCamp::GoCollegeBtnClick() {
  engine::Debug::Log("[ViewSoliderCamp] > GoCollegeBtnClick");
  // Done before Close, because hiding the window clears _curSoliderData in OnDisable.
  if (_curSoliderData) MissionGuideManage::SearchUnLock(_curSoliderData->science);
  Close();
}

void ViewSoldierCamp::UpdateArmy(const response::UserArmy& army, int64_t deltaCount) {
  if (const auto found = _lstFreeSolider.find(army.armyid()); found != _lstFreeSolider.end() && found->second)
    found->second->InitNum(army.freecount());
  // The row takes the new free count as it is, but the total moves by the difference: 500 at home
  // and a change of -30 give 470. InitSoliderList must have set the starting sum.
  _soliderInHome += deltaCount;
  if (m_soldierNum) m_soldierNum->SetText(std::to_string(_soliderInHome));
}

void ViewSoldierCamp::UpdateRes() {
  if (_curSoliderData) SetSoliderDetail(_curSoliderData, false);
}
