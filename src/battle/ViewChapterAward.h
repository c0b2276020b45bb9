// The chapter reward window (window 75): the reward a chapter gives, opened from the chapter
// window, or a chapter reward just received.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class PveChapterClientData;
class StageAwardPanel;
namespace response {
class RewardInfo;
}
namespace widgets {
class UIButton;
}

class ViewChapterAward : public PopupPanel {
 public:
  ViewChapterAward() = default;
  ViewChapterAward(const ViewChapterAward& other) : PopupPanel(other) {}
  ~ViewChapterAward() override;

  static engine::Ref<ViewChapterAward>& Instance();
  static int& ChapterID();  // the chapter of the last opening by chapter; -1 at first
  static int& Type();       // 0 opened by chapter, 1 by a received reward
  static std::optional<response::RewardInfo>& ShownReward();

  static void ShowViewChapterAward(int chapterId);
  static void ShowViewChapterAward(const response::RewardInfo& reward);

  void Refresh();

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_ChapterAward;  // "Preview/Top/ChapterAward"
  engine::Ref<engine::Transform> m_modelPanel;    // "Preview/BossModel"
  engine::Ref<StageAwardPanel> m_stageAwardPanel;
  engine::Ref<widgets::UIButton> m_awardBtn;
  std::shared_ptr<PveChapterClientData> m_pveChapterClientData;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
