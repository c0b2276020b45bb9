// What the speed-up window needs of its blocks and item rows, whose working belongs to the
// timed-queue share of the player subsystem: the diamond and free blocks take the queue and
// follow its countdown; an item row takes an item, the queue and whether it may be used many
// times. The blocks tell the open window to lay out again when they show or hide.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "ui/IQueueItem.h"

// The diamond block and the free block of the speed-up window.
class SpeedUpBlock : public engine::Behaviour {
 public:
  virtual void Init(const response::UserQueue& queue, const std::shared_ptr<IQueueItem>& item) {
    m_queue = queue;
    m_item = item;
  }
  virtual void OnTick(int64_t seconds) { m_leftSeconds = seconds; }

  const response::UserQueue& Queue() const { return m_queue; }
  int64_t LeftSeconds() const { return m_leftSeconds; }

 private:
  response::UserQueue m_queue;
  std::weak_ptr<IQueueItem> m_item;
  int64_t m_leftSeconds = 0;
};

// One speed-up item row of the speed-up window.
class SpeedUpItemRow : public engine::Behaviour {
 public:
  virtual void Init(int itemId, const response::UserQueue& queue, bool canMultipleUse) {
    m_itemId = itemId;
    m_queue = queue;
    _canMultipleUse = canMultipleUse;
  }
  virtual void Refresh() {}

  int ItemId() const { return m_itemId; }
  bool _canMultipleUse = true;

 private:
  int m_itemId = 0;
  response::UserQueue m_queue;
};

// The queue store and the row factory the window reads. State of the client context; the
// timed-queue store fills it. Empty: no queue entry is found, and rows come from the template
// "SpeedUpByItem" of the common UI pool.
struct SpeedUpServices {
  static SpeedUpServices& Current() { return ClientState<SpeedUpServices>(); }

  std::function<std::shared_ptr<IQueueItem>(int qid)> SearchQueueByID;
  // Requests one item row; the handler receives it (or absent) now or on a later frame.
  std::function<void(std::function<void(const engine::Ref<SpeedUpItemRow>&)>)> NewSpeedUpByItem;
};
