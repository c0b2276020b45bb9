/*
 * Draws one technology tile from a shared ScienceTempData record and the player's cell for that
 * technology. Init should come before the tile is enabled, because OnEnable redraws at once and
 * RefreshUI only logs an error without a record. While enabled, the tile listens for research
 * changes; ScienceChange writes the new level into the record and then redraws. A tile with
 * isShowNextScience also builds lines to its successors, each a chain of cloned segments in which
 * every segment is the child of the one before.
 */
#include "city/ScienceItemBase.h"

#include <cstdlib>
#include <glm/gtc/quaternion.hpp>

#include "city/CScienceManage.h"
#include "city/CheckBuildingUp.h"
#include "city/ViewScienceBase.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace {
constexpr int kLineHeight = 12;  // thickness of a line segment
constexpr float kRight = 0.0f;   // turns of a segment about the screen axis, in degrees
constexpr float kLeft = 180.0f;
constexpr float kDown = -90.0f;
}  // namespace

void ScienceItemBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_icon = TsTools::FindChildCom<widgets::UISprite>(tr, "Icon");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Name");
  m_lock = tr->Find("Lock");
  m_levelSlider = TsTools::FindChildCom<widgets::UISlider>(tr, "LevelSlider");
  m_levelLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "LevelSlider/Level_Lab");
  m_enableUp = tr->Find("EnableUp");
  m_researching = tr->Find("Rearching");
  m_maxBG = tr->Find("MaxBG");
  m_itemBtn = gameObject().GetComponent<widgets::UIButton>();
  if (m_itemBtn) m_itemBtn->onClick.Add(this, &ScienceItemBase::ItemOnClick);
  if (isShowNextScience) {
    anchorCenter = tr->Find("Center");
    line = TsTools::FindChildCom<widgets::UISprite>(tr, "Line");
  }
  lineTRList.clear();
}

void ScienceItemBase::OnEnable() {
  RefreshUI();
  CScienceManage::ScienceChangeCallBack().Add(this, &ScienceItemBase::ScienceChange);
}

void ScienceItemBase::OnDisable() {
  lineListDic.clear();
  GlobalData::DestroyItemList(lineTRList);
  CScienceManage::ScienceChangeCallBack().Remove(this, &ScienceItemBase::ScienceChange);
}

// Only stores the record and looks up the cell; nothing is drawn here. The cell is a plain pointer
// that the tile does not own, and it is null when the record has no row or the lookup finds no
// cell.
void ScienceItemBase::Init(std::shared_ptr<ScienceTempData> p_scienceUseData) {
  m_scienceTempData = std::move(p_scienceUseData);
  const auto& row = m_scienceTempData ? m_scienceTempData->scienceClientData : nullptr;
  cScienceCell = row ? CScienceManage::GetScienceWityGroupID(row->group_id) : nullptr;
}

void ScienceItemBase::ScienceChange() {
  if (m_scienceTempData && m_scienceTempData->scienceClientData) {
    // A technology researched for the first time gets its cell now.
    cScienceCell = CScienceManage::GetScienceWityGroupID(m_scienceTempData->scienceClientData->group_id);
    if (cScienceCell) {
      // The record is held by shared pointer, so these writes are seen by everyone who holds the
      // same one. At level 0 the row is left alone, so the record goes on describing the level 1
      // row.
      m_scienceTempData->isEmptyScience = cScienceCell->Level() == 0;
      m_scienceTempData->scienceLevel = cScienceCell->Level();
      if (cScienceCell->Level() != 0) m_scienceTempData->scienceClientData = cScienceCell->GetScienceData();
    }
  }
  RefreshUI();
}

void ScienceItemBase::Show(const engine::Ref<engine::Transform>& mark, bool shown) {
  if (mark) mark->gameObject().SetActive(shown);
}

