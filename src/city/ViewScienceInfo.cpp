/*
 * Shows what a technology gives now and what its next level would add, and leads on to the
 * research upgrade window. ShowScienceInfo stores the record and shows the window, whose OnEnable
 * draws from that stored record. Pressing research hides this window and hands two callbacks to
 * the upgrade window: one hides this window, the other shows it again with the same record and
 * close callback. The close button runs the stored callback; hiding through CloseView does not.
 */
#include "city/ViewScienceInfo.h"

#include <cmath>
#include <cstdint>

#include "city/ScienceItemBase.h"
#include "city/ScienceLevelInfo.h"
#include "city/UpdateScience.h"
#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct ScienceInfoState {
  std::shared_ptr<ScienceTempData> record;
  ViewScienceInfo::Action closeCallBack;
};

ScienceInfoState& State() {
  return ClientState<ScienceInfoState>();
}

constexpr float kRemoveTime = 5.0f;

std::shared_ptr<EffectBuffClientData> BuffOf(int effectType) {
  return TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, effectType);
}

// A percentage in hundredths of a percent: whole numbers without a fraction, others in the
// runtime's general form.
std::string PercentText(int64_t value) {
  // 250 becomes 2.5 and prints as "2.5", 300 becomes 3 and prints as "3"; the caller adds the
  // percent sign.
  const float v = static_cast<float>(value) / 100.0f;
  return v != std::floor(v) ? StringUtils::Format("{0}", v) : StringUtils::Format("{0:F0}", v);
}

void ShowLabel(const engine::Ref<widgets::UILabel>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}
void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::shared_ptr<ScienceTempData>& ViewScienceInfo::m_scienceTempData() {
  return State().record;
}

ViewScienceInfo::Action& ViewScienceInfo::CloseCallBack() {
  return State().closeCallBack;
}

void ViewScienceInfo::ShowScienceInfo(std::shared_ptr<ScienceTempData> p_scienceUseData,
                                      Action p_CloseCallBack) {
  // Stored before the window is shown, since RefreshUI reads it from OnEnable. Both parameters are
  // taken by value, so CloseUpScienceCallBack can pass in the stored record and callback
  // themselves: the function works on copies.
  m_scienceTempData() = std::move(p_scienceUseData);
  if (auto registry = UINodeManager::Instance()) {
    auto ui = UIManager::Instance();
    registry->ShowUINodes<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo,
                                           ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
  }
  CloseCallBack() = std::move(p_CloseCallBack);
}

void ViewScienceInfo::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo, kRemoveTime);
}

void ViewScienceInfo::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_scienceItemBase = TsTools::FindChildCom<ScienceItemBase>(tr, "ScienceItem");
  m_infoBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "BuildInfoBtn");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "Grid");
  m_des1Label = TsTools::FindChildCom<widgets::UILabel>(tr, "Grid/Des1Label");
  m_des2Label = TsTools::FindChildCom<widgets::UILabel>(tr, "Grid/Des2Label");
  m_des3Label = TsTools::FindChildCom<widgets::UILabel>(tr, "Des3Label");
  m_researchBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "ResearchBtn");
  m_maxLevel = tr->Find("MaxLevel");
  // Added in Awake, not in OnEnable, so showing the window again does not register a second
  // handler.
  if (m_infoBtn) m_infoBtn->onClick.Add(this, &ViewScienceInfo::InfoOnClick);
  if (m_researchBtn) m_researchBtn->onClick.Add(this, &ViewScienceInfo::ResearchOnClick);
}

void ViewScienceInfo::OnEnable() {
  RefreshUI();
}

