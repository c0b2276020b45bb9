/*
 * Shows a tip about idle queues: InitContent sets the icon at once but only stores the text, which
 * FixedUpdate writes to the blinking label when the fade's parity changes.
 */
#include "player/QueIdleTipsItem.h"

#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

void QueIdleTipsItem::GetUI() {
  if (!m_content_Label)
    m_content_Label = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Content_Label");
  if (!m_icon) m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
}

void QueIdleTipsItem::InitContent(int buildCount, int developCount) {
  GetUI();
  std::string text;
  int iconKind = 0;  // 0: no icon
  // Building decides the icon when both counts are positive: 2 and 1 give ZJMdl_032 with
  // queue_icon_1, 0 and 1 give ZJMdl_031 with queue_icon_8.
  if (buildCount >= 1 && developCount >= 1) {
    text = LanguageString::GetLang("ZJMdl_032");
    iconKind = 1;
  } else if (buildCount >= 1) {
    text = LanguageString::GetLang("ZJMdl_030");
    iconKind = 1;
  } else if (developCount >= 1) {
    text = LanguageString::GetLang("ZJMdl_031");
    iconKind = 8;
  }
  if (m_icon)
    m_icon->SetSpriteName(iconKind ? StringUtils::Format("queue_icon_{0}", iconKind) : std::string());
  m_stateArr[0] = text;
}

std::string QueIdleTipsItem::GetProgressContent(int index) const {
  return index >= 0 && index < static_cast<int>(m_stateArr.size())
             ? m_stateArr[static_cast<std::size_t>(index)]
             : std::string();
}

void QueIdleTipsItem::FixedUpdate() {
  if (!m_content_Label) return;
  if (!changeContentAlpha) changeContentAlpha = std::make_unique<ChangeContentAlpha>();
  int parity = 0;
  m_content_Label->SetAlpha(changeContentAlpha->ClaculateKeyValue(parity));
  // oldCount starts at -1, so a first parity of 0 already writes the text; while the parity stays
  // the same, only the alpha moves.
  if (parity == oldCount) return;
  oldCount = parity;
  m_content_Label->SetText(m_stateArr[0]);
}
