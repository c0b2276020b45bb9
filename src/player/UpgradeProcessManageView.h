// The foldable list of running queue bars in the main screen's top-left corner, with the tip of
// idle building and research queues; its static side makes every queue bar the windows ask
// for, keeps them by queue id so that all bars of an ended queue finish together, and answers
// whether another queue of a kind may start.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "ui/IQueueItem.h"
#include "ui/PopupPanel.h"
#include "ui/ProcessTypes.h"

class ProgressBase;
class QueIdleTipsItem;
class QueueItem;
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets

class UpgradeProcessManageView : public PopupPanel {
 public:
  using LoadComponentHandler = std::function<void(const engine::Ref<ProgressBase>&)>;
  using BarList = std::vector<engine::Ref<ProgressBase>>;

  UpgradeProcessManageView() = default;
  UpgradeProcessManageView(const UpgradeProcessManageView& other) : PopupPanel(other) {}

  // The window while its object exists.
  static engine::Ref<UpgradeProcessManageView>& Instance();
  // Opens the window (id 2) under the top-left anchor, kept when hidden.
  static void ShowUpgradeProcessView();
  // Hides the window (kept for reuse) when the window registry exists.
  static void CloseUpgradeProcessView();
  // Whether another queue of the kind may start; a refusal has shown its red text (a kind
  // above 16 is refused silently).
  static bool CanUseTheProcess(PROCESS_TYPE kind);
  // Makes a bar of that kind; when its queue is given it is bound to it, and with a handler it is
  // registered under the queue id and handed to the handler.
  static void GetNewUpgradeProcess(const std::shared_ptr<IQueueItem>& queue, PROCESS_TYPE_UI kind,
                                   const LoadComponentHandler& handler);
  // Finishes (onFinish) and destroys every registered bar of the queue id.
  static void RemoveUpgradeProcess(int qid);
  // Whether any bar is registered or kept by the list (shown or bound): without one,
  // RemoveUpgradeProcess of any queue id finds nothing to remove.
  static bool HoldsAnyBars();
  // Registers a bar under the record's queue id (a null record only logs an error).
  static void CacheProgress(const response::UserQueue* record, const engine::Ref<ProgressBase>& bar);
  // Lays the list out now and again at the grid's next update.
  static void RefreshPosition();

  // The registered bars by queue id, and the list's own bar by queue id.
  static std::map<int, BarList>& allProgressBaseDic();
  static std::map<int, engine::Ref<ProgressBase>>& progressBaseDic();
  static engine::Ref<widgets::UIGrid>& m_progressUIGrid();
  // The most queues of each kind that may run at once (all 1), by PROCESS_TYPE.
  static std::array<int, 17>& m_maxProcessType();
  // The limited kinds and their text keys, filled on first use.
  static const std::map<PROCESS_TYPE, std::string>& queueFullDic();

  // Activates the window and folds it (`close`) or unfolds it.
  void OpenAndCloseProcess(bool close);
  // Rebuilds the list from the running queues.
  void QueueChange();
  void SetOpen();
  // Which of the fold's switches (the list, the count, the two arrows) are there and shown.
  unsigned OpenSwitches() const;
  // Whether SetOpen would show or hide any of the switches now.
  bool SetOpenChanges() const;
  // The arrows' click: activates the window when needed and flips the fold.
  void OpenCloseProcess();
  void OnChangeTipQueCount(int buildCount, int developCount);
  // Places a new list bar under "ProcessParent", replacing an older bar of the same queue.
  void CreateCityProgressCallBack(const engine::Ref<ProgressBase>& bar);

  engine::Ref<engine::Transform> m_processParent;   // "ProcessParent"
  engine::Ref<engine::GameObject> m_tips;           // "Tips"
  engine::Ref<widgets::UILabel> m_queueCountLabel;  // "Tips/Count_Label"
  engine::Ref<widgets::UIButton> m_openArrow;       // "OpenBtn/OpenArrow"
  engine::Ref<widgets::UIButton> m_closeArrow;      // "OpenBtn/CloseArrow"
  engine::Ref<QueIdleTipsItem> _tipsQueIdleItem;    // the idle-queue tip row below the window
  std::vector<std::shared_ptr<QueueItem>> allQueueList;
  std::vector<float> m_leftAtNow;  // each listed queue's seconds left at the last change
  bool m_processOpen = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // How deep QueueChange runs (a handler it calls may change the list again), and what the list
  // held when a nested change wrote it over, kept until the outermost change ends.
  int m_changeDepth = 0;
  std::vector<std::shared_ptr<QueueItem>> m_heldWhileChanging;
};
