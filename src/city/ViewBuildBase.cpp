#include "city/ViewBuildBase.h"

#include "city/CBuildingManage.h"
#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "player/QueueListManage.h"
#include "ui/TsTools.h"

namespace {
struct BuildWindowState {
  std::optional<response::UserBuilding> current;
};
}  // namespace

std::optional<response::UserBuilding>& ViewBuildBase::m_cBuilding() {
  return ClientState<BuildWindowState>().current;
}

void ViewBuildBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  GetUI();
}

void ViewBuildBase::OnEnable() {
  InitData();
  RefreshUI();
  QueueChange();
  QueueListManage::QueueChangeCallBack().Add(this, &ViewBuildBase::QueueChange);
  CBuildingManage::BuildChangeCallBack().Add(this, &ViewBuildBase::BuildChange);
}

void ViewBuildBase::OnDisable() {
  QueueListManage::QueueChangeCallBack().Remove(this, &ViewBuildBase::QueueChange);
  CBuildingManage::BuildChangeCallBack().Remove(this, &ViewBuildBase::BuildChange);
}

void ViewBuildBase::GetUI() {
  m_typeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/Lab_Type");
  m_buildIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Info/IconBuild");
  m_levelSlider = TsTools::FindChildCom<widgets::UISlider>(tr, "Info/LevelSolider");
  m_levelPercent = TsTools::FindChildCom<widgets::UILabel>(tr, "Info/LevelSolider/Lab_OwnCount");
}

void ViewBuildBase::InitData() {
  if (m_cBuilding()) m_selfCBuilding = m_cBuilding();
  if (!m_selfCBuilding) return;
  const int id = m_selfCBuilding->itemid();
  m_buildData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, id);
  m_buildDesData = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, id / 100 * 100);
}

void ViewBuildBase::RefreshUI() {
  if (!m_buildData || !m_buildDesData) return;
  if (m_typeLabel) m_typeLabel->SetText(LanguageString::GetLang(m_buildDesData->name));
  if (m_buildIcon) m_buildIcon->SetSpriteName(m_buildDesData->icon);
  const int level = m_buildData->id % 100 + 1;
  if (m_levelSlider) m_levelSlider->SetValue(static_cast<float>(level) / kMaxLevel);
  if (m_levelPercent) m_levelPercent->SetText(StringUtils::Format("{0}/{1}", level, kMaxLevel));
  isMaxLevel = level >= kMaxLevel;
}

void ViewBuildBase::BuildChange(int) {
  Close();
}