void ScienceItemBase::RefreshUI() {
  if (!m_scienceTempData || !m_scienceTempData->scienceClientData) {
    engine::Debug::LogError("ScienceItemBase: the tile has no technology");
    return;
  }
  const ScienceClientData& row = *m_scienceTempData->scienceClientData;
  if (m_icon) m_icon->SetSpriteName(row.icon);
  if (m_nameLabel) m_nameLabel->SetText(LanguageString::GetLang(row.name));
  const int level = m_scienceTempData->scienceLevel;
  // The check on lv_max avoids a division by zero; level 3 of 10 fills the bar to 0.3.
  if (m_levelSlider)
    m_levelSlider->SetValue(row.lv_max > 0 ? static_cast<float>(level) / static_cast<float>(row.lv_max)
                                           : 0.0f);
  if (m_levelLabel) m_levelLabel->SetText(StringUtils::Format("{0}/{1}", level, row.lv_max));
  // This must run before the m_enableUp line below, which reads the active state set here and can
  // only switch the mark off, never on.
  PreConditionIsEnableUp();
  isResearching = cScienceCell && cScienceCell->State() == 1;
  Show(m_researching, isResearching);
  // The isEmptyScience test matters for a technology with a single level: before research the
  // record already holds the level 1 row, and 1 >= 1 would otherwise show it as finished.
  const bool atMax = !m_scienceTempData->isEmptyScience && row.lv_science >= row.lv_max;
  Show(m_maxBG, atMax);
  if (m_enableUp) Show(m_enableUp, m_enableUp->gameObject().activeSelf() && !atMax);
  // The flag keeps later refreshes from cloning a second set of segments.
  if (isShowNextScience && !isCreateNextScience) {
    isCreateNextScience = true;
    AttachmentNextScience();
  }
}

// Sets the lock and blocked marks from the conditions of the next level to research. For a
// technology not yet researched that is the record's own row; otherwise it is the row with the
// next id, so the levels of a technology need consecutive ids in the table.
void ScienceItemBase::PreConditionIsEnableUp() {
  auto row = m_scienceTempData->scienceClientData;
  if (!row) return;
  if (!m_scienceTempData->isEmptyScience) {
    row = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, row->id + 1);
    if (!row) return;  // the highest level: the marks stay as they are
  }
  const bool buildingsOk = CheckBuildingUp::PreBuildLevelIsEnableUp(row->condition_building);
  const bool researchOk = PreScienceIsEnableUp(row->condition_science);
  if (buildingsOk && researchOk) {
    Show(m_enableUp, false);
    Show(m_lock, false);
    return;
  }
  // Despite its name, m_enableUp is shown when the next level is blocked. Exactly one mark
  // applies: level 0 shows the lock, level 1 or more shows m_enableUp.
  Show(m_enableUp, m_scienceTempData->scienceLevel > 0);
  Show(m_lock, m_scienceTempData->scienceLevel < 1);
}

bool ScienceItemBase::PreScienceIsEnableUp(const std::string& text) {
  if (text.empty()) return true;
  for (const std::string_view piece : SplitListText(text, ',')) {
    const auto row = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient,
                                                                   ListPieceInt(piece, "condition_science"));
    if (!row) return false;
    const CScienceCell* cell = CScienceManage::GetScienceWityGroupID(row->group_id);
    // Levels are compared within the group, not row ids, so a player at level 5 meets a row that
    // asks for level 3. No cell counts as not met.
    if (!cell || cell->Level() < row->lv_science) return false;
  }
  return true;
}

void ScienceItemBase::ItemOnClick() {
  if (ViewScienceCategoryPanel::Instance()) ViewScienceCategoryPanel::ShowScienceInfoPanel(m_scienceTempData);
}

// ---- the lines of the tree -------------------------------------------------------------------

void ScienceItemBase::AttachmentNextScience() {
  const auto [row, column] = m_scienceTempData->posKV;
  const auto& next = *m_scienceTempData->posNextList;
  // The position in the list becomes the line's key, so each target gets its own chain starting
  // from the centre.
  for (size_t i = 0; i < next.size(); ++i)
    CreateLineToNext(row, column, next[i].first, next[i].second, static_cast<int>(i));
}

