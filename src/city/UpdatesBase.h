// The base of the two upgrade windows of the home city (building and research): the subject's
// name, icon and level, the resource requirement rows, the upgrade time with and without the
// speed buff, the diamond price of finishing at once and its confirmation dialog. The subclass
// picks the table row, the speed buff, the queue, the prerequisite rows and what is sent.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "player/BufferType.h"
#include "player/QueueListManage.h"
#include "player/ResourceType.h"
#include "ui/PopupPanel.h"
#include "ui/ProcessTypes.h"

namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISlider;
class UISprite;
}  // namespace widgets

class UpdatesBase : public PopupPanel {
 public:
  using UpdateCallBack = std::function<void()>;
  using CloseCallBack = std::function<void()>;

  UpdatesBase() = default;
  UpdatesBase(const UpdatesBase& other) : PopupPanel(other) {}  // a copy finds its widgets afresh

  // The queue whose free speed-up enters the time price: 1 (buildings) or 8 (research).
  static PROCESS_TYPE& processType();
  // Raised by the subclass once its request has been sent.
  static UpdateCallBack& updateBuildingCallBack();
  // Raised by the subclass when the window closes.
  static CloseCallBack& closeCallBack();

  // Finds the widgets below tr and binds the three buttons.
  virtual void GetUI();
  // Loads the subject's row into upTime, realTime, resNeedList and resUpNeedDic.
  virtual void InitData() = 0;
  // Writes the price into the diamond button.
  virtual void ResourceChange();
  // The shared redraw: caption, plain and buffed time, price.
  virtual void RefreshUI();
  virtual void CreateProgress() = 0;
  virtual void GoToUpBuildCallBack() = 0;
  // The confirmation dialog of an immediate upgrade.
  virtual void ImmediatelyOnClick();
  virtual void ImmediateAffirm();
  virtual void UpBuildOnClick();
  virtual bool PreConditionIsReach() = 0;
  // Hides the building window.
  virtual void BuildInfoOnClick();
  void Close() override { PopupPanel::Close(); }

  // The diamonds of the missing resources and of the buffed time; never below 1.
  int64_t CalculateGold() const;
  // The slider at level / maxLevel and "{level}/{maxLevel}".
  void SetLevel(int level, int maxLevel);
  // One prerequisite-building row per id of the "|"-joined text.
  void CreatePreBuilding(const std::string& preBuild);
  // One requirement row per entry of resNeedList.
  void CreateUpNeedRes();
  // A queue bar hid itself: the info grid is laid out again.
  void HideProgress();
  // The dialog's cancel: nothing.
  void Cancel() {}

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_typeLabel;           // "Lab_Type"
  engine::Ref<widgets::UISprite> m_typeIcon;           // "Spr_Type"
  engine::Ref<widgets::UISlider> m_levelSlider;        // "LevelSlider"
  engine::Ref<widgets::UILabel> m_levelBuildLabel;     // "LevelSlider/Level_Lab"
  engine::Ref<engine::Transform> m_baseInfoParent;     // "BaseInfoScroll/Tab_BaseInfo"
  engine::Ref<widgets::UIGrid> m_uiGrid;               // on m_baseInfoParent
  engine::Ref<widgets::UILabel> m_buildDescriptLabel;  // "ResDescBG/Desc_Label"
  engine::Ref<widgets::UIButton> m_buildInfoBtn;       // "BuildInfoBtn"
  engine::Ref<engine::Transform> m_ResDescGridTr;      // "ResDescBG/ResDesc/Grid"
  engine::Ref<widgets::UIGrid> m_resGrid;              // on m_ResDescGridTr
  engine::Ref<widgets::UILabel> m_upTimeLabel;         // "Up_TimeLabel"
  engine::Ref<widgets::UILabel> m_upTimeLabel_2;       // "Up_TimeLabel_2"
  engine::Ref<widgets::UILabel> m_realTimeLabel;       // "Up_RealTimeLabel"
  engine::Ref<widgets::UILabel> m_realTimeLabel_2;     // "Up_RealTimeLabel_2"
  engine::Ref<widgets::UIButton> m_immediatelyBtn;     // "ImmediatelyBtn"
  engine::Ref<widgets::UILabel> m_immediateLabel;      // "ImmediatelyBtn/Label"
  engine::Ref<widgets::UILabel> m_gold_Label;          // "ImmediatelyBtn/Money_Label"
  engine::Ref<widgets::UIButton> m_upBtn;              // "UpBtn"
  engine::Ref<widgets::UILabel> m_upLabel;             // "UpBtn/Label"

  QueueListManage::QueueList m_queueList;                     // shown as progress bars
  std::vector<engine::Ref<engine::Transform>> copyItemList;   // every row of the current content
  std::map<ResourceType, int64_t> resUpNeedDic;               // need per kind, for the price
  int64_t upTime = 0;                                         // seconds
  float realTime = 0.0f;                                      // whole seconds after the speed buff
  std::vector<std::pair<ResourceType, int64_t>> resNeedList;  // one requirement row each
  BufferType m_bufferType = BufferType::ACTION_ENERGY_MAX;

 protected:
  // The creation step: widgets, and the five needs entered as 0.
  void Awake() override;
  // The show step: InitData, RefreshUI, then the price follows the resources.
  void OnEnable() override;
  // The hide step: the rows are destroyed and the price stops following.
  void OnDisable() override;
  // Sets every need of FOOD to SILVER to 0.
  void ClearNeeds();
};
