/*
 * Carries what the upgrade windows have in common: finding the widgets, drawing times, level and
 * condition rows, and pricing an immediate finish in diamonds. OnEnable calls the subclass's
 * InitData, which fills upTime, resNeedList and resUpNeedDic, and then RefreshUI, which draws from
 * them. Resource changes lead to ResourceChange, which renews the price alone. The process type
 * and the two callbacks sit in one shared state, so they belong to the window opened last. Rows
 * made here are collected in copyItemList, which OnDisable destroys.
 */
#include "city/UpdatesBase.h"

#include <cmath>

#include "city/PreConditionRows.h"
#include "city/UpNeedResItem.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "platform/engine/Debug.h"
#include "platform/text/NumberFormat.h"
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

struct UpdatesState {
  PROCESS_TYPE processType = PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding;
  UpdatesBase::UpdateCallBack updateBuildingCallBack;
  UpdatesBase::CloseCallBack closeCallBack;
};

UpdatesState& State() {
  return ClientState<UpdatesState>();
}

// The kinds the price walks, in its order, with their price kinds.
constexpr std::pair<ResourceType, ItemSpeedType> kPricedKinds[] = {
    {ResourceType::WOOD, ItemSpeedType::Wood},
    {ResourceType::STONE, ItemSpeedType::Stone},
    {ResourceType::ORE, ItemSpeedType::Iron},
    {ResourceType::FOOD, ItemSpeedType::Food},
    {ResourceType::SILVER, ItemSpeedType::Silver}};

}  // namespace

PROCESS_TYPE& UpdatesBase::processType() {
  return State().processType;
}

UpdatesBase::UpdateCallBack& UpdatesBase::updateBuildingCallBack() {
  return State().updateBuildingCallBack;
}

UpdatesBase::CloseCallBack& UpdatesBase::closeCallBack() {
  return State().closeCallBack;
}

void UpdatesBase::Awake() {
  // Set first, since GetUI searches below this transform, also in the subclass overrides.
  tr = engine::Ref<engine::Transform>(&transform());
  GetUI();
  ClearNeeds();
}

// Puts 0 under the five kinds that the price walks, so needs of an earlier showing cannot leak
// into the next one.
void UpdatesBase::ClearNeeds() {
  for (auto kind :
       {ResourceType::FOOD, ResourceType::WOOD, ResourceType::STONE, ResourceType::ORE, ResourceType::SILVER})
    resUpNeedDic[kind] = 0;
}

// Meant to run once, from Awake: a second run would add the click handlers again, and one click
// would act twice.
void UpdatesBase::GetUI() {
  m_typeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Type");
  m_typeIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Spr_Type");
  m_levelSlider = TsTools::FindChildCom<widgets::UISlider>(tr, "LevelSlider");
  m_levelBuildLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "LevelSlider/Level_Lab");
  // The same node serves twice: rows are added to this transform, and the grid fetched from it
  // next lays them out.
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
  // Both buttons have a child named "Label", so the path has to include the button.
  m_immediateLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "ImmediatelyBtn/Label");
  m_gold_Label = TsTools::FindChildCom<widgets::UILabel>(tr, "ImmediatelyBtn/Money_Label");
  m_upBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "UpBtn");
  m_upLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "UpBtn/Label");
  // Virtual calls, so that the subclass's overrides answer.
  if (m_immediatelyBtn) m_immediatelyBtn->onClick.Add([this] { ImmediatelyOnClick(); }).Release();
  if (m_buildInfoBtn) m_buildInfoBtn->onClick.Add([this] { BuildInfoOnClick(); }).Release();
  if (m_upBtn) m_upBtn->onClick.Add([this] { UpBuildOnClick(); }).Release();
}

void UpdatesBase::OnEnable() {
  // InitData has to come first, because RefreshUI computes the real time from upTime and the price
  // from the needs.
  InitData();
  RefreshUI();
  GlobalData::ResourceChangeCallBack().Add(this, &UpdatesBase::ResourceChange);
}

void UpdatesBase::OnDisable() {
  GlobalData::DestroyItemList(copyItemList);
  GlobalData::ResourceChangeCallBack().Remove(this, &UpdatesBase::ResourceChange);
}

void UpdatesBase::RefreshUI() {
  if (m_buildDescriptLabel) m_buildDescriptLabel->SetText(LanguageString::GetLang("JZty_000"));
  if (m_upTimeLabel) m_upTimeLabel->SetText(TimeTransition::GetTime(upTime));
  // Neutral values: left unchanged, they make the real time equal to upTime. With upTime 100,
  // productValue 10 and percent 1.75 the result is 90 / 1.75 = 51.4, rounded up to 52 seconds.
  float percent = 1.0f;
  int64_t productValue = 0;
  ProductBufferManage::GetProductBufferByID(m_bufferType, "", 0, percent, productValue);
  // The difference in single precision, divided in single precision, then up to a whole second.
  realTime = std::ceil(static_cast<float>(upTime - productValue) / percent);
  if (m_realTimeLabel) m_realTimeLabel->SetText(TimeTransition::GetTime(static_cast<int64_t>(realTime)));
  // Comes last because the price includes realTime, which was set just above.
  ResourceChange();
}

