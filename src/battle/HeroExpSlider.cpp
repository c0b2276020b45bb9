/*
 * Shows a hero's level and experience on a bar and runs the bar through gained experience. SetExp
 * draws the starting state, then hands the same numbers to a CalculateExp, whose callback feeds
 * each level and fill back into UpdateBar. Stop is called before each new run and on destruction,
 * because that callback keeps a bare this pointer.
 */
#include "battle/HeroExpSlider.h"

#include <string>

#include "hero/CalculateExp.h"
#include "hero/UserHeroManager.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/TsTools.h"

HeroExpSlider::~HeroExpSlider() = default;

std::string HeroExpSlider::LevelText(int level) {
  std::string text = std::to_string(level);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

// Fills only references that are still empty, so SetUI and UpdateBar can call it each time, and a
// part not found earlier is looked for again.
void HeroExpSlider::FindParts() {
  if (!m_slider) m_slider = GetComponent<widgets::UISlider>();
  if (!m_levelLabel) m_levelLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Label");
  if (!_labCurExp) _labCurExp = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Exp");
}

void HeroExpSlider::SetExp(int level, int64_t currentExp, int64_t addExp) {
  _lev = level;
  m_currentExp = currentExp;
  m_addExp = addExp;
  SetUI(level, currentExp);
  StartCalculate(level, currentExp, addExp);
}

void HeroExpSlider::SetUI(int level, int64_t exp) {
  FindParts();
  const int64_t need = UserHeroManager::GetUpLevNeedExp(level);
  // A level that needs nothing more shows a full bar.
  if (m_slider) m_slider->SetValue(need <= 0 ? 1.0f : static_cast<float>(exp) / static_cast<float>(need));
  if (m_levelLabel) m_levelLabel->SetText(LevelText(level));
  if (_labCurExp) _labCurExp->SetText(std::to_string(exp) + "/" + std::to_string(need));
}

void HeroExpSlider::StartCalculate(int level, int64_t currentExp, int64_t addExp) {
  Stop();
  calculateExp = std::make_shared<CalculateExp>(UserHeroManager::lstExpLevel());
  calculateExp->StartCalculateEx(level, currentExp, addExp,
                                 [this](int lev, float fill) { UpdateBar(lev, fill); });
}

// The experience text is left alone here, so it keeps the numbers SetUI wrote while the bar moves.
void HeroExpSlider::UpdateBar(int level, float fill) {
  FindParts();
  if (m_levelLabel) m_levelLabel->SetText(LevelText(level));
  if (m_slider) m_slider->SetValue(fill);
}

void HeroExpSlider::Stop() {
  if (calculateExp) calculateExp->Stop();
}
