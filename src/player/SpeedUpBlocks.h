// What the speed-up window holds of its two blocks: the diamond block and the free block each
// take the queue record and entry, follow the queue's countdown in whole seconds, and ask the
// open window to lay out again when they hide.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/ClientContext.h"
#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"
#include "ui/IQueueItem.h"

class SpeedUpByItem;
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class SpeedUpBlock : public engine::Behaviour {
 public:
  // Keeps the record and the entry and looks up the queue table row of the record's type.
  virtual void Init(const response::UserQueue& queue, const std::shared_ptr<IQueueItem>& item);
  // The window's countdown, in whole seconds left.
  virtual void OnTick(int64_t seconds) { leftTime = seconds; }
  // Sets the block's active state when it differs.
  void Show(bool show);

  std::optional<response::UserQueue> m_userQueue;
  std::weak_ptr<IQueueItem> m_queItem;
  std::shared_ptr<QueueData> m_queueData;
  int64_t leftTime = 0;  // seconds still to pay for or to wait, as the block counts them
  engine::Ref<widgets::UISprite> m_borderSprite;               // "BorderSprite"
  engine::Ref<widgets::UILabel> m_nameLabel, m_descriptLabel;  // "NameLabel", "DescriptLabel"

 protected:
  // Finds the border, name and description shared by both blocks.
  void Awake() override;
  // Hides the block and lays the open speed-up window out again.
  void HideAndReposition();
  // The entry's time left in whole seconds, a fraction counting as a full second.
  static int64_t WholeSecondsLeft(const IQueueItem& item);
};

// The queue store and the row factory the window reads. State of the client context; the
// timed-queue store fills it. Empty: no queue entry is found, and rows come from the template
// "SpeedUpByItem" of the common UI pool.
struct SpeedUpServices {
  static SpeedUpServices& Current() { return ClientState<SpeedUpServices>(); }

  std::function<std::shared_ptr<IQueueItem>(int qid)> SearchQueueByID;
  // Requests one item row; the handler receives it (or absent) now or on a later frame.
  std::function<void(std::function<void(const engine::Ref<SpeedUpByItem>&)>)> NewSpeedUpByItem;
};