// Prices what is missing plus the time. For a need of 500 with 320 owned, 180 is priced; a kind
// that is covered adds nothing. The time counts after the speed buff and by process type, so the
// type must be set before the window opens. The result is at least 1, so an immediate finish is
// not offered for nothing.
int64_t UpdatesBase::CalculateGold() const {
  const auto& money = MoneyCalculate::Instance();
  int64_t sum = 0;
  for (const auto& [kind, priceKind] : kPricedKinds) {
    const auto found = resUpNeedDic.find(kind);
    const int64_t need = found == resUpNeedDic.end() ? 0 : found->second;
    const int64_t owned = OwnedResource(kind);
    if (owned < need) sum += money.Calculate(priceKind, static_cast<float>(need - owned));
  }
  sum += money.Calculate(ItemSpeedType::Time, realTime, static_cast<int>(processType()));
  return sum <= 0 ? 1 : sum;
}

void UpdatesBase::ResourceChange() {
  const int64_t price = CalculateGold();
  // The price is written as the 64-bit integer it is: all its digits, never a float's rounded
  // exponent form.
  if (m_gold_Label) m_gold_Label->SetText(text::ToString(price));
}

void UpdatesBase::SetLevel(int level, int maxLevel) {
  // Both numbers are cast before dividing, since whole-number division would give 0 below the
  // maximum; level 3 of 10 fills 0.3 of the slider. maxLevel has to be above 0.
  if (m_levelSlider) m_levelSlider->SetValue(static_cast<float>(level) / static_cast<float>(maxLevel));
  if (m_levelBuildLabel) m_levelBuildLabel->SetText(StringUtils::Format("{0}/{1}", level, maxLevel));
}

// Takes ids separated by "|" and skips empty entries. Each row gets a callback to the virtual
// GoToUpBuildCallBack, so the open window decides what is closed when the player goes to that
// building.
void UpdatesBase::CreatePreBuilding(const std::string& preBuild) {
  if (preBuild.empty()) return;
  for (const auto& piece : SplitListText(preBuild, '|')) {
    if (piece.empty()) continue;
    const int id = ListPieceInt(piece, "pre_build");
    GlobalData::NEWUI<PreBuildingLevelItem>([this, id](const engine::Ref<PreBuildingLevelItem>& row) {
      if (!row) return;
      GlobalData::AddChild(m_baseInfoParent.Get(), &row->transform());
      if (m_uiGrid) m_uiGrid->Reposition();
      row->Init(id, [this] { GoToUpBuildCallBack(); });
      row->RefreshUI();
      copyItemList.emplace_back(&row->transform());
    });
  }
}

// Follows the order in which InitData filled resNeedList. Kind and need are set before RefreshUI,
// which draws the icon and the amounts from them.
void UpdatesBase::CreateUpNeedRes() {
  for (const auto& [kind, need] : resNeedList) {
    GlobalData::NEWUI<UpNeedResItem>([this, kind = kind, need = need](const engine::Ref<UpNeedResItem>& row) {
      if (!row) return;
      GlobalData::AddChild(m_baseInfoParent.Get(), &row->transform());
      if (m_uiGrid) m_uiGrid->Reposition();
      row->m_resourceType = kind;
      row->m_needCount = need;
      row->RefreshUI();
      copyItemList.emplace_back(&row->transform());
    });
  }
}

// Called when a progress bar hides, so that the remaining rows move up into its place.
void UpdatesBase::HideProgress() {
  if (!m_uiGrid) return;
  m_uiGrid->repositionNow = true;
  m_uiGrid->Reposition();
}

void UpdatesBase::ImmediatelyOnClick() {
  engine::Debug::Log("[UpdatesBase] ImmediatelyOnClick");
  // Nothing is bought here. The question shows the price of this moment, and agreeing calls the
  // subclass's ImmediateAffirm, which works the price out again before sending.
  ViewSureOption::ShowSureOption([this] { ImmediateAffirm(); }, [this] { Cancel(); },
                                 StringUtils::Format(LanguageString::GetLang("TS_tip_001"), CalculateGold()),
                                 LanguageString::GetLang("TS_tip_002"), LanguageString::GetLang("Button_000"),
                                 LanguageString::GetLang("JZui_006"));
}

// Logs and buys nothing; the check of the diamonds and the request belong to the overrides.
void UpdatesBase::ImmediateAffirm() {
  engine::Debug::Log("[UpdatesBase] ImmediateAffirm");
}

void UpdatesBase::UpBuildOnClick() {
  engine::Debug::Log("[UpdatesBase] UpBuildOnClick");
}

void UpdatesBase::BuildInfoOnClick() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding, 5.0f);
}
