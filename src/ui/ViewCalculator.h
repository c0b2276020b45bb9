// The number pad: ten digit keys, Clear and Confirm; the number typed never exceeds its maximum
// and never falls below 0.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewCalculator : public PopupPanel {
 public:
  using AckHandler = std::function<void(int64_t)>;

  ViewCalculator() = default;
  ViewCalculator(const ViewCalculator& other) : PopupPanel(other) {}

  // Opens the pad (window 55, centre anchor, kept 5 s after closing) with a start number.
  static engine::Ref<ViewCalculator> ShowViewCalculator(int64_t p_defaultResult, int64_t p_maxCount,
                                                        AckHandler p_useCallBack);
  void Init(int64_t p_defaultResult, int64_t p_maxCount, AckHandler p_ackCallBack);
  void RefreshUI() { ChangeNumber(); }

  void NuberOnClick(int digit);
  void ClearOnClick();
  void AckOnClick();

  engine::Ref<engine::Transform> tr, m_numberParent;
  engine::Ref<widgets::UILabel> m_resultLabel;
  engine::Ref<widgets::UIButton> m_clearBtn, m_ackBtn;
  int64_t m_result = 0;
  int64_t m_maxCount = 0;
  bool isOnceClear = false;
  AckHandler AckCallBack;

 protected:
  void Awake() override;
  void OnEnable() override { isOnceClear = true; }

 private:
  // Holds the number within 0 to the maximum and shows it.
  void ChangeNumber();
};
