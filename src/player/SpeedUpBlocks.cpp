/*
 * Holds what the blocks of the speed-up window share: their labels, the queue they act on, and
 * showing or hiding.
 */
#include "player/SpeedUpBlocks.h"

#include <cmath>

#include "data/TableTool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/ViewSpeedUp.h"
#include "ui/TsTools.h"

void SpeedUpBlock::Awake() {
  m_borderSprite = TsTools::FindChildCom<widgets::UISprite>(&transform(), "BorderSprite");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "NameLabel");
  m_descriptLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "DescriptLabel");
}

void SpeedUpBlock::Init(const response::UserQueue& queue, const std::shared_ptr<IQueueItem>& item) {
  m_userQueue = queue;
  m_queItem = item;
  // The table row is chosen by the queue's type, so it is looked up again with each queue.
  m_queueData = TableTool<QueueData>::GetTableDataRow(TableType::QueueData, queue.type());
}

void SpeedUpBlock::Show(bool show) {
  if (gameObject().activeSelf() != show) gameObject().SetActive(show);
}

void SpeedUpBlock::HideAndReposition() {
  // Hidden first, so the window lays out its blocks with this one already gone.
  Show(false);
  if (auto window = ViewSpeedUp::Instance()) window->Reposition();
}

int64_t SpeedUpBlock::WholeSecondsLeft(const IQueueItem& item) {
  // Rounds up, so a started second counts in full: 59.3 gives 60 and 0.2 still gives 1.
  return static_cast<int64_t>(std::ceil(static_cast<double>(item.m_leftTime())));
}