void ViewScienceInfo::RefreshUI() {
  const auto& record = m_scienceTempData();
  if (!record || !record->scienceClientData) {
    engine::Debug::LogError("ViewScienceInfo: no technology to show");
    return;
  }
  if (m_scienceItemBase) {
    m_scienceItemBase->Init(record);
    // A tile already shown draws itself only when enabled: redraw it for the new record.
    if (m_scienceItemBase->gameObject().activeSelf() && m_scienceItemBase->isActiveAndEnabled())
      m_scienceItemBase->RefreshUI();
    m_scienceItemBase->gameObject().SetActive(true);
  }
  const ScienceClientData& row = *record->scienceClientData;
  const int level = record->scienceLevel;

  std::shared_ptr<ScienceClientData> next;
  int64_t now = 0, gain = 0;
  // At level 0 nothing is active yet, and the row's own value is the gain. Above it the gain is
  // the difference to the row with the next id: values 300 and 500 give now 300 and gain 200. This
  // relies on the levels of a technology having consecutive ids. At the highest level the row
  // serves as its own successor, which makes the gain 0.
  if (level != 0) {
    next = level >= row.lv_max
               ? record->scienceClientData
               : TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, row.id + 1);
    if (next) {
      now = row.para;
      gain = next->para - row.para;
    }
  } else {
    gain = row.para;
  }

  const auto buff = BuffOf(row.effect_type);
  if (!buff) return;
  const std::string sign = buff->type_client == 1   ? addSplit
                           : buff->type_client == 2 ? subSplit
                                                    : std::string();
  const std::string nowCaption = LanguageString::GetLang("sci_ui_detail_001");
  const std::string nextCaption = LanguageString::GetLang("sci_ui_detail_002");
  const std::string buffName = LanguageString::GetLang(buff->name);
  // Type 0 names the buff without a number. For the others value_type picks the form: 1 prints the
  // plain number, 10000 treats it as hundredths of a percent, so a present value of 300 ends in
  // "3%".
  if (buff->type_client != 0) {
    if (buff->value_type == 1) {
      SetText(m_des1Label, StringUtils::Format("{0} {1}{2}{3}", nowCaption, buffName, sign, now));
      SetText(m_des2Label, StringUtils::Format("{0} {1}{2}{3}", nextCaption, buffName, sign, gain));
    } else if (buff->value_type == 10000) {
      SetText(m_des1Label,
              StringUtils::Format("{0} {1}{2}{3}%", nowCaption, buffName, sign, PercentText(now)));
      SetText(m_des2Label,
              StringUtils::Format("{0} {1}{2}{3}%", nextCaption, buffName, sign, PercentText(gain)));
    }
  } else {
    SetText(m_des1Label, StringUtils::Format("{0} {1}", nowCaption, buffName));
    if (next) {
      if (const auto nextBuff = BuffOf(next->effect_type))
        SetText(m_des2Label,
                StringUtils::Format("{0} {1}", nextCaption, LanguageString::GetLang(nextBuff->name)));
    } else {
      SetText(m_des2Label, StringUtils::Format("{0} {1}", nextCaption, buffName));
    }
  }
  // The present buff is hidden before the first level and the gain at the highest one. The grid
  // holds both labels, so it is laid out after this.
  ShowLabel(m_des1Label, level != 0);
  ShowLabel(m_des2Label, level < row.lv_max);
  if (m_grid) m_grid->Reposition();
  SetText(m_des3Label, LanguageString::GetLang(row.desc));
  // The flag matters for a technology not yet researched: its record holds a table row all the
  // same, and a row with lv_science 1 and lv_max 1 would otherwise count as finished and hide the
  // research button.
  const bool atMax = !record->isEmptyScience && row.lv_science >= row.lv_max;
  if (m_researchBtn) m_researchBtn->gameObject().SetActive(!atMax);
  if (m_maxLevel) m_maxLevel->gameObject().SetActive(atMax);
}

void ViewScienceInfo::InfoOnClick() {
  engine::Debug::Log("ViewScienceInfo: level table");
  if (const auto& record = m_scienceTempData())
    ScienceLevelInfo::ShowScienceLevelInfo(record);
  else
    engine::Debug::LogError("ViewScienceInfo: no technology for the level table");
}

void ViewScienceInfo::ResearchOnClick() {
  const auto& record = m_scienceTempData();
  if (!record) {
    engine::Debug::LogError("ViewScienceInfo: no technology to research");
    return;
  }
  std::shared_ptr<ScienceTempData> subject = record;
  if (record->scienceClientData && !record->isEmptyScience) {
    // The upgrade window gets the row of the level to be researched: a shown row with id 104 leads
    // to 105. The change is made on a clone, because the stored record must stay at the present
    // level for CloseUpScienceCallBack to show again. A technology not yet researched already
    // holds the row wanted.
    subject = record->Clone();
    subject->scienceClientData = TableTool<ScienceClientData>::GetTableDataRow(
        TableType::ScienceClient, record->scienceClientData->id + 1);
  }
  UpdateScience::ShowUpdateScience(subject, &ViewScienceInfo::UpScienceCallBack,
                                   &ViewScienceInfo::CloseUpScienceCallBack, false);
  // Hides without running CloseCallBack, so the window that opened this one is not brought back
  // here.
  CloseView();
}

void ViewScienceInfo::UpScienceCallBack() {
  CloseView();
}

void ViewScienceInfo::CloseUpScienceCallBack() {
  ShowScienceInfo(m_scienceTempData(), CloseCallBack());
}

void ViewScienceInfo::Close() {
  PopupPanel::Close();
  // A copy: the callback may show this window again and replace the stored one.
  if (const Action callback = CloseCallBack()) callback();
}
