#include "city/UpdatesBase.h"

#include <cmath>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "player/MoneyCalculate.h"
#include "player/ProductBufferManage.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

struct UpgradeWindowState {
  PROCESS_TYPE processType = PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding;
  UpdatesBase::UpdateCallBack updateBuildingCallBack;
  UpdatesBase::OnClose closeCallBack;
};

UpgradeWindowState& State() {
  return ClientState<UpgradeWindowState>();
}

int64_t Owned(const common::UserResource& own, ResourceType kind) {
  switch (kind) {
    case ResourceType::FOOD: return own.food();
    case ResourceType::WOOD: return own.wood();
    case ResourceType::STONE: return own.stone();
    case ResourceType::ORE: return own.ore();
    case ResourceType::SILVER: return own.silver();
  }
  return 0;
}

}  // namespace

PROCESS_TYPE& UpdatesBase::processType() {
  return State().processType;
}
UpdatesBase::UpdateCallBack& UpdatesBase::updateBuildingCallBack() {
  return State().updateBuildingCallBack;
}
UpdatesBase::OnClose& UpdatesBase::closeCallBack() {
  return State().closeCallBack;
}

void UpdatesBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  GetUI();
  for (ResourceType kind :
       {ResourceType::FOOD, ResourceType::WOOD, ResourceType::STONE, ResourceType::ORE, ResourceType::SILVER})
    resUpNeedDic[kind] = 0;
}

void UpdatesBase::OnEnable() {
  InitData();
  RefreshUI();
  GlobalData::ResourceChangeCallBack().Add(this, &UpdatesBase::ResourceChange);
}

void UpdatesBase::OnDisable() {
  GlobalData::DestroyItemList(copyItemList);
  GlobalData::ResourceChangeCallBack().Remove(this, &UpdatesBase::ResourceChange);
}

void UpdatesBase::GetUI() {
  m_typeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Type");
  m_typeIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Spr_Type");
  m_levelSlider = TsTools::FindChildCom<widgets::UISlider>(tr, "LevelSlider");
  m_levelBuildLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "LevelSlider/Level_Lab");
  m_baseInfoParent = tr->Find("BaseInfoScroll/Tab_BaseInfo");
  m_uiGrid = TsTools::FindChildCom<widgets::UIGrid>(tr, "BaseInfoScroll/Tab_BaseInfo");
  m_buildDescriptLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "ResDescBG/Desc_Label");
  m_buildInfoBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "BuildInfoBtn");
  m_ResDescGridTr = tr->Find("ResDescBG/ResDesc/Grid");
  m_resGrid = TsTools::FindChildCom<widgets::UIGrid>(tr, "ResDescBG/ResDesc/Grid");
  m_upTimeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Up_TimeLabel");
  m_upTimeLabel_2 = TsTools::FindChildCom<widgets::UILabel>(tr, "Up_TimeLabel_2");
  m_realTimeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Up_RealTimeLabel");
  m_realTimeLabel_2 = TsTools::FindChildCom<widgets::UILabel>(tr, "Up_RealTimeLabel_2");
  m_immediatelyBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "ImmediatelyBtn");
  m_immediateLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "ImmediatelyBtn/Label");
  m_gold_Label = TsTools::FindChildCom<widgets::UILabel>(tr, "ImmediatelyBtn/Money_Label");
  m_upBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "UpBtn");
  m_upLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "UpBtn/Label");
  if (m_immediatelyBtn) m_immediatelyBtn->onClick.Add([this] { ImmediatelyOnClick(); }).Release();
  if (m_buildInfoBtn) m_buildInfoBtn->onClick.Add([this] { BuildInfoOnClick(); }).Release();
  if (m_upBtn) m_upBtn->onClick.Add([this] { UpBuildOnClick(); }).Release();
}

void UpdatesBase::RefreshUI() {
  if (m_buildDescriptLabel) m_buildDescriptLabel->SetText(LanguageString::GetLang("JZty_000"));
  if (m_upTimeLabel) m_upTimeLabel->SetText(TimeTransition::GetTime(upTime));
  float percent = 1.0f;
  int64_t productValue = 0;
  ProductBufferManage::GetProductBufferByID(m_bufferType, "", 0, percent, productValue);
  realTime = std::ceil(static_cast<float>(upTime - productValue) / percent);
  if (m_realTimeLabel) m_realTimeLabel->SetText(TimeTransition::GetTime(static_cast<int64_t>(realTime)));
  ResourceChange();
}

int64_t UpdatesBase::CalculateGold() const {
  int64_t sum = 0;
  const auto& own = GlobalData::Resource();
  const std::pair<ResourceType, ItemSpeedType> kinds[] = {{ResourceType::WOOD, ItemSpeedType::Wood},
                                                          {ResourceType::STONE, ItemSpeedType::Stone},
                                                          {ResourceType::ORE, ItemSpeedType::Iron},
                                                          {ResourceType::FOOD, ItemSpeedType::Food},
                                                          {ResourceType::SILVER, ItemSpeedType::Silver}};
  for (const auto& [kind, price] : kinds) {
    const auto found = resUpNeedDic.find(kind);
    const int64_t need = found == resUpNeedDic.end() ? 0 : found->second;
    const int64_t amount = own ? Owned(*own, kind) : 0;
    if (amount < need) sum += MoneyCalculate::Instance().Calculate(price, static_cast<float>(need - amount));
  }
  sum += MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, realTime, static_cast<int>(processType()));
  return sum <= 0 ? 1 : sum;
}

void UpdatesBase::ResourceChange() {
  const int64_t price = CalculateGold();
  if (m_gold_Label) m_gold_Label->SetText(StringUtils::Format("{0}", static_cast<float>(price)));
}

void UpdatesBase::SetLevel(int level, int maxLevel) {
  if (m_levelSlider) m_levelSlider->SetValue(static_cast<float>(level) / static_cast<float>(maxLevel));
  if (m_levelBuildLabel) m_levelBuildLabel->SetText(StringUtils::Format("{0}/{1}", level, maxLevel));
}

void UpdatesBase::CreatePreBuilding(const std::string&) {
  // The prerequisite-building rows are made by the row components of the upgrade windows.
}

void UpdatesBase::CreateUpNeedRes() {
  // The requirement rows are made by the row components of the upgrade windows.
}

void UpdatesBase::HideProgress() {
  if (m_uiGrid) m_uiGrid->Reposition();
}

void UpdatesBase::ImmediatelyOnClick() {
  engine::Debug::Log("UpdatesBase: immediate upgrade asked");
  ViewSureOption::ShowSureOption([this] { ImmediateAffirm(); }, [this] { Cancel(); },
                                 StringUtils::Format(LanguageString::GetLang("TS_tip_001"), CalculateGold()),
                                 LanguageString::GetLang("TS_tip_002"), LanguageString::GetLang("Button_000"),
                                 LanguageString::GetLang("JZui_006"));
}

void UpdatesBase::ImmediateAffirm() {
  engine::Debug::Log("UpdatesBase: immediate upgrade confirmed");
}

void UpdatesBase::UpBuildOnClick() {
  engine::Debug::Log("UpdatesBase: upgrade asked");
}

void UpdatesBase::BuildInfoOnClick() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding, 5.0f);
}

void UpdatesBase::Close() {
  PopupPanel::Close();
}
