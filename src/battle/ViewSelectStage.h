// The chapter window (window 5): the chapter's number and name, the switch between normal and
// elite chapters, the previous and next chapter, the chapter reward button, the labels of won
// boss stages and the close button back to the home city.
#pragma once

#include <memory>
#include <vector>

#include "battle/CPVEManage.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class PveChapterClientData;
namespace response {
class UserPve;
class UserPveList;
}  // namespace response
namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewSelectStage : public PopupPanel {
 public:
  ViewSelectStage() = default;
  ViewSelectStage(const ViewSelectStage& other) : PopupPanel(other) {}
  ~ViewSelectStage() override;

  static engine::Ref<ViewSelectStage>& Instance();  // the window while it exists
  static int& MaxLevelID();  // the largest level id of the shown chapter, set by the map

  // Window 5 under the centre anchor (remove time 1); hidden with remove time 0.
  static void ShowViewSelectStage();
  static void CloseViewSelectStage();

  void InitChapterData();
  void Refresh();
  // Shows the award button on a normal chapter until its highest level has a record.
  void ResetAwardBtn();
  // A label following the won boss stage's marker.
  void ShowLevelItemView(const response::UserPve& record, engine::Transform& target);
  void NormalOnClick();
  void EliteOnClick();
  void AwardOnClick();
  void PreChapterOnCliek();
  void NextChapterOnClick();
  void Close() override;

  engine::Ref<widgets::UILabel> _labChapter, _labelCapterName;
  engine::Ref<widgets::UIButton> _btnPreChapter, _btnNextChapter;
  engine::Ref<widgets::UIButton> m_normalBtn;
  engine::Ref<engine::Transform> m_normalSelect;
  engine::Ref<widgets::UIButton> m_eliteBtn;
  engine::Ref<engine::Transform> m_eliteSelect;
  engine::Ref<widgets::UIButton> m_AwardBtn;
  engine::Ref<engine::Transform> m_LevelPanel, m_cloneLevelItem;
  int _curChapterID = 0;
  int m_currentIndex = 0;
  std::shared_ptr<response::UserPveList> m_userPveList;
  std::shared_ptr<PveChapterClientData> m_pveChapterData;
  std::vector<engine::Ref<engine::Transform>> m_levelItemViewTrList;
  std::vector<int> unlockNormalList, unlockEliteList, unlockCurrentList;
  ChapterType m_ChapterType = ChapterType::Normal;

 protected:
  void Awake() override;
  void OnEnable() override { InitChapterData(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RequestChapterAt(int index);
  void SwitchType(ChapterType type, const std::vector<int>& list);
};
