// The tip beside the role HUD's energy and move-power counters (window 27): what the resource
// is, and a countdown, twice a second, to the next recovered point and to a full bar.
#pragma once

#include <string>

#include "platform/engine/Task.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UILabel;
}  // namespace widgets
namespace response {
class EnergyInfo;
}  // namespace response

class ViewEneryTips : public PopupPanel {
 public:
  // Opens the tip under the top-left anchor with remove time 10 for energy (0) or move power (1).
  static engine::Ref<ViewEneryTips> ShowEnergy(int type);
  // The explanation, then the countdown; a type other than 0 and 1 writes nothing.
  void InitContent(int type);
  // The changing part for a record and its recovered count: green, the times to the next point
  // and to full, or the full text.
  static std::string CountDownText(const response::EnergyInfo& record, int curEnergy, int type);

  engine::Ref<widgets::UILabel> LabContent;  // "LabContent"
  int type = 0;
  std::string sbContent;  // the fixed explanation
  std::string sbTimer;    // the changing part
  float ticks = 0.5f;     // seconds between two countdown steps

 protected:
  void Awake() override;

 private:
  engine::Task CountDown();
  engine::Coroutine m_countDown;
};
