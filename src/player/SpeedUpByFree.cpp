/*
 * Offers to finish a queue for nothing once its time left fits within the free allowance. Enabling
 * the block and each tick while it is enabled set leftTime, and UpdateState turns that into either
 * the free button or the locked one with the remaining wait.
 */
#include "player/SpeedUpByFree.h"

#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/QueueListManage.h"
#include "ui/TsTools.h"

void SpeedUpByFree::Awake() {
  SpeedUpBlock::Awake();
  m_freeBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "FreeBtn");
  m_freeLockBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "FreeLockBtn");
  if (m_freeBtn) m_freeBtn->onClick.Add(this, &SpeedUpByFree::FreeOnClick);
  if (m_freeLockBtn) m_freeLockBtn->onClick.Add(this, &SpeedUpByFree::FreeLockOnClick);
}

void SpeedUpByFree::Init(const response::UserQueue& queue, const std::shared_ptr<IQueueItem>& item) {
  SpeedUpBlock::Init(queue, item);
}

// The flag is set before Refresh because OnTick ignores ticks without it. Refresh only blanks the
// description, so UpdateState follows to fill it at once instead of at the next tick.
void SpeedUpByFree::OnEnable() {
  isEnable = true;
  Refresh();
  if (auto item = m_queItem.lock()) {
    leftTime = WholeSecondsLeft(*item);
    UpdateState();
  }
}

void SpeedUpByFree::Refresh() {
  if (!m_userQueue || !m_queueData) return;
  if (m_descriptLabel) m_descriptLabel->SetText({});
  if (m_queueData->if_free != 1) HideAndReposition();
}

void SpeedUpByFree::OnTick(int64_t seconds) {
  if (!isEnable) return;
  leftTime = seconds;
  UpdateState();
}

// Expects the full time in leftTime and reduces it in place. With a 300 second allowance, 500 left
// becomes 200, shown as the wait beside the locked button; 200 left becomes -100, which counts as
// free.
void SpeedUpByFree::UpdateState() {
  if (!m_userQueue) return;
  if (m_queueData) leftTime -= QueueDataExtent::FreeTime(m_queueData.get());
  const bool free = leftTime <= 0;
  if (m_descriptLabel)
    m_descriptLabel->SetText(
        free ? LanguageString::GetLang("JS_006")
             : StringUtils::Format(LanguageString::GetLang("JS_005"), TimeTransition::GetTime(leftTime)));
  if (m_freeBtn) m_freeBtn->gameObject().SetActive(free);
  if (m_freeLockBtn) m_freeLockBtn->gameObject().SetActive(!free);
}

// Sends the queue id alone; UpdateState shows this button only when leftTime is zero or below.
void SpeedUpByFree::FreeOnClick() {
  if (!m_userQueue) return;
  QueueListManage::SendQueFreeSpeedUp(m_userQueue->qid());
}
