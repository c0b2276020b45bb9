/*
 * Runs a number pad whose typed value is one integer: digit keys append to it, Clear shortens it,
 * and ChangeNumber clamps it and writes the label after each edit. Opening obtains the window from
 * the registry, then Init sets the callback, start number and maximum. Confirm passes the number
 * to the callback and closes the pad.
 */
#include "ui/ViewCalculator.h"

#include <limits>
#include <string>

#include "platform/widgets/UIEventListener.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

engine::Ref<ViewCalculator> ViewCalculator::ShowViewCalculator(int64_t p_defaultResult, int64_t p_maxCount,
                                                               AckHandler p_useCallBack) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto pad = registry->ShowUINodes<ViewCalculator>(UIMANAGE_MUTEX::UIMANAGE_ViewCalculator,
                                                   ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (pad) pad->Init(p_defaultResult, p_maxCount, std::move(p_useCallBack));
  return pad;
}

void ViewCalculator::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  if (auto t = transform().Find("BG/Input/ReslutLabel"))
    m_resultLabel = t->gameObject().GetComponent<widgets::UILabel>();
  m_numberParent = transform().Find("BG/NumberParent");
  if (auto t = transform().Find("BG/ClearBtn"))
    m_clearBtn = t->gameObject().GetComponent<widgets::UIButton>();
  if (auto t = transform().Find("BG/AckBtn")) m_ackBtn = t->gameObject().GetComponent<widgets::UIButton>();
  if (m_numberParent) {
    for (int digit = 0; digit < m_numberParent->childCount(); ++digit) {
      // A key's digit is its position among the children, so the template must hold them in the
      // order 0, 1, 2 and so on.
      auto listener = widgets::UIEventListener::Get(m_numberParent->GetChild(digit)->gameObject());
      listener->onClick.Clear();
      listener->onClick.Add([this, digit](engine::GameObject&) { NuberOnClick(digit); }).Release();
    }
  }
  if (m_clearBtn) m_clearBtn->onClick.Add(this, &ViewCalculator::ClearOnClick);
  if (m_ackBtn) m_ackBtn->onClick.Add(this, &ViewCalculator::AckOnClick);
}

void ViewCalculator::Init(int64_t p_defaultResult, int64_t p_maxCount, AckHandler p_ackCallBack) {
  AckCallBack = std::move(p_ackCallBack);
  m_result = p_defaultResult;
  m_maxCount = p_maxCount;
  ChangeNumber();
}

void ViewCalculator::NuberOnClick(int digit) {
  // A number that would pass the maximum (or the 64-bit range) stops at the maximum.
  const int64_t limit = m_maxCount < 0 ? 0 : m_maxCount;
  // Tested before multiplying, because signed overflow is undefined. In the normal case 12 and
  // digit 5 give 125, which ChangeNumber cuts to 100 if that is the maximum.
  if (m_result > (std::numeric_limits<int64_t>::max() - digit) / 10)
    m_result = limit;
  else
    m_result = m_result * 10 + digit;
  ChangeNumber();
}

void ViewCalculator::ClearOnClick() {
  // The first press after the pad is enabled wipes the number; later presses drop the last digit,
  // 125 to 12. Typing digits in between does not use up the flag.
  m_result = isOnceClear ? 0 : m_result / 10;
  isOnceClear = false;
  ChangeNumber();
}

void ViewCalculator::AckOnClick() {
  if (AckCallBack) {
    auto callback = AckCallBack;  // the callback may open the pad again and replace it
    callback(m_result);
  }
  Close();
}

void ViewCalculator::ChangeNumber() {
  // The upper bound is applied first, so a negative maximum still ends at 0.
  if (m_result > m_maxCount) m_result = m_maxCount;
  if (m_result < 0) m_result = 0;
  if (m_resultLabel) m_resultLabel->SetText(std::to_string(m_result));
}
