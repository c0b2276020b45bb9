// The pop-up in which the player shortens one running queue: its progress bar, the free and the
// diamond blocks where the queue type allows them, and one row per fitting speed-up item. It
// follows the queue's countdown and closes itself when the queue ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemTables.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/CItemManage.h"
#include "player/SpeedUpBlocks.h"
#include "player/SpeedUpByItem.h"
#include "ui/PopupPanel.h"
#include "ui/ProcessTypes.h"
#include "ui/ProgressBars.h"

class ViewSpeedUp : public PopupPanel {
 public:
  ViewSpeedUp() = default;
  ViewSpeedUp(const ViewSpeedUp& other) : PopupPanel(other) {}

  static engine::Ref<ViewSpeedUp>& Instance();
  // Shows a fresh window (id 23, centre anchor, remove time 0) for the queue record.
  static engine::Ref<ViewSpeedUp> ShowSpeedUp(const response::UserQueue& queue);
  // The title key of a queue type (empty for none).
  static std::string TitleKey(PROCESS_TYPE type);

  void Init(const response::UserQueue& queue);
  // The countdown step: closes at 0, else passes the seconds to the blocks.
  void OnTick(int64_t seconds, const std::string& timeText, float fraction);
  void Reposition();

  engine::Ref<widgets::UILabel> _labTittle;
  engine::Ref<engine::Transform> _posProcess;
  engine::Ref<widgets::UIGrid> _grid;
  engine::Ref<SpeedUpBlock> m_speedUpByDiamon, m_speedUpByFree;
  ItemType m_itemType = ItemType::TimeUpSpeed;
  std::vector<engine::Ref<engine::Transform>> copyItemList;
  std::shared_ptr<IQueueItem> currQue;
  int64_t LeftTime = 0;
  engine::Ref<ViewProgressSpeedUp> bar;
  PROCESS_TYPE queType = PROCESS_TYPE::PROCESS_TYPE_None;
  response::UserQueue DataQue;
  std::string _actionName;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildItemRows();
  void RowArrived(const engine::Ref<SpeedUpByItem>& row);
  void CloseWindow();

  std::vector<std::shared_ptr<ItemData>> m_pending;  // items waiting for their row
};
