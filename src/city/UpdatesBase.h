// The base of the two upgrade windows (building and research): the shared widgets, the
// resources needed, the upgrade time with and without the speed buff, the diamond price of
// finishing at once and its confirmation dialog. The subclass picks the row, the buff, the
// queue, the prerequisite rows and what the buttons send.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "player/BufferType.h"
#include "player/ResItem.h"
#include "ui/PopupPanel.h"
#include "ui/ProcessTypes.h"

namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISlider;
class UISprite;
}  // namespace widgets
class QueueItem;

class UpdatesBase : public PopupPanel {
 public:
  using UpdateCallBack = std::function<void()>;
  using OnClose = std::function<void()>;

  UpdatesBase() = default;
  UpdatesBase(const UpdatesBase& other) : PopupPanel(other) {}

  static PROCESS_TYPE& processType();               // queue type whose free speed-up enters the price
  static UpdateCallBack& updateBuildingCallBack();  // the window's request has been sent
  static OnClose& closeCallBack();                  // the window closed

  virtual void GetUI();
  virtual void InitData() = 0;
  virtual void ResourceChange();
  virtual void RefreshUI();
  virtual void CreateProgress() = 0;
  virtual void GoToUpBuildCallBack() = 0;
  virtual void ImmediatelyOnClick();
  virtual void ImmediateAffirm();
  virtual void UpBuildOnClick();
  virtual bool PreConditionIsReach() = 0;
  virtual void BuildInfoOnClick();
  void Close() override;

  // The diamond price of an immediate upgrade: each missing resource and the buffed time, never
  // below 1.
  int64_t CalculateGold() const;
  void SetLevel(int level, int maxLevel);
  // One prerequisite-building row per building id of the text (ids joined by "|").
  void CreatePreBuilding(const std::string& preBuild);
  // One requirement row per entry of resNeedList.
  void CreateUpNeedRes();
  void HideProgress();
  void Cancel() {}

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_typeLabel;        // "Lab_Type"
  engine::Ref<widgets::UISprite> m_typeIcon;        // "Spr_Type"
  engine::Ref<widgets::UISlider> m_levelSlider;     // "LevelSlider"
  engine::Ref<widgets::UILabel> m_levelBuildLabel;  // "LevelSlider/Level_Lab"
  engine::Ref<engine::Transform> m_baseInfoParent;  // "BaseInfoScroll/Tab_BaseInfo"
  engine::Ref<widgets::UIGrid> m_uiGrid;
  engine::Ref<widgets::UILabel> m_buildDescriptLabel;  // "ResDescBG/Desc_Label"
  engine::Ref<widgets::UIButton> m_buildInfoBtn;       // "BuildInfoBtn"
  engine::Ref<engine::Transform> m_ResDescGridTr;      // "ResDescBG/ResDesc/Grid"
  engine::Ref<widgets::UIGrid> m_resGrid;
  engine::Ref<widgets::UILabel> m_upTimeLabel, m_upTimeLabel_2;      // "Up_TimeLabel", "Up_TimeLabel_2"
  engine::Ref<widgets::UILabel> m_realTimeLabel, m_realTimeLabel_2;  // "Up_RealTimeLabel", "..._2"
  engine::Ref<widgets::UIButton> m_immediatelyBtn;                   // "ImmediatelyBtn"
  engine::Ref<widgets::UILabel> m_immediateLabel;                    // "ImmediatelyBtn/Label"
  engine::Ref<widgets::UILabel> m_gold_Label;                        // "ImmediatelyBtn/Money_Label"
  engine::Ref<widgets::UIButton> m_upBtn;                            // "UpBtn"
  engine::Ref<widgets::UILabel> m_upLabel;                           // "UpBtn/Label"
  std::vector<std::shared_ptr<QueueItem>> m_queueList;
  std::vector<engine::Ref<engine::Transform>> copyItemList;   // every row of the current content
  std::map<ResourceType, int64_t> resUpNeedDic;               // need per resource kind
  int64_t upTime = 0;                                         // seconds
  float realTime = 0;                                         // whole seconds after the speed buff
  std::vector<std::pair<ResourceType, int64_t>> resNeedList;  // one requirement row each
  BufferType m_bufferType = BufferType::ACTION_ENERGY_MAX;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
