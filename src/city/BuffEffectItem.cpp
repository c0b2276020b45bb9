/*
 * Fills one line of a list with an icon and a text. Awake finds the two widgets, Init only stores
 * the values, and RefreshUI draws them, so it has to be called after Init for a change to show.
 */
#include "city/BuffEffectItem.h"

#include <string>

#include "city/EffectBuffClientExtend.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

void BuffEffectItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_icon = TsTools::FindChildCom<widgets::UISprite>(tr, "Icon");
  m_desLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Des_Label");
}

void BuffEffectItem::Init(int buffId, int index, int64_t value,
                          std::shared_ptr<ScienceTempData> scienceTempData) {
  m_buffID = buffId;
  m_index = index;
  m_value = value;
  m_scienceTempData = std::move(scienceTempData);
}

void BuffEffectItem::RefreshUI() {
  if (m_index == 0) {
    if (m_icon) m_icon->SetSpriteName("pow_icon");
    if (m_desLabel)
      m_desLabel->SetText(StringUtils::Format("{0}{1}", LanguageString::GetLang("JZty_001"), m_value));
    return;
  }
  const auto buff = TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, m_buffID);
  if (!buff) return;
  if (m_icon) m_icon->SetSpriteName(buff->icon);
  if (!m_desLabel) return;
  // Ids in this range show a name without the value; an empty special name falls back to the row's
  // own.
  if (m_buffID >= 800000 && m_buffID <= 899999) {
    const std::string special = EffectBuffClientExtend::SpecialName(*buff, false);
    m_desLabel->SetText(special.empty() ? LanguageString::GetLang(buff->name) : special);
  } else if (buff->value_type == 10000) {
    // Values count hundredths of a percent: 500 shows as +5%, and the integer division drops any
    // remainder. A value type other than 10000 or 1 leaves the label's text unchanged.
    m_desLabel->SetText(StringUtils::Format("{0} +{1}%", LanguageString::GetLang(buff->name), m_value / 100));
  } else if (buff->value_type == 1) {
    m_desLabel->SetText(StringUtils::Format("{0} +{1}", LanguageString::GetLang(buff->name), m_value));
  }
}