int ScienceItemBase::CalculateWidth(int d) const {
  const int a = std::abs(d);
  // Odd distances are one width1To2 plus whole width2To4 steps, even ones are half steps of
  // width2To4. With the default sizes, 1 column gives 90, 2 give 180 and 3 give 270.
  return a % 2 == 1 ? width1To2 + width2To4 * ((a - 1) / 2) : a * width2To4 / 2;
}

int ScienceItemBase::CalculateHeight(int d) const {
  // This covers only the first leg of a bent line; CreateLineToNext adds height1To2 as the last
  // one. One row gives 116 + 116 = 232 and two rows give 348 + 116 = 464, matching height2To2 per
  // row.
  return height2To3 + height2To2 * (std::abs(d) / 2);
}

void ScienceItemBase::CreateLineToNext(int selfRow, int selfCol, int nextRow, int nextCol, int index) {
  // Must be set before any segment is made, since GetAnchor and CloneLine both file segments under
  // currentIndex.
  currentIndex = index;
  const int dc = nextCol - selfCol;
  const int dr = nextRow - selfRow;
  const float across = dc < 0 ? kLeft : kRight;
  if (dr == 0) {
    Turn(CloneLine(GetAnchor(), CalculateWidth(dc)), across);
  } else if (dc == 0) {
    Turn(CloneLine(GetAnchor(), height2To2 * dr), kDown);
  } else {
    // A target in another row and column takes three legs: down, across, down. From (1, 2) to (2,
    // 1) these are 116 down, 90 to the left and 116 down. Each GetAnchor call must follow the
    // previous CloneLine, because it returns the segment just added.
    Turn(CloneLine(GetAnchor(), CalculateHeight(dr)), kDown);
    Turn(CloneLine(GetAnchor(), CalculateWidth(dc)), across);
    Turn(CloneLine(GetAnchor(), height1To2), kDown);
  }
}

void ScienceItemBase::Turn(const engine::Ref<engine::Transform>& segment, float angle) {
  // The angle is meant against the screen, not the parent segment, so a leg hung below a turned
  // one still uses the plain kRight, kLeft or kDown value.
  if (segment) segment->SetEulerAngles({0.0f, 0.0f, angle});
}

// Gives the end of the current line so far: its last segment, or the centre when it has none yet.
engine::Ref<engine::Transform> ScienceItemBase::GetAnchor() {
  const auto found = lineListDic.find(currentIndex);
  if (found != lineListDic.end() && !found->second.empty()) return found->second.back();
  lineListDic[currentIndex];
  return anchorCenter;
}

// Adds one segment to the current line and returns it, or an empty reference when the template,
// the parent or the clone is missing; Turn accepts that.
engine::Ref<engine::Transform> ScienceItemBase::CloneLine(const engine::Ref<engine::Transform>& parent,
                                                          int length) {
  if (!line || !parent) return {};
  auto segment = GlobalData::CloneItem(parent.Get(), &line->transform());
  if (!segment) return {};
  segment->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  segment->gameObject().SetActive(true);
  // The length becomes the sprite's width, which the next segment reads from its parent to find
  // where to start.
  if (auto sprite = segment->gameObject().GetComponent<widgets::UISprite>())
    sprite->SetDimensions(length, kLineHeight);
  // The fill shows whether the player has this technology: empty below level 1, full from level 1
  // on.
  if (auto slider = segment->gameObject().GetComponent<widgets::UISlider>())
    slider->SetValue(m_scienceTempData->scienceLevel < 1 ? 0.0f : 1.0f);
  const auto parentSprite = parent->gameObject().GetComponent<widgets::UISprite>();
  // Starts the segment at the far end of its parent: below a leg of length 116 it sits at x 116
  // along that leg. A parent without a sprite gives 0.
  segment->SetLocalPosition({parentSprite ? static_cast<float>(parentSprite->width()) : 0.0f, 0.0f, 0.0f});
  lineTRList.push_back(segment);
  lineListDic[currentIndex].push_back(segment);
  return segment;
}
