// The stage preview (window 16): the stage's number, name, energy cost, chapter type, boss and
// stars, its rewards or its enemies, the elite challenges left, the sweep buttons of a stage won
// with three stars, and the go button to the hero team choice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientContext.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class PveChapterClientData;
class PveLevelClientData;
class RpgMonsterClientData;
class StageAwardPanel;
class StageEnemyBattleArray;
class ViewShowHeroModel;
namespace response {
class UserPve;
}
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

// The sweep window the preview opens, filled in by the sweep; empty until then (the buttons and
// the energy dialog then open nothing).
struct StageSweepHooks {
  static StageSweepHooks& Current() { return ClientState<StageSweepHooks>(); }
  // Sweeps the stage count times at that energy cost; onClose runs when the window closes.
  std::function<void(int count, int levelId, int energy, std::function<void()> onClose)> ShowMissionSweepView;
  // The dialog of too little energy.
  std::function<void()> CurEnergyNotEof;
};

class ViewStagePreview : public PopupPanel {
 public:
  ViewStagePreview() = default;
  ViewStagePreview(const ViewStagePreview& other) : PopupPanel(other) {}

  static engine::Ref<ViewStagePreview>& Instance();
  // Opens window 16 under the centre anchor with that remove time, then Init and Refresh.
  static engine::Ref<ViewStagePreview> ShowStagePreview(int levelId, const response::UserPve* record,
                                                        float removeTime);

  void Init(int levelId, const response::UserPve* record);
  void Refresh();
  const response::UserPve* UserPve() const { return m_userPve.get(); }
  // How many sweeps the second button offers: energy, the fixed 10, and for an elite chapter
  // the challenges left and "pve_sweep_max_number".
  void EnergyChange();
  void SetTagText();
  // Go and sweep are refused on an elite stage whose daily challenges are used up (a dialog).
  bool IsEnableBattle();
  void BoxOnClick();
  void GoOnClick();
  void OnOnceBtnClick();
  void OnMoresBtnBtnClick();
  void SaoDangCloseCallBack();
  void UserPveChange(int levelId);
  void Close() override;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_boxBtn;
  engine::Ref<engine::Transform> m_box, m_box1;
  engine::Ref<widgets::UILabel> m_stageLabel, m_stageNameLabel, m_energyCountLabel, m_leftTimeLabel;
  engine::Ref<widgets::UISprite> m_chapterType;
  engine::Ref<widgets::UILabel> m_tag_Get, m_bossNameLabel, m_bossInfoLabel;
  engine::Ref<widgets::UIGrid> m_startParent;
  std::vector<engine::Ref<engine::Transform>> m_startTrList;
  engine::Ref<widgets::UIButton> _btnGo;
  engine::Ref<ViewShowHeroModel> m_viewShowHeroModel;
  engine::Ref<StageAwardPanel> m_stageAwardPanel;
  engine::Ref<StageEnemyBattleArray> m_stageEnemyBattleArray;
  std::shared_ptr<PveLevelClientData> m_levelClientData;
  int m_stageID = 0;
  std::shared_ptr<PveChapterClientData> m_chapterClientData;
  std::shared_ptr<RpgMonsterClientData> m_bossData;
  std::shared_ptr<response::UserPve> m_userPve;
  bool showAward = true;
  engine::Ref<engine::Transform> m_SaoDangFather;
  engine::Ref<widgets::UILabel> m_SaoDang, m_OnceNum, m_MoreNum;
  engine::Ref<widgets::UIButton> m_OnceBtn, m_MoresBtn;
  int m_SaoDangNumber = 0;
  int m_maxTime = 10;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool IsElite() const;
  // SaoDangCloseCallBack while the preview exists, for the sweep window's close.
  std::function<void()> CloseCallBack();
  int ChallengeTimes() const;
  // Runs the current energy pays for; a stage that costs nothing is always affordable.
  int AffordableRuns() const;
  void ShowBoss(const glm::vec3& offset, float scale);
  engine::Subscription m_energyChanged, m_pveChanged;
};
