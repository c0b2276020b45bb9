// The speed-up window's block that finishes the queue free once its time left is within the
// free allowance: until then it shows the time still to wait and a locked button.
#pragma once

#include "player/SpeedUpBlocks.h"

namespace widgets {
class UIButton;
}  // namespace widgets

class SpeedUpByFree : public SpeedUpBlock {
 public:
  SpeedUpByFree() = default;
  SpeedUpByFree(const SpeedUpByFree& other) : SpeedUpBlock(other) {}

  void Init(const response::UserQueue& queue, const std::shared_ptr<IQueueItem>& item) override;
  virtual void Refresh();
  // Only while the block is enabled.
  void OnTick(int64_t seconds) override;
  // Command 116 for the queue (at most one awaiting its reply).
  void FreeOnClick();
  void FreeLockOnClick() {}

  engine::Ref<widgets::UIButton> m_freeBtn, m_freeLockBtn;  // "FreeBtn", "FreeLockBtn"
  bool isEnable = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { isEnable = false; }

 private:
  void UpdateState();
};
