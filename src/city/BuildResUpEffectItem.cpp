/*
 * Turns one effect of a building's upgrade into a caption followed by an amount. Init stores the
 * building id, effect string and index; RefreshUI, run from Start or by a caller, then compares
 * that id's row with the row of id + 1. Init has to come first, as RefreshUI stops with a logged
 * error when the effect string has no caption part.
 */
#include "city/BuildResUpEffectItem.h"

#include <fmt/format.h>

#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "platform/engine/Debug.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace {

std::shared_ptr<BuildingData> Row(int id) {
  return TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, id);
}

}  // namespace

void BuildResUpEffectItem::Awake() {
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
  m_desLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Des_Label");
}

void BuildResUpEffectItem::Init(int p_buildID, std::string p_desUpgradeEffect, int p_index) {
  m_buildID = p_buildID;
  m_desUpGradeEffect = std::move(p_desUpgradeEffect);
  m_index = p_index;
}

void BuildResUpEffectItem::RefreshUI() {
  const auto parts = SplitListText(m_desUpGradeEffect, '|');
  if (parts.size() < 2) {
    engine::Debug::LogError(
        fmt::format("[BuildResUpEffectItem] effect \"{0}\" of building {1} has no caption",
                    m_desUpGradeEffect, m_buildID));
    return;
  }
  const std::string caption = LanguageString::GetLang(std::string(parts[1]));
  const auto cur = Row(m_buildID);
  if (!cur) engine::Debug::LogError(fmt::format("[BuildResUpEffectItem] no building row {0}", m_buildID));
  // The last two digits of the id decide: an id ending in 23 still looks up the one ending in 24,
  // while one ending in 24 gets no next row.
  const auto next = m_buildID % 100 <= 23 ? Row(m_buildID + 1) : nullptr;
  std::string text;
  if (cur && next) {
    if (m_index == 0 && next->power != 0) {
      text = StringUtils::Format("{0}{1}", caption, next->power - cur->power);
    } else if (m_index == 1 || m_index == 2) {
      const std::string added =
          m_index == 1 ? AddCount(cur->para1, next->para1) : AddCount(cur->para2, next->para2);
      if (!added.empty()) text = StringUtils::Format("{0}{1}", caption, added);
    }
  }
  // A missing row or an unchanged parameter leaves the text empty, which clears the label.
  if (m_desLabel) m_desLabel->SetText(text);
}

std::string BuildResUpEffectItem::AddCount(const std::string& curPara, const std::string& nexPara) {
  const auto cur = SplitListText(curPara, '|');
  const auto next = SplitListText(nexPara, '|');
  if (cur.size() <= 1 || next.size() <= 1 || cur.back().empty()) return {};
  const int a = ListPieceInt(cur.back(), "para");
  const int b = ListPieceInt(next.back(), "para");
  if (a == b) return {};
  // The first part of the current parameter is the buff id. With value type 100, "7|250" growing
  // to "7|400" gives 150 / 100, so 1.5%; without a buff row it gives 150.
  const auto buff = TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient,
                                                                     ListPieceInt(cur.front(), "para"));
  if (buff && (buff->value_type == 100 || buff->value_type == 10000))
    return text::ToString(static_cast<float>(b - a) / static_cast<float>(buff->value_type)) + "%";
  return std::to_string(b - a);
}
