// The speed-up window's block that finishes the queue at once for diamonds: the price of the
// time left beyond the free allowance, sent without a confirmation when the diamonds are more
// than enough; it hides itself when nothing is left to pay for or the kind allows no diamonds.
#pragma once

#include <string>

#include "player/SpeedUpBlocks.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class SpeedUpByDiamon : public SpeedUpBlock {
 public:
  SpeedUpByDiamon() = default;
  SpeedUpByDiamon(const SpeedUpByDiamon& other) : SpeedUpBlock(other) {}

  void Init(const response::UserQueue& queue, const std::shared_ptr<IQueueItem>& item) override;
  virtual void Refresh();
  virtual void ImmediatelyOnClick();
  void OnTick(int64_t seconds) override;
  // Command 112 with the price of the time left.
  void BuyUseConfirmCallBack();
  // The name and description keys of a queue kind (empty for kinds without them).
  static void GetName(int kind, std::string& name, std::string& description);

  engine::Ref<widgets::UIButton> m_immediatelyBtn;  // "ImmediatelyBtn"
  engine::Ref<widgets::UILabel> m_costLabel;        // "ImmediatelyBtn/CostLabel"

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  void UpdateState();
  int64_t Price() const;
};
